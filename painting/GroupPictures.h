#pragma once

#include <QIcon>

namespace tavo::ui {

// cmdGruppe1: a small addition table with its header row and header column.
QIcon groupHeadersIcon();
// cmdCLGR: the corner of the header boxes, crossed out.
QIcon clearHeadersIcon();

}  // namespace tavo::ui
