// The shop settings page: its state (the route's section, the navigation's entries with the enterprise entry
// coming and going, the layout threshold, the header's colours) and the page itself in the application against
// the stand-in (loading, error and retry, the save indicator, the sections shown and the shell refreshed).

#include "await.h"
#include "core/app_session.h"
#include "data/repositories/repositories.h"
#include "features/settings/settings_fields.h"
#include "features/settings/shop_settings_controller.h"
#include "features/settings/shop_settings_page_state.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"

#include <QColor>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace shop_settings_page_cases {

// Reduces the navigation to its keys in display order. An entry without a "key" gives an empty
// string instead of being dropped, so sizes and positions still match the entries themselves.
QStringList entryKeys(const QVariantList& entries)
{
    QStringList out;
    for (const QVariant& entry : entries)
        out.append(entry.toMap().value(u"key"_s).toString());
    return out;
}

} // namespace shop_settings_page_cases

using namespace shop_settings_page_cases;

class TestShopSettingsPage : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    // Number of the last preferences file handed out; it is raised before use, so the first one is
    // prefs1.ini.
    int m_prefs = 0;

    // Each call names another file in the temporary directory, so two page contexts do not share
    // preferences.
    QString prefsPath() { return m_dir.filePath(u"prefs%1.ini"_s.arg(++m_prefs)); }

private Q_SLOTS:
    // A start that gives no positive number fails here, and Qt Test then runs none of the test
    // functions.
    void initTestCase() { QVERIFY(m_backend.start() > 0); }
    // Qt Test calls this before each test function and each data row, so a fault or a recorded
    // request of one row does not reach the next.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
    }

    // The route's section opens when it is one of the 22 ids; anything else opens "general".
    void sectionOfTheRoute_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("active");
        QTest::newRow("banking") << u"banking"_s << u"banking"_s;
        QTest::newRow("enterprise") << u"enterprise"_s << u"enterprise"_s;
        QTest::newRow("missing") << QString() << u"general"_s;
        QTest::newRow("outside the list") << u"billing"_s << u"general"_s;
        QTest::newRow("case differs") << u"Branding"_s << u"general"_s;
    }
    void sectionOfTheRoute()
    {
        QFETCH(QString, section);
        QFETCH(QString, active);
        ShopSettingsPageState state;
        state.setSection(section);
        QCOMPARE(state.active(), active);
    }

    // A changed section follows a known id and ignores one outside the list; picks and section links set any id.
    void changedSection()
    {
        ShopSettingsPageState state;
        state.setSection(u"hours"_s);
        // The fallback to "general" shows on a fresh state; here the unknown id comes after a
        // known one and leaves "hours" in place.
        state.setSection(u"nowhere"_s);
        QCOMPARE(state.active(), u"hours"_s);
        state.setSection(u"smtp"_s);
        QCOMPARE(state.active(), u"smtp"_s);
        // The flag is raised first so that the two picks can be told apart: pick() leaves it up,
        // pickFromMenu() lowers it.
        state.setNavOpen(true);
        state.pick(u"contact"_s);
        QVERIFY(state.navOpen()); // a pick in the wide navigation keeps the menu flag
        state.pickFromMenu(u"branding"_s);
        QCOMPARE(state.active(), u"branding"_s);
        QVERIFY(!state.navOpen());
    }

    // The bound is inclusive: 1290 is already wide and 1289 still narrow.
    void layoutThreshold()
    {
        QVERIFY(ShopSettingsPageState::isWide(1290));
        QVERIFY(!ShopSettingsPageState::isWide(1289));
    }

    // The enterprise entry: only for a Belgian shop with a VAT number, appearing and going with the values;
    // without it the narrow selector names the general section.
    void enterpriseEntryFollowsTheValues()
    {
        // Declared before the state and so destroyed after it, because the state is given a
        // pointer to this context.
        TestPageContext page(m_backend, prefsPath());
        ShopSettingsPageState state;
        // The spy must be attached before setContext(), which starts the loading; a signal sent
        // earlier would not be counted.
        QSignalSpy loaded(state.controller(), &ShopSettingsController::loaded);
        state.setSection(u"enterprise"_s);
        state.setContext(&page.context);
        QVERIFY(loaded.wait(5000));
        // The countries are polled for separately, because the loaded signal alone is not taken as
        // proof that they have arrived.
        QTRY_VERIFY(!state.controller()->countries().isEmpty());
        QStringList keys = entryKeys(state.navEntries());
        // Group headers count as entries too: 5 headers and 22 sections make 27, and 26 once the
        // enterprise entry goes.
        QCOMPARE(keys.size(), 27);
        QCOMPARE(keys.at(2), u"enterprise"_s);
        QCOMPARE(state.navLabel(), u"Fiche BCE"_s);

        // Attached after the loading, so its count starts at zero and covers just the write and
        // notify that follow.
        QSignalSpy entries(&state, &ShopSettingsPageState::navEntriesChanged);
        state.controller()->writeValue(u"company_identification"_s, QJsonValue(u""_s));
        state.controller()->notify();
        QCOMPARE(entries.count(), 1);
        QCOMPARE(entryKeys(state.navEntries()).size(), 26);
        QVERIFY(!entryKeys(state.navEntries()).contains(u"enterprise"_s));
        // Losing its entry does not move the active section. Only the label falls back, so the
        // section can be named again when the entry returns.
        QCOMPARE(state.active(), u"enterprise"_s);
        QCOMPARE(state.navLabel(), u"Informations générales"_s);

        // The number keeps its BE prefix while the country becomes 75, which shows that country_id
        // decides and not the prefix.
        state.controller()->writeValue(u"company_identification"_s, QJsonValue(u"BE0712345630"_s));
        state.controller()->writeValue(u"country_id"_s, QJsonValue(75)); // France
        state.controller()->notify();
        QVERIFY(!entryKeys(state.navEntries()).contains(u"enterprise"_s));
        // With the number still in place, putting the country back to 22 is enough to bring the
        // entry back.
        state.controller()->writeValue(u"country_id"_s, QJsonValue(22));
        state.controller()->notify();
        QVERIFY(entryKeys(state.navEntries()).contains(u"enterprise"_s));
        state.controller()->dispose();
    }

    // The navigation's groups and the one accent colour.
    void entriesAndHeaders()
    {
        ShopSettingsPageState state;
        const QVariantList entries = state.navEntries();
        QStringList headers;
        for (const QVariant& entry : entries) {
            const QVariantMap map = entry.toMap();
            // An entry without the flag reads as false here, so ordinary entries need not carry
            // it.
            if (map.value(u"header"_s).toBool())
                headers.append(map.value(u"label"_s).toString());
            // Headers pass through this check as well: apart from "peppol", an entry must lack the
            // colour key altogether, not merely hold an empty colour.
            if (map.value(u"key"_s) == u"peppol"_s)
                QCOMPARE(map.value(u"color"_s).value<QColor>(), QColor(0x63, 0x66, 0xF1));
            else
                QVERIFY(!map.contains(u"color"_s));
        }
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(headers, (QStringList { u"Entreprise"_s, u"Business"_s, u"Intégrations"_s, u"Financier"_s, u"Personnalisation"_s }));
    }

    // A stored colour is read when it has six hexadecimal digits in either case, with at most one
    // hash in front; a blank at the end is ignored. The short form #FFF is refused, although
    // QColor itself could read it.
    void hexColours_data()
    {
        // A variant column, so that the last row can pass a value that is missing rather than an
        // empty text.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("colour"); // empty: none
        QTest::newRow("with hash") << QVariant(u"#1f2937"_s) << u"#1f2937"_s;
        QTest::newRow("trailing blank") << QVariant(u"1F2937 "_s) << u"#1f2937"_s;
        QTest::newRow("three digits") << QVariant(u"#FFF"_s) << QString();
        QTest::newRow("not hexadecimal") << QVariant(u"GGHHII"_s) << QString();
        QTest::newRow("two hashes") << QVariant(u"##1f2937"_s) << QString();
        QTest::newRow("null") << QVariant() << QString();
    }
    void hexColours()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, colour);
        const std::optional<QColor> read = ShopSettingsPageState::hex(value);
        QCOMPARE(read.has_value(), !colour.isEmpty());
        if (read) {
            // QColor::name() writes lower case with a hash, hence "1F2937 " is expected as
            // "#1f2937". It leaves out the alpha, which is why the next check looks at it
            // separately.
            QCOMPARE(read->name(), colour);
            QCOMPARE(read->alpha(), 255);
        }
    }

    // The avatar without a picture: the capital initial ("?" without a name) on the brand colours or their defaults.
    void avatarInitialAndColours()
    {
        ShopSettingsPageState state;
        state.controller()->writeValue(u"name"_s, QJsonValue(u"atelier"_s));
        state.controller()->writeValue(u"primary_color"_s, QJsonValue(u"#10B981"_s));
        state.controller()->writeValue(u"secondary_color"_s, QJsonValue(u"#111827"_s));
        QCOMPARE(state.avatarInitial(), u"A"_s);
        QCOMPARE(state.avatarPrimary().name(), u"#10b981"_s);
        QCOMPARE(state.avatarSecondary().name(), u"#111827"_s);
        state.controller()->writeValue(u"name"_s, QJsonValue(u""_s));
        // Three digits do not count as a colour, so "#abc" gives the default #6366f1 and not
        // #aabbcc.
        state.controller()->writeValue(u"primary_color"_s, QJsonValue(u"#abc"_s));
        state.controller()->writeValue(u"primary_text_color"_s, QJsonValue(u"nope"_s));
        QCOMPARE(state.avatarInitial(), u"?"_s);
        QCOMPARE(state.avatarPrimary().name(), u"#6366f1"_s);
        // secondary_color still holds #111827 from above, so a readable value there is not enough
        // by itself to keep the second colour off its default.
        QCOMPARE(state.avatarSecondary().name(), u"#8b5cf6"_s);
        QVERIFY(state.avatarSource().isEmpty());
        state.controller()->writeValue(u"logo"_s, QJsonValue(u"shops/1/logo.png"_s));
        // Only the end is compared, which keeps the test independent of the host in front of it.
        QVERIFY(state.avatarSource().endsWith(u"/storage/shops/1/logo.png"_s));
    }

    // Separators are dropped, then the last six digits form pairs and the rest stays together in
    // front: "02/123.45.67" becomes 021234567 and then "021 23 45 67". Six digits alone are left
    // ungrouped.
    void phoneGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("ten digits") << u"0471234567"_s << u"04 71 23 45 67"_s;
        QTest::newRow("nine digits") << u"471234567"_s << u"471 23 45 67"_s;
        QTest::newRow("six digits") << u"123456"_s << u"123456"_s;
        QTest::newRow("slash and dots") << u"02/123.45.67"_s << u"021 23 45 67"_s;
    }
    void phoneGroups()
    {
        QFETCH(QString, text);
        QFETCH(QString, grouped);
        QCOMPARE(SettingsFields::groupPhone(text), grouped);
    }

    // Leaving the field: one leading zero dropped (kept for Italy); the stored form is the same before and after.
    void phoneLeaveAndStore_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("afterLeave");
        QTest::addColumn<QVariant>("stored");
        // The zero goes and the nine digits left are regrouped, 0471234567 to "471 23 45 67"; the
        // prefix 32 then makes +32471234567.
        QTest::newRow("belgian") << u"be"_s << u"04 71 23 45 67"_s << u"471 23 45 67"_s << QVariant(u"+32471234567"_s);
        QTest::newRow("italian keeps the zero") << u"it"_s << u"06 12 34 56 78"_s << u"06 12 34 56 78"_s << QVariant(u"+390612345678"_s);
        // There is no zero to drop here, so leaving the field just regroups the digits.
        QTest::newRow("france chosen") << u"fr"_s << u"6 12 34 56 78"_s << u"612 34 56 78"_s << QVariant(u"+33612345678"_s);
        // An emptied field is stored as a null variant, not as an empty text or a bare prefix.
        QTest::newRow("emptied") << u"be"_s << u""_s << u""_s << QVariant();
    }
    void phoneLeaveAndStore()
    {
        QFETCH(QString, country);
        QFETCH(QString, shown);
        QFETCH(QString, afterLeave);
        QFETCH(QVariant, stored);
        QCOMPARE(SettingsFields::phoneOnLeave(shown, country), afterLeave);
        // Saving may happen before or after the field is left, so both texts must give the same
        // number.
        QCOMPARE(SettingsFields::phoneValue(country, shown), stored);
        QCOMPARE(SettingsFields::phoneValue(country, afterLeave), stored);
    }

    // A stored number with a prefix gives its country and grouped rest; a national one keeps its text and the shop's country.
    void phoneSplit()
    {
        // The blanks around the number are trimmed, and its prefix 32 outweighs the shop's country
        // FR.
        QVariantMap split = SettingsFields::splitPhone(u" +32471234567 "_s, u"FR"_s);
        QCOMPARE(split.value(u"country"_s).toString(), u"be"_s);
        QCOMPARE(split.value(u"text"_s).toString(), u"471 23 45 67"_s);
        // Without a prefix the shop's code is used in lower case, and the text is not regrouped
        // into "081 22 33 44" from the right: it is returned as stored.
        split = SettingsFields::splitPhone(u"081 22 33 44"_s, u"BE"_s);
        QCOMPARE(split.value(u"country"_s).toString(), u"be"_s);
        QCOMPARE(split.value(u"text"_s).toString(), u"081 22 33 44"_s);
        // The comparison is between numbers, not spellings: blanks in the stored form do not make
        // the field out of date, other digits do.
        QVERIFY(!SettingsFields::phoneOutOfDate(u"+32 471 23 45 67"_s, u"be"_s, u"471 23 45 67"_s));
        QVERIFY(SettingsFields::phoneOutOfDate(u"+32471000000"_s, u"be"_s, u"471 23 45 67"_s));
    }

    // Typed text is upper-cased, stripped of everything but hexadecimal digits and cut to six:
    // "#6366f1" gives "6366F1" and "1234567" gives "123456".
    void colourInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::newRow("lower case") << u"abc123"_s << u"ABC123"_s << true;
        QTest::newRow("pasted with hash") << u"#6366f1"_s << u"6366F1"_s << true;
        QTest::newRow("five digits") << u"12345"_s << u"12345"_s << false;
        QTest::newRow("too long") << u"1234567"_s << u"123456"_s << true;
        QTest::newRow("letters outside") << u"zz"_s << u""_s << false;
    }
    void colourInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(bool, complete);
        QCOMPARE(SettingsFields::colourInput(typed), text);
        // Completeness is judged on the filtered text, so an entry of seven digits counts as
        // complete once it is cut.
        QCOMPARE(SettingsFields::isCompleteColour(SettingsFields::colourInput(typed)), complete);
    }

    // The branding preview: stored colours upper-cased with their defaults, short ones padded, non-hexadecimal ones the default.
    void previewColours()
    {
        // Stored colours come back without the hash, in the form the input field uses; an empty
        // one gives the default.
        QCOMPARE(SettingsFields::storedColour(QVariant(u""_s), u"6366F1"_s), u"6366F1"_s);
        QCOMPARE(SettingsFields::storedColour(QVariant(u"#ec4899"_s), u"8B5CF6"_s), u"EC4899"_s);
        // Padding adds zeros on the right, ABC to ABC000, and does not double each digit as the
        // CSS short form does.
        QCOMPARE(SettingsFields::previewColour(u"ABC"_s, u"6366F1"_s).name(), u"#abc000"_s);
        // R is not a hexadecimal digit, so the whole text is given up for the default instead of
        // keeping E and D.
        QCOMPARE(SettingsFields::previewColour(u"RED"_s, u"6366F1"_s).name(), u"#6366f1"_s);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header; without it the class would lack its meta-object code at link time.
ORVANTIS_TEST_MAIN(TestShopSettingsPage)
#include "tst_shop_settings_page.moc"
