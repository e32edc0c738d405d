#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QMouseEvent;
class QWidget;

namespace tavo::ui {

class BoardView;
class QuickEntryPanel;

// The board picFeld's own behaviour: it takes the objects dragged about on it (the
// quick-entry panel), and a click on its background opens the colour chooser. Watches the
// board, its cells and the panel's lines, as a drop on any of them lands on the board.
class BoardDropTarget : public QObject {
public:
    // chooseBoardColour runs on a click on the board's background.
    BoardDropTarget(std::function<void()> chooseBoardColour, BoardView& board,
                    QuickEntryPanel& panel);

    // What a drag of this object on the board carries: the object's name.
    static QMimeData* dragData(const QWidget& item);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool dragEvent(QWidget& target, QDropEvent& e);
    QWidget* draggedItem(const QMimeData* mime) const;
    // Where an object dropped at this board point goes, or nothing for no drop here.
    std::optional<QPoint> dropPlace(QPoint at) const;
    void boardReleased(const QMouseEvent& e);
    bool boardToolTip(QPoint at);

    std::function<void()> chooseBoardColour_;
    BoardView& board_;
    QuickEntryPanel& panel_;
};

}  // namespace tavo::ui
