#pragma once

#include <QFrame>

#include "Workbench.h"

class QPushButton;

namespace tavo::ui {

class MainWindow;

// The help panel picRahmen at the top right. Its children are placed in panel units of
// 1/100 of its width and height, so they follow when the panel changes size.
class HelpPanel : public QFrame {
public:
    HelpPanel(Workbench& workbench, MainWindow& window, QWidget* parent);

    void render(unsigned dirtyMask);

    QPushButton* infoButton() const { return info_; }
    QPushButton* sizeButton() const { return size_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QRect panelRect(double left, double top, double width, double height) const;

    [[maybe_unused]] Workbench& workbench_;
    [[maybe_unused]] MainWindow& window_;
    QPushButton* info_;
    QPushButton* size_;
};

}  // namespace tavo::ui
