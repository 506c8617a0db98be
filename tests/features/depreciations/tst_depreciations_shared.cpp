// The depreciation screens' formats and labels: depNumber to the character (the report exports share it), depMoney,
// depDate, the category, method, status and reason tables with their different fallbacks, the category colours in
// both themes and the progress bar's value.

#include "core/zv_i18n.h"
#include "features/depreciations/depreciation_formats.h"
#include "test_env.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

class TestDepreciationsShared : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void depNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << 1234567.891 << u"1 234 567,89"_s;
        QTest::newRow("negative") << -1500.0 << u"-1 500,00"_s;
        QTest::newRow("zero") << 0.0 << u"0,00"_s;
        QTest::newRow("negative zero") << -0.0 << u"0,00"_s;
        QTest::newRow("half") << 0.5 << u"0,50"_s;
        QTest::newRow("tie goes up") << 0.125 << u"0,13"_s;
        QTest::newRow("shortest text, not the binary value") << 2.675 << u"2,68"_s;
        QTest::newRow("1.005") << 1.005 << u"1,01"_s;
        QTest::newRow("negative rounding to zero keeps its sign") << -0.004 << u"-0,00"_s;
        QTest::newRow("999") << 999.0 << u"999,00"_s;
        QTest::newRow("1000") << 1000.0 << u"1 000,00"_s;
        QTest::newRow("100000") << 100000.0 << u"100 000,00"_s;
        QTest::newRow("1000000") << 1000000.0 << u"1 000 000,00"_s;
        QTest::newRow("123") << 123.0 << u"123,00"_s;
        QTest::newRow("tiny") << 1e-7 << u"0,00"_s;
        QTest::newRow("NaN") << std::nan("") << u"-"_s;
    }
    void depNumber()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(::depNumber(value), text);
        QVERIFY(!::depNumber(value).contains(QChar(0x00A0)));
    }

    void depMoney()
    {
        QCOMPARE(::depMoney(1234.5, u"€"_s), u"1 234,50 €"_s);
        QCOMPARE(::depMoney(0, u"€"_s), u"0,00 €"_s);
        QCOMPARE(::depMoney(12, u"CHF"_s), u"12,00 CHF"_s);
        QCOMPARE(DepreciationFormats::money(12, QString()), u"12,00 €"_s);
    }

    void depDate()
    {
        QCOMPARE(::depDate(std::nullopt), u"-"_s);
        QCOMPARE(::depDate(QDateTime(QDate(2025, 1, 1), QTime(0, 0))), u"01/01/2025"_s);
        QCOMPARE(::depDate(QDateTime(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC)), u"05/03/2024"_s);
        QCOMPARE(DepreciationFormats::date(QDate(2024, 3, 5)), u"05/03/2024"_s);
    }

    void categories_data()
    {
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<uint>("icon");
        QTest::addColumn<uint>("lightForeground");
        QTest::newRow("vehicle") << QVariant(u"vehicle"_s) << u"Véhicule"_s << 0xF1B9u << 0xFF2563EBu;
        QTest::newRow("real estate, regular building") << QVariant(u"real_estate"_s) << u"Immobilier"_s << 0xF1ADu << 0xFFD97706u;
        QTest::newRow("it") << QVariant(u"it_equipment"_s) << u"Informatique"_s << 0xE4E5u << 0xFF0891B2u;
        QTest::newRow("other") << QVariant(u"other"_s) << u"Autre"_s << 0xF49Eu << 0xFF4B5563u;
        QTest::newRow("none is Autre") << QVariant() << u"Autre"_s << 0xF49Eu << 0xFF4B5563u;
        QTest::newRow("outside the table, unchanged") << QVariant(u"boat"_s) << u"boat"_s << 0xF49Eu << 0xFF4B5563u;
    }
    void categories()
    {
        QFETCH(QVariant, key);
        QFETCH(QString, label);
        QFETCH(uint, icon);
        QFETCH(uint, lightForeground);
        const std::optional<QString> k = depOptionalText(key);
        QCOMPARE(depCategoryLabel(k), label);
        QCOMPARE(uint(depCategoryIcon(k).codepoint), icon);
        QCOMPARE(depCategoryColors(false, k).first.rgba(), lightForeground);
    }

    void categoryColoursByTheme()
    {
        // Light: the base and the base 92 % of the way to white; dark: 35 % to white, and the base at 18 %.
        const auto [fg, bg] = depCategoryColors(false, u"vehicle"_s);
        QCOMPARE(fg, QColor(0xFF2563EB));
        QCOMPARE(bg.red(), qRound(0x25 + (255 - 0x25) * 0.92));
        QCOMPARE(bg.blue(), qRound(0xEB + (255 - 0xEB) * 0.92));
        const auto [darkFg, darkBg] = depCategoryColors(true, u"vehicle"_s);
        QCOMPARE(darkFg.red(), qRound(0x25 + (255 - 0x25) * 0.35));
        QCOMPARE(darkBg.rgb(), QColor(0xFF2563EB).rgb());
        QCOMPARE(qRound(darkBg.alphaF() * 100), 18);
    }

    void otherLabels_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("label");
        QTest::newRow("method linear") << u"method"_s << QVariant(u"linear"_s) << u"Linéaire"_s;
        QTest::newRow("method declining") << u"method"_s << QVariant(u"declining_balance"_s) << u"Dégressif"_s;
        QTest::newRow("method none") << u"method"_s << QVariant() << u"-"_s;
        QTest::newRow("method other") << u"method"_s << QVariant(u"units"_s) << u"units"_s;
        QTest::newRow("status draft") << u"status"_s << QVariant(u"draft"_s) << u"Brouillon"_s;
        QTest::newRow("status cancelled") << u"status"_s << QVariant(u"cancelled"_s) << u"Annulé"_s;
        QTest::newRow("status none") << u"status"_s << QVariant() << u"-"_s;
        QTest::newRow("status other") << u"status"_s << QVariant(u"sold"_s) << u"sold"_s;
        QTest::newRow("reason category") << u"reason"_s << QVariant(u"category"_s) << u"Catégorie d'achat"_s;
        QTest::newRow("reason keywords") << u"reason"_s << QVariant(u"keywords"_s) << u"Libellé"_s;
        QTest::newRow("reason other") << u"reason"_s << QVariant(u"Bien durable"_s) << u"Bien durable"_s;
    }
    void otherLabels()
    {
        QFETCH(QString, table);
        QFETCH(QVariant, key);
        QFETCH(QString, label);
        if (table == "method"_L1)
            QCOMPARE(DepreciationFormats::methodLabel(key), label);
        else if (table == "status"_L1)
            QCOMPARE(DepreciationFormats::statusLabel(key), label);
        else
            QCOMPARE(depReasonLabel(key.toString()), label);
    }

    void statusVariants()
    {
        QCOMPARE(DepreciationFormats::statusVariant(u"active"_s), u"success"_s);
        QCOMPARE(DepreciationFormats::statusVariant(u"completed"_s), u"info"_s);
        QCOMPARE(DepreciationFormats::statusVariant(u"cancelled"_s), u"danger"_s);
        QCOMPARE(DepreciationFormats::statusVariant(u"draft"_s), u"neutral"_s);
        QCOMPARE(DepreciationFormats::statusVariant(QVariant()), u"neutral"_s);
    }

    void progressValue_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("value");
        QTest::newRow("150 is full") << 150.0 << 1.0;
        QTest::newRow("-5 is empty") << -5.0 << 0.0;
        QTest::newRow("NaN is empty") << std::nan("") << 0.0;
        QTest::newRow("25") << 25.0 << 0.25;
    }
    void progressValue()
    {
        QFETCH(double, percent);
        QFETCH(double, value);
        QCOMPARE(DepreciationFormats::progressValue(percent), value);
    }

    void accentAndHint()
    {
        QCOMPARE(depAccent(true), QColor(0xFFFBBF24));
        QCOMPARE(depAccent(false), QColor(0xFFD97706));
        QVERIFY(kDepApiMissingHint().startsWith(u"Non pris en charge par l'API mobile pour l'instant : disponible sur "_s));
        QVERIFY(kDepApiMissingHint().endsWith(u"."_s));
        QCOMPARE(depCategoryKeys(), QStringList({ u"vehicle"_s, u"equipment"_s, u"real_estate"_s, u"it_equipment"_s, u"furniture"_s, u"other"_s }));
    }
};

ORVANTIS_TEST_MAIN(TestDepreciationsShared)
#include "tst_depreciations_shared.moc"
