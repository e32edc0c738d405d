#include "ui/board/CellEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <optional>

namespace tavo::ui {

namespace {

std::optional<ArrowKey> arrowOf(int key) {
    switch (key) {
        case Qt::Key_Left:
            return ArrowKey::Left;
        case Qt::Key_Right:
            return ArrowKey::Right;
        case Qt::Key_Up:
            return ArrowKey::Up;
        case Qt::Key_Down:
            return ArrowKey::Down;
        default:
            return std::nullopt;
    }
}

}  // namespace

CellEdit::CellEdit(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setObjectName(QStringLiteral("txtFeld(%1)").arg(index));
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
}

void CellEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (entersBox(e->reason())) emit focusEntered(index_);
}

void CellEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (leavesBox(e->reason())) emit focusLeft(index_);
}

void CellEdit::keyPressEvent(QKeyEvent* e) {
    if (const auto arrow = arrowOf(e->key())) {
        bool handled = false;
        emit arrowPressed(index_, *arrow, handled);
        if (handled) return;
    }
    QLineEdit::keyPressEvent(e);
}

void CellEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // The thin outline of a flat text box, so that the cells of one box stay apart.
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tavo::ui
