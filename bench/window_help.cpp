// Timed run of the real window's help panel: every "i" button is pressed in turn, 50
// rounds, each press measured with the repaint of the panel it causes. Prints the median
// and the worst time per topic; the longest topic must stay below 30 ms.
// With TAVO_HELP_SHOTS=<folder> it also saves each topic as the large panel shows it.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <cstdio>
#include <vector>

#include "ui/help/HelpPage.h"
#include "ui/help/HelpPanel.h"
#include "ui/shell/MainWindow.h"
#include "WindowBench.h"

using namespace tavo;
using namespace tavo::bench;

namespace {

constexpr int kTopics = 11;
constexpr int kRounds = 50;
constexpr double kBudgetMs = 30.0;

void saveShots(ui::MainWindow& window, const QString& folder) {
    QDir().mkpath(folder);
    ui::HelpPanel& panel = window.helpPanel();
    panel.toggleHelpSize();
    for (int topic = 0; topic < kTopics; ++topic) {
        panel.showHelpTopic(topic);
        const int pageHeight = panel.page().height();
        const int visible = panel.height() * 8 / 10;
        for (int part = 0, offset = 0; offset < pageHeight && part < 8; ++part) {
            panel.scrollBar().setValue(static_cast<int>(offset * 100.0 / panel.height()));
            QCoreApplication::processEvents();
            panel.grab().save(QStringLiteral("%1/topic%2-%3.png").arg(folder).arg(topic).arg(part));
            offset += visible;
        }
    }
    panel.showHelpTopic(8);
    QCoreApplication::processEvents();
    window.grab().save(QStringLiteral("%1/window-large.png").arg(folder));
    panel.toggleHelpSize();
    QCoreApplication::processEvents();
    window.grab().save(QStringLiteral("%1/window-small.png").arg(folder));
}

}  // namespace

int main(int argc, char** argv) {
    useOffscreenByDefault();
    QApplication app(argc, argv);
    ui::MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    startEmptyGame(window);

    if (const QByteArray folder = qgetenv("TAVO_HELP_SHOTS"); !folder.isEmpty()) {
        saveShots(window, QString::fromLocal8Bit(folder));
        return 0;
    }

    std::array<std::vector<double>, kTopics> ms;
    std::array<QPushButton*, kTopics> buttons{};
    for (int topic = 0; topic < kTopics; ++topic)
        buttons[static_cast<std::size_t>(topic)] =
            find(window, QStringLiteral("cmdInfo(%1)").arg(topic).toUtf8().constData());
    ui::HelpPanel& panel = window.helpPanel();
    for (int round = 0; round < kRounds; ++round)
        for (int topic = 0; topic < kTopics; ++topic) {
            const auto start = Clock::now();
            buttons[static_cast<std::size_t>(topic)]->click();
            panel.repaint();
            QCoreApplication::processEvents();
            ms[static_cast<std::size_t>(topic)].push_back(seconds(Clock::now() - start) * 1e3);
        }
    for (int topic = 0; topic < kTopics; ++topic) {
        auto& v = ms[static_cast<std::size_t>(topic)];
        const double worst = *std::max_element(v.begin(), v.end());
        std::printf("topic %2d: median %6.2f ms, worst %6.2f ms\n", topic, median(v), worst);
    }
    panel.showHelpTopic(0);
    std::printf("scroll range of topic 0 in the small panel: 0 .. %d\n",
                panel.scrollBar().maximum());
    const double topic0 = median(ms[0]);
    std::printf("topic 0 median %.2f ms (budget %.0f ms): %s\n", topic0, kBudgetMs,
                topic0 < kBudgetMs ? "ok" : "TOO SLOW");
    return topic0 < kBudgetMs ? 0 : 1;
}
