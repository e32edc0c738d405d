#pragma once

#include <QIcon>
#include <QString>

namespace tavo::ui {

// The picture of the toolbar button with this key, drawn rather than loaded.
QIcon toolBarIcon(const QString& key);

}  // namespace tavo::ui
