/*
 * Runs the static text and number helpers of ZvDashboardLists against fixed expectations, without
 * building a user interface. Most checks come in pairs: the function ending in _data fills a
 * table, and Qt Test then runs the function of the same name once per row. QFETCH finds a value by
 * column name and type, so both halves of a pair have to agree on them. Enum expectations are
 * stored as int, the form in which the helpers' answers are compared.
 */
#include "test_env.h"
#include "ui/components/dashboard/zv_dashboard_lists.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

/** The dashboard rows' texts and numbers: ranks, count words, signs, the stock bar, skeleton widths, initials, image kinds. */
class TestUiDashboardLogic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The highlight flag matters for the first three indexes only: 0 gives the medal, 1 and 2 give
    // gold, and 3 is faint again. The text counts from one, so index 9 reads "#10" whatever the
    // look.
    void rank_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("text");
        QTest::newRow("first highlighted: medal") << 0 << true << int(ZvRankLook::Medal) << u"#1"_s;
        QTest::newRow("second highlighted: gold") << 1 << true << int(ZvRankLook::Gold) << u"#2"_s;
        QTest::newRow("third highlighted: gold") << 2 << true << int(ZvRankLook::Gold) << u"#3"_s;
        QTest::newRow("fourth highlighted: faint") << 3 << true << int(ZvRankLook::Faint) << u"#4"_s;
        QTest::newRow("first plain: faint") << 0 << false << int(ZvRankLook::Faint) << u"#1"_s;
        QTest::newRow("second plain: faint") << 1 << false << int(ZvRankLook::Faint) << u"#2"_s;
        QTest::newRow("tenth") << 9 << false << int(ZvRankLook::Faint) << u"#10"_s;
    }
    void rank()
    {
        QFETCH(int, index);
        QFETCH(bool, highlight);
        QFETCH(int, look);
        QFETCH(QString, text);
        QCOMPARE(ZvDashboardLists::rankLook(index, highlight), look);
        QCOMPARE(ZvDashboardLists::rankText(index), text);
    }

    // A sales count may be fractional while it runs, and it is rounded before the word is chosen:
    // 1.6 becomes 2 and takes the plural, 1.4 becomes 1 and stays singular. Zero takes the
    // singular, as French does.
    void counts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("no sale") << u"sales"_s << 0.0 << u"0 vente"_s;
        QTest::newRow("one sale") << u"sales"_s << 1.0 << u"1 vente"_s;
        QTest::newRow("two sales") << u"sales"_s << 2.0 << u"2 ventes"_s;
        QTest::newRow("running value rounds") << u"sales"_s << 1.6 << u"2 ventes"_s;
        QTest::newRow("running value below one and a half") << u"sales"_s << 1.4 << u"1 vente"_s;
        QTest::newRow("many sales") << u"sales"_s << 1234.0 << u"1234 ventes"_s;
        QTest::newRow("one document") << u"documents"_s << 1.0 << u"1 document"_s;
        QTest::newRow("no document") << u"documents"_s << 0.0 << u"0 document"_s;
        QTest::newRow("three documents") << u"documents"_s << 3.0 << u"3 documents"_s;
    }
    void counts()
    {
        QFETCH(QString, kind);
        QFETCH(double, count);
        QFETCH(QString, text);
        // The kind column picks the helper. Document counts pass through int, which would cut a
        // fraction off instead of rounding it, so their rows hold whole values.
        if (kind == "sales"_L1)
            QCOMPARE(ZvDashboardLists::salesText(count), text);
        else
            QCOMPARE(ZvDashboardLists::documentsText(int(count)), text);
    }

    // The amount arrives as finished text and only gains a sign in front; true stands for the
    // minus.
    void signedAmount()
    {
        QCOMPARE(ZvDashboardLists::signedAmount(u"45,50 €"_s, true), u"-45,50 €"_s);
        QCOMPARE(ZvDashboardLists::signedAmount(u"45,50 €"_s, false), u"+45,50 €"_s);
    }

    // The percentage is divided by 100 and held within 0 to 1, so 150 gives 1 and -20 gives 0.
    // Infinity is not treated as a very large value: like NaN, it leaves the bar empty.
    void stock_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("fraction");
        QTest::newRow("half") << 50.0 << 0.5;
        QTest::newRow("over 100 is full") << 150.0 << 1.0;
        QTest::newRow("negative is empty") << -20.0 << 0.0;
        QTest::newRow("not a number is empty") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("infinity is empty") << std::numeric_limits<double>::infinity() << 0.0;
        QTest::newRow("exactly 100") << 100.0 << 1.0;
    }
    void stock()
    {
        QFETCH(double, percent);
        QFETCH(double, fraction);
        QCOMPARE(ZvDashboardLists::stockFraction(percent), fraction);
    }

    // Whole values show no decimals, others show one after a comma: 3.14159 becomes "3,1". NaN
    // reads "0", so that no "nan" reaches the page.
    void stockQuantity_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 7.0 << u"7"_s;
        QTest::newRow("half: comma") << 7.5 << u"7,5"_s;
        QTest::newRow("twelve and a half") << 12.5 << u"12,5"_s;
        QTest::newRow("running value: one decimal") << 3.14159 << u"3,1"_s;
        QTest::newRow("zero") << 0.0 << u"0"_s;
        QTest::newRow("negative whole") << -4.0 << u"-4"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"0"_s;
    }
    void stockQuantity()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(ZvDashboardLists::stockQuantityText(value), text);
    }

    // The expected widths fit 90 + (37 × i mod 70) and 60 + (23 × i mod 40). For i = 3 that is 111
    // mod 70 = 41, hence 131, and 69 mod 40 = 29, hence 89.
    void skeletonWidths()
    {
        const QList<int> primary { 90, 127, 94, 131, 98 };
        const QList<int> secondary { 60, 83, 66, 89, 72 };
        for (int i = 0; i < primary.size(); ++i) {
            QCOMPARE(ZvDashboardLists::skeletonPrimaryWidth(i), primary[i]);
            QCOMPARE(ZvDashboardLists::skeletonSecondaryWidth(i), secondary[i]);
        }
    }

    // The name is a QVariant so that a missing one can be passed too. Two words or more give the
    // first letters of the first two, and a double space does not count as an empty word. A single
    // word gives up to two letters. Upper-casing has to cover accented letters, as in "élise".
    void initials_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("none") << QVariant() << u"?"_s;
        QTest::newRow("blank") << QVariant(u"   "_s) << u"?"_s;
        QTest::newRow("two lower-case words") << QVariant(u"jean dupont"_s) << u"JD"_s;
        QTest::newRow("later words ignored") << QVariant(u"Atelier  de la Gare"_s) << u"AD"_s;
        QTest::newRow("one word") << QVariant(u"acme"_s) << u"AC"_s;
        QTest::newRow("one letter") << QVariant(u"x"_s) << u"X"_s;
        QTest::newRow("spaces around") << QVariant(u"\t  élise marchal \n"_s) << u"ÉM"_s;
    }
    void initials()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, initials);
        QCOMPARE(ZvDashboardLists::initialsOf(name), initials);
    }

    // The end of the path decides, in either case of letters. The query is left out first, so
    // "Logo.SVG?v=3&x=.png" is an SVG and "a.png?f=b.svg" a bitmap.
    void imageKind_data()
    {
        QTest::addColumn<QVariant>("address");
        QTest::addColumn<int>("kind");
        QTest::newRow("null") << QVariant() << int(ZvRemoteImageKind::Fallback);
        QTest::newRow("empty") << QVariant(QString()) << int(ZvRemoteImageKind::Fallback);
        QTest::newRow("svg") << QVariant(u"https://cdn.example/a.svg"_s) << int(ZvRemoteImageKind::Svg);
        QTest::newRow("upper-case svg with a query") << QVariant(u"https://cdn.example/Logo.SVG?v=3&x=.png"_s) << int(ZvRemoteImageKind::Svg);
        QTest::newRow("svg only in the query") << QVariant(u"https://cdn.example/a.png?f=b.svg"_s) << int(ZvRemoteImageKind::Bitmap);
        QTest::newRow("png") << QVariant(u"https://cdn.example/a.png"_s) << int(ZvRemoteImageKind::Bitmap);
        QTest::newRow("svg in a folder name") << QVariant(u"https://cdn.example/x.svg/a.jpg"_s) << int(ZvRemoteImageKind::Bitmap);
    }
    void imageKind()
    {
        QFETCH(QVariant, address);
        QFETCH(int, kind);
        QCOMPARE(ZvDashboardLists::remoteImageKind(address), kind);
    }
};

ORVANTIS_TEST_MAIN(TestUiDashboardLogic)
#include "tst_ui_dashboard_logic.moc"
