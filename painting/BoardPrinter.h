#pragma once

#include "engine/Workbench.h"

class QPainter;
class QPagedPaintDevice;

namespace tavo::ui {

// The widths the board's lines had on a 600-dpi page of 4800 dots printable width. They
// are scaled with the page width, so that lines and cells keep the proportions of the
// screen board whatever the printer's resolution or paper.
constexpr double kReferencePageDots = 4800.0;
constexpr double kOutlineDots = 1.0;
constexpr double kBoxLineDots9 = 32.0;
constexpr double kBoxLineDotsSmall = 16.0;

// Side of one printed cell: a thirteenth of the page width (9x9, 4x4), a tenth on 6x6.
double printUnit(int sizeMode, double pageWidth);

// Draws the board of wb as one page on the painter's device, in the device's own units
// with the origin at the top left of the printable area. Does not end the page.
void printBoard(const Workbench& wb, QPainter& painter);

// Paints the page on device and ends the document, which sends it to the printer or
// file. False when the device refuses to start or to finish the document.
bool printBoard(const Workbench& wb, QPagedPaintDevice& device);

}  // namespace tavo::ui
