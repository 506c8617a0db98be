// The keyboard over the whole application against the stand-in: Tab reaches every control of every page of the table
// that a press acts on, and F6 steps the focus through the shell's panes.

#include "app/app_services.h"
#include "page_walk_rig.h"
#include "qml_scene.h"
#include "test_env.h"
#include "test_motion.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSet>
#include <QTest>
#include <private/qmetaobject_p.h>
#include <private/qobject_p.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace page_keys_cases {

/** Whether a press reaches the item: enabled, with a size, and shown (itself and every item above it), or scrolled to. */
bool reachable(const QQuickItem* item)
{
    return item->isEnabled() && item->width() > 0 && item->height() > 0 && PageWalk::shown(item, PageWalk::OutOfView::shown);
}

/** Whether a signal of the object has a receiver, a QML handler included (QObject asks the QML data through its private side). */
bool signalConnected(const QObject* object, const char* signature)
{
    const int index = object->metaObject()->indexOfSignal(signature);
    return index >= 0 && QObjectPrivate::get(object)->isSignalConnected(uint(QMetaObjectPrivate::signalIndex(object->metaObject()->method(index))));
}

/** A mouse area that acts on a click, without the keyboard's twin beside it (a region of the kit over the same box). */
bool bareClickArea(const QQuickItem* item)
{
    if (!item->inherits("QQuickMouseArea") || !signalConnected(item, "clicked(QQuickMouseEvent*)"))
        return false;
    // The tap beside an overlay that ends it: Escape is its key.
    if (item->objectName().endsWith(u"Barrier"_s))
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
        if (!PageWalk::drawn(item, PageWalk::OutOfView::shown) || item->opacity() <= 0.0)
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

/**
 * The item itself when Tab stops at it, else the nearest item above it that does (a control's region lies in it). A
 * region of the kit is no stop for a region inside it (a table's row for its buttons): the two presses differ.
 */
QQuickItem* stopOf(QQuickItem* item)
{
    const bool region = qobject_cast<const ZvHover*>(item) != nullptr;
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (at->activeFocusOnTab())
            return at != item && region && qobject_cast<const ZvHover*>(at) ? nullptr : at;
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
    PageWalk::WalkShots m_shots;
    qint64 m_keyClock = 1'000'000'000; // the press gate's key clock, held past every key pressed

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

    /** The layer of the overlay on top, when one is open and drawn. */
    [[nodiscard]] static QQuickItem* topLayer()
    {
        const QList<ZvOverlayRequest*> open = ZvOverlays::instance()->openRequests();
        return open.isEmpty() ? nullptr : open.last()->layer();
    }
    /** The page of the path once opened and still; null (the test failed) when it did not come. */
    QQuickItem* opened(const QString& path)
    {
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return nullptr;
        m_rig.waitStill();
        QQuickItem* page = m_rig.page();
        if (!page)
            QTest::qFail("no page", __FILE__, __LINE__);
        return page;
    }
    /** Whether the focus is on the control named (see doneByKeysAlone_data). */
    [[nodiscard]] static bool focusedOn(QQuickItem* focus, const QString& target)
    {
        const QString row = target.contains(u'/') ? target.section(u'/', 0, 0) : QString();
        const QString name = target.section(u'/', -1);
        const auto named = [&name](const QQuickItem* at) {
            const QString label = at->property("label").toString();
            return at->objectName() == name || (name.endsWith(u'*') ? label.startsWith(name.chopped(1)) : label == name);
        };
        int depth = 0;
        const QQuickItem* at = focus;
        for (; at && depth < 6 && !named(at); at = at->parentItem(), ++depth) { }
        if (!at || depth >= 6)
            return false;
        if (row.isEmpty())
            return true;
        for (; at; at = at->parentItem())
            if (at->objectName() == row)
                return true;
        return false;
    }
    /** A key a user presses, well after the last one: the press gate's key clock is held past every earlier key. */
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ZvPressGate::instance()->setTime(m_keyClock += 10 * ZvPressGate::interval());
        QTest::keyClick(&window(), key, modifiers);
    }

    /**
     * From the root's first stop Tab goes round the window's chain back to it (a dialog's without leaving it), and on the
     * way reaches every control below the root that a press acts on. The stops reached, in order; empty on a failure.
     */
    QList<QQuickItem*> walkRound(QQuickItem* root)
    {
        const bool fenced = root != m_rig.page();
        const QList<QPointer<QQuickItem>> controls = actingControls(root);
        QList<QPointer<QQuickItem>> unstopped;
        for (const QPointer<QQuickItem>& control : controls) {
            if (!stopOf(control))
                unstopped.append(control);
        }

        QQuickItem* first = root->nextItemInFocusChain(true);
        if (!first || !root->isAncestorOf(first)) {
            [&] { QVERIFY2(controls.isEmpty(), qPrintable(u"no Tab stop, but "_s + QString::number(controls.size()) + u" controls"_s)); }();
            return {};
        }
        first->forceActiveFocus(Qt::TabFocusReason);
        QSet<QQuickItem*> reached { first };
        QList<QQuickItem*> order { first };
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
            if (fenced && !(now && root->isAncestorOf(now))) {
                [&] { QFAIL(qPrintable(u"Tab left the dialog for "_s + (now ? described(now) : u"nothing"_s))); }();
                return {};
            }
            if (!reached.contains(now))
                order.append(now);
            reached.insert(now);
            trail.append(described(now));
        }
        if (steps >= bound) {
            [&] {
                QFAIL(qPrintable(u"Tab never came back to the first stop after "_s + QString::number(bound) + u" presses; its last stops:\n"_s
                    + trail.mid(trail.size() - 12).join(u'\n')));
            }();
            return {};
        }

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
        if (!noStop.isEmpty() || !skipped.isEmpty()) {
            [&] {
                QVERIFY2(noStop.isEmpty(), qPrintable(u"controls that are no Tab stop:\n"_s + noStop.join(u'\n')));
                QVERIFY2(skipped.isEmpty(),
                    qPrintable(u"controls Tab skipped:\n"_s + skipped.join(u'\n') + u"\nTab's last stops:\n"_s + trail.mid(trail.size() - 12).join(u'\n')));
            }();
            return {};
        }
        if (!kept.isEmpty())
            qInfo().noquote() << "Tab kept by" << kept.join(u", "_s);
        return order;
    }

    /**
     * A long page scrolled to its end a view's height at a time, and back to its top: what it makes or loads as it comes
     * in view (a lazy list's rows, the tiles a grid builds) is there for the walk.
     */
    void scrollThrough(QQuickItem* page)
    {
        QList<QQuickItem*> stack { page };
        QList<QQuickItem*> views;
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeFirst();
            if (!PageWalk::drawn(item))
                continue;
            if (item->inherits("QQuickFlickable") && !item->inherits("QQuickListView") && item->height() > 0
                && item->property("contentHeight").toReal() > item->height() * 1.2) {
                views.append(item);
                continue;
            }
            stack.append(item->childItems());
        }
        for (QQuickItem* view : views) {
            const qreal end = view->property("contentHeight").toReal() - view->height();
            for (qreal y = view->height(); y < end + view->height(); y += view->height()) {
                view->setProperty("contentY", std::min(y, end));
                m_rig.waitStill(20);
            }
            view->setProperty("contentY", 0.0);
        }
        if (!views.isEmpty())
            m_rig.waitStill();
    }

    /**
     * What a stop opens a popover from: a select's box, a date field or a field picked in a popover (a time), a menu's
     * trigger; none for other stops.
     */
    enum class Opener { none, select, date, menu };
    [[nodiscard]] static Opener openerOf(const QQuickItem* stop)
    {
        if (stop->objectName() == u"selectBox"_s)
            return Opener::select;
        if (stop->objectName() == u"dateFieldTap"_s)
            return Opener::date;
        for (const QQuickItem* at = stop->parentItem(); at; at = at->parentItem()) {
            if (PageWalk::madeOf(at, "ZvDropdownMenu"_L1))
                return Opener::menu;
            // A region over a read-only field opens what the field's value is picked in (a date's, a time's).
            if (PageWalk::madeOf(at, "ZvTextField"_L1) && at->property("readOnly").toBool() && qobject_cast<const ZvHover*>(stop))
                return Opener::date;
        }
        return Opener::none;
    }

    /**
     * A dialog (a modal, a sheet, a drawer) holds the keyboard: Tab goes round it and reaches its controls, and each of its
     * selects, date fields and menus opens its popover from the keyboard; ended by Escape, and a select's or a picker's by
     * a choice, the popover gives the focus back to the control that opened it, in the dialog, and the next Tab stays in
     * the dialog.
     */
    void walkDialog(QQuickItem* layer, const QString& name)
    {
        const QList<QQuickItem*> stops = walkRound(layer);
        if (QTest::currentTestFailed())
            return;
        QList<QPointer<QQuickItem>> openers;
        for (QQuickItem* stop : stops) {
            if (openerOf(stop) != Opener::none)
                openers.append(stop);
        }
        QStringList failures;
        int shot = 0;
        for (const QPointer<QQuickItem>& stop : openers) {
            if (!stop || !reachable(stop) || topLayer() != layer)
                continue;
            const Opener kind = openerOf(stop);
            for (const bool byChoice : { false, true }) {
                if (byChoice && kind == Opener::menu)
                    continue; // a menu's entries act (delete, duplicate): Escape ends it
                // A picker with no day to click (a time's) is ended by Escape on its choice's turn as well.
                const QString what = described(stop) + (byChoice ? u", a choice"_s : u", Escape"_s);
                if (!stop || !reachable(stop))
                    break;
                stop->forceActiveFocus(Qt::TabFocusReason);
                const int before = ZvOverlays::instance()->openCount();
                press(Qt::Key_Space);
                QQuickItem* popover = topLayer();
                if (ZvOverlays::instance()->openCount() != before + 1 || !popover || popover == layer) {
                    failures.append(what + u": Space opened nothing"_s);
                    break;
                }
                QTRY_VERIFY(holdsFocus(popover));
                // With ORVANTIS_WALK_SHOTS, each popover open in its dialog as a picture.
                if (m_shots.wanted() && !byChoice)
                    m_shots.add(u"keys"_s, name + u"-"_s + QString::number(++shot), m_rig.stillPicture());
                if (!byChoice || !choose(popover, kind))
                    press(Qt::Key_Escape);
                QTRY_COMPARE(ZvOverlays::instance()->openCount(), before);
                if (topLayer() != layer)
                    break; // the choice ended the dialog as well
                if (stop && reachable(stop) && focused() != stop)
                    failures.append(what + u": the focus went to "_s + (focused() ? described(focused()) : u"nothing"_s));
                else if (!holdsFocus(layer))
                    failures.append(what + u": the focus left the dialog for "_s + (focused() ? described(focused()) : u"nothing"_s));
                press(Qt::Key_Tab);
                if (!holdsFocus(layer))
                    failures.append(what + u": the next Tab left the dialog for "_s + (focused() ? described(focused()) : u"nothing"_s));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        if (!openers.isEmpty())
            qInfo().noquote() << "popovers opened from" << openers.size() << "controls of the dialog";
    }
    [[nodiscard]] bool holdsFocus(const QQuickItem* layer) const
    {
        QQuickItem* at = focused();
        return at && (at == layer || layer->isAncestorOf(at));
    }
    /**
     * A choice in the open popover, as a user makes it: a select's item by the keyboard (Down from its search box, then
     * Return), a picker's day by the pointer (its days take no key). False when it offers none.
     */
    bool choose(QQuickItem* popover, Opener kind)
    {
        if (!QTest::qWaitFor([&] { return popover->property("progress").toReal() == 1.0; }))
            return false;
        if (kind == Opener::date) {
            for (QQuickItem* day : findVisibleItems(popover, u"dayHover"_s)) {
                if (day->isEnabled() && day->property("tappable").toBool()) {
                    QTest::mouseClick(&window(), Qt::LeftButton, {}, day->mapToScene(QPointF(day->width() / 2, day->height() / 2)).toPoint());
                    return true;
                }
            }
            return false;
        }
        if (findVisibleItems(popover, u"selectItem"_s).isEmpty())
            return false;
        if (QQuickItem* search = findVisibleItem(popover, u"selectSearch"_s); search && holdsFocus(search))
            press(Qt::Key_Down);
        for (int tabs = 0; tabs < 4 && !(focused() && focused()->objectName() == u"selectItem"_s); ++tabs)
            press(Qt::Key_Tab);
        if (!(focused() && focused()->objectName() == u"selectItem"_s))
            return false;
        press(Qt::Key_Return);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        m_rig.start();
        QVERIFY(m_rig.scene().activate());
    }
    void cleanupTestCase()
    {
        ZvPressGate::instance()->setTime(std::nullopt);
        m_rig.stop();
    }

    void tabsReachEveryControl_data()
    {
        QTest::addColumn<QString>("path");
        for (const PageWalk::TablePage& page : PageWalk::table(false))
            QTest::newRow(qPrintable(page.pattern)) << page.path;
    }
    // From the page's first stop, Tab goes round the window's chain back to it; on the way it reaches every control of
    // the page that a press acts on, or the control that takes the focus for it. A route that opens a dialog over its page
    // (a form's create or edit route) is walked in the dialog, which holds the keyboard, with its popovers.
    void tabsReachEveryControl()
    {
        QFETCH(QString, path);
        QQuickItem* page = opened(path);
        if (!page)
            return;
        if (QQuickItem* layer = topLayer()) {
            walkDialog(layer, path);
            return;
        }
        scrollThrough(page);
        walkRound(page);
    }

    void dialogsKeepTheKeyboard_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("button"); // the label of the page's button that opens the dialog
        QTest::newRow("vehicle") << u"/vehicles"_s << u"Ajouter un véhicule"_s;
        QTest::newRow("event") << u"/calendar"_s << u"Nouvel événement"_s;
    }
    // A dialog a page's button opens from the keyboard holds it, with its selects, pickers and menus, as walkDialog says.
    void dialogsKeepTheKeyboard()
    {
        QFETCH(QString, path);
        QFETCH(QString, button);
        QQuickItem* page = opened(path);
        if (!page)
            return;
        QQuickItem* opener = nullptr;
        QList<QQuickItem*> stack { page };
        while (!stack.isEmpty() && !opener) {
            QQuickItem* item = stack.takeFirst();
            if (PageWalk::madeOf(item, "ZvButton"_L1) && item->property("label").toString() == button && reachable(item))
                opener = item;
            stack.append(item->childItems());
        }
        QVERIFY2(opener, qPrintable(button));
        QQuickItem* stop = opener->activeFocusOnTab() ? opener : opener->nextItemInFocusChain(true);
        QVERIFY(stop && (stop == opener || opener->isAncestorOf(stop)));
        stop->forceActiveFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QTRY_VERIFY(topLayer());
        QQuickItem* layer = topLayer();
        m_rig.waitStill();
        walkDialog(layer, path + u"-"_s + QString::fromLatin1(QTest::currentDataTag()));
        for (int escapes = 0; escapes < 4 && ZvOverlays::instance()->openCount() > 0; ++escapes)
            press(Qt::Key_Escape);
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }

    void doneByKeysAlone_data()
    {
        // Each act: "tab:<control>" Tab until the focus is on it (its name or label; "<row>/<control>" inside the row;
        // a trailing "*" matches a label's start), "type:<text>", "wait:<name>" until it is shown (an answer's rows), or a
        // key's name (Space, Return, Down).
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("acts");
        QTest::addColumn<QString>("write"); // a part of the path of the write the acts end with
        QTest::newRow("vehicle") << u"/vehicles"_s
                                 << QStringList { u"tab:Ajouter un véhicule"_s, u"Space"_s, u"tab:Marque"_s, u"Space"_s, u"type:Peug"_s, u"Return"_s,
                                        u"tab:Modèle"_s, u"Space"_s, u"Down"_s, u"Return"_s, u"tab:Plaque d'immatriculation"_s, u"type:1-ABC-123"_s,
                                        u"tab:Carburant"_s, u"Space"_s, u"Return"_s, u"tab:Enregistrer"_s, u"Return"_s }
                                 << u"vehicles"_s;
        QTest::newRow("event with an invitee") << u"/calendar"_s
                                               << QStringList { u"tab:Nouvel événement"_s, u"Space"_s, u"tab:agendaFormTitle"_s, u"type:Visite"_s,
                                                      u"tab:agendaInviteQuery"_s, u"type:julie"_s, u"wait:agendaInviteRow"_s, u"tab:agendaInviteRow"_s,
                                                      u"Space"_s, u"wait:agendaInviteChip"_s, u"tab:Envoyer par mail"_s, u"Return"_s }
                                               << u"invit"_s;
        QTest::newRow("invoice") << u"/documents/invoices/create"_s
                                 << QStringList { u"tab:Client"_s, u"Space"_s, u"type:Boul"_s, u"Return"_s, u"tab:Ajouter une ligne"_s, u"Return"_s,
                                        u"type:Conseil"_s, u"tab:Enregistrer"_s, u"Return"_s }
                                 << u"/documents"_s;
        QTest::newRow("bulk Peppol import") << u"/peppol/inbox"_s
                                            << QStringList { u"tab:row0/checkboxPress"_s, u"Space"_s, u"tab:row1/checkboxPress"_s, u"Space"_s,
                                                   u"tab:Importer (*"_s, u"Return"_s, u"Return"_s }
                                            << u"import"_s;
    }
    // A form filled and sent, a bulk action run, with the keyboard alone: Tab, Space, Return, Down and typing.
    void doneByKeysAlone()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, acts);
        QFETCH(QString, write);
        m_rig.open(path);
        if (QTest::currentTestFailed())
            return;
        m_rig.waitStill();
        m_rig.backend().clearRequests();
        QQuickItem* page = m_rig.page();
        QVERIFY(page);
        if (QQuickItem* first = page->nextItemInFocusChain(true))
            first->forceActiveFocus(Qt::TabFocusReason);
        for (const QString& act : acts) {
            if (act.startsWith(u"tab:"_s)) {
                const QString target = act.mid(4);
                int tabs = 0;
                QStringList trail;
                for (; tabs < 300 && !(focused() && focusedOn(focused(), target)); ++tabs) {
                    QTest::keyClick(&window(), Qt::Key_Tab);
                    trail.append((focused() ? described(focused()) : u"nothing"_s)
                        + (topLayer() && focused() && topLayer()->isAncestorOf(focused()) ? u" (in the dialog)"_s : u""_s));
                }
                QVERIFY2(tabs < 300, qPrintable(u"Tab never reached "_s + target + u"; its last stops:\n"_s + trail.mid(trail.size() - 12).join(u'\n')));
            } else if (act.startsWith(u"wait:"_s)) {
                QQuickItem* layer = topLayer();
                QTRY_VERIFY2(findVisibleItem(layer ? layer : page, act.mid(5)), qPrintable(act));
                m_rig.waitStill(30);
            } else if (act.startsWith(u"type:"_s)) {
                for (const QChar letter : act.mid(5))
                    QTest::keyClick(&window(), letter.toLatin1());
            } else {
                const Qt::Key key = act == u"Space"_s ? Qt::Key_Space : act == u"Return"_s ? Qt::Key_Return : Qt::Key_Down;
                press(key);
                m_rig.waitStill(30);
            }
        }
        const auto sent = [&] {
            for (const RecordedRequest& request : m_rig.backend().requests())
                if (request.method != u"GET"_s && request.path.contains(write))
                    return true;
            return false;
        };
        const auto writes = [&] {
            QStringList found;
            for (const RecordedRequest& request : m_rig.backend().requests())
                if (request.method != u"GET"_s)
                    found.append(request.method + u' ' + request.path);
            return found.join(u", "_s);
        };
        QTRY_VERIFY2(sent(), qPrintable(u"no write to "_s + write + u" among: "_s + writes()));
        for (int escapes = 0; escapes < 4 && ZvOverlays::instance()->openCount() > 0; ++escapes)
            press(Qt::Key_Escape);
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
