/*
 * Shows toasts through the shared ZvToasts object and checks what a real QML window makes of them:
 * card order, position, size, colours, and what a click does. A scene has to exist before a toast
 * is shown, because without a host the call returns 0 and adds nothing. The tests then poll until
 * the cards appear, read them back by object name, and compare the toasts() model where its count
 * matters. ZvToasts outlives each scene, so overlays are cleared before and after every test to
 * keep one test's toasts out of the next.
 */
#include "overlay_scene.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Sorting by the top edge in window coordinates makes index 0 the uppermost card, whatever order
// the item tree returns them in. The stacking checks rely on this.
QList<QQuickItem*> cards(QmlScene& scene)
{
    QList<QQuickItem*> list = findItems(scene.root(), u"toastCard"_s);
    std::sort(list.begin(), list.end(), [](QQuickItem* a, QQuickItem* b) { return windowRect(a).top() < windowRect(b).top(); });
    return list;
}

/** Waits until every card has come in (the entrance moves them sideways) and the column is laid out. */
bool settled(QmlScene& scene, int count)
{
    // This is a single check that QTRY_VERIFY repeats, so the list is fetched anew each time:
    // cards may be created or removed between two polls. Tops must strictly increase, which
    // rejects the moment when new cards still share one position.
    const QList<QQuickItem*> list = cards(scene);
    if (list.size() != count)
        return false;
    for (int i = 0; i < list.size(); ++i) {
        if (list[i]->property("entrance").toReal() < 1)
            return false;
        if (i > 0 && windowRect(list[i]).top() <= windowRect(list[i - 1]).top())
            return false;
    }
    return true;
}

QString messageOf(QQuickItem* card)
{
    return card->property("message").toString();
}

// Long enough to push a card to its widest, so the placement rows measure the upper limit and not
// the text.
const QString longText = u"Le document a été enregistré et envoyé à tous les destinataires de la liste de diffusion."_s;
}

/** The toast stack: stacking order, self-closing, taps, placement and the looks of the types. */
class TestUiOverlaysToasts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { clearOverlays(); }
    void cleanup() { clearOverlays(); }

    void toastsStackAndLeaveAfterTheirDelay()
    {
        auto scene = overlayScene(1280, 800);
        ZvToastOptions shortLived;
        // 1500 ms leaves time for both entrances to finish before the first card goes, and still
        // ends within the default five-second wait of QTRY_VERIFY. The second toast keeps the
        // default delay, which has to be longer for it to be alone afterwards.
        shortLived.duration = 1500ms;
        ZvToasts::instance()->show(u"Premier"_s, ZvToasts::Success, shortLived);
        ZvToasts::instance()->show(u"Second"_s, ZvToasts::Info);

        QTRY_VERIFY(settled(*scene, 2));
        const QList<QQuickItem*> both = cards(*scene);
        QCOMPARE(messageOf(both[0]), u"Premier"_s);
        QCOMPARE(messageOf(both[1]), u"Second"_s);
        QCOMPARE(windowRect(both[0]).top(), 16.0);
        // The gap is measured from the first card's actual bottom, so the check holds for whatever
        // height the font gives the card.
        QCOMPARE(windowRect(both[1]).top(), windowRect(both[0]).bottom() + 10);

        // Only the first one's delay runs out; the second is redrawn at the top.
        QTRY_VERIFY(settled(*scene, 1));
        QCOMPARE(messageOf(cards(*scene).first()), u"Second"_s);
        QCOMPARE(windowRect(cards(*scene).first()).top(), 16.0);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 1);
    }

    void fourToastsLeaveInTheOrderShown()
    {
        auto scene = overlayScene(1280, 800);
        for (int i = 0; i < 4; ++i) {
            ZvToastOptions options;
            // Delays are 200, 350, 500 and 650 ms. The 150 ms steps give the polling below time to
            // see each count; closer delays could let two cards go between polls.
            options.duration = std::chrono::milliseconds(200 + 150 * i);
            ZvToasts::instance()->show(u"Toast %1"_s.arg(i), ZvToasts::Info, options);
        }
        QTRY_COMPARE(cards(*scene).size(), 4);
        // With left cards remaining, the oldest survivor is number 4 - left: three left means
        // "Toast 1" is on top, one left means "Toast 3".
        for (int left = 3; left >= 1; --left) {
            QTRY_COMPARE(cards(*scene).size(), left);
            QCOMPARE(messageOf(cards(*scene).first()), u"Toast %1"_s.arg(4 - left));
        }
        QTRY_COMPARE(cards(*scene).size(), 0);
    }

    // Card widths run from 220 to 380 with a 16 pixel margin on each side, and a narrow window
    // overrides the minimum: 400 - 32 = 368 and 240 - 32 = 208. At 480 the available 448 is more
    // than 380, so the upper limit still applies.
    void placement_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qreal>("cardWidth");
        QTest::newRow("wide, short text keeps the minimum") << 1280 << u"OK"_s << 220.0;
        QTest::newRow("wide, long text stops at 380") << 1280 << longText << 380.0;
        QTest::newRow("480 wide: own width") << 480 << longText << 380.0;
        QTest::newRow("400 wide: 16 from both edges") << 400 << longText << 368.0;
        QTest::newRow("240 wide: narrower than the minimum") << 240 << u"OK"_s << 208.0;
    }
    void placement()
    {
        QFETCH(int, windowWidth);
        QFETCH(QString, message);
        QFETCH(qreal, cardWidth);
        auto scene = overlayScene(windowWidth, 600);
        ZvToasts::instance()->show(message, ZvToasts::Success);
        QTRY_VERIFY(settled(*scene, 1));
        QQuickItem* card = cards(*scene).first();
        QCOMPARE(card->width(), cardWidth);
        const QRectF rect = windowRect(card);
        QCOMPARE(rect.right(), windowWidth - 16.0);
        QCOMPARE(rect.top(), 16.0);
        // Below 480 the left margin is binding: 400 - 16 - 368 = 16. In wider windows the card is
        // anchored to the right, so it only has to stay inside the window.
        QVERIFY(rect.left() >= (windowWidth < 480 ? 16.0 : 0.0));
    }

    void tapRunsTheActionOnceAndRemovesTheToast()
    {
        auto scene = overlayScene(1280, 800);
        int taps = 0;
        ZvToastOptions options;
        // Long enough for a slow machine to settle the card before the delay runs out.
        options.duration = 30s;
        // The callback holds a reference to a local counter, so the toast must be gone before this
        // function returns. The tap itself removes it here.
        options.onTap = [&taps] { ++taps; };
        ZvToasts::instance()->show(u"Voir le document"_s, ZvToasts::Info, options);
        QTRY_VERIFY(settled(*scene, 1));
        // The click has to land clear of the close icon, which removes the toast without running
        // the action. A settled card is needed first, as the point is computed from its current
        // position.
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(cards(*scene).first(), 0.3, 0.5));
        QCOMPARE(taps, 1);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 0);
        // The timer was cancelled with the toast: none is left running to act when its delay runs out.
        const QList<QTimer*> timers = ZvToasts::instance()->findChildren<QTimer*>();
        // none_of is also true for an empty list, so the check accepts a timer that was deleted as
        // well as one that was stopped.
        QVERIFY(std::none_of(timers.cbegin(), timers.cend(), [](const QTimer* timer) { return timer->isActive(); }));
        QCOMPARE(taps, 1);
    }

    void closeIconDoesNotRunTheAction()
    {
        auto scene = overlayScene(1280, 800);
        int taps = 0;
        ZvToastOptions options;
        options.onTap = [&taps] { ++taps; };
        ZvToasts::instance()->show(u"Voir le document"_s, ZvToasts::Info, options);
        QTRY_VERIFY(settled(*scene, 1));
        // The icon is looked up inside the card and checked for null, so a renamed item fails here
        // and not in the click below.
        QQuickItem* close = findItem(cards(*scene).first(), u"toastClose"_s);
        QVERIFY(close);
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(close));
        QCOMPARE(taps, 0);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 0);
    }

    void qmlCallerActionAndOptions()
    {
        // The extra QML text becomes part of the scene's root, which is why the test can call
        // raise() and read taps there. The options arrive as a JavaScript object with a function
        // in it, not as ZvToastOptions.
        auto scene = overlayScene(1280, 800,
            "property int taps: 0\n"
            "function raise() { return ZvToasts.show(\"Synchronisé\", ZvToasts.Warning, { title: \"Banque\", duration: 5000, onTap: function() { taps++ } }) "
            "}");
        QVariant id;
        // An untyped QML function returns a QVariant to C++, so the return argument must be
        // declared as one. A positive id tells a shown toast from the 0 given when there is no
        // host.
        QVERIFY(QMetaObject::invokeMethod(scene->root(), "raise", Q_RETURN_ARG(QVariant, id)));
        QVERIFY(id.toInt() > 0);
        QTRY_VERIFY(settled(*scene, 1));
        QQuickItem* card = cards(*scene).first();
        QCOMPARE(card->property("title").toString(), u"Banque"_s);
        QCOMPARE(card->property("type").toInt(), int(ZvToasts::Warning));
        QVERIFY(findItem(card, u"toastTitle"_s)->isVisible());
        QTest::mouseClick(&scene->window(), Qt::LeftButton, {}, windowPoint(card, 0.3, 0.5));
        QCOMPARE(scene->root()->property("taps").toInt(), 1);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 0);
    }

    void noHostShowsNothing()
    {
        // This holds only because the scenes of the other tests are locals, destroyed together
        // with their hosts when those tests end.
        QCOMPARE(ZvToasts::instance()->host(), nullptr);
        QCOMPARE(ZvToasts::instance()->show(u"Perdu"_s, ZvToasts::Error), 0);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 0);
        {
            auto scene = overlayScene(800, 600);
            QVERIFY(ZvToasts::instance()->host());
        }
        // The host went away with its window.
        QCOMPARE(ZvToasts::instance()->show(u"Perdu"_s, ZvToasts::Error), 0);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 0);
    }

    void dismissOfAGoneToastChangesNothing()
    {
        auto scene = overlayScene(800, 600);
        // The tester watches the model's signals during the insertions and removals below and
        // reports an inconsistency as a test failure, even where the final count is right.
        QAbstractItemModelTester tester(ZvToasts::instance()->toasts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int id = ZvToasts::instance()->show(u"Un"_s, ZvToasts::Success);
        ZvToasts::instance()->show(u"Deux"_s, ZvToasts::Success);
        ZvToasts::instance()->dismiss(id);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 1);
        // The id is already gone, so neither a second dismiss nor a tap may touch the remaining
        // toast "Deux".
        ZvToasts::instance()->dismiss(id);
        ZvToasts::instance()->tap(id);
        QCOMPARE(ZvToasts::instance()->toasts()->count(), 1);
    }

    void looksOfTheTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QRgb>("background");
        QTest::addColumn<QRgb>("text");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("icon");
        QTest::newRow("success") << int(ZvToasts::Success) << QRgb(0xFF059669) << QRgb(0xFFFFFFFF) << 0 << u"check_circle"_s;
        QTest::newRow("error") << int(ZvToasts::Error) << QRgb(0xFFDC2626) << QRgb(0xFFFFFFFF) << 0 << u"error"_s;
        QTest::newRow("info") << int(ZvToasts::Info) << QRgb(0xFF4F46E5) << QRgb(0xFFFFFFFF) << 0 << u"info"_s;
        QTest::newRow("warning") << int(ZvToasts::Warning) << QRgb(0xFFF59E0B) << QRgb(0xFFFFFFFF) << 0 << u"warning_rounded"_s;
        QTest::newRow("light") << int(ZvToasts::Light) << QRgb(0xFFFFFFFF) << QRgb(0xFF111827) << 1 << u"notifications"_s;
    }
    void looksOfTheTypes()
    {
        QFETCH(int, type);
        QFETCH(QRgb, background);
        QFETCH(QRgb, text);
        QFETCH(int, border);
        QFETCH(QString, icon);
        auto scene = overlayScene(1280, 800);
        ZvToasts::instance()->show(u"Message"_s, type);
        // Waiting for the card to exist is enough here, since colours and icon do not depend on
        // the entrance having finished.
        QTRY_COMPARE(cards(*scene).size(), 1);
        QQuickItem* card = cards(*scene).first();
        QQuickItem* box = findItem(card, u"toastBox"_s);
        QCOMPARE(box->property("color").value<QColor>().rgba(), background);
        // border is a grouped QML property. QQmlProperty resolves the dotted name, which
        // QObject::property does not.
        QCOMPARE(QQmlProperty::read(box, u"border.width"_s).toInt(), border);
        if (border)
            QCOMPARE(QQmlProperty::read(box, u"border.color"_s).value<QColor>().rgba(), QRgb(0xFFE5E7EB));
        QCOMPARE(findItem(card, u"toastMessage"_s)->property("color").value<QColor>().rgba(), text);
        QCOMPARE(findItem(card, u"toastIcon"_s)->property("icon").toString(), icon);
    }

    void givenIconReplacesTheDefault()
    {
        auto scene = overlayScene(1280, 800);
        ZvToastOptions options;
        options.icon = u"fa-solid fa-building-columns"_s;
        ZvToasts::instance()->show(u"Banque connectée"_s, ZvToasts::Success, options);
        QTRY_COMPARE(cards(*scene).size(), 1);
        QCOMPARE(findItem(cards(*scene).first(), u"toastIcon"_s)->property("icon").toString(), u"fa-solid fa-building-columns"_s);
    }

    void unknownTypeFromQmlLooksLikeInfo()
    {
        auto scene = overlayScene(1280, 800);
        // 42 matches none of the types. The int parameter lets such a value through, and the card
        // must already hold Info, so its looks follow from that type.
        ZvToasts::instance()->show(u"Message"_s, 42);
        QTRY_COMPARE(cards(*scene).size(), 1);
        QCOMPARE(cards(*scene).first()->property("type").toInt(), int(ZvToasts::Info));
    }
};

ORVANTIS_TEST_MAIN(TestUiOverlaysToasts)
#include "tst_ui_overlays_toasts.moc"
