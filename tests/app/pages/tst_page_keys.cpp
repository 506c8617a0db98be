// The keyboard over the whole application against the stand-in: Tab reaches every control of every page of the table
// that a press acts on, and F6 steps the focus through the shell's panes.

#include "app/app_services.h"
#include "page_walk_rig.h"
#include "qml_scene.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/buttons/zv_hover.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace page_keys_cases {

/** Whether a press reaches the item: enabled, with a size, and shown (itself and every item above it). */
bool reachable(const QQuickItem* item)
{
    return item->isEnabled() && item->width() > 0 && item->height() > 0 && PageWalk::shown(item);
}

/** Whether a signal of the object has a receiver (a QML handler counts), through QObject's own protected check. */
struct SignalPeek : QObject {
    static bool connected(const QObject* object, const char* signature)
    {
        const int index = object->metaObject()->indexOfSignal(signature);
        return index >= 0 && static_cast<const SignalPeek*>(object)->isSignalConnected(object->metaObject()->method(index));
    }
};

/** A mouse area that acts on a click, without the keyboard's twin beside it (a region of the kit over the same box). */
bool bareClickArea(const QQuickItem* item)
{
    if (!item->inherits("QQuickMouseArea") || !SignalPeek::connected(item, "clicked(QQuickMouseEvent*)"))
        return false;
    const QQuickItem* parent = item->parentItem();
    if (!parent)
        return true;
    const QRectF box(item->position(), item->size());
    const QList<QQuickItem*> siblings = parent->childItems();
    return std::none_of(siblings.cbegin(), siblings.cend(), [&](const QQuickItem* sibling) {
        const auto* hover = qobject_cast<const ZvHover*>(sibling);
        return hover && hover->tappable() && QRectF(sibling->position(), sibling->size()) == box;
    });
}

/** An editor the keyboard types into: Qt's text input or text edit, not read-only. */
bool editable(const QQuickItem* item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) && !item->property("readOnly").toBool();
}

/**
 * The controls below the root that a press acts on: the kit's tappable regions that say they are Tab stops (a region
 * with tabStop false is pressed through another stop: the box beside its label, a list's arrow keys), the editors typed
 * into, and the mouse areas that act on a click (the keyboard
 * never reaches one: it is a fault, unless a region of the kit over the same box takes the keyboard for it). Each stands for itself, or for the control above
 * it that takes the focus in its place (a button's region).
 */
QList<QPointer<QQuickItem>> actingControls(QQuickItem* root)
{
    QList<QPointer<QQuickItem>> found;
    QList<QQuickItem*> stack { root };
    while (!stack.isEmpty()) {
        QQuickItem* item = stack.takeLast();
        if (!PageWalk::drawn(item) || item->opacity() <= 0.0)
            continue;
        const auto* hover = qobject_cast<ZvHover*>(item);
        if (((hover && hover->tappable() && hover->tabStop()) || bareClickArea(item) || editable(item)) && reachable(item))
            found.append(item);
        const QList<QQuickItem*> children = item->childItems();
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            stack.append(children.at(i));
    }
    return found;
}

/** The item itself when Tab stops at it, else the nearest item above it that does (a control's region lies in it). */
QQuickItem* stopOf(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->activeFocusOnTab())
            return at;
    }
    return nullptr;
}

QString described(QQuickItem* item)
{
    QString name;
    for (const QQuickItem* at = item; at && name.isEmpty(); at = at->parentItem())
        name = at->objectName();
    const QString type = QString::fromLatin1(item->metaObject()->className()).section(u"_QML"_s, 0, 0);
    return type + u" in "_s + (name.isEmpty() ? u"?"_s : name);
}

} // namespace page_keys_cases

using namespace page_keys_cases;

class TestPageKeys : public QObject {
    Q_OBJECT

    PageWalkRig m_rig;

    [[nodiscard]] QQuickWindow& window() const { return m_rig.scene().window(); }
    [[nodiscard]] QQuickItem* focused() const { return window().activeFocusItem(); }
    [[nodiscard]] QQuickItem* shown(const QString& name) const { return findVisibleItem(m_rig.scene().root(), name); }
    /** Whether the focus lies in the item named (the item itself or below it). */
    [[nodiscard]] bool focusIn(const QString& name) const
    {
        QQuickItem* pane = shown(name);
        QQuickItem* at = focused();
        return pane && at && (pane == at || pane->isAncestorOf(at));
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        m_rig.start();
        QVERIFY(m_rig.scene().activate());
    }
    void cleanupTestCase() { m_rig.stop(); }

    void tabsReachEveryControl_data()
    {
        QTest::addColumn<QString>("path");
        for (const PageWalk::TablePage& page : PageWalk::table(false))
            QTest::newRow(qPrintable(page.pattern)) << page.path;
    }
    // From the page's first stop, Tab goes round the window's chain back to it; on the way it reaches every control of
    // the page that a press acts on, or the control that takes the focus for it.
    void tabsReachEveryControl()
    {
        QFETCH(QString, path);
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return;
        m_rig.waitStill();
        QQuickItem* page = m_rig.page();
        QVERIFY(page);
        const QList<QPointer<QQuickItem>> controls = actingControls(page);
        QList<QPointer<QQuickItem>> unstopped;
        for (const QPointer<QQuickItem>& control : controls) {
            if (!stopOf(control))
                unstopped.append(control);
        }

        QQuickItem* first = page->nextItemInFocusChain(true);
        if (!first || !page->isAncestorOf(first)) {
            QVERIFY2(controls.isEmpty(), qPrintable(u"no Tab stop on the page, but "_s + QString::number(controls.size()) + u" controls"_s));
            return;
        }
        first->forceActiveFocus(Qt::TabFocusReason);
        QSet<QQuickItem*> reached { first };
        QStringList kept;
        QStringList trail { described(first) }; // where the focus went, for a failure's message
        // A generous bound over the page's controls and the shell's own (sidebar, bar): a chain that never comes back fails.
        const qsizetype bound = controls.size() * 4 + 400;
        qsizetype steps = 0;
        for (; steps < bound; ++steps) {
            QQuickItem* before = focused();
            QTest::keyClick(&window(), Qt::Key_Tab);
            QQuickItem* now = focused();
            if (now == before) {
                // A control that keeps Tab for itself (an editor's indent): the walk steps past it as the chain would.
                kept.append(before ? described(before) : u"nothing"_s);
                now = before ? before->nextItemInFocusChain(true) : nullptr;
                if (!now || now == before)
                    break;
                now->forceActiveFocus(Qt::TabFocusReason);
            }
            if (now == first)
                break;
            reached.insert(now);
            trail.append(described(now));
        }
        QVERIFY2(steps < bound, qPrintable(u"Tab never came back to the page's first stop after "_s + QString::number(bound) + u" presses"_s));

        QStringList skipped;
        for (const QPointer<QQuickItem>& control : controls) {
            if (!control || !reachable(control) || unstopped.contains(control))
                continue;
            if (!reached.contains(stopOf(control)))
                skipped.append(described(control));
        }
        QStringList noStop;
        for (const QPointer<QQuickItem>& control : unstopped) {
            if (control)
                noStop.append(described(control));
        }
        QVERIFY2(noStop.isEmpty(), qPrintable(u"controls that are no Tab stop:\n"_s + noStop.join(u'\n')));
        QVERIFY2(skipped.isEmpty(),
            qPrintable(u"controls Tab skipped:\n"_s + skipped.join(u'\n') + u"\nTab's last stops:\n"_s + trail.mid(trail.size() - 12).join(u'\n')));
        if (!kept.isEmpty())
            qInfo().noquote() << "Tab kept by" << kept.join(u", "_s);
    }

    // F6 goes from the sidebar to the page's first control, on to the floating bar and back to the sidebar; Shift+F6
    // steps back the same way. A focus outside every pane goes to the page.
    void f6StepsThroughThePanes()
    {
        m_rig.open(u"/dashboard"_s);
        if (QTest::currentTestFailed())
            return;
        m_rig.waitStill();
        QQuickItem* page = m_rig.page();
        QVERIFY(page);
        QQuickItem* pageFirst = page->nextItemInFocusChain(true);
        QVERIFY(pageFirst && page->isAncestorOf(pageFirst));

        window().contentItem()->forceActiveFocus();
        QTest::keyClick(&window(), Qt::Key_F6);
        QCOMPARE(focused(), pageFirst);
        // As a Tab would, the key shows the ring of a control that draws one.
        if (focused()->property("focusShown").isValid())
            QVERIFY(focused()->property("focusShown").toBool());

        QTest::keyClick(&window(), Qt::Key_F6);
        QVERIFY2(focusIn(u"floatingActionsBar"_s), qPrintable(focused() ? described(focused()) : u"nothing"_s));
        QTest::keyClick(&window(), Qt::Key_F6);
        QVERIFY2(focusIn(u"shellSidebar"_s), qPrintable(focused() ? described(focused()) : u"nothing"_s));
        QTest::keyClick(&window(), Qt::Key_F6);
        QCOMPARE(focused(), pageFirst);

        QTest::keyClick(&window(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(focusIn(u"shellSidebar"_s));
        QTest::keyClick(&window(), Qt::Key_F6, Qt::ShiftModifier);
        QVERIFY(focusIn(u"floatingActionsBar"_s));
        QTest::keyClick(&window(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(focused(), pageFirst);
    }
};

ORVANTIS_TEST_MAIN(TestPageKeys)
#include "tst_page_keys.moc"
