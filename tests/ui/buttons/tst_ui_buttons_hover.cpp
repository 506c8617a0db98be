#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_frame_upkeep.h"
#include "ui/components/buttons/zv_hover.h"

#include <QCursor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Two regions side by side (tappable "a", inactive "off") above a mouse area that counts the
// presses that reach it, and a region without a tap handler ("bare") over that area.
const QByteArray kScene = R"qml(
import QtQuick
import Orvantis.Ui
Item {
    width: 400; height: 200
    property int taps: 0
    property int belowPresses: 0
    property var log: []
    MouseArea { anchors.fill: parent; onPressed: belowPresses++ }
    ZvHover {
        objectName: "a"; x: 0; y: 0; width: 100; height: 100
        onTapped: taps++
        onHoverChanged: (h) => log.push("a:" + h)
    }
    ZvHover {
        objectName: "off"; x: 150; y: 0; width: 100; height: 100
        active: false
        onTapped: taps++
        onHoverChanged: (h) => log.push("off:" + h)
    }
    ZvHover { objectName: "bare"; x: 300; y: 0; width: 100; height: 100 }
}
)qml";

QStringList logOf(const QmlScene& scene)
{
    return scene.root()->property("log").toStringList();
}

}

/** Hover and pressed tracking of ZvHover, its tap, and releasing every region at once. */
class TestUiButtonsHover : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QmlScene> m_scene;
    ZvHover* region(const QString& name) const { return qobject_cast<ZvHover*>(m_scene->find(name)); }
    void moveTo(QPoint p) { QTest::mouseMove(&m_scene->window(), p); }

private Q_SLOTS:
    void init()
    {
        m_scene = std::make_unique<QmlScene>(400, 200);
        QVERIFY2(m_scene->load(kScene), qPrintable(m_scene->errors().join(u'\n')));
        // A new window may see the pointer over "a": move it away (Qt drops a move to the point
        // it was last at, hence two) and forget that hover.
        moveTo({ 380, 180 });
        moveTo({ 390, 190 });
        QTRY_VERIFY(!region(u"a"_s)->pointerOver());
        m_scene->root()->setProperty("log", QVariantList());
    }
    void cleanup() { m_scene.reset(); }

    void enterPressTapLeave()
    {
        ZvHover* a = region(u"a"_s);
        QVERIFY(a);
        QSignalSpy tapped(a, &ZvHover::tapped);
        QVERIFY(a->tappable());
        QCOMPARE(a->cursor().shape(), Qt::PointingHandCursor);
        moveTo({ 50, 50 });
        QVERIFY(a->hovered());
        QVERIFY(!a->pressed());
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, { 50, 50 });
        QVERIFY(a->hovered() && a->pressed());
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, { 50, 50 });
        QVERIFY(a->hovered() && !a->pressed());
        QCOMPARE(m_scene->root()->property("taps").toInt(), 1);
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(m_scene->root()->property("belowPresses").toInt(), 0);
        moveTo({ 390, 190 });
        QVERIFY(!a->hovered());
        QCOMPARE(logOf(*m_scene), QStringList({ u"a:true"_s, u"a:false"_s }));
    }

    void inactiveRegionFollowsThePointerButShowsNoHover()
    {
        ZvHover* off = region(u"off"_s);
        QVERIFY(!off->tappable());
        QCOMPARE(off->cursor().shape(), Qt::ArrowCursor);
        QSignalSpy hoveredChanged(off, &ZvHover::hoveredChanged);
        moveTo({ 200, 50 });
        QVERIFY(off->pointerOver());
        QVERIFY(!off->hovered());
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, { 200, 50 });
        QVERIFY(!off->pressed());
        QCOMPARE(m_scene->root()->property("taps").toInt(), 0);
        moveTo({ 390, 190 });
        QCOMPARE(hoveredChanged.size(), 0);
        QCOMPARE(logOf(*m_scene), QStringList({ u"off:true"_s, u"off:false"_s }));
        // A cursor given explicitly is used even while inactive.
        off->setCursorShape(Qt::IBeamCursor);
        QCOMPARE(off->cursor().shape(), Qt::IBeamCursor);
        // Becoming active while the pointer is over it shows the hover at once.
        moveTo({ 200, 50 });
        off->setActive(true);
        QVERIFY(off->hovered());
        QCOMPARE(hoveredChanged.size(), 1);
    }

    void regionWithoutHandlerLetsPressesThrough()
    {
        ZvHover* bare = region(u"bare"_s);
        QVERIFY(!bare->tappable());
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, { 350, 50 });
        QCOMPARE(m_scene->root()->property("belowPresses").toInt(), 1);
        QVERIFY(!bare->pressed());
        QVERIFY(bare->hovered());
    }

    // A handler made tappable by a QML Connections object, then by a C++ connection.
    void tappableFollowsItsTapListeners_data()
    {
        QTest::addColumn<bool>("fromQml");
        QTest::newRow("QML Connections") << true;
        QTest::newRow("C++ connection") << false;
    }
    void tappableFollowsItsTapListeners()
    {
        QFETCH(bool, fromQml);
        ZvHover* bare = region(u"bare"_s);
        QSignalSpy tappableChanged(bare, &ZvHover::tappableChanged);
        QVERIFY(!bare->tappable());

        std::unique_ptr<QObject> listener;
        QMetaObject::Connection connection;
        int heard = 0;
        if (fromQml) {
            QQmlComponent component(&m_scene->engine());
            component.setData("import QtQuick\nConnections { property int heard: 0; function onTapped() { heard++ } }", QUrl(u"qrc:/tests/Listener.qml"_s));
            listener.reset(component.createWithInitialProperties({ { u"target"_s, QVariant::fromValue<QObject*>(bare) } }));
            QVERIFY2(listener, qPrintable(component.errorString()));
        } else {
            connection = connect(bare, &ZvHover::tapped, this, [&heard] { ++heard; });
        }
        const auto heardCount = [&] { return fromQml ? listener->property("heard").toInt() : heard; };

        QVERIFY(bare->tappable());
        QCOMPARE(bare->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(tappableChanged.size(), 1);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, { 350, 50 });
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, { 360, 50 });
        QCOMPARE(heardCount(), 2);
        QCOMPARE(m_scene->root()->property("belowPresses").toInt(), 0);

        // Inactive: no tap, the press reaches what lies below.
        bare->setActive(false);
        QVERIFY(!bare->tappable());
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, { 350, 50 });
        QCOMPARE(heardCount(), 2);
        QCOMPARE(m_scene->root()->property("belowPresses").toInt(), 1);
        bare->setActive(true);
        QVERIFY(bare->tappable());

        // The listener goes: back to a bare region.
        if (fromQml)
            listener.reset();
        else
            disconnect(connection);
        QTRY_VERIFY(!bare->tappable());
        QCOMPARE(bare->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(tappableChanged.size(), 4);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, { 350, 50 });
        QCOMPARE(m_scene->root()->property("belowPresses").toInt(), 2);
    }

    void dragCancelsTheTapButKeepsTheHover()
    {
        ZvHover* a = region(u"a"_s);
        moveTo({ 20, 50 });
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, { 20, 50 });
        QVERIFY(a->pressed());
        moveTo({ 70, 50 });
        QVERIFY(!a->pressed());
        QVERIFY(a->hovered());
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, { 70, 50 });
        QCOMPARE(m_scene->root()->property("taps").toInt(), 0);
        QVERIFY(a->hovered());
    }

    void leavingWhilePressedClearsBoth()
    {
        ZvHover* a = region(u"a"_s);
        moveTo({ 95, 50 });
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, { 95, 50 });
        moveTo({ 120, 50 });
        QVERIFY(!a->hovered());
        QVERIFY(!a->pressed());
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, { 120, 50 });
        QCOMPARE(m_scene->root()->property("taps").toInt(), 0);
    }

    void releaseAllWithNothingHighlightedCallsNothing()
    {
        QSignalSpy spy(region(u"a"_s), &ZvHover::hoverChanged);
        ZvHover::releaseAll();
        QCOMPARE(spy.size(), 0);
        QVERIFY(logOf(*m_scene).isEmpty());
    }

    void releaseAllClearsHoverAndPress()
    {
        ZvHover* a = region(u"a"_s);
        moveTo({ 50, 50 });
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, { 50, 50 });
        QVERIFY(a->hovered() && a->pressed());
        // From QML, as the modal and popover layers call it.
        QQmlComponent call(&m_scene->engine());
        call.setData("import QtQuick\nimport Orvantis.Ui\nQtObject { Component.onCompleted: ZvHover.releaseAll() }", QUrl(u"qrc:/tests/Release.qml"_s));
        std::unique_ptr<QObject> caller(call.create());
        QVERIFY2(caller, qPrintable(call.errorString()));
        QVERIFY(!a->hovered());
        QVERIFY(!a->pressed());
        QCOMPARE(logOf(*m_scene), QStringList({ u"a:true"_s, u"a:false"_s }));
        // The pointer has not moved: the next move hovers again.
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, { 50, 50 });
        QCOMPARE(m_scene->root()->property("taps").toInt(), 0);
        moveTo({ 51, 50 });
        QVERIFY(a->hovered());
    }

    void releaseAllSurvivesRegionsDestroyedOnTheWay()
    {
        // Releasing the first region deletes the second, which the walk has not reached yet.
        ZvHover* a = region(u"a"_s);
        auto* later = new ZvHover(m_scene->root());
        QPointer<ZvHover> watch(later);
        connect(a, &ZvHover::hoverChanged, later, [later](bool hovering) {
            if (!hovering)
                delete later;
        });
        const auto before = ZvHover::live().size();
        moveTo({ 50, 50 });
        ZvHover::releaseAll();
        QVERIFY(!a->hovered());
        QVERIFY(watch.isNull());
        QCOMPARE(ZvHover::live().size(), before - 1);
    }

    /**
     * A HoverHandler under a resting pointer while the scene changes every frame: the window's hover of each frame
     * reaches the handler again, and the list of the handlers the delivery reached stays that of one frame.
     */
    void frameHoverOverAHandlerHoldsOneFrameOfTargets()
    {
        QmlScene scene(400, 200);
        QVERIFY2(scene.load(R"qml(
import QtQuick
import Orvantis.Ui
Item {
    ZvFrameUpkeep {}
    Rectangle {
        objectName: "hovered"; width: 200; height: 200
        HoverHandler { objectName: "handler" }
    }
    Rectangle {
        x: 300; width: 20; height: 20
        NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
    }
}
)qml"_ba),
            qPrintable(scene.errors().join(u'\n')));
        QObject* handler = scene.find(u"handler"_s);
        QVERIFY(handler);
        QTest::mouseMove(&scene.window(), { 100, 100 });
        QTRY_VERIFY(handler->property("hovered").toBool());
        // Enough frames for the list to have grown by one entry a frame without the trim.
        QSignalSpy frames(&scene.window(), &QQuickWindow::afterAnimating);
        QTRY_VERIFY(frames.size() >= 40);
        QVERIFY2(ZvFrameUpkeep::heldHoverTargets() <= 2, qPrintable(QString::number(ZvFrameUpkeep::heldHoverTargets())));
    }
};

ORVANTIS_TEST_MAIN(TestUiButtonsHover)
#include "tst_ui_buttons_hover.moc"
