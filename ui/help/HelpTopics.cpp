#include "ui/help/HelpTopics.h"

#include "ui/help/HelpPage.h"

namespace tavo::ui {

namespace help {

namespace {
constexpr double kBodySize = 10;
}

void Writer::title(const QString& text, QColor colour) {
    page_.helpSetFont(16, colour, false, true, false);
    page_.helpPrintWrapped(text);
    page_.helpNewLine();
    page_.helpMoveDown(2);
    page_.helpRule();
    page_.helpMoveDown(4);
}

void Writer::panelTitle(const QString& text, const QString& kind) {
    page_.helpSetFont(16, kBlue, false, true, false);
    page_.helpPrintWrapped(text);
    page_.helpSetFont(16, kRed, false, false, false);
    page_.helpPrintWrapped(kind);
    page_.helpNewLine();
    page_.helpMoveDown(5);
    for (int i = 0; i < 3; ++i) {
        if (i > 0) page_.helpMoveDown(2);
        page_.helpRule();
    }
    page_.helpMoveDown(5);
}

void Writer::section(const QString& text) {
    page_.helpSetFont(14, kRed, false, true, false);
    page_.helpPrintWrapped(text);
    page_.helpNewLine();
    page_.helpMoveDown(4);
}

void Writer::subheading(const QString& text, QColor colour) {
    page_.helpSetFont(12, colour, false, true, false);
    page_.helpPrintWrapped(text);
    page_.helpNewLine();
    page_.helpMoveDown(2);
}

void Writer::print(const QString& s, QColor colour, bool bold) {
    page_.helpSetFont(kBodySize, colour, false, bold, false);
    page_.helpPrintWrapped(s);
}

Writer& Writer::text(const QString& s) {
    print(s, kBlack, false);
    return *this;
}

Writer& Writer::red(const QString& s) {
    print(s, kRed, false);
    return *this;
}

Writer& Writer::blue(const QString& s) {
    print(s, kBlue, false);
    return *this;
}

Writer& Writer::bold(const QString& s) {
    print(s, kBlack, true);
    return *this;
}

void Writer::end() {
    page_.helpSetFont(kBodySize, kBlack, false, false, false);
    page_.helpNewLine();
    page_.helpNewLine();
}

void Writer::linesBeside(std::initializer_list<const char*> lines) {
    for (const char* line : lines) text(QString::fromUtf8(line)).br();
}

void Writer::moveBelow(double y) {
    if (page_.currentY() < y) page_.helpMoveDown(y - page_.currentY());
    page_.helpMoveDown(4);
}

void Writer::br() {
    page_.helpNewLine();
}

}  // namespace help

void drawHelpTopic(HelpPage& page, int topic) {
    using namespace help;
    Writer w(page);
    static void (*const topics[])(Writer&) = {drawTopic0, drawTopic1, drawTopic2, drawTopic3,
                                              drawTopic4, drawTopic5, drawTopic6, drawTopic7,
                                              drawTopic8, drawTopic9, drawTopic10};
    if (topic >= 0 && topic < static_cast<int>(std::size(topics))) topics[topic](w);
}

}  // namespace tavo::ui
