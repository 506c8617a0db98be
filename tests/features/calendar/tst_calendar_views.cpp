// The calendar in QML against the stand-in: in the month view an event's context menu (a right click on its line)
// and its "Dupliquer", an event dragged from its day onto another, which moves it, and a day's popover; in the week's
// time grid a block dragged down, which moves its event, and its bottom edge dragged, which ends it later.

#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "core/zv_i18n.h"
#include "fixture_clock.h"
#include "held_key_clock.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/buttons/zv_hover.h"
#include "ui/components/buttons/zv_press_gate.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace calendar_views_cases {

const QByteArray kMonthScene = R"qml(
import QtQuick
import Orvantis.Ui
import Orvantis.Calendar
Item {
    width: 1280; height: 1000
    CalendarPage { id: page; anchors.fill: parent }
    ZvOverlayHost { anchors.fill: parent }
    function tabState(item) {
        if (!item)
            return null;
        if (item.objectName === "calendarTab")
            return item.tabState;
        for (let i = 0; i < item.children.length; ++i) {
            const found = tabState(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }
    function showView(view, anchor) {
        const state = tabState(page);
        if (!state)
            return false;
        state.view = view;
        state.anchor = new Date(anchor + "T00:00:00");
        return true;
    }
}
)qml";

} // namespace calendar_views_cases

using namespace calendar_views_cases;

namespace {
/** The month grid's day cell an item stands in. */
QQuickItem* monthCellOf(QQuickItem* item)
{
    QQuickItem* cell = item->parentItem();
    while (cell && !cell->objectName().startsWith("agendaMonthCell"_L1))
        cell = cell->parentItem();
    return cell;
}
} // namespace

class TestCalendarViews : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;

    [[nodiscard]] QQuickItem* item(const QString& name) const { return findVisibleItem(m_scene->root(), name); }
    /** A day of the written agenda as the stand-in dates it on the clock's day. */
    [[nodiscard]] static QDate agendaDay(int month, int day) { return FixtureClock::weekdaySinceWritten(QDate(2026, month, day)); }
    [[nodiscard]] static QString agendaTime(int month, int day, const char* time)
    {
        return agendaDay(month, day).toString(Qt::ISODate) + u' ' + QLatin1StringView(time);
    }
    /** The calendar on the given view (1 month, 2 week) of the agenda's 17 December 2026, in a window that tall; false when it did not come. */
    bool openView(int view, int height = 1000, int width = 1280)
    {
        m_scene = std::make_unique<QmlScene>(width, height);
        if (!m_scene->load(kMonthScene))
            return false;
        m_scene->root()->setWidth(width);
        m_scene->root()->setHeight(height);
        return QTest::qWaitFor(
            [this, view] {
                QVariant shown;
                QMetaObject::invokeMethod(m_scene->root(), "showView", Q_RETURN_ARG(QVariant, shown), Q_ARG(QVariant, view),
                    Q_ARG(QVariant, agendaDay(12, 17).toString(Qt::ISODate)));
                return shown.toBool();
            },
            20000);
    }
    /** The month view of the agenda's December 2026 with its events drawn; false when it did not come. */
    bool openMonth(int height = 1000, int width = 1280)
    {
        return openView(1, height, width) && QTest::qWaitFor([this] { return item(u"agendaMonthView"_s) && item(u"agendaMonthLine"_s); }, 20000);
    }
    /** A timed block of the week drawn whole (its start and its end in the day), at least an hour long and between 07:00
     *  and 15:00, so that two hours lower it still is in the window. */
    [[nodiscard]] QQuickItem* wholeBlock() const
    {
        for (QQuickItem* block : findVisibleItems(m_scene->root(), u"agendaBlock"_s)) {
            const QVariantMap shown = block->property("item").toMap();
            const double top = shown.value(u"top"_s).toDouble();
            if (shown.value(u"startsHere"_s).toBool() && shown.value(u"endsHere"_s).toBool() && shown.value(u"columnCount"_s).toInt() == 1
                && shown.value(u"height"_s).toDouble() >= 72 && top >= 7 * 72 && top + shown.value(u"height"_s).toDouble() <= 15 * 72)
                return block;
        }
        return nullptr;
    }
    /** Whether the week's writes have all been answered: an event's move is one action at a time. */
    [[nodiscard]] bool writesEnded() const
    {
        QQuickItem* grid = item(u"agendaTimeGrid"_s);
        const QObject* state = grid ? grid->property("pageState").value<QObject*>() : nullptr;
        return state && !state->property("acting").toBool();
    }
    /** Presses at from, moves there in twenty steps and releases at to. */
    void drag(const QPoint& from, const QPoint& to) const
    {
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(&m_scene->window(), from + (to - from) * step / 20);
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, to);
    }
    /** The event's start and end as the stand-in holds them. */
    [[nodiscard]] std::pair<QDateTime, QDateTime> storedTimes(qint64 id)
    {
        const QJsonObject event = m_backend.data().record(u"agenda_events"_s, id);
        return { QDateTime::fromString(event.value(u"start_at"_s).toString(), Qt::ISODate),
            QDateTime::fromString(event.value(u"end_at"_s).toString(), Qt::ISODate) };
    }
    /** The times the one update of the event sent. */
    [[nodiscard]] std::pair<QDateTime, QDateTime> sentTimes(qint64 id) const
    {
        const QJsonObject body = m_backend.requestsTo(u"PUT"_s, u"/api/mobile/agenda/events/"_s + QString::number(id)).first().json();
        return { QDateTime::fromString(body.value(u"start_at"_s).toString(), Qt::ISODate),
            QDateTime::fromString(body.value(u"end_at"_s).toString(), Qt::ISODate) };
    }
    /** The first event line drawn in the cell. */
    [[nodiscard]] QQuickItem* lineIn(int cell) const
    {
        QQuickItem* box = findItem(m_scene->root(), u"agendaMonthCell"_s + QString::number(cell));
        return box ? findVisibleItem(box, u"agendaMonthLine"_s) : nullptr;
    }
    [[nodiscard]] qint64 eventIdOf(QQuickItem* line) const { return line->property("item").toMap().value(u"id"_s).toLongLong(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_services = std::make_unique<AppServices>(testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s)));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void cleanup()
    {
        m_scene.reset();
        m_backend.clearFaults();
        m_backend.clearRequests();
    }
    void cleanupTestCase() { m_services.reset(); }

    // The month's title is written in the interface language, and again in a language chosen while it is shown.
    void titleFollowsTheLanguage()
    {
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        QVERIFY(openMonth());
        QTRY_COMPARE(item(u"calendarTitle"_s)->property("text").toString(), QLocale(QLocale::English).toString(agendaDay(12, 17), u"MMMM yyyy"_s));
        await(ZvI18n::instance()->setLanguage(u"de"_s));
        QTRY_COMPARE(item(u"calendarTitle"_s)->property("text").toString(), QLocale(QLocale::German).toString(agendaDay(12, 17), u"MMMM yyyy"_s));
    }

    // A right click opens Modifier, Dupliquer and Supprimer; Dupliquer posts a copy of that event.
    void contextMenuDuplicates()
    {
        QVERIFY(openMonth());
        QQuickItem* line = findVisibleItem(m_scene->root(), u"agendaMonthLine"_s);
        QVERIFY(line);
        // The store may redraw the lines meanwhile: the copy is of one of the month's events, the one under the click.
        QStringList titles;
        for (QQuickItem* shown : findItems(m_scene->root(), u"agendaMonthLine"_s))
            titles.append(shown->property("item").toMap().value(u"title"_s).toString());
        QTest::mouseClick(&m_scene->window(), Qt::RightButton, {}, windowPoint(line));
        QTRY_COMPARE_WITH_TIMEOUT(findItems(m_scene->root(), u"menuRow"_s).size(), 3, 20000);
        QStringList labels;
        QQuickItem* duplicate = nullptr;
        for (QQuickItem* row : findItems(m_scene->root(), u"menuRow"_s)) {
            labels.append(findItem(row, u"menuRowLabel"_s)->property("text").toString());
            if (labels.last() == "Dupliquer"_L1)
                duplicate = row;
        }
        QCOMPARE(labels, (QStringList { u"Modifier"_s, u"Dupliquer"_s, u"Supprimer"_s }));
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(duplicate));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"POST"_s, u"/api/mobile/agenda/events"_s).size(), 1, 20000);
        const QString copied = m_backend.requestsTo(u"POST"_s, u"/api/mobile/agenda/events"_s).first().json().value(u"title"_s).toString();
        QVERIFY2(std::any_of(titles.cbegin(), titles.cend(), [&copied](const QString& t) { return copied == t + u" (copie)"_s; }), qPrintable(copied));
    }

    // A line dragged onto the next week's cell of the same weekday moves its event there.
    void dragToAnotherDay()
    {
        QVERIFY(openMonth());
        int from = -1;
        for (int cell = 0; cell < 35 && from < 0; ++cell) {
            if (lineIn(cell))
                from = cell;
        }
        QVERIFY(from >= 0);
        QQuickItem* line = lineIn(from);
        const qint64 id = eventIdOf(line);
        QQuickItem* target = findItem(m_scene->root(), u"agendaMonthCell"_s + QString::number(from + 7));
        QVERIFY(target);
        const QPoint start = windowPoint(line, 0.2, 0.5);
        const QPoint end = windowPoint(target, 0.5, 0.8);
        QTest::mousePress(&m_scene->window(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(&m_scene->window(), start + (end - start) * step / 20);
        QTest::mouseRelease(&m_scene->window(), Qt::LeftButton, {}, end);
        const QString path = u"/api/mobile/agenda/events/"_s + QString::number(id);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"PUT"_s, path).size(), 1, 20000);
    }

    // The "+N en plus" link stays inside its day's cell: a phone's narrow column shows the count alone.
    void moreLinkFitsItsCell_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("words");
        QTest::newRow("desktop 1280") << 1280 << true;
        QTest::newRow("phone 390") << 390 << false;
    }
    void moreLinkFitsItsCell()
    {
        QFETCH(int, width);
        QFETCH(bool, words);
        const DemoData::Snapshot before = m_backend.data().snapshot();
        const auto restore = qScopeGuard([&] { m_backend.data().restore(before); });
        for (int i = 1; i <= 6; ++i) {
            m_backend.data().insert(u"agenda_events"_s,
                QJsonObject { { u"shop_id"_s, 1 }, { u"title"_s, u"Inventaire %1"_s.arg(i) }, { u"start_at"_s, agendaTime(12, 23, "00:00:00") },
                    { u"end_at"_s, agendaTime(12, 23, "23:59:00") }, { u"all_day"_s, true }, { u"color"_s, u"#6366F1"_s } });
        }
        QVERIFY(openMonth(1000, width));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"agendaMoreLink"_s), 20000);
        QQuickItem* more = item(u"agendaMoreLink"_s);
        QQuickItem* cell = monthCellOf(more);
        QVERIFY(cell);
        const int hidden = cell->property("modelData").toMap().value(u"more"_s).toInt();
        QVERIFY(hidden > 0);
        QString shown;
        for (QQuickItem* child : more->childItems()) {
            if (child->isVisible() && child->inherits("QQuickText"))
                shown = child->property("text").toString();
        }
        QCOMPARE(shown, words ? u"+%1 en plus"_s.arg(hidden) : u"+%1"_s.arg(hidden));
        QVERIFY2(more->mapToItem(cell, QPointF(more->width(), 0)).x() <= cell->width(),
            qPrintable(u"link %1 px wide in a cell of %2"_s.arg(more->width()).arg(cell->width())));
    }

    // "+N en plus" opens the day's popover with every event of that day; a row closes it and opens its event's form.
    void dayPopoverListsTheDay()
    {
        // Six whole-day events on one day: more than its cell draws.
        for (int i = 1; i <= 6; ++i) {
            m_backend.data().insert(u"agenda_events"_s,
                QJsonObject { { u"shop_id"_s, 1 }, { u"title"_s, u"Inventaire %1"_s.arg(i) }, { u"start_at"_s, agendaTime(12, 18, "00:00:00") },
                    { u"end_at"_s, agendaTime(12, 18, "23:59:00") }, { u"all_day"_s, true }, { u"color"_s, u"#6366F1"_s } });
        }
        QVERIFY(openMonth());
        QTRY_VERIFY_WITH_TIMEOUT(item(u"agendaMoreLink"_s), 20000);
        QQuickItem* more = item(u"agendaMoreLink"_s);
        QQuickItem* cell = monthCellOf(more);
        QVERIFY(cell);
        const QVariantMap day = cell->property("modelData").toMap();
        const int count = day.value(u"events"_s).toList().size() + day.value(u"more"_s).toInt();
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(more));
        // The popover is built on its first opening: a loaded machine takes seconds for it.
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->window().contentItem(), u"agendaDayPopover"_s), 20000);
        QQuickItem* popover = findVisibleItem(m_scene->window().contentItem(), u"agendaDayPopover"_s);
        QTRY_COMPARE(findItems(popover, u"agendaDayPopoverRow"_s).size(), count);
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(findItems(popover, u"agendaDayPopoverRow"_s).first()));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(m_scene->window().contentItem(), u"agendaEventForm"_s), 20000);
        QTRY_VERIFY(!findVisibleItem(m_scene->window().contentItem(), u"agendaDayPopover"_s));
    }

    // "Envoyer par mail" on a new event pressed twice in a row, the answers coming between the presses or after both:
    // the event is created once and invited once.
    void inviteSentTwiceInARowSendsOnce_data()
    {
        QTest::addColumn<int>("apart"); // ms between the presses, as the platform times them
        QTest::addColumn<bool>("answeredBetween");
        QTest::newRow("40 ms apart, answered at once") << 40 << true;
        QTest::newRow("150 ms apart, answered at once") << 150 << true;
        QTest::newRow("40 ms apart, answered after 300 ms") << 40 << false;
        QTest::newRow("150 ms apart, answered after 300 ms") << 150 << false;
    }
    void inviteSentTwiceInARowSendsOnce()
    {
        QFETCH(int, apart);
        QFETCH(bool, answeredBetween);
        QVERIFY(openMonth(1600)); // the whole form in the window
        QVERIFY(tapItem(m_scene->window(), item(u"calendarCreate"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(item(u"agendaEventForm"_s), 20000);
        auto* form = item(u"agendaEventForm"_s)->property("formState").value<QObject*>();
        QVERIFY(form);
        QMetaObject::invokeMethod(form, "addFreeEmail", Q_ARG(QString, u"marc@exemple.be"_s));
        QTRY_VERIFY(item(u"agendaInviteSend"_s));
        QQuickItem* send = item(u"agendaInviteSend"_s);
        QPointF centre;
        QTRY_VERIFY(itemAtRest(send, centre));
        const QString events = u"/api/mobile/agenda/events"_s;
        if (!answeredBetween)
            m_backend.setFault(u"POST"_s, events, Fault::delay(300));
        const auto invites = [&] {
            int count = 0;
            for (const RecordedRequest& request : m_backend.requests())
                count += request.method == "POST"_L1 && request.path.endsWith("/invite"_L1) ? 1 : 0;
            return count;
        };
        QSignalSpy closing(form, SIGNAL(closeRequested(bool)));
        const QPoint point = windowPoint(send);
        QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval; // no earlier press is fresh
        const int first = QTest::lastMouseTimestamp;
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, Qt::NoModifier, point);
        if (answeredBetween)
            QTRY_COMPARE_WITH_TIMEOUT(closing.size(), 1, 10000);
        QTest::lastMouseTimestamp = first + apart - 1; // a press adds one
        QTest::mouseClick(&m_scene->window(), Qt::LeftButton, Qt::NoModifier, point);
        QTRY_VERIFY_WITH_TIMEOUT(!item(u"agendaEventForm"_s), 10000);
        QVERIFY(!QTest::qWaitFor([&] { return invites() > 1; }, 1000));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, events).size(), 1);
        QCOMPARE(invites(), 1);
    }

    // By keyboard alone on the month view: Tab reaches an event and Enter opens its form; Tab reaches "Suivant" and
    // Space shows the next month; Tab reaches "Semaine" and Enter shows the week.
    void theKeyboardAloneDrivesTheCalendar()
    {
        QVERIFY(openMonth());
        QVERIFY(m_scene->activate());
        QObject* tab = nullptr;
        QVariant found;
        QMetaObject::invokeMethod(m_scene->root(), "tabState", Q_RETURN_ARG(QVariant, found), Q_ARG(QVariant, QVariant::fromValue(m_scene->root())));
        tab = found.value<QObject*>();
        QVERIFY(tab);
        QQuickWindow& window = m_scene->window();
        // Tab until the focus lies in an item of the name (at most 300 presses).
        const auto tabTo = [&](const QString& name) {
            for (int i = 0; i < 300; ++i) {
                QTest::keyClick(&window, Qt::Key_Tab);
                for (const QQuickItem* at = window.activeFocusItem(); at; at = at->parentItem()) {
                    if (at->objectName() == name)
                        return true;
                }
            }
            return false;
        };
        window.contentItem()->forceActiveFocus();
        QVERIFY(tabTo(u"agendaMonthLine"_s));
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(window.contentItem(), u"agendaEventForm"_s), 20000);
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_VERIFY(!findVisibleItem(window.contentItem(), u"agendaEventForm"_s));

        QCOMPARE(tab->property("anchor").toDate().month(), agendaDay(12, 17).month());
        QVERIFY(tabTo(u"calendarNext"_s));
        // Each key past the one before by the press gate's clock, whatever the machine's pace.
        HeldKeyClock clock;
        clock.at(HeldKeyClock::fresh());
        QTest::keyClick(&window, Qt::Key_Space);
        QTRY_COMPARE(tab->property("anchor").toDate().month(), agendaDay(12, 17).addMonths(1).month());
        QCOMPARE(tab->property("view").toInt(), 1);
        QVERIFY(tabTo(u"agendaSegment2"_s));
        clock.at(HeldKeyClock::fresh());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_COMPARE(tab->property("view").toInt(), 2);
    }

    // The month's days by the keyboard: an arrow moves the focus, drawn, to the day beside or the same weekday a week
    // away, not out of the six weeks; Return opens the new-event form on the focused day.
    void monthDaysByKeys_data()
    {
        QTest::addColumn<int>("from"); // the cell
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("focused");
        QTest::newRow("Right") << 10 << QList<int> { Qt::Key_Right } << 11;
        QTest::newRow("Left") << 10 << QList<int> { Qt::Key_Left } << 9;
        QTest::newRow("Down, Down") << 10 << QList<int> { Qt::Key_Down, Qt::Key_Down } << 24;
        QTest::newRow("Up") << 10 << QList<int> { Qt::Key_Up } << 3;
        QTest::newRow("Up from the first week stays") << 3 << QList<int> { Qt::Key_Up } << 3;
        QTest::newRow("Left from the first day stays") << 0 << QList<int> { Qt::Key_Left } << 0;
        QTest::newRow("Down from the last week stays") << 40 << QList<int> { Qt::Key_Down } << 40;
    }
    void monthDaysByKeys()
    {
        QFETCH(int, from);
        QFETCH(QList<int>, keys);
        QFETCH(int, focused);
        QVERIFY(openMonth());
        QVERIFY(m_scene->activate());
        QQuickWindow& window = m_scene->window();
        const auto day = [this](int cell) {
            QQuickItem* box = findItem(m_scene->root(), u"agendaMonthCell"_s + QString::number(cell));
            return box ? findItem(box, u"agendaMonthDay"_s) : nullptr;
        };
        QQuickItem* start = day(from);
        QVERIFY(start);
        QVERIFY(start->activeFocusOnTab());
        start->forceActiveFocus(Qt::TabFocusReason);
        for (int key : keys)
            QTest::keyClick(&window, Qt::Key(key));
        QQuickItem* target = day(focused);
        QVERIFY(target);
        QVERIFY2(target->hasActiveFocus(), qPrintable(QString::number(focused)));
        QVERIFY(target->property("focusShown").toBool());
        HeldKeyClock clock;
        clock.at(HeldKeyClock::fresh());
        QTest::keyClick(&window, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(window.contentItem(), u"agendaEventForm"_s), 20000);
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_VERIFY(!findVisibleItem(window.contentItem(), u"agendaEventForm"_s));
    }

    // An event of the list and a result of the invitation's search are Tab stops pressed by Space, as a tap presses
    // them (once: the list row's pointer gestures are its mouse area's, over the region that takes the keyboard).
    void rowsTakeTheKeyboard_data()
    {
        QTest::addColumn<QString>("row"); // the component, with its data and the handler that counts
        QTest::newRow("an event of the list") << uR"(EventsListRow { item: ({ "title": "Rendez-vous", "color": "#6366F1" }); onOpen: root.raised++ })"_s;
        QTest::newRow("an invitation's result")
            << uR"(AgendaInviteRow { title: "marc@exemple.be"; subtitle: "Ajouter cet e-mail"; onTapped: root.raised++ })"_s;
    }
    void rowsTakeTheKeyboard()
    {
        QFETCH(QString, row);
        QmlScene scene(400, 100);
        const QString qml = u"import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Calendar\nItem { id: root; property int raised: 0\n"_s + row.chopped(1)
            + u"; objectName: \"row\"; width: 360 }\n}"_s;
        QVERIFY2(scene.load(qml.toUtf8()), qPrintable(scene.errors().join(u'\n')));
        QVERIFY(scene.activate());
        QQuickItem* part = findVisibleItem(scene.root(), u"row"_s);
        QVERIFY(part);
        const QList<ZvHover*> regions = part->findChildren<ZvHover*>();
        QCOMPARE(regions.size(), 1);
        QVERIFY(regions.first()->activeFocusOnTab());
        QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval; // no earlier press is fresh
        QVERIFY(tapItem(scene.window(), part));
        QTRY_COMPARE(scene.root()->property("raised").toInt(), 1);
        regions.first()->forceActiveFocus(Qt::TabFocusReason);
        QTRY_VERIFY(regions.first()->focusShown());
        QTest::keyClick(&scene.window(), Qt::Key_Space);
        QTRY_COMPARE(scene.root()->property("raised").toInt(), 2);
    }

    // A block dragged two hours down keeps its length; a bottom edge dragged an hour down keeps the start.
    void timeGridMovesAndResizes()
    {
        QVERIFY(openView(2));
        // Answered late, as on a busy machine: a second move of the same event waits for the first one's answer.
        m_backend.delayWrites(300);
        const auto writesOff = qScopeGuard([this] { m_backend.delayWrites(0); });
        QTRY_VERIFY_WITH_TIMEOUT(wholeBlock(), 20000);
        QQuickItem* block = wholeBlock();
        qint64 id = block->property("item").toMap().value(u"id"_s).toLongLong();
        auto [start, end] = storedTimes(id);
        QVERIFY(start.isValid() && end.isValid());
        drag(windowPoint(block, 0.5, 0.4), windowPoint(block, 0.5, 0.4) + QPoint(0, 2 * 72));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/agenda/events/"_s + QString::number(id)).size(), 1, 20000);
        QCOMPARE(sentTimes(id), std::make_pair(start.addSecs(2 * 3600), end.addSecs(2 * 3600)));
        QTRY_VERIFY_WITH_TIMEOUT(writesEnded(), 20000);

        m_backend.clearRequests();
        QTRY_VERIFY_WITH_TIMEOUT(wholeBlock(), 20000);
        block = wholeBlock();
        id = block->property("item").toMap().value(u"id"_s).toLongLong();
        std::tie(start, end) = storedTimes(id);
        QQuickItem* edge = findVisibleItem(block, u"agendaBlockBottom"_s);
        QVERIFY(edge);
        drag(windowPoint(edge), windowPoint(edge) + QPoint(0, 72));
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"PUT"_s, u"/api/mobile/agenda/events/"_s + QString::number(id)).size(), 1, 20000);
        QCOMPARE(sentTimes(id), std::make_pair(start, end.addSecs(3600)));
    }
};

ORVANTIS_TEST_MAIN(TestCalendarViews)
#include "tst_calendar_views.moc"
