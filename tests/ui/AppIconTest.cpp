// Tavo's icon: the scalable SVG for the launcher and the painted sizes for the window and
// the PNG files come from one drawing.
#include <QXmlStreamReader>
#include <QtTest>

#include "painting/AppIcon.h"
#include "ui/shell/MainWindow.h"

namespace {

struct SvgRect {
    QRectF rect;
    QColor fill;
};

QList<SvgRect> svgRects(const QByteArray& svg, QString* error) {
    QList<SvgRect> rects;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("svg")) {
            if (a.value(QLatin1String("viewBox")) != QLatin1String("0 0 64 64"))
                *error = QStringLiteral("viewBox");
        } else if (xml.name() == QLatin1String("rect")) {
            rects.push_back({QRectF(a.value(QLatin1String("x")).toDouble(),
                                    a.value(QLatin1String("y")).toDouble(),
                                    a.value(QLatin1String("width")).toDouble(),
                                    a.value(QLatin1String("height")).toDouble()),
                             QColor(a.value(QLatin1String("fill")).toString())});
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return rects;
}

}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void svgAndPaintedSizesAgree_data();
    void svgAndPaintedSizesAgree();
    void windowCarriesTheIcon();
};

void AppIconTest::svgAndPaintedSizesAgree_data() {
    QTest::addColumn<int>("side");
    for (int side : {32, 64, 256})
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(side))) << side;
}

// At the middle of every rectangle the SVG names, the painted image shows the fill of the
// topmost rectangle there.
void AppIconTest::svgAndPaintedSizesAgree() {
    QFETCH(int, side);
    QString error;
    const QList<SvgRect> rects = svgRects(tavo::ui::appIconSvg(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(rects.size() > 10);
    const QImage image = tavo::ui::appIconImage(side);
    QCOMPARE(image.size(), QSize(side, side));
    const double scale = side / 64.0;
    for (const SvgRect& r : rects) {
        const QPointF centre = r.rect.center();
        const SvgRect* top = nullptr;
        for (const SvgRect& other : rects)
            if (other.rect.contains(centre)) top = &other;
        // Small marks are only checked where they are at least two pixels wide.
        if (top->rect.width() * scale < 2) continue;
        const QPoint at(static_cast<int>(centre.x() * scale), static_cast<int>(centre.y() * scale));
        QCOMPARE(image.pixelColor(at).rgb(), top->fill.rgb());
    }
    // The corners stay transparent, so the icon sits on any panel.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void AppIconTest::windowCarriesTheIcon() {
    tavo::ui::MainWindow window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
    QCOMPARE(icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32),
             tavo::ui::appIconImage(64).convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(AppIconTest)
#include "AppIconTest.moc"
