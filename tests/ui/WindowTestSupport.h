#pragma once

#include <QApplication>
#include <QKeyCombination>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QtTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "ui/panels/QuickEntryPanel.h"
#include "ui/shell/MainWindow.h"

namespace tavo::testing {

// A puzzle with exactly one solution that the window tests share. Row 0 holds 3, 8 and 2,
// column 0 holds 9, 8 and 4, box 0 holds 1: cell 0 may take 5, 6 or 7. Row 3 holds a 5.
inline constexpr const char* kSamplePuzzle =
    "000308002000040700001970080905003006037000520800500903070096100006030000400807000";

// Puts 81 digits ("0" = empty) on a fresh 9x9 board as givens, as the quick entry's "ok" does.
inline void transferGivens(tavo::ui::MainWindow& window, const std::string& digits) {
    std::array<std::string, 9> lines;
    for (int k = 0; k < 81; ++k)
        lines[static_cast<std::size_t>(k / 9)] += digits[k] == '0' ? '.' : digits[k];
    window.perform([&] { window.workbench().transferLines(lines); });
}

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

// The window's widget of that name and type; a missing one ends the test program.
template <class T = QWidget>
T* widgetNamed(const tavo::ui::MainWindow& window, const QString& name) {
    T* w = window.findChild<T*>(name);
    if (!w) qFatal("no widget %s", qPrintable(name));
    return w;
}

// Presses the keys one after the other where a user's keyboard would send them: to an open
// menu, else to the widget with the focus (the menu bar in its keyboard mode), else the window.
inline void pressKeys(tavo::ui::MainWindow& window, const QList<QKeyCombination>& keys) {
    for (const QKeyCombination key : keys) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::focusWidget();
        if (!to) to = &window;
        QTest::keyClick(to, key.key(), key.keyboardModifiers());
    }
}

// Shows the window and waits until it has the focus, as focus events need.
inline bool showActive(tavo::ui::MainWindow& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Presses "Start" with the fade-in, the slides and the strategic solver's sweep shortened and
// lets it run to its end.
inline bool pressStart(tavo::ui::MainWindow& window) {
    window.workbench().startScreen().setFadeWaits({0, 0, 0});
    window.workbench().assistant().setSweepStepMs(0);
    tavo::ui::QuickEntryPanel::setSlideStepPause(0);
    auto* start = window.findChild<QPushButton*>(QStringLiteral("Command5"));
    if (!start || !start->isVisible()) return false;
    QTest::mouseClick(start, Qt::LeftButton);
    return !window.workbench().startScreen().shown();
}

// Leaves the start screen as a user would and begins an empty game: "Start", then "neues
// Spiel eingeben" and the quick-entry panel slid back in. The window then stands on the
// page "Algorithmen" with an empty 9x9 board and every control unlocked.
inline bool startEmptyGame(tavo::ui::MainWindow& window) {
    if (!pressStart(window)) return false;
    window.perform([&window] { window.workbench().newGame(); });
    window.showQuickEntry();
    return true;
}

}  // namespace tavo::testing
