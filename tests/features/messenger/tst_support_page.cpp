// The support page: its rules as tables (order, figures, filters, the row's texts, the contact line, the request
// body), then its state and the new-ticket form against the stand-in: the load with its kinds and desk information,
// failures and an expired session, the filters over the whole list, the five-character rule, the submission and its
// refusals, and the creation flow from the announced ticket to its conversation.

#include "core/app_session.h"
#include "features/messenger/support_page_state.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace support_page_cases {

// Faults and request lookups name the method along with the path, so the same path serves both the
// list (GET) and the creation (POST), and a fault on one leaves the other alone.
const QString kTickets = u"/api/mobile/messenger/tickets"_s;
const QString kTypes = u"/api/mobile/messenger/ticket-types"_s;
const QString kInfo = u"/api/mobile/messenger/support-info"_s;

SupportTicket supportTicket(const QJsonObject& json)
{
    return SupportTicket::fromJson(json);
}

// The same shape serves twice: nested under "type" in a ticket, and as an entry read by
// TicketType::fromJson.
QJsonObject supportTypeJson(qint64 id, const QString& name, const QString& slug)
{
    return QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"slug"_s, slug } };
}

/** Tickets of every status, two kinds, one without kind, numbers with capitals. */
QList<SupportTicket> supportSample()
{
    // figures() and filters() count on this exact mix, so a ticket added or changed here shifts
    // their expected values. The three figures come to 2 + 2 + 2 for seven tickets: one ticket is
    // counted in none of them.
    return {
        supportTicket(QJsonObject { { u"id"_s, 1 }, { u"subject"_s, u"Facture en double"_s }, { u"status"_s, u"open"_s }, { u"ticket_number"_s, u"TCK-7"_s },
            { u"type"_s, supportTypeJson(10, u"Facturation"_s, u"billing"_s) }, { u"last_message"_s, u"Merci de VÉRIFIER"_s } }),
        supportTicket(QJsonObject { { u"id"_s, 2 }, { u"subject"_s, u"Banque"_s }, { u"status"_s, u"in_progress"_s }, { u"ticket_number"_s, u"abc-2"_s },
            { u"type"_s, supportTypeJson(11, u"Banque"_s, u"bank"_s) } }),
        supportTicket(QJsonObject { { u"id"_s, 3 }, { u"subject"_s, u"Question"_s }, { u"status"_s, u"pending"_s } }),
        supportTicket(QJsonObject { { u"id"_s, 4 }, { u"subject"_s, u"Attente"_s }, { u"status"_s, u"waiting"_s } }),
        supportTicket(QJsonObject {
            { u"id"_s, 5 }, { u"subject"_s, u"Réglé"_s }, { u"status"_s, u"resolved"_s }, { u"type"_s, supportTypeJson(10, u"Facturation"_s, u"billing"_s) } }),
        supportTicket(QJsonObject { { u"id"_s, 6 }, { u"subject"_s, u"Clos"_s }, { u"status"_s, u"closed"_s } }),
        supportTicket(QJsonObject { { u"id"_s, 7 }, { u"subject"_s, u"Autre"_s }, { u"status"_s, u"archived"_s } }),
    };
}

// The order is kept, so one comparison checks both which tickets are there and how they are
// sorted.
QList<qint64> supportIds(const QList<SupportTicket>& tickets)
{
    QList<qint64> out;
    for (const SupportTicket& ticket : tickets)
        out.append(ticket.id);
    return out;
}

// The toasts live in one instance shared by all the tests, so only the newest entry is read. An
// empty list gives an empty text instead of reading past its end.
QString supportLastToast()
{
    const auto& entries = ZvToasts::instance()->toasts()->entries();
    return entries.isEmpty() ? QString() : entries.last().message;
}

/** The page's state on the stand-in, signed in as the first demo user on their first shop. */
struct SupportFixture : PageFixture<SupportPageState> {
    // The fixture only borrows the backend, which belongs to the test class and must outlive it.
    // It is kept here to count the requests received.
    StandInBackend& backend;

    SupportFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
        , backend(backend)
    {
    }
    bool open()
    {
        // The counts are taken before the page opens, because the two extra requests may reach the
        // backend before PageFixture::open() returns. Taken afterwards, they would already include
        // them, and the wait for an increase would run to its timeout.
        const SideLoads before = sideLoads();
        return PageFixture::open() && sideLoadsSent(before);
    }
    /** Reloads the list, as open() does. */
    bool reload()
    {
        // The same order as in open(): count first, then load. After one successful open the
        // counts are 1 and 1, and the reload waits until both have passed that.
        const SideLoads before = sideLoads();
        return settle(&SupportPageState::loaded, [this] { state->load(); }) && sideLoadsSent(before);
    }

    // A loaded list goes on to ask for the ticket kinds and the desk's information. Waiting until
    // the backend has both requests keeps them in the test that caused them: sent later, they
    // would count in the next one.
    using SideLoads = std::pair<qsizetype, qsizetype>;
    // Counts are compared for growth and not against a fixed number, so requests recorded earlier
    // in the same test don't matter. Clearing the recorded requests between this snapshot and the
    // wait would spoil the comparison.
    SideLoads sideLoads() const { return { backend.requestsTo(u"GET"_s, kTypes).size(), backend.requestsTo(u"GET"_s, kInfo).size() }; }
    bool sideLoadsSent(SideLoads before) const
    {
        // The extra requests follow a loaded list only. A failed load, or one left loading by an
        // expired session, has nothing to wait for; without this exit open() would wait five
        // seconds and then return false in those tests.
        if (state->loading() || state->hasError())
            return true;
        // qWaitFor keeps the event loop running, so network traffic goes on meanwhile. Both counts
        // must grow; after five seconds it gives false, which fails the caller's QVERIFY.
        return QTest::qWaitFor(
            [&] {
                const SideLoads now = sideLoads();
                return now.first > before.first && now.second > before.second;
            },
            5000);
    }
    // Reads the ids from the model the page displays, after filtering and in row order, so
    // comparing them checks the filter and the sort together.
    QList<qint64> rowIds() const
    {
        QList<qint64> out;
        for (const QVariant& row : state->rows()->values())
            out.append(row.toMap().value(u"id"_s).toLongLong());
        return out;
    }
    // An id that isn't shown gives an empty map, whose values read as empty text, 0 or false.
    // Check rowIds() first where a test expects an empty value.
    QVariantMap row(qint64 id) const
    {
        for (const QVariant& row : state->rows()->values()) {
            if (row.toMap().value(u"id"_s).toLongLong() == id)
                return row.toMap();
        }
        return {};
    }
};

} // namespace support_page_cases

using namespace support_page_cases;

// QtTest runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data. The backend is shared by the whole run, while each test that needs a page builds its
// own SupportFixture, so page state and session start afresh.
class TestSupportPage : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    // A bare item without a window acts as the toast host, so toasts can be checked without
    // loading a QML scene.
    QQuickItem m_host;

    // Each call names a new file, prefs1.ini then prefs2.ini, so nothing one fixture stores is
    // read by the next. The files go away with the temporary directory.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        ZvToasts::instance()->attachHost(&m_host);
    }
    // The toasts instance is not owned by this class, so the host is detached while m_host still
    // exists.
    void cleanupTestCase() { ZvToasts::instance()->detachHost(&m_host); }
    // Runs before each test and before each row of a data table. Faults from the previous row are
    // gone and the request counts start at zero, which lets tests expect exactly one request.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // ---- rules ----

    // The updated time before the created time; a ticket without dates counts as 1 January 1970, after all others.
    void order()
    {
        // Ticket 5 leads with its update of 5 December and ticket 2 follows with its creation on
        // the 1st. Ticket 3 was created last, on the 10th, but its November update decides. Ticket
        // 1 has no date and counts as 1970, so ticket 4, from 1969, still comes after it.
        QList<SupportTicket> tickets {
            supportTicket(QJsonObject { { u"id"_s, 1 } }),
            supportTicket(QJsonObject { { u"id"_s, 2 }, { u"created_at"_s, u"2026-12-01T10:00:00Z"_s } }),
            supportTicket(QJsonObject { { u"id"_s, 3 }, { u"created_at"_s, u"2026-12-10T10:00:00Z"_s }, { u"updated_at"_s, u"2026-11-01T10:00:00Z"_s } }),
            supportTicket(QJsonObject { { u"id"_s, 4 }, { u"created_at"_s, u"1969-06-01T10:00:00Z"_s } }),
            supportTicket(QJsonObject { { u"id"_s, 5 }, { u"updated_at"_s, u"2026-12-05T10:00:00Z"_s } }),
        };
        SupportTickets::sortTickets(tickets);
        QCOMPARE(supportIds(tickets), (QList<qint64> { 5, 2, 3, 1, 4 }));
    }

    void figures()
    {
        QCOMPARE(SupportTickets::figures(supportSample()), (SupportTickets::Figures { .open = 2, .waiting = 2, .resolved = 2 }));
        // An empty list gives the default figures.
        QCOMPARE(SupportTickets::figures({}), SupportTickets::Figures {});
    }

    void filters_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("status"); // empty: none
        QTest::addColumn<qint64>("typeId"); // 0: none
        QTest::addColumn<QList<qint64>>("ids");
        // Here the status is passed as no filter at all, while the next row passes the text "all";
        // both must show everything. The next row's search of three spaces also counts as no
        // search.
        QTest::newRow("nothing") << u""_s << u""_s << qint64(0) << QList<qint64> { 1, 2, 3, 4, 5, 6, 7 };
        QTest::newRow("all") << u"   "_s << u"all"_s << qint64(0) << QList<qint64> { 1, 2, 3, 4, 5, 6, 7 };
        QTest::newRow("open is not in_progress") << u""_s << u"open"_s << qint64(0) << QList<qint64> { 1 };
        QTest::newRow("resolved is not closed") << u""_s << u"resolved"_s << qint64(0) << QList<qint64> { 5 };
        // Type 10 is carried by tickets 1 and 5. Ticket 2 has type 11, and the tickets without a
        // type are left out once a type is asked for.
        QTest::newRow("type, never a ticket without") << u""_s << u""_s << qint64(10) << QList<qint64> { 1, 5 };
        QTest::newRow("type and status") << u""_s << u"resolved"_s << qint64(10) << QList<qint64> { 5 };
        // The search is trimmed and case is ignored for the subject, so "  FACTURE " finds
        // "Facture en double". The next row shows the same for the last message, accented capitals
        // included.
        QTest::newRow("subject in capitals") << u"  FACTURE "_s << u""_s << qint64(0) << QList<qint64> { 1 };
        QTest::newRow("last message lowered") << u"vérifier"_s << u""_s << qint64(0) << QList<qint64> { 1 };
        QTest::newRow("number as it is") << u"abc"_s << u""_s << qint64(0) << QList<qint64> { 2 };
        // Ticket numbers are compared as they are written, while the search is lowered: "TCK"
        // becomes "tck", which "TCK-7" does not contain. That is why "abc" finds "abc-2" and "-7"
        // finds "TCK-7".
        QTest::newRow("number capitals never match") << u"TCK"_s << u""_s << qint64(0) << QList<qint64> {};
        QTest::newRow("number digits") << u"-7"_s << u""_s << qint64(0) << QList<qint64> { 1 };
    }
    void filters()
    {
        QFETCH(QString, search);
        QFETCH(QString, status);
        QFETCH(qint64, typeId);
        QFETCH(QList<qint64>, ids);
        // A table column can't easily hold "no filter", so the empty status and type 0 are turned
        // into nullopt here.
        const auto shown = SupportTickets::visibleTickets(supportSample(), search, status.isEmpty() ? std::nullopt : std::optional<QString>(status),
            typeId == 0 ? std::nullopt : std::optional<qint64>(typeId));
        QCOMPARE(supportIds(shown), ids);
    }

    void rowTexts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("messages");
        QTest::addColumn<QString>("priority"); // empty: no badge
        const QJsonObject type = supportTypeJson(1, u"Facturation"_s, u"billing"_s);
        // Medium priority shows no badge, and a ticket that tells nothing about its messages
        // counts as one message.
        QTest::newRow("plain") << QJsonObject { { u"id"_s, 8 }, { u"subject"_s, u"Sujet"_s }, { u"ticket_number"_s, u"T-1"_s }, { u"priority"_s, u"medium"_s } }
                               << u"Sujet"_s << u"T-1"_s << qint64(1) << u""_s;
        // Without a subject the title is the type's name, and without a ticket number the id
        // stands in for it. Urgent shares the label "Haute" with high.
        QTest::newRow("type's name, id as number") << QJsonObject { { u"id"_s, 8 }, { u"type"_s, type }, { u"priority"_s, u"urgent"_s },
            { u"messages_count"_s, 4 } } << u"Facturation"_s
                                                   << u"8"_s << qint64(4) << u"Haute"_s;
        // With neither subject nor type the title falls back to "Ticket". The count is also read
        // from the singular key message_count, and from a text such as "3".
        QTest::newRow("no type") << QJsonObject { { u"id"_s, 8 }, { u"priority"_s, u"low"_s }, { u"message_count"_s, u"3"_s } } << u"Ticket"_s << u"8"_s
                                 << qint64(3) << u"Basse"_s;
        // The messages carried by the ticket win over the announced count: two in the list against
        // 9 in messages_count gives 2.
        QTest::newRow("carried messages first") << QJsonObject { { u"id"_s, 8 }, { u"priority"_s, u"high"_s }, { u"messages_count"_s, 9 },
            { u"messages"_s, QJsonArray { QJsonObject { { u"id"_s, 1 } }, QJsonObject { { u"id"_s, 2 } } } } }
                                                << u"Ticket"_s << u"8"_s << qint64(2) << u"Haute"_s;
        // An empty message list does not mean zero: it is passed over, and with no count key
        // either the result is 1. An unknown priority gets the label "Basse", unlike a missing
        // one, which has no badge.
        QTest::newRow("empty list, no keys") << QJsonObject { { u"id"_s, 8 }, { u"messages"_s, QJsonArray() }, { u"priority"_s, u"whatever"_s } } << u"Ticket"_s
                                             << u"8"_s << qint64(1) << u"Basse"_s;
        // A null messages_count is treated as absent, so message_count is read next and gives 5.
        QTest::newRow("null count") << QJsonObject { { u"id"_s, 8 }, { u"messages_count"_s, QJsonValue::Null }, { u"message_count"_s, 5 } } << u"Ticket"_s
                                    << u"8"_s << qint64(5) << u""_s;
    }
    void rowTexts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, title);
        QFETCH(QString, number);
        QFETCH(qint64, messages);
        QFETCH(QString, priority);
        const SupportTicket ticket = supportTicket(json);
        QCOMPARE(SupportTickets::rowTitle(ticket), title);
        QCOMPARE(SupportTickets::displayNumber(ticket), number);
        QCOMPARE(SupportTickets::messageCount(ticket), messages);
        // priorityLabel returns nothing when there is no badge; value_or turns that into the empty
        // text used in the table.
        QCOMPARE(SupportTickets::priorityLabel(ticket.priority).value_or(QString()), priority);
    }

    void deskInfo_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("average");
        // When both forms of the phone number are present, the display form is the one shown,
        // joined to the e-mail address by a middle dot.
        QTest::newRow("all") << QJsonObject { { u"support_phone"_s, u"+3281"_s }, { u"support_phone_display"_s, u"081 40"_s },
            { u"support_email"_s, u"s@x.be"_s }, { u"avg_response"_s, u"2 h"_s } }
                             << u"Contacter le support : 081 40 · s@x.be"_s << u"2 h"_s;
        // The average may come as a number and is shown as text, here 3 as "3". Null or missing
        // gives "-", as the next two rows show.
        QTest::newRow("e-mail alone") << QJsonObject { { u"support_email"_s, u"s@x.be"_s }, { u"avg_response"_s, 3 } } << u"Contacter le support : s@x.be"_s
                                      << u"3"_s;
        // The raw phone number never makes a contact line by itself: only the display form or the
        // e-mail address does.
        QTest::newRow("phone alone") << QJsonObject { { u"support_phone"_s, u"+3281"_s }, { u"avg_response"_s, QJsonValue::Null } } << u""_s << u"-"_s;
        QTest::newRow("display form alone") << QJsonObject { { u"support_phone_display"_s, u"081 40"_s } } << u"Contacter le support : 081 40"_s << u"-"_s;
    }
    void deskInfo()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, contact);
        QFETCH(QString, average);
        const std::optional<SupportInfo> info = SupportInfo::fromJson(json);
        QCOMPARE(SupportTickets::contactLine(info), contact);
        QCOMPARE(SupportTickets::averageResponse(info), average);
        // The page has no desk information until its answer arrives, and none at all if the
        // request fails, so nullopt must give usable texts too.
        QCOMPARE(SupportTickets::contactLine(std::nullopt), QString());
        QCOMPARE(SupportTickets::averageResponse(std::nullopt), u"-"_s);
    }

    void requestBody_data()
    {
        QTest::addColumn<qint64>("typeId"); // 0: none
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QByteArray>("body");
        // QJsonObject keeps its keys sorted, so the compact text is the same at each run and can
        // be compared byte for byte. The keys are therefore written in alphabetical order here.
        QTest::newRow("subject trimmed") << qint64(2) << u"  Sujet  "_s
                                         << QByteArray(R"({"message":"Bonjour","priority":"high","subject":"Sujet","ticket_type_id":2,"type":"billing"})");
        QTest::newRow("empty subject takes the name") << qint64(
            2) << u"   "_s << QByteArray(R"({"message":"Bonjour","priority":"high","subject":"Facturation","ticket_type_id":2,"type":"billing"})");
        // An id that isn't in the list of types is still sent, but without the "type" slug, and
        // the subject becomes "Demande" because there is no name to take. With no type chosen, the
        // id is left out as well.
        QTest::newRow("unknown type: no slug") << qint64(9) << u""_s
                                               << QByteArray(R"({"message":"Bonjour","priority":"high","subject":"Demande","ticket_type_id":9})");
        QTest::newRow("no type") << qint64(0) << u""_s << QByteArray(R"({"message":"Bonjour","priority":"high","subject":"Demande"})");
    }
    void requestBody()
    {
        QFETCH(qint64, typeId);
        QFETCH(QString, subject);
        QFETCH(QByteArray, body);
        const QList<TicketType> types { TicketType::fromJson(supportTypeJson(1, u"Technique"_s, u"technical"_s)),
            TicketType::fromJson(supportTypeJson(2, u"Facturation"_s, u"billing"_s)) };
        // The message goes in with spaces and line breaks around it, while the expected body holds
        // "Bonjour": it is trimmed like the subject.
        const QJsonObject made
            = SupportTickets::requestBody(types, typeId == 0 ? std::nullopt : std::optional<qint64>(typeId), subject, u"\n Bonjour \n"_s, u"high"_s);
        QCOMPARE(QJsonDocument(made).toJson(QJsonDocument::Compact), body);
    }

    // ---- the page against the stand-in ----

    // Newest first; the kinds and the desk's information arrive after the tickets; the rows carry their texts.
    void firstLoad()
    {
        SupportFixture f(m_backend, prefsPath());
        // Attached before the page opens, so the tester watches the row changes made by the load
        // itself and reports a broken model as a test failure. It is declared after the fixture,
        // so it is destroyed before the model it watches.
        QAbstractItemModelTester tester(f.state->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state counts as loading before anything has been asked, so a new page does not pass
        // for an empty list.
        QVERIFY(f.state->loading());
        QCOMPARE(f.state->openCount(), 0);
        QVERIFY(f.open());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.rowIds(), (QList<qint64> { 101, 102, 103 }));
        QCOMPARE(f.state->openCount(), 1);
        QCOMPARE(f.state->waitingCount(), 0);
        QCOMPARE(f.state->resolvedCount(), 2);
        // open() only waits until the backend has received the two extra requests, not until the
        // page has their answers; hence the retrying comparisons.
        QTRY_COMPARE(f.state->typeItems().size(), 5);
        QTRY_COMPARE(f.state->averageResponse(), u"2 h"_s);
        // A plain comparison is enough here: the contact line and the average come from the same
        // answer, and the line above has already waited for it.
        QCOMPARE(f.state->contactLine(), u"Contacter le support : 081 40 15 20 · support@orvantis.test"_s);
        const QVariantMap first = f.row(101);
        QCOMPARE(first.value(u"number"_s).toString(), u"#TCK-2026-0187"_s);
        QCOMPARE(first.value(u"priority"_s).toString(), u"Haute"_s);
        QVERIFY(first.value(u"priorityDanger"_s).toBool());
        QVERIFY(first.value(u"messages"_s).toLongLong() >= 1);
        QVERIFY(first.value(u"date"_s).toString().contains(u" à "_s));
        QVERIFY(f.row(102).value(u"priority"_s).toString().isEmpty());
    }

    // Filters redraw the rows without asking again; the figures keep counting the whole list.
    void filtersKeepFigures()
    {
        SupportFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // The load made by open() is removed from the record, so the check at the end sees only
        // requests made by the filters.
        m_backend.clearRequests();
        f.state->setStatusFilter(u"closed"_s);
        QCOMPARE(f.rowIds(), (QList<qint64> { 103 }));
        // One resolved ticket is hidden by the filter and still counts: a single row is shown, but
        // the figure stays at 2.
        QCOMPARE(f.state->resolvedCount(), 2);
        // The search and the status apply together. "PEPPOL" matches ticket 101, which the
        // "closed" filter hides, so nothing is left until the status returns to "all".
        f.state->setSearch(u"PEPPOL"_s);
        QVERIFY(f.rowIds().isEmpty());
        QCOMPARE(f.state->emptyMessage(), u"Aucun ticket ne correspond aux filtres."_s);
        f.state->setStatusFilter(u"all"_s);
        QCOMPARE(f.rowIds(), (QList<qint64> { 101 }));
        f.state->setSearch(QString());
        f.state->setTypeFilter(4);
        QCOMPARE(f.rowIds(), (QList<qint64> { 102 }));
        // An invalid QVariant removes the type filter. In the new-ticket form, by contrast,
        // chooseType() ignores one.
        f.state->setTypeFilter(QVariant());
        QCOMPARE(f.rowIds().size(), 3);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kTickets).isEmpty());
    }

    void noTickets()
    {
        m_backend.setFault(u"GET"_s, kTickets, Fault::json(200, QJsonObject { { u"tickets"_s, QJsonArray() } }));
        SupportFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QVERIFY(f.state->rows()->empty());
        // With no tickets at all the message invites the user to open one. A list emptied by
        // filters has its own text, checked in filtersKeepFigures().
        QVERIFY(!f.state->hasTickets());
        QCOMPARE(f.state->emptyMessage(), u"Besoin d'aide ? Ouvrez un ticket, notre équipe vous répond rapidement."_s);
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("server message") << 500 << QByteArray(R"({"message":"Maintenance en cours."})") << u"Maintenance en cours."_s;
        // A 200 status is not enough: a body that isn't JSON counts as a failed load. The text
        // then comes from the app, while a server message is shown as received.
        QTest::newRow("unreadable answer") << 200 << QByteArray("<html>") << u"La réponse du serveur est illisible."_s;
    }
    // The error replaces the list but the figures still count the list kept from before; the retry loads again.
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        SupportFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        // Set only after a first load has succeeded, so that there is a list for the figures to
        // keep.
        m_backend.setFault(u"GET"_s, kTickets, Fault::raw(status, body));
        QSignalSpy loaded(f.state.get(), &SupportPageState::loaded);
        f.state->load();
        QVERIFY(loaded.wait(5000));
        QVERIFY(!f.state->loading());
        QCOMPARE(f.state->error(), error);
        QCOMPARE(f.state->resolvedCount(), 2);
        m_backend.clearFaults();
        // reload() also waits for the kinds and the desk information, because a load that succeeds
        // asks for them again.
        QVERIFY(f.reload());
        QVERIFY(!f.state->hasError());
    }

    // Failing kinds and desk information stay silent.
    void sideLoadsFail()
    {
        m_backend.setFault(u"GET"_s, kTypes, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        m_backend.setFault(u"GET"_s, kInfo, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        SupportFixture f(m_backend, prefsPath());
        // This holds although both answers are failures: the backend records the requests it
        // answers with a fault, and open() waits only for the requests.
        QVERIFY(f.open());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kInfo).size(), 1);
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kTypes).size(), 1);
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->averageResponse(), u"-"_s);
        QCOMPARE(f.state->contactLine(), QString());
        QVERIFY(f.state->typeItems().isEmpty());
    }

    void expiredSession()
    {
        m_backend.setFault(u"GET"_s, kTickets, Fault::unauthorized());
        SupportFixture f(m_backend, prefsPath());
        // open() succeeds although no list arrives: the state is still loading, so sideLoadsSent()
        // has nothing to wait for.
        QVERIFY(f.open());
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
        // An expired session is not shown as a load failure: the page stays in its loading state
        // while the session signs out.
        QVERIFY(f.state->loading());
        QVERIFY(!f.state->hasError());
    }

    // ---- the form ----

    void formDefaults()
    {
        // The fixture is not opened: the form needs only its context, and the kinds are given
        // directly.
        SupportFixture f(m_backend, prefsPath());
        const QList<TicketType> types { TicketType::fromJson(supportTypeJson(3, u"Technique"_s, u"technical"_s)),
            TicketType::fromJson(supportTypeJson(4, u"Banque"_s, u"bank"_s)) };
        NewTicketFormState form(&f.context, types);
        // The first kind offered is chosen from the start.
        QCOMPARE(form.chosenTypeId(), std::optional<qint64>(3));
        QCOMPARE(form.priority(), u"medium"_s);
        QCOMPARE(form.typeCards().size(), 2);
        form.chooseType(4);
        QCOMPARE(form.chosenTypeId(), std::optional<qint64>(4));
        form.chooseType(QVariant()); // a chosen kind is never unchosen
        // An id that isn't among the kinds offered is ignored, so the earlier choice of 4 stands.
        form.chooseType(99);
        QCOMPARE(form.chosenTypeId(), std::optional<qint64>(4));
        NewTicketFormState empty(&f.context, {});
        QCOMPARE(empty.chosenTypeId(), std::nullopt);
    }

    void fiveCharacters_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");
        // The length counts after trimming: ten characters with the spaces, but only four of text,
        // so it is refused.
        QTest::newRow("four within spaces") << u"   abcd   "_s << false;
        QTest::newRow("five after trimming") << u"  abcde \n"_s << true;
    }
    // The rule is checked before anything is sent, and its error stays while typing.
    void fiveCharacters()
    {
        QFETCH(QString, message);
        QFETCH(bool, sent);
        SupportFixture f(m_backend, prefsPath());
        // The refusal makes the valid row end through submitEnded as well, so both rows can wait
        // for the same signal.
        m_backend.setFault(u"POST"_s, kTickets, Fault::json(422, QJsonObject { { u"message"_s, u"Refusé."_s } }));
        NewTicketFormState form(&f.context, {});
        form.setMessage(u"ab"_s);
        QSignalSpy ended(&form, &NewTicketFormState::submitEnded);
        form.submit();
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(form.messageError(), u"Décrivez votre demande (5 caractères minimum)."_s);
        form.setMessage(message);
        // Checked before the second submission: the error stays even when the new text is long
        // enough, and only submitting decides again.
        QCOMPARE(form.messageError(), u"Décrivez votre demande (5 caractères minimum)."_s);
        form.submit();
        QTRY_COMPARE(ended.size(), 2);
        // The first attempt, with "ab", never reaches the backend, so a single request can come
        // only from the second one.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kTickets).size(), sent ? 1 : 0);
        QCOMPARE(form.messageError().isEmpty(), sent);
        QVERIFY(!form.submitting());
    }

    // The stand-in creates the ticket from the body sent; the modal closes with it.
    void submit()
    {
        SupportFixture f(m_backend, prefsPath());
        const QList<TicketType> types { TicketType::fromJson(supportTypeJson(2, u"Facturation"_s, u"billing"_s)) };
        NewTicketFormState form(&f.context, types);
        form.setPriority(u"high"_s);
        form.setMessage(u"  Ma facture est en double.  "_s);
        QSignalSpy closed(&form, &NewTicketFormState::closeRequested);
        form.submit();
        // The flag is set as soon as submit() is called, before any answer can arrive.
        QVERIFY(form.submitting());
        QVERIFY(closed.wait(5000));
        // The signal carries the created ticket: this takes the first argument of the first
        // emission.
        const SupportTicket created = closed.first().first().value<SupportTicket>();
        QVERIFY(created.id > 0);
        // No subject was typed, so the created ticket has the name of the chosen kind, which is
        // the only one offered.
        QCOMPARE(created.subject, u"Facturation"_s);
        QVERIFY(created.ticketNumber.has_value());
        const QList<RecordedRequest> posts = m_backend.requestsTo(u"POST"_s, kTickets);
        QCOMPARE(posts.size(), 1);
        // Whole objects are compared, so a missing or an extra key fails the test, whatever their
        // order.
        QCOMPARE(posts.first().json(),
            (QJsonObject { { u"ticket_type_id"_s, 2 }, { u"type"_s, u"billing"_s }, { u"subject"_s, u"Facturation"_s },
                { u"message"_s, u"Ma facture est en double."_s }, { u"priority"_s, u"high"_s } }));
    }

    void refusedSubmission_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        // A 200 answer can still be a refusal: "success" set to false is enough, and the server's
        // message goes to the toast.
        QTest::newRow("success false") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Quota atteint."_s } } << u"Quota atteint."_s;
        // Success without a ticket is treated as a failure too, since there is no conversation to
        // open. With no message from the server, the app's own text is shown.
        QTest::newRow("no ticket in the answer") << 201 << QJsonObject { { u"success"_s, true } } << u"Création impossible."_s;
        QTest::newRow("server error") << 500 << QJsonObject { { u"message"_s, u"Panne."_s } } << u"Panne."_s;
    }
    // A refusal keeps the form open with its inputs, for another try.
    void refusedSubmission()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        m_backend.setFault(u"POST"_s, kTickets, Fault::json(status, answer));
        SupportFixture f(m_backend, prefsPath());
        NewTicketFormState form(&f.context, {});
        form.setMessage(u"Un souci avec l'export."_s);
        QSignalSpy closed(&form, &NewTicketFormState::closeRequested);
        QSignalSpy ended(&form, &NewTicketFormState::submitEnded);
        form.submit();
        QVERIFY(ended.wait(5000));
        QCOMPARE(closed.size(), 0);
        QVERIFY(!form.submitting());
        QCOMPARE(form.message(), u"Un souci avec l'export."_s);
        QCOMPARE(supportLastToast(), toast);
    }

    void submitExpired()
    {
        m_backend.setFault(u"POST"_s, kTickets, Fault::unauthorized());
        SupportFixture f(m_backend, prefsPath());
        NewTicketFormState form(&f.context, {});
        form.setMessage(u"Un souci avec l'export."_s);
        // submitEnded is emitted for an expired session too, so whoever waits for the end of a
        // submission is released.
        QSignalSpy ended(&form, &NewTicketFormState::submitEnded);
        form.submit();
        QVERIFY(ended.wait(5000));
        QTRY_COMPARE(f.session.state(), SessionState::signedOut);
    }

    // ---- the creation flow ----

    // The kinds are asked once more when none arrived; the ticket is announced by its number, the list reloaded,
    // and the conversation opened by the ticket's id.
    void createFlow()
    {
        // The fault serves one request only: the page's own load uses it up, and the request made
        // by create() gets the real kinds.
        m_backend.setFault(u"GET"_s, kTypes, Fault { .status = 500, .body = R"({"message":"Panne"})", .times = 1 });
        SupportFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kTypes).size(), 1);
        // The form's subtitle comes from the desk information, so its answer must have arrived
        // before create() is called.
        QTRY_COMPARE(f.state->averageResponse(), u"2 h"_s);
        QList<TicketType> offered;
        QString subtitle;
        // This coroutine takes the place of the modal: it receives the kinds and the subtitle and
        // returns the created ticket, or nullopt when the user gives up. It writes to local
        // variables by reference, so they must live until createDone.
        f.state->setFormOpener([&](QList<TicketType> types, QString text) -> QCoro::Task<std::optional<SupportTicket>> {
            offered = types;
            subtitle = text;
            co_return supportTicket(QJsonObject { { u"id"_s, 555 }, { u"ticket_number"_s, u"TCK-2026-0555"_s } });
        });
        QSignalSpy done(f.state.get(), &SupportPageState::createDone);
        const qsizetype loadsBefore = m_backend.requestsTo(u"GET"_s, kTickets).size();
        f.state->create();
        QTRY_COMPARE(done.size(), 1);
        // All five kinds are offered although the page's first request for them failed.
        QCOMPARE(offered.size(), 5);
        QCOMPARE(subtitle, u"Notre équipe vous répond du lundi au vendredi, de 9 h à 17 h."_s);
        QCOMPARE(supportLastToast(), u"Ticket #TCK-2026-0555 créé"_s);
        // Exactly one more request for the list: it is reloaded once after the creation.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTickets).size(), loadsBefore + 1);
        QCOMPARE(f.lastLocation(), u"/messenger/555"_s);
    }

    void createCancelled()
    {
        // Without desk information the form must still open, with the general subtitle checked
        // below.
        m_backend.setFault(u"GET"_s, kInfo, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        SupportFixture f(m_backend, prefsPath());
        QVERIFY(f.open());
        QTRY_COMPARE(m_backend.requestsTo(u"GET"_s, kInfo).size(), 1);
        QString subtitle;
        f.state->setFormOpener([&](QList<TicketType>, QString text) -> QCoro::Task<std::optional<SupportTicket>> {
            subtitle = text;
            // No ticket means the form was closed without creating one, so the list isn't reloaded
            // and the page doesn't navigate.
            co_return std::nullopt;
        });
        QSignalSpy done(f.state.get(), &SupportPageState::createDone);
        const qsizetype loadsBefore = m_backend.requestsTo(u"GET"_s, kTickets).size();
        f.state->create();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(subtitle, u"Décrivez votre demande, notre équipe vous répond au plus vite."_s);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kTickets).size(), loadsBefore);
        QVERIFY(f.locations.isEmpty());
    }

    void openTicket()
    {
        SupportFixture f(m_backend, prefsPath());
        // The fixture is not opened in this test, so the context used to navigate is set by hand.
        // No list is needed: the location is built from the id alone.
        f.state->setContext(&f.context);
        f.state->open(102);
        QCOMPARE(f.lastLocation(), u"/messenger/102"_s);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it has to be
// included at the end, after the class.
ORVANTIS_TEST_MAIN(TestSupportPage)
#include "tst_support_page.moc"
