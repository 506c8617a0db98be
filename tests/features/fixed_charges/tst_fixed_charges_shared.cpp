// The fixed charges' vocabulary: category labels, icons and tones with their fallbacks (exact keys, "-" for none),
// status tones, the detected frequencies, a change of language and the category box's corners.

#include "await.h"
#include "core/zv_i18n.h"
#include "features/fixed_charges/fixed_charge_looks.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Checks the lookups that turn a charge's raw category, status and frequency keys into labels,
// icons and colours, without a backend or a page. The table-driven tests pair known keys with
// unknown, wrongly cased, empty and missing ones, so the fallbacks are fixed as firmly as the
// entries. Labels depend on the current language, which is state shared by the whole process, so
// the one test that switches it must put French back for the others.
class TestFixedChargesShared : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void categories_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("icon");
        QTest::addColumn<int>("iconSet");
        QTest::addColumn<uint>("background");
        QTest::newRow("rent") << QVariant(u"rent"_s) << u"Loyer"_s << 0xF015u << int(ZvGlyph::FaSolid) << 0xFFDBEAFEu;
        // The icon set is compared along with the code point, since the same code point can exist
        // in both the solid and the regular font.
        QTest::newRow("security, a regular icon") << QVariant(u"security"_s) << u"Sécurité / Alarme"_s << 0xF0F3u << int(ZvGlyph::FaRegular) << 0xFFFEE2E2u;
        QTest::newRow("other") << QVariant(u"other"_s) << u"Autre"_s << 0xF15Cu << int(ZvGlyph::FaRegular) << 0xFFF3F4F6u;
        // An unknown key is shown as its own label, so a new backend category stays readable,
        // while its icon and background are those of "other".
        QTest::newRow("outside the table") << QVariant(u"parking"_s) << u"parking"_s << 0xF15Cu << int(ZvGlyph::FaRegular) << 0xFFF3F4F6u;
        QTest::newRow("capitals are no key") << QVariant(u"RENT"_s) << u"RENT"_s << 0xF15Cu << int(ZvGlyph::FaRegular) << 0xFFF3F4F6u;
        // An empty text and a missing value must look the same: a dash, never a blank label.
        QTest::newRow("empty") << QVariant(u""_s) << u"-"_s << 0xF15Cu << int(ZvGlyph::FaRegular) << 0xFFF3F4F6u;
        QTest::newRow("none") << QVariant() << u"-"_s << 0xF15Cu << int(ZvGlyph::FaRegular) << 0xFFF3F4F6u;
    }
    void categories()
    {
        QFETCH(QVariant, key);
        QFETCH(QString, label);
        QFETCH(uint, icon);
        QFETCH(int, iconSet);
        QFETCH(uint, background);
        // The free functions take the optional, while `FixedChargeLooks` takes the variant as it
        // is; both routes must give the same label.
        const std::optional<QString> k = fcOptionalText(key);
        QCOMPARE(fcCategoryLabel(k), label);
        QCOMPARE(FixedChargeLooks::categoryLabel(key), label);
        QCOMPARE(uint(fcCategoryIcon(k).codepoint), icon);
        QCOMPARE(int(fcCategoryIcon(k).set), iconSet);
        QCOMPARE(uint(fcCategoryTone(k).background), background);
    }

    void tableOrder()
    {
        QStringList keys;
        for (const FixedChargeCategory& c : kFcCategories())
            keys.append(c.key);
        // The order matters beyond display, because the page's category tabs count along it: tab 2
        // is `insurance`, the entry at index 1, and tab 11 is `other`, at index 10.
        QCOMPARE(keys,
            QStringList({ u"rent"_s, u"insurance"_s, u"telecom"_s, u"energy"_s, u"software"_s, u"accounting"_s, u"leasing"_s, u"maintenance"_s, u"cleaning"_s,
                u"security"_s, u"other"_s }));
    }

    void statusTones_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<uint>("accent");
        QTest::addColumn<QString>("label");
        QTest::newRow("active green") << u"active"_s << 0xFF22C55Eu << u"Actif"_s;
        QTest::newRow("paused yellow") << u"paused"_s << 0xFFF59E0Bu << u"En pause"_s;
        QTest::newRow("completed grey") << u"completed"_s << 0xFF9CA3AFu << u"Terminé"_s;
        // An unknown status shares the grey of "completed" but keeps its raw key as the label.
        QTest::newRow("unknown grey, raw label") << u"archived"_s << 0xFF9CA3AFu << u"archived"_s;
    }
    void statusTones()
    {
        QFETCH(QString, status);
        QFETCH(uint, accent);
        QFETCH(QString, label);
        QCOMPARE(uint(fcStatusTone(status).accent), accent);
        QCOMPARE(FixedChargeLooks::statusLabel(status), label);
    }

    void detectedFrequencies()
    {
        QCOMPARE(fcLabelOf(kFcDetectedFrequencyLabels(), u"halfyearly"_s), std::optional<QString>(u"Semestriel"_s));
        // Unlike the category labels, this lookup has no raw-key fallback: an unknown frequency
        // gives an empty optional.
        QCOMPARE(fcLabelOf(kFcDetectedFrequencyLabels(), u"daily"_s), std::nullopt);
        QCOMPARE(kFcDetectedFrequencyLabels().size(), 6);
    }

    void labelsFollowTheLanguage()
    {
        // The English labels are copied and French is restored before anything is compared. A
        // failed comparison returns from the function at once, which would leave later tests in
        // English. The last check also shows that labels are looked up anew and not kept from the
        // first call.
        await(ZvI18n::instance()->setLanguage(u"en"_s));
        const QString rent = kFcCategories().first().label;
        const QString paused = kFcStatusLabels().at(1).second;
        const QString quarterly = kFcDetectedFrequencyLabels().at(3).second;
        await(ZvI18n::instance()->setLanguage(u"fr"_s));
        QCOMPARE(rent, u"Rent"_s);
        QCOMPARE(paused, u"Paused"_s);
        QCOMPARE(quarterly, u"Quarterly"_s);
        QCOMPARE(kFcCategories().first().label, u"Loyer"_s);
    }

    void boxRadius()
    {
        // The radius does not grow in proportion to the size: 36 and 32 share 8, while 40 gets 12.
        QCOMPARE(FixedChargeLooks::boxRadius(40), 12);
        QCOMPARE(FixedChargeLooks::boxRadius(36), 8);
        QCOMPARE(FixedChargeLooks::boxRadius(32), 8);
    }

    void webOnlyTexts()
    {
        // The tooltip has no closing full stop, whereas the page's toast adds one to the same
        // wording.
        QCOMPARE(FixedChargeLooks::webOnlyTooltip(u"Nouvelle charge"_s), u"Nouvelle charge : Disponible uniquement sur la version web"_s);
        QVERIFY(fcWebPageUrl().endsWith(u"/fixed-charges"_s));
        QVERIFY(!fcWebHost().isEmpty());
    }
};

ORVANTIS_TEST_MAIN(TestFixedChargesShared)
#include "tst_fixed_charges_shared.moc"
