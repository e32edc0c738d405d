#pragma once

#include <QString>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "MainWindow.h"

namespace tavo::testing {

struct RecordedMessage {
    MessageIcon icon;
    QString title;
    QString text;
    MessageButtons buttons;
};

using MessageAnswerer = std::function<MessageAnswer(const RecordedMessage&)>;

// Sends every message box of the window to log instead of the screen. A box is answered by
// *answerer where one is set, else with Yes or OK.
inline void recordMessages(tavo::ui::MainWindow& window, std::vector<RecordedMessage>& log,
                           const MessageAnswerer* answerer = nullptr) {
    window.host().setMessageHandler([&log, answerer](MessageIcon icon, const std::string& title,
                                                     const std::string& text,
                                                     MessageButtons buttons) {
        log.push_back({icon, QString::fromStdString(title), QString::fromStdString(text), buttons});
        if (answerer && *answerer) return (*answerer)(log.back());
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    });
}

// Shows the window and waits until it has the focus, as focus events need.
inline bool showActive(tavo::ui::MainWindow& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace tavo::testing
