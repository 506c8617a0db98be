#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/zv_auth_kit.h"
#include "ui/components/auth/zv_auth_paint.h"
#include "ui/components/buttons/zv_gradient_mesh.h"
#include "ui/components/buttons/zv_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A mesh drawn the way a graphics card draws it: each pixel whose centre a triangle covers takes the colours of the
// triangle's corners, weighted by where the centre lies, over what is already there.
void rasterize(QImage& image, const QList<ZvMeshVertex>& mesh, qreal dpr)
{
    QList<bool> covered(qsizetype(image.width()) * image.height(), false);
    for (qsizetype i = 0; i + 2 < mesh.size(); i += 3) {
        const ZvMeshVertex* v = &mesh.at(i);
        const QPointF a = v[0].at * dpr, b = v[1].at * dpr, c = v[2].at * dpr;
        const qreal area = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
        if (std::abs(area) < 1e-12)
            continue;
        const int left = std::max(0, int(std::floor(std::min({ a.x(), b.x(), c.x() }))));
        const int right = std::min(image.width() - 1, int(std::ceil(std::max({ a.x(), b.x(), c.x() }))));
        const int top = std::max(0, int(std::floor(std::min({ a.y(), b.y(), c.y() }))));
        const int bottom = std::min(image.height() - 1, int(std::ceil(std::max({ a.y(), b.y(), c.y() }))));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                // Pixel centres a hair off the half pixel, so that no centre lies on an edge shared by two triangles.
                const QPointF p(x + 0.5 + 1e-5, y + 0.5 + 2e-5);
                const qreal wa = ((b.x() - p.x()) * (c.y() - p.y()) - (c.x() - p.x()) * (b.y() - p.y())) / area;
                const qreal wb = ((c.x() - p.x()) * (a.y() - p.y()) - (a.x() - p.x()) * (c.y() - p.y())) / area;
                const qreal wc = 1 - wa - wb;
                bool& done = covered[qsizetype(y) * image.width() + x];
                if (wa < 0 || wb < 0 || wc < 0 || done)
                    continue;
                done = true;
                const auto channel = [&](auto of) { return wa * of(v[0].color) + wb * of(v[1].color) + wc * of(v[2].color); };
                const auto red = [](QRgb c) { return qRed(c); };
                const auto green = [](QRgb c) { return qGreen(c); };
                const auto blue = [](QRgb c) { return qBlue(c); };
                const qreal alpha = channel([](QRgb c) { return qAlpha(c); });
                const QRgb under = image.pixel(x, y);
                const auto over = [&](qreal top, int below) { return std::clamp(int(std::lround(top + below * (1 - alpha / 255))), 0, 255); };
                image.setPixel(x, y,
                    qRgba(over(channel(red), qRed(under)), over(channel(green), qGreen(under)), over(channel(blue), qBlue(under)), over(alpha, qAlpha(under))));
            }
        }
    }
}

// A box blur by its definition: each pass sets every pixel to the mean of the 2r + 1 along a row (then a column) around
// it, those outside counting as transparent, the sums cut down to whole values; one pass per radius.
QImage boxMeans(QImage image, const QList<int>& radii)
{
    const int w = image.width();
    const int h = image.height();
    for (const int r : radii) {
        for (const bool across : { true, false }) {
            const QImage in = image;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    int sum[4] = { 0, 0, 0, 0 };
                    for (int d = -r; d <= r; ++d) {
                        const int sx = across ? x + d : x;
                        const int sy = across ? y : y + d;
                        if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                            continue;
                        const QRgb p = reinterpret_cast<const QRgb*>(in.constScanLine(sy))[sx];
                        sum[0] += qRed(p);
                        sum[1] += qGreen(p);
                        sum[2] += qBlue(p);
                        sum[3] += qAlpha(p);
                    }
                    const int window = 2 * r + 1;
                    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
                }
            }
        }
    }
    return image;
}

// The shadow drawn the direct way: the whole shape filled into one image and blurred.
QImage boxShadowReference(QSize size, const QRectF& shape, qreal radius, const QColor& color, qreal blurRadius, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(dpr, dpr);
        p.fillPath(ZvPaint::roundedRect(shape, radius), color);
    }
    ZvPaint::blur(image, (blurRadius * 0.57735 + 0.5) * dpr);
    return image;
}

QImage boxShadowPainted(QSize size, const QRectF& shape, qreal radius, const QColor& color, qreal blurRadius, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        ZvPaint::paintBoxShadow(p, shape, radius, color, blurRadius, dpr);
    }
    image.setDevicePixelRatio(1);
    return image;
}

int boxShadowLargestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({ worst, std::abs(qAlpha(pa[x]) - qAlpha(pb[x])), std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                std::abs(qBlue(pa[x]) - qBlue(pb[x])) });
        }
    }
    return worst;
}

// The part of a window grab at the item's place, as a premultiplied image.
QImage grabbedPart(const QImage& grab, const QQuickItem* item)
{
    return grab.copy(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The look drawn the direct way, the item's paintCached() at its whole size, then laid over the scene's black.
QImage paintedWhole(const ZvCachedPaintItem& item)
{
    QImage look(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    look.fill(Qt::transparent);
    {
        QPainter painter(&look);
        painter.setRenderHint(QPainter::Antialiasing);
        item.paintCached(painter, item.size(), 1);
    }
    QImage image(look.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter(&image).drawImage(0, 0, look);
    return image;
}

// Two items of a look drawn once small and stretched (`type` with the properties `look`), at `first` and `second` over
// black: they share one texture and each shows what painting it whole shows. The second, given the size `tooSmall`
// names for it, is drawn whole again and shows all of itself.
void verifyStretchedLook(
    const QByteArray& type, const QByteArray& look, const QRectF& first, const QRectF& second, const std::function<QSizeF(const QQuickItem*)>& tooSmall)
{
    const auto declared = [&](const char* name, const QRectF& place) -> QByteArray {
        return "    " + type + " { objectName: '" + name + "'; x: " + QByteArray::number(place.x()) + "; y: " + QByteArray::number(place.y())
            + "; width: " + QByteArray::number(place.width()) + "; height: " + QByteArray::number(place.height()) + "; " + look + " }\n";
    };
    QmlScene scene(900, 720);
    QVERIFY2(
        scene.load("import QtQuick\nimport Orvantis.Ui\nRectangle {\n    color: 'black'\n" + declared("first", first) + declared("second", second) + "}\n"),
        qPrintable(scene.errors().join(u'\n')));
    const QImage shot = scene.grab();
    QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 1);
    for (const char* name : { "first", "second" }) {
        const auto* item = qobject_cast<ZvCachedPaintItem*>(scene.find(QString::fromLatin1(name)));
        QVERIFY(item);
        const int difference = boxShadowLargestDifference(grabbedPart(shot, item), paintedWhole(*item));
        QVERIFY2(difference <= 2, qPrintable(u"%1: largest difference %2"_s.arg(QString::fromLatin1(name)).arg(difference)));
    }
    auto* small = qobject_cast<ZvCachedPaintItem*>(scene.find(u"second"_s));
    small->setSize(tooSmall(small));
    const QImage again = scene.grab();
    const int difference = boxShadowLargestDifference(grabbedPart(again, small), paintedWhole(*small));
    QVERIFY2(difference <= 2, qPrintable(u"small: largest difference %1"_s.arg(difference)));
}

} // namespace

class TestUiBoxShadow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The stretched tile gives the shadow the direct blur gives, for wide, tall, small and
    // high-density boxes, within a rounding step.
    void matchesTheDirectBlur_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("shape");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("blur");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("wide card") << QSize(700, 220) << QRectF(40, 46, 620, 140) << 16.0 << 24.0 << 1.0;
        QTest::newRow("tall card") << QSize(200, 600) << QRectF(30, 30, 140, 540) << 12.0 << 16.0 << 1.0;
        QTest::newRow("square corners") << QSize(300, 300) << QRectF(40, 40, 220, 220) << 0.0 << 10.0 << 1.0;
        QTest::newRow("narrow tile, wide blur: stretched down only") << QSize(260, 700) << QRectF(60, 60, 140, 580) << 16.0 << 40.0 << 1.0;
        QTest::newRow("round button, too small to stretch") << QSize(80, 80) << QRectF(20, 20, 40, 40) << 20.0 << 12.0 << 1.0;
        QTest::newRow("high density") << QSize(400, 200) << QRectF(24, 28, 352, 144) << 14.0 << 12.0 << 2.0;
        QTest::newRow("sign-in card: deep blur, tall card") << QSize(590, 960) << QRectF(71, 91, 448, 800) << 24.0 << 40.0 << 1.0;
        QTest::newRow("no blur") << QSize(300, 120) << QRectF(10, 10, 280, 100) << 8.0 << 0.0 << 1.0;
    }
    void matchesTheDirectBlur()
    {
        QFETCH(QSize, size);
        QFETCH(QRectF, shape);
        QFETCH(qreal, radius);
        QFETCH(qreal, blur);
        QFETCH(qreal, dpr);
        const QColor color = QColor::fromRgba(qRgba(17, 24, 39, 46));
        const QImage reference = boxShadowReference(size, shape, radius, color, blur, dpr);
        const QImage painted = boxShadowPainted(size, shape, radius, color, blur, dpr);
        QCOMPARE(painted.size(), reference.size());
        QVERIFY2(
            boxShadowLargestDifference(painted, reference) <= 2, qPrintable(u"largest difference %1"_s.arg(boxShadowLargestDifference(painted, reference))));
    }

    // The blur is three box passes whose widths approximate the Gaussian of its sigma, each the exact mean of its window
    // (transparent past the edges): pixel for pixel what the passes give by their definition, for images narrower than
    // the window, a single pixel and a blur too faint to move anything.
    void blurIsThreeBoxPasses_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("sigma");
        QTest::addColumn<QList<int>>("radii");
        QTest::newRow("faint: nothing moves") << QSize(17, 9) << 0.4 << QList<int> { 0, 0, 0 };
        QTest::newRow("small, two widths") << QSize(31, 23) << 2.0 << QList<int> { 1, 1, 2 };
        QTest::newRow("shadow tile") << QSize(61, 57) << 7.43 << QList<int> { 7, 7, 7 };
        QTest::newRow("card shadow, wider than tall") << QSize(140, 90) << 23.59 << QList<int> { 23, 23, 23 };
        QTest::newRow("window wider than the image") << QSize(12, 70) << 40.0 << QList<int> { 39, 39, 40 };
        QTest::newRow("one pixel") << QSize(1, 1) << 7.43 << QList<int> { 7, 7, 7 };
        QTest::newRow("one row") << QSize(45, 1) << 2.0 << QList<int> { 1, 1, 2 };
    }
    void blurIsThreeBoxPasses()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, sigma);
        QFETCH(QList<int>, radii);
        // Premultiplied pixels of every alpha, each channel within its alpha.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        QRandomGenerator random(size.width() * 131 + size.height());
        for (int y = 0; y < size.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const int a = int(random.bounded(256));
                row[x] = qRgba(int(random.bounded(a + 1)), int(random.bounded(a + 1)), int(random.bounded(a + 1)), a);
            }
        }
        const QImage expected = boxMeans(image, radii);
        ZvPaint::blur(image, sigma);
        QCOMPARE(image.size(), expected.size());
        QCOMPARE(boxShadowLargestDifference(image, expected), 0);
    }

    // Two shadows of one kind but different sizes share a tile, and a second colour does not
    // take the first one's.
    // Decorations of one look and size share one texture per window, whatever their number; another look or size
    // is a texture of its own, and what is shown is still the painted look.
    void decorationsShareTheirTexture()
    {
        QmlScene scene(400, 300);
        QVERIFY2(scene.load(R"(
import QtQuick
import Orvantis.Ui
Rectangle {
    color: "white"
    property color boxColor: "#ef4444"
    Column {
        Repeater {
            model: 40
            Item {
                width: 200; height: 6
                ZvBoxShadow { anchors.fill: parent; color: "#40000000"; blur: 4; radius: 3 }
                ZvGradientBox { objectName: "box" + index; anchors.fill: parent; radius: 2
                    gradient: ZvGradients.horizontal([boxColor, boxColor]) }
            }
        }
    }
    ZvGradientBox { objectName: "wide"; x: 220; width: 150; height: 50; gradient: ZvGradients.horizontal(["#2563eb", "#2563eb"]) }
}
)"),
            qPrintable(scene.errors().join(u'\n')));
        const QImage first = scene.grab();
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 3);
        QCOMPARE(first.pixelColor(100, 3).rgb(), QColor(u"#ef4444"_s).rgb());
        QCOMPARE(first.pixelColor(300, 25).rgb(), QColor(u"#2563eb"_s).rgb());

        // One row of the forty changes size: its box and shadow are textures of their own; the forty boxes change colour:
        // two new looks, the old ones kept for reuse.
        const std::function<QQuickItem*(QQuickItem*)> box7 = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == "box7"_L1)
                return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = box7(child))
                    return found;
            }
            return nullptr;
        };
        QQuickItem* seventh = box7(scene.root());
        QVERIFY(seventh);
        seventh->parentItem()->setWidth(120); // its box and its shadow
        (void)scene.grab();
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 5);
        scene.root()->setProperty("boxColor", QColor(u"#10b981"_s));
        const QImage second = scene.grab();
        QCOMPARE(second.pixelColor(100, 3).rgb(), QColor(u"#10b981"_s).rgb());
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 7);
    }

    // A look no item shows any more is kept for the next item of that look while the kept ones stay small: a large
    // decoration goes with its screen.
    void largeLooksGoWithTheirItems()
    {
        QmlScene scene(700, 700);
        QVERIFY2(scene.load(R"(
import QtQuick
import Orvantis.Ui
Rectangle {
    color: "black"
    property bool shown: true
    Loader {
        active: parent.shown
        sourceComponent: Item {
            ZvRadialGlow { width: 640; height: 640; color: "#808b5cf6" }
            ZvBoxShadow { y: 650; width: 200; height: 40; color: "#40000000"; blur: 4; radius: 3 }
        }
    }
}
)"),
            qPrintable(scene.errors().join(u'\n')));
        (void)scene.grab();
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 2);
        scene.root()->setProperty("shown", false);
        QTRY_COMPARE(((void)scene.grab(), ZvCachedPaintItem::cachedTextureCount(&scene.window())), 1);
    }

    // A repeating look is one tile laid over the item and cut at its edges; a soft one is drawn at a
    // fraction of its pixels. Either shows what the look drawn whole shows.
    void lightTexturesShowTheWholeLook()
    {
        QmlScene scene(800, 460);
        QVERIFY2(scene.load(R"(
import QtQuick
import Orvantis.Ui
Rectangle {
    color: "black"
    ZvDotGrid { objectName: "wide"; x: 10; y: 10; width: 500; height: 300; color: "#80ffffff" }
    ZvDotGrid { objectName: "small"; x: 520; y: 10; width: 100; height: 90; color: "#80ffffff" }
    ZvRadialGlow { objectName: "soft"; x: 10; y: 320; width: 128; height: 128; color: "#c04f46e5"; resolution: 0.25 }
    ZvRadialGlow { objectName: "sharp"; x: 150; y: 320; width: 128; height: 128; color: "#c04f46e5" }
}
)"),
            qPrintable(scene.errors().join(u'\n')));
        const QImage shot = scene.grab();
        // The two grids share their one tile; the glows are two textures, the soft one a sixteenth of the other.
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 3);
        for (const char* name : { "wide", "small" }) {
            const auto* grid = qobject_cast<ZvDotGrid*>(scene.find(QString::fromLatin1(name)));
            QVERIFY(grid);
            // QPainter's dots differ by a few levels from one place to another; a tile out of place misses whole dots.
            const int difference = boxShadowLargestDifference(grabbedPart(shot, grid), paintedWhole(*grid));
            QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
        }
        const auto* soft = qobject_cast<ZvRadialGlow*>(scene.find(u"soft"_s));
        const auto* sharp = qobject_cast<ZvRadialGlow*>(scene.find(u"sharp"_s));
        QVERIFY(soft && sharp);
        QCOMPARE(boxShadowLargestDifference(grabbedPart(shot, sharp), paintedWhole(*sharp)) <= 1, true);
        const int softDifference = boxShadowLargestDifference(grabbedPart(shot, soft), paintedWhole(*soft));
        QVERIFY2(softDifference <= 8, qPrintable(QString::number(softDifference)));
    }

    // A card's shadow is one small drawing whose straight middle is stretched: two cards of one look and different
    // sizes share it, and each shows what the shadow drawn at its whole size shows.
    void cardShadowsShareOneStretchedDrawing_data()
    {
        QTest::addColumn<qreal>("blur");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("spread");
        QTest::addColumn<qreal>("offsetY");
        QTest::newRow("soft card") << 24.0 << 18.0 << 0.0 << 8.0;
        QTest::newRow("tight, square corners") << 6.0 << 0.0 << 0.0 << 2.0;
        QTest::newRow("spread, offset up") << 16.0 << 12.0 << 4.0 << -6.0;
        QTest::newRow("no blur") << 0.0 << 10.0 << 0.0 << 0.0;
    }
    void cardShadowsShareOneStretchedDrawing()
    {
        QFETCH(qreal, blur);
        QFETCH(qreal, radius);
        QFETCH(qreal, spread);
        QFETCH(qreal, offsetY);
        const QByteArray shadow = QByteArray("color: '#5a0f172a'; blur: ") + QByteArray::number(blur) + "; radius: " + QByteArray::number(radius)
            + "; spread: " + QByteArray::number(spread) + "; offsetY: " + QByteArray::number(offsetY);
        // Made too small to stretch, a shadow is drawn whole again, and shows all of it, not the piece it showed.
        verifyStretchedLook("ZvBoxShadow", shadow, QRectF(10, 10, 590, 260), QRectF(620, 10, 260, 520), [](const QQuickItem* item) {
            const qreal extent = qobject_cast<const ZvBoxShadow*>(item)->extent();
            return QSizeF(2 * extent + 8, 2 * extent + 8);
        });
    }

    // A glass pane (its fill, edge line and the shadow seen through it) is drawn once at a small size and stretched
    // along its middle: panes of any size share that drawing and show what painting them whole shows.
    void glassPanesShareOneStretchedDrawing_data()
    {
        QTest::addColumn<QByteArray>("look");
        QTest::newRow("the sign-in card") << QByteArray("shadowColor: '#66000000'; shadowOffsetY: 20; shadowBlur: 40");
        QTest::newRow("shadow moved up") << QByteArray("shadowColor: '#80000000'; shadowOffsetY: -12; shadowBlur: 16");
        QTest::newRow("no shadow") << QByteArray("shadowColor: 'transparent'");
    }
    void glassPanesShareOneStretchedDrawing()
    {
        QFETCH(QByteArray, look);
        const QByteArray pane = "radius: 24; fill: Qt.rgba(1, 1, 1, 0.06); border: Qt.rgba(1, 1, 1, 0.12); " + look;
        verifyStretchedLook("ZvGlassPane", pane, QRectF(10, 10, 448, 605), QRectF(470, 10, 420, 230), [](const QQuickItem*) { return QSizeF(60, 40); });
    }

    // Where the window draws through the graphics interface, a gradient box is coloured triangles: drawn, they show
    // what the box's painted texture shows, the same colours inside and the same coverage along the rounded edges. A
    // box on whole pixels with sharp edges (a window's backdrop) shows the same, with every triangle opaque.
    void gradientBoxMeshShowsThePaintedLook_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QStringList>("colors");
        QTest::addColumn<QVariantList>("stops");
        QTest::addColumn<QPointF>("begin");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<qreal>("borderWidth");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<bool>("smooth");
        const QStringList two { u"#4f46e5"_s, u"#7c3aed"_s };
        const QStringList three { u"#8b5cf6"_s, u"#9333ea"_s, u"#4338ca"_s };
        QTest::newRow("left to right") << QSizeF(200, 60) << 12.0 << two << QVariantList() << QPointF(-1, 0) << QPointF(1, 0) << 0.0 << 1.0 << true;
        QTest::newRow("diagonal, three stops") << QSizeF(227, 250) << 20.0 << three << QVariantList() << QPointF(-1, -1) << QPointF(1, 1) << 0.0 << 1.0 << true;
        QTest::newRow("stops inside the box, a pill at 2x")
            << QSizeF(95, 12) << 6.0 << two << QVariantList { 0.2, 0.7 } << QPointF(-1, 0) << QPointF(1, 0) << 0.0 << 2.0 << true;
        QTest::newRow("bottom to top, square corners")
            << QSizeF(100, 80) << 0.0 << three << QVariantList() << QPointF(0, 1) << QPointF(0, -1) << 0.0 << 1.0 << true;
        QTest::newRow("fractional size and radius at 1.5x")
            << QSizeF(146.4, 90.7) << 13.3 << three << QVariantList() << QPointF(1, -1) << QPointF(-1, 1) << 0.0 << 1.5 << true;
        QTest::newRow("a border of 1") << QSizeF(178, 72) << 14.0 << two << QVariantList() << QPointF(-1, -1) << QPointF(1, 1) << 1.0 << 1.0 << true;
        QTest::newRow("a border of 2 at 2x") << QSizeF(120, 48) << 8.0 << three << QVariantList() << QPointF(-1, 0) << QPointF(1, 0) << 2.0 << 2.0 << true;
        QTest::newRow("a border wider than the radius")
            << QSizeF(80, 40) << 3.0 << two << QVariantList() << QPointF(-1, 0) << QPointF(1, 0) << 5.0 << 1.0 << true;
        QTest::newRow("a backdrop, sharp edges") << QSizeF(320, 200) << 0.0 << three << QVariantList { 0, 0.48, 1 } << QPointF(-1, -1) << QPointF(1, 1) << 0.0
                                                 << 1.0 << false;
        QTest::newRow("a backdrop, sharp edges at 2x")
            << QSizeF(160, 100) << 0.0 << three << QVariantList() << QPointF(-1, -1) << QPointF(1, 1) << 0.0 << 2.0 << false;
    }
    void gradientBoxMeshShowsThePaintedLook()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, radius);
        QFETCH(QStringList, colors);
        QFETCH(QVariantList, stops);
        QFETCH(QPointF, begin);
        QFETCH(QPointF, end);
        QFETCH(qreal, borderWidth);
        QFETCH(qreal, dpr);
        QFETCH(bool, smooth);
        QVariantList colorList;
        for (const QString& color : std::as_const(colors))
            colorList.append(color);
        const ZvGradient gradient = ZvGradients::linear(colorList, stops, begin, end);
        const QColor borderColor(u"#99ffffff"_s);
        ZvGradientBox box;
        box.setGradient(gradient);
        box.setRadius(radius);
        box.setBorderWidth(borderWidth);
        box.setBorderColor(borderColor);

        const QSize pixels(qCeil(size.width() * dpr), qCeil(size.height() * dpr));
        QImage painted(pixels, QImage::Format_ARGB32_Premultiplied);
        painted.setDevicePixelRatio(dpr);
        painted.fill(Qt::transparent);
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing);
            box.paintCached(p, size, dpr);
        }
        QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        const QRectF rect(QPointF(0, 0), size);
        const QList<ZvMeshVertex> fill = ZvGradientMesh::fill(rect, radius, gradient, dpr, smooth);
        if (!smooth)
            QVERIFY(std::all_of(fill.cbegin(), fill.cend(), [](const ZvMeshVertex& v) { return qAlpha(v.color) == 255; }));
        rasterize(drawn, fill, dpr);
        rasterize(drawn, ZvGradientMesh::border(rect, radius, borderWidth, borderColor, dpr), dpr);

        // Inside (a pixel whose neighbours are all opaque in the painting): the same colour within two levels, but for
        // the pixels along a border's inner edge, which the two smooth each their own way. Along the outer edge: each
        // pixel's coverage within a fifth, and the whole coverage within a thousandth.
        int inside = 0;
        int strays = 0;
        int insideDifference = 0;
        int edgeDifference = 0;
        qint64 paintedCoverage = 0;
        qint64 drawnCoverage = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb a = painted.pixel(x, y);
                const QRgb b = drawn.pixel(x, y);
                paintedCoverage += qAlpha(a);
                drawnCoverage += qAlpha(b);
                bool opaque = true;
                for (int dy = -1; dy <= 1 && opaque; ++dy) {
                    for (int dx = -1; dx <= 1 && opaque; ++dx) {
                        const QPoint n(x + dx, y + dy);
                        opaque = painted.rect().contains(n) && qAlpha(painted.pixel(n)) == 255;
                    }
                }
                if (opaque) {
                    ++inside;
                    const int difference = std::max(
                        { std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
                    insideDifference = std::max(insideDifference, difference);
                    strays += difference > 2 ? 1 : 0;
                } else {
                    edgeDifference = std::max(edgeDifference, std::abs(qAlpha(a) - qAlpha(b)));
                }
            }
        }
        const int innerEdge = borderWidth > 0 ? 2 * (pixels.width() + pixels.height()) : 0;
        QVERIFY2(inside > pixels.width() * pixels.height() / 3, qPrintable(QString::number(inside)));
        QVERIFY2(strays <= innerEdge && insideDifference <= 48, qPrintable(u"%1 pixels off, up to %2 levels"_s.arg(strays).arg(insideDifference)));
        QVERIFY2(edgeDifference <= 48, qPrintable(QString::number(edgeDifference)));
        QVERIFY2(std::abs(drawnCoverage - paintedCoverage) <= paintedCoverage / 1000, qPrintable(u"%1 against %2"_s.arg(drawnCoverage).arg(paintedCoverage)));
    }

    void tilesAreKeptPerColour()
    {
        const QRectF shape(30, 30, 400, 160);
        const QImage first = boxShadowPainted(QSize(460, 220), shape, 16, QColor(0, 0, 0, 60), 20, 1);
        const QImage second = boxShadowPainted(QSize(460, 220), shape, 16, QColor(200, 0, 0, 60), 20, 1);
        QVERIFY(qRed(first.pixel(230, 110)) < 10);
        QVERIFY(qRed(second.pixel(230, 110)) > 30);
        QCOMPARE(boxShadowLargestDifference(second, boxShadowReference(QSize(460, 220), shape, 16, QColor(200, 0, 0, 60), 20, 1)) <= 2, true);
    }
};

ORVANTIS_TEST_MAIN(TestUiBoxShadow)
#include "tst_ui_box_shadow.moc"
