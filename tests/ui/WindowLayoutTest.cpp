// The window lays itself out for the area it really gets: at every size down to the
// smallest, after a resize, each visible control of the central area lies inside the
// window and inside the widget that holds it; below the smallest size the window does not
// shrink; a maximised window on a full screen keeps the proportions of the whole screen.
#include <QApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QtTest>
#include <memory>

#include "WindowTestSupport.h"
#include "ui/shell/MainWindow.h"

using tavo::ui::MainWindow;

namespace {

enum class Shown { StartScreen, HandTools, Algorithms };

// Every visible widget under `parent` that sticks out of its parent or out of the central
// area, by name. A widget moved wholly off its parent (the quick-entry panel slid away) is
// put aside, not cut; the help page scrolls inside its panel, which is checked itself.
void collectCut(const QWidget& parent, const QWidget& central, QStringList& cut) {
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(&central)) continue;
        if (w->objectName() == QLatin1String("picHilfe")) continue;
        const QRect place = w->geometry();
        if (!parent.rect().intersects(place)) continue;
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        if (!parent.rect().contains(place))
            cut << QStringLiteral("%1 out of %2").arg(name, parent.objectName());
        const QRect inCentral(w->mapTo(&central, QPoint(0, 0)), w->size());
        if (!central.rect().contains(inCentral))
            cut << QStringLiteral("%1 out of the window").arg(name);
        collectCut(*w, central, cut);
    }
}

QStringList cutControls(const MainWindow& window) {
    QStringList cut;
    const QWidget* central = window.centralWidget();
    const QRect inWindow(central->mapTo(&window, QPoint(0, 0)), central->size());
    if (!window.rect().contains(inWindow)) cut << QStringLiteral("central area out of the window");
    collectCut(*central, *central, cut);
    return cut;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlInsideAfterResize_data();
    void everyControlInsideAfterResize();
    void doesNotShrinkBelowTheSmallestSize();
    void fullScreenKeepsTheDesignProportions();
};

void WindowLayoutTest::everyControlInsideAfterResize_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("shown");
    const QSize sizes[] = {{1024, 600}, {1366, 699}, {1920, 1050}, {3840, 2100}};
    const std::pair<Shown, const char*> pages[] = {{Shown::StartScreen, "start screen"},
                                                   {Shown::HandTools, "Handwerkzeuge"},
                                                   {Shown::Algorithms, "Algorithmen"}};
    for (QSize size : sizes)
        for (const auto& [shown, name] : pages)
            QTest::addRow("%dx%d %s", size.width(), size.height(), name)
                << size << static_cast<int>(shown);
}

void WindowLayoutTest::everyControlInsideAfterResize() {
    QFETCH(QSize, size);
    QFETCH(int, shown);
    MainWindow window;
    // Laid out first for another size, so that the size under test comes from a resize.
    window.resize(size.width() > 1500 ? QSize(1024, 600) : QSize(1920, 1050));
    QVERIFY(tavo::testing::showActive(window));
    if (static_cast<Shown>(shown) != Shown::StartScreen) {
        QVERIFY(tavo::testing::pressStart(window));
        if (static_cast<Shown>(shown) == Shown::Algorithms)
            window.findChild<QTabWidget*>(QStringLiteral("Regkarte"))->setCurrentIndex(1);
    }
    window.resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), size);
    const QStringList cut = cutControls(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void WindowLayoutTest::doesNotShrinkBelowTheSmallestSize() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(3840, 2160));
    MainWindow window;
    QVERIFY(tavo::testing::showActive(window));
    window.resize(800, 480);
    QCoreApplication::processEvents();
    QCOMPARE(window.size(), QSize(1024, 600));
    const QStringList cut = cutControls(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void WindowLayoutTest::fullScreenKeepsTheDesignProportions() {
    // A maximised window on a 1920 x 1080 screen below a 32-pixel panel, with a 37-pixel
    // title bar; the design stretched 12288 x 9716 layout units over the whole screen. The
    // toolbar here is sized for the larger test screen, which costs the board some height.
    MainWindow window;
    QVERIFY(tavo::testing::showActive(window));
    window.resize(1920, 1080 - 32 - 37);
    QCoreApplication::processEvents();
    const QWidget* board = tavo::testing::widgetNamed(window, QStringLiteral("picFeld"));
    const double designWidth = 5724 * 1920 / 12288.0;
    const double designHeight = 5724 * 1080 / 9716.0;
    QVERIFY2(std::abs(board->width() / designWidth - 1) < 0.05,
             qPrintable(QString::number(board->width())));
    QVERIFY2(std::abs(board->height() / designHeight - 1) < 0.05,
             qPrintable(QString::number(board->height())));
}

// On a screen as large as the largest window, so that factors taken from the screen rather
// than from the window's own area would push controls out of the smaller windows.
int main(int argc, char* argv[]) {
    QTemporaryFile screens;
    if (!screens.open()) return 1;
    screens.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840,
                                    "height": 2160, "logicalDpi": 96}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    WindowLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowLayoutTest.moc"
