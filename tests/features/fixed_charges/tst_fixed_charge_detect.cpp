// The fixed charge detection against the stand-in: the load and its failures (404 web-only, 500, 401 ending the
// session, a refusal in a 200), the search over name, category and detected frequency, the header's exact total,
// the card's parts and the confidence tones.

#include "core/app_session.h"
#include "features/fixed_charges/fixed_charge_detect_state.h"
#include "features/fixed_charges/fixed_charge_looks.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kDetectPath = u"/api/mobile/fixed-charges/detect"_s;

// The constructor already starts the load, so a test must set its fault before it creates the
// fixture.
struct DetectFixture : PageFixture<FixedChargeDetectState> {
    DetectFixture(StandInBackend& backend, const QString& prefsPath)
        : PageFixture(backend, prefsPath)
    {
        state->setContext(&context); // the first load starts
    }
    /** Waits for the first load. */
    bool start()
    {
        // The action is empty because the load is already under way. No events are handled between
        // the constructor and this call, so the signal cannot have been missed.
        return settle(&FixedChargeDetectState::loaded, [] {});
    }
    // Names in display order after the search, so comparing the list checks the order along with
    // the matches.
    [[nodiscard]] QStringList names() const
    {
        QStringList out;
        for (const FixedChargeSuggestion& s : state->visibleSuggestions())
            out.append(s.name);
        return out;
    }
};

// Goes through the same parsing as a server answer, so that defaults for missing keys and the
// clamping of values are part of what is tested.
FixedChargeSuggestion detectSuggestion(const QJsonObject& json)
{
    return FixedChargeSuggestion::fromJson(json);
}

} // namespace

class TestFixedChargeDetect : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // A new file for each fixture (prefs1.ini, prefs2.ini and so on), so that what one session
    // stored, or its end, does not reach the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    void init() { m_backend.clearFaults(); }

    void loadsTheSuggestions()
    {
        DetectFixture f(m_backend, prefsPath());
        // Checked before start(), which lets events through and so ends the load.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        QVERIFY(!f.state->loading());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->suggestionCount(), 9);
        QCOMPARE(f.state->visibleSuggestions().first().name, u"Wallonie Hosting"_s);
    }

    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // Only the 404 has a text of its own; the other rows share one message, and the backend's
        // "Panne" and "Non" are not shown.
        QTest::newRow("404") << 404 << QByteArray(R"({"message":"Not found"})") << kFcWebOnly() + u" (route absente de l'API mobile)."_s;
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"Panne"})") << u"Erreur réseau, réessayez."_s;
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false,"message":"Non"})") << u"Erreur réseau, réessayez."_s;
        // The body is cut off in the middle of an array: a 200 whose JSON cannot be read counts as
        // a failure.
        QTest::newRow("malformed") << 200 << QByteArray("[1,") << u"Erreur réseau, réessayez."_s;
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        m_backend.setFault(u"GET"_s, kDetectPath, Fault::raw(status, body));
        DetectFixture f(m_backend, prefsPath());
        // loaded is emitted after a failed load too, so start() returning true says that the load
        // has ended, not that it went well.
        QVERIFY(f.start());
        QCOMPARE(f.state->error(), error);
        // None of these failures may sign the user out; only the 401 of the next test does.
        QVERIFY(f.session.state() == SessionState::signedIn);
    }

    void unauthorizedExpiresTheSession()
    {
        m_backend.setFault(u"GET"_s, kDetectPath, Fault::unauthorized());
        DetectFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Polled rather than checked at once, since the session may end a little after the load
        // has.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    void searchAndHeader()
    {
        // The fourth entry is a string instead of an object and must not spoil the three readable
        // ones around it.
        m_backend.setFault(u"GET"_s, kDetectPath,
            Fault::json(200,
                QJsonObject { { u"suggestions"_s,
                    QJsonArray { QJsonObject { { u"name"_s, u"Bureau central"_s }, { u"category"_s, u"rent"_s }, { u"detected_frequency"_s, u"quarterly"_s },
                                     { u"monthly_amount"_s, 50.0 } },
                        QJsonObject { { u"name"_s, u"Loyer du dépôt"_s }, { u"detected_frequency"_s, u"monthly"_s }, { u"monthly_amount"_s, 33.33 } },
                        QJsonObject { { u"name"_s, u"Inconnu"_s }, { u"category"_s, u"energy"_s }, { u"detected_frequency"_s, u"daily"_s } }, u"x"_s } } }));
        DetectFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->suggestionCount(), 3); // the unreadable row is left out
        // The search is trimmed and ignores case. It matches the French label of the monthly
        // frequency, so the quarterly and the daily row drop out.
        f.state->setSearch(u"  MENS "_s);
        QCOMPARE(f.names(), QStringList({ u"Loyer du dépôt"_s }));
        // "Bureau central" is found because the label of its category, rent, is "Loyer"; the
        // second row is found by its name.
        f.state->setSearch(u"loyer"_s); // by category label and by name
        QCOMPARE(f.names(), QStringList({ u"Bureau central"_s, u"Loyer du dépôt"_s }));
        // The total covers the visible rows only: 50.00 + 33.33 = 83.33, written with a decimal
        // comma.
        QCOMPARE(f.state->headerText(), u"2 · ~83,33 €/mois"_s);
        f.state->setSearch(u"-"_s); // no category: its label is "-"
        QCOMPARE(f.names(), QStringList({ u"Loyer du dépôt"_s }));
        f.state->setSearch(u"daily"_s); // a frequency outside the table never matches by it
        QVERIFY(f.names().isEmpty());
        QCOMPARE(f.state->headerText(), u"0 · ~0,00 €/mois"_s);
    }

    void cardParts_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<uint>("sourceIcon");
        // Without detected_frequency the charge counts as monthly, so the pill says so and the
        // hint, which would repeat the amount, stays empty. Without "stable" no range of amounts
        // is shown.
        QTest::newRow("bank and documents") << QJsonObject { { u"source"_s, u"bank+documents"_s }, { u"occurrences"_s, 12 }, { u"category"_s, u"rent"_s },
            { u"day_of_month"_s, 5 } } << u"Banque + factures · 12× · Loyer · Jour 5"_s
                                            << u"MENSUEL"_s << QString() << 0xF19Cu;
        // "stable": false adds the range, with both ends at two decimals (40 becomes 40,00). There
        // is no category and no day, so those parts are left out instead of shown empty.
        QTest::newRow("documents, unstable, quarterly") << QJsonObject { { u"source"_s, u"documents"_s }, { u"occurrences"_s, 4 }, { u"stable"_s, false },
            { u"min_amount"_s, 40 }, { u"max_amount"_s, 55.5 }, { u"detected_frequency"_s, u"quarterly"_s }, { u"monthly_amount"_s, 16.5 } }
                                                        << u"Factures · 4× · 40,00–55,50"_s << u"TRIMESTRIEL"_s << u"~16,50/mois"_s << 0xF15Cu;
        // No source reads as documents, and no occurrences as 0. "daily" has no label, so the pill
        // falls back to the raw "frequency"; the hint still appears, as the detected frequency is
        // not monthly.
        QTest::newRow("empty source, raw frequency") << QJsonObject { { u"frequency"_s, u"monthly"_s }, { u"detected_frequency"_s, u"daily"_s } }
                                                     << u"Factures · 0×"_s << u"monthly"_s << u"~0,00/mois"_s << 0xF15Cu;
    }
    void cardParts()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, detail);
        QFETCH(QString, pill);
        QFETCH(QString, hint);
        QFETCH(uint, sourceIcon);
        // The card helpers take a QVariant, so the suggestion is wrapped once and used for all
        // four.
        const QVariant s = QVariant::fromValue(detectSuggestion(json));
        QCOMPARE(FixedChargeDetectState::detailText(s), detail);
        QCOMPARE(FixedChargeDetectState::frequencyPill(s), pill);
        QCOMPARE(FixedChargeDetectState::monthlyHint(s), hint);
        QCOMPARE(uint(FixedChargeDetectState::sourceIcon(s).value<ZvGlyph>().codepoint), sourceIcon);
    }

    // 80 and 65 are the lowest values of their tones, and 79 and 64 lie just below, so a shifted
    // or wrongly strict comparison fails a row.
    void confidenceTones_data()
    {
        QTest::addColumn<int>("confidence");
        QTest::addColumn<uint>("colour");
        QTest::newRow("80 green") << 80 << 0xFF10B981u;
        QTest::newRow("79 amber") << 79 << 0xFFF59E0Bu;
        QTest::newRow("65 amber") << 65 << 0xFFF59E0Bu;
        QTest::newRow("64 grey") << 64 << 0xFF9CA3AFu;
        // The tone function is called directly, without the clamping that parsing does, so it has
        // to cope with values over 100 itself.
        QTest::newRow("150 green") << 150 << 0xFF10B981u;
    }
    void confidenceTones()
    {
        QFETCH(int, confidence);
        QFETCH(uint, colour);
        // rgba() packs the colour as AARRGGBB, hence the leading FF for full opacity in the
        // expected values.
        QCOMPARE(FixedChargeDetectState::confidenceColor(confidence).rgba(), colour);
    }

    void clampsAndDelays()
    {
        QCOMPARE(detectSuggestion(QJsonObject { { u"confidence"_s, 150 } }).confidence, 100);
        QCOMPARE(FixedChargeDetectState::revealDelay(3), 120);
        QCOMPARE(FixedChargeDetectState::revealDelay(12), 480);
        // The delay grows by 40 per index up to index 12: 3 gives 120 and 12 gives 480, while 19
        // would give 760 and is held at 480.
        QCOMPARE(FixedChargeDetectState::revealDelay(19), 480);
        // A category outside the table still gets an icon for its box.
        const QVariant unknown = QVariant::fromValue(detectSuggestion(QJsonObject { { u"category"_s, u"parking"_s } }));
        QCOMPARE(uint(FixedChargeDetectState::boxIcon(unknown).value<ZvGlyph>().codepoint), 0xF1ADu);
    }
};

ORVANTIS_TEST_MAIN(TestFixedChargeDetect)
#include "tst_fixed_charge_detect.moc"
