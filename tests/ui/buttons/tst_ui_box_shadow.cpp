#include "test_env.h"
#include "ui/components/buttons/zv_paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QTest>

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
