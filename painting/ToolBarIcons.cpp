#include "painting/ToolBarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>
#include <map>

namespace tavo::ui {

namespace {

// Every icon is drawn on a 32 x 32 canvas; the pixmap has twice that resolution.
constexpr int kCanvas = 32;
constexpr qreal kResolution = 2;

const QColor kInk(40, 40, 40);
const QColor kBlue(40, 90, 200);
const QColor kPaleBlue(170, 195, 240);

QPen inkPen(qreal width = 1.5, QColor colour = kInk) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void sheet(QPainter& p) {
    const QPolygonF outline({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}});
    p.setPen(inkPen());
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
    p.setPen(inkPen(1.2, QColor(150, 150, 150)));
    for (qreal y : {14.0, 18.0, 22.0}) p.drawLine(QPointF(11, y), QPointF(22, y));
}

void folder(QPainter& p) {
    p.setPen(inkPen(1.3, QColor(120, 85, 20)));
    p.setBrush(QColor(215, 165, 45));
    p.drawPolygon(QPolygonF({{3, 7}, {11, 7}, {13, 10}, {27, 10}, {27, 26}, {3, 26}}));
    p.setBrush(QColor(250, 210, 90));
    p.drawPolygon(QPolygonF({{7, 14}, {30, 14}, {27, 26}, {3, 26}}));
}

void floppy(QPainter& p) {
    p.setPen(inkPen(1.3, QColor(20, 40, 90)));
    p.setBrush(QColor(50, 85, 170));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(205, 205, 215));
    p.drawRect(QRectF(10, 4, 12, 9));
    p.setBrush(QColor(50, 85, 170));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(17, 5.5, 3, 6));
    p.setBrush(Qt::white);
    p.setPen(inkPen(1, QColor(20, 40, 90)));
    p.drawRect(QRectF(8, 17, 16, 11));
}

void printer(QPainter& p) {
    p.setPen(inkPen(1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 155));
    p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 18, 14, 11));
    p.setPen(inkPen(1, QColor(150, 150, 150)));
    for (qreal y : {22.0, 25.0}) p.drawLine(QPointF(11.5, y), QPointF(20.5, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 200, 60));
    p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
}

void letter(QPainter& p, const QString& text, bool bold) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(26);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, kCanvas, kCanvas), Qt::AlignCenter, text);
}

// A board of n x n cells with thick lines between boxes of boxRows x boxCols; a second
// box layout, if given, is drawn in blue.
void grid(QPainter& p, int n, int boxRows, int boxCols, int otherRows = 0, int otherCols = 0) {
    const QRectF board(3.5, 3.5, 25, 25);
    const qreal cell = board.width() / n;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(board);
    auto lines = [&](int rows, int cols, const QPen& pen) {
        p.setPen(pen);
        for (int i = 1; i < n; ++i) {
            if (i % rows == 0)
                p.drawLine(QPointF(board.left(), board.top() + i * cell),
                           QPointF(board.right(), board.top() + i * cell));
            if (i % cols == 0)
                p.drawLine(QPointF(board.left() + i * cell, board.top()),
                           QPointF(board.left() + i * cell, board.bottom()));
        }
    };
    lines(1, 1, QPen(QColor(170, 170, 170), 0.7));
    if (otherRows > 0) lines(otherRows, otherCols, QPen(kBlue, 1.6));
    lines(boxRows, boxCols, QPen(kInk, 2));
    p.setPen(inkPen(1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(board);
}

// A small board with a circular arrow around it, clockwise or counter-clockwise.
void rotation(QPainter& p, bool clockwise) {
    p.setPen(inkPen(1));
    p.setBrush(kPaleBlue);
    p.drawRect(QRectF(12, 12, 8, 8));
    const QPointF centre(16, 16);
    const qreal radius = 11;
    // Qt measures angles counter-clockwise from three o'clock.
    const qreal start = clockwise ? 210 : 330;
    const qreal sweep = clockwise ? -270 : 270;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start);
    arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start,
              sweep);
    p.setPen(inkPen(2.2, kBlue));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const qreal end = (start + sweep) * M_PI / 180;
    const QPointF tip = arc.currentPosition();
    // Direction of travel at the end of the arc, on the screen (y grows downwards).
    QPointF ahead =
        clockwise ? QPointF(std::sin(end), std::cos(end)) : QPointF(-std::sin(end), -std::cos(end));
    const QPointF side(-ahead.y(), ahead.x());
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF(
        {tip + ahead * 5, tip - ahead * 1.5 + side * 4.5, tip - ahead * 1.5 - side * 4.5}));
}

// A shape, its mirror image and the dashed axis between them.
void mirror(QPainter& p, QLineF axis, const QPolygonF& shape,
            const std::function<QPointF(QPointF)>& reflect) {
    QPolygonF image;
    for (const QPointF& point : shape) image << reflect(point);
    p.setPen(inkPen(1.2, kBlue));
    p.setBrush(kBlue);
    p.drawPolygon(shape);
    p.setBrush(kPaleBlue);
    p.drawPolygon(image);
    QPen dashed = inkPen(1.5);
    dashed.setDashPattern({2, 2});
    p.setPen(dashed);
    p.drawLine(axis);
}

void information(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    p.drawRoundedRect(QRectF(14, 13.5, 4, 12), 1, 1);
}

void colourPalette(QPainter& p) {
    QPainterPath board;
    board.addEllipse(QRectF(2.5, 5, 27, 22));
    QPainterPath hole;
    hole.addEllipse(QPointF(20, 20.5), 3, 3);
    p.setPen(inkPen(1.3, QColor(120, 85, 40)));
    p.setBrush(QColor(235, 205, 155));
    p.drawPath(board.subtracted(hole));
    p.setPen(Qt::NoPen);
    const std::pair<QPointF, QColor> blobs[] = {{{8.5, 12}, QColor(220, 40, 40)},
                                                {{15, 9.5}, QColor(250, 210, 30)},
                                                {{22, 11.5}, QColor(40, 170, 60)},
                                                {{8.5, 19.5}, QColor(100, 100, 255)}};
    for (const auto& [centre, colour] : blobs) {
        p.setBrush(colour);
        p.drawEllipse(centre, 3, 3);
    }
}

using Painter = std::function<void(QPainter&)>;

const std::map<QString, Painter>& painters() {
    static const std::map<QString, Painter> table = {
        {QStringLiteral("neu"), sheet},
        {QStringLiteral("öffnen"), folder},
        {QStringLiteral("speichern"), floppy},
        {QStringLiteral("drucken"), printer},
        {QStringLiteral("fett"), [](QPainter& p) { letter(p, QStringLiteral("B"), true); }},
        {QStringLiteral("normal"), [](QPainter& p) { letter(p, QStringLiteral("N"), false); }},
        {QStringLiteral("vier"), [](QPainter& p) { grid(p, 4, 2, 2); }},
        {QStringLiteral("sechs"), [](QPainter& p) { grid(p, 6, 2, 3); }},
        {QStringLiteral("doppelsechs"), [](QPainter& p) { grid(p, 6, 2, 3, 3, 2); }},
        {QStringLiteral("neun"), [](QPainter& p) { grid(p, 9, 3, 3); }},
        {QStringLiteral("drehrechts"), [](QPainter& p) { rotation(p, true); }},
        {QStringLiteral("drehlinks"), [](QPainter& p) { rotation(p, false); }},
        {QStringLiteral("spiegelnhor"),
         [](QPainter& p) {
             mirror(p, QLineF(2, 16, 30, 16), QPolygonF({{6, 13}, {26, 13}, {6, 4}}),
                    [](QPointF q) { return QPointF(q.x(), 32 - q.y()); });
         }},
        {QStringLiteral("spiegelnver"),
         [](QPainter& p) {
             mirror(p, QLineF(16, 2, 16, 30), QPolygonF({{13, 6}, {13, 26}, {4, 6}}),
                    [](QPointF q) { return QPointF(32 - q.x(), q.y()); });
         }},
        {QStringLiteral("spdialo"),
         [](QPainter& p) {
             mirror(p, QLineF(3, 3, 29, 29), QPolygonF({{12, 4}, {28, 4}, {28, 10}}),
                    [](QPointF q) { return QPointF(q.y(), q.x()); });
         }},
        {QStringLiteral("spdialu"),
         [](QPainter& p) {
             mirror(p, QLineF(3, 29, 29, 3), QPolygonF({{4, 4}, {20, 4}, {4, 10}}),
                    [](QPointF q) { return QPointF(32 - q.y(), 32 - q.x()); });
         }},
        {QStringLiteral("info"), information},
        {QStringLiteral("farbe"), colourPalette},
    };
    return table;
}

}  // namespace

QIcon toolBarIcon(const QString& key) {
    QPixmap pixmap(static_cast<int>(kCanvas * kResolution),
                   static_cast<int>(kCanvas * kResolution));
    pixmap.setDevicePixelRatio(kResolution);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto found = painters().find(key);
    if (found != painters().end()) found->second(painter);
    painter.end();
    return QIcon(pixmap);
}

}  // namespace tavo::ui
