#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace tavo::ui {

// Tavo's own icon: a board of nine cells on the blue board ground, with givens, a set
// digit and candidate marks. The same drawing serves the window, the PNG sizes and the
// scalable SVG that the launcher uses.
QImage appIconImage(int side);
QIcon appIcon();
QByteArray appIconSvg();

}  // namespace tavo::ui
