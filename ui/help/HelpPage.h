#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tavo::ui {

// picHilfe: the help page inside the help panel. It is 100 units wide; a unit is the same
// length across and down, so the page is as tall as its text needs. Text is printed at a
// current position (x, y) in these units, word by word, and kept as a list of line pieces
// that the page paints, so that scrolling never lays the text out again.
class HelpPage : public QWidget {
public:
    // fontFactor: how many points a point of the help texts becomes on this screen.
    HelpPage(double fontFactor, QWidget* parent);

    // Renderer primitives.
    void helpSetFont(double size, QColor colour, bool underline, bool bold, bool italic);
    void helpPrintWrapped(const QString& text);
    void helpNewLine();
    void helpRule();
    void helpMoveDown(double d);
    void helpBold(bool on);

    // A new screen size: the next topic drawn takes its font sizes from this factor.
    void setFontFactor(double fontFactor) { fontFactor_ = fontFactor; }

    // Erases the page, hides every picture and puts the position at the top left.
    void erase();

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    // Where the page's content ends, in units: the lowest line or picture drawn.
    double contentBottom() const;
    // Pixels per unit.
    double unit() const { return std::max(width(), 1) / 100.0; }

    // Pictures drawn by the program: Image1 .. Image10 and Image22. The picture is placed
    // with its top at `top` and made visible; the caller moves the position past it.
    void showImage(int number, double left, double top, double width, double height);
    // The sample text boxes image23 (several puzzles) and image30 (one line of 81 digits).
    void showSampleText(double left, double top, double width, double height);
    void showSampleLine(double left, double top, double width, double height);

    // A run of text printed in one style on one line, in page units.
    struct PrintedPiece {
        QString text;
        double x, y, width, height;
        double size;
        QColor colour;
        bool bold, italic, underline;
    };
    std::vector<PrintedPiece> printed() const;
    // Everything printed, line by line, as a reader would copy it.
    QString plainText() const;
    // Each visible picture's objectName with its place in pixels on the page.
    std::vector<std::pair<QString, QRect>> visiblePictures() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Style {
        double size = 0;  // as asked for, in points of the design
        QFont font;
        QFontMetricsF metrics{QFont()};
        QColor colour;
        bool underline = false;
        double ascent = 0;  // in units
        double height = 0;  // in units
        double blank = 0;   // width of a blank, in units
        double scale = 0;   // pixels per unit when measured
    };
    // One piece of a line in one style; words printed in the same style one after the
    // other on the same line grow the same piece.
    struct Piece {
        double x, y;
        int style;
        QString text;
        double width;  // in units
    };
    struct Placed {
        QWidget* widget;
        double left, top, width, height;
    };

    int currentStyle();
    void printWord(const QString& word);
    void appendWord(const QString& word, double width);
    void takeBackLastWord(const QString& word, double width);
    void place(QWidget* w, double left, double top, double width, double height);
    QLabel* image(int number);
    double measure(const Style& style, const QString& text) const;
    int bodyPixelSize() const;

    double fontFactor_;
    double x_ = 0;
    double y_ = 0;
    double lineHeight_ = 0;  // tallest style printed on the current line
    // The style asked for by the primitives; it becomes a Style entry when text is printed.
    double size_ = 10;
    QColor colour_ = Qt::black;
    bool underline_ = false;
    bool bold_ = false;
    bool italic_ = false;
    int styleIndex_ = -1;
    std::vector<Style> styles_;
    std::vector<Piece> pieces_;
    std::vector<double> rules_;
    std::vector<Placed> placed_;
    std::vector<QLabel*> images_;
    QPlainTextEdit* sampleText_;
    QLineEdit* sampleLine_;
};

}  // namespace tavo::ui
