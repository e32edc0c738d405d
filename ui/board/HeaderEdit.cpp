#include "ui/board/HeaderEdit.h"

#include <QFocusEvent>

namespace tavo::ui {

HeaderEdit::HeaderEdit(HeaderLine line, int index, QWidget* parent)
    : QLineEdit(parent), line_(line), index_(index) {
    const char* name = line == HeaderLine::Row ? "txtKopfzeile(%1)" : "txtKopfspalte(%1)";
    setObjectName(QString::fromLatin1(name).arg(index));
    setAlignment(Qt::AlignCenter);
    setTextMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);
    setAutoFillBackground(true);
}

void HeaderEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (entersBox(e->reason())) emit focusEntered(line_, index_);
}

void HeaderEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (leavesBox(e->reason())) emit focusLeft(line_, index_);
}

}  // namespace tavo::ui
