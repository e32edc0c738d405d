/*
 * Builds the white help panel with an info button and a size switch whose icon is drawn in code.
 * On each resize it places both buttons by percentages of the panel's size, so they scale with it.
 */
#include "HelpPanel.h"

#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "MainWindow.h"

namespace tavo::ui {

namespace {

// Two small triangles, one up and one down: the panel grows or shrinks.
QIcon sizeSwitchIcon() {
    // The up triangle spans y 4 to 13 and the down one y 19 to 28, with a gap between them.
    QPixmap pixmap(16, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(14, 13), QPointF(8, 4)}));
    p.drawPolygon(QPolygonF({QPointF(2, 19), QPointF(14, 19), QPointF(8, 28)}));
    return QIcon(pixmap);
}

}  // namespace

HelpPanel::HelpPanel(Workbench& workbench, MainWindow& window, QWidget* parent)
    : QFrame(parent), workbench_(workbench), window_(window) {
    setObjectName(QStringLiteral("picRahmen"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    info_ = new QPushButton(QStringLiteral("i   "), this);
    info_->setObjectName(QStringLiteral("cmdInfo(0)"));
    info_->setToolTip(QStringLiteral("Hilfe zum Programm"));
    info_->setFont(window.scale().font(8, info_->font()));
    info_->setFocusPolicy(Qt::NoFocus);

    size_ = new QPushButton(this);
    size_->setObjectName(QStringLiteral("cmdinfoformat"));
    size_->setToolTip(QStringLiteral("info-Fenster groß/klein"));
    size_->setIcon(sizeSwitchIcon());
    size_->setFocusPolicy(Qt::NoFocus);
    // Lies over the right end of cmdInfo(0), whose caption leaves room for it.
    size_->raise();
}

void HelpPanel::render(unsigned) {}

// Each edge is rounded on its own and the extent is their difference, so a rectangle that ends at
// 100 meets the panel's edge. A 400 x 50 panel turns (90, 80, 10, 20) into left 360, top 40 and
// size 40 x 10.
QRect HelpPanel::panelRect(double left, double top, double width, double height) const {
    auto at = [](double units, int extent) {
        return static_cast<int>(std::lround(units * extent / 100.0));
    };
    const int l = at(left, this->width());
    const int t = at(top, this->height());
    return QRect(l, t, at(left + width, this->width()) - l, at(top + height, this->height()) - t);
}

void HelpPanel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    info_->setGeometry(panelRect(90, 80, 10, 20));
    // Covers the last 4 percent of the info button's width; both buttons fill the bottom fifth of
    // the panel.
    size_->setGeometry(panelRect(96, 80, 4, 20));
    size_->setIconSize(QSize(size_->width() * 2 / 3, size_->height() * 2 / 3));
}

}  // namespace tavo::ui
