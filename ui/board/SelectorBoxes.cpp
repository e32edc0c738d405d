#include "ui/board/SelectorBoxes.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/board/BoardView.h"
#include "ui/panels/GameControlsFrame.h"
#include "ui/shell/MainWindow.h"

namespace tavo::ui {

namespace {

// Sizes and gaps in layout units.
constexpr double kColumnBoxWidth = 400;
constexpr double kRowBoxWidth = 520;
constexpr double kBoxHeight = 300;
constexpr double kGap = 50;

QString caption(int i, int sizeMode) {
    if (isColumnSelector(i)) return QString(QChar(u'A' + (i - 1)));
    if (isRowSelector(i)) return QStringLiteral(" %1").arg(i - 10);
    return sizeMode == 2 ? QStringLiteral("r") : QString();
}

}  // namespace

// A selector box: its own click toggles it, and the release of the mouse over it runs the
// selection rules, which the keyboard's toggle does not.
class SelectorBox : public QCheckBox {
public:
    SelectorBox(int index, QWidget* parent) : QCheckBox(parent), index_(index) {
        setObjectName(QStringLiteral("Check1(%1)").arg(index));
    }
    int index() const { return index_; }
    std::function<void()> onMouseReleased;

protected:
    // The whole box takes the click, also the corner box without a caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QCheckBox::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && onMouseReleased) onMouseReleased();
    }

private:
    int index_;
};

SelectorBoxes::SelectorBoxes(Workbench& workbench, MainWindow& window, BoardView& board,
                             QWidget* parent)
    : QObject(parent), workbench_(workbench), window_(window), board_(board) {
    setObjectName(QStringLiteral("SelectorBoxes"));
    const QFont font = window_.scale().font(8, parent->font());
    for (int i = 1; i <= 19; ++i) {
        auto* b = new SelectorBox(i, parent);
        b->setFont(font);
        b->setText(caption(i, workbench_.sizeMode()));
        boxes_[static_cast<std::size_t>(i)] = b;
        connect(b, &QCheckBox::toggled, this, [this, i](bool on) {
            window_.perform(
                [this, i, on] { workbench_.transformations().setSelectorChecked(i, on); });
        });
        b->onMouseReleased = [this, i] {
            window_.perform([this, i] { workbench_.transformations().selectorReleased(i); });
        };
    }
    wireSwapButtons();
    layOut();
    renderChecks();
}

void SelectorBoxes::wireSwapButtons() {
    auto wire = [this](const char* name, void (Transformations::*swap)()) {
        auto* button = window_.gameControls().findChild<QPushButton*>(QString::fromUtf8(name));
        if (!button) return;
        connect(button, &QPushButton::clicked, this, [this, swap] {
            window_.perform([this, swap] { (workbench_.transformations().*swap)(); });
        });
    };
    wire("cmdTauscheReihe", &Transformations::swapLines);
    wire("cmdTauscheBlock", &Transformations::swapBlocks);
}

void SelectorBoxes::render(unsigned dirtyMask) {
    if (dirtyMask & static_cast<unsigned>(Change::Board)) layOut();
    constexpr unsigned checks =
        static_cast<unsigned>(Change::Controls) | static_cast<unsigned>(Change::Board);
    if (dirtyMask & checks) renderChecks();
}

void SelectorBoxes::layOut() {
    const Scale& s = window_.scale();
    const QRect board = board_.geometry();
    const int n = workbench_.side();
    const int height = s.y(kBoxHeight);
    const int columnWidth = s.x(kColumnBoxWidth);
    const int rowWidth = s.x(kRowBoxWidth);
    const int below = board.bottom() + 1 + s.y(kGap);
    const int right = board.right() + 1 + s.x(kGap);
    for (int i = 1; i <= 19; ++i) {
        SelectorBox* b = boxes_[static_cast<std::size_t>(i)];
        b->setText(caption(i, workbench_.sizeMode()));
        if (isColumnSelector(i)) {
            const int x = board.left() + board_.cellRect(i - 1).center().x();
            b->setGeometry(x - columnWidth / 2, below, columnWidth, height);
            b->setVisible(i <= n);
        } else if (isRowSelector(i)) {
            const int y = board.top() + board_.cellRect(9 * (i - 11)).center().y();
            b->setGeometry(right, y - height / 2, rowWidth, height);
            b->setVisible(i - 10 <= n);
        } else {
            b->setGeometry(right, below, rowWidth, height);
        }
    }
}

void SelectorBoxes::renderChecks() {
    const Transformations& t = workbench_.transformations();
    for (int i = 1; i <= 19; ++i) {
        SelectorBox* b = boxes_[static_cast<std::size_t>(i)];
        const bool on = t.selectorChecked(i);
        if (b->isChecked() == on) continue;
        const QSignalBlocker blocker(b);
        b->setChecked(on);
    }
}

}  // namespace tavo::ui
