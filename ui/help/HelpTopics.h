#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>

namespace tavo::ui {

class HelpPage;

// Draws help topic i (0..10) onto an erased page.
void drawHelpTopic(HelpPage& page, int topic);

namespace help {

inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(200, 30, 0);
inline const QColor kBlue(20, 60, 180);

// The styles every topic shares: titles, section headings and running text in which
// single phrases are set in red, blue or bold.
class Writer {
public:
    explicit Writer(HelpPage& page) : page_(page) {}

    HelpPage& page() { return page_; }

    // A title at the left edge, ended by a line break and a rule.
    void title(const QString& text, QColor colour = kBlue);
    // A panel's title with "Eingabefeld" or "Ausgabefeld" beside it in red, three rules below.
    void panelTitle(const QString& text, const QString& kind);
    void section(const QString& text);
    void subheading(const QString& text, QColor colour = kBlue);

    // Running text, continued on the current line in the style named.
    Writer& text(const QString& s);
    Writer& red(const QString& s);
    Writer& blue(const QString& s);
    Writer& bold(const QString& s);
    // Ends the paragraph: the line, then a blank line.
    void end();
    // Ends only the line.
    void br();
    // Short lines of body text, each ended, for the room beside a picture on the right.
    void linesBeside(std::initializer_list<const char*> lines);
    // Moves the position down to y unless it is already below it.
    void moveBelow(double y);
    // A paragraph of plain body text.
    void paragraph(const QString& s) { text(s).end(); }

private:
    void print(const QString& s, QColor colour, bool bold);

    HelpPage& page_;
};

void drawTopic0(Writer& w);
void drawTopic1(Writer& w);
void drawTopic2(Writer& w);
void drawTopic3(Writer& w);
void drawTopic4(Writer& w);
void drawTopic5(Writer& w);
void drawTopic6(Writer& w);
void drawTopic7(Writer& w);
void drawTopic8(Writer& w);
void drawTopic9(Writer& w);
void drawTopic10(Writer& w);

}  // namespace help

}  // namespace tavo::ui
