#include "ui/help/HelpPage.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

#include "painting/HelpPictures.h"
#include "ui/help/HelpSamples.h"

namespace tavo::ui {

namespace {

constexpr double kPageWidth = 100;
const QColor kRuleGrey(110, 110, 110);

}  // namespace

HelpPage::HelpPage(double fontFactor, QWidget* parent) : QWidget(parent), fontFactor_(fontFactor) {
    setObjectName(QStringLiteral("picHilfe"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    for (int number : helpImageNumbers()) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Image%1").arg(number));
        label->hide();
        images_.push_back(label);
    }

    sampleText_ = new QPlainTextEdit(this);
    sampleText_->setObjectName(QStringLiteral("image23"));
    sampleText_->setPlainText(helpSamplePuzzles());
    sampleText_->setReadOnly(true);
    sampleText_->setLineWrapMode(QPlainTextEdit::NoWrap);
    sampleText_->hide();

    sampleLine_ = new QLineEdit(this);
    sampleLine_->setObjectName(QStringLiteral("image30"));
    sampleLine_->setText(helpSampleLine());
    sampleLine_->setReadOnly(true);
    sampleLine_->hide();
}

void HelpPage::helpSetFont(double size, QColor colour, bool underline, bool bold, bool italic) {
    size_ = size;
    colour_ = colour;
    underline_ = underline;
    bold_ = bold;
    italic_ = italic;
    styleIndex_ = -1;
}

void HelpPage::helpBold(bool on) {
    bold_ = on;
    styleIndex_ = -1;
}

int HelpPage::currentStyle() {
    if (styleIndex_ >= 0) return styleIndex_;
    const double u = unit();
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        const Style& s = styles_[i];
        if (s.scale == u && s.size == size_ && s.colour == colour_ && s.underline == underline_ &&
            s.font.bold() == bold_ && s.font.italic() == italic_) {
            styleIndex_ = static_cast<int>(i);
            return styleIndex_;
        }
    }
    Style s;
    s.size = size_;
    s.font = font();
    // Whole points on this screen, then pixels at the 96 dpi the layout was designed for.
    const double points = std::max(1.0, std::round(size_ * fontFactor_));
    s.font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0))));
    s.font.setBold(bold_);
    s.font.setItalic(italic_);
    s.font.setUnderline(underline_);
    s.metrics = QFontMetricsF(s.font);
    s.colour = colour_;
    s.underline = underline_;
    s.scale = u;
    s.ascent = s.metrics.ascent() / u;
    s.height = s.metrics.height() / u;
    s.blank = s.metrics.horizontalAdvance(QLatin1Char(' ')) / u;
    styles_.push_back(s);
    styleIndex_ = static_cast<int>(styles_.size()) - 1;
    return styleIndex_;
}

double HelpPage::measure(const Style& style, const QString& text) const {
    return style.metrics.horizontalAdvance(text) / style.scale;
}

void HelpPage::helpPrintWrapped(const QString& text) {
    if (text.isEmpty()) return;
    // Split at single blanks, so that two blanks in a row keep an empty word between them.
    qsizetype start = 0;
    const QString line = text + QLatin1Char(' ');
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != QLatin1Char(' ')) continue;
        printWord(line.mid(start, i - start));
        start = i + 1;
    }
}

void HelpPage::printWord(const QString& word) {
    const Style& style = styles_[currentStyle()];
    const double width = measure(style, word) + style.blank;
    const bool atLineStart = x_ == 0;
    appendWord(word, width);
    if (x_ <= kPageWidth) return;
    if (atLineStart) {
        // Longer than the page: it keeps a line of its own and runs over the edge.
        helpNewLine();
        return;
    }
    takeBackLastWord(word, width);
    if (underline_) {
        underline_ = false;
        styleIndex_ = -1;
    }
    helpNewLine();
    printWord(word);
}

void HelpPage::appendWord(const QString& word, double width) {
    const int style = currentStyle();
    lineHeight_ = std::max(lineHeight_, styles_[style].height);
    Piece* last = pieces_.empty() ? nullptr : &pieces_.back();
    if (last && last->style == style && last->y == y_ &&
        std::abs(last->x + last->width - x_) < 1e-9) {
        last->text += word + QLatin1Char(' ');
        last->width += width;
    } else {
        pieces_.push_back({x_, y_, style, word + QLatin1Char(' '), width});
    }
    x_ += width;
}

void HelpPage::takeBackLastWord(const QString& word, double width) {
    Piece& last = pieces_.back();
    last.text.chop(word.size() + 1);
    last.width -= width;
    if (last.text.isEmpty()) pieces_.pop_back();
    x_ -= width;
}

void HelpPage::helpNewLine() {
    y_ += std::max(lineHeight_, styles_[currentStyle()].height);
    x_ = 0;
    lineHeight_ = 0;
}

void HelpPage::helpRule() {
    colour_ = Qt::black;
    styleIndex_ = -1;
    rules_.push_back(y_);
    update();
}

void HelpPage::helpMoveDown(double d) {
    y_ += d;
}

void HelpPage::erase() {
    pieces_.clear();
    rules_.clear();
    placed_.clear();
    styles_.clear();
    styleIndex_ = -1;
    x_ = 0;
    y_ = 0;
    lineHeight_ = 0;
    for (QLabel* label : images_) label->hide();
    sampleText_->hide();
    sampleLine_->hide();
    update();
}

double HelpPage::contentBottom() const {
    double bottom = y_;
    if (!pieces_.empty()) {
        const Piece& last = pieces_.back();
        bottom = std::max(bottom, last.y + styles_[last.style].height);
    }
    for (const Placed& p : placed_) bottom = std::max(bottom, p.top + p.height);
    return bottom;
}

QLabel* HelpPage::image(int number) {
    const QString name = QStringLiteral("Image%1").arg(number);
    for (QLabel* label : images_)
        if (label->objectName() == name) return label;
    return nullptr;
}

void HelpPage::place(QWidget* w, double left, double top, double width, double height) {
    placed_.push_back({w, left, top, width, height});
    const double u = unit();
    w->setGeometry(
        QRect(static_cast<int>(std::lround(left * u)), static_cast<int>(std::lround(top * u)),
              static_cast<int>(std::lround(width * u)), static_cast<int>(std::lround(height * u))));
    w->show();
}

void HelpPage::showImage(int number, double left, double top, double width, double height) {
    QLabel* label = image(number);
    if (!label) return;
    place(label, left, top, width, height);
    label->setPixmap(drawHelpImage(number, label->size(), label->devicePixelRatioF()));
}

int HelpPage::bodyPixelSize() const {
    const double points = std::max(1.0, std::round(10 * fontFactor_));
    return std::max(1, static_cast<int>(std::lround(points * 4.0 / 3.0)));
}

void HelpPage::showSampleText(double left, double top, double width, double height) {
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(bodyPixelSize());
    sampleText_->setFont(courier);
    place(sampleText_, left, top, width, height);
}

void HelpPage::showSampleLine(double left, double top, double width, double height) {
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    // All 81 digits fit the box's width, as far as its height allows.
    const double fitWidth = width * unit() / (81 * 0.62);
    const double fitHeight = height * unit() * 0.6;
    courier.setPixelSize(
        std::max(1, static_cast<int>(std::min({fitWidth, fitHeight, double(bodyPixelSize())}))));
    sampleLine_->setFont(courier);
    sampleLine_->setTextMargins(0, 0, 0, 0);
    place(sampleLine_, left, top, width, height);
}

std::vector<HelpPage::PrintedPiece> HelpPage::printed() const {
    std::vector<PrintedPiece> out;
    out.reserve(pieces_.size());
    for (const Piece& piece : pieces_) {
        const Style& s = styles_[piece.style];
        out.push_back({piece.text, piece.x, piece.y, piece.width, s.height, s.size, s.colour,
                       s.font.bold(), s.font.italic(), s.underline});
    }
    return out;
}

QString HelpPage::plainText() const {
    QString text;
    double lineY = -1;
    for (const Piece& piece : pieces_) {
        if (!text.isEmpty() && piece.y != lineY) text += QLatin1Char('\n');
        lineY = piece.y;
        text += piece.text;
    }
    return text;
}

std::vector<std::pair<QString, QRect>> HelpPage::visiblePictures() const {
    std::vector<std::pair<QString, QRect>> shown;
    for (const Placed& p : placed_)
        if (!p.widget->isHidden()) shown.emplace_back(p.widget->objectName(), p.widget->geometry());
    return shown;
}

void HelpPage::paintEvent(QPaintEvent* e) {
    QPainter painter(this);
    const double u = unit();
    const double top = e->rect().top() / u;
    const double bottom = e->rect().bottom() / u + 1;
    // Pieces come in reading order, so the first visible one is found by halving.
    auto first = std::lower_bound(
        pieces_.begin(), pieces_.end(), top,
        [this](const Piece& p, double y) { return p.y + styles_[p.style].height < y; });
    int drawnStyle = -1;
    for (auto it = first; it != pieces_.end() && it->y <= bottom; ++it) {
        const Style& style = styles_[it->style];
        if (it->style != drawnStyle) {
            painter.setFont(style.font);
            painter.setPen(style.colour);
            drawnStyle = it->style;
        }
        painter.drawText(QPointF(it->x * u, (it->y + style.ascent) * u), it->text);
    }
    painter.setPen(QPen(kRuleGrey, 1));
    for (double y : rules_) {
        if (y < top - 1 || y > bottom) continue;
        const double py = std::round(y * u) + 0.5;
        painter.drawLine(QPointF(0, py), QPointF(kPageWidth * u, py));
    }
}

}  // namespace tavo::ui
