#include "features/customers/customer_form_state.h"
#include "features/customers/shared/contacts_format.h"
#include "features/customers/shared/party_show/party_show_views.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using ContactsFormatPrefix = std::optional<std::pair<QString, QString>>;
// The alias is needed because the comma inside std::pair would be read by the macro as a second
// argument. An empty optional means that no known prefix was found.
Q_DECLARE_METATYPE(ContactsFormatPrefix)

/** The Belgian formats, the phone and VAT countries, and the navigation and contact addresses of the party pages. */
class TestContactsFormat : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Incremented before use, so the first page gets prefs1.ini, the next prefs2.ini, and no page
    // reads preferences written by an earlier one.
    int m_prefs = 0;

    /** A signed-in page context whose navigation and opened addresses are recorded. */
    std::unique_ptr<TestPageContext> page() { return std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs))); }

private Q_SLOTS:
    // When this check fails, Qt Test runs none of the other slots.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }

    void dialTable()
    {
        // Held by reference: the prefix check below tells a row from the others by its address,
        // which works only while both loops walk the same list.
        const QList<DialPrefixRow>& rows = dialPrefixTable();
        QCOMPARE(rows.size(), 93);
        // The order of the table is part of what is checked: Belgium comes first and Germany
        // fifth.
        QCOMPARE(rows.first().country, u"be"_s);
        QCOMPARE(rows.at(4).country, u"de"_s);
        QSet<QString> countries;
        QSet<QString> prefixes;
        for (const DialPrefixRow& row : rows) {
            countries.insert(row.country);
            prefixes.insert(row.prefix);
            // No prefix is the beginning of another: the shortest-first lookup stays unambiguous.
            for (const DialPrefixRow& other : rows)
                QVERIFY2(&row == &other || !other.prefix.startsWith(row.prefix), qPrintable(row.prefix + u" / "_s + other.prefix));
        }
        // Sets drop duplicates, so 93 entries in each for 93 rows means that no country and no
        // prefix occurs twice.
        QCOMPARE(countries.size(), 93);
        QCOMPARE(prefixes.size(), 93);
    }

    void phonePrefix_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<ContactsFormatPrefix>("expected");
        // Builds the filled result; both texts must be null-terminated, since fromUtf16 gets no
        // length.
        const auto hit = [](const char16_t* country, const char16_t* rest) {
            return ContactsFormatPrefix(std::pair { QString::fromUtf16(country), QString::fromUtf16(rest) });
        };
        QTest::newRow("plus and spaces") << u"+32 470 12 34 56"_s << hit(u"be", u"470123456");
        // A leading 00 counts like a plus. Brackets and dots go, but the bracketed zero is a digit
        // and stays: 0032 gives "be" and the rest is 0470123456.
        QTest::newRow("00, brackets and dots") << u"0032 (0)470.12.34.56"_s << hit(u"be", u"0470123456");
        QTest::newRow("three digits") << u"+352 621 000 000"_s << hit(u"lu", u"621000000");
        QTest::newRow("one digit") << u"+1 555 0100"_s << hit(u"us", u"5550100");
        QTest::newRow("russia") << u"+7 495 000"_s << hit(u"ru", u"495000");
        QTest::newRow("slash kept") << u"+33 1/23"_s << hit(u"fr", u"1/23");
        // A single leading zero is a national number, so no country is detected.
        QTest::newRow("national form") << u"0470 12 34 56"_s << ContactsFormatPrefix();
        QTest::newRow("bare plus") << u"+"_s << ContactsFormatPrefix();
        // +3 begins several prefixes, such as +32 and +33, but completes none, so it gives nothing
        // rather than a first guess.
        QTest::newRow("+3") << u"+3"_s << ContactsFormatPrefix();
        QTest::newRow("unknown") << u"+99 123"_s << ContactsFormatPrefix();
    }
    void phonePrefix()
    {
        QFETCH(QString, phone);
        QFETCH(ContactsFormatPrefix, expected);
        QCOMPARE(detectPhonePrefix(phone), expected);
    }

    void countries()
    {
        // The order of choice: a prefix in the number wins, then the given country in lower case,
        // then Belgium. So +33 with "NL" gives "fr", while 0470123456 with "NL" gives "nl".
        QCOMPARE(phoneCountry(std::nullopt), u"be"_s);
        QCOMPARE(phoneCountry(u"0470123456"_s, u"NL"_s), u"nl"_s);
        QCOMPARE(phoneCountry(u"+33 1 23 45 67 89"_s, u"NL"_s), u"fr"_s);
        QCOMPARE(dialPrefixFor(u"BE"_s), u"+32"_s);
        // An unknown country gets the Belgian prefix instead of an empty text.
        QCOMPARE(dialPrefixFor(u"zz"_s), u"+32"_s);
        QCOMPARE(dialPrefixFor(u"lu"_s), u"+352"_s);
        QCOMPARE(vatCountry(u"be 0123.456.789"_s), u"BE"_s);
        QCOMPARE(vatCountry(u"\u00A0be\u00A00123.456.789"_s), u"BE"_s);
        QCOMPARE(vatCountry(u"0123456789"_s), QString());
        QCOMPARE(vatCountry(u"B"_s), QString());
        // The first two characters must be plain Latin letters: é is a letter for Unicode but
        // cannot be part of a country code.
        QCOMPARE(vatCountry(u"él123"_s), QString());
        // The VAT number sent is the one typed without its white space, no-break spaces included, and its dots.
        QCOMPARE(CustomerFormPageState::cleanVat(u"BE\u00A00403.199.702\u202F"_s), u"BE0403199702"_s);
    }

    void e164_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("expected");
        QTest::newRow("belgian mobile") << u"be"_s << u"0470 12 34 56"_s << u"+32470123456"_s;
        // Elsewhere the leading zero is dropped before the prefix is added, but an Italian number
        // keeps it: 06 1234 5678 becomes +39 followed by 0612345678.
        QTest::newRow("italy keeps its zero") << u"IT"_s << u"06 1234 5678"_s << u"+390612345678"_s;
        // Without digits the result is empty, not a bare +33.
        QTest::newRow("no digits") << u"fr"_s << u"abc"_s << QString();
        // Two rules at once: "zz" falls back to +32, and both leading zeros go, which leaves 470.
        QTest::newRow("unknown country") << u"zz"_s << u"00470"_s << u"+32470"_s;
    }
    void e164()
    {
        QFETCH(QString, country);
        QFETCH(QString, local);
        QFETCH(QString, expected);
        QCOMPARE(composeE164(country, local), expected);
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain spaces") << u"1 234,56"_s << 1234.56;
        QTest::newRow("point") << u"  12.5 "_s << 12.5;
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("letters") << u"abc"_s << 0.0;
        QTest::newRow("negative") << u"-3,10"_s << -3.1;
        // The application's own output reads back: grouped with no-break spaces, with its sign.
        QTest::newRow("no-break space") << u"1\u00A0234,56"_s << 1234.56;
        QTest::newRow("narrow no-break space") << u"12\u202F345,00"_s << 12345.0;
        QTest::newRow("money output") << formatMoneyBe(98765.4) << 98765.4;
        QTest::newRow("number output") << formatNumberBe(1234567.891, 3) << 1234567.891;
        // Qt's own conversion reads "inf" as infinity, which would spread through later sums; here
        // it has to count as unreadable and give 0.
        QTest::newRow("infinity") << u"inf"_s << 0.0;
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a small relative difference, which absorbs rounding. Against an
        // expected 0 only an exact 0 passes.
        QCOMPARE(parseAmount(text), expected);
    }

    void displayFormats()
    {
        // Grouping characters come from the locale data: compare digits and separators only.
        const auto plain = [](QString text) { return text.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' '); };
        QCOMPARE(plain(formatNumberBe(1234.5, 2)), u"1 234,50"_s);
        QCOMPARE(plain(formatNumberBe(2, 0)), u"2"_s);
        QCOMPARE(plain(formatMoneyBe(1234.5)), u"1 234,50 €"_s);
        // Halves round away from zero, on both sides: 2.5 gives 3 and -2.5 gives -3.
        QCOMPARE(plain(formatIntBe(2.5)), u"3"_s);
        QCOMPARE(plain(formatIntBe(-2.5)), u"-3"_s);
        QCOMPARE(plain(formatIntBe(12345.4)), u"12 345"_s);
        // Unlike formatNumberBe, this text has no grouping character: 1234,50 and not 1 234,50.
        QCOMPARE(amountText(1234.5), u"1234,50"_s);
        QCOMPARE(amountText(std::nullopt), QString());
        QCOMPARE(formatDateBe(QDate(2024, 3, 5)), u"05-03-2024"_s);
        QCOMPARE(formatDateBe(std::nullopt), QString());
        QCOMPARE(ContactsFormat::date(u"2024-03-05T10:00:00Z"_s), u"05-03-2024"_s);
        // An invalid variant gives an empty text, so a missing amount does not show as zero.
        QCOMPARE(ContactsFormat::amount(QVariant()), QString());
    }

    void monthKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("march") << u"2024-03"_s << u"mars 2024"_s;
        QTest::newRow("february") << u"2024-02"_s << u"févr. 2024"_s;
        // Only the year and the month are read; the day is ignored.
        QTest::newRow("further parts") << u"2024-12-31"_s << u"déc. 2024"_s;
        // A key without a valid month comes back unchanged, so the reader still sees something.
        QTest::newRow("year only") << u"2024"_s << u"2024"_s;
        QTest::newRow("month 13") << u"2024-13"_s << u"2024-13"_s;
        QTest::newRow("not a month") << u"2024-xx"_s << u"2024-xx"_s;
    }
    void monthKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(formatMonthKey(key), expected);
    }

    void navigation()
    {
        // Declared before the form so that it is destroyed after it: the form holds a pointer to
        // this context.
        const std::unique_ptr<TestPageContext> f = page();
        CustomerFormPageState form;
        form.setContext(&f->context);
        form.setCustomerId(4);
        form.back(); // the customer's page
        // A new customer's form, opened directly by its path, has nothing to return to: the list.
        form.setCustomerId(0);
        form.back();
        // Without a context, go() must neither crash nor navigate; the list below, with two
        // entries only, proves that nothing was added.
        form.setContext(nullptr);
        form.go(u"/nowhere"_s);
        QCOMPARE(f->locations, QStringList({ u"/customers/4"_s, u"/customers"_s }));
    }

    void contactAddresses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mail") << u"mail"_s << u" anne@atelier.test "_s << u"mailto:anne@atelier.test"_s;
        // Encoding the question mark keeps the rest inside the address. Left as it is, it would
        // start a query, and cc and body would become fields of the message.
        QTest::newRow("mail cannot add headers") << u"mail"_s << u"a@b.test?cc=x@y.test&body=hi"_s << u"mailto:a@b.test%3Fcc=x@y.test&body=hi"_s;
        // A bare # would start a fragment and cut the address short, and a bare % could be read as
        // the start of an escape.
        QTest::newRow("mail with hash and percent") << u"mail"_s << u"a#b%c@d.test"_s << u"mailto:a%23b%25c@d.test"_s;
        QTest::newRow("phone") << u"phone"_s << u"+32 470 12 34 56"_s << u"tel:+32470123456"_s;
        QTest::newRow("phone with query") << u"phone"_s << u"+32 470?x=1"_s << u"tel:+32470%3Fx=1"_s;
        QTest::newRow("empty mail") << u"mail"_s << u"  "_s << QString();
        QTest::newRow("empty phone") << u"phone"_s << QString() << QString();
    }
    void contactAddresses()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const std::unique_ptr<TestPageContext> f = page();
        const RecordingUrlOpener& opener = f->opener;
        // The URL is checked twice: as built here, and as it reaches the opener through the page
        // context.
        const QUrl url = kind == u"mail" ? PartyShowViews::mailtoUrl(text) : PartyShowViews::telUrl(text);
        if (kind == u"mail")
            PartyShowViews::openMail(&f->context, text);
        else
            PartyShowViews::openPhone(&f->context, text);
        if (expected.isEmpty()) {
            QVERIFY(!url.isValid());
            QVERIFY(opener.opened.isEmpty());
            return;
        }
        // Compared in encoded form, because QUrl's readable form may decode escapes, and those are
        // what the rows check.
        QCOMPARE(QString::fromUtf8(url.toEncoded()), expected);
        QCOMPARE(opener.opened.size(), 1);
        QCOMPARE(QString::fromUtf8(opener.opened.first().toEncoded()), expected);
    }

    void onlyWebMailAndPhoneAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << u"https://example.test/x"_s << true;
        QTest::newRow("mailto") << u"mailto:a@b.test"_s << true;
        QTest::newRow("tel") << u"tel:+32470"_s << true;
        QTest::newRow("file") << u"file:///etc/passwd"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
        QTest::newRow("local path") << u"/usr/bin/xterm"_s << false;
    }
    void onlyWebMailAndPhoneAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        const std::unique_ptr<TestPageContext> f = page();
        // Every row goes through openWeb, mail and phone addresses included, so the scheme decides
        // and not the function called.
        PartyShowViews::openWeb(&f->context, address);
        QCOMPARE(f->opener.opened.size(), opened ? 1 : 0);
    }
};

// The .moc include that follows is needed because a Q_OBJECT class defined in a .cpp file has its
// meta-object code generated there; without it the test does not link.
ORVANTIS_TEST_MAIN(TestContactsFormat)
#include "tst_contacts_format.moc"
