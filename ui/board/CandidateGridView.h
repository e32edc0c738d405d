#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <array>

#include "engine/Workbench.h"

namespace tavo::ui {

class BoardView;
class CellFrame;
class CommandRunner;
class Scale;

// The candidate grid over the board: owns the 81 cell frames, keeps them over their cells
// and below the box lines, shows exactly those the workbench shows, and repaints a frame
// only when what it draws has changed.
class CandidateGridView : public QObject {
public:
    // A font the marks are drawn in, with the ink bounds of each digit, so that a digit can
    // be centred in its slot without measuring it on every paint.
    struct MarkFont {
        QFont font;
        std::array<QRectF, 10> digitBounds;
    };

    CandidateGridView(Workbench& workbench, CommandRunner& commands, const Scale& scale,
                      BoardView& board);

    void render(unsigned dirtyMask, const std::array<bool, 81>& dirtyCells);
    // Lays the panel out again for the window's current scale.
    void applyScale();

    CellFrame* frame(int c) const { return frames_[static_cast<std::size_t>(c)]; }
    const Workbench& workbench() const { return workbench_; }
    // Small marks and set marks, in normal or bold weight.
    const MarkFont& smallFont(bool bold) const { return smallFonts_[bold ? 1 : 0]; }
    const MarkFont& setFont(bool bold) const { return setFonts_[bold ? 1 : 0]; }

    // A press on mark m of a frame.
    void clickMark(int m, MouseButton button);

private:
    // What a frame draws of one mark; a frame is repainted when one of its nine changes.
    struct MarkLook {
        bool shown = false;
        int set = 0;
        bool bold = false;
        Rgb ink;
        Rgb fill;
        bool operator==(const MarkLook&) const = default;
    };
    using FrameLook = std::array<MarkLook, 9>;

    void layOut();
    void renderFrame(int c);
    FrameLook lookOf(int c) const;

    Workbench& workbench_;
    CommandRunner& commands_;
    const Scale& scale_;
    BoardView& board_;
    std::array<CellFrame*, 81> frames_{};
    std::array<FrameLook, 81> painted_{};
    std::array<MarkFont, 2> smallFonts_;
    std::array<MarkFont, 2> setFonts_;
    int laidOutShape_ = -1;
};

}  // namespace tavo::ui
