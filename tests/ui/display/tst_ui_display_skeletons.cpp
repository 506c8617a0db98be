/*
 * Loads short QML snippets into a fresh scene for each test row and checks the resulting items by
 * geometry, properties and grabbed pixels. Items are found by object name, so the names inside the
 * components are part of what these tests rely on. Where a value comes from a static function,
 * such as the gradient line, the easing or the pulse timing, it is checked directly with worked
 * numbers. Animated items are either stopped and set to a chosen progress before a grab, or
 * watched until their value changes. A test also fails when its scene has collected warnings.
 */
#include "display_scene.h"
#include "ui/components/buttons/zv_loaders.h"
#include "ui/components/display/zv_pulse.h"
#include "ui/components/display/zv_skeleton_fill.h"

#include <QQmlEngine>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Compares channel by channel and leaves alpha out. The default tolerance of 3 absorbs rounding,
// yet still tells the light base and highlight colours apart, which differ by 5 or 6 in each
// channel.
bool near(QRgb a, QRgb b, int tolerance = 3)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A colour of the given alpha laid over an opaque background.
QRgb over(QColor top, QRgb under)
{
    // The result is opaque, as a grabbed pixel is. White at alpha 15 of 255 over black gives 15 in
    // each channel.
    const qreal a = top.alphaF();
    return qRgb(
        qRound(top.red() * a + qRed(under) * (1 - a)), qRound(top.green() * a + qGreen(under) * (1 - a)), qRound(top.blue() * a + qBlue(under) * (1 - a)));
}

}

/** Skeletons (sizes, the sweep, the controller's life), the loading and empty states, spinner, pulse and divider. */
class TestUiDisplaySkeletons : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DisplayScene> m_ui;

private Q_SLOTS:
    // Qt Test calls this before each data row as well as before each plain test, so no theme, item
    // or warning carries over from one row to the next.
    void init() { m_ui = std::make_unique<DisplayScene>(); }
    void cleanup()
    {
        // The warnings are copied out before the scene that holds them is destroyed. The check
        // comes last because QVERIFY2 returns at once on failure, which would leave the scene
        // alive after its test.
        const QStringList warnings = m_ui->warnings();
        m_ui.reset();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    void linesSizes_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QList<qreal>>("heights");
        QTest::addColumn<QList<qreal>>("widths");
        // A single line is also the last line, so it gets the short width: 0.6 of 300 is 180.
        QTest::newRow("one line is 60 %") << QByteArray("lines: 1") << QList<qreal> { 12 } << QList<qreal> { 180 };
        // Lines at odd indexes are 2 lower than lineHeight. The tops lie at 0, 22, 42 and 64, and
        // the block is 74 high: 44 of lines and three gaps of 10.
        QTest::newRow("four lines of 12") << QByteArray("lines: 4; lineHeight: 12") << QList<qreal> { 12, 10, 12, 10 } << QList<qreal> { 300, 300, 300, 180 };
        QTest::newRow("defaults") << QByteArray() << QList<qreal> { 12, 10, 12 } << QList<qreal> { 300, 300, 180 };
        QTest::newRow("height 20") << QByteArray("lines: 2; lineHeight: 20") << QList<qreal> { 20, 18 } << QList<qreal> { 300, 180 };
        // 1 minus 2 would be negative, so the second line's height stops at 0. The line still
        // exists and keeps its gap, which makes the block 11 high.
        QTest::newRow("too thin for the odd lines") << QByteArray("lines: 2; lineHeight: 1") << QList<qreal> { 1, 0 } << QList<qreal> { 300, 180 };
        QTest::newRow("no lines") << QByteArray("lines: 0") << QList<qreal> {} << QList<qreal> {};
        // A negative count behaves like zero: no line is made and the block has no height.
        QTest::newRow("negative count") << QByteArray("lines: -2") << QList<qreal> {} << QList<qreal> {};
    }
    void linesSizes()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QList<qreal>, heights);
        QFETCH(QList<qreal>, widths);
        QVERIFY(m_ui->load("ZvSkeletonLines { objectName: 'l'; width: 300; " + fields + " }"));
        QQuickItem* block = m_ui->item(u"l"_s);
        qreal y = 0;
        for (int i = 0; i < heights.size(); ++i) {
            QQuickItem* line = m_ui->itemIn(u"l"_s, u"skeletonLine%1"_s.arg(i));
            QVERIFY(line);
            QCOMPARE(line->height(), heights[i]);
            QCOMPARE(line->width(), widths[i]);
            // Mapping into the block gives the line's position there, however the lines are nested
            // inside it.
            QCOMPARE(line->mapToItem(block, QPointF(0, 0)), QPointF(0, y));
            QCOMPARE(line->property("radius").toReal(), 8.0);
            // Moves on by the line's own height, not by lineHeight, plus the gap of 10.
            y += heights[i] + 10;
        }
        QVERIFY(!m_ui->itemIn(u"l"_s, u"skeletonLine%1"_s.arg(heights.size())));
        // As tall as its lines: no space after the last one.
        QCOMPARE(block->height(), heights.isEmpty() ? 0.0 : y - 10);
    }

    // A Row gives its children no width, so the block falls back to a width of its own. The last
    // line's 60 % is taken from that fallback and comes to 144.
    void linesInAnUnboundedParentAre240Wide()
    {
        QVERIFY(m_ui->load("Row { ZvSkeletonLines { objectName: 'l'; lines: 2 } }"));
        QCOMPARE(m_ui->item(u"l"_s)->width(), 240.0);
        QCOMPARE(m_ui->itemIn(u"l"_s, u"skeletonLine0"_s)->width(), 240.0);
        QCOMPARE(m_ui->itemIn(u"l"_s, u"skeletonLine1"_s)->width(), 240.0 * 0.6);
    }

    // The box drawn, and its outline as the shape draws it (a rounded rectangle, a circle), following the size it is
    // given at any time; the translucent form's edge inset by half a pixel.
    void skeletonShapes_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<QSizeF>("drawn");
        QTest::addColumn<QString>("outline");
        QTest::addColumn<QString>("edge");
        // The corner radius is half the height here, so 14 gives arcs of 7 and straight runs from
        // 7 to 113 along the top and bottom.
        QTest::newRow("rectangle") << QByteArray("width: 120; height: 14") << QSizeF(120, 14)
                                   << u"M7,0H113A7,7 0 0 1 120,7V7A7,7 0 0 1 113,14H7A7,7 0 0 1 0,7V7A7,7 0 0 1 7,0Z"_s << QString();
        // The height decides the diameter. With a radius of 20 in a box of 40 the straight runs
        // have no length, as in "M20,0H20", and the four arcs make the circle.
        QTest::newRow("circle ignores its width") << QByteArray("circle: true; width: 100; height: 40") << QSizeF(40, 40)
                                                  << u"M20,0H20A20,20 0 0 1 40,20V20A20,20 0 0 1 20,40H20A20,20 0 0 1 0,20V20A20,20 0 0 1 20,0Z"_s << QString();
        QTest::newRow("circle without width") << QByteArray("circle: true; height: 40") << QSizeF(40, 40)
                                              << u"M20,0H20A20,20 0 0 1 40,20V20A20,20 0 0 1 20,40H20A20,20 0 0 1 0,20V20A20,20 0 0 1 20,0Z"_s << QString();
        // The anchors stretch the item over its parent, which is 600 wide in this scene.
        QTest::newRow("width from a layout") << QByteArray("anchors.left: parent.left; anchors.right: parent.right; height: 12") << QSizeF(600, 12)
                                             << u"M6,0H594A6,6 0 0 1 600,6V6A6,6 0 0 1 594,12H6A6,6 0 0 1 0,6V6A6,6 0 0 1 6,0Z"_s << QString();
        // The fill keeps the full box while the edge runs from 0.5 to 119.5 and from 0.5 to 13.5.
        // Its radius shrinks by the same half pixel, from 7 to 6.5, so the two outlines stay
        // parallel round the corners.
        QTest::newRow("translucent edge") << QByteArray("translucent: true; width: 120; height: 14") << QSizeF(120, 14)
                                          << u"M7,0H113A7,7 0 0 1 120,7V7A7,7 0 0 1 113,14H7A7,7 0 0 1 0,7V7A7,7 0 0 1 7,0Z"_s
                                          << u"M7,0.5H113A6.5,6.5 0 0 1 119.5,7V7A6.5,6.5 0 0 1 113,13.5H7A6.5,6.5 0 0 1 0.5,7V7A6.5,6.5 0 0 1 7,0.5Z"_s;
    }
    void skeletonShapes()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QSizeF, drawn);
        QFETCH(QString, outline);
        QFETCH(QString, edge);
        QVERIFY(m_ui->load("ZvSkeleton { objectName: 's'; " + fields + " }"));
        QQuickItem* fill = m_ui->itemIn(u"s"_s, u"skeletonFill"_s);
        QCOMPARE(fill->size(), drawn);
        // The implicit width of a circle follows its height, also when an explicit width of 100 is
        // set.
        if (fields.contains("circle: true"))
            QCOMPARE(m_ui->item(u"s"_s)->implicitWidth(), 40.0);
        QCOMPARE(fill->property("path").toString(), outline);
        // The rows with an empty edge leave the edge path unchecked rather than require it to be
        // empty.
        if (!edge.isEmpty())
            QCOMPARE(fill->property("edgePath").toString(), edge);
        // Given another size, the outline follows.
        m_ui->item(u"s"_s)->setHeight(drawn.height() + 10);
        QVERIFY(fill->property("path").toString() != outline);
    }

    void gradientLineSweepsAcross_data()
    {
        QTest::addColumn<qreal>("t");
        QTest::addColumn<bool>("translucent");
        QTest::addColumn<QLineF>("line");
        // A box of 100 × 20: x = 50 (1 + a), y = 10 (1 + b).
        QTest::newRow("start: band left of the box") << 0.0 << false << QLineF(-100, 7, 0, 13);
        // a now runs from -1 to 1, so the line spans the box exactly. Over the whole sweep it
        // moves by two box widths.
        QTest::newRow("middle: band on the centre") << 0.5 << false << QLineF(0, 7, 100, 13);
        QTest::newRow("end: band right of the box") << 1.0 << false << QLineF(100, 7, 200, 13);
        // With b from -1 to 1 the line goes from corner to corner, y 0 to 20, while x is the same
        // as for the opaque form at this time.
        QTest::newRow("sheen is steeper") << 0.5 << true << QLineF(0, 0, 100, 20);
    }
    void gradientLineSweepsAcross()
    {
        QFETCH(qreal, t);
        QFETCH(bool, translucent);
        QFETCH(QLineF, line);
        const QLineF got = ZvSkeletonFill::gradientLine(QSizeF(100, 20), t, translucent);
        // The ends are compared with a small tolerance because the coordinates are computed in
        // floating point, and the message prints the line that came out.
        QVERIFY2(
            qAbs(got.x1() - line.x1()) < 1e-9 && qAbs(got.y1() - line.y1()) < 1e-9 && qAbs(got.x2() - line.x2()) < 1e-9 && qAbs(got.y2() - line.y2()) < 1e-9,
            qPrintable(u"%1,%2 %3,%4"_s.arg(got.x1()).arg(got.y1()).arg(got.x2()).arg(got.y2())));
    }

    void easedValue()
    {
        QCOMPARE(ZvSkeletonFill::eased(0), 0.0);
        QCOMPARE(ZvSkeletonFill::eased(1), 1.0);
        // The curve is symmetric about its middle: the expected 0.129 at a quarter and 0.871 at
        // three quarters add up to 1. These inner points get a tolerance, whereas both ends must
        // be exact.
        QVERIFY(qAbs(ZvSkeletonFill::eased(0.5) - 0.5) < 1e-3);
        // Slow at both ends: a quarter of the time covers about an eighth of the way.
        QVERIFY(qAbs(ZvSkeletonFill::eased(0.25) - 0.129) < 0.01);
        QVERIFY(qAbs(ZvSkeletonFill::eased(0.75) - 0.871) < 0.01);
    }

    void sweepIsDrawn_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void sweepIsDrawn()
    {
        QFETCH(bool, dark);
        m_ui->setDark(dark);
        // The opaque black rectangle gives the translucent dark colours a known ground, so the
        // expected pixels can be worked out. Radius 0 keeps the corners out of the samples.
        QVERIFY(m_ui->load("Rectangle { anchors.fill: parent; color: '#FF000000' }\n"
                           "ZvSkeleton { objectName: 's'; x: 10; y: 10; width: 200; height: 40; radius: 0 }"));
        auto* fill = qobject_cast<ZvSkeletonFill*>(m_ui->itemIn(u"s"_s, u"skeletonFill"_s));
        // The animation must stop first, or it could move the progress between setting it and
        // grabbing the scene.
        fill->setRunning(false);
        const QRgb base = over(ZvSkeletonFill::baseColor(dark), 0xFF000000);
        const QRgb highlight = over(ZvSkeletonFill::highlightColor(dark), 0xFF000000);
        // In the dark theme both colours are white with a low alpha: 0x0F gives 15 over black and
        // 0x1A gives 26.
        QCOMPARE(ZvSkeletonFill::baseColor(dark), dark ? argb(0x0FFFFFFF) : argb(0xFFF3F4F6));
        QCOMPARE(ZvSkeletonFill::highlightColor(dark), dark ? argb(0x1AFFFFFF) : argb(0xFFF9FAFB));
        // At 0 the highlight is still left of the box, so its left, middle and right all show the
        // plain base colour.
        fill->setProgress(0);
        QImage shot = m_ui->scene().grab();
        for (int x : { 11, 110, 209 })
            QVERIFY2(near(shot.pixel(x, 30), base), qPrintable(QString::number(shot.pixel(x, 30), 16)));
        fill->setProgress(0.5);
        shot = m_ui->scene().grab();
        // The box starts at x 10 and is 200 wide, so 110 is its centre, where the highlight peaks
        // at half progress.
        QVERIFY2(near(shot.pixel(110, 30), highlight), qPrintable(QString::number(shot.pixel(110, 30), 16)));
        // The gradient now begins and ends at the box's edges, so a pixel just inside has already
        // moved a little from the base; hence the wider tolerance.
        QVERIFY(near(shot.pixel(11, 30), base, 6));
        QVERIFY(near(shot.pixel(209, 30), base, 6));
    }

    // The drawn shape follows the box: a wider box is filled out to its new edge, a circle is cut round.
    void drawnShapeFollowsTheBox()
    {
        QVERIFY(m_ui->load("Rectangle { anchors.fill: parent; color: '#FF000000' }\n"
                           "ZvSkeleton { objectName: 's'; x: 10; y: 10; width: 100; height: 40; radius: 0 }"));
        auto* fill = qobject_cast<ZvSkeletonFill*>(m_ui->itemIn(u"s"_s, u"skeletonFill"_s));
        fill->setRunning(false);
        // With the highlight outside the box the fill is one flat colour, so a pixel tells plainly
        // whether the shape covers it.
        fill->setProgress(0);
        const QRgb base = over(ZvSkeletonFill::baseColor(false), 0xFF000000);
        QImage shot = m_ui->scene().grab();
        QVERIFY(near(shot.pixel(60, 30), base));
        // The box ends at x 110, so 150 still shows the black background. The same pixel is looked
        // at again after widening.
        QVERIFY(near(shot.pixel(150, 30), 0xFF000000));
        m_ui->item(u"s"_s)->setWidth(200);
        shot = m_ui->scene().grab();
        QVERIFY2(near(shot.pixel(150, 30), base), qPrintable(QString::number(shot.pixel(150, 30), 16)));
        QVERIFY(near(shot.pixel(11, 11), base));
        m_ui->item(u"s"_s)->setProperty("circle", true);
        shot = m_ui->scene().grab();
        // The circle takes its diameter from the height of 40 and spans 10 to 50 both ways, so its
        // centre is at 30, 30.
        QVERIFY(near(shot.pixel(30, 30), base));
        // This pixel lies about 25 from the centre, outside the radius of 20, though inside the
        // square around the circle.
        QVERIFY2(near(shot.pixel(12, 12), 0xFF000000), qPrintable(QString::number(shot.pixel(12, 12), 16)));
        // The width is still 200, but the circle ends at x 50, so the part filled a moment ago
        // must be background again.
        QVERIFY(near(shot.pixel(80, 30), 0xFF000000));
    }

    void translucentFormIsWhiteOverTheBackground()
    {
        QVERIFY(m_ui->load("Rectangle { anchors.fill: parent; color: '#FF6366F1' }\n"
                           "ZvSkeleton { objectName: 's'; x: 10; y: 10; width: 200; height: 40; translucent: true }"));
        auto* fill = qobject_cast<ZvSkeletonFill*>(m_ui->itemIn(u"s"_s, u"skeletonFill"_s));
        fill->setRunning(false);
        fill->setProgress(0);
        const QImage shot = m_ui->scene().grab();
        // 0.14 of 255 rounds to an alpha of 36. Over the red value 0x63, which is 99, that gives
        // 36 + 99 × 219 / 255, or 121.
        QVERIFY(near(shot.pixel(110, 30), over(QColor(255, 255, 255, qRound(0.14 * 255)), 0xFF6366F1)));
        // Outside the rounded corner the background shows.
        QVERIFY(near(shot.pixel(10, 10), 0xFF6366F1));
    }

    void controllerRunsPausesAndIsReleased()
    {
        QVERIFY(m_ui->load("ZvSkeleton { objectName: 's'; width: 100; height: 12 }"));
        auto* fill = qobject_cast<ZvSkeletonFill*>(m_ui->itemIn(u"s"_s, u"skeletonFill"_s));
        QVERIFY(fill->animating());
        const qreal first = fill->progress();
        // Waiting for a change, not for a given value, keeps the test independent of how fast the
        // frames arrive.
        QTRY_VERIFY(fill->progress() != first);
        // Hidden, it holds its frame.
        m_ui->item(u"s"_s)->setVisible(false);
        // Read after hiding, so a step taken just before does not count. The wait then gives a
        // controller that is still running time to show itself.
        const qreal held = fill->progress();
        QTest::qWait(120);
        QCOMPARE(fill->progress(), held);
        m_ui->item(u"s"_s)->setVisible(true);
        // Shown again, the sweep has to move on without any call to restart it.
        QTRY_VERIFY(fill->progress() != held);
        // Out of the window, its controller is gone.
        QQuickItem* skeleton = m_ui->item(u"s"_s);
        // The pointer is kept because the same item is put back below. Clearing its parent item
        // takes it out of the window without deleting it.
        skeleton->setParentItem(nullptr);
        QVERIFY(!fill->animating());
        skeleton->setParentItem(m_ui->scene().root());
        // Coming back into a window must start the animation again at once, as there is no waiting
        // here.
        QVERIFY(fill->animating());
    }

    void controllerRepeatsWithoutReversing()
    {
        QVERIFY(m_ui->load("ZvSkeleton { objectName: 's'; width: 100; height: 12 }"));
        auto* fill = qobject_cast<ZvSkeletonFill*>(m_ui->itemIn(u"s"_s, u"skeletonFill"_s));
        bool wrapped = false;
        qreal last = fill->progress();
        connect(fill, &ZvSkeletonFill::progressChanged, this, [&] {
            // A drop of more than half the range is the jump back to the start, such as 0.98 to
            // 0.02. A reversing animation would come down in small steps and fail the check in the
            // other branch instead.
            if (fill->progress() < last - 0.5)
                wrapped = true;
            else
                QVERIFY2(fill->progress() >= last || wrapped, "the value only grows within a cycle");
            last = fill->progress();
        });
        // The wait runs the event loop in which the handler above is called, and allows up to 3
        // seconds for one wrap.
        QTRY_VERIFY_WITH_TIMEOUT(wrapped, 3000);
    }

    void loadingState_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void loadingState()
    {
        QFETCH(bool, dark);
        m_ui->setDark(dark);
        QVERIFY(m_ui->load("ZvLoadingState { objectName: 'l'; anchors.fill: parent; text: 'Chargement...' }\n"
                           "ZvLoadingState { objectName: 'bare'; y: 300 }"));
        QQuickItem* dots = m_ui->itemIn(u"l"_s, u"loadingDots"_s);
        QQuickItem* text = m_ui->itemIn(u"l"_s, u"loadingText"_s);
        // The dots get their size and spacing from the loading state, so the two numbers belong to
        // it as well as to the text and gap below.
        QCOMPARE(dots->property("dotSize").toReal(), 12.0);
        QCOMPARE(dots->property("spacing").toReal(), 7.0);
        QCOMPARE(text->property("text").toString(), u"Chargement..."_s);
        QCOMPARE(colorOf(text), dark ? argb(ZvPalette::dark().textMuted) : argb(ZvPalette::light().textMuted));
        QCOMPARE(text->property("textStyle").value<ZvTextStyle>().size, 13.0);
        // The gap from the bottom of the dots to the top of the text, taken in scene coordinates
        // so that the two items need not share a parent.
        QCOMPARE(text->mapToScene(QPointF(0, 0)).y() - dots->mapToScene(QPointF(0, dots->height())).y(), 14.0);
        // Centred in what it is given.
        QCOMPARE(centreOf(dots).x(), 300);
        // Without a text the item still exists but is hidden, and neither its height nor the gap
        // of 14 adds to the total.
        QVERIFY(!m_ui->itemIn(u"bare"_s, u"loadingText"_s)->isVisible());
        QCOMPARE(m_ui->item(u"bare"_s)->height(), dots->height());
    }

    // The second argument is the dot's index from 0, so 3 is the fourth dot. A lower level for dot
    // 0 at 0.45 than at 0.4 shows that it is shrinking by then.
    void dotsLoaderPeaks()
    {
        // At 0.4 of the cycle the fourth dot is at its largest and the first one on its way down.
        QCOMPARE(ZvDots::kitLevel(0.4, 3), 1.0);
        QVERIFY(ZvDots::kitLevel(0.45, 0) < ZvDots::kitLevel(0.4, 0));
        QVERIFY(ZvDots::kitLevel(0.4, 0) < 1.0);
    }

    void emptyState_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<qreal>("box");
        QTest::addColumn<qreal>("gap");
        QTest::addColumn<qreal>("titleSize");
        QTest::addColumn<int>("titleWeight");
        QTest::newRow("normal light") << false << false << 80.0 << 20.0 << 16.0 << 700;
        QTest::newRow("normal dark") << false << true << 80.0 << 20.0 << 16.0 << 700;
        // Compact changes four things together: the box from 80 to 56, the gap under it from 20 to
        // 12, and the title's size and weight. The gaps further down are the same in both forms.
        QTest::newRow("compact") << true << false << 56.0 << 12.0 << 14.0 << 600;
    }
    void emptyState()
    {
        QFETCH(bool, compact);
        QFETCH(bool, dark);
        QFETCH(qreal, box);
        QFETCH(qreal, gap);
        QFETCH(qreal, titleSize);
        QFETCH(int, titleWeight);
        m_ui->setDark(dark);
        // The snippet is joined from byte arrays, with compact written out as a QML literal. The
        // action is a Component, so the state creates the rectangle itself.
        QVERIFY(m_ui->load(QByteArray("ZvEmptyState { objectName: 'e'; anchors.fill: parent; icon: 'inbox_outlined'; title: 'Aucun résultat'; ")
            + "message: 'Essayez de modifier vos filtres.'; compact: " + (compact ? "true" : "false")
            + "; action: Component { Rectangle { objectName: 'act'; width: 120; height: 36 } } }"));
        QQuickItem* iconBox = m_ui->itemIn(u"e"_s, u"emptyIconBox"_s);
        QQuickItem* title = m_ui->itemIn(u"e"_s, u"emptyTitle"_s);
        QQuickItem* message = m_ui->itemIn(u"e"_s, u"emptyMessage"_s);
        QQuickItem* action = m_ui->item(u"act"_s);
        // Stops here if a part is missing, before the checks below use the pointers.
        QVERIFY(iconBox && title && message && action);
        QCOMPARE(iconBox->width(), box);
        // The glyph and corner scale with the box: 80 gives 32 and 20, 56 gives 22.4 and 14.
        QCOMPARE(iconBox->property("glyphSize").toReal(), box * 0.4);
        QCOMPARE(iconBox->property("cornerRadius").toReal(), box * 0.25);
        QCOMPARE(colorOf(iconBox, "backgroundColor"), dark ? argb(ZvPalette::dark().accentSoft) : argb(ZvPalette::light().accentSoft));
        QCOMPARE(colorOf(iconBox, "iconColor"), dark ? argb(0xFFA5B4FC) : argb(0xFF6366F1));
        // Edges are taken in scene coordinates, so the gaps come out right however the parts are
        // nested.
        const auto top = [](QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).y(); };
        const auto bottom = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height())).y(); };
        QCOMPARE(top(title) - bottom(iconBox), gap);
        QCOMPARE(top(message) - bottom(title), 6.0);
        QCOMPARE(top(action) - bottom(message), 16.0);
        const ZvTextStyle titleStyle = title->property("textStyle").value<ZvTextStyle>();
        QCOMPARE(titleStyle.size, titleSize);
        QCOMPARE(titleStyle.weight, titleWeight);
        QCOMPARE(colorOf(title), dark ? argb(ZvPalette::dark().textPrimary) : argb(ZvPalette::light().textPrimary));
        QCOMPARE(colorOf(message), dark ? argb(ZvPalette::dark().textMuted) : argb(ZvPalette::light().textMuted));
        // At most 360 wide, centred.
        QCOMPARE(title->width(), 360.0);
        QCOMPARE(centreOf(iconBox).x(), 300);
        QCOMPARE(centreOf(action).x(), 300);
    }

    // A page keeps its error and empty views hidden while it has data: their content is made once they are shown.
    void emptyStateIsMadeOnceShown()
    {
        QVERIFY(m_ui->load("Item { objectName: 'box'; visible: false; ZvEmptyState { objectName: 'e'; width: 300; title: 'Vide'; "
                           "action: Component { Rectangle { objectName: 'act'; implicitWidth: 40; implicitHeight: 20 } } } }"));
        // The lookup gives null for a part that does not exist yet. The state inherits being
        // hidden from the surrounding item; its own visible flag is not set.
        QVERIFY(!m_ui->itemIn(u"e"_s, u"emptyTitle"_s));
        QVERIFY(!m_ui->itemIn(u"e"_s, u"act"_s));
        // Making the parent visible must create the content within this call, because the next
        // check does not wait for the event loop.
        m_ui->item(u"box"_s)->setVisible(true);
        QVERIFY(m_ui->itemIn(u"e"_s, u"act"_s));
        QCOMPARE(m_ui->itemIn(u"e"_s, u"emptyAction"_s)->height(), 20.0);
        QCOMPARE(m_ui->itemIn(u"e"_s, u"emptyTitle"_s)->property("text").toString(), u"Vide"_s);
        // Icon box 80, gap 20, the title, gap 16 and the action's 20. The missing message takes up
        // neither height nor its gap of 6.
        QCOMPARE(m_ui->item(u"e"_s)->height(), 80.0 + 20 + m_ui->itemIn(u"e"_s, u"emptyTitle"_s)->height() + 16 + 20);
    }

    void emptyStateOverridesAndOptionalParts()
    {
        QVERIFY(m_ui->load("ZvEmptyState { objectName: 'e'; width: 200; icon: 'fa-solid fa-wifi'; title: 'Erreur de connexion'; "
                           "iconColor: '#FFF87171'; iconBackground: '#FFFEF2F2' }"));
        QQuickItem* iconBox = m_ui->itemIn(u"e"_s, u"emptyIconBox"_s);
        QCOMPARE(colorOf(iconBox, "iconColor"), argb(0xFFF87171));
        QCOMPARE(colorOf(iconBox, "backgroundColor"), argb(0xFFFEF2F2));
        // A missing message leaves a hidden item behind, while a missing action leaves its holder
        // without an item.
        QVERIFY(!m_ui->itemIn(u"e"_s, u"emptyMessage"_s)->isVisible());
        QCOMPARE(m_ui->itemIn(u"e"_s, u"emptyAction"_s)->property("item").value<QObject*>(), nullptr);
        // Narrower than 360, it takes the width it is given.
        QCOMPARE(m_ui->itemIn(u"e"_s, u"emptyTitle"_s)->width(), 200.0);
        // Without message and action the height ends at the bottom of the title, with no trailing
        // gap.
        QCOMPARE(m_ui->item(u"e"_s)->height(), 80.0 + 20 + m_ui->itemIn(u"e"_s, u"emptyTitle"_s)->height());
    }

    void spinnerTurns()
    {
        // The second spinner sits at y 40, below the 24 by 24 area searched for the first one's
        // colour.
        QVERIFY(m_ui->load("ZvSpinner { objectName: 'a' }\nZvSpinner { objectName: 'b'; y: 40; size: 32; strokeWidth: 2.5; color: '#FF8B5CF6' }"));
        QQuickItem* a = m_ui->item(u"a"_s);
        QCOMPARE(a->size(), QSizeF(24, 24));
        QCOMPARE(colorOf(a), argb(0xFF4F46E5));
        QCOMPARE(m_ui->item(u"b"_s)->size(), QSizeF(32, 32));
        const qreal sweep = a->property("sweep").toReal();
        // The spinner turns if this property changes, read through the property system by its
        // name.
        QTRY_VERIFY(a->property("sweep").toReal() != sweep);
        // It draws its colour on the software renderer.
        const QImage shot = m_ui->scene().grab();
        bool drawn = false;
        // Looks through the first spinner's square and leaves both loops at the first pixel that
        // matches. The tolerance of 40 accepts pixels that smoothing has blended with the
        // background.
        for (int y = 0; y < 24 && !drawn; ++y)
            for (int x = 0; x < 24 && !drawn; ++x)
                drawn = near(shot.pixel(x, y), 0xFF4F46E5, 40);
        QVERIFY(drawn);
    }

    void pulseValueAlongItsCycle_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("easing");
        QTest::addColumn<qreal>("value");
        // One cycle of 1400 ms.
        QTest::addRow("the start") << qint64(0) << false << int(QEasingCurve::Linear) << 0.0;
        QTest::addRow("a quarter up") << qint64(350) << false << int(QEasingCurve::Linear) << 0.25;
        // 1750 is 350 into the second cycle. The value starts again from 0 there, so the result
        // equals that of the row before.
        QTest::addRow("the next cycle starts over") << qint64(1400 + 350) << false << int(QEasingCurve::Linear) << 0.25;
        QTest::addRow("mirrored: the top at half the cycle") << qint64(700) << true << int(QEasingCurve::Linear) << 1.0;
        // The top is at 700 and the way down takes the other 700, so 350 after the top half of the
        // value is left.
        QTest::addRow("mirrored: half way down") << qint64(1050) << true << int(QEasingCurve::Linear) << 0.5;
        // Half the cycle gives 1 - (1 - 0.5)², which is 0.75.
        QTest::addRow("eased out") << qint64(700) << false << int(QEasingCurve::OutQuad) << 0.75;
    }
    void pulseValueAlongItsCycle()
    {
        QFETCH(qint64, elapsed);
        QFETCH(bool, mirrored);
        QFETCH(int, easing);
        QFETCH(qreal, value);
        // The easing travels through the table as an int and is turned back into a curve type
        // here.
        QCOMPARE(ZvPulse::valueAt(elapsed, 1400, mirrored, QEasingCurve(QEasingCurve::Type(easing))), value);
    }

    void pulseStepsFollowTheVisibleChange_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qreal>("shown");
        QTest::addColumn<int>("period");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("easing");
        QTest::addColumn<qreal>("resolution");
        QTest::addColumn<qint64>("next");
        // An interval of 50 ms.
        QTest::addRow("no resolution: every interval") << qint64(0) << 0.0 << 1000 << false << int(QEasingCurve::Linear) << 0.0 << qint64(50);
        // A linear value covers 0.25 in a quarter of 1000 ms, so the next step is due at 250 and
        // the interval's 50 ms no longer decides.
        QTest::addRow("once the value moved by the resolution") << qint64(0) << 0.0 << 1000 << false << int(QEasingCurve::Linear) << 0.25 << qint64(250);
        // 2250 is 250 into the third cycle, where 0.25 is shown. The value reaches 0.5 at 500 into
        // it, and the result is counted from the very start, hence 2500.
        QTest::addRow("a later cycle alike") << qint64(2250) << 0.25 << 1000 << false << int(QEasingCurve::Linear) << 0.25 << qint64(2500);
        // The value has moved by 0.01 after 10 ms already, but the interval sets the lower limit.
        QTest::addRow("never sooner than the interval") << qint64(0) << 0.0 << 1000 << false << int(QEasingCurve::Linear) << 0.01 << qint64(50);
        // 1 - (1 - t)² reaches 0.1 at t = 1 - √0.9: 71.8 ms into 1400.
        QTest::addRow("eased out: soon at first") << qint64(0) << 0.0 << 1400 << false << int(QEasingCurve::OutQuad) << 0.1 << qint64(72);
        // At 1100 the value is about 0.954, so less than 0.1 is left to climb and no further step
        // fits in. The next visible change is the restart at 1400.
        QTest::addRow("eased out: the slow end waits for the cycle's start")
            << qint64(1100) << ZvPulse::valueAt(1100, 1400, false, QEasingCurve::OutQuad) << 1400 << false << int(QEasingCurve::OutQuad) << 0.1 << qint64(1400);
        // The top at 500 is only 0.1 above what is shown, less than the resolution. It is still a
        // step of its own, otherwise the peak would be left out.
        QTest::addRow("mirrored: the top is a step") << qint64(450) << 0.9 << 1000 << true << int(QEasingCurve::Linear) << 0.25 << qint64(500);
        // From 1.0 the value falls to 0.75 a quarter of the way down, 125 ms after the top.
        QTest::addRow("mirrored: on the way down") << qint64(500) << 1.0 << 1000 << true << int(QEasingCurve::Linear) << 0.25 << qint64(625);
        // The restart at 1400 is only 10 ms away, so the step waits for the full 50 ms and lands
        // at 1440, a little into the new cycle.
        QTest::addRow("a turn within the interval: the interval's end")
            << qint64(1390) << 0.99 << 1400 << false << int(QEasingCurve::Linear) << 0.25 << qint64(1440);
    }
    void pulseStepsFollowTheVisibleChange()
    {
        QFETCH(qint64, elapsed);
        QFETCH(qreal, shown);
        QFETCH(int, period);
        QFETCH(bool, mirrored);
        QFETCH(int, easing);
        QFETCH(qreal, resolution);
        QFETCH(qint64, next);
        // The fixed 50 is the interval in milliseconds. Elapsed and the result both count from the
        // start of the pulse, not of the cycle.
        QCOMPARE(ZvPulse::nextStepAt(elapsed, shown, period, mirrored, QEasingCurve(QEasingCurve::Type(easing)), 50, resolution), next);
    }

    void pulseWithAResolutionStepsByIt()
    {
        QVERIFY(m_ui->load("Item { width: 10; height: 10\n ZvPulse { objectName: 'p'; period: 400; interval: 20; resolution: 0.25 } }"));
        auto* pulse = qobject_cast<ZvPulse*>(m_ui->item(u"p"_s));
        QVERIFY(pulse);
        // Starts with the current value, so the first reported change has something to be compared
        // with.
        QList<qreal> values { pulse->value() };
        connect(pulse, &ZvPulse::valueChanged, this, [&] { values.append(pulse->value()); });
        // Two cycles: each step moves the value up by the resolution at least, or starts the cycle over.
        const auto restarts = [&] {
            int count = 0;
            // The value only falls when a cycle starts over, as this pulse is not mirrored, so
            // counting the drops counts the restarts.
            for (qsizetype i = 1; i < values.size(); ++i)
                count += values.at(i) < values.at(i - 1) ? 1 : 0;
            return count;
        };
        QTRY_VERIFY(restarts() >= 2);
        for (qsizetype i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) < values.at(i - 1) || values.at(i) - values.at(i - 1) >= 0.25,
                qPrintable(QString::number(values.at(i - 1)) + u" then "_s + QString::number(values.at(i))));
        // The handler refers to the local list, so it must be cut off before the list goes out of
        // scope; the pulse lives on until cleanup.
        pulse->disconnect(this);
    }

    void pulseTicksOnlyWhileShownAndAsked()
    {
        QVERIFY(m_ui->load("Item { objectName: 'holder'; width: 10; height: 10\n ZvPulse { objectName: 'p'; period: 400; interval: 20 } }"));
        auto* pulse = qobject_cast<ZvPulse*>(m_ui->item(u"p"_s));
        QVERIFY(pulse);
        QQuickItem* holder = m_ui->item(u"holder"_s);
        QQuickWindow& window = m_ui->scene().window();
        // The pulse runs without being started, since its parent is visible in a shown window.
        QVERIFY(pulse->active());
        // Waits for a value above 0, so that the return to 0 checked below is a real change.
        QTRY_VERIFY(pulse->value() > 0);
        // Hidden with its parent: it stops, at rest.
        holder->setVisible(false);
        QVERIFY(!pulse->active());
        QCOMPARE(pulse->value(), 0.0);
        holder->setVisible(true);
        QVERIFY(pulse->active());
        QTRY_VERIFY(pulse->value() > 0);
        // Not asked to run.
        pulse->setRunning(false);
        QVERIFY(!pulse->active());
        QCOMPARE(pulse->value(), 0.0);
        // Asking again is enough to restart it, as its parent and window are still visible.
        pulse->setRunning(true);
        QVERIFY(pulse->active());
        // Its window minimised, then hidden.
        window.showMinimized();
        // Changes of the window's state may arrive through the event loop, so these checks wait.
        // Those on item visibility, running and parent are expected to hold at once.
        QTRY_VERIFY(!pulse->active());
        // The window is restored before it is hidden, so that hiding is tested on its own and not
        // while the pulse has already stopped.
        window.showNormal();
        QTRY_VERIFY(pulse->active());
        window.hide();
        QTRY_VERIFY(!pulse->active());
        window.show();
        QTRY_VERIFY(pulse->active());
        // Out of the window.
        holder->setParentItem(nullptr);
        QVERIFY(!pulse->active());
        // The pulse hangs on its holder, so moving the holder back into the scene must be enough
        // to make it active.
        holder->setParentItem(m_ui->scene().root());
        QVERIFY(pulse->active());
    }

    void loadersStopOutOfSight_data()
    {
        QTest::addColumn<QByteArray>("loader");
        QTest::addRow("spinner") << QByteArray("ZvSpinner");
        QTest::addRow("button spinner") << QByteArray("ZvButtonSpinner");
        QTest::addRow("kit dots") << QByteArray("ZvDotsLoader");
        QTest::addRow("glass dots") << QByteArray("DotsLoader");
    }
    void loadersStopOutOfSight()
    {
        QFETCH(QByteArray, loader);
        QVERIFY(m_ui->load(loader + " { objectName: 'l' }"));
        QQuickItem* item = m_ui->item(u"l"_s);
        QList<QObject*> animations;
        // The animation base class is private to Qt Quick, so it is matched by name. Loops of -1
        // means endless: animations that run a limited number of times are left out.
        for (QObject* child : item->findChildren<QObject*>()) {
            if (child->inherits("QQuickAbstractAnimation") && child->property("loops").toInt() == -1)
                animations.append(child);
        }
        // With an empty list both all_of and none_of are true, and the checks below would pass
        // without testing anything.
        QVERIFY(!animations.isEmpty());
        const auto running
            = [&] { return std::all_of(animations.cbegin(), animations.cend(), [](const QObject* a) { return a->property("running").toBool(); }); };
        // Asks that none is running, which is stricter than not all running: one animation left
        // turning keeps this false.
        const auto stopped
            = [&] { return std::none_of(animations.cbegin(), animations.cend(), [](const QObject* a) { return a->property("running").toBool(); }); };
        QVERIFY(running());
        item->setVisible(false);
        // Hiding the item stops the animations directly, so there is no wait; only the window
        // changes below are waited for.
        QVERIFY(stopped());
        item->setVisible(true);
        QVERIFY(running());
        // Its window minimised or hidden: nothing to see, nothing turns.
        QQuickWindow& window = m_ui->scene().window();
        window.showMinimized();
        QTRY_VERIFY(stopped());
        // The loader has to start again before the window is hidden, so that each of the two
        // reasons for stopping is seen separately.
        window.showNormal();
        QTRY_VERIFY(running());
        window.hide();
        QTRY_VERIFY(stopped());
        window.show();
        QTRY_VERIFY(running());
    }

    void divider_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void divider()
    {
        QFETCH(bool, dark);
        m_ui->setDark(dark);
        QVERIFY(m_ui->load(
            "ZvDivider { objectName: 'd'; width: 400; label: 'ou' }\nZvDivider { objectName: 'c'; y: 40; width: 400; label: 'ou'; color: '#FFFF0000' }"));
        QQuickItem* label = m_ui->itemIn(u"d"_s, u"dividerLabel"_s);
        QQuickItem* left = m_ui->itemIn(u"d"_s, u"dividerLeft"_s);
        QQuickItem* right = m_ui->itemIn(u"d"_s, u"dividerRight"_s);
        // The label is given as "ou" and shown in capitals.
        QCOMPARE(label->property("text").toString(), u"OU"_s);
        QCOMPARE(label->property("textStyle").value<ZvTextStyle>().size, 10.0);
        QCOMPARE(colorOf(label), dark ? argb(ZvPalette::dark().textFaint) : argb(ZvPalette::light().textFaint));
        QCOMPARE(left->height(), 1.0);
        QCOMPARE(colorOf(left), dark ? argb(ZvPalette::dark().divider) : argb(ZvPalette::light().divider));
        QCOMPARE(left->x(), 0.0);
        // The positions are compared without mapping, within the divider itself. The left line
        // starts at 0, the right one ends at 400, and the label lies between them with 12 on each
        // side.
        QCOMPARE(label->x() - (left->x() + left->width()), 12.0);
        QCOMPARE(right->x() - (label->x() + label->width()), 12.0);
        QCOMPARE(right->x() + right->width(), 400.0);
        // A colour set on the divider replaces the theme's colour on the line, in the light and
        // the dark row alike.
        QCOMPARE(colorOf(m_ui->itemIn(u"c"_s, u"dividerRight"_s)), argb(0xFFFF0000));
    }

    // Without a label the divider is one unbroken line, not two halves around an empty gap.
    void dividerWithoutLabel()
    {
        QVERIFY(m_ui->load("ZvDivider { objectName: 'd'; width: 400 }"));
        QQuickItem* left = m_ui->itemIn(u"d"_s, u"dividerLeft"_s);
        QCOMPARE(left->x(), 0.0);
        // The left line takes over the full width, while the right line and the label still exist
        // but are hidden.
        QCOMPARE(left->width(), 400.0);
        QVERIFY(!m_ui->itemIn(u"d"_s, u"dividerRight"_s)->isVisible());
        QVERIFY(!m_ui->itemIn(u"d"_s, u"dividerLabel"_s)->isVisible());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for its
// meta-object, through which Qt Test finds the slots, to be built.
ORVANTIS_TEST_MAIN(TestUiDisplaySkeletons)
#include "tst_ui_display_skeletons.moc"
