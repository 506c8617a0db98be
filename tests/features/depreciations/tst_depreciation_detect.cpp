// The depreciation detection against the stand-in: the load, its sector subtitle and currency, every failure giving
// the same text with a retry (a 401 also ending the session), the chips counted over all suggestions, the filter
// and search, the exact summary, the card texts and the confidence colours.

#include "core/app_session.h"
#include "features/depreciations/depreciation_detect_state.h"
#include "features/depreciations/depreciation_formats.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAssetDetectPath = u"/api/mobile/depreciations/detect"_s;

// Ties the shared page fixture to the detection state. start() sends the request at once, so a
// test sets its fault on the backend before it calls start().
struct AssetDetectFixture : PageFixture<DepreciationDetectState> {
    using PageFixture::PageFixture;
    /** Gives the context and waits for the first load it starts. */
    bool start() { return open(); }
    // Takes the names in the order filtered() gives them, so one comparison checks which
    // suggestions pass the filter and search and how they are ordered.
    QStringList names() const
    {
        QStringList out;
        for (const DepreciationSuggestion& s : state->filtered())
            out.append(s.name);
        return out;
    }
};

} // namespace

// One backend serves the whole class, while every test that loads builds its own fixture with its
// own state and preferences file. What one test leaves behind can therefore only sit in the
// backend, and init() clears the faults there.
class TestDepreciationDetect : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;

    // The counter goes up before it is used, giving prefs1.ini, then prefs2.ini. Each fixture gets
    // a new file name, so no settings pass from one test or data row to the next.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // A failed check here makes Qt Test skip all the test functions, so none of them runs without
    // a backend.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Qt Test calls this before each data row too, so a fault set by one row of failures() is gone
    // before the next.
    void init() { m_backend.clearFaults(); }

    void loadsTheSuggestions()
    {
        AssetDetectFixture f(m_backend, prefsPath());
        // Read before the load, when no sector is known yet: the general text stands in until the
        // answer names one.
        QCOMPARE(f.state->subtitle(), u"Achats à immobiliser repérés dans vos factures fournisseurs (24 mois, dès 250 € HT)"_s);
        QVERIFY(f.start());
        QCOMPARE(f.state->suggestions().size(), 8);
        QVERIFY(f.state->subtitle().startsWith(u"Durées conseillées pour votre secteur : "_s));
        // The plot of land is flagged.
        bool land = false;
        // One flagged suggestion is enough, wherever it stands in the list.
        for (const DepreciationSuggestion& s : f.state->suggestions())
            land = land || s.nonDepreciable;
        QVERIFY(land);
        // "Tous (8)" first, then each known category that has suggestions, in the table's order.
        const QVariantList chips = f.state->chips();
        QCOMPARE(chips.first().toMap().value(u"label"_s).toString(), u"Tous (8)"_s);
        QCOMPARE(chips.at(1).toMap().value(u"label"_s).toString(), u"Véhicule (1)"_s);
    }

    // The two rows with status 200 show that the status alone does not make a success: a body with
    // success false and a body that does not parse must both count as failures.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("500") << 500 << QByteArray(R"({"message":"Panne"})");
        QTest::newRow("404") << 404 << QByteArray(R"({})");
        QTest::newRow("refusal in a 200") << 200 << QByteArray(R"({"success":false})");
        QTest::newRow("malformed") << 200 << QByteArray("{");
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_backend.setFault(u"GET"_s, kAssetDetectPath, Fault::raw(status, body));
        AssetDetectFixture f(m_backend, prefsPath());
        // start() must return true even though the load fails, because it waits for the load to
        // end and not for a good answer.
        QVERIFY(f.start());
        QVERIFY(f.state->failed());
        // These failures must leave the user signed in; unauthorizedExpires() covers the answer
        // that ends the session.
        QVERIFY(f.session.state() == SessionState::signedIn);
        m_backend.clearFaults();
        // The spy is in place before load() so that the signal cannot be missed.
        QSignalSpy loaded(f.state.get(), &DepreciationDetectState::loaded);
        f.state->load();
        // Checked before the event loop runs again: load() has to raise the flag itself, before
        // any answer can arrive.
        QVERIFY(f.state->loading());
        QVERIFY(loaded.wait(10000));
        QVERIFY(!f.state->failed());
    }

    void unauthorizedExpires()
    {
        m_backend.setFault(u"GET"_s, kAssetDetectPath, Fault::unauthorized());
        AssetDetectFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QVERIFY(f.state->failed());
        // Polled, since the session may end a little after the load has reported its failure.
        QTRY_VERIFY(f.session.state() == SessionState::signedOut);
    }

    void filterSearchAndSummary()
    {
        // Four suggestions: two in a known category, one in a category the table does not have,
        // and one with no category, which is counted under "Autre". The costs 0.1 and 0.2 are
        // there because their sum as doubles is not exactly 0.3.
        m_backend.setFault(u"GET"_s, kAssetDetectPath,
            Fault::json(200,
                QJsonObject { { u"suggestions"_s,
                                  QJsonArray { QJsonObject { { u"name"_s, u"Canapé"_s }, { u"supplier"_s, u"Mobilier Dethier"_s },
                                                   { u"category"_s, u"furniture"_s }, { u"acquisition_cost"_s, 0.1 }, { u"document_number"_s, u"FA-1"_s } },
                                      QJsonObject { { u"name"_s, u"Fauteuil"_s }, { u"category"_s, u"furniture"_s }, { u"acquisition_cost"_s, 0.2 } },
                                      QJsonObject { { u"name"_s, u"Bateau"_s }, { u"category"_s, u"boat"_s }, { u"acquisition_cost"_s, 1000 } },
                                      QJsonObject { { u"name"_s, u"Caisse"_s }, { u"acquisition_cost"_s, 10 } } } },
                    { u"sector_label"_s, u""_s }, { u"currency"_s, u"CHF"_s } }));
        AssetDetectFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        QCOMPARE(f.state->subtitle(), u"Achats à immobiliser repérés dans vos factures fournisseurs (24 mois, dès 250 € HT)"_s);
        QCOMPARE(f.state->currency(), u"CHF"_s);
        // Count and sum of what is visible, here everything: 0.1 + 0.2 + 1000 + 10 = 1010.30,
        // written with a grouped thousand, a decimal comma and the currency of the answer.
        QCOMPARE(f.state->summary(), u"4 · 1 010,30 CHF"_s);
        const QVariantList chips = f.state->chips();
        QCOMPARE(chips.size(), 3); // "Tous", "Mobilier", "Autre": the unknown "boat" only under "Tous"
        QCOMPARE(chips.at(1).toMap().value(u"label"_s).toString(), u"Mobilier (2)"_s);
        f.state->setFilter(u"furniture"_s);
        QCOMPARE(f.names(), QStringList({ u"Canapé"_s, u"Fauteuil"_s }));
        QCOMPARE(f.state->summary(), u"2 · 0,30 CHF"_s); // exact: 0.1 + 0.2
        // The search ignores case and outer spaces and also looks at the supplier: "Mobilier
        // Dethier" matches, though the name "Canapé" does not contain the text. The furniture
        // filter still applies at the same time.
        f.state->setSearch(u"  DETHIER "_s);
        QCOMPARE(f.names(), QStringList({ u"Canapé"_s }));
        f.state->setSearch(u"zzz"_s);
        QVERIFY(f.names().isEmpty());
        // With nothing visible the summary is empty, not a line with a count of 0.
        QCOMPARE(f.state->summary(), QString());
        QCOMPARE(f.state->chips().at(1).toMap().value(u"label"_s).toString(), u"Mobilier (2)"_s); // counts stay
        // Filter and search add up, so the furniture filter has to go first or it would hide
        // "Caisse". "Bateau" stays out of the result: its unknown category does not answer to
        // "autre".
        f.state->setFilter(u"all"_s);
        f.state->setSearch(u"autre"_s); // by the category label of "other"
        QCOMPARE(f.names(), QStringList({ u"Caisse"_s }));
    }

    // Needs no backend: the suggestion is read from JSON, so the reading rules are tested along
    // with the texts.
    void cardTexts()
    {
        DepreciationSuggestion s
            = DepreciationSuggestion::fromJson(QJsonObject { { u"confidence"_s, 150 }, { u"reasons"_s, QJsonArray { u"category"_s, u"sector"_s } },
                { u"useful_life_years"_s, 5 }, { u"annual_amount"_s, 370 }, { u"document_number"_s, u"HY/1"_s }, { u"date"_s, u"2026-11-04"_s } });
        // The 150 received is held to the top of the range, 100.
        QCOMPARE(s.confidence, 100);
        QCOMPARE(DepreciationDetectState::confidenceLine(QVariant::fromValue(s)), u"100% confiance · Catégorie d'achat · Secteur"_s);
        // Without reasons the line must end after the percentage, with no separator left over.
        s.reasons.clear();
        QCOMPARE(DepreciationDetectState::confidenceLine(QVariant::fromValue(s)), u"100% confiance"_s);
        DepreciationDetectState state;
        // This state has never loaded anything, so the amount is shown in its starting currency,
        // the euro.
        QCOMPARE(state.lifeLine(QVariant::fromValue(s)), u"5 ans · 370,00 €/an"_s);
        QCOMPARE(state.metaLine(QVariant::fromValue(s)), u" · HY/1 · 04/11/2026"_s);
        QCOMPARE(DepreciationDetectState::revealDelay(19), 480);
    }

    // The values sit on the edges of the bands: 80 already has the first colour, 79 still has the
    // second and 64 the third. The colours are written as alpha, red, green, blue, with FF for
    // fully opaque.
    void confidenceColours_data()
    {
        QTest::addColumn<int>("confidence");
        QTest::addColumn<uint>("colour");
        QTest::newRow("80") << 80 << 0xFF10B981u;
        QTest::newRow("79") << 79 << 0xFFF59E0Bu;
        QTest::newRow("64") << 64 << 0xFF9CA3AFu;
    }
    void confidenceColours()
    {
        QFETCH(int, confidence);
        QFETCH(uint, colour);
        // rgba() gives an unsigned integer, which is why the column is uint: QCOMPARE wants the
        // same type on both sides.
        QCOMPARE(depConfidenceColor(confidence).rgba(), colour);
    }
};

ORVANTIS_TEST_MAIN(TestDepreciationDetect)
#include "tst_depreciation_detect.moc"
