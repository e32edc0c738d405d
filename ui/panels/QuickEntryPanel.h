#pragma once

#include <QFrame>
#include <array>
#include <functional>
#include <string>

#include "engine/Workbench.h"

class QDrag;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavo::ui {

class BoardView;
class CommandRunner;

// The quick-entry panel picSE on the board picFeld: nine text lines txtSE(0..8) for a
// whole 9x9 puzzle, pasting from the clipboard, transfer onto the board and back. It
// slides in from and out to the top-left corner of the board, and a press on its own
// background drags it elsewhere on the board; the board takes the drop.
class QuickEntryPanel : public QFrame {
public:
    // The parent is the board picFeld.
    // Lies over board, its parent.
    QuickEntryPanel(Workbench& workbench, CommandRunner& commands, BoardView& board);

    QLineEdit* line(int k) const { return lines_[static_cast<std::size_t>(k)]; }
    std::array<std::string, 9> lineTexts() const;
    void setLineTexts(const std::array<std::string, 9>& texts);

    void paste();           // Command7
    void transfer();        // Command9 "ok"
    void copyBoard();       // Command11
    void clearLine(int k);  // cmdPScl(k)
    void clearLines();      // Command8

    // Both slides take 100 steps, yielding to the event loop before each.
    void slideIn();
    void slideOut();

    // The pause after each slide step; 3 ms makes a slide last about a third of a
    // second. Tests set it to 0.
    static void setSlideStepPause(int ms);

    static constexpr int kSlideSteps = 100;

    // Tests take the panel's drag here, as the offscreen platform cannot run one.
    using DragHandler = std::function<void(QDrag&)>;
    static void setDragHandler(DragHandler handler);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Watches the board's size, which the panel's size follows.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption, const QString& toolTip,
                           const std::function<void()>& action);
    void buildLines();
    void buildButtons();
    // Sizes the panel to the board; where the board was `oldBoard` large, a panel on it
    // keeps its place in proportion.
    void fitToBoard(QSize oldBoard = QSize());
    void layOutChildren();
    QRect panelRect(double left, double top, double width, double height) const;
    void lineChanged(int k, const QString& text);
    void slide(const std::function<QPoint(int step)>& positionAt);
    void startDrag();

    Workbench& workbench_;
    CommandRunner& commands_;
    BoardView& board_;
    std::array<QLineEdit*, 9> lines_{};
    std::array<QPushButton*, 9> lineClears_{};
    QPushButton* paste_ = nullptr;
    QPushButton* transfer_ = nullptr;
    QPushButton* copyBoard_ = nullptr;
    QPushButton* clearLines_ = nullptr;
    QPushButton* clearBoard_ = nullptr;
    QPushButton* hide_ = nullptr;
    QPushButton* info_ = nullptr;
    QLabel* transferCaption_ = nullptr;
    QFont titleFont_;
};

}  // namespace tavo::ui
