#include "ui/panels/UnitPicture.h"

#include <QPainter>

namespace tavo::ui {

namespace {

// The unit's area in board coordinates (left, top, width, height).
QRectF unitArea(UnitFamily family, int i) {
    switch (family) {
        case UnitFamily::Row:
            return QRectF(0, i, 9, 1);
        case UnitFamily::Column:
            return QRectF(i, 0, 1, 9);
        case UnitFamily::Box:
            return QRectF(3 * (i % 3), 3 * (i / 3), 3, 3);
    }
    return {};
}

}  // namespace

UnitPicture::UnitPicture(const Workbench& workbench, QWidget* parent)
    : QWidget(parent), workbench_(workbench) {
    setObjectName(QStringLiteral("picHilfeAuswahl"));
}

QRect UnitPicture::cellRect(int row, int col) const {
    const auto x = [this](int c) { return c * width() / 9; };
    const auto y = [this](int r) { return r * height() / 9; };
    return QRect(QPoint(x(col), y(row)), QPoint(x(col + 1) - 1, y(row + 1) - 1));
}

void UnitPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Board coordinates 0..9 stretched over the widget; the last pixel column and row are
    // kept for the closing lines.
    p.scale((width() - 1) / 9.0, (height() - 1) / 9.0);
    p.fillRect(QRectF(0, 0, 9, 9), QColor(160, 160, 160));
    QPen pen(Qt::white, 1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 9; ++i) {
        p.drawRect(QRectF(0, i, 9, 1));
        p.drawRect(QRectF(i, 0, 1, 9));
    }
    pen.setColor(Qt::black);
    p.setPen(pen);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(3 * c, 3 * r, 3, 3));
    const Assistant& a = workbench_.assistant();
    p.fillRect(unitArea(a.family(), a.unitIndex()), QColor(255, 255, 160));
}

}  // namespace tavo::ui
