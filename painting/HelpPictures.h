#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

namespace tavo::ui {

// The numbers of the pictures on the help page: Image1 .. Image10 and Image22.
std::vector<int> helpImageNumbers();

// Draws picture `number` at `size` pixels, each of devicePixelRatio screen pixels. The
// pictures are drawn by the program: small boards with lit candidates, an addition table, a
// swap of two rows and the button "neu".
QPixmap drawHelpImage(int number, QSize size, qreal devicePixelRatio = 1);

}  // namespace tavo::ui
