// The eID reading against the stand-in reader program and the stand-in backend: every answer mode of the local
// program, the pairing code as a number or a text, a ready result without fields, slow results that still count
// their ticks, the end of the wait at 45 ticks, a second press that cancels silently, and a 401.

#include "closed_port.h"
#include "data/repositories/repositories.h"
#include "features/hr/hr_eid_pairing.h"
#include "stand_in_backend.h"
#include "stand_in_eid_reader.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString kPairPath = u"/api/mobile/hr/eid/pair"_s;
const QString kResultPath = u"/api/mobile/hr/eid/result"_s;

/** One reading with what it reported. */
struct HrEidFixture : TestPageContext {
    // Declared before the pairing, which is built from it. Members are destroyed in reverse order,
    // so the pairing goes while its reader still exists.
    std::unique_ptr<HrEidLoopbackReader> reader;
    std::unique_ptr<HrEidPairing> pairing;
    QList<std::pair<QString, HrDetectKind>> statuses;
    QList<HrCardFields> fields;
    int unauthorized = 0;

    HrEidFixture(StandInBackend& backend, const QString& prefsPath, quint16 readerPort)
        : TestPageContext(backend, prefsPath)
        , reader(std::make_unique<HrEidLoopbackReader>(readerPort, 800ms))
    {
        // Built in the body, not in the initializer list: by then the lists and the counter that
        // the callbacks write to have been constructed.
        pairing = makePairing();
    }
    std::unique_ptr<HrEidPairing> makePairing()
    {
        auto made = std::make_unique<HrEidPairing>(
            repositories.hr, *reader,
            [this](const QString& message, HrDetectKind kind) {
                statuses.append({ message, kind });
            },
            [this](const HrCardFields& read) { fields.append(read); });
        // At this tick the full wait of 45 ticks takes about 45 × 30 ms = 1.35 s, well inside the
        // 20 s that waitEndsAfter45Ticks() allows.
        made->setPollInterval(30ms);
        made->setUnauthorized([this](std::exception_ptr) { ++unauthorized; });
        return made;
    }
    [[nodiscard]] QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last().first; }
};

// Wraps an answer as accepted; ok, code and ready belong inside data. A refusal has success false,
// so pairingRefused_data() writes that one out raw.
QJsonObject hrEidEnvelope(const QJsonObject& data)
{
    return { { u"success"_s, true }, { u"data"_s, data } };
}

} // namespace

class TestHrEid : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    StandInEidReader m_reader;
    quint16 m_readerPort = 0;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // Each call names a new file (prefs1.ini, prefs2.ini), so no fixture reads preferences left by
    // an earlier one.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // A failed check here makes Qt Test skip the tests, so none runs against a server that did not
    // start. The reader's port is known once start() returns and is kept for the fixtures.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_readerPort = m_reader.start();
        QVERIFY(m_readerPort > 0);
    }
    // Runs before every test and every data row. Faults, requests, the reader's mode and its card
    // are shared state: what one row planted would otherwise reach the next.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_reader.setMode(StandInEidReader::Mode::TopLevel);
        m_reader.setCard(StandInEidReader::demoCard());
    }

    void localAnswers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("firstName"); // empty: all fields absent
        QTest::addColumn<QString>("status"); // empty: the fields were reported
        QTest::newRow("fields at the top level") << int(StandInEidReader::Mode::TopLevel) << u"Élodie"_s << QString();
        QTest::newRow("fields nested") << int(StandInEidReader::Mode::Nested) << u"Élodie"_s << QString();
        QTest::newRow("empty nested object: the top level") << int(StandInEidReader::Mode::EmptyNested) << u"Élodie"_s << QString();
        // A list still counts as an answer: one empty set of fields is reported, with no error and
        // no pairing.
        QTest::newRow("a list") << int(StandInEidReader::Mode::List) << QString() << QString();
        QTest::newRow("failed with its error") << int(StandInEidReader::Mode::FailedWithError) << QString() << u"Aucune carte dans le lecteur."_s;
        QTest::newRow("failed without error") << int(StandInEidReader::Mode::FailedWithoutError) << QString() << u"Lecture de la carte impossible."_s;
    }
    void localAnswers()
    {
        QFETCH(int, mode);
        QFETCH(QString, firstName);
        QFETCH(QString, status);
        m_reader.setMode(StandInEidReader::Mode(mode));
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->startLocalFirst();
        // Either callback may come, so both are awaited; the row's status then says which one was
        // due. Waiting for fields alone would use up the 10 s on the failure rows.
        QTRY_VERIFY_WITH_TIMEOUT(!f.fields.isEmpty() || !f.statuses.isEmpty(), 10000);
        if (status.isEmpty()) {
            QCOMPARE(f.fields.size(), 1);
            QCOMPARE(f.fields.first().firstName.value_or(QString()), firstName);
            // Checks presence as well as text: "Élodie" must give false on both sides, and the
            // list row true on both, where value_or() has turned the absent name into an empty
            // text.
            QCOMPARE(f.fields.first().isEmpty(), firstName.isEmpty());
        } else {
            QCOMPARE(f.lastStatus(), status);
            QCOMPARE(f.statuses.last().second, HrDetectKind::err);
        }
        // No pairing after a local answer.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kPairPath).size(), 0);
    }

    void cardFieldsAreCleaned()
    {
        QJsonObject card = StandInEidReader::demoCard();
        // The blanks, the control character U+0007 and the zero-width U+200B go, but the tags stay
        // as plain text: the cleaning does not strip markup.
        card.insert(u"first_name"_s, u"  \u0007<b>Jean</b>\u200B\n "_s);
        // A value over the length limit is cut, not refused: 300 characters go in and 200 are
        // kept.
        card.insert(u"city"_s, QString(300, u'a'));
        card.insert(u"last_name"_s, u" \t "_s);
        m_reader.setCard(card);
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->startLocalFirst();
        QTRY_COMPARE_WITH_TIMEOUT(f.fields.size(), 1, 10000);
        QCOMPARE(f.fields.first().firstName.value_or(QString()), u"<b>Jean</b>"_s);
        QCOMPARE(f.fields.first().city.value_or(QString()).size(), 200);
        // A value made of blanks alone ends up absent, not present and empty.
        QVERIFY(!f.fields.first().lastName);
    }

    void noProperLocalAnswerPairs_data()
    {
        QTest::addColumn<int>("mode"); // -1: nothing listening
        QTest::newRow("not JSON") << int(StandInEidReader::Mode::NotJson);
        QTest::newRow("500") << int(StandInEidReader::Mode::ServerError);
        QTest::newRow("too slow") << int(StandInEidReader::Mode::Slow);
        QTest::newRow("over 64 KiB") << int(StandInEidReader::Mode::Huge);
        QTest::newRow("nothing listening") << -1;
    }
    void noProperLocalAnswerPairs()
    {
        QFETCH(int, mode);
        quint16 port = m_readerPort;
        // Declared outside the branch and before the fixture, so the holder of the closed port
        // lasts until the reading is over.
        std::optional<ClosedPort> noReader;
        if (mode < 0) {
            port = noReader.emplace().port();
        } else {
            m_reader.setMode(StandInEidReader::Mode(mode));
        }
        HrEidFixture f(m_backend, prefsPath(), port);
        f.pairing->startLocalFirst();
        QTRY_VERIFY_WITH_TIMEOUT(!f.statuses.isEmpty(), 10000);
        QVERIFY2(f.lastStatus().startsWith(u"Ouvrez l'intégration ID et saisissez le code "_s), qPrintable(f.lastStatus()));
        QCOMPARE(m_backend.requestsTo(u"POST"_s, kPairPath).size(), 1);
        // The stand-in's program delivers the card after one wait.
        QTRY_COMPARE_WITH_TIMEOUT(f.fields.size(), 1, 10000);
        QCOMPARE(f.fields.first().lastName.value_or(QString()), u"Marchal"_s);
        QVERIFY(!f.pairing->waiting());
    }

    void pairingCodes_data()
    {
        QTest::addColumn<QJsonValue>("code");
        QTest::addColumn<QString>("shown");
        // A JSON number carries no leading zeros, so 42 is padded to six digits. 1234567 already
        // has seven and is not cut, and a text keeps its own form, even at five characters.
        QTest::newRow("number padded") << QJsonValue(42) << u"000042"_s;
        QTest::newRow("long number whole") << QJsonValue(1234567) << u"1234567"_s;
        QTest::newRow("text unchanged") << QJsonValue(u"007ab"_s) << u"007ab"_s;
    }
    void pairingCodes()
    {
        QFETCH(QJsonValue, code);
        QFETCH(QString, shown);
        m_backend.setFault(u"POST"_s, kPairPath, Fault::json(200, hrEidEnvelope({ { u"ok"_s, true }, { u"code"_s, code } })));
        m_backend.setFault(u"GET"_s, kResultPath, Fault::json(200, hrEidEnvelope({ { u"ready"_s, false } })));
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        // start() goes straight to the pairing, although the reader is in TopLevel mode and would
        // have answered startLocalFirst().
        f.pairing->start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.statuses.isEmpty(), 10000);
        QCOMPARE(f.lastStatus(), u"Ouvrez l'intégration ID et saisissez le code %1. En attente de la carte…"_s.arg(shown));
        // The latest poll: one of the row before, cancelled while on its way, may still come in first.
        QTRY_VERIFY_WITH_TIMEOUT(!m_backend.requestsTo(u"GET"_s, kResultPath).isEmpty(), 10000);
        // The poll must carry the code as it was shown: "000042", not the bare number 42.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kResultPath).last().queryValue(u"code"), shown, 10000);
        f.pairing->cancel();
    }

    void pairingRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Each row breaks one condition: ok is false beside a good code, the code is blank beside
        // ok true, or the envelope itself refuses. The same message comes out each time, and the
        // backend's "Non" is not shown.
        QTest::newRow("ok false") << QByteArray(R"({"success":true,"data":{"ok":false,"code":"123456"}})");
        QTest::newRow("blank code") << QByteArray(R"({"success":true,"data":{"ok":true,"code":"  "}})");
        QTest::newRow("refused") << QByteArray(R"({"success":false,"message":"Non"})");
    }
    void pairingRefused()
    {
        QFETCH(QByteArray, body);
        m_backend.setFault(u"POST"_s, kPairPath, Fault::raw(200, body));
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->start();
        QTRY_VERIFY_WITH_TIMEOUT(!f.statuses.isEmpty(), 10000);
        QCOMPARE(f.lastStatus(), u"Impossible de démarrer l'appairage."_s);
        QVERIFY(!f.pairing->waiting());
    }

    void readyWithoutFieldsWaitsOn()
    {
        Fault empty = Fault::json(200, hrEidEnvelope({ { u"ready"_s, true } }));
        empty.times = 3;
        m_backend.setFault(u"GET"_s, kResultPath, empty);
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->start();
        QTRY_COMPARE_WITH_TIMEOUT(f.fields.size(), 1, 10000);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kResultPath).size() >= 4);
        QCOMPARE(f.fields.first().firstName.value_or(QString()), u"Élodie"_s);
    }

    void slowResultsStillCountTicks()
    {
        Fault slow = Fault::json(200, hrEidEnvelope({ { u"ready"_s, false } }));
        // One answer takes 600 ms, the length of 20 ticks of 30 ms. At the fifth tick, after about
        // 150 ms, the first request is still out, so five attempts stand against one request.
        slow.delayMs = 600;
        m_backend.setFault(u"GET"_s, kResultPath, slow);
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->start();
        QTRY_VERIFY_WITH_TIMEOUT(f.pairing->attempts() >= 5, 10000);
        // One request in flight at a time, whatever the ticks.
        QVERIFY(m_backend.requestsTo(u"GET"_s, kResultPath).size() < f.pairing->attempts());
        f.pairing->cancel();
    }

    void waitEndsAfter45Ticks()
    {
        // A 422 is no reason to stop: the wait goes on to its last tick, unlike the 401 in
        // unauthorizedEndsTheReading().
        m_backend.setFault(u"GET"_s, kResultPath, Fault::raw(422, R"({"message":"pas encore"})"));
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->start();
        QTRY_COMPARE_WITH_TIMEOUT(f.lastStatus(), u"Aucune carte reçue. Réessayez avec l'intégration ID ouverte."_s, 20000);
        QCOMPARE(f.pairing->attempts(), HrEidPairing::kMaxTicks);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kResultPath).size() <= HrEidPairing::kMaxTicks);
        QVERIFY(!f.pairing->waiting());
        QVERIFY(f.fields.isEmpty());
    }

    void secondPressCancelsSilently()
    {
        // The backend keeps saying that it has no card, so the fields that arrive below come from
        // the local program.
        m_backend.setFault(u"GET"_s, kResultPath, Fault::json(200, hrEidEnvelope({ { u"ready"_s, false } })));
        m_reader.setMode(StandInEidReader::Mode::NotJson);
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->startLocalFirst();
        QTRY_VERIFY_WITH_TIMEOUT(f.pairing->waiting(), 10000);
        // Taken before the second press; the same count at the end shows that neither the
        // cancelling nor the new reading reported a status.
        const qsizetype reported = f.statuses.size();
        m_reader.setMode(StandInEidReader::Mode::TopLevel);
        const int localBefore = m_reader.requests();
        f.pairing->startLocalFirst();
        // The pairing stops within the call itself, before the local program has answered.
        QVERIFY(!f.pairing->waiting());
        QTRY_COMPARE_WITH_TIMEOUT(f.fields.size(), 1, 10000);
        QCOMPARE(m_reader.requests(), localBefore + 1);
        QCOMPARE(f.statuses.size(), reported);
    }

    void unauthorizedEndsTheReading()
    {
        m_backend.setFault(u"GET"_s, kResultPath, Fault::unauthorized());
        HrEidFixture f(m_backend, prefsPath(), m_readerPort);
        f.pairing->start();
        QTRY_COMPARE_WITH_TIMEOUT(f.unauthorized, 1, 10000);
        QVERIFY(!f.pairing->waiting());
        // The 401 ends the wait at the first poll: the handler ran once and no second request has
        // gone out.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, kResultPath).size(), 1);
    }
};

ORVANTIS_TEST_MAIN(TestHrEid)
#include "tst_hr_eid.moc"
