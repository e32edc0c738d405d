#pragma once

#include <QFrame>

#include "engine/Workbench.h"

class QPushButton;
class QScrollBar;

namespace tavo::ui {

class HelpPage;
class CommandRunner;
class Scale;

// The help panel picRahmen at the top right. Its children are placed in panel units of
// 1/100 of its width and height, so they follow when the panel changes size. The help page
// inside it is moved up by the scroll bar vscHilfe.
class HelpPanel : public QFrame {
public:
    HelpPanel(Workbench& workbench, CommandRunner& commands, const Scale& scale, QWidget* parent);

    void render(unsigned dirtyMask);
    // Lays the panel out again for the window's current scale.
    void applyScale();

    // Draws topic i (0..10) from its top.
    void showHelpTopic(int topic);
    // cmdinfoformat: between the small and the large height; any other height stays.
    void toggleHelpSize();
    // Connects every "i" button cmdInfo(0..10) inside area to its topic.
    void connectInfoButtons(const QWidget& area);

    int currentTopic() const { return topic_; }
    HelpPage& page() { return *page_; }
    QScrollBar& scrollBar() { return *scroll_; }
    QPushButton* infoButton() const { return info_; }
    QPushButton* sizeButton() const { return size_; }

    static constexpr int kSmallHeight = 1820;
    static constexpr int kLargeHeight = 7880;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QRect panelRect(double left, double top, double width, double height) const;
    void placePage();
    void drawTopic();
    void updateScrollRange();

    [[maybe_unused]] Workbench& workbench_;
    CommandRunner& commands_;
    const Scale& scale_;
    HelpPage* page_;
    QScrollBar* scroll_;
    QPushButton* info_;
    QPushButton* size_;
    int topic_ = 0;
    int laidOutWidth_ = -1;
};

}  // namespace tavo::ui
