// The inventory's own formats: money, quantities, percentages, category and sign colours, status pills and export file names.

#include "features/inventory/inventory_formats.h"
#include "test_env.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

// Checks pure formatting functions against fixed texts and colours, without a backend, a scene or
// a signed-in session. Most tests are tables: a _data method fills the rows and the method of the
// same name runs once for each of them. The values meet two layers, InventoryFormats with typed
// arguments and InvFormats, whose QVariant arguments can also be empty. No state passes from one
// row to the next, so rows can be added or reordered freely.
class TestInventoryFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbers_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money grouped") << u"money"_s << 1234567.891 << u"1 234 567,89"_s;
        QTest::newRow("money negative half") << u"money"_s << -0.5 << u"-0,50"_s;
        QTest::newRow("money zero") << u"money"_s << 0.0 << u"0,00"_s;
        // Rounding comes before grouping: 999.999 becomes 1000.00, which then needs a thousands
        // separator that the input did not.
        QTest::newRow("money rounds up a group") << u"money"_s << 999.999 << u"1 000,00"_s;
        QTest::newRow("money negative thousands") << u"money"_s << -1234.0 << u"-1 234,00"_s;
        // A value that is not a number is shown as zero, so no "nan" reaches the page.
        QTest::newRow("money not a number") << u"money"_s << std::numeric_limits<double>::quiet_NaN() << u"0,00"_s;
        QTest::newRow("qty half up") << u"qty"_s << 1234.5 << u"1 235"_s;
        QTest::newRow("qty negative") << u"qty"_s << -3.4 << u"-3"_s;
        QTest::newRow("qty 2.5") << u"qty"_s << 2.5 << u"3"_s;
        // Halves round away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where rounding
        // to even would give 2 and -2.
        QTest::newRow("qty -2.5") << u"qty"_s << -2.5 << u"-3"_s;
        QTest::newRow("qty million") << u"qty"_s << 1000000.0 << u"1 000 000"_s;
        QTest::newRow("percent two decimals") << u"percent"_s << 33.333 << u"33.33"_s;
        QTest::newRow("percent whole") << u"percent"_s << 10.0 << u"10"_s;
        // Two decimals leave -0.00 here; the result must lose both its sign and its trailing
        // zeros. Percentages also keep a point where money uses a comma.
        QTest::newRow("percent tiny negative") << u"percent"_s << -0.004 << u"0"_s;
        QTest::newRow("percent one decimal") << u"percent"_s << 12.5 << u"12.5"_s;
        QTest::newRow("percent negative") << u"percent"_s << -3.25 << u"-3.25"_s;
    }
    void numbers()
    {
        QFETCH(QString, format);
        QFETCH(double, value);
        QFETCH(QString, expected);
        // Any format other than "money" and "qty" goes to phpFloat, so a misspelt row would be
        // tested as a percentage.
        const QString text = format == "money"_L1 ? InventoryFormats::invMoney(value)
            : format == "qty"_L1                  ? InventoryFormats::invQty(value)
                                                  : InventoryFormats::phpFloat(value);
        QCOMPARE(text, expected);
    }

    void moneyWithTheCurrency()
    {
        QCOMPARE(InvFormats::moneyWith(12.5, u"$"_s), u"12,50 $"_s);
        // A null symbol falls back to the euro.
        QCOMPARE(InvFormats::moneyWith(12.5, QString()), u"12,50 €"_s);
        // An empty variant means that there is no figure, which is shown differently from a
        // percentage of 0.
        QCOMPARE(InvFormats::percent(QVariant()), u"N/A"_s);
        QCOMPARE(InvFormats::percent(QVariant(12.0)), u"12 %"_s);
    }

    void categoryColours_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("lower-case six digits") << QVariant(u"#22c55e"_s) << QColor(0x22, 0xC5, 0x5E);
        // QColor itself reads the three-digit form, but here it gets the same grey as unreadable
        // text.
        QTest::newRow("three digits") << QVariant(u"#ABC"_s) << QColor(0x6B, 0x72, 0x80);
        QTest::newRow("empty") << QVariant(u""_s) << QColor(0x6B, 0x72, 0x80);
        QTest::newRow("none") << QVariant() << QColor(0x6B, 0x72, 0x80);
        QTest::newRow("not hexadecimal") << QVariant(u"#zzzzzz"_s) << QColor(0x6B, 0x72, 0x80);
        // With eight digits the alpha comes first, as in Qt's #AARRGGBB: 80 is the alpha and
        // 22C55E the colour.
        QTest::newRow("with alpha") << QVariant(u"#8022C55E"_s) << QColor(0x22, 0xC5, 0x5E, 0x80);
    }
    void categoryColours()
    {
        QFETCH(QVariant, text);
        QFETCH(QColor, expected);
        QCOMPARE(InvFormats::hex(text), expected);
    }

    void statusPills_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QColor>("foreground");
        QTest::newRow("out light") << u"out_of_stock"_s << false << u"Rupture"_s << QColor(0x991B1B);
        QTest::newRow("low dark") << u"low_stock"_s << true << u"Stock faible"_s << QColor(0xFCD34D);
        QTest::newRow("in stock") << u"in_stock"_s << false << u"En stock"_s << QColor(0x166534);
        // An unknown status is styled as in stock, here with the dark theme's green.
        QTest::newRow("anything else") << u"discontinued"_s << true << u"En stock"_s << QColor(0x6EE7B7);
    }
    void statusPills()
    {
        QFETCH(QString, status);
        QFETCH(bool, dark);
        QFETCH(QString, label);
        QFETCH(QColor, foreground);
        const InventoryStatusStyle style = InventoryFormats::invStatus(status, dark);
        QCOMPARE(style.label, label);
        QCOMPARE(style.foreground, foreground);
        // Compared loosely because QColor stores alpha as an integer, so 0.4 does not come back
        // exactly.
        QCOMPARE(qFuzzyCompare(style.background.alphaF(), dark ? 0.4f : 1.0f), true);
    }

    void signColours()
    {
        const QColor muted(0x11, 0x22, 0x33);
        QCOMPARE(InventoryFormats::signColor(5, false, muted), QColor(0x15803D));
        QCOMPARE(InventoryFormats::signColor(-5, true, muted), QColor(0xF87171));
        QCOMPARE(InventoryFormats::signColor(0, false, muted), muted);
        // Not a number is neither above nor below zero, so it takes the muted colour, as 0 and an
        // empty variant do.
        QCOMPARE(InventoryFormats::signColor(std::numeric_limits<double>::quiet_NaN(), false, muted), muted);
        QCOMPARE(InvFormats::sign(QVariant(), false, muted), muted);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("warehouse");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pdf, no warehouse") << QString() << u"pdf"_s << u"etat-inventaire-2024-12-31.pdf"_s;
        QTest::newRow("spreadsheet") << QString() << u"excel"_s << u"etat-inventaire-2024-12-31.xlsx"_s;
        QTest::newRow("accented warehouse") << u"Entrepôt Liège"_s << u"pdf"_s << u"etat-inventaire-2024-12-31-entrepot-liege.pdf"_s;
        // Accents are dropped, and each run of other characters becomes one hyphen, with none kept
        // at the start. No path separator of the warehouse's name survives.
        QTest::newRow("separators and dots") << u"../..\\Réserve: A/B"_s << u"excel"_s << u"etat-inventaire-2024-12-31-reserve-a-b.xlsx"_s;
        // The slug of "***" is empty, so the hyphen before it goes as well and the name equals the
        // one without a warehouse.
        QTest::newRow("nothing left of the name") << u"***"_s << u"pdf"_s << u"etat-inventaire-2024-12-31.pdf"_s;
    }
    void fileNames()
    {
        QFETCH(QString, warehouse);
        QFETCH(QString, format);
        QFETCH(QString, expected);
        // A null string in the table stands for no warehouse at all; an empty but non-null one
        // would be passed on as a name.
        const std::optional<QString> name = warehouse.isNull() ? std::nullopt : std::optional<QString>(warehouse);
        QCOMPARE(InventoryFormats::exportFileName(QDate(2024, 12, 31), name, format), expected);
    }

    void cleanedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("separators") << u"a/b\\c.pdf"_s << u"a-b-c.pdf"_s;
        QTest::newRow("control characters") << u"a\nb\tc.pdf"_s << u"a-b-c.pdf"_s;
        QTest::newRow("leading dots, trailing blanks") << u"..hidden.pdf. "_s << u"hidden.pdf"_s;
        // The reserved name is recognised in front of its extension and in either case, while
        // "console" merely begins with one and stays as it is.
        QTest::newRow("reserved device") << u"con.pdf"_s << u"_con.pdf"_s;
        QTest::newRow("reserved, upper case") << u"LPT1"_s << u"_LPT1"_s;
        QTest::newRow("not reserved") << u"console.pdf"_s << u"console.pdf"_s;
        // Once the dots and blanks are trimmed nothing is left, so the fallback passed by the test
        // is returned.
        QTest::newRow("empty") << u" .. "_s << u"repli.pdf"_s;
    }
    void cleanedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(InventoryFormats::cleanFileName(name, u"repli.pdf"_s), expected);
    }

    void slugs()
    {
        QCOMPARE(InventoryFormats::slug(u"Entrepôt Liège"_s), u"entrepot-liege"_s);
        // Ü and Ö lose their marks and become u and o, not ue and oe; the double hyphen shrinks to
        // one and the outer blanks leave none.
        QCOMPARE(InventoryFormats::slug(u"  Ça Ünter--Öl  "_s), u"ca-unter-ol"_s);
        QCOMPARE(InventoryFormats::slug(u"Atelier Namur (NAM)"_s), u"atelier-namur-nam"_s);
    }
};

ORVANTIS_TEST_MAIN(TestInventoryFormats)
#include "tst_inventory_formats.moc"
