#include "../overlays/overlay_scene.h"
#include "held_key_clock.h"
#include "qml_scene.h"
#include "test_env.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

using namespace Qt::StringLiterals;

namespace pressgatetest {

/** What a page's action tells the gate as it starts (a write, an overlay). */
class ActionProbe : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void start() { ZvPressGate::actionStarted(); }
};

/**
 * A control that starts an action and is replaced by the one that undoes it (register, then cancel), a control that
 * starts nothing, one that opens a confirmation, and a shortcut that saves.
 */
const QByteArray kPressGateScene = R"qml(
    id: root
    property var probe
    property int registers: 0
    property int cancels: 0
    property int plain: 0
    property int saves: 0
    property int under: 0
    property bool registered: false
    ZvButton {
        objectName: "under"; anchors.fill: parent; z: -1
        label: "Dessous"
        onClicked: root.under++
    }
    ZvButton {
        objectName: "register"; x: 20; y: 20; width: 180; height: 40
        visible: !root.registered
        label: "Inscription"
        onClicked: { root.registers++; root.probe.start(); root.registered = true }
    }
    ZvButton {
        objectName: "cancel"; x: 20; y: 20; width: 180; height: 40
        visible: root.registered
        label: "Se désinscrire"
        onClicked: { root.cancels++; root.probe.start(); root.registered = false }
    }
    ZvButton {
        objectName: "plain"; x: 20; y: 80; width: 180; height: 40
        label: "Mois suivant"
        onClicked: root.plain++
    }
    ZvButton {
        objectName: "ask"; x: 20; y: 140; width: 180; height: 40
        label: "Importer"
        onClicked: ZvOverlays.confirm({ title: "Importer ce document ?" })
    }
    TextInput { objectName: "field"; x: 220; y: 20; width: 200; height: 30 }
    Shortcut {
        sequence: "Ctrl+S"
        onActivated: { root.saves++; root.probe.start() }
    }
)qml";

/**
 * A form that sends on Enter (or Ctrl+Enter) in its one-line field and saves on Ctrl+S, and a multi-line field that
 * saves what is typed as it changes (an autosave).
 */
const QByteArray kKeysScene = R"qml(
    id: root
    property var probe
    property int sends: 0
    property int saves: 0
    property string notes
    Item {
        anchors.fill: parent
        ZvSaveShortcut {
            onActivated: { root.saves++; root.probe.start() }
        }
        ZvTextField {
            objectName: "plate"; x: 20; y: 20; width: 200
            onSubmitted: { root.sends++; root.probe.start() }
        }
        ZvTextField {
            objectName: "notes"; x: 20; y: 80; width: 200; minLines: 3; maxLines: 3
            onChanged: text => { root.notes = text; root.probe.start() }
        }
    }
)qml";

} // namespace pressgatetest

using namespace pressgatetest;

/** One press, one action: the presses that follow a press that started an action, within the double-click interval, start nothing. */
class TestUiPressGate : public QObject {
    Q_OBJECT

    ActionProbe m_probe;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QQuickItem* item(const QString& name) const { return findItem(m_scene->root(), name); }
    [[nodiscard]] int count(const char* name) const { return m_scene->root()->property(name).toInt(); }

    /** A click at the point whose press the platform times at `timestamp` (QTest's clock). */
    void clickAt(QPoint point, int timestamp)
    {
        QTest::lastMouseTimestamp = timestamp - 1; // a press adds one
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, Qt::NoModifier, point);
    }

private Q_SLOTS:
    void init()
    {
        clearOverlays();
        m_scene = overlayScene(480, 360, kPressGateScene);
        QVERIFY2(m_scene && m_scene->root(), "the scene did not load");
        m_scene->root()->setProperty("probe", QVariant::fromValue<QObject*>(&m_probe));
        layOut(m_scene->window());
        QTest::lastMouseTimestamp += 10 * ZvPressGate::interval(); // nothing of an earlier test is fresh
    }
    void cleanup()
    {
        clearOverlays();
        m_scene.reset();
    }

    // Presses after one that started an action (on the control that took its place too) start nothing within the
    // interval, and start again past it; presses that start nothing are not held back.
    void pressesWithinTheIntervalStartNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("delays"); // ms from the first press
        QTest::addColumn<int>("registers");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<int>("plain");
        const int past = ZvPressGate::interval() + 60;
        QTest::newRow("twice 40 ms apart") << u"register"_s << QList<int> { 0, 40 } << 1 << 0 << 0;
        QTest::newRow("twice 150 ms apart") << u"register"_s << QList<int> { 0, 150 } << 1 << 0 << 0;
        QTest::newRow("three times 40 ms apart") << u"register"_s << QList<int> { 0, 40, 80 } << 1 << 0 << 0;
        QTest::newRow("three times 80 ms apart") << u"register"_s << QList<int> { 0, 80, 160 } << 1 << 0 << 0;
        QTest::newRow("past the interval: register, then cancel") << u"register"_s << QList<int> { 0, past } << 1 << 1 << 0;
        QTest::newRow("a control that starts nothing") << u"plain"_s << QList<int> { 0, 80, 160 } << 0 << 0 << 3;
    }
    void pressesWithinTheIntervalStartNothing()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, delays);
        QFETCH(int, registers);
        QFETCH(int, cancels);
        QFETCH(int, plain);
        const QPoint point = windowPoint(item(control));
        const int first = QTest::lastMouseTimestamp + 1;
        for (int delay : delays)
            clickAt(point, first + delay);
        QCOMPARE(count("registers"), registers);
        QCOMPARE(count("cancels"), cancels);
        QCOMPARE(count("plain"), plain);
    }

    // A press that opened a confirmation: the next press, on its backdrop, does not close it; one past the interval does.
    void theDialogAPressOpenedTakesNoPressWithinTheInterval()
    {
        const int first = QTest::lastMouseTimestamp + 1;
        clickAt(windowPoint(item(u"ask"_s)), first);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        const QPoint backdrop(8, 350);
        clickAt(backdrop, first + 90);
        QCOMPARE(ZvOverlays::instance()->openCount(), 1);
        clickAt(backdrop, first + ZvPressGate::interval() + 60);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    // A press that ended the confirmation (its button): the next press, on what lay under the button, reaches nothing
    // within the interval; one past the interval does.
    void whatLayUnderAnOverlayAPressEndedTakesNoPressWithinTheInterval()
    {
        int at = QTest::lastMouseTimestamp + 1;
        clickAt(windowPoint(item(u"ask"_s)), at);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 1);
        QQuickItem* accept = nullptr;
        QTRY_VERIFY((accept = findVisibleItem(m_scene->window().contentItem(), u"confirmAccept"_s)) != nullptr);
        layOut(m_scene->window());
        const QPoint point = windowPoint(accept);
        at += 2 * ZvPressGate::interval();
        clickAt(point, at);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        QTRY_VERIFY(!findVisibleItem(m_scene->window().contentItem(), u"confirmAccept"_s)); // its exit has run
        clickAt(point, at + 90);
        QCOMPARE(count("under"), 0);
        clickAt(point, at + ZvPressGate::interval() + 60);
        QCOMPARE(count("under"), 1);
    }

    // What follows typing is the typing's: a write the typed text starts does not hold back the next press; nor does
    // Escape or a select-all in a field count as a press.
    void typingSinceThePressFreesTheNextPress()
    {
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        const QPoint plain = windowPoint(item(u"plain"_s));
        const int first = QTest::lastMouseTimestamp + 1;
        clickAt(plain, first);
        QQuickItem* field = item(u"field"_s);
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(&m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&m_scene->window(), Qt::Key_X);
        m_probe.start(); // an autosave of the typed text
        clickAt(plain, first + 80);
        QCOMPARE(count("plain"), 2);
        const int dropped = ZvPressGate::instance()->dropped();
        QTest::keyClick(&m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        m_probe.start();
        QTest::keyClick(&m_scene->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        m_probe.start();
        QTest::keyClick(&m_scene->window(), Qt::Key_Escape);
        QCOMPARE(ZvPressGate::instance()->dropped(), dropped);
    }

    // The keys that send a form (Enter in a one-line field, Ctrl+Enter, Ctrl+S) go through the gate as a click does: pressed
    // again within the interval they send nothing, past it they send again; Enter in a multi-line field types a new line
    // each time, however soon after an autosave. The keys' spacing is the gate's time, set by the test.
    void formKeysActOnce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("delays"); // ms from the first press
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("saves");
        const int past = ZvPressGate::interval() + 60;
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Enter twice 60 ms apart") << u"plate"_s << int(Qt::Key_Return) << 0 << QList<int> { 0, 60 } << 1 << 0;
        QTest::newRow("Enter twice 150 ms apart") << u"plate"_s << int(Qt::Key_Return) << 0 << QList<int> { 0, 150 } << 1 << 0;
        QTest::newRow("Enter three times") << u"plate"_s << int(Qt::Key_Return) << 0 << QList<int> { 0, 60, 120 } << 1 << 0;
        QTest::newRow("keypad Enter twice") << u"plate"_s << int(Qt::Key_Enter) << 0 << QList<int> { 0, 90 } << 1 << 0;
        QTest::newRow("Enter twice past the interval") << u"plate"_s << int(Qt::Key_Return) << 0 << QList<int> { 0, past } << 2 << 0;
        QTest::newRow("Ctrl+Enter twice") << u"plate"_s << int(Qt::Key_Return) << ctrl << QList<int> { 0, 60 } << 1 << 0;
        QTest::newRow("Ctrl+S twice in a field") << u"plate"_s << int(Qt::Key_S) << ctrl << QList<int> { 0, 60 } << 0 << 1;
        QTest::newRow("Ctrl+S twice past the interval") << u"plate"_s << int(Qt::Key_S) << ctrl << QList<int> { 0, past } << 0 << 2;
        QTest::newRow("Enter twice in a multi-line field") << u"notes"_s << int(Qt::Key_Return) << 0 << QList<int> { 0, 60 } << 0 << 0;
    }
    void formKeysActOnce()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, delays);
        QFETCH(int, sends);
        QFETCH(int, saves);
        auto scene = overlayScene(480, 360, kKeysScene);
        QVERIFY(scene && scene->root());
        scene->root()->setProperty("probe", QVariant::fromValue<QObject*>(&m_probe));
        QVERIFY(scene->activate());
        QQuickItem* editor = findVisibleItem(findItem(scene->root(), field), u"textFieldEditor"_s);
        QVERIFY(editor);
        editor->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(editor->hasActiveFocus());
        HeldKeyClock clock;
        const qint64 first = HeldKeyClock::fresh();
        for (int delay : delays) {
            clock.at(first + delay);
            QTest::keyClick(&scene->window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(scene->root()->property("sends").toInt(), sends);
        QCOMPARE(scene->root()->property("saves").toInt(), saves);
        if (field == "notes"_L1)
            QCOMPARE(scene->root()->property("notes").toString().count(u'\n'), delays.size());
    }

    // A control hidden while it has the focus (register, replaced by cancel) presses nothing more: the focus goes to the
    // control that took its place, which a key past the interval presses; one within the interval presses nothing.
    void keysPressTheControlThatTookThePlaceOfAHiddenOne_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("delay"); // ms after the first press
        QTest::addColumn<int>("registers");
        QTest::addColumn<int>("cancels");
        const int past = ZvPressGate::interval() + 60;
        QTest::newRow("Space past the interval") << int(Qt::Key_Space) << past << 1 << 1;
        QTest::newRow("Enter past the interval") << int(Qt::Key_Return) << past << 1 << 1;
        QTest::newRow("Enter within the interval") << int(Qt::Key_Return) << 90 << 1 << 0;
    }
    void keysPressTheControlThatTookThePlaceOfAHiddenOne()
    {
        QFETCH(int, key);
        QFETCH(int, delay);
        QFETCH(int, registers);
        QFETCH(int, cancels);
        QVERIFY(m_scene->activate());
        QQuickItem* registerRegion = findItem(item(u"register"_s), u"zvButtonHover"_s);
        QQuickItem* cancelRegion = findItem(item(u"cancel"_s), u"zvButtonHover"_s);
        QVERIFY(registerRegion && cancelRegion);
        registerRegion->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(registerRegion->hasActiveFocus());
        HeldKeyClock clock;
        const qint64 first = HeldKeyClock::fresh();
        clock.at(first);
        QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        QCOMPARE(count("registers"), 1);
        QTRY_VERIFY(cancelRegion->hasActiveFocus());
        clock.at(first + delay);
        QTest::keyClick(&m_scene->window(), Qt::Key(key));
        QCOMPARE(count("registers"), registers);
        QCOMPARE(count("cancels"), cancels);
    }

    // A press of the other kind between two presses is the hand moving on: the press after it goes through, within the
    // interval too (the keys' spacing is the gate's time, set by the test; the pointer's is the platform's).
    void aPressOfTheOtherKindEndsTheHeldBackSpan_data()
    {
        QTest::addColumn<bool>("keyFirst");
        QTest::newRow("Enter, a click, Enter") << true;
        QTest::newRow("a click, Space, a click") << false;
    }
    void aPressOfTheOtherKindEndsTheHeldBackSpan()
    {
        QFETCH(bool, keyFirst);
        QVERIFY(m_scene->activate());
        QQuickItem* registerRegion = findItem(item(u"register"_s), u"zvButtonHover"_s);
        QQuickItem* cancelRegion = findItem(item(u"cancel"_s), u"zvButtonHover"_s);
        QQuickItem* plainRegion = findItem(item(u"plain"_s), u"zvButtonHover"_s);
        QVERIFY(registerRegion && cancelRegion && plainRegion);
        HeldKeyClock clock;
        const qint64 firstKey = HeldKeyClock::fresh();
        const int firstClick = QTest::lastMouseTimestamp + 1;
        const QPoint registerPoint = windowPoint(registerRegion);
        if (keyFirst) {
            registerRegion->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(registerRegion->hasActiveFocus());
            clock.at(firstKey);
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
            QCOMPARE(count("registers"), 1);
            QTRY_VERIFY(cancelRegion->hasActiveFocus());
            clickAt(windowPoint(plainRegion), firstClick);
            clock.at(firstKey + 90);
            QTest::keyClick(&m_scene->window(), Qt::Key_Return);
        } else {
            clickAt(registerPoint, firstClick);
            QCOMPARE(count("registers"), 1);
            plainRegion->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(plainRegion->hasActiveFocus());
            clock.at(firstKey);
            QTest::keyClick(&m_scene->window(), Qt::Key_Space);
            clickAt(registerPoint, firstClick + 90);
        }
        QCOMPARE(count("plain"), 1);
        QCOMPARE(count("cancels"), 1);
    }

    // A shortcut pressed twice in a row saves once; pressed again once the interval has passed, it saves again.
    void aShortcutPressedTwiceActsOnce()
    {
        m_scene->window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&m_scene->window()));
        QTest::keyClick(&m_scene->window(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(&m_scene->window(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(count("saves"), 1);
        QElapsedTimer since;
        since.start();
        QTRY_VERIFY(since.elapsed() > ZvPressGate::interval());
        QTest::keyClick(&m_scene->window(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(count("saves"), 2);
    }
};

ORVANTIS_TEST_MAIN(TestUiPressGate)
#include "tst_ui_press_gate.moc"
