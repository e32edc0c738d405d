// The help panel as a reader meets it: the printer's wrapping rules, every "i" button with
// the topic it shows, the scroll bar, the size switch, the pictures of the topics and the
// sample puzzles, which must paste into a valid board.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "../engine/SolutionCounter.h"
#include "ui/help/HelpPage.h"
#include "ui/help/HelpPanel.h"
#include "ui/help/HelpSamples.h"
#include "ui/shell/MainWindow.h"
#include "ui/panels/QuickEntryPanel.h"
#include "io/TextImport.h"
#include "WindowTestSupport.h"

using tavo::ui::HelpPage;
using tavo::ui::HelpPanel;
using tavo::ui::MainWindow;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(200, 30, 0);
const QColor kBlue(20, 60, 180);

struct Heading {
    QString text;
    QColor colour;
    double size;
    bool bold;
};

// The headings a topic prints (everything larger than body text, and the red line under the
// title of topic 3), each wrapped heading joined into one.
std::vector<Heading> headings(const HelpPage& page) {
    std::vector<Heading> found;
    const HelpPage::PrintedPiece* previous = nullptr;
    for (const auto& piece : page.printed()) {
        const bool sameStyle = previous && previous->size == piece.size &&
                               previous->colour == piece.colour && previous->bold == piece.bold &&
                               previous->italic == piece.italic;
        const bool heading =
            piece.size > 10 || (piece.colour == kRed && piece.bold &&
                                (piece.text.startsWith(QLatin1Char('(')) || sameStyle));
        if (heading && sameStyle && previous->y != piece.y && !found.empty())
            found.back().text = (found.back().text + QLatin1Char(' ') + piece.text).simplified();
        else if (heading)
            found.push_back({piece.text.simplified(), piece.colour, piece.size, piece.bold});
        previous = heading ? &piece : nullptr;
    }
    return found;
}

// The text of a page as one line, so that phrases can be found across line breaks.
QString flowText(const HelpPage& page) {
    QString text;
    for (const auto& piece : page.printed()) text += piece.text + QLatin1Char(' ');
    return text.simplified();
}

QRectF pieceRect(const HelpPage::PrintedPiece& p) {
    return QRectF(p.x, p.y, p.width, p.height);
}

QString digitsOf(const std::array<std::string, 9>& lines) {
    QString grid;
    for (const std::string& line : lines) grid += QString::fromStdString(line);
    return grid.replace(QLatin1Char('.'), QLatin1Char('0'));
}

}  // namespace

class HelpPanelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyTextPrintsNothing();
    void wordsWrapInsideThePage();
    void overlongWordKeepsALineOfItsOwn();
    void wrappedUnderlinedHeadingContinuesPlain();
    void lineStaysOpenAfterTheLastWord();

    void infoButtons_data();
    void infoButtons();
    void infoButtonPlaces_data();
    void infoButtonPlaces();
    void topicZeroAtStart();
    void everyButtonShowsItsTopic_data();
    void everyButtonShowsItsTopic();
    void topicsSayWhatTheyMust_data();
    void topicsSayWhatTheyMust();
    void textStaysOnThePageAndClearOfPictures_data();
    void textStaysOnThePageAndClearOfPictures();
    void newButtonShowsQuickEntryTopic_data();
    void newButtonShowsQuickEntryTopic();

    void switchingTopicsHidesPictures();
    void newTopicStartsAtTheTop();
    void scrollBarMovesThePageLive();
    void everyTopicCanBeScrolledToItsEnd();
    void sizeSwitch();

    void samplesImportToUniquePuzzles_data();
    void samplesImportToUniquePuzzles();
    void samplePastesOntoTheBoard();

private:
    HelpPanel& panel() const { return window_->helpPanel(); }
    HelpPage& page() const { return panel().page(); }
    QPushButton* infoButton(int i) const {
        return window_->findChild<QPushButton*>(QStringLiteral("cmdInfo(%1)").arg(i));
    }
    void showTopic(int i) {
        QPushButton* b = infoButton(i);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(panel().currentTopic(), i);
    }

    std::unique_ptr<MainWindow> window_;
    std::vector<tavo::testing::RecordedMessage> messages_;
    // A page of its own for the printer tests, 400 pixels (100 units) wide.
    std::unique_ptr<HelpPage> page_;
};

void HelpPanelTest::initTestCase() {
    tavo::ui::QuickEntryPanel::setSlideStepPause(0);
}

void HelpPanelTest::init() {
    window_ = std::make_unique<MainWindow>();
    messages_.clear();
    tavo::testing::recordMessages(*window_, messages_);
    QVERIFY(tavo::testing::showActive(*window_));
    QVERIFY(tavo::testing::startEmptyGame(*window_));
    page_ = std::make_unique<HelpPage>(1.0, nullptr);
    page_->resize(400, 2000);
}

void HelpPanelTest::cleanup() {
    page_.reset();
    window_.reset();
}

void HelpPanelTest::emptyTextPrintsNothing() {
    page_->helpSetFont(10, kBlack, false, false, false);
    page_->helpPrintWrapped(QString());
    QVERIFY(page_->printed().empty());
    QCOMPARE(page_->currentX(), 0.0);
    QCOMPARE(page_->currentY(), 0.0);
}

void HelpPanelTest::wordsWrapInsideThePage() {
    QStringList words;
    for (int i = 0; i < 120; ++i) words << QStringLiteral("Wort%1").arg(i) << QStringLiteral("und");
    page_->helpSetFont(10, kBlack, false, false, false);
    page_->helpPrintWrapped(words.join(QLatin1Char(' ')));
    const auto pieces = page_->printed();
    QVERIFY(pieces.size() > 5);
    for (const auto& p : pieces) {
        QCOMPARE(p.x, 0.0);
        QVERIFY2(p.x + p.width <= 100.0, qPrintable(p.text));
    }
    // Each line is full: its next word would not have fitted.
    QVERIFY(pieces[0].width > 80);
    QCOMPARE(flowText(*page_), words.join(QLatin1Char(' ')));
}

void HelpPanelTest::overlongWordKeepsALineOfItsOwn() {
    const QString longWord(200, QLatin1Char('x'));
    page_->helpSetFont(10, kBlack, false, false, false);
    page_->helpPrintWrapped(QStringLiteral("kurz ") + longWord + QStringLiteral(" danach"));
    const auto pieces = page_->printed();
    QCOMPARE(pieces.size(), std::size_t(3));
    QCOMPARE(pieces[0].text.trimmed(), QStringLiteral("kurz"));
    QCOMPARE(pieces[1].text.trimmed(), longWord);
    QCOMPARE(pieces[2].text.trimmed(), QStringLiteral("danach"));
    QVERIFY(pieces[0].y < pieces[1].y && pieces[1].y < pieces[2].y);
    QCOMPARE(pieces[1].x, 0.0);
    QVERIFY(pieces[1].width > 100);  // runs over the right edge
}

void HelpPanelTest::wrappedUnderlinedHeadingContinuesPlain() {
    page_->helpSetFont(16, kBlue, true, true, false);
    page_->helpPrintWrapped(
        QStringLiteral("Eine lange unterstrichene Überschrift, die nicht auf eine Zeile passt"));
    page_->helpPrintWrapped(QStringLiteral("und danach"));
    const auto pieces = page_->printed();
    QVERIFY(pieces.size() >= 2);
    QVERIFY(pieces.front().underline);
    const double firstLine = pieces.front().y;
    for (const auto& p : pieces) {
        if (p.y == firstLine) continue;
        QVERIFY2(!p.underline, qPrintable(p.text));
        QVERIFY(p.bold);
        QCOMPARE(p.colour, kBlue);
    }
    QVERIFY(pieces.back().y > firstLine);
}

void HelpPanelTest::lineStaysOpenAfterTheLastWord() {
    page_->helpSetFont(10, kBlack, false, false, false);
    page_->helpPrintWrapped(QStringLiteral("erst"));
    page_->helpSetFont(10, kRed, false, false, false);
    page_->helpPrintWrapped(QStringLiteral("rot"));
    const auto pieces = page_->printed();
    QCOMPARE(pieces.size(), std::size_t(2));
    QCOMPARE(pieces[0].y, pieces[1].y);
    QCOMPARE(pieces[1].x, pieces[0].width);
    page_->helpNewLine();
    QCOMPARE(page_->currentX(), 0.0);
    QVERIFY(page_->currentY() > 0);
}

void HelpPanelTest::infoButtons_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("help panel") << 0 << "i   "
                                << "Hilfe zum Programm";
    for (int i = 1; i <= 10; ++i)
        QTest::addRow("cmdInfo(%d)", i) << i << "i"
                                        << "Kontexthilfe rechts oben anzeigen";
}

void HelpPanelTest::infoButtons() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QPushButton* b = infoButton(index);
    QVERIFY(b);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->toolTip(), tooltip);
}

// Where each "i" button stands: right of its frame's lower part, below it, or inside it.
enum class Beside { Right, RightOfBottom, Below, Inside };

void HelpPanelTest::infoButtonPlaces_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("beside");
    const int right = int(Beside::Right), rightOfBottom = int(Beside::RightOfBottom),
              below = int(Beside::Below), inside = int(Beside::Inside);
    QTest::newRow("0 help panel") << 0 << "picRahmen" << inside;
    QTest::newRow("1 Frame1") << 1 << "Frame1" << rightOfBottom;
    QTest::newRow("2 Zähler") << 2 << "Frame2" << rightOfBottom;
    QTest::newRow("3 game controls") << 3 << "Frame3" << rightOfBottom;
    QTest::newRow("4 Suchalgorithmus") << 4 << "Frame4" << rightOfBottom;
    QTest::newRow("5 Permutation") << 5 << "Frame5" << rightOfBottom;
    QTest::newRow("6 hand tools") << 6 << "frmHandwerk" << inside;
    QTest::newRow("7 below nur 9x9 Sudoku") << 7 << "frmHilfe" << below;
    QTest::newRow("8 beside the lamps") << 8 << "frmBeleuchtung" << right;
    QTest::newRow("9 below A") << 9 << "cmdKurzanalyse" << below;
    QTest::newRow("10 quick entry") << 10 << "picSE" << inside;
}

void HelpPanelTest::infoButtonPlaces() {
    QFETCH(int, index);
    QFETCH(QString, anchor);
    QFETCH(int, beside);
    QWidget* button = infoButton(index);
    QWidget* frame = window_->findChild<QWidget*>(anchor);
    QVERIFY(button);
    QVERIFY2(frame, qPrintable(anchor));
    auto global = [](QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const QRect b = global(button);
    const QRect f = global(frame);
    switch (Beside(beside)) {
        case Beside::Right:
            QVERIFY(b.left() >= f.right() - 1);
            QVERIFY(b.top() < f.bottom() && b.bottom() > f.top());
            break;
        case Beside::RightOfBottom:
            QVERIFY(b.left() >= f.right() - 1);
            QVERIFY(b.center().y() > f.center().y() && b.top() < f.bottom() + b.height());
            break;
        case Beside::Below:
            QVERIFY(b.top() >= f.bottom() - 1);
            QVERIFY(b.left() < f.right() + b.width() && b.right() > f.left());
            break;
        case Beside::Inside:
            QVERIFY(f.contains(b.center()));
            break;
    }
}

void HelpPanelTest::topicZeroAtStart() {
    QCOMPARE(panel().currentTopic(), 0);
    const auto found = headings(page());
    QVERIFY(!found.empty());
    QCOMPARE(found.front().text, QStringLiteral("Tavo"));
    QCOMPARE(panel().scrollBar().value(), 0);
}

void HelpPanelTest::everyButtonShowsItsTopic_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QList<QVariant>>("expected");
    auto h = [](const char* text, QColor colour, double size, bool bold = true) {
        return QVariant::fromValue(QVariantList{QString::fromUtf8(text), colour, size, bold});
    };
    auto section = [&](const char* text) { return h(text, kRed, 14); };
    auto panelTitle = [&](const char* title, const char* kind) {
        return QList<QVariant>{h(title, kBlue, 16), h(kind, kRed, 16, false)};
    };
    QTest::newRow("0 Tavo") << 0
                            << QList<QVariant>{h("Tavo", kBlue, 32),
                                               h("Sudoku und Mathematik", kRed, 14),
                                               section("1. Rätsel lösen"),
                                               h("Registerkarte 'Handwerkzeuge'", kBlue, 12),
                                               h("Registerkarte 'Algorithmen'", kBlue, 12),
                                               section("2. Rätsel selbst erfinden"),
                                               section("3. Rätsel verbessern"),
                                               section("4. Rätsel analysieren"),
                                               section("5. Mathematik")};
    QTest::newRow("1 Algorithmen")
        << 1
        << panelTitle("Algorithmen", "Eingabefeld") +
               QList<QVariant>{section("Rätsel lösen"), section("Rätsel erzeugen"),
                               section("ein Feld weniger"), section("Anhalten")};
    QTest::newRow("2 Zähler") << 2
                              << panelTitle("Zähler", "Ausgabefeld") +
                                     QList<QVariant>{section("Testen"), section("Setzen"),
                                                     section("Zurücknehmen"), section("Lösungen")};
    QTest::newRow("3 Spielvorgabe")
        << 3
        << QList<QVariant>{h("Spielvorgabe", kBlue, 16),
                           h("(die Registerkarte 'Algorithmen' muß gewählt sein!)", kRed, 10),
                           section("Zufall"), section("Tauschen"), section("Mathematisches")};
    QTest::newRow("4 Suchalgorithmus")
        << 4
        << panelTitle("Suchalgorithmus", "Ausgabefeld") +
               QList<QVariant>{section("Inhalt der Anzeige"), section("Mathematische Bedeutung")};
    QTest::newRow("5 Permutation")
        << 5
        << panelTitle("Permutation", "Eingabefeld") +
               QList<QVariant>{section("Allgemeines"), section("Permutation definieren"),
                               section("Zahlen tauschen")};
    QTest::newRow("6 Ratefelder") << 6
                                  << QList<QVariant>{section("Ratefelder ein"),
                                                     section("Auskämmen"),
                                                     section("Vor- und Zurücktaste")};
    QTest::newRow("7 Strategien II")
        << 7
        << QList<QVariant>{h("Strategien II", kBlue, 16), section("Nur 2 Zuhause:"),
                           section("Dreisiedler:")};
    QTest::newRow("8 Strategien I")
        << 8
        << QList<QVariant>{h("Strategien I", kBlue, 16),
                           section("Kellen, Blockkreuze Pfeifen und Hüte"), section("Gitter"),
                           section("Trapeze"), section("Querschläger")};
    QTest::newRow("9 Kurzanalyse") << 9 << QList<QVariant>{h("Kurzanalyse", kBlue, 16)};
    QTest::newRow("10 Schnelleingabe")
        << 10
        << QList<QVariant>{h("Schnelleingabe", kBlue, 16),
                           section("Der Befehl Zwischenablage einfügen"),
                           section("Per Hand eintippen"), section("Der 'ok'-Button"),
                           section("Die Pfeil-Taste")};
}

void HelpPanelTest::everyButtonShowsItsTopic() {
    QFETCH(int, topic);
    QFETCH(QList<QVariant>, expected);
    // Start from another topic, so that the button really has to draw.
    showTopic(topic == 5 ? 6 : 5);
    showTopic(topic);
    const auto found = headings(page());
    QStringList foundTexts;
    for (const auto& f : found) foundTexts << f.text;
    QCOMPARE(found.size(), std::size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QVariantList e = expected[i].toList();
        const Heading& f = found[static_cast<std::size_t>(i)];
        QCOMPARE(f.text, e[0].toString());
        QCOMPARE(f.colour, e[1].value<QColor>());
        QCOMPARE(f.size, e[2].toDouble());
        QCOMPARE(f.bold, e[3].toBool());
    }
}

void HelpPanelTest::topicsSayWhatTheyMust_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("0 uses") << 0
                            << QStringList{"1. per Hand bearbeiten,",
                                           "5. mathematisch untersuchen,", "Mini 4x4", "'i'"};
    QTest::newRow("0 mathematics")
        << 0
        << QStringList{"1.679.616 weitere Muster", "Faktor 9! = 362880",
                       "609.499.054.080 verschieden aussehende Vorgaben erzeugen!"};
    QTest::newRow("1 search colours") << 1 << QStringList{"gelb", "Suchalgorithmus", "anhalten"};
    QTest::newRow("2 difficulty") << 2 << QStringList{"Maß für die Schwierigkeit"};
    QTest::newRow("4 orders") << 4
                              << QStringList{"Minimalprinzip", "kleinste Ziffer", "nächstgrößere"};
    QTest::newRow("5 count") << 5 << QStringList{"9! = 362880", "Zahlen tauschen"};
    QTest::newRow("6 clicks") << 6
                              << QStringList{"Mausklick links", "setzen - zurücknehmen",
                                             "Mausklick rechts", "ausschließen - erlauben"};
    QTest::newRow("10 steps") << 10
                              << QStringList{"1. Gewünschtes Sudoku einfärben (markieren)",
                                             "2. rechte Maustaste, wähle 'kopieren'",
                                             "3. Schnelleingabe, klicke auf "
                                             "'Zwischenablage einfügen'",
                                             "Auch dieses Format wird korrekt eingelesen:"};
}

void HelpPanelTest::topicsSayWhatTheyMust() {
    QFETCH(int, topic);
    QFETCH(QStringList, phrases);
    showTopic(topic);
    const QString text = flowText(page());
    for (const QString& phrase : phrases) QVERIFY2(text.contains(phrase), qPrintable(phrase));
}

void HelpPanelTest::textStaysOnThePageAndClearOfPictures_data() {
    QTest::addColumn<int>("topic");
    for (int topic = 0; topic <= 10; ++topic) QTest::addRow("topic %d", topic) << topic;
}

void HelpPanelTest::textStaysOnThePageAndClearOfPictures() {
    QFETCH(int, topic);
    showTopic(topic);
    const double unit = page().unit();
    std::vector<QRectF> pictures;
    for (const auto& [name, rect] : page().visiblePictures())
        pictures.push_back(
            QRectF(rect.x() / unit, rect.y() / unit, rect.width() / unit, rect.height() / unit)
                .adjusted(0.5, 0.5, -0.5, -0.5));
    for (const auto& piece : page().printed()) {
        // The blank after the last word may reach the edge; the word itself may not.
        QVERIFY2(piece.x + piece.width <= 100.0 + 1e-9, qPrintable(piece.text));
        for (const QRectF& picture : pictures)
            QVERIFY2(!pieceRect(piece).intersects(picture), qPrintable(piece.text));
    }
}

void HelpPanelTest::newButtonShowsQuickEntryTopic_data() {
    QTest::addColumn<QString>("shape");
    QTest::newRow("9x9 slides the quick entry in") << "neun";
    QTest::newRow("4x4 opens the board for entry") << "vier";
}

void HelpPanelTest::newButtonShowsQuickEntryTopic() {
    QFETCH(QString, shape);
    auto* shapeButton = window_->findChild<QToolButton*>(shape);
    auto* newButton = window_->findChild<QToolButton*>(QStringLiteral("neu"));
    QVERIFY(shapeButton && newButton);
    QTest::mouseClick(shapeButton, Qt::LeftButton);
    showTopic(3);
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(panel().currentTopic(), 10);
    QVERIFY(!page().findChild<QWidget*>(QStringLiteral("Image22"))->isHidden());
}

void HelpPanelTest::switchingTopicsHidesPictures() {
    showTopic(10);
    const QStringList topic10 = {"image23", "image30", "Image22"};
    for (const QString& name : topic10)
        QVERIFY2(!page().findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    showTopic(8);
    for (const QString& name : topic10)
        QVERIFY2(page().findChild<QWidget*>(name)->isHidden(), qPrintable(name));
    for (const char* name : {"Image1", "Image8", "Image9", "Image10"})
        QVERIFY2(!page().findChild<QWidget*>(name)->isHidden(), name);
    showTopic(2);
    for (const auto& child : page().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(child->isHidden(), qPrintable(child->objectName()));
}

void HelpPanelTest::newTopicStartsAtTheTop() {
    QScrollBar& bar = panel().scrollBar();
    bar.setValue(500);
    QCOMPARE(page().pos().y(), static_cast<int>(std::lround(-500 * panel().height() / 100.0)));
    showTopic(3);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(page().pos().y(), 0);
    // Pressing the button of the topic already shown starts it from the top too.
    bar.setValue(120);
    showTopic(3);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(page().pos().y(), 0);
}

void HelpPanelTest::scrollBarMovesThePageLive() {
    QScrollBar& bar = panel().scrollBar();
    QCOMPARE(bar.objectName(), QStringLiteral("vscHilfe"));
    QCOMPARE(bar.minimum(), 0);
    QVERIFY(bar.maximum() >= 3400);
    QCOMPARE(bar.singleStep(), 10);
    QCOMPARE(bar.pageStep(), 100);
    // While the thumb is held, the page follows every move.
    bar.setSliderDown(true);
    for (int value : {40, 300, 1200}) {
        bar.setSliderPosition(value);
        QCOMPARE(page().pos().y(),
                 static_cast<int>(std::lround(-value * panel().height() / 100.0)));
    }
    bar.setSliderDown(false);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(bar.value(), 1210);
    bar.triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(bar.value(), 1110);
}

void HelpPanelTest::everyTopicCanBeScrolledToItsEnd() {
    QScrollBar& bar = panel().scrollBar();
    for (int topic = 0; topic <= 10; ++topic) {
        showTopic(topic);
        bar.setValue(bar.maximum());
        const double contentBottom = page().pos().y() + page().contentBottom() * page().unit();
        // The end lies above the lower edge of the scroll bar, where the buttons begin.
        QVERIFY2(contentBottom <= panel().height() * 0.8, qPrintable(QString::number(topic)));
    }
    showTopic(2);
    QCOMPARE(bar.maximum(), 3400);  // a short topic keeps the standard range
}

void HelpPanelTest::sizeSwitch() {
    const double v = window_->scale().vertical();
    const int small = panel().height();
    QVERIFY(std::abs(small - 1820 * v) <= 1.0);
    QPushButton* size = window_->findChild<QPushButton*>(QStringLiteral("cmdinfoformat"));
    QVERIFY(size);
    QCOMPARE(size->toolTip(), QStringLiteral("info-Fenster groß/klein"));
    QTest::mouseClick(size, Qt::LeftButton);
    QVERIFY(std::abs(panel().height() - 7880 * v) <= 1.0);
    // In front of the tab control it now covers.
    auto* tabs = window_->findChild<QWidget*>(QStringLiteral("Regkarte"));
    const auto siblings = panel().parentWidget()->children();
    QVERIFY(siblings.indexOf(&panel()) > siblings.indexOf(tabs));
    // The large panel still shows the whole topic and its buttons stay in front.
    showTopic(0);
    QVERIFY(size->geometry().bottom() >= panel().height() - 2);
    QTest::mouseClick(size, Qt::LeftButton);
    QCOMPARE(panel().height(), small);
    // Any other height, such as the start screen's, stays as it is.
    panel().resize(panel().width(), window_->scale().y(6800));
    const int startScreen = panel().height();
    QTest::mouseClick(size, Qt::LeftButton);
    QCOMPARE(panel().height(), startScreen);
}

void HelpPanelTest::samplesImportToUniquePuzzles_data() {
    QTest::addColumn<QString>("text");
    const QStringList samples = tavo::ui::helpSamplePuzzleList();
    for (qsizetype i = 0; i < samples.size(); ++i)
        QTest::addRow("image23 sample %c", char('A' + i)) << samples[i];
    QTest::newRow("image30 line") << tavo::ui::helpSampleLine();
}

void HelpPanelTest::samplesImportToUniquePuzzles() {
    QFETCH(QString, text);
    const QString grid = digitsOf(tavo::io::importPuzzleText(text.toStdString()));
    QCOMPARE(grid.size(), 81);
    QVERIFY(grid.count(QLatin1Char('0')) < 60);
    tavo::testing::SolutionCounter counter(9, 3, 3);
    QCOMPARE(counter.count(grid.toStdString(), 2), 1L);
}

void HelpPanelTest::samplePastesOntoTheBoard() {
    showTopic(10);
    // What a reader marks in the box and copies: the first sample with its caption.
    const QString shown =
        page().findChild<QPlainTextEdit*>(QStringLiteral("image23"))->toPlainText();
    const QString sample = tavo::ui::helpSamplePuzzleList().front();
    QVERIFY(shown.startsWith(sample));
    QGuiApplication::clipboard()->setText(sample);
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command7")), Qt::LeftButton);
    QTest::mouseClick(window_->findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
    QCOMPARE(window_->findChild<QLineEdit*>(QStringLiteral("Text1"))->text().trimmed(),
             QStringLiteral("32"));
    QVERIFY(messages_.empty());
    const QColor magenta(255, 0, 255);
    for (int k = 0; k < 81; ++k) {
        const QLineEdit* cell =
            window_->findChild<QLineEdit*>(QStringLiteral("txtFeld(%1)").arg(k));
        QVERIFY(cell);
        QVERIFY(cell->palette().color(QPalette::Base) != magenta);
    }
    const QString line = page().findChild<QLineEdit*>(QStringLiteral("image30"))->text();
    QCOMPARE(line.size(), 81);
}

QTEST_MAIN(HelpPanelTest)
#include "HelpPanelTest.moc"
