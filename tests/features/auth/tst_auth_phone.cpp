/*
 * Checks how typed phone numbers become international ones, how countries map to dial codes, and
 * which texts are accepted as web addresses to open. The phone functions are plain calls from
 * country and text to a result. The address functions receive a RecordingUrlOpener, whose list
 * shows what was passed on for opening. Each address case creates its own opener, so counts start
 * at zero and the tests do not depend on each other.
 */
#include "features/auth/auth_phone.h"
#include "features/auth/auth_web.h"
#include "test_env.h"

using namespace Qt::StringLiterals;

/** Phone numbers to international form per country, the dial table, and web addresses given as text. */
class TestAuthPhone : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dialCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dial");
        QTest::newRow("BE") << u"BE"_s << u"32"_s;
        QTest::newRow("be, lower case") << u"be"_s << u"32"_s;
        QTest::newRow("LU") << u"LU"_s << u"352"_s;
        QTest::newRow("CZ") << u"cz"_s << u"420"_s;
        QTest::newRow("MA") << u"MA"_s << u"212"_s;
        QTest::newRow("TR") << u"TR"_s << u"90"_s;
        QTest::newRow("US") << u"US"_s << u"1"_s;
        // Shares the 1 with US, so a dial code does not identify one country and the table cannot
        // simply be read backwards.
        QTest::newRow("CA") << u"CA"_s << u"1"_s;
        // A country without an entry gives empty text; the JP row of the next table shows what
        // toE164() makes of such a country.
        QTest::newRow("outside the table") << u"JP"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void dialCodes()
    {
        QFETCH(QString, code);
        QFETCH(QString, dial);
        QCOMPARE(dialOf(code), dial);
    }

    void internationalForm_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        // The leading zero is dropped and the dial code takes its place: 0475123456 becomes
        // 475123456, then +32475123456.
        QTest::newRow("BE national, blanks") << u"BE"_s << u"0475 12 34 56"_s << u"+32475123456"_s;
        // A leading 00 means the same as +, so 0032 is recognised as the dial code and not added a
        // second time.
        QTest::newRow("BE with 0032") << u"BE"_s << u"0032 475 12 34 56"_s << u"+32475123456"_s;
        QTest::newRow("BE with +32") << u"BE"_s << u"+32 475/12.34.56"_s << u"+32475123456"_s;
        // The zero in parentheses is the national one again. Cleaning up gives +320475123456, and
        // the 0 after 32 still has to go.
        QTest::newRow("BE +32 (0)") << u"BE"_s << u"+32 (0)475 12 34 56"_s << u"+32475123456"_s;
        QTest::newRow("BE 00320") << u"BE"_s << u"00320475123456"_s << u"+32475123456"_s;
        QTest::newRow("BE landline") << u"be"_s << u"02 555 12 34"_s << u"+3225551234"_s;
        // A number that brings its own country code keeps it: the chosen country adds its 32 only
        // to national numbers.
        QTest::newRow("Dutch +31 kept under BE") << u"BE"_s << u"+31 6 12345678"_s << u"+31612345678"_s;
        QTest::newRow("Dutch 0031 under BE") << u"BE"_s << u"0031 6 12345678"_s << u"+31612345678"_s;
        QTest::newRow("FR national") << u"FR"_s << u"06 12 34 56 78"_s << u"+33612345678"_s;
        // There is no leading zero to drop, so the digits follow 352 unchanged.
        QTest::newRow("LU without trunk zero") << u"LU"_s << u"621 123 456"_s << u"+352621123456"_s;
        QTest::newRow("NL +31 (0)") << u"NL"_s << u"+31 (0)6 12345678"_s << u"+31612345678"_s;
        QTest::newRow("DE national") << u"DE"_s << u"0151 2345678"_s << u"+491512345678"_s;
        QTest::newRow("GB national") << u"GB"_s << u"07700 900123"_s << u"+447700900123"_s;
        QTest::newRow("MA national") << u"MA"_s << u"0612-345678"_s << u"+212612345678"_s;
        QTest::newRow("US, no trunk zero") << u"US"_s << u"(202) 555-0143"_s << u"+12025550143"_s;
        // With no dial code to add, the leading zero still goes and a + is put in front:
        // 09012345678 becomes +9012345678.
        QTest::newRow("country outside the table") << u"JP"_s << u"090 1234 5678"_s << u"+9012345678"_s;
        // Only a + at the start marks an international number. This one is handled as national,
        // and its inner + survives the clean-up.
        QTest::newRow("a later + stays where typed") << u"BE"_s << u"0475+12"_s << u"+32475+12"_s;
        QTest::newRow("only blanks") << u"BE"_s << u"   "_s << QString();
        // Once letters and dashes are dropped nothing is left, and the answer is then empty, not a
        // bare +32.
        QTest::newRow("only letters and dashes") << u"BE"_s << u"abc-def"_s << QString();
        QTest::newRow("empty") << u"BE"_s << QString() << QString();
    }
    void internationalForm()
    {
        QFETCH(QString, country);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(toE164(country, typed), expected);
    }

    // A full web address given as text opens; anything else answers false without raising.
    void webAddressesAsText_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << u"https://www.orvantis.test/fr/conditions-generales-vente"_s << true;
        QTest::newRow("not a URL") << u"pas une adresse"_s << false;
        QTest::newRow("relative path") << u"/fr/conditions-generales-vente"_s << false;
        QTest::newRow("empty") << QString() << false;
        // Begins like a web address, but the blank in the host and the %zz escape make it invalid.
        QTest::newRow("broken") << u"http://exa mple.com/%zz"_s << false;
        // Being a complete URL is not enough: the file scheme is refused.
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
    }
    void webAddressesAsText()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        RecordingUrlOpener opener;
        QCOMPARE(AuthWeb::openWebAddress(opener, address), opened);
        // A refused address must not reach the opener at all, which the return value alone would
        // not show.
        QCOMPARE(opener.opened.size(), opened ? 1 : 0);
    }

    void termsOfSaleOpenOnThePublicWebsite()
    {
        RecordingUrlOpener opener;
        QVERIFY(AuthWeb::openTermsOfSale(opener));
        QCOMPARE(opener.opened.size(), 1);
        QCOMPARE(opener.opened.first().path(), u"/fr/conditions-generales-vente"_s);
        // siteUrl() gets the path without its leading slash here, yet the result must equal the
        // opened URL, whose path has one.
        QCOMPARE(opener.opened.first(), AuthWeb::siteUrl(u"fr/conditions-generales-vente"_s));
    }
};

ORVANTIS_TEST_MAIN(TestAuthPhone)
#include "tst_auth_phone.moc"
