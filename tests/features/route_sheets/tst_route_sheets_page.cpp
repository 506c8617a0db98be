// The route sheets page, the trip form and the vehicles page and form on the stand-in: loads, empty states, failures
// and the 401; filters bringing both pages back to 1 and the newest of two loads winning; deep links; paging;
// deletion; the export's four answers; the distance estimate's round trip, late answers and failures; the saves;
// the default vehicle and the models of the vehicle form.

#include "answered_dialogs.h"
#include "app/app_services.h"
#include "await.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/zv_i18n.h"
#include "features/route_sheets/route_sheet_form_state.h"
#include "features/route_sheets/route_sheets_page_state.h"
#include "features/route_sheets/vehicle_form_state.h"
#include "features/route_sheets/vehicles_page_state.h"
#include "held_key_clock.h"
#include "page_fixture.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kRouteSheetsPath = u"/api/mobile/route-sheets"_s;
const QString kDistancePath = u"/api/mobile/route-sheets/distance"_s;
const QString kExportPath = u"/api/mobile/route-sheets/export"_s;

/** The page state on the stand-in, signed in as the everyday user on their first shop; counts the finished replies. */
struct RouteSheetsFixture : PageFixture<RouteSheetsPageState> {
    // Also counts the replies that a state drops because a newer load replaced them. The tests on
    // late answers wait on this count to know that the old reply has ended.
    int finished = 0;

    RouteSheetsFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        QObject::connect(&network, &QNetworkAccessManager::finished, [this] { ++finished; });
    }
    /** Runs a change and waits for the load it starts. */
    bool reload(const std::function<void()>& change) { return settle(&RouteSheetsPageState::loaded, change); }
    // The ids on the current page, in the order served. It needs a load that succeeded: index() is
    // null after a failed one.
    [[nodiscard]] QList<qint64> tripIds() const
    {
        QList<qint64> ids;
        for (const RouteSheetEntry& entry : state->index()->routeSheets.items)
            ids.append(entry.id);
        return ids;
    }
};

// The toasts belong to the process and not to a fixture, so the last one may come from an earlier
// test. A test that expects no toast has to compare with the text from before.
QString routeSheetsLastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** The vehicles page with its overlays, as the application shows it. */
const QByteArray kVehiclesScene = R"qml(
import QtQuick
import Orvantis.Ui
import Orvantis.RouteSheets
Item {
    width: 1280; height: 1400
    VehiclesPage { anchors.fill: parent }
    ZvOverlayHost { anchors.fill: parent }
}
)qml";

} // namespace

// QTest runs the slots in the order they are declared, and init() puts no record back. firstLoad()
// counts 11 trips because deletion(), which takes one out, comes later; the vehicle tests count 2
// vehicles because vehicleFormSaves(), which adds one, comes after them. A test that changes
// records belongs after those that count them, or has to restore them.
class TestRouteSheetsPage : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    AnsweredDialogs m_dialogs;

    // Each call names a new file, prefs1.ini, then prefs2.ini and so on, so that nothing stored by
    // one test is read by the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        // init() runs before each data row as well as each plain test, so a row that stopped at a
        // failed check leaves neither its fault nor its requests to the next one.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
    }

    void firstLoad()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        // The state counts as loading before open() is even called, so the page has no moment in
        // which it looks loaded and empty.
        QVERIFY(f.state->loading());
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->tripsTotal(), 11);
        QCOMPARE(f.state->trips()->count(), 11);
        QCOMPARE(f.state->documentsTotal(), 3);
        QCOMPARE(f.state->documentsSubtitle(), u"3 documents liés"_s);
        QCOMPARE(f.state->tripsCountText(), u"11 entrées"_s);
        QCOMPARE(f.state->distanceSubtitle(), u"km cette année"_s);
        // The rate comes from the shop's settings, in a request apart from the trips, and may
        // arrive after the trips have loaded; hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->rateValue(), 0.4269, 10000);
        // The month's figure is the backend's count for the month, sent as a range: the stand-in's three trips of
        // its written month, which it dates in the clock's month.
        QTRY_COMPARE_WITH_TIMEOUT(f.state->tripsThisMonth(), 3, 10000);
        const QDate today = QDate::currentDate();
        // Both ends are days of the month itself. In February 2024 the range would be 2024-02-01
        // to 2024-02-29, not up to the first of March.
        const QString monthFirst = QDate(today.year(), today.month(), 1).toString(Qt::ISODate);
        const QString monthLast = QDate(today.year(), today.month(), today.daysInMonth()).toString(Qt::ISODate);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kRouteSheetsPath);
        QVERIFY(std::any_of(
            sent.cbegin(), sent.cend(), [&](const RecordedRequest& r) { return r.queryValue(u"from") == monthFirst && r.queryValue(u"to") == monthLast; }));
        // Several requests go to this path, the month's count among them; the page's own list is
        // picked out by its 15 rows a page. On page 1 it carries no page number.
        const auto main = std::find_if(sent.cbegin(), sent.cend(), [](const RecordedRequest& r) { return r.queryValue(u"per_page") == "15"_L1; });
        QVERIFY(main != sent.cend());
        QVERIFY(main->queryValue(u"page").isEmpty());
        // A party without a country code took its name from the reference list.
        const QList<RouteSheetEntry>& items = f.state->index()->routeSheets.items;
        const auto withParty = std::find_if(items.cbegin(), items.cend(), [](const RouteSheetEntry& e) { return e.party.has_value(); });
        QVERIFY(withParty != items.cend());
        const RouteSheetEntry first = *withParty;
        QCOMPARE(first.party->countryCode.value_or(QString()), u"BE"_s);
    }

    void monthFigureIsNotThePageRows()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // With 2 rows a page, the rows in hand can hold at most 2 of the month's 3 trips. A figure
        // of 3 can therefore not have been counted from the rows.
        QVERIFY(f.reload([&] { f.state->setPerPage(2); }));
        QCOMPARE(f.state->trips()->count(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(f.state->tripsThisMonth(), 3, 10000);
        // countThisMonth() does count the rows of the page, which is why the page state's figure
        // must not be taken from it.
        QVERIFY(f.state->index()->countThisMonth() <= 2);
    }

    void emptyStates()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The message follows the filters and not the number of rows: it is read here without a
        // filter while trips are listed, and changes below once a search is set.
        QCOMPARE(f.state->emptyMessage(), u"Commencez à enregistrer vos déplacements professionnels."_s);
        QVERIFY(f.reload([&] { f.state->setSearch(u"aucun trajet comme celui-ci"_s); }));
        QCOMPARE(f.state->trips()->count(), 0);
        QCOMPARE(f.state->emptyMessage(), u"Aucun déplacement ne correspond à ces filtres."_s);
        // Zero takes the singular in French: "0 entrée", not "0 entrées".
        QCOMPARE(f.state->tripsCountText(), u"0 entrée"_s);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("500 with a message") << 500 << QByteArray(R"({"message":"Serveur en maintenance"})") << u"Serveur en maintenance"_s;
        QTest::newRow("malformed") << 200 << QByteArray("{not json") << u"La réponse du serveur est illisible."_s;
        // The HTTP status does not settle it: a body with success false makes a failure of a 200,
        // and its message is the one shown.
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Refusé"})") << u"Refusé"_s;
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // Set before the fixture opens, so that the very first load already meets the failure.
        m_backend.setFault(u"GET"_s, kRouteSheetsPath, Fault::raw(status, body));
        RouteSheetsFixture f(m_backend, prefsPath());
        // open() and reload() tell that a load has ended, not that it went well: this one returns
        // true with the page in error.
        QVERIFY(f.open());
        QVERIFY(f.state->hasError());
        QTEST(f.state->error(), "message");
        QCOMPARE(f.state->dataVersion(), 0); // the tables' rows replay their entrance only after a load that succeeded
        m_backend.clearFaults();
        QVERIFY(f.reload([&] { f.state->retry(); }));
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->tripsTotal(), 11);
        QCOMPARE(f.state->dataVersion(), 1);
    }

    /**
     * A failed load shows no figure of an earlier load nor one of nothing: the average, the linked documents and the
     * curve are not read, on a first load as after a period changed.
     */
    void failedLoadShowsNothingOfBefore_data()
    {
        // The first load has nothing earlier to show, the new period has figures that must go. The
        // two rows reach the same checks from those two sides.
        QTest::addColumn<bool>("first");
        QTest::newRow("first load") << true;
        QTest::newRow("new period") << false;
    }
    void failedLoadShowsNothingOfBefore()
    {
        QFETCH(bool, first);
        const Fault failure = Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } });
        if (first)
            m_backend.setFault(u"GET"_s, kRouteSheetsPath, failure);
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        if (!first) {
            QVERIFY(!f.state->hasError());
            // Proves that there was an average to lose. Without this, the dash compared below
            // could have been there all along.
            QVERIFY(f.state->tripsSubtitle() != u"moy. : — km/mois"_s);
            m_backend.setFault(u"GET"_s, kRouteSheetsPath, failure);
            QVERIFY(f.reload([&] { f.state->setPeriod(RouteSheetsPageState::LastMonth); }));
        }
        QCOMPARE(f.state->error(), u"Serveur en maintenance"_s);
        QCOMPARE(f.state->tripsSubtitle(), u"moy. : — km/mois"_s);
        QCOMPARE(f.state->documentsSubtitle(), u"—"_s);
        QCOMPARE(f.state->rateLabel(), u"— €/km"_s); // the cost card's amount is not read: nor its rate
        // A failed load leaves no index at all, so code that reads it has to test for null first.
        QVERIFY(!f.state->index());
        QCOMPARE(f.state->trips()->count(), 0);
        QCOMPARE(f.state->documents()->count(), 0);
        // All three ranges of the chart are asked for, since each could keep its own points from
        // the load before.
        for (const QString& range : { u"thisMonth"_s, u"month"_s, u"year"_s })
            QVERIFY(f.state->chartData(range).value(u"keys"_s).toStringList().isEmpty());
    }

    /** The cost card's rate is not read when the shop's settings fail: "— €/km", never a rate of 0. */
    void unreadRateIsNoRate_data()
    {
        QTest::addColumn<Fault>("failure");
        QTest::newRow("dropped connection") << Fault::drop();
        QTest::newRow("500") << Fault::json(500, QJsonObject { { u"message"_s, u"Serveur en maintenance"_s } });
    }
    void unreadRateIsNoRate()
    {
        QFETCH(Fault, failure);
        m_backend.setFault(u"GET"_s, u"/api/mobile/shop/show"_s, failure);
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // open() waits for the trips only. The settings are read in a request of their own, so its
        // arrival at the backend is waited for here before the label is looked at.
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/shop/show"_s).size(), 1);
        QTRY_COMPARE(f.state->rateLabel(), u"— €/km"_s);
        QVERIFY(!f.state->rateRead());
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, kRouteSheetsPath, Fault::unauthorized());
        RouteSheetsFixture f(m_backend, prefsPath());
        // The context is given by hand instead of through open(): the end to wait for here is the
        // session's, not that of a load.
        f.state->setContext(&f.context);
        QTRY_VERIFY_WITH_TIMEOUT(f.session.state() == SessionState::signedOut, 10000);
        // A 401 is no error of the page. The session ends, and no error is left behind on the page
        // it closes.
        QVERIFY(!f.state->hasError());
    }

    void filtersResetBothPages_data()
    {
        QTest::addColumn<int>("filter");
        QTest::newRow("period") << 0;
        QTest::newRow("range") << 1;
        QTest::newRow("search") << 2;
        QTest::newRow("party") << 3;
    }
    void filtersResetBothPages()
    {
        QFETCH(int, filter);
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The page size comes first so that there is a second page to go to: 11 trips at 5 a page
        // make pages of 5, 5 and 1.
        QVERIFY(f.reload([&] { f.state->setPerPage(5); }));
        QVERIFY(f.reload([&] { f.state->setPage(2); }));
        QVERIFY(f.reload([&] { f.state->setDocumentsPage(2); }));
        // Moving the documents to page 2 has not moved the trips, so both lists are off page 1
        // when the filter changes.
        QCOMPARE(f.state->page(), 2);
        // Forgets the requests made while setting up, so that first() below is one that the filter
        // caused.
        m_backend.clearRequests();
        QVERIFY(f.reload([&] {
            if (filter == 0)
                f.state->setPeriod(RouteSheetsPageState::ThisYear);
            else if (filter == 1)
                f.state->setRange(QDate(2026, 9, 1), QDate(2026, 12, 31));
            else if (filter == 2)
                f.state->setSearch(u"Namur"_s);
            else
                f.state->setPartyKey(u"c:101"_s);
        }));
        QCOMPARE(f.state->page(), 1);
        QCOMPARE(f.state->documentsPage(), 1);
        const RecordedRequest sent = m_backend.requestsTo(u"GET"_s, kRouteSheetsPath).first();
        // Page 1 is sent as no page at all. An old number left in the query would ask for page 2
        // of the filtered list, which may not have one.
        QVERIFY(sent.queryValue(u"page").isEmpty());
        QVERIFY(sent.queryValue(u"docs_page").isEmpty());
    }

    void periods()
    {
        using S = RouteSheetsPageState;
        // The last day comes from the calendar: February 2024 is in a leap year and ends on the
        // 29th. The day is passed in, so the result does not hang on the date of the run.
        QCOMPARE(S::periodRange(S::ThisMonth, QDate(2024, 2, 10))->second, QDate(2024, 2, 29));
        // January looks back across the year: from 15 January 2026, last month is 1 to 31 December
        // 2025.
        QCOMPARE(*S::periodRange(S::LastMonth, QDate(2026, 1, 15)), std::pair(QDate(2025, 12, 1), QDate(2025, 12, 31)));
        QCOMPARE(*S::periodRange(S::ThisYear, QDate(2026, 5, 5)), std::pair(QDate(2026, 1, 1), QDate(2026, 12, 31)));
        // The whole period has no bounds, so the optional is empty. It has to be tested before it
        // is dereferenced, unlike the three periods above.
        QVERIFY(!S::periodRange(S::All, QDate(2026, 5, 5)));
        // Every part of the stamp is padded with zeros: 7 March 2025 at 14:30:05 gives
        // 20250307_143005. Names made this way sort by time.
        QCOMPARE(S::exportStem(QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5))), u"cahier_route_20250307_143005"_s);
    }

    void newestOfTwoLoadsWins()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The replies of the first load have to be in before the count is taken, or stragglers
        // would pass for the replies waited for at the end.
        QTRY_VERIFY_WITH_TIMEOUT(f.finished >= 3, 10000);
        const int before = f.finished;
        // The first change answers late with its own rows; the second one's answer must stay.
        m_backend.setFault(u"GET"_s, kRouteSheetsPath, Fault::late(600));
        f.state->setSearch(u"Namur"_s);
        // The first load sent the list and the month's count to this path. Four requests mean that
        // the search's own have reached the backend while the late fault stands; lifting it sooner
        // could let them be answered at once, with nothing left to arrive late.
        QTRY_COMPARE_WITH_TIMEOUT(int(m_backend.requestsTo(u"GET"_s, kRouteSheetsPath).size()) >= 4, true, 10000);
        m_backend.clearFaults();
        QVERIFY(f.reload([&] { f.state->setSearch(QString()); }));
        QCOMPARE(f.state->tripsTotal(), 11);
        // Waits until the replaced replies have ended too. The total is compared on both sides of
        // this wait: the first shows the new rows, the second that the old answer did not
        // overwrite them. Without the wait the second comparison would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(f.finished >= before + 4, 10000);
        QCOMPARE(f.state->tripsTotal(), 11);
        QCOMPARE(f.state->search(), QString());
    }

    void deepLinks_data()
    {
        QTest::addColumn<bool>("create");
        // -1 asks for no trip at all. Any other number is looked up in the list, 0 included.
        QTest::addColumn<int>("editId");
        // What the opener should have been given: the trip's id, 0 for a form without a trip, or
        // -1 when no form may open.
        QTest::addColumn<qint64>("opened");
        QTest::addColumn<QString>("toast");
        QTest::newRow("create") << true << -1 << qint64(0) << QString();
        QTest::newRow("edit found") << false << 4 << qint64(4) << QString();
        // The trip is looked for in the loaded list only, so an id outside it ends in a toast and
        // not in a form.
        QTest::newRow("edit not found") << false << 999 << qint64(-1) << u"Déplacement #999 introuvable dans la liste courante."_s;
        QTest::newRow("not a number") << false << 0 << qint64(-1) << u"Déplacement #0 introuvable dans la liste courante."_s;
    }
    void deepLinks()
    {
        QFETCH(bool, create);
        QFETCH(int, editId);
        QFETCH(qint64, opened);
        QFETCH(QString, toast);
        RouteSheetsFixture f(m_backend, prefsPath());
        f.state->setCreate(create);
        f.state->setEditId(editId);
        QList<qint64> forms;
        // Takes the place of the form: it notes which trip was passed and finishes at once, so no
        // window has to be closed. It is set before open(), since the link is acted on as soon as
        // the first load is in.
        f.state->setFormOpener([&forms](std::optional<RouteSheetEntry> entry, bool) -> QCoro::Task<std::optional<bool>> {
            forms.append(entry ? entry->id : 0);
            co_return std::optional<bool>(false);
        });
        QVERIFY(f.open());
        // The location goes back to the bare page once the link has been dealt with. Waiting for
        // it also makes sure that the form or the toast has had its turn before the lists are
        // compared.
        QTRY_COMPARE_WITH_TIMEOUT(f.lastLocation(), u"/route-sheets"_s, 10000);
        QCOMPARE(forms, opened >= 0 ? QList<qint64> { opened } : QList<qint64>());
        if (!toast.isEmpty())
            QCOMPARE(routeSheetsLastToast(), toast);
        // Acted on once: a later load opens nothing.
        QVERIFY(f.reload([&] { f.state->load(); }));
        QCOMPARE(forms.size(), opened >= 0 ? 1 : 0);
    }

    void paging()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.reload([&] { f.state->setPerPage(5); }));
        QCOMPARE(f.state->tripsPerPage(), 5);
        QVERIFY(f.reload([&] { f.state->setPage(3); }));
        // 11 trips at 5 a page leave a single one on page 3.
        QCOMPARE(f.state->trips()->count(), 1);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kRouteSheetsPath);
        QVERIFY(std::any_of(
            sent.cbegin(), sent.cend(), [](const RecordedRequest& r) { return r.queryValue(u"page") == "3"_L1 && r.queryValue(u"per_page") == "5"_L1; }));
        // The 3 documents fit on one page, so their pager stays hidden. The page can still be set
        // from code, as the next lines do.
        QVERIFY(!f.state->showDocumentsPagination());
        QVERIFY(f.reload([&] { f.state->setDocumentsPage(2); }));
        QCOMPARE(f.state->documentsPage(), 2);
        // The two lists page apart from each other: moving the documents to page 2 leaves the
        // trips on page 3.
        QCOMPARE(f.state->page(), 3);
    }

    void deletion()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The confirmation is answered with yes for this deletion and for the refused one after
        // it; the answer is turned to no further down.
        m_dialogs.answer = true;
        const qint64 id = f.tripIds().first();
        QVERIFY(f.reload([&] { f.state->remove(id); }));
        QVERIFY(m_dialogs.confirmMessage.contains(u" • "_s));
        QCOMPARE(routeSheetsLastToast(), u"Déplacement supprimé."_s);
        QVERIFY(!f.tripIds().contains(id));
        // A refusal in a 200 is a failure with its message, and the trip stays.
        const qint64 other = f.tripIds().first();
        m_backend.setFault(u"DELETE"_s, kRouteSheetsPath + u'/' + QString::number(other),
            Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Trajet verrouillé"_s } }));
        // Created after the deletion that succeeded, so a count of 0 speaks for the refused one
        // alone.
        QSignalSpy removed(f.state.get(), &RouteSheetsPageState::removed);
        f.state->remove(other);
        QTRY_COMPARE_WITH_TIMEOUT(routeSheetsLastToast(), u"Trajet verrouillé"_s, 10000);
        QCOMPARE(removed.count(), 0);
        m_dialogs.answer = false;
        f.state->remove(other);
        // Each of the three calls has asked for confirmation. Waiting for the third makes sure
        // that the question was put and declined before the record is read.
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs.opened, 3, 10000);
        // This trip went through a refusal by the backend and a no in the dialog, and its record
        // is still there after both.
        QVERIFY(!m_backend.data().record(u"vehicles_route_sheets"_s, other).isEmpty());
    }

    void exports_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("saveTo");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("opensPdf");
        QTest::newRow("csv saved") << u"csv"_s << QByteArray() << u"out.csv"_s << u"Export CSV téléchargé."_s << false;
        QTest::newRow("pdf opened") << u"pdf"_s << QByteArray() << QString() << QString() << true;
        QTest::newRow("pdf asked, csv answered") << u"pdf"_s << QByteArray("date;km\r\n2026-12-01;4\r\n") << u"out.csv"_s
                                                 << u"L'API mobile ne fournit pas de PDF : l'export CSV a été téléchargé."_s << false;
        // What comes back decides, not what was asked: bytes that begin with %PDF are opened as a
        // document even when CSV was asked for, and text that answers a PDF request is saved as
        // CSV.
        QTest::newRow("csv asked, pdf answered") << u"csv"_s << QByteArray("%PDF-1.4\n%%EOF\n") << QString() << QString() << true;
        QTest::newRow("json refusal") << u"csv"_s << QByteArray(R"({"success":false,"message":"Export suspendu"})") << u"out.csv"_s << u"Export suspendu"_s
                                      << false;
        QTest::newRow("dialog cancelled") << u"csv"_s << QByteArray() << QString() << QString() << false;
    }
    void exports()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, answer);
        QFETCH(QString, saveTo);
        QFETCH(QString, toast);
        QFETCH(bool, opensPdf);
        // The answers set here are all sent as text/plain, the PDF bytes and the JSON refusal
        // included, so the content type cannot tell them apart.
        if (!answer.isEmpty())
            m_backend.setFault(u"GET"_s, kExportPath, Fault::raw(200, answer, "text/plain"));
        RouteSheetsFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        AnsweredSaveDialog& dialog = f.saveDialog;
        QTemporaryDir out;
        dialog.answer = saveTo.isEmpty() ? QString() : out.filePath(saveTo);
        // Kept because toasts from earlier rows may still be listed: "no toast" can only be
        // checked as "the last one is the same as before".
        const QString toastBefore = routeSheetsLastToast();
        QSignalSpy exported(f.state.get(), &RouteSheetsPageState::exported);
        f.state->exportAs(format);
        // The flag is up as soon as exportAs() returns, before any answer. That is what lets the
        // second call below be turned away.
        QVERIFY(f.state->exporting());
        f.state->exportAs(format); // ignored while one runs
        // The signal marks the end of an export however it went: the refusal and the cancelled
        // dialog emit it too.
        QVERIFY(exported.wait(10000));
        QCOMPARE(exported.count(), 1);
        QVERIFY(!f.state->exporting());
        QCOMPARE(!f.opener.opened.isEmpty(), opensPdf);
        if (opensPdf)
            QVERIFY(f.opener.opened.last().toLocalFile().endsWith(u".pdf"_s));
        if (!toast.isEmpty())
            QCOMPARE(routeSheetsLastToast(), toast);
        else
            QCOMPARE(routeSheetsLastToast(), toastBefore);
        // The refused row does name a path, but its answer is no export, so there is no file to
        // read for it.
        if (!saveTo.isEmpty() && toast != u"Export suspendu"_s) {
            QFile file(out.filePath(saveTo));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // The file starts with the UTF-8 byte order mark, by which spreadsheet programs
            // recognise the accents. The row answered with "date;km" gets none from the backend,
            // so the mark is added on saving.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            // Skips the three bytes of the mark and looks for a second one, which would end up as
            // a stray character in the first column's title.
            QVERIFY(!bytes.mid(3).startsWith("\xEF\xBB\xBF"));
            QVERIFY(dialog.suggested.startsWith(u"cahier_route_"_s));
        }
    }

    // ---- the trip form ----

    void kmTexts_data()
    {
        QTest::addColumn<double>("km");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 35.0 << u"35"_s;
        QTest::newRow("a decimal point") << 12.46 << u"12.5"_s;
        // The value is rounded to one decimal first and then loses a decimal of zero: 7.96 becomes
        // 8.0 and reads "8", while 12.46 becomes 12.5 and keeps its decimal.
        QTest::newRow("rounded to whole") << 7.96 << u"8"_s;
    }
    void kmTexts()
    {
        QFETCH(double, km);
        QTEST(RouteSheetFormState::kmText(km), "text");
    }

    void estimateFillsOnlyAnEmptyDistance()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        RouteSheetFormInput input;
        // The rate is handed to the form with its input. The cost checked below is the distance at
        // this rate, so without one there would be nothing to multiply.
        input.rate = KmRateInfo { 0.4269, u"€"_s };
        RouteSheetFormState form(&f.context, RouteSheetsService(f.repositories), input);
        QSignalSpy done(&form, &RouteSheetFormState::estimateDone);
        form.setKind(u"customer"_s);
        QVERIFY(form.showNotice());
        // Choosing a kind alone estimates nothing: the notice shows instead, since there is no
        // address to drive to yet.
        QCOMPARE(done.count(), 0);
        form.setParty(104);
        QVERIFY(form.hintVisible());
        // setParty() starts the estimate by itself, and the form shows it as running before any
        // answer is in.
        QVERIFY(form.estimating());
        QCOMPARE(form.estimateText(), u"Calcul du trajet…"_s);
        QVERIFY(done.wait(10000));
        QVERIFY(form.estimateSuccess());
        // The field was empty, so the estimate fills it, with the distance there and back and not
        // the one-way figure.
        QCOMPARE(form.distanceText(), RouteSheetFormState::kmText(form.estimate()->roundTripKm));
        QVERIFY(form.cost().isPositive());
        // A distance typed by hand outlives the next estimate: 35 is still there after the answer.
        form.setDistanceText(u"35"_s);
        form.runEstimate();
        QVERIFY(done.wait(10000));
        QCOMPARE(form.distanceText(), u"35"_s);
        // Choosing the one-way distance is an explicit act and replaces even a typed value, which
        // an estimate on its own does not.
        form.applyOneWay();
        QCOMPARE(form.distanceText(), RouteSheetFormState::kmText(form.estimate()->distanceKm));
    }

    void lateAndClearedEstimates()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        RouteSheetFormState form(&f.context, RouteSheetsService(f.repositories), RouteSheetFormInput {});
        m_backend.setFault(u"GET"_s, kDistancePath, Fault::late(500));
        form.setKind(u"customer"_s);
        form.setParty(101);
        // The request has to be out before the kind is switched, or there would be no late answer
        // to ignore.
        QTRY_COMPARE_WITH_TIMEOUT(int(m_backend.requestsTo(u"GET"_s, kDistancePath).size()), 1, 10000);
        // Switching the kind leaves no party of that kind: the request still out no longer counts.
        form.setKind(u"supplier"_s);
        QVERIFY(!form.hintVisible());
        QVERIFY(form.showNotice());
        // Waits for the late reply to end. Checked any sooner, the empty distance would only show
        // that no answer had come yet.
        QTRY_VERIFY_WITH_TIMEOUT(f.finished >= 1, 10000);
        QVERIFY(!form.hasEstimate());
        QCOMPARE(form.distanceText(), QString());
        // Saving under "Fournisseur" without a supplier clears the customer.
        form.setDistanceText(u"12"_s);
        form.setDescription(u"Visite"_s);
        form.save();
        // save() checks the input before it sends anything, so the message can be read right after
        // the call, with no signal to wait for.
        QCOMPARE(form.saveError(), u"Veuillez renseigner un client, un fournisseur ou un document."_s);
        // The customer chosen under the first kind is gone from the draft. Kept, it would have
        // passed for a party and been saved under a kind that does not show it.
        QVERIFY(!form.draft().customerId);
    }

    void estimateFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("500") << 0 << u"Calcul indisponible pour le moment"_s;
        // A 200 can carry a reason code, and this one has a text of its own that says what to do.
        // The other two rows share the general text.
        QTest::newRow("no shop address") << 1 << u"Renseignez l'adresse de votre entreprise pour calculer les trajets"_s;
        QTest::newRow("401") << 2 << u"Calcul indisponible pour le moment"_s;
    }
    void estimateFailures()
    {
        QFETCH(int, kind);
        if (kind == 0)
            m_backend.setFault(u"GET"_s, kDistancePath, Fault::json(500, QJsonObject { { u"message"_s, u"boom"_s } }));
        else if (kind == 1)
            m_backend.setFault(u"GET"_s, kDistancePath, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"error"_s, u"no_shop_address"_s } }));
        else
            m_backend.setFault(u"GET"_s, kDistancePath, Fault::unauthorized());
        RouteSheetsFixture f(m_backend, prefsPath());
        RouteSheetFormState form(&f.context, RouteSheetsService(f.repositories), RouteSheetFormInput {});
        QSignalSpy done(&form, &RouteSheetFormState::estimateDone);
        form.setKind(u"supplier"_s);
        form.setParty(201);
        // The signal comes after a failure as after a success, so the form never stays on its
        // "calculating" text.
        QVERIFY(done.wait(10000));
        QTEST(form.estimateText(), "label");
        QVERIFY(!form.estimateSuccess());
        QCOMPARE(form.distanceText(), QString());
        // Only the 401 signs the user out; the other failures stay within the form. The comparison
        // checks both directions in one line.
        QCOMPARE(f.session.state() == SessionState::signedOut, kind == 2);
    }

    void formSaves()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        RouteSheetEntry entry = RouteSheetEntry::fromJson(QJsonObject {
            { u"id"_s, 4 }, { u"date"_s, u"2026-10-06"_s }, { u"distance_km"_s, 36.2 }, { u"customer_id"_s, 104 }, { u"description"_s, u"Séance photo"_s } });
        RouteSheetFormInput input;
        input.entry = entry;
        RouteSheetFormState form(&f.context, RouteSheetsService(f.repositories), input);
        QVERIFY(form.editing());
        // The kind is not in the trip's data: it is derived from the id that is set, here
        // customer_id.
        QCOMPARE(form.kind(), u"customer"_s);
        QCOMPARE(form.subtitle(), u"Déplacement du 06/10/2026"_s);
        // A refusal in a 200 keeps the form open with its input, and says why beside it.
        m_backend.setFault(
            u"PUT"_s, kRouteSheetsPath + u"/4"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Période clôturée"_s } }));
        QSignalSpy failed(&form, &RouteSheetFormState::saveFailed);
        QSignalSpy closed(&form, &RouteSheetFormState::closeRequested);
        form.save();
        QVERIFY(failed.wait(10000));
        QCOMPARE(form.saveErrorTitle(), u"Erreur lors de la mise à jour"_s);
        QCOMPARE(form.saveError(), u"Période clôturée"_s);
        // The form is free again after the refusal, so the save further down can be pressed
        // without reopening it.
        QVERIFY(!form.saving());
        QCOMPARE(closed.count(), 0);
        m_backend.clearFaults();
        // A decimal comma is accepted as typed; the body carries the number 1.5, as checked below.
        form.setDistanceText(u"1,5"_s);
        form.save();
        QVERIFY(closed.wait(10000));
        // The signal's argument is true after a save, which tells whoever opened the form that
        // there is something to reload.
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(routeSheetsLastToast(), u"Déplacement mis à jour."_s);
        const QJsonObject body = m_backend.requestsTo(u"PUT"_s, kRouteSheetsPath + u"/4"_s).last().json();
        QCOMPARE(body.value("distance_km"_L1).toDouble(), 1.5);
        QCOMPARE(body.value("date"_L1).toString(), u"2026-10-06"_s);
        // Fields without a value are left out of the body altogether and not sent as empty or
        // null.
        QVERIFY(!body.contains("note"_L1));
        QVERIFY(!body.contains("supplier_id"_L1));
        // "1.2.3" is no distance.
        RouteSheetFormState other(&f.context, RouteSheetsService(f.repositories), RouteSheetFormInput {});
        other.setDistanceText(u"1.2.3"_s);
        other.save();
        QCOMPARE(other.saveError(), u"Indiquez la distance parcourue (km)."_s);
    }

    // ---- vehicles ----

    /** The fleet's key figures count in the language's own words: no French ending joined to them ("2 actives"). */
    void vehiclesCountInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("vehicles");
        QTest::newRow("fr") << u"fr"_s << u"2 actifs"_s << u"2 véhicules"_s;
        QTest::newRow("en") << u"en"_s << u"2 active"_s << u"2 vehicles"_s;
        QTest::newRow("nl") << u"nl"_s << u"2 actief"_s << u"2 voertuigen"_s;
        QTest::newRow("de") << u"de"_s << u"2 aktiv"_s << u"2 Fahrzeuge"_s;
    }
    void vehiclesCountInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, active);
        QFETCH(QString, vehicles);
        RouteSheetsFixture f(m_backend, prefsPath());
        VehiclesPageState state;
        QSignalSpy loaded(&state, &VehiclesPageState::loaded);
        state.setContext(&f.context);
        QVERIFY(loaded.wait(10000));
        // The language belongs to the whole process. It goes back to French even when a check
        // fails, because the tests after this one compare French texts.
        const auto french = qScopeGuard([] { await(ZvI18n::instance()->setLanguage(u"fr"_s)); });
        // The catalogue is loaded before the switch, so that the texts read below are already
        // those of the language chosen.
        await(ZvI18n::instance()->ensureLoaded(language));
        await(ZvI18n::instance()->setLanguage(language));
        // The fleet was loaded under the previous language and is not loaded again: these texts
        // are built from the counts when they are read.
        QCOMPARE(state.activeSubtitle(), active);
        QCOMPARE(state.countText(), vehicles);
    }

    void vehiclesPage()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        VehiclesPageState state;
        QSignalSpy loaded(&state, &VehiclesPageState::loaded);
        state.setContext(&f.context);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(state.vehicleCount(), 2);
        QCOMPARE(state.activeSubtitle(), u"2 actifs"_s);
        QCOMPARE(state.countText(), u"2 véhicules"_s);
        QCOMPARE(state.defaultSubtitle(), u"2-KLM-418"_s);
        QCOMPARE(state.electrifiedCount(), 1);
        // One default request at a time: a second tap while it runs asks nothing.
        QSignalSpy done(&state, &VehiclesPageState::defaultDone);
        state.setDefault(2);
        // The pending id is set within the call itself, before any answer, and the second call is
        // turned away because of it.
        QCOMPARE(state.pendingDefaultValue().toLongLong(), 2);
        state.setDefault(1);
        QVERIFY(done.wait(10000));
        // No request was ever sent for vehicle 1, so the second tap was dropped and not merely put
        // off until the first had finished.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/vehicles/1/set-default"_s).size(), 0);
        QVERIFY(!state.pendingDefaultValue().isValid());
        QCOMPARE(state.defaultSubtitle(), u"1-VDR-725"_s);
        // A refusal in a 200 is reported and clears the pending id.
        m_backend.setFault(
            u"POST"_s, u"/api/mobile/vehicles/1/set-default"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Refusé"_s } }));
        state.setDefault(1);
        QVERIFY(done.wait(10000));
        QCOMPARE(routeSheetsLastToast(), u"Refusé"_s);
        // The default shown is still the one from before the refusal: it changes with the
        // backend's agreement, not with the tap.
        QCOMPARE(state.defaultSubtitle(), u"1-VDR-725"_s);
    }

    // The key figures of a fleet not read are "—": neither "0 actif" nor "Aucun véhicule par défaut", nor those of before.
    void vehiclesNotRead_data()
    {
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<Fault>("fault");
        QTest::newRow("first load, 500") << false << Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } });
        QTest::newRow("reload, dropped") << true << Fault::drop();
    }
    void vehiclesNotRead()
    {
        QFETCH(bool, readFirst);
        QFETCH(Fault, fault);
        RouteSheetsFixture f(m_backend, prefsPath());
        VehiclesPageState state;
        QSignalSpy loaded(&state, &VehiclesPageState::loaded);
        // setContext() starts the first load, so the fault has to stand before it. In the other
        // row it is set only after a good load.
        if (!readFirst)
            m_backend.setFault(u"GET"_s, u"/api/mobile/vehicles"_s, fault);
        state.setContext(&f.context);
        if (readFirst) {
            QVERIFY(loaded.wait(10000));
            QCOMPARE(state.activeSubtitle(), u"2 actifs"_s);
            m_backend.setFault(u"GET"_s, u"/api/mobile/vehicles"_s, fault);
            state.load();
        }
        // Both conditions are needed: an error without the end of the load, or the end without the
        // error, would not yet be the state that the dashes belong to.
        QTRY_VERIFY_WITH_TIMEOUT(state.hasError() && !state.loading(), 10000);
        // In the reload row this line read "2 actifs" a moment ago: a failure clears the old
        // figures and does not leave them standing.
        QCOMPARE(state.activeSubtitle(), u"—"_s);
        QCOMPARE(state.defaultTitle(), u"—"_s);
        QCOMPARE(state.defaultSubtitle(), u"—"_s);
        m_backend.clearFaults();
        state.load();
        QTRY_VERIFY_WITH_TIMEOUT(!state.hasError() && !state.loading() && state.loadCount() >= 1, 10000);
        QCOMPARE(state.activeSubtitle(), u"2 actifs"_s);
        QVERIFY(state.defaultSubtitle().contains(u"-"_s) && state.defaultSubtitle() != u"—"_s); // the default's plate, whichever it is
    }

    void vehiclesNewestLoadWins()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        VehiclesPageState state;
        QSignalSpy loaded(&state, &VehiclesPageState::loaded);
        state.setContext(&f.context);
        QVERIFY(loaded.wait(10000));
        QCOMPARE(state.loadCount(), 1);
        const int before = f.finished;
        m_backend.setFault(u"GET"_s, u"/api/mobile/vehicles"_s, Fault::late(500));
        state.load();
        // The late request must have reached the backend before the fault is lifted; otherwise it
        // could be answered at once and never come in second.
        QTRY_VERIFY_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, u"/api/mobile/vehicles"_s).size() >= 2, 10000);
        m_backend.clearFaults();
        const QJsonObject removed = m_backend.data().record(u"vehicles_vehicles"_s, 2);
        // Taking a vehicle out between the loads tells them apart: the newer one must show 1,
        // where the first was asked while there were 2.
        m_backend.data().remove(u"vehicles_vehicles"_s, 2);
        state.load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(state.vehicleCount(), 1);
        // Both replies have ended from here on, the replaced one included, so the count compared
        // next is final.
        QTRY_VERIFY_WITH_TIMEOUT(f.finished >= before + 2, 10000);
        QCOMPARE(state.vehicleCount(), 1);
        QCOMPARE(state.loadCount(), 2); // the late answer replays no row entrance either
        // Puts the vehicle back under its own record for the tests that follow, as the backend's
        // data outlives this one.
        m_backend.data().insert(u"vehicles_vehicles"_s, removed);
    }

    void vehicleFormModels()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        RouteSheetsService service(f.repositories);
        VehicleBrand embedded;
        embedded.id = 3;
        embedded.name = u"Škoda"_s;
        VehicleModel octavia;
        octavia.id = 31;
        octavia.name = u"Octavia Combi"_s;
        // This brand brings its models along, while the one below has none and needs a request to
        // get them.
        embedded.models = { octavia };
        VehicleBrand bare;
        bare.id = 2;
        bare.name = u"Renault"_s;
        VehicleDraft draft;
        draft.brandId = 3;
        draft.modelName = u"Octavia Combi"_s;
        embedded.country = u"République tchèque"_s;
        VehicleFormState form(&f.context, service, { embedded, bare }, draft, 1);
        // The brand select's entries: the country as second line, found by name or country.
        const QVariantMap first = form.brandItems().first().toMap();
        QCOMPARE(first.value(u"subtitle"_s).toString(), u"République tchèque"_s);
        QVERIFY(first.value(u"searchText"_s).toString().contains(u"tchèque"_s));
        QCOMPARE(form.modelChoice(), u"Octavia Combi"_s);
        QVERIFY(!form.freeModel());
        // No request was made: the models that came with the brand are enough to find the draft's
        // model among them.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/vehicle-brands/3/models"_s).size(), 0);
        // Another brand empties the choice and asks for its models; a late answer after a third change is dropped.
        m_backend.setFault(u"GET"_s, u"/api/mobile/vehicle-brands/2/models"_s, Fault::late(400));
        QSignalSpy done(&form, &VehicleFormState::modelsDone);
        form.setBrand(2);
        QVERIFY(form.modelsLoading());
        QCOMPARE(form.modelChoice(), QString());
        // The draft is emptied with the choice. Otherwise a save now would send the new brand with
        // a model of the old one.
        QCOMPARE(form.draft().modelName, QString());
        form.setBrand(3);
        QVERIFY(done.wait(10000));
        // Both changes of brand end in a signal, the dropped answer's included. Only when the two
        // are in does the list below show that brand 2's late answer has not replaced the models
        // of brand 3.
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
        QCOMPARE(form.models().size(), 1);
        QCOMPARE(form.models().first().name, u"Octavia Combi"_s);
        // A model not in the list shows as free text.
        draft.modelName = u"Fabia 1998"_s;
        VehicleFormState other(&f.context, service, { embedded }, draft, 1);
        QVERIFY(other.freeModel());
        // This fixed key marks the entry for a model typed by hand; it is set in the same way to
        // open the free text in vehicleFormSaves().
        QCOMPARE(other.modelChoice(), u"__other__"_s);
    }

    void vehicleFormSaves()
    {
        RouteSheetsFixture f(m_backend, prefsPath());
        VehicleDraft draft;
        draft.isDefault = true;
        VehicleFormState form(&f.context, RouteSheetsService(f.repositories), {}, draft, std::nullopt);
        // Without a brand nothing is sent, and the message is there as soon as the call returns.
        form.save();
        QCOMPARE(form.saveError(), u"Sélectionnez la marque du véhicule."_s);
        // The form was built with an empty list of brands. The id is taken as it is given, and the
        // model can still be typed by hand.
        form.setBrand(4);
        form.setModelChoice(u"__other__"_s);
        form.setModelText(u"ID. Buzz"_s);
        // The plate is cleaned before it is sent: " 2-xyz-987 !" loses its spaces and the
        // exclamation mark, is put in capitals and leaves as "2-XYZ-987".
        form.setPlate(u" 2-xyz-987 !"_s);
        // Only the digits are kept, so "20a24x" becomes 2024. The CO2 figure below stops at three
        // digits: "1234" becomes 123.
        form.setYearText(u"20a24x"_s);
        form.setCo2Text(u"1234"_s);
        QCOMPARE(form.yearText(), u"2024"_s);
        QCOMPARE(form.co2Text(), u"123"_s);
        QSignalSpy closed(&form, &VehicleFormState::closeRequested);
        form.save();
        QVERIFY(closed.wait(10000));
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, u"/api/mobile/vehicles"_s).last().json();
        QCOMPARE(body.value("registration_plate"_L1).toString(), u"2-XYZ-987"_s);
        QCOMPARE(body.value("vehicle_model_name"_L1).toString(), u"ID. Buzz"_s);
        QCOMPARE(body.value("year"_L1).toInt(), 2024);
        // The key is absent, not false: the form leaves the active flag out when it adds a
        // vehicle, while the default flag is sent with the draft's value.
        QVERIFY(!body.contains("is_active"_L1));
        QCOMPARE(body.value("is_default"_L1).toBool(), true);
        QCOMPARE(routeSheetsLastToast(), u"Véhicule ajouté"_s);
    }

    // The vehicle form on the vehicles page: "Enregistrer" pressed twice in a row, or Return pressed twice in the plate
    // field, answered between the presses or after both, sends one save; a save the backend refuses (422) shows its
    // message in view beside the form's buttons, the form staying open.
    void vehicleFormPressed_data()
    {
        QTest::addColumn<int>("apart"); // ms between the two presses, as the platform (the gate, for keys) times them; 0: one press
        // True waits for the first save's answer before the second press, which then meets a form
        // that has finished saving. False presses again while the first save is still out. The two
        // need different guards against a second save.
        QTest::addColumn<bool>("answeredBetween");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("byReturn"); // Return in the plate field, not a click on "Enregistrer"
        QTest::newRow("twice 40 ms apart, answered at once") << 40 << true << false << false;
        QTest::newRow("twice 150 ms apart, answered at once") << 150 << true << false << false;
        QTest::newRow("twice 40 ms apart, answered after 300 ms") << 40 << false << false << false;
        QTest::newRow("twice 150 ms apart, answered after 300 ms") << 150 << false << false << false;
        QTest::newRow("refused with 422") << 0 << true << true << false;
        QTest::newRow("refused with 422, pressed twice") << 150 << true << true << false;
        QTest::newRow("Return twice 60 ms apart, refused with 422") << 60 << true << true << true;
        QTest::newRow("Return twice 150 ms apart, refused with 422") << 150 << true << true << true;
        QTest::newRow("Return twice 60 ms apart, answered after 300 ms") << 60 << false << false << true;
    }
    void vehicleFormPressed()
    {
        QFETCH(int, apart);
        QFETCH(bool, answeredBetween);
        QFETCH(bool, refused);
        QFETCH(bool, byReturn);
        const QString path = u"/api/mobile/vehicles"_s;
        // Kept whole, for putting the list back afterwards and for counting from: vehicles.size()
        // + 1 holds whatever number the earlier tests left.
        const QJsonArray vehicles = m_backend.data().list(u"vehicles_vehicles"_s);
        m_dialogs.detach(); // the page's own overlays
        while (ZvToasts::instance()->toasts()->count() > 0) // an earlier row's toast would cover the page's top
            ZvToasts::instance()->dismiss(ZvToasts::instance()->toasts()->entries().first().id);
        const auto restore = qScopeGuard([&] {
            m_backend.data().setValue(u"vehicles_vehicles"_s, vehicles);
            QVERIFY(m_dialogs.attach());
        });
        // Locals go in reverse order: the scene first, then these services, and last the guard
        // above, which restores the records once nothing draws from them any more.
        AppServices services(testServicesOptions(m_backend.apiBaseUrl(), prefsPath()));
        QVERIFY(signInEverydayUser(services));
        QmlScene scene(1280, 1400);
        QVERIFY2(scene.load(kVehiclesScene), qPrintable(scene.errors().join(u'\n')));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"vehiclesAdd"_s), 10000);
        QPointF centre;
        // A click goes to a point and not to an item, so the button must have stopped moving
        // before its position is used.
        QTRY_VERIFY_WITH_TIMEOUT(
            findVisibleItem(scene.root(), u"vehiclesTitle"_s) && itemAtRest(findVisibleItem(scene.root(), u"vehiclesAdd"_s), centre), 10000);
        QVERIFY(tapItem(scene.window(), findVisibleItem(scene.root(), u"vehiclesAdd"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"vehicleSave"_s), 10000);
        QQuickItem* save = findVisibleItem(scene.root(), u"vehicleSave"_s);
        QTRY_VERIFY(itemAtRest(save, centre));
        // The form's state is taken from the drawn item and filled in from C++. Only the presses
        // under test go through the window.
        auto* form = findVisibleItem(scene.root(), u"vehicleForm"_s)->property("form").value<VehicleFormState*>();
        QVERIFY(form);
        // The brand comes before the model because changing it empties the model choice.
        form->setBrand(4);
        QTRY_VERIFY_WITH_TIMEOUT(!form->modelsLoading(), 10000);
        form->setModelChoice(u"__other__"_s);
        form->setModelText(u"ID. Buzz"_s);
        form->setPlate(u"2-XYZ-987"_s);
        const QString refusal = u"La marque choisie est invalide."_s;
        if (refused)
            m_backend.setFault(u"POST"_s, path, Fault::json(422, QJsonObject { { u"message"_s, refusal }, { u"errors"_s, QJsonObject {} } }));
        else if (!answeredBetween)
            m_backend.setFault(u"POST"_s, path, Fault::delay(300));
        const auto posts = [&] { return m_backend.requestsTo(u"POST"_s, path).size(); };
        QSignalSpy failed(form, &VehicleFormState::saveFailed);
        QSignalSpy closing(form, &VehicleFormState::closeRequested);
        // Worked out once, before the first press: the second one has to land on the same spot
        // even if the form is closing or gone by then.
        const QPoint point = windowPoint(save);
        QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval; // no earlier press is fresh
        const int first = QTest::lastMouseTimestamp;
        // Keys are timed by the gate's clock: held here, so that the rows' spacing is theirs and not the machine's.
        HeldKeyClock clock;
        const qint64 firstKey = HeldKeyClock::fresh();
        if (byReturn) {
            // The key goes to the editor inside the field, the item that takes the focus, and not
            // to the field around it.
            QQuickItem* plate = findVisibleItem(findVisibleItem(scene.root(), u"vehiclePlate"_s), u"textFieldEditor"_s);
            QVERIFY(plate);
            plate->forceActiveFocus(Qt::TabFocusReason);
            QTRY_VERIFY(plate->hasActiveFocus());
            // The clock is held at a fixed value for each press. With 60 ms the second Return
            // counts as exactly 60 ms after the first, however long the answer between them took.
            clock.at(firstKey);
            QTest::keyClick(&scene.window(), Qt::Key_Return);
        } else {
            QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        }
        // A refusal ends in saveFailed and an accepted save in closeRequested, so the row decides
        // which of the two spies is waited on.
        if (answeredBetween)
            QTRY_COMPARE_WITH_TIMEOUT((refused ? failed : closing).size(), 1, 10000);
        if (apart > 0 && byReturn) {
            clock.at(firstKey + apart);
            QTest::keyClick(&scene.window(), Qt::Key_Return);
        } else if (apart > 0) {
            QTest::lastMouseTimestamp = first + apart - 1; // a press adds one
            QTest::mouseClick(&scene.window(), Qt::LeftButton, Qt::NoModifier, point);
        }
        if (refused) {
            // Beside the buttons, in the form's view, and the form open.
            QQuickItem* banner = nullptr;
            // The assignment inside the condition is intended: the lookup is repeated until the
            // banner is visible, and the one found is kept for the checks below.
            QTRY_VERIFY_WITH_TIMEOUT((banner = findVisibleItem(scene.root(), u"vehicleError"_s)), 10000);
            QCOMPARE(banner->property("title").toString(), u"Impossible d'enregistrer le véhicule."_s);
            QCOMPARE(banner->property("message").toString(), refusal);
            QQuickItem* body = findVisibleItem(scene.root(), u"modalBody"_s);
            QVERIFY(body);
            // The layout is brought up to date first, since the banner has only just appeared and
            // its position might still be the one from before.
            layOut(scene.window());
            // Measured in the coordinates of the form's visible body: a top of at least 0 and a
            // bottom within the height mean that the whole banner can be read without scrolling.
            const QRectF inBody = banner->mapRectToItem(body, QRectF(0, 0, banner->width(), banner->height()));
            QVERIFY(inBody.top() >= 0 && inBody.bottom() <= body->height());
            QVERIFY(findVisibleItem(scene.root(), u"vehicleSave"_s));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!findVisibleItem(scene.root(), u"vehicleSave"_s), 10000);
            // Exactly one vehicle more than before the presses: the backend's records are checked
            // as well as its requests.
            QTRY_COMPARE_WITH_TIMEOUT(m_backend.data().list(u"vehicles_vehicles"_s).size(), vehicles.size() + 1, 10000);
        }
        // Gives a second save a full second to turn up and passes only if none does. Reading the
        // count at once would miss one sent a little later.
        QVERIFY(!QTest::qWaitFor([&] { return posts() > 1; }, 1000));
        QCOMPARE(posts(), 1);
        // After a refusal the form is still open. The overlays belong to the process, so they are
        // closed here and waited for, or the next row would start with this form on top.
        for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests())
            request->dismiss();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
    }
};

ORVANTIS_TEST_MAIN(TestRouteSheetsPage)
#include "tst_route_sheets_page.moc"
