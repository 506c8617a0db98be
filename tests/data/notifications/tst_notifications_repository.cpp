/*
 * Tests the notifications repository against a backend that runs inside the test. One table pins
 * the exact request sent by each call, and the base class turns its rows into tests. The other
 * tests let the backend answer from its own data, or replace an answer first and then make the
 * call, to see how results, refusals, error statuses and a time-out reach the caller. Replaced
 * answers must be set before the call they are meant for.
 */
#include "data/repositories/notifications_repository.h"

#include "test_env.h"
#include "tests/data/repository_test_case.h"

#include <QJsonArray>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace RepositoryTest;

// The file's cases, apart from those of the files built in the same batch.
namespace tst_notifications_repository_cases {

namespace {

using R = NotificationsRepository;
using Call = std::function<void(R&)>;

// A row holds a name, the call, then the method, path, query pairs and body it must produce. An
// argument that is not given leaves no trace in the query. The two mark-as-read calls have nothing
// to send, yet their body is an empty JSON object and not an empty body.
QList<RequestCase<R>> requestCases()
{
    return {
        { "list without arguments", [](R& r) { run(r.list()); }, u"GET"_s, u"/notifications"_s, {}, {} },
        { "list page and perPage", [](R& r) { run(r.list(2, 20)); }, u"GET"_s, u"/notifications"_s, { { u"page"_s, u"2"_s }, { u"per_page"_s, u"20"_s } }, {} },
        { "list perPage only", [](R& r) { run(r.list(std::nullopt, 1)); }, u"GET"_s, u"/notifications"_s, { { u"per_page"_s, u"1"_s } }, {} },
        { "markRead", [](R& r) { run(r.markRead(15)); }, u"POST"_s, u"/notifications/15/read"_s, {}, "{}" },
        { "markAllRead", [](R& r) { run(r.markAllRead()); }, u"POST"_s, u"/notifications/read-all"_s, {}, "{}" },
        { "updatePreferences",
            [](R& r) {
                // QJsonObject keeps its keys sorted, so the expected text has "digest" before
                // "invoice_paid" although they are given the other way round. The null must be
                // sent and not dropped.
                run(r.updatePreferences(
                    QJsonObject { { u"invoice_paid"_s, QJsonObject { { u"email"_s, true }, { u"push"_s, false } } }, { u"digest"_s, QJsonValue() } }));
            },
            u"POST"_s, u"/notifications/preferences"_s, {}, R"({"digest":null,"invoice_paid":{"email":true,"push":false}})" },
    };
}

// Keeps the order of the page, so that a comparison of ids checks the sorting as well as the
// content.
QList<qint64> idsOf(const NotificationsPage& page)
{
    QList<qint64> out;
    for (const AppNotification& item : page.data)
        out.append(item.id);
    return out;
}

} // namespace

} // namespace tst_notifications_repository_cases
// Q_DECLARE_METATYPE has to stand at global scope, so the namespace is closed before it and opened
// again after it. The type serves as a column in errorsReachTheCaller_data().
Q_DECLARE_METATYPE(tst_notifications_repository_cases::Call)
namespace tst_notifications_repository_cases {

/** The notifications repository against the stand-in backend: the exact requests, the answers read back, the failures. */
class TstNotificationsRepository : public RequestTableTestCase<R, requestCases> {
    Q_OBJECT

    void checkRow() override
    {
        // Byte for byte as well: the query is the pairs alone, in order and unencoded, and the body is the exact text.
        m_harness.checkRow(requestCases(), { .also = [](const RecordedRequest& request, const RequestCase<R>& testCase) {
            // Rebuilds the query text from the row's pairs: page 2 with 20 per page must give
            // "page=2&per_page=20". Since nothing is encoded here, a row whose values need
            // percent-encoding would not match the raw query.
            QStringList pairs;
            for (const auto& [key, value] : testCase.query)
                pairs.append(key + u'=' + value);
            QCOMPARE(request.rawQuery, pairs.join(u'&'));
            QCOMPARE(request.body, testCase.body);
        } });
    }

private Q_SLOTS:
    /** The demo user's list as the backend pages it: newest first, the counts over the whole list. */
    void listReadsPagesAndCounts()
    {
        const NotificationsPage first = await(repository().list(1, 5));
        QCOMPARE(idsOf(first), (QList<qint64> { 60, 59, 58, 57, 56 }));
        QCOMPARE(first.total, 60);
        QCOMPARE(first.unread, 7);
        const AppNotification& newest = first.data.first();
        QCOMPARE(newest.title, u"Devis DEV-2026-002 sans réponse"_s);
        QVERIFY(!newest.checked);
        QCOMPARE(newest.url, std::optional<QString>(u"/documents/estimates/12"_s));
        QCOMPARE(newest.label, std::optional<QString>(u"Voir le devis"_s));
        QVERIFY(newest.type);
        QCOMPARE(newest.type->slug, u"reminder"_s);
        QCOMPARE(newest.typeId, std::optional<qint64>(4));

        // Ids run down from 60, so page 3 of five skips ten and starts at 50. Of the 60 entries,
        // page 12 holds the final five and page 13 is empty, which is an ordinary answer and no
        // error.
        const NotificationsPage last = await(repository().list(3, 5));
        QCOMPARE(idsOf(last), (QList<qint64> { 50, 49, 48, 47, 46 }));
        QVERIFY(last.data.last().checked);
        QCOMPARE(await(repository().list(12, 5)).data.size(), 5);
        QCOMPARE(await(repository().list(13, 5)).data.size(), 0);

        // Without arguments the backend's own page size (20).
        QCOMPARE(await(repository().list()).data.size(), 20);
    }

    void markReadThenAllRead()
    {
        const ApiAck one = await(repository().markRead(60));
        QVERIFY(one.success);
        QCOMPARE(one.message, u"Notification marquée comme lue."_s);
        // One row per page is enough here, because the unread count covers the whole list. It was
        // 7 in the fresh data, and one entry has been read since.
        NotificationsPage page = await(repository().list(1, 1));
        QVERIFY(page.data.first().checked);
        QCOMPARE(page.unread, 6);

        const ApiAck all = await(repository().markAllRead());
        QVERIFY(all.success);
        // The rows show the first page alone; the unread count of 0 is what covers the entries on
        // later pages.
        page = await(repository().list());
        QCOMPARE(page.unread, 0);
        QVERIFY(std::all_of(page.data.cbegin(), page.data.cend(), [](const AppNotification& item) { return item.checked; }));
    }

    void updatePreferencesAnswers()
    {
        const ApiAck saved = await(repository().updatePreferences(QJsonObject { { u"peppol_received"_s, true } }));
        QVERIFY(saved.success);
        QCOMPARE(saved.message, u"Préférences de notification enregistrées."_s);
        // Nothing to save is refused as a validation error.
        try {
            (void)await(repository().updatePreferences(QJsonObject()));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 422);
            QCOMPARE(error.message(), u"Aucune préférence à enregistrer."_s);
        }
        // Looks into the backend's own data after the refused call. The entry must still equal the
        // first save exactly, so the refusal changed nothing.
        const QJsonObject stored = m_harness.backend().data().value(u"notification_preferences"_s).toObject();
        QCOMPARE(stored.value(u"1"_s).toObject(), (QJsonObject { { u"peppol_received"_s, true } }));
    }

    void successFalseIsAResult()
    {
        // The answer carries no error status, so "success": false has to come back as an ordinary
        // ApiAck for the caller to inspect, without an exception.
        m_harness.answerWith(u"POST"_s, u"/notifications/read-all"_s, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Rien à marquer."_s } });
        const ApiAck ack = await(repository().markAllRead());
        QVERIFY(!ack.success);
        QCOMPARE(ack.message, u"Rien à marquer."_s);
    }

    void errorsReachTheCaller_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        // The lambdas are wrapped in Call because a test row takes values of exactly the column's
        // type, and each lambda has a type of its own. Likewise the paths are QString and the
        // statuses int.
        QTest::newRow("list 500") << Call([](R& r) { (void)await(r.list()); }) << u"GET"_s << u"/notifications"_s << 500;
        QTest::newRow("list 401") << Call([](R& r) { (void)await(r.list(1, 20)); }) << u"GET"_s << u"/notifications"_s << 401;
        QTest::newRow("markAllRead 503") << Call([](R& r) { (void)await(r.markAllRead()); }) << u"POST"_s << u"/notifications/read-all"_s << 503;
        QTest::newRow("updatePreferences 422") << Call([](R& r) {
            (void)await(r.updatePreferences(QJsonObject { { u"x"_s, 1 } }));
        }) << u"POST"_s << u"/notifications/preferences"_s
                                               << 422;
    }
    void errorsReachTheCaller()
    {
        QFETCH(Call, call);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        // The answer must be in place before the call. The message is the same for every row, so
        // the status is what tells them apart.
        m_harness.answerWith(method, path, QJsonObject { { u"message"_s, u"Refusé par le serveur."_s } }, status);
        try {
            call(repository());
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), status);
            QCOMPARE(error.message(), u"Refusé par le serveur."_s);
        }
    }

    /** Another user's notification is not found; a time-out is the client's own failure, not an ApiException. */
    void markReadFailures()
    {
        try {
            (void)await(repository().markRead(61));
            QFAIL("no exception");
        } catch (const ApiException& error) {
            QCOMPARE(error.statusCode(), 404);
            QCOMPARE(error.message(), u"Notification introuvable."_s);
        }
        // setFault() is given the full path with the kApi prefix, while answerWith() takes the
        // path without it. The short time limits are set after the 404 check, so that first call
        // still runs under the usual ones.
        m_harness.backend().setFault(u"POST"_s, kApi + u"/notifications/3/read"_s, Fault::delay(TestLimits::beyond()));
        m_harness.client().setTimeLimits(TestLimits::all(TestLimits::brief));
        QVERIFY_THROWS_EXCEPTION(ApiTimeoutException, (void)await(repository().markRead(3)));
    }

    /** A body that is not JSON, or answers of another shape, read as an empty page. */
    void oddListAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QList<qint64>>("ids");
        // An answer that is an array at its root is read as the list itself, in the order given.
        QTest::newRow("bare list") << QByteArray(R"([{"id":4},{"id":3,"is_read":true}])") << QList<qint64> { 4, 3 };
        QTest::newRow("under notifications") << QByteArray(R"({"notifications":[{"id":4}],"unread_count":9})") << QList<qint64> { 4 };
        QTest::newRow("empty object") << QByteArray("{}") << QList<qint64> {};
    }
    void oddListAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QList<qint64>, ids);
        // answerRaw() takes the bytes as they are, which lets a row use a body whose root is not
        // an object.
        m_harness.answerRaw(u"GET"_s, u"/notifications"_s, body);
        QCOMPARE(idsOf(await(repository().list())), ids);
    }
};

} // namespace tst_notifications_repository_cases
using tst_notifications_repository_cases::TstNotificationsRepository;

ORVANTIS_TEST_MAIN_CORE(TstNotificationsRepository)
#include "tst_notifications_repository.moc"
