/*
 * Exercises the registry that maps string ids to on-screen items, using bare items placed in a
 * window that is resized but never shown. Setting an id on a target registers it, and destroying
 * or renaming the target ends that entry, so the tests steer the registry purely through the
 * lifetime, size and visibility of the items they hold. Lookups answer immediately, while the wait
 * functions return tasks that the tests run to their end with await. Registry state is shared by
 * all tests, so each target must be gone before the next test starts.
 */
#include "app/demo/spotlight_targets.h"
#include "await.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace demotargetstest {

// The visual parent set here does not own the item, so the returned pointer is its only owner.
// Resetting that pointer is how a test makes a target disappear.
std::unique_ptr<ZvDemoTarget> targetIn(QQuickItem* parent, const QString& id, qreal width = 40, qreal height = 20)
{
    auto target = std::make_unique<ZvDemoTarget>();
    target->setParentItem(parent);
    target->setSize(QSizeF(width, height));
    target->setTargetId(id);
    return target;
}

}

/** Where the parts that tours point at are, and waiting for them to appear. */
class TestAppDemoTargets : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* root() const { return m_window->contentItem(); }

private Q_SLOTS:
    // The waits below are as short as 30 ms. Polling every 5 ms leaves room for about six looks
    // within that time.
    void initTestCase() { DemoTargetRegistry::setPollInterval(5ms); }
    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 300);
    }
    void cleanup() { m_window.reset(); }

    // The size limit is pinned from both sides: 2 x 2 counts as present, while a width of 1 or a
    // height of 0 does not, even when the other side is 20 or 40.
    void presence_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<bool>("present");
        QTest::newRow("laid out") << 40.0 << 20.0 << true << true << true;
        QTest::newRow("two pixels is enough") << 2.0 << 2.0 << true << true << true;
        QTest::newRow("collapsed to one pixel wide") << 1.0 << 20.0 << true << true << false;
        QTest::newRow("collapsed to zero high") << 40.0 << 0.0 << true << true << false;
        QTest::newRow("hidden") << 40.0 << 20.0 << false << true << false;
        QTest::newRow("not in a window") << 40.0 << 20.0 << true << false << false;
    }
    void presence()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(bool, visible);
        QFETCH(bool, inWindow);
        QFETCH(bool, present);
        // An item without a window serves as parent, so the target has a parent but still no
        // window. It is declared before the target and therefore outlives it.
        QQuickItem detached;
        auto target = demotargetstest::targetIn(inWindow ? root() : &detached, u"tags.list"_s, width, height);
        target->setPosition(QPointF(30, 50));
        target->setVisible(visible);
        QCOMPARE(DemoTargetRegistry::rectOf(u"tags.list"_s).has_value(), present);
        // The first id has no registration, so a hit here means the lookup passed over it and went
        // on to the second.
        QCOMPARE(DemoTargetRegistry::firstMounted({ u"other.part"_s, u"tags.list"_s }).has_value(), present);
        // The optional may only be dereferenced in the rows that expect a value. The rectangle is
        // in global coordinates: position (30, 50) is mapped from the window's content item, and
        // the size stays as set.
        if (present)
            QCOMPARE(*DemoTargetRegistry::rectOf(u"tags.list"_s), QRectF(m_window->contentItem()->mapToGlobal(QPointF(30, 50)), QSizeF(width, height)));
    }

    void latestRegistrationWinsUntilItEnds()
    {
        auto page = demotargetstest::targetIn(root(), u"customers.form"_s);
        auto modal = demotargetstest::targetIn(root(), u"customers.form"_s, 100, 60);
        QCOMPARE(DemoTargetRegistry::contextOf(u"customers.form"_s), modal.get());
        // Collapsing the modal leaves it registered but not present, so the lookup falls back to
        // the older page target with the same id.
        modal->setWidth(0);
        QCOMPARE(DemoTargetRegistry::contextOf(u"customers.form"_s), page.get());
        // The width is restored before the modal is destroyed, so the page answering next is due
        // to the ended registration and not to the collapsed size.
        modal->setWidth(100);
        modal.reset();
        QCOMPARE(DemoTargetRegistry::contextOf(u"customers.form"_s), page.get());
        QCOMPARE(DemoTargetRegistry::registrationCount(u"customers.form"_s), 1);
        page.reset();
        QCOMPARE(DemoTargetRegistry::registrationCount(u"customers.form"_s), 0);
        QVERIFY(!DemoTargetRegistry::rectOf(u"customers.form"_s));
    }

    void renamedTargetKeepsOneRegistration()
    {
        auto target = demotargetstest::targetIn(root(), u"documents.row"_s);
        target->setTargetId(u"documents.row.status"_s);
        QCOMPARE(DemoTargetRegistry::registrationCount(u"documents.row"_s), 0);
        QCOMPARE(DemoTargetRegistry::registrationCount(u"documents.row.status"_s), 1);
        QCOMPARE(DemoTargetRegistry::contextOf(u"documents.row.status"_s), target.get());
        // Setting the id it already has must not add a second entry, or the count would become 2.
        target->setTargetId(u"documents.row.status"_s);
        QCOMPARE(DemoTargetRegistry::registrationCount(u"documents.row.status"_s), 1);
    }

    void wrapperTakesItsChildsSize()
    {
        auto target = demotargetstest::targetIn(root(), u"shell.globalSearch"_s, 0, 0);
        // The constructor argument makes the target both visual parent and owner, so the child
        // needs no deletion of its own.
        auto* child = new QQuickItem(target.get());
        child->setImplicitWidth(120);
        child->setImplicitHeight(32);
        QCOMPARE(target->implicitWidth(), 120.0);
        QCOMPARE(target->implicitHeight(), 32.0);
        // A change after the first measurement must come through too: the wrapper follows from 120
        // to 90 rather than keeping the largest width seen.
        child->setImplicitWidth(90);
        QCOMPARE(target->implicitWidth(), 90.0);
    }

    // A delay of 0 creates the target before the wait, a positive one creates it during the wait,
    // and -1 means it does not become available. For -1 the row's name decides whether a
    // registration existed earlier.
    void waits_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("appearAfterMs");
        QTest::addColumn<bool>("expected");
        QTest::newRow("already there") << QStringList { u"tags.list"_s } << 0 << true;
        QTest::newRow("late target") << QStringList { u"tags.list"_s } << 40 << true;
        QTest::newRow("late fallback") << QStringList { u"never.there"_s, u"tags.list"_s } << 40 << true;
        QTest::newRow("never comes") << QStringList { u"never.there"_s } << -1 << false;
        QTest::newRow("registration gone") << QStringList { u"tags.list"_s } << -1 << false;
        QTest::newRow("registration renamed away") << QStringList { u"tags.list"_s } << -1 << false;
    }
    void waits()
    {
        QFETCH(QStringList, ids);
        QFETCH(int, appearAfterMs);
        QFETCH(bool, expected);
        std::unique_ptr<ZvDemoTarget> target;
        if (appearAfterMs == 0)
            target = demotargetstest::targetIn(root(), u"tags.list"_s);
        else if (appearAfterMs > 0)
            QTimer::singleShot(appearAfterMs, this, [&] { target = demotargetstest::targetIn(root(), u"tags.list"_s); });
        else if (QString::fromLatin1(QTest::currentDataTag()) == u"registration gone"_s) {
            auto gone = demotargetstest::targetIn(root(), u"tags.list"_s);
            gone.reset();
        } else if (QString::fromLatin1(QTest::currentDataTag()) == u"registration renamed away"_s) {
            // The item stays alive and visible under another id, so the wait must go by the
            // current id and not by the item's existence.
            target = demotargetstest::targetIn(root(), u"tags.list"_s);
            target->setTargetId(u"tags.form"_s);
        }
        // The 10 s is a ceiling, not a pause: a target that appears after 40 ms ends the wait soon
        // after. Rows expecting failure use up their whole limit, hence the short 60 ms.
        const bool found = await(DemoTargetRegistry::waitForAny(ids, appearAfterMs > 0 ? 10s : 60ms));
        QCOMPARE(found, expected);
    }

    void waitForSingleId()
    {
        auto target = demotargetstest::targetIn(root(), u"shell.demoBanner"_s);
        QVERIFY(await(DemoTargetRegistry::waitFor(u"shell.demoBanner"_s, 50ms)));
        QVERIFY(!await(DemoTargetRegistry::waitFor(u"shell.other"_s, 30ms)));
    }

    void waitForAnyOfNothingAnswersAtOnce()
    {
        // The result alone would also be false after a full timeout. Only the clock tells an
        // immediate answer from one that used up the 60 s.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!await(DemoTargetRegistry::waitForAny({}, 60s)));
        QVERIFY(clock.elapsed() < 5000);
    }

    void ensureVisibleScrollsAnOffScreenTarget()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nFlickable { width: 200; height: 100; contentWidth: 200; contentHeight: 1000 }", QUrl());
        std::unique_ptr<QQuickItem> flickable(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(flickable, qPrintable(component.errorString()));
        flickable->setParentItem(root());
        // Items scroll with a Flickable only when they sit in its content item, so the target is
        // parented there and not to the Flickable itself.
        auto* content = flickable->property("contentItem").value<QQuickItem*>();
        auto target = demotargetstest::targetIn(content, u"documents.row.status"_s, 200, 20);
        target->setY(700);
        // At y 700 the target lies far below the 100 pixel high viewport, yet it counts as
        // present: being scrolled out of view is not the same as being absent.
        QVERIFY(DemoTargetRegistry::rectOf(u"documents.row.status"_s));
        await(DemoTargetRegistry::ensureVisible(u"documents.row.status"_s));
        // The target's centre, 700 + 10 = 710, ends up in the middle of the viewport, 50 below its
        // top, which gives 660. The furthest scroll position is 1000 - 100 = 900, so no clamping
        // affects the result.
        QCOMPARE(flickable->property("contentY").toReal(), 700.0 + 10 - 50);
        // An id without a target must still let the task finish, otherwise this await would not
        // return.
        await(DemoTargetRegistry::ensureVisible(u"not.mounted"_s));
    }
};

ORVANTIS_TEST_MAIN(TestAppDemoTargets)
#include "tst_app_demo_targets.moc"
