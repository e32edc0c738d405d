// The group table as a user meets it: the header boxes around the board, typing labels,
// "+" filling the board, showing and hiding the headers, the group menu.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "WindowTestSupport.h"
#include "ui/board/BoardView.h"
#include "ui/shell/MainWindow.h"

using tavo::ui::MainWindow;

namespace {

const QColor kHeaderGrey(130, 130, 130);
const QColor kFocusBlue(0, 20, 255);
const QColor kOrange(255, 150, 0);
const QColor kMagenta(255, 0, 255);

}  // namespace

class GroupTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headersShownAndHiddenByTheirButton();
    void headersStandAboveAndLeftOfTheirLines();
    void typedLabelsKeepAnAllowedFirstDigit_data();
    void typedLabelsKeepAnAllowedFirstDigit();
    void plusFillsTheBoardFromTheLabels();
    void plusCommitsALabelStillBeingTyped();
    void focusBackFromTheMenuBarKeepsTheLabel_data();
    void focusBackFromTheMenuBarKeepsTheLabel();
    void cornerButtonEmptiesTheHeaders();
    void menuChoosesTheGroupOnly();
    void handToolsPageHidesTheHeaders();

private:
    QLineEdit* cell(int k) const { return window_->boardView().cell(k); }
    QLineEdit* rowHeader(int i) const {
        return window_->findChild<QLineEdit*>(QStringLiteral("txtKopfzeile(%1)").arg(i));
    }
    QLineEdit* columnHeader(int i) const {
        return window_->findChild<QLineEdit*>(QStringLiteral("txtKopfspalte(%1)").arg(i));
    }
    QPushButton* push(const char* name) const {
        return window_->findChild<QPushButton*>(QString::fromUtf8(name));
    }
    QAction* action(const char* name) const {
        return window_->findChild<QAction*>(QString::fromUtf8(name));
    }
    static QColor base(QLineEdit* edit) { return edit->palette().color(QPalette::Base); }
    void shape(const char* toolButton);
    void type(QLineEdit* box, const QString& text);
    void label(const QString& rows, const QString& columns);
    // The digits of the active area row by row, "." for an empty cell, rows split by "/".
    QString board(int n) const;

    std::unique_ptr<MainWindow> window_;
    std::vector<tavo::testing::RecordedMessage> messages_;
};

void GroupTableTest::init() {
    messages_.clear();
    window_ = std::make_unique<MainWindow>();
    tavo::testing::recordMessages(*window_, messages_);
    QVERIFY(tavo::testing::showActive(*window_));
    QVERIFY(tavo::testing::startEmptyGame(*window_));
}

void GroupTableTest::cleanup() {
    window_.reset();
}

void GroupTableTest::shape(const char* toolButton) {
    QTest::mouseClick(window_->findChild<QToolButton*>(QString::fromUtf8(toolButton)),
                      Qt::LeftButton);
}

// Clicks into the box and types; the entry stays pending until the focus leaves.
void GroupTableTest::type(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, text);
}

void GroupTableTest::label(const QString& rows, const QString& columns) {
    for (int i = 0; i < rows.size(); ++i) {
        type(rowHeader(i), rows.mid(i, 1));
        QTest::keyClick(rowHeader(i), Qt::Key_Tab);
    }
    for (int i = 0; i < columns.size(); ++i) {
        type(columnHeader(i), columns.mid(i, 1));
        QTest::keyClick(columnHeader(i), Qt::Key_Tab);
    }
}

QString GroupTableTest::board(int n) const {
    QString out;
    for (int r = 0; r < n; ++r) {
        if (r) out += '/';
        for (int c = 0; c < n; ++c) {
            const QString t = cell(r * 9 + c)->text();
            out += t.isEmpty() ? QStringLiteral(".") : t;
        }
    }
    return out;
}

void GroupTableTest::headersShownAndHiddenByTheirButton() {
    QPushButton* toggle = push("cmdGruppe1");
    // "Start" switched the candidate grid on once, which hid the headers: the caption says so.
    QCOMPARE(toggle->text(), QStringLiteral("0"));
    QVERIFY(!toggle->icon().isNull());
    QVERIFY(!rowHeader(0)->isVisible());
    shape("vier");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("1"));
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(rowHeader(i)->isVisible(), i < 4);
        QCOMPARE(columnHeader(i)->isVisible(), i < 4);
    }
    QCOMPARE(base(rowHeader(0)), kHeaderGrey);
    shape("sechs");
    QVERIFY(rowHeader(5)->isVisible());
    QVERIFY(!rowHeader(6)->isVisible());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("0"));
    for (int i = 0; i < 9; ++i) {
        QVERIFY(!rowHeader(i)->isVisible());
        QVERIFY(!columnHeader(i)->isVisible());
    }
}

void GroupTableTest::headersStandAboveAndLeftOfTheirLines() {
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    QWidget* central = window_->centralWidget();
    auto rectOf = [central](QWidget* w) {
        return QRect(w->mapTo(central, QPoint(0, 0)), w->size());
    };
    const QRect boardRect = rectOf(&window_->boardView());
    for (int i : {0, 4, 8}) {
        const QRect column = rectOf(cell(i));
        const QRect header = rectOf(rowHeader(i));
        QVERIFY(std::abs(header.center().x() - column.center().x()) <= 1);
        QVERIFY(header.bottom() < boardRect.top());
        QVERIFY(header.width() < column.width());
        // Set off by 0.7 of a cell along each axis, which the window scales on its own.
        QVERIFY(std::abs(boardRect.top() - header.top() - qRound(0.7 * column.height())) <= 1);
        const QRect row = rectOf(cell(9 * i));
        const QRect side = rectOf(columnHeader(i));
        QVERIFY(std::abs(side.center().y() - row.center().y()) <= 1);
        QVERIFY(side.right() < boardRect.left());
        QVERIFY(std::abs(boardRect.left() - side.left() - qRound(0.7 * row.width())) <= 1);
    }
    const QRect corner = rectOf(push("cmdCLGR"));
    QCOMPARE(corner.left(), rectOf(columnHeader(0)).left());
    QCOMPARE(corner.top(), rectOf(rowHeader(0)).top());
}

void GroupTableTest::typedLabelsKeepAnAllowedFirstDigit_data() {
    QTest::addColumn<QString>("shapeButton");
    QTest::addColumn<bool>("headerRow");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("4x4 row 78") << "vier" << true << "78"
                                << "";
    QTest::newRow("4x4 column 78") << "vier" << false << "78"
                                   << "7";
    QTest::newRow("6x6 row 6") << "sechs" << true << "6"
                               << "6";
    QTest::newRow("9x9 row 9x") << "neun" << true << "9x"
                                << "9";
    QTest::newRow("9x9 column a") << "neun" << false << "a"
                                  << "";
}

void GroupTableTest::typedLabelsKeepAnAllowedFirstDigit() {
    QFETCH(QString, shapeButton);
    QFETCH(bool, headerRow);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    shape(shapeButton.toUtf8().constData());
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    QLineEdit* box = headerRow ? rowHeader(1) : columnHeader(1);
    type(box, QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), QStringLiteral("2"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->text(), QString());  // a new label starts from an empty box
    QCOMPARE(base(box), kFocusBlue);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(box->text(), kept);
    QCOMPARE(base(box), kHeaderGrey);
}

void GroupTableTest::plusFillsTheBoardFromTheLabels() {
    shape("vier");
    QPushButton* plus = push("cmdGruppe");
    QCOMPARE(plus->text(), QStringLiteral("+"));
    QCOMPARE(plus->toolTip(), QStringLiteral("Feldinhalt als Additionsergebnis"));
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    label("1234", "1234");
    QCOMPARE(board(4), QStringLiteral("2341/3412/4123/1234"));
    QTest::mouseClick(push("cmdClear"), Qt::LeftButton);
    QCOMPARE(board(4), QStringLiteral("..../..../..../...."));
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(board(4), QStringLiteral("2341/3412/4123/1234"));
    // Every box holds one digit twice, on its anti-diagonal.
    QCOMPARE(cell(0)->palette().color(QPalette::Base), kOrange);
    QCOMPARE(cell(1)->palette().color(QPalette::Base), kMagenta);
    QCOMPARE(cell(9)->palette().color(QPalette::Base), kMagenta);
    QCOMPARE(window_->findChild<QLineEdit*>("Text1")->text(), QStringLiteral(" 16"));

    // Hidden headers leave the board alone.
    QTest::mouseClick(push("cmdClear"), Qt::LeftButton);
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(board(4), QStringLiteral("..../..../..../...."));
}

void GroupTableTest::plusCommitsALabelStillBeingTyped() {
    shape("vier");
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    label("2", "");
    type(columnHeader(2), QStringLiteral("1"));
    QTest::mouseClick(push("cmdGruppe"), Qt::LeftButton);
    QCOMPARE(columnHeader(2)->text(), QStringLiteral("1"));
    QCOMPARE(base(columnHeader(2)), kHeaderGrey);
    QCOMPARE(board(4), QStringLiteral("..../..../3.../...."));
}

void GroupTableTest::focusBackFromTheMenuBarKeepsTheLabel_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const QKeyCombination alt(Qt::Key_Alt);
    const QKeyCombination esc(Qt::Key_Escape);
    QTest::newRow("Alt, Esc, Esc") << QList<QKeyCombination>{alt, esc, esc};
    QTest::newRow("Alt, open a menu, Esc, Esc")
        << QList<QKeyCombination>{alt, QKeyCombination(Qt::Key_Down), esc, esc};
}

// The focus that comes back from the menu bar is no new entry: the label is not emptied.
void GroupTableTest::focusBackFromTheMenuBarKeepsTheLabel() {
    QFETCH(QList<QKeyCombination>, keys);
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    QVERIFY(rowHeader(2)->isVisible());
    type(rowHeader(2), QStringLiteral("3"));
    tavo::testing::pressKeys(*window_, keys);
    QCOMPARE(QApplication::focusWidget(), rowHeader(2));
    QCOMPARE(rowHeader(2)->text(), QStringLiteral("3"));
    QCOMPARE(window_->workbench().groupTable().headerText(tavo::HeaderLine::Row, 2),
             std::string("3"));
    QTest::keyClick(rowHeader(2), Qt::Key_Tab);
    QCOMPARE(rowHeader(2)->text(), QStringLiteral("3"));
    QCOMPARE(base(rowHeader(2)), kHeaderGrey);
}

void GroupTableTest::cornerButtonEmptiesTheHeaders() {
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    label("123", "45");
    const QString filled = board(9);
    QTest::mouseClick(push("cmdCLGR"), Qt::LeftButton);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(rowHeader(i)->text(), QString());
        QCOMPARE(columnHeader(i)->text(), QString());
    }
    QCOMPARE(board(9), filled);
}

void GroupTableTest::menuChoosesTheGroupOnly() {
    QAction* cyclic = action("cmdZ9");
    QAction* product = action("cmdZ3");
    QVERIFY(cyclic->isChecked());
    QVERIFY(!product->isChecked());
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    label("12", "1");
    QCOMPARE(board(9).left(2), QStringLiteral("23"));
    product->trigger();
    QVERIFY(product->isChecked());
    QVERIFY(!cyclic->isChecked());
    QCOMPARE(board(9).left(2), QStringLiteral("23"));
    QTest::mouseClick(push("cmdGruppe"), Qt::LeftButton);
    QCOMPARE(board(9).left(2), QStringLiteral("29"));
    // A shape change renames the entries but keeps the group and the labels.
    shape("vier");
    QCOMPARE(product->text(), QStringLiteral("Z2 x Z2"));
    QCOMPARE(cyclic->text(), QStringLiteral("Z4, Reste modulo 4"));
    QVERIFY(product->isChecked());
    QCOMPARE(rowHeader(1)->text(), QStringLiteral("2"));
}

void GroupTableTest::handToolsPageHidesTheHeaders() {
    QTest::mouseClick(push("cmdGruppe1"), Qt::LeftButton);
    label("5", "");
    auto* tabs = window_->findChild<QTabWidget*>("Regkarte");
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!rowHeader(0)->isVisible());
    QCOMPARE(push("cmdGruppe1")->text(), QStringLiteral("0"));
    QVERIFY(!push("cmdGruppe1")->isEnabled());
    QVERIFY(!push("cmdGruppe")->isEnabled());
    QCOMPARE(rowHeader(0)->text(), QStringLiteral("5"));
}

QTEST_MAIN(GroupTableTest)
#include "GroupTableTest.moc"
