/*
 * Checks the spotlight's drawing by reading pixels from a rendered scene, and its ring by asking
 * for the geometry directly. The drawing tests load a white page with the spotlight over it,
 * change one property and grab the picture again, so they also show that a setter leads to a
 * repaint. The expected values follow from white being darkened by the scrim's opacity.
 */
#include "app/demo/demo_spotlight.h"
#include "qml_scene.h"
#include "test_env.h"

#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

namespace demospotlighttest {

// White page under a scrim of 0.5: dimmed pixels are about half grey.
constexpr int dimmed = 128;

// White at half opacity is 127.5 per channel; the margin accepts 125 to 131, which covers
// rounding.
bool isDimmed(QRgb pixel)
{
    return qAbs(qRed(pixel) - dimmed) <= 3 && qAbs(qGreen(pixel) - dimmed) <= 3 && qAbs(qBlue(pixel) - dimmed) <= 3;
}

// No margin here: a pixel that the scrim touches even slightly, as on a smoothed edge, does not
// count as clear.
bool isClear(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

}

/** The tours' scrim: where it dims and where its hole lets the page show, as the hole moves. */
class TestAppDemoSpotlight : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holeFollowsItsRect_data()
    {
        QTest::addColumn<QRectF>("hole");
        QTest::addColumn<QList<QPoint>>("clear");
        QTest::addColumn<QList<QPoint>>("dim");
        // The hole spans 200 to 320 across and 150 to 210 down. The points (201, 151) and (318,
        // 151) lie inside that rectangle yet stay dim because the corners are rounded off.
        QTest::newRow("inside the page") << QRectF(200, 150, 120, 60) << QList<QPoint> { { 260, 180 }, { 214, 151 }, { 201, 170 }, { 318, 180 } }
                                         << QList<QPoint> { { 20, 20 }, { 100, 100 }, { 198, 180 }, { 330, 180 }, { 260, 215 }, { 201, 151 }, { 318, 151 } };
        // The corners are cut at most to half of a thin hole's height.
        QTest::newRow("thin hole") << QRectF(50, 50, 200, 10) << QList<QPoint> { { 150, 55 } } << QList<QPoint> { { 150, 45 }, { 50, 50 }, { 150, 62 } };
        // At the page's border the hole is clear up to the first rows, as (50, 1) shows, while its
        // corner at (0, 0) is still cut.
        QTest::newRow("touching the edges") << QRectF(0, 0, 100, 100) << QList<QPoint> { { 50, 50 }, { 50, 1 } }
                                            << QList<QPoint> { { 0, 0 }, { 120, 50 }, { 50, 120 } };
        // The point (90, 85) lies in the hole the scene starts with, so finding it dim proves that
        // the old hole is gone.
        QTest::newRow("no hole: all dimmed") << QRectF() << QList<QPoint> {} << QList<QPoint> { { 20, 20 }, { 90, 85 }, { 260, 180 } };
    }
    void holeFollowsItsRect()
    {
        QFETCH(QRectF, hole);
        QFETCH(QList<QPoint>, clear);
        QFETCH(QList<QPoint>, dim);
        QmlScene scene(400, 300);
        QVERIFY2(scene.load("import QtQuick\nimport Orvantis.App\nRectangle { color: 'white'\n"
                            "DemoSpotlight { objectName: 's'; anchors.fill: parent; scrimOpacity: 0.5; hole: Qt.rect(60, 60, 60, 60) } }"),
            qPrintable(scene.errors().join(u'\n')));
        auto* spotlight = qobject_cast<DemoSpotlight*>(scene.find(u"s"_s));
        QVERIFY(spotlight);
        // First drawn around another rect, then moved: what shows is the new hole.
        QImage shot = scene.grab();
        // The centre of the first hole, which spans 60 to 120 both ways.
        QVERIFY(demospotlighttest::isClear(shot.pixel(90, 90)));
        spotlight->setHole(hole);
        shot = scene.grab();
        for (const QPoint& p : clear)
            QVERIFY2(demospotlighttest::isClear(shot.pixel(p)), qPrintable(u"%1,%2: %3"_s.arg(p.x()).arg(p.y()).arg(shot.pixel(p), 0, 16)));
        for (const QPoint& p : dim)
            QVERIFY2(demospotlighttest::isDimmed(shot.pixel(p)), qPrintable(u"%1,%2: %3"_s.arg(p.x()).arg(p.y()).arg(shot.pixel(p), 0, 16)));
    }

    // The scrim's opacity is the theme's: a change shows without a new hole.
    void scrimOpacityShows()
    {
        QmlScene scene(200, 100);
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.App\nRectangle { color: 'white'\n"
                           "DemoSpotlight { objectName: 's'; anchors.fill: parent; scrimOpacity: 0.5 } }"));
        auto* spotlight = qobject_cast<DemoSpotlight*>(scene.find(u"s"_s));
        QVERIFY(demospotlighttest::isDimmed(scene.grab().pixel(10, 10)));
        spotlight->setScrimOpacity(0.25);
        // A quarter of the white is taken away: 255 * 0.75 is 191.25, read back as 191.
        QCOMPARE(qRed(scene.grab().pixel(10, 10)), 191);
    }

    // The ring lies 3 pixels outside the hole at pulse 0 and 7 at pulse 1, on all sides. A hole 50
    // wide at x 100 thus gives a ring from 97 with width 56, then from 93 with width 64. The
    // opacity falls from 0.95 to 0.4 meanwhile.
    void ringFollowsThePulse()
    {
        DemoSpotlight spotlight;
        spotlight.setHole(QRectF(100, 100, 50, 40));
        spotlight.setPulse(0);
        QCOMPARE(spotlight.ringRect(), QRectF(97, 97, 56, 46));
        QCOMPARE(spotlight.ringRadius(), DemoSpotlight::radius + 3);
        QCOMPARE(spotlight.ringOpacity(), 0.95);
        spotlight.setPulse(1);
        QCOMPARE(spotlight.ringRect(), QRectF(93, 93, 64, 54));
        QCOMPARE(spotlight.ringRadius(), DemoSpotlight::radius + 7);
        // Compared with a small margin because the result may carry a floating-point rounding
        // error.
        QVERIFY(qAbs(spotlight.ringOpacity() - 0.4) < 1e-9);
        // Without a hole there is no ring, even though the pulse is still at 1.
        spotlight.setHole(QRectF());
        QVERIFY(spotlight.ringRect().isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestAppDemoSpotlight)
#include "tst_app_demo_spotlight.moc"
