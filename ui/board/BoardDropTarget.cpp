/*
 * One event filter, set on the board, its cells and the panel's lines, handles drags, clicks and
 * tooltips. A drag carries its object's name under a private MIME format. draggedItem finds that
 * direct child of the board, dropPlace picks the spot, and dragEvent moves the object only on the
 * drop. A left release on the bare background runs the colour callback.
 */
#include "ui/board/BoardDropTarget.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

#include "ui/board/BoardView.h"
#include "ui/panels/QuickEntryPanel.h"

namespace tavo::ui {

namespace {

// A drag of an object on the board carries the object's name in this format.
const QString kBoardItemFormat = QStringLiteral("application/x-tavo-board-item");

// True when w is the ancestor itself or lies below it; a null w gives false.
bool isInside(const QWidget* w, const QWidget* ancestor) {
    for (; w; w = w->parentWidget())
        if (w == ancestor) return true;
    return false;
}

}  // namespace

BoardDropTarget::BoardDropTarget(std::function<void()> chooseBoardColour, BoardView& board,
                                 QuickEntryPanel& panel)
    : QObject(&board),
      chooseBoardColour_(std::move(chooseBoardColour)),
      board_(board),
      panel_(panel) {
    board_.setToolTip(QStringLiteral("Farbe ändern? Klicken!"));
    board_.setAcceptDrops(true);
    board_.installEventFilter(this);
    // Drag events go to the widget under the cursor, so the cells and lines need the filter as
    // well.
    for (int k = 0; k < Board::kCells; ++k) board_.cell(k)->installEventFilter(this);
    for (int k = 0; k < 9; ++k) panel_.line(k)->installEventFilter(this);
}

// Allocates a new object on each call, and the caller owns it.
QMimeData* BoardDropTarget::dragData(const QWidget& item) {
    auto* mime = new QMimeData;
    mime->setData(kBoardItemFormat, item.objectName().toUtf8());
    return mime;
}

bool BoardDropTarget::eventFilter(QObject* watched, QEvent* e) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Enter and move events derive from QDropEvent, so one cast serves all three.
            return dragEvent(*widget, *static_cast<QDropEvent*>(e));
        case QEvent::MouseButtonRelease:
            // Returns false so that the board still receives the release.
            if (widget == &board_) boardReleased(*static_cast<QMouseEvent*>(e));
            return false;
        case QEvent::ToolTip:
            return widget == &board_ && boardToolTip(static_cast<QHelpEvent*>(e)->pos());
        default:
            return false;
    }
}

bool BoardDropTarget::boardToolTip(QPoint at) {
    // The board's tooltip belongs to its background, not to what lies on it.
    if (!board_.childAt(at)) return false;
    QToolTip::hideText();
    return true;
}

void BoardDropTarget::boardReleased(const QMouseEvent& e) {
    const QPoint at = e.position().toPoint();
    // A release with another button, outside the board or over a child leaves the colour alone.
    if (e.button() != Qt::LeftButton || !board_.rect().contains(at) || board_.childAt(at)) return;
    if (chooseBoardColour_) chooseBoardColour_();
}

bool BoardDropTarget::dragEvent(QWidget& target, QDropEvent& e) {
    QWidget* item = draggedItem(e.mimeData());
    // Other drags, text into a line say, go their usual way.
    if (!item) return false;
    const std::optional<QPoint> place = dropPlace(target.mapTo(&board_, e.position().toPoint()));
    if (!place) {
        // Ignoring refuses the drop, and returning true keeps the watched widget, a line edit say,
        // from taking the event.
        e.ignore();
        return true;
    }
    // Enter and move events only accept, so the cursor shows a valid spot.
    if (e.type() == QEvent::Drop) item->move(*place);
    e.acceptProposedAction();
    return true;
}

QWidget* BoardDropTarget::draggedItem(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(kBoardItemFormat)) return nullptr;
    const QString name = QString::fromUtf8(mime->data(kBoardItemFormat));
    // Only the board's direct children can be moved; an unknown name gives null.
    return board_.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

std::optional<QPoint> BoardDropTarget::dropPlace(QPoint at) const {
    QWidget* under = board_.childAt(at);
    // The panel is no drop target, not even for itself.
    if (isInside(under, &panel_)) return std::nullopt;
    // Over a widget named txtFeld( or pictxtFeld(, or inside one, the object snaps to that
    // widget's top left on the board. A drop at (57, 30) in such a widget at (40, 20) goes to (40,
    // 20). Elsewhere the object's corner lands at the pointer.
    for (QWidget* w = under; w && w != &board_; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("txtFeld(")) ||
            name.startsWith(QLatin1String("pictxtFeld(")))
            return w->mapTo(&board_, QPoint(0, 0));
    }
    return at;
}

}  // namespace tavo::ui
