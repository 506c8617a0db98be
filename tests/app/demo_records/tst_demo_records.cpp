// Deleting the records tours created, against the stand-in backend: only on the demo account, one
// failure not stopping the others and leaving only the failed record tracked, and no deletion
// once the session has changed hands.

#include "app/demo/demo_cleanup.h"
#include "app/demo/demo_controller.h"
#include "build_config.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"

#include "await.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DemoRecordsTest {

constexpr qint64 shopId = 1; // the shop the demo account and the everyday users share
constexpr qint64 realUserId = 1;

/** A controller over its own client and session against the backend. */
struct Rig {
    // The members are built in the order of their declaration below, not of this list. The two
    // orders must agree on dependencies: the store needs the credentials, the session the client
    // and store, and the controller the repositories and session.
    Rig(QNetworkAccessManager& network, StandInBackend& backend, const QString& prefsPath)
        : client(&network, backend.apiBaseUrl())
        , store(&credentials)
        , session(client, store)
        , prefs(prefsPath)
        , repositories(client, prefs)
        , controller(repositories, session)
        , m_backend(backend)
    {
    }

    // The token comes from the backend and belongs to the given user, so later requests carry that
    // account's identity. Calling it again on the same rig replaces the account, which is how a
    // session changes hands.
    void signIn(qint64 userId) { await(session.adoptToken(m_backend.issueToken(userId), m_backend.data().user(userId))); }
    // Puts an arbitrary user record into the session, for shapes the backend's own users do not
    // have, such as a missing or null e-mail. The token is a fixed text that the backend did not
    // issue.
    void adoptRecord(const QString& json) { await(session.adoptToken(u"t"_s, QJsonDocument::fromJson(json.toUtf8()).object())); }

    ApiClient client;
    FakeCredentialStore credentials;
    SecureStore store;
    AppSession session;
    Prefs prefs;
    Repositories repositories;
    DemoController controller;

private:
    StandInBackend& m_backend;
};

// There is no default case, so compilers that check enum switches can point out a kind without
// one. Such a kind would end at the final return and be treated as a document.
QString collectionOf(DemoCreated::Kind kind)
{
    switch (kind) {
    case DemoCreated::Kind::customer:
        return u"customers"_s;
    case DemoCreated::Kind::supplier:
        return u"suppliers"_s;
    case DemoCreated::Kind::document:
        break;
    }
    return u"documents"_s;
}

}

// Each test gets a new backend and a new directory, while the network manager and the rigs last as
// long as the object. A rig can sign in only during the test that made it, because cleanup
// destroys the backend it refers to. Members are destroyed in reverse order, so the rigs go before
// the network manager their clients use.
class TstDemoRecords : public QObject {
    Q_OBJECT

    QNetworkAccessManager m_network;
    std::unique_ptr<StandInBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<std::shared_ptr<DemoRecordsTest::Rig>> m_rigs; // alive until the class ends, for requests still under way

    // Rigs made within one test share a preferences file, since the directory changes only in
    // init. A second rig can therefore stand for the application after a restart.
    std::shared_ptr<DemoRecordsTest::Rig> makeRig()
    {
        auto rig = std::make_shared<DemoRecordsTest::Rig>(m_network, *m_backend, m_dir->filePath(u"prefs.ini"_s));
        m_rigs.append(rig);
        return rig;
    }

    /** A record of the shop in the backend, as a tour would have created it. */
    DemoCreated makeRecord(DemoCreated::Kind kind, const QString& label)
    {
        // The label goes into the field its kind uses as a name: document_number for documents,
        // company for customers and suppliers. The id returned by the insert is what ties the
        // tracked entry to the stored record.
        QJsonObject record { { u"shop_id"_s, DemoRecordsTest::shopId } };
        if (kind == DemoCreated::Kind::document)
            record.insert(u"document_number"_s, label);
        else
            record.insert(u"company"_s, label);
        return DemoCreated { kind, m_backend->data().insert(DemoRecordsTest::collectionOf(kind), record), label };
    }

    // Looks into the backend's data directly instead of sending a request, so checking a record
    // does not disturb the request counts.
    [[nodiscard]] bool exists(const DemoCreated& record) const
    {
        return !m_backend->data().record(DemoRecordsTest::collectionOf(record.kind), record.id).isEmpty();
    }

    // A customer with id 41 gives /api/mobile/customers/41. Faults and request counts are keyed by
    // this path, so it must match what the client sends.
    [[nodiscard]] QString deletePath(const DemoCreated& record) const
    {
        return u"/api/mobile/%1/%2"_s.arg(DemoRecordsTest::collectionOf(record.kind)).arg(record.id);
    }

    /** Every DELETE the backend received, whatever its path. */
    [[nodiscard]] qsizetype deletes() const
    {
        const QList<RecordedRequest> requests = m_backend->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const RecordedRequest& request) { return request.method == u"DELETE"_s; });
    }

private Q_SLOTS:
    void init()
    {
        m_backend = std::make_unique<StandInBackend>();
        m_dir = std::make_unique<QTemporaryDir>();
        // The backend has to be running before a rig is made, because the rig reads the base
        // address in its constructor.
        QVERIFY(m_backend->start() != 0);
    }

    void cleanup() { m_backend.reset(); }

    /** The demo account is the build's e-mail, ignoring case; an empty e-mail on either side never is. */
    void demoAccountEmail_data()
    {
        QTest::addColumn<QString>("demoEmail");
        QTest::addColumn<QString>("userEmail");
        QTest::addColumn<bool>("demo");
        QTest::newRow("same") << u"demo@orvantis.test"_s << u"demo@orvantis.test"_s << true;
        QTest::newRow("other case") << u"demo@orvantis.test"_s << u"Demo@Orvantis.TEST"_s << true;
        QTest::newRow("another account") << u"demo@orvantis.test"_s << u"camille.dubois@orvantis.test"_s << false;
        QTest::newRow("no configured e-mail") << QString() << u"demo@orvantis.test"_s << false;
        QTest::newRow("user without e-mail") << u"demo@orvantis.test"_s << QString() << false;
        // Two empty texts are equal, so a plain comparison would accept this pair. The emptiness
        // check has to come on top of it.
        QTest::newRow("both empty") << QString() << QString() << false;
    }

    void demoAccountEmail()
    {
        QFETCH(QString, demoEmail);
        QFETCH(QString, userEmail);
        QFETCH(bool, demo);
        QCOMPARE(DemoCleanup::isDemoAccountEmail(demoEmail, userEmail), demo);
    }

    /** Leaving the demo on the demo account deletes every tracked record, one request each. */
    void deletesTrackedRecords()
    {
        auto rig = makeRig();
        rig->signIn(DemoData::demoUserId);
        QVERIFY(rig->controller.isDemoAccountSignedIn());
        const QList<DemoCreated> records { makeRecord(DemoCreated::Kind::customer, u"Atelier (démo)"_s),
            makeRecord(DemoCreated::Kind::supplier, u"Grossiste (démo)"_s), makeRecord(DemoCreated::Kind::document, u"F-2025-900 (démo)"_s) };
        for (const DemoCreated& record : records)
            rig->controller.trackCreated(record);
        QCOMPARE(rig->controller.created().size(), 3);

        QCOMPARE(await(rig->controller.cleanupCreated()), 3);
        QVERIFY(rig->controller.created().isEmpty());
        for (const DemoCreated& record : records) {
            QVERIFY2(!exists(record), qPrintable(record.label));
            // One request per path, together with the total of three below, rules out both
            // repeated deletes and deletes of anything else.
            QCOMPARE(m_backend->requestsTo(u"DELETE"_s, deletePath(record)).size(), 1);
        }
        QCOMPARE(deletes(), 3);

        // Nothing left: a second clean-up sends nothing.
        QCOMPARE(await(rig->controller.cleanupCreated()), 0);
        QCOMPARE(deletes(), 3);
    }

    /** The tracked records survive a restart in their stored form; unreadable entries are skipped, the rest kept. */
    void trackedRecordsAreStored()
    {
        auto rig = makeRig();
        rig->signIn(DemoData::demoUserId);
        // The controller is given the preferences before anything is tracked, so the entries read
        // back below are the ones written by the two calls that follow.
        rig->controller.load(&rig->prefs);
        // The quotation marks in the label check that it is escaped when written and restored when
        // read.
        rig->controller.trackCreated(DemoCreated { DemoCreated::Kind::customer, 41, u"Atelier \"Sud\" (démo)"_s });
        rig->controller.trackCreated(DemoCreated { DemoCreated::Kind::document, 42, u"F-1 (démo)"_s });
        QStringList stored = rig->prefs.getStringList(DemoController::createdKey).value_or(QStringList());
        // The comparison is on the exact text, so key order and the absence of spaces are part of
        // the stored form.
        QCOMPARE(stored,
            QStringList({ u"{\"kind\":\"customer\",\"id\":41,\"label\":\"Atelier \\\"Sud\\\" (démo)\"}"_s,
                u"{\"kind\":\"document\",\"id\":42,\"label\":\"F-1 (démo)\"}"_s }));

        // Each insert at index 1 pushes the earlier ones back. The list becomes customer 41,
        // supplier "8", invoice 7, the broken text, document 42 and supplier 9: six entries, of
        // which the first, fifth and last must load.
        stored.insert(1, u"{not json"_s);
        stored.insert(1, u"{\"kind\":\"invoice\",\"id\":7,\"label\":\"x\"}"_s);
        // The kind is valid here but the id is a text instead of a number, which is enough to drop
        // the entry.
        stored.insert(1, u"{\"kind\":\"supplier\",\"id\":\"8\",\"label\":\"x\"}"_s);
        // A missing label is tolerated, unlike a bad kind or id: the entry loads with an empty
        // label.
        stored.append(u"{\"kind\":\"supplier\",\"id\":9}"_s);
        rig->prefs.setStringList(DemoController::createdKey, stored);
        // Nobody signs in on this rig, so loading the stored records must work without an account.
        auto restarted = makeRig();
        restarted->controller.load(&restarted->prefs);
        const QList<DemoCreated>& loaded = restarted->controller.created();
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(loaded.at(0).label, u"Atelier \"Sud\" (démo)"_s);
        QCOMPARE(loaded.at(1).id, 42);
        QCOMPARE(loaded.at(2).kind, DemoCreated::Kind::supplier);
        QCOMPARE(loaded.at(2).label, QString());
    }

    /** The reset deletes the tracked records and every marked customer, supplier and document, whatever text carries the marker. */
    void resetDeletesMarkedRecords()
    {
        auto rig = makeRig();
        rig->signIn(DemoData::demoUserId);
        DemoData& data = m_backend->data();
        const auto insert = [&](const QString& collection, QJsonObject record) {
            record.insert(u"shop_id"_s, DemoRecordsTest::shopId);
            return data.insert(collection, record);
        };
        // The company is null and the marker appears only in the last name, so a search limited to
        // the company would miss this customer.
        const qint64 byLastName
            = insert(u"customers"_s, { { u"company"_s, QJsonValue::Null }, { u"first_name"_s, u"Jean"_s }, { u"last_name"_s, u"Dupont (démo)"_s } });
        // The marker is the exact text with accent and parentheses. This customer has neither, and
        // the plain document below has the accent but no parentheses, so both must survive.
        const qint64 plainCustomer = insert(u"customers"_s, { { u"company"_s, u"Boulangerie demo"_s } });
        const qint64 supplier = insert(u"suppliers"_s, { { u"company"_s, u"Grossiste (démo)"_s } });
        const qint64 byNotes = insert(u"documents"_s, { { u"document_number"_s, u"F-2025-777"_s }, { u"notes"_s, u"Essai (démo)"_s } });
        const qint64 plainDocument = insert(u"documents"_s, { { u"document_number"_s, u"F-2025-778"_s }, { u"notes"_s, u"démo"_s } });
        // The label carries no marker, so only the tracking can lead the reset to this record.
        const DemoCreated tracked = makeRecord(DemoCreated::Kind::customer, u"Suivi"_s);
        rig->controller.trackCreated(tracked);

        // Four is the tracked customer plus the three marked records: one customer, one supplier
        // and one document.
        QCOMPARE(await(rig->controller.resetDemoData()), 4);
        QVERIFY(!exists(tracked));
        QVERIFY(data.record(u"customers"_s, byLastName).isEmpty());
        QVERIFY(data.record(u"suppliers"_s, supplier).isEmpty());
        QVERIFY(data.record(u"documents"_s, byNotes).isEmpty());
        QVERIFY(!data.record(u"customers"_s, plainCustomer).isEmpty());
        QVERIFY(!data.record(u"documents"_s, plainDocument).isEmpty());
        QVERIFY(m_backend->requestsTo(u"GET"_s, u"/api/mobile/customers"_s).constFirst().queryValue(u"search") == u"(démo)"_s);

        // On another account the reset deletes nothing.
        auto other = makeRig();
        other->signIn(DemoRecordsTest::realUserId);
        // The first reset already sent deletes, so the check compares against the count at this
        // point and not against zero.
        const qsizetype before = deletes();
        QCOMPARE(await(other->controller.resetDemoData()), 0);
        QCOMPARE(deletes(), before);
    }

    /** Another account is never the demo account: nothing is tracked and nothing is deleted. */
    void realAccountDeletesNothing_data()
    {
        QTest::addColumn<QString>("demoEmail");
        QTest::addColumn<QString>("userRecord"); // empty: the everyday user of the backend
        QTest::newRow("another account") << DemoData::demoEmail() << QString();
        // Both sides are empty here, the case in which comparing the e-mails alone would take an
        // ordinary user for the demo account.
        QTest::newRow("no configured e-mail, user without e-mail") << QString() << u"{\"id\": 7, \"email\": \"\"}"_s;
        QTest::newRow("user without e-mail") << DemoData::demoEmail() << u"{\"id\": 7}"_s;
        QTest::newRow("e-mail not a text") << DemoData::demoEmail() << u"{\"id\": 7, \"email\": null}"_s;
    }

    void realAccountDeletesNothing()
    {
        QFETCH(QString, demoEmail);
        QFETCH(QString, userRecord);
        auto rig = makeRig();
        if (userRecord.isEmpty())
            rig->signIn(DemoRecordsTest::realUserId);
        else
            rig->adoptRecord(userRecord);
        // Confirms that the odd user records still give a signed-in session. Otherwise the missing
        // deletes could be explained by there being no session at all.
        QCOMPARE(rig->session.state(), SessionState::signedIn);
        const QList<DemoCreated> records { makeRecord(DemoCreated::Kind::customer, u"Client réel"_s),
            makeRecord(DemoCreated::Kind::document, u"F-2025-901"_s) };

        // Calling the clean-up directly lets each row choose the configured e-mail, and it hands
        // over records that the controller would have refused to track.
        const DemoCleanup::Outcome outcome = await(DemoCleanup::deleteTracked(rig->repositories, &rig->session, demoEmail, records));
        QCOMPARE(outcome.deleted, 0);
        QVERIFY(outcome.settled.isEmpty());
        QCOMPARE(deletes(), 0);
        for (const DemoCreated& record : records)
            QVERIFY(exists(record));

        // Through the controller, with the build's e-mail: not even tracked.
        QVERIFY(!rig->controller.isDemoAccountSignedIn());
        rig->controller.trackCreated(records.first());
        QVERIFY(rig->controller.created().isEmpty());
        QCOMPARE(await(rig->controller.cleanupCreated()), 0);
        QCOMPARE(deletes(), 0);
    }

    /**
     * A refused delete keeps only its record tracked and the walk goes on; a record already gone
     * (404) leaves the list without being counted; the next clean-up retries what was kept.
     */
    void failedDeleteKeepsOnlyItsRecord()
    {
        auto rig = makeRig();
        rig->signIn(DemoData::demoUserId);
        const DemoCreated refused = makeRecord(DemoCreated::Kind::customer, u"Atelier (démo)"_s);
        const DemoCreated gone = makeRecord(DemoCreated::Kind::customer, u"Supprimé sur le web (démo)"_s);
        const DemoCreated supplier = makeRecord(DemoCreated::Kind::supplier, u"Grossiste (démo)"_s);
        const DemoCreated document = makeRecord(DemoCreated::Kind::document, u"F-2025-902 (démo)"_s);
        for (const DemoCreated& record : { refused, gone, supplier, document })
            rig->controller.trackCreated(record);
        // Removed behind the controller's back after tracking, so its delete request is answered
        // with 404.
        QVERIFY(m_backend->data().remove(u"customers"_s, gone.id));
        // The fault is bound to one method and one path, so the other three deletes get their
        // normal answers.
        m_backend->setFault(u"DELETE"_s, deletePath(refused), Fault::json(500, QJsonObject { { u"message"_s, u"Server Error"_s } }));

        // The expected warning has to be announced before the clean-up runs. It is also a check,
        // since Qt Test fails the test if the message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "demo cleanup: Atelier (démo) Server Error");
        // Of four tracked records, the supplier and the document count as deleted. The refused one
        // stays tracked, and the one already gone is dropped without counting, which leaves a list
        // of one.
        QCOMPARE(await(rig->controller.cleanupCreated()), 2);
        QCOMPARE(rig->controller.created().size(), 1);
        QCOMPARE(rig->controller.created().first().id, refused.id);
        QCOMPARE(rig->controller.created().first().kind, DemoCreated::Kind::customer);
        QVERIFY(exists(refused));
        QVERIFY(!exists(supplier));
        QVERIFY(!exists(document));
        // One request per record, so the refused delete is not repeated within the same walk.
        QCOMPARE(deletes(), 4);

        m_backend->clearFaults();
        // Only the refused record is still tracked, so this run sends a single delete. That makes
        // two for its path over both runs.
        QCOMPARE(await(rig->controller.cleanupCreated()), 1);
        QVERIFY(rig->controller.created().isEmpty());
        QVERIFY(!exists(refused));
        QCOMPARE(m_backend->requestsTo(u"DELETE"_s, deletePath(refused)).size(), 2);
    }

    /** Another account signing in while the walk runs stops it: its token never deletes a record. */
    void sessionChangingHandsStopsTheWalk()
    {
        auto rig = makeRig();
        rig->signIn(DemoData::demoUserId);
        const DemoCreated first = makeRecord(DemoCreated::Kind::customer, u"Atelier (démo)"_s);
        const DemoCreated second = makeRecord(DemoCreated::Kind::document, u"F-2025-903 (démo)"_s);
        rig->controller.trackCreated(first);
        rig->controller.trackCreated(second);
        // Holding back the first answer for two seconds leaves time to change the account while
        // the walk waits between its two records.
        m_backend->setFault(u"DELETE"_s, deletePath(first), Fault::delay(2000));

        QCoro::Task<int> running = rig->controller.cleanupCreated();
        // Runs the event loop until the first delete has reached the backend. Signing in earlier
        // could change the account before that request was sent, and the walk would then have
        // nothing to count.
        QTRY_COMPARE(m_backend->requestsTo(u"DELETE"_s, deletePath(first)).size(), 1);
        rig->signIn(DemoRecordsTest::realUserId);
        // The task can only be moved, not copied. The result is 1 because the delete sent under
        // the demo account still completes and counts, while the second record is not attempted.
        QCOMPARE(await(std::move(running)), 1);

        QVERIFY(!exists(first));
        QVERIFY(exists(second));
        QCOMPARE(deletes(), 1);
        // The record not tried stays tracked; it is no longer deleted with this account.
        QCOMPARE(rig->controller.created().size(), 1);
        QCOMPARE(rig->controller.created().first().id, second.id);
        // A new clean-up under the other account must send nothing either, although a record is
        // still tracked.
        QCOMPARE(await(rig->controller.cleanupCreated()), 0);
        QCOMPARE(deletes(), 1);
    }
};

ORVANTIS_TEST_MAIN(TstDemoRecords)

#include "tst_demo_records.moc"
