// The terms status rule (local record, the backend's view, an unavailable backend) and the terms gate's decisions.
#include "await.h"
#include "closed_port.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/repositories/repositories.h"
#include "features/legal_pages/legal_acceptance_gate.h"
#include "features/legal_pages/legal_acceptance_sheet_state.h"
#include "features/legal_pages/legal_terms_status.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "time_limits.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace TermsStatusTest {

// The zone is passed explicitly because QDateTime would otherwise take the machine's local time.
// Expected labels and day limits are written in UTC, so utc(2025, 3, 15) has to mean midnight UTC
// on every machine.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
}

// Fills the fields the status rule and the sheet need and leaves the rest at their defaults. The
// title is not set, so a test about titles sets it afterwards. A nullopt date makes a document
// without a date.
LegalDocument document(const QString& slug, std::optional<QDateTime> date, QString content = u"<p>Texte</p>"_s)
{
    LegalDocument doc;
    doc.type = slug;
    doc.content = std::move(content);
    doc.updatedAt = date;
    return doc;
}

// The stand-in's current terms: the terms of service of 2 November 2026.
const QString kCurrent = u"2026-11-02T09:30:00.000Z"_s;
}

/** The status rule and the gate. */
class TestLegalTermsStatus : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order of declaration. The repositories therefore go before
    // the prefs and the client they were built on, the client before its network manager, and the
    // prefs before the temporary directory that holds their file.
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    QTemporaryDir m_dir;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<Prefs> m_prefs;
    std::unique_ptr<Repositories> m_repos;
    int m_round = 0;

    // Writes the acceptance straight into the prefs under the repository's own key for this user,
    // in the JSON form the record itself produces. A later load then finds it as if the user had
    // accepted earlier. Repositories built on the same m_prefs, such as the offline ones in
    // backendUnavailable, see it too.
    void storeRecord(qint64 userId, const QString& version, std::optional<QDateTime> versionDate)
    {
        LegalAcceptance record;
        record.userId = userId;
        record.version = version;
        record.versionDate = versionDate;
        record.fullName = u"Lucas Peeters"_s;
        record.acceptedAt = TermsStatusTest::utc(2026, 6, 1);
        m_prefs->setString(LegalRepository::_key(userId), QString::fromUtf8(QJsonDocument(record.toJson()).toJson()));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

    // Qt Test runs this before each test function and each data row. The client and the prefs come
    // first because the repositories are built on them. The token is issued for 2, the user id the
    // load tests pass.
    void init()
    {
        m_backend.clearFaults();
        m_client = std::make_unique<ApiClient>(&m_network, m_backend.apiBaseUrl());
        m_client->setToken(m_backend.issueToken(2));
        // The counter gives each round its own file, prefs1.ini, then prefs2.ini and so on, so a
        // record stored by one row cannot turn the next row's "no record" into an acceptance.
        m_prefs = std::make_unique<Prefs>(m_dir.filePath(u"prefs%1.ini"_s.arg(++m_round)));
        m_repos = std::make_unique<Repositories>(*m_client, *m_prefs);
    }

    // ---- the rule: accepted and outdated ----

    void rule_data()
    {
        using namespace TermsStatusTest;
        // The date columns hold a plain QDateTime, and an invalid one stands for "no date". rule()
        // turns it into nullopt before it reaches the status.
        QTest::addColumn<bool>("hasRecord");
        QTest::addColumn<QString>("recordVersion");
        QTest::addColumn<QDateTime>("recordDate");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("outdated");
        const QDateTime march15 = utc(2025, 3, 15);
        // Without a record both answers are false: terms never accepted are not outdated terms.
        QTest::newRow("no record") << false << QString() << QDateTime() << u"x"_s << march15 << false << false;
        // An equal label settles it alone. The record's date of 2020 lies five years before the
        // current version and is still accepted.
        QTest::newRow("same label, any date") << true << u"x"_s << utc(2020, 1, 1) << u"x"_s << march15 << true << false;
        // With different labels the dates decide, and an equal date is enough. This row and the
        // one dated 14 March hold the two sides of the limit: 15 March is accepted, 14 March is
        // outdated.
        QTest::newRow("other label, same date") << true << u"old"_s << march15 << u"x"_s << march15 << true << false;
        QTest::newRow("other label, later date") << true << u"old"_s << utc(2025, 4, 1) << u"x"_s << march15 << true << false;
        QTest::newRow("older version: one day earlier") << true << u"old"_s << utc(2025, 3, 14) << u"x"_s << march15 << false << true;
        // When either side has no date there is nothing to compare, so a differing label alone
        // makes the record outdated. The next row checks the same with the date missing on the
        // current version.
        QTest::newRow("other label, no record date") << true << u"old"_s << QDateTime() << u"x"_s << march15 << false << true;
        QTest::newRow("current version without date") << true << u"old"_s << march15 << u"unknown"_s << QDateTime() << false << true;
    }
    void rule()
    {
        QFETCH(bool, hasRecord);
        QFETCH(QString, recordVersion);
        QFETCH(QDateTime, recordDate);
        QFETCH(QString, label);
        QFETCH(QDateTime, date);
        LegalTermsStatus status;
        status.version.label = label;
        status.version.date = date.isValid() ? std::optional<QDateTime>(date) : std::nullopt;
        if (hasRecord) {
            // Only the version and its date are filled in. The user, the name and the time of
            // acceptance stay at their defaults, so the expected results rest on these two fields.
            LegalAcceptance record;
            record.version = recordVersion;
            record.versionDate = recordDate.isValid() ? std::optional<QDateTime>(recordDate) : std::nullopt;
            status.acceptance = record;
        }
        QFETCH(bool, accepted);
        // Both answers are compared with their own column because one is not the opposite of the
        // other: the "no record" row expects false twice.
        QCOMPARE(status.accepted(), accepted);
        QFETCH(bool, outdated);
        QCOMPARE(status.outdated(), outdated);
    }

    // The sheet writes each document's title above it: a first heading of the content that says it again is left out.
    void theSheetShowsEachTitleOnce_data()
    {
        // The second column is the whole content expected, not just a sign that the heading is
        // gone. It also shows that the text around a removed heading stays as it was.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("shown");
        const QString text = u"<p>Les présentes conditions…</p>"_s;
        // Only the heading element goes. The line break that followed it stays, which is why the
        // expected text begins with one.
        QTest::newRow("the title again") << u"<h1>Conditions générales d'utilisation</h1>\n"_s + text << u"\n"_s + text;
        // A comment ahead of the heading does not stop it from being the first one, and it is
        // kept. The class attribute, the double space and the line break inside the title do not
        // count as differences.
        QTest::newRow("after the document's comment") << u"<!-- zv-legal {} -->\n<h1 class=\"t\">Conditions  générales\nd'utilisation</h1>"_s + text
                                                      << u"<!-- zv-legal {} -->\n"_s + text;
        // Upper case and the em tags around one word still make the same title, so the comparison
        // is on the text of the heading and not on its markup.
        QTest::newRow("in other letters and marks") << u"<h1>CONDITIONS <em>générales</em> d'utilisation</h1>"_s + text << text;
        QTest::newRow("another heading") << u"<h1>Préambule</h1>"_s + text << u"<h1>Préambule</h1>"_s + text;
        // Here the same h1 comes after a paragraph and stays. The next row keeps an h2 with the
        // very same words, so both the place and the level of the heading matter.
        QTest::newRow("the title further down") << text + u"<h1>Conditions générales d'utilisation</h1>"_s
                                                << text + u"<h1>Conditions générales d'utilisation</h1>"_s;
        QTest::newRow("a section heading") << u"<h2>Conditions générales d'utilisation</h2>"_s + text
                                           << u"<h2>Conditions générales d'utilisation</h2>"_s + text;
    }
    void theSheetShowsEachTitleOnce()
    {
        QFETCH(QString, content);
        QFETCH(QString, shown);
        LegalAcceptanceSheetState sheet;
        LegalTermsStatus status;
        LegalDocument document = TermsStatusTest::document(u"terms_of_service"_s, std::nullopt, content);
        // The helper leaves the title empty, so it is set here. It has to be in place before
        // setStatus, since the sheet compares the content's heading with it.
        document.title = u"Conditions générales d'utilisation"_s;
        status.documents = { document };
        sheet.setStatus(QVariant::fromValue(status));
        QCOMPARE(sheet.documents()->get(0).toMap().value(u"content"_s).toString(), shown);
        // The title itself is still handed to the reader. What is left out is its repetition
        // inside the content.
        QCOMPARE(sheet.documents()->get(0).toMap().value(u"title"_s).toString(), document.title);
    }

    // ---- the backend's view over the local record ----

    // The sheet's reader lists the status's documents; a newer version of one keeps the other's rows.
    void theSheetListsTheDocuments()
    {
        using namespace TermsStatusTest;
        LegalAcceptanceSheetState sheet;
        // The tester watches the model from before its first rows arrive and reports a broken
        // model rule as a test failure, so both setStatus calls below are covered.
        QAbstractItemModelTester tester(sheet.documents(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        LegalTermsStatus status;
        status.documents = { document(u"terms_of_service"_s, utc(2025, 3, 1)), document(u"terms_of_sale"_s, utc(2025, 3, 15)) };
        sheet.setStatus(QVariant::fromValue(status));
        QCOMPARE(sheet.documents()->count(), 2);
        QCOMPARE(sheet.documents()->get(1).toMap().value(u"type"_s).toString(), u"terms_of_sale"_s);
        // The leading :: is required. This class has a test slot named legalDate, which would
        // otherwise hide the free function of that name.
        QCOMPARE(sheet.documents()->get(1).toMap().value(u"date"_s).toString(), ::legalDate(utc(2025, 3, 15)));

        // The spies are created after the first setStatus, so they count what the second one does
        // and not the first filling of the list.
        QSignalSpy changed(sheet.documents(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(sheet.documents(), &QAbstractItemModel::modelReset);
        status.documents[1] = document(u"terms_of_sale"_s, utc(2025, 4, 1), u"<p>Nouveau texte</p>"_s);
        sheet.setStatus(QVariant::fromValue(status));
        // A reset would make a view rebuild every row. The document of the same type is updated in
        // place instead: one dataChanged, for row 1, while the terms of service in row 0 are left
        // alone.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toModelIndex().row(), 1);
        QCOMPARE(sheet.documents()->get(1).toMap().value(u"content"_s).toString(), u"<p>Nouveau texte</p>"_s);
    }

    void remoteAnswer()
    {
        using namespace TermsStatusTest;
        LegalTermsStatus local;
        local.documents = { document(u"terms_of_service"_s, utc(2025, 3, 1)), document(u"terms_of_sale"_s, utc(2025, 3, 15)) };
        local.version = LegalRepository::versionOf(local.documents);
        // The version of a set of documents is its newest date. Of 1 and 15 March the label takes
        // 15 March, written in UTC with milliseconds, the form records are compared in.
        QCOMPARE(local.version.label, u"2025-03-15T00:00:00.000Z"_s);
        LegalAcceptance record;
        record.fullName = u"Nom local"_s;
        // This label matches no version and the record has no date, so by the rule the local
        // record alone would not be accepted. An accepted status further down must therefore come
        // from the backend's answer.
        record.version = u"ancienne"_s;
        local.acceptance = record;
        // The time is passed in rather than read from the clock, which lets acceptedAt be compared
        // exactly.
        const QDateTime now = utc(2026, 1, 1, 12);

        // "accepted": true without time nor name: the moment of loading and the local name; current_date decides the version.
        LegalTermsStatus server
            = LegalTermsStatus::withRemote(local, QJsonObject { { u"accepted"_s, true }, { u"current_date"_s, u"2025-04-01 10:00:00Z"_s } }, 7, now);
        // The backend's date has a space and no milliseconds, yet the label comes out in the same
        // form as the documents' own. It also replaces the version of 15 March worked out from the
        // local documents.
        QCOMPARE(server.version.label, u"2025-04-01T10:00:00.000Z"_s);
        QVERIFY(server.acceptance);
        QCOMPARE(server.acceptance->acceptedAt, now);
        QCOMPARE(server.acceptance->fullName, u"Nom local"_s);
        // The id comes from the argument: the local record was never given one.
        QCOMPARE(server.acceptance->userId, 7);
        QVERIFY(!server.acceptance->pendingSync);
        QVERIFY(server.accepted());

        // "accepted": false or a text: the local record stays the acceptance.
        for (const QJsonValue& flag : { QJsonValue(false), QJsonValue(u"true"_s), QJsonValue() }) {
            // Only a JSON true counts as an acceptance. The text "true" is not converted, and null
            // is treated like false. As these answers carry no current_date, the version also
            // stays the one of the local documents.
            const LegalTermsStatus kept = LegalTermsStatus::withRemote(local, QJsonObject { { u"accepted"_s, flag } }, 7, now);
            QCOMPARE(kept.acceptance->version, u"ancienne"_s);
            QCOMPARE(kept.version, local.version);
        }
    }

    // ---- load against the stand-in ----

    void load_data()
    {
        QTest::addColumn<int>("record"); // 0 none, 1 older version, 2 the current version
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("outdated");
        QTest::newRow("no record") << 0 << false << false;
        QTest::newRow("older version") << 1 << false << true;
        QTest::newRow("same version") << 2 << true << false;
    }
    void load()
    {
        QFETCH(int, record);
        // 1 January 2026 lies before the current version of 2 November 2026 and the label differs,
        // so this record is outdated.
        if (record == 1)
            storeRecord(2, u"2026-01-01T00:00:00.000Z"_s, TermsStatusTest::utc(2026, 1, 1));
        // Stored without a date on purpose: the record can then be accepted by its label alone.
        if (record == 2)
            storeRecord(2, TermsStatusTest::kCurrent, std::nullopt);
        const LegalTermsStatus status = await(LegalTermsStatus::load(*m_repos, u"fr"_s, 2));
        QCOMPARE(status.documents.size(), 2);
        QCOMPARE(status.documents[0].type, u"terms_of_service"_s);
        QVERIFY(status.documents[0].fromServer);
        QCOMPARE(status.version.label, TermsStatusTest::kCurrent);
        QFETCH(bool, accepted);
        QCOMPARE(status.accepted(), accepted);
        QFETCH(bool, outdated);
        QCOMPARE(status.outdated(), outdated);
    }

    // The backend answers nothing in time: the delivered copies after the limit, and the local record decides.
    void backendUnavailable_data()
    {
        QTest::addColumn<bool>("slow"); // slow answers past the limit, else refused connections
        QTest::newRow("slower than the limit") << true;
        QTest::newRow("unreachable") << false;
    }
    void backendUnavailable()
    {
        QFETCH(bool, slow);
        // Checks the default limit before shortening it, so that a change to the real value does
        // not go unnoticed behind the 300 ms used here.
        QCOMPARE(m_repos->legal.bestTimeLimit(), 6000ms);
        m_repos->legal.setBestTimeLimit(300ms);
        const ClosedPort closed;
        ApiClient offline(&m_network, u"http://127.0.0.1:%1/api/mobile"_s.arg(closed.port()));
        // The offline repositories have their own client but share m_prefs. The record stored
        // below is therefore found in both rows, whichever repositories are under test.
        Repositories offlineRepos(offline, *m_prefs);
        offlineRepos.legal.setBestTimeLimit(300ms);
        Repositories& repos = slow ? *m_repos : offlineRepos;
        if (slow) {
            // Both documents answer later than the limit, while the status route refuses at once
            // with a 503. No view from the backend can then replace the local record.
            m_backend.setFault(u"GET"_s, u"/api/legal/terms_of_service"_s, Fault::delay(TestLimits::beyond(300ms)));
            m_backend.setFault(u"GET"_s, u"/api/legal/terms_of_sale"_s, Fault::delay(TestLimits::beyond(300ms)));
            m_backend.setFault(u"GET"_s, u"/api/mobile/legal/status"_s, Fault::json(503, QJsonObject { { u"message"_s, u"Indisponible"_s } }));
        }
        // The record of the delivered copies' version, accepted on this machine while offline.
        const std::optional<LegalDocument> service = repos.legal.snapshot(u"terms_of_service"_s, u"fr"_s);
        const std::optional<LegalDocument> sale = repos.legal.snapshot(u"terms_of_sale"_s, u"fr"_s);
        QVERIFY(service && sale);
        // The version is worked out from the delivered copies instead of being written as a date,
        // so the test still holds when those texts are updated. The copies are optional, hence the
        // check before they are read.
        const LegalTermsVersion delivered = LegalRepository::versionOf({ *service, *sale });
        storeRecord(2, delivered.label, delivered.date);

        QElapsedTimer timer;
        timer.start();
        const LegalTermsStatus status = await(LegalTermsStatus::load(repos, u"fr"_s, 2));
        if (slow)
            QVERIFY2(timer.elapsed() < 3000, "each document waits the limit only, both at once"); // the answers come after 6.3 s
        QCOMPARE(status.documents.size(), 2);
        // fromServer tells a delivered copy from a fetched one. Without this check a late but
        // successful answer could pass for the fallback.
        QVERIFY(!status.documents[0].fromServer);
        QVERIFY(!status.documents[1].fromServer);
        QCOMPARE(status.version, delivered);
        QVERIFY(status.accepted());
        // A failed check returns before this line. init() clears the faults as well, so the next
        // row does not inherit them.
        m_backend.clearFaults();
    }

    void userZeroReadsNothing()
    {
        // The record carries the current label, so reading it would make the status accepted. The
        // checks below can therefore tell a record that was ignored from one that was never there.
        storeRecord(0, TermsStatusTest::kCurrent, std::nullopt);
        // Forgets the requests of earlier tests, so the empty list at the end speaks for this load
        // alone.
        m_backend.clearRequests();
        const LegalTermsStatus status = await(LegalTermsStatus::load(*m_repos, u"fr"_s, 0));
        QVERIFY(!status.acceptance);
        QVERIFY(!status.accepted());
        QVERIFY(!status.outdated());
        QVERIFY(m_backend.requestsTo(u"GET"_s, u"/api/mobile/legal/status"_s).isEmpty());
    }

    void legalDate_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("absent") << QDateTime() << u"-"_s;
        QTest::newRow("2 January 10:00 UTC") << TermsStatusTest::utc(2025, 1, 2, 10) << u"02/01/2025"_s;
        // Brussels is one hour ahead of UTC in winter: 23:30 on 31 December becomes 00:30 on 1
        // January, and both the day and the year change.
        QTest::newRow("31 December 23:30 UTC is 1 January in Brussels") << TermsStatusTest::utc(2024, 12, 31, 23, 30) << u"01/01/2025"_s;
    }
    void legalDate()
    {
        QFETCH(QDateTime, date);
        QFETCH(QString, text);
        QCOMPARE(::legalDate(date.isValid() ? std::optional<QDateTime>(date) : std::nullopt), text);
    }
};

ORVANTIS_TEST_MAIN(TestLegalTermsStatus)
#include "tst_legal_terms_status.moc"
