#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/auth/zv_auth_kit.h"
#include "ui/components/auth/zv_auth_paint.h"
#include "ui/components/buttons/zv_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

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
        QmlScene scene(900, 560);
        const QByteArray shadow = QByteArray("color: '#5a0f172a'; blur: ") + QByteArray::number(blur) + "; radius: " + QByteArray::number(radius)
            + "; spread: " + QByteArray::number(spread) + "; offsetY: " + QByteArray::number(offsetY);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.Ui\nRectangle {\n    color: 'black'\n"
                            "    ZvBoxShadow { objectName: 'wide'; x: 10; y: 10; width: 590; height: 260; "
                     + shadow
                     + " }\n"
                       "    ZvBoxShadow { objectName: 'tall'; x: 620; y: 10; width: 260; height: 520; "
                     + shadow + " }\n}\n"),
            qPrintable(scene.errors().join(u'\n')));
        const QImage shot = scene.grab();
        QCOMPARE(ZvCachedPaintItem::cachedTextureCount(&scene.window()), 1);
        for (const char* name : { "wide", "tall" }) {
            const auto* item = qobject_cast<ZvBoxShadow*>(scene.find(QString::fromLatin1(name)));
            QVERIFY(item);
            const int difference = boxShadowLargestDifference(grabbedPart(shot, item), paintedWhole(*item));
            QVERIFY2(difference <= 2, qPrintable(u"%1: largest difference %2"_s.arg(QString::fromLatin1(name)).arg(difference)));
        }

        // Made too small to stretch, a shadow is drawn whole again, and shows all of it, not the piece it showed.
        auto* tall = qobject_cast<ZvBoxShadow*>(scene.find(u"tall"_s));
        tall->setSize(QSizeF(2 * tall->extent() + 8, 2 * tall->extent() + 8));
        const QImage small = scene.grab();
        const int difference = boxShadowLargestDifference(grabbedPart(small, tall), paintedWhole(*tall));
        QVERIFY2(difference <= 2, qPrintable(u"small: largest difference %1"_s.arg(difference)));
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
