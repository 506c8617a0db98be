// The tour bubble's placement beside its target, its card driven through QML (counter, buttons,
// Skip and the close control), and the demo banner's compact form.

#include "app/demo/tour_bubble_layout.h"
#include "app/demo/tour_model.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/theme/zv_fonts.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace demo_ui_bubble {

// Builds a scene whose root is the bubble itself, so the tests can spy on its signals at
// scene.root(). The props are pasted in as QML source after the defaults. QML rejects a property
// assigned twice in one object, so a row must not set width, height, tourTitle, stepTitle or text
// again.
QByteArray bubbleScene(const QByteArray& props)
{
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.App\nTourBubble {\n width: 1280; height: 800\n"
           " tourTitle: \"Premiers pas\"; stepTitle: \"Titre\"; text: \"Texte\"\n"
        + props + "\n}\n";
}

// Reads what a named control shows. A non-empty label wins over text, so one helper serves
// controls that carry either property. A name that is not found gives an empty string, which then
// fails the comparison with the expected text instead of dereferencing null.
QString textOf(QmlScene& scene, const QString& name)
{
    QObject* o = scene.find(name);
    if (!o)
        o = findItem(scene.root(), name);
    return o ? o->property("label").isValid() && !o->property("label").toString().isEmpty() ? o->property("label").toString() : o->property("text").toString()
             : QString();
}

} // namespace demo_ui_bubble

using namespace demo_ui_bubble;

// The placement, arrow and width tests call TourBubbleLayout with plain numbers and need no scene;
// the others load a fresh QML scene for each row.
class TstDemoUiBubble : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test function, so the fonts are there before a scene lays out its
    // text.
    void initTestCase() { ZvFonts::ensureLoaded(); }

    // Expected positions are the card's top-left corner. The gap to the target is 14, and a card
    // pushed back inside keeps 16 from the window's edge. A card beside the target takes its top;
    // one above or below is centred on it: for "room below", x = 650 - 190 = 460 and y = 80 + 14 =
    // 94.
    void placement_data()
    {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<bool>("hasTarget");
        QTest::addColumn<int>("placement");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPointF>("pos");
        const QSizeF wide(1280, 800);
        const qreal cw = 380;
        const qreal ch = 260;
        // Sidebar entry: to its right even with room below.
        QTest::newRow("sidebar entry") << wide << QRectF(8, 100, 240, 40) << true << int(DemoPlacement::Auto) << int(TourBubbleSide::Right)
                                       << QPointF(248 + 14, 100);
        QTest::newRow("room below") << wide << QRectF(500, 40, 300, 40) << true << int(DemoPlacement::Auto) << int(TourBubbleSide::Bottom)
                                    << QPointF(650 - cw / 2, 80 + 14);
        // Below, the card would end at 740 + 14 + 260 = 1014, past the window's 800, so it goes
        // above, at y 426.
        QTest::newRow("only room above") << wide << QRectF(500, 700, 300, 40) << true << int(DemoPlacement::Auto) << int(TourBubbleSide::Top)
                                         << QPointF(650 - cw / 2, 700 - 14 - ch);
        QTest::newRow("asks left, has room") << wide << QRectF(900, 300, 200, 40) << true << int(DemoPlacement::Left) << int(TourBubbleSide::Left)
                                             << QPointF(900 - 14 - cw, 300);
        // A requested side without room is given up: on the right the card would end at 1200 + 14
        // + 380 = 1594, past 1280. Below, centring on 1100 gives x 910, which is pushed back to
        // 884.
        QTest::newRow("asks right, no room") << wide << QRectF(1000, 300, 200, 40) << true << int(DemoPlacement::Right) << int(TourBubbleSide::Bottom)
                                             << QPointF(1280 - cw - 16, 354);
        QTest::newRow("asks top, no room") << wide << QRectF(500, 40, 300, 40) << true << int(DemoPlacement::Top) << int(TourBubbleSide::Bottom)
                                           << QPointF(650 - cw / 2, 94);
        // A target filling the window: below (ties go below), pushed back inside over the target.
        QTest::newRow("no room anywhere") << wide << QRectF(0, 0, 1280, 800) << true << int(DemoPlacement::Auto) << int(TourBubbleSide::Bottom)
                                          << QPointF(450, 800 - ch - 16);
        // Without a target the requested side is ignored and the card is centred in the window, at
        // (450, 270).
        QTest::newRow("no target") << wide << QRectF() << false << int(DemoPlacement::Bottom) << int(TourBubbleSide::None)
                                   << QPointF((1280 - cw) / 2, (800 - ch) / 2);
        QTest::newRow("near the right edge") << wide << QRectF(1200, 40, 70, 40) << true << int(DemoPlacement::Auto) << int(TourBubbleSide::Bottom)
                                             << QPointF(1280 - cw - 16, 94);
    }
    void placement()
    {
        QFETCH(QSizeF, window);
        QFETCH(QRectF, target);
        QFETCH(bool, hasTarget);
        QFETCH(int, placement);
        QFETCH(int, side);
        QFETCH(QPointF, pos);
        // The 380 by 260 passed here must stay equal to cw and ch in placement_data, from which
        // the expected positions are worked out.
        const auto g = TourBubbleLayout::place(target, hasTarget, placement, window.width(), window.height(), 380, 260);
        QCOMPARE(g.side, side);
        QCOMPARE(QPointF(g.x, g.y), pos);
        // The arrow is on the edge facing the target, or absent.
        const int opposite[] = { TourBubbleSide::Bottom, TourBubbleSide::Top, TourBubbleSide::Right, TourBubbleSide::Left, TourBubbleSide::None };
        // Indexed by the expected side, so the table holds only while the sides are numbered Top,
        // Bottom, Left, Right, None from 0.
        QCOMPARE(g.arrowSide, opposite[side]);
    }

    void arrowFollowsTheTarget()
    {
        // Below a target at x 600..700: the arrow points at its centre, from the bubble's left.
        auto g = TourBubbleLayout::place(QRectF(600, 40, 100, 40), true, DemoPlacement::Auto, 1280, 800, 380, 260);
        QCOMPARE(g.arrowY, -6.0);
        // Arrow offsets count from the card's own corner: with the card centred at x 460, this is
        // 650 - 460 - 6 = 184.
        QCOMPARE(g.arrowX, 650 - g.x - 6);
        // Beside a small target far down: the arrow is clamped to the upper part of the card.
        g = TourBubbleLayout::place(QRectF(8, 700, 200, 40), true, DemoPlacement::Auto, 1280, 800, 380, 260);
        QCOMPARE(g.side, int(TourBubbleSide::Right));
        QCOMPARE(g.arrowX, -6.0);
        // The target's centre is at y 720, while a 260-high card kept inside the window starts at
        // 540 at the latest. The centre is thus at least 180 down the card, and the limit of 120
        // applies.
        QCOMPARE(g.arrowY, 120.0 - 6);
    }

    // The bubble is 380 wide unless the window less 16 on both sides is narrower: 390 - 32 = 358.
    // The cap is first reached at 412, hence the row at 411.
    void width_data()
    {
        QTest::addColumn<qreal>("window");
        QTest::addColumn<qreal>("width");
        QTest::newRow("phone") << 390.0 << 358.0;
        QTest::newRow("just below") << 411.0 << 379.0;
        QTest::newRow("desktop") << 1280.0 << 380.0;
    }
    void width()
    {
        QFETCH(qreal, window);
        QFETCH(qreal, width);
        QCOMPARE(TourBubbleLayout::bubbleWidth(window), width);
    }

    // The counter shows stepIndex + 1. Without a nextLabel the last step reads "Terminer" and
    // earlier ones "Suivant". Previous is disabled on the first step and while busy.
    void buttons_data()
    {
        QTest::addColumn<QByteArray>("props");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("previousEnabled");
        QTest::addColumn<QString>("next");
        QTest::newRow("one step") << "stepIndex: 0; stepCount: 1"_ba << u"Étape 1/1"_s << false << u"Terminer"_s;
        QTest::newRow("first of three") << "stepIndex: 0; stepCount: 3"_ba << u"Étape 1/3"_s << false << u"Suivant"_s;
        QTest::newRow("middle") << "stepIndex: 1; stepCount: 3"_ba << u"Étape 2/3"_s << true << u"Suivant"_s;
        QTest::newRow("last with own label") << "stepIndex: 2; stepCount: 3; nextLabel: \"Importer\""_ba << u"Étape 3/3"_s << true << u"Importer"_s;
        QTest::newRow("busy") << "stepIndex: 1; stepCount: 3; busy: true"_ba << u"Étape 2/3"_s << false << u"Suivant"_s;
    }
    void buttons()
    {
        QFETCH(QByteArray, props);
        QFETCH(QString, counter);
        QFETCH(bool, previousEnabled);
        QFETCH(QString, next);
        QmlScene scene(1280, 800);
        QVERIFY2(scene.load(bubbleScene(props)), qPrintable(scene.errors().join(u'\n')));
        QCOMPARE(textOf(scene, u"tourStepCounter"_s), counter);
        QCOMPARE(findItem(scene.root(), u"tourPrevious"_s)->property("disabled").toBool(), !previousEnabled);
        QCOMPARE(textOf(scene, u"tourNext"_s), next);

        // SIGNAL() is looked up by name at run time, so a renamed signal still compiles and only
        // shows up when the test runs.
        QSignalSpy nexts(scene.root(), SIGNAL(nextRequested()));
        QSignalSpy previous(scene.root(), SIGNAL(previousRequested()));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(scene.root(), u"tourNext"_s)));
        // Next has been clicked just before, yet in "first of three" Previous must still send
        // nothing: the bubble only asks for a step and does not advance stepIndex itself.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(scene.root(), u"tourPrevious"_s)));
        // Taken from the word in the props' text, whatever its value, so a row that is not busy
        // must leave the property out.
        const bool busy = props.contains("busy");
        QCOMPARE(nexts.count(), busy ? 0 : 1);
        QCOMPARE(previous.count(), previousEnabled ? 1 : 0);
    }

    void closeAndSkipEndTheTour_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("idle") << false;
        QTest::newRow("busy") << true;
    }
    void closeAndSkipEndTheTour()
    {
        QFETCH(bool, busy);
        QmlScene scene(1280, 800);
        QVERIFY(scene.load(bubbleScene(busy ? "busy: true"_ba : ""_ba)));
        QSignalSpy stops(scene.root(), SIGNAL(stopRequested()));
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(scene.root(), u"tourClose"_s)));
        QCOMPARE(stops.count(), 1);
        // Skip stops too, except while the step is being entered.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(findItem(scene.root(), u"tourSkip"_s)));
        // The spy keeps counting from the close click: idle, Skip brings it to 2; busy, it stays
        // at 1.
        QCOMPARE(stops.count(), busy ? 1 : 2);
    }

    void bubbleSitsBesideItsTarget()
    {
        QmlScene scene(1280, 800);
        QVERIFY(scene.load(bubbleScene("hasTarget: true; targetRect: Qt.rect(8, 100, 240, 40)"_ba)));
        QQuickItem* card = findItem(scene.root(), u"tourBubble"_s);
        // 262 is the target's right edge, 8 + 240, plus the gap of 14. The comparison retries
        // because the position may settle after loading; y and width are read once it has.
        QTRY_COMPARE(card->x(), 262.0);
        QCOMPARE(card->y(), 100.0);
        QCOMPARE(card->width(), 380.0);
        QVERIFY(findItem(scene.root(), u"tourBubbleArrow"_s)->isVisible());
    }

    // Compact hides the tours button, shortens the exit label and drops the words on fictitious
    // data from the text.
    void compactBanner_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QString>("exit");
        QTest::newRow("full") << false << u"Quitter la démo"_s;
        QTest::newRow("compact") << true << u"Quitter"_s;
    }
    void compactBanner()
    {
        QFETCH(bool, compact);
        QFETCH(QString, exit);
        QmlScene scene(1280, 200);
        QVERIFY(scene.load("import QtQuick\nimport Orvantis.App\nDemoBanner { width: 1200; compact: "_ba + (compact ? "true" : "false") + " }\n"));
        QQuickItem* tours = findItem(scene.root(), u"demoBannerTours"_s);
        QCOMPARE(tours->isVisible(), !compact);
        QCOMPARE(findItem(scene.root(), u"demoBannerExit"_s)->property("label").toString(), exit);
        QCOMPARE(findItem(scene.root(), u"demoBannerText"_s)->property("text").toString().contains(u"fictives"_s), !compact);
        // The hidden button of the compact form cannot be clicked, so its signal is checked in the
        // full form only.
        if (!compact) {
            QSignalSpy toursAsked(scene.root(), SIGNAL(toursRequested()));
            QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(tours));
            QCOMPARE(toursAsked.count(), 1);
        }
    }
};

ORVANTIS_TEST_MAIN(TstDemoUiBubble)
#include "tst_demo_ui_bubble.moc"
