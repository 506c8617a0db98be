// The customer groups' pure helpers: colours, icon names and the icon table, the list's description cell, a member's
// meta line and initials, and the groups cache with its shop.

#include "app/router/app_routes.h"
#include "features/customer_groups/customer_group_icons.h"
#include "features/customer_groups/customer_groups_ui.h"
#include "test_env.h"

#include <QColor>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace customer_groups_helpers_cases {

// Sets three fields and leaves the rest at their defaults. An empty token is a valid argument
// here: the cache test uses one to build a group that must not be stored.
CustomerGroup cachedGroup(qint64 id, const QString& token, const QString& name)
{
    CustomerGroup group;
    group.id = id;
    group.token = token;
    group.name = name;
    return group;
}

} // namespace customer_groups_helpers_cases

using namespace customer_groups_helpers_cases;

// Qt Test runs each private slot as a test and feeds a slot named like colors from the rows of its
// colors_data partner. Renaming one of a pair without the other breaks that link.
class TestCustomerGroupsHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row. The cache is reached
    // through static calls, so groups stored by one test would otherwise still be there for the
    // next.
    void init() { CustomerGroupsCache::clear(); }

    void colors_data()
    {
        // Column names and types must match the QFETCH calls in the partner slot; a mismatch only
        // shows up at run time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("expected");
        // Each digit is doubled, so a, b, c become AA, BB, CC, and the missing alpha becomes FF.
        // QRgb reads as 0xAARRGGBB.
        QTest::newRow("short form doubled") << u"#abc"_s << QRgb(0xFFAABBCC);
        QTest::newRow("six digits, no hash") << u"6366F1"_s << QRgb(0xFF6366F1);
        // With eight digits the alpha comes first: 80 is the alpha and ff0000 the red.
        QTest::newRow("eight digits keep their alpha") << u"80ff0000"_s << QRgb(0x80FF0000);
        QTest::newRow("spaces and hashes removed") << u"  ##22c55e "_s << QRgb(0xFF22C55E);
        // QColor itself would accept this name, so the row pins that only hexadecimal text counts.
        // This and the next three rows all give the same fallback colour.
        QTest::newRow("a colour name") << u"red"_s << QRgb(0xFF6366F1);
        QTest::newRow("empty") << QString() << QRgb(0xFF6366F1);
        QTest::newRow("five digits") << u"#12345"_s << QRgb(0xFF6366F1);
        QTest::newRow("not hexadecimal") << u"#12345g"_s << QRgb(0xFF6366F1);
    }
    void colors()
    {
        QFETCH(QString, text);
        QFETCH(QRgb, expected);
        // rgba() is needed here because rgb() reports an opaque alpha, which would make the
        // 80ff0000 row fail.
        QCOMPARE(customerGroupColor(text).rgba(), expected);
    }

    void iconNames_data()
    {
        QTest::addColumn<QString>("iconClass");
        QTest::addColumn<QString>("name");
        QTest::newRow("solid class") << u"fa-solid fa-users"_s << u"users"_s;
        QTest::newRow("short style word") << u"fas fa-star"_s << u"star"_s;
        QTest::newRow("regular class") << u"fa-regular fa-user"_s << u"user"_s;
        QTest::newRow("bare name") << u"star"_s << u"star"_s;
        QTest::newRow("style alone") << u"fa-solid"_s << u"users"_s;
        QTest::newRow("empty") << QString() << u"users"_s;
        QTest::newRow("spaces") << u"   "_s << u"users"_s;
        // Double spaces and tabs both separate pieces. Style words do not count as names, so the
        // trailing fa-regular is passed over and fa-tag gives the result.
        QTest::newRow("the last piece wins") << u"fa-solid  fa-tag\tfa-regular"_s << u"tag"_s;
        // The upper-case prefix is not stripped, so the whole piece comes back as the name.
        QTest::newRow("prefix is case-sensitive") << u"FA-star"_s << u"FA-star"_s;
    }
    void iconNames()
    {
        QFETCH(QString, iconClass);
        QFETCH(QString, name);
        QCOMPARE(customerGroupIconName(iconClass), name);
    }

    // The table: 194 unique names, 41 drawn regular, the telling code points, and the users glyph for unknown names.
    void iconTable()
    {
        const QList<CustomerGroupIconEntry>& table = customerGroupIconTable();
        QCOMPARE(table.size(), 194);
        // The set drops repeated names, so its size equals the table's only when every name is
        // unique; one duplicate would give 193.
        QSet<QString> names;
        int regular = 0;
        for (const CustomerGroupIconEntry& entry : table) {
            names.insert(entry.name);
            regular += entry.glyph.set == ZvGlyph::FaRegular ? 1 : 0;
        }
        QCOMPARE(names.size(), 194);
        QCOMPARE(regular, 41);
        QCOMPARE(table.first().name, u"bars"_s);
        QCOMPARE(table.last().name, u"restroom"_s);
        // The dollar and percent signs use their plain ASCII code points, unlike the other
        // entries, which sit in the private use area.
        const QList<std::tuple<QString, ZvGlyph::Set, uint>> telling {
            { u"bars"_s, ZvGlyph::FaSolid, 0xF0C9 },
            { u"grip"_s, ZvGlyph::FaSolid, 0xF58D },
            { u"gauge"_s, ZvGlyph::FaSolid, 0xF624 },
            { u"gauge-high"_s, ZvGlyph::FaSolid, 0xF625 },
            { u"chart-line"_s, ZvGlyph::FaSolid, 0xF201 },
            { u"chart-bar"_s, ZvGlyph::FaRegular, 0xF080 },
            { u"user"_s, ZvGlyph::FaRegular, 0xF007 },
            { u"users"_s, ZvGlyph::FaSolid, 0xF0C0 },
            { u"user-plus"_s, ZvGlyph::FaSolid, 0xF234 },
            { u"dollar-sign"_s, ZvGlyph::FaSolid, 0x24 },
            { u"percent"_s, ZvGlyph::FaSolid, 0x25 },
            { u"print"_s, ZvGlyph::FaSolid, 0xF02F },
            { u"trash-can"_s, ZvGlyph::FaRegular, 0xF2ED },
            { u"restroom"_s, ZvGlyph::FaSolid, 0xF7BD },
        };
        for (const auto& [name, set, codepoint] : telling) {
            // Every lookup asks for the solid class, even for chart-bar, user and trash-can. Their
            // regular set must therefore come from the table and not from the style word in the
            // class.
            const ZvGlyph glyph = customerGroupIcon(u"fa-solid fa-"_s + name);
            QVERIFY2(glyph.set == set && glyph.codepoint == codepoint, qPrintable(name));
        }
        // The fallback is the same glyph as the users entry above, F0C0 in the solid set.
        const ZvGlyph unknown = customerGroupIcon(u"fa-solid fa-dragon"_s);
        QVERIFY(unknown.set == ZvGlyph::FaSolid && unknown.codepoint == 0xF0C0);
        // A regular icon is stored as a solid class and still drawn regular.
        QCOMPARE(customerGroupIconClass(u"user"_s), u"fa-solid fa-user"_s);
        QVERIFY(customerGroupIcon(customerGroupIconClass(u"user"_s)).set == ZvGlyph::FaRegular);
    }

    void iconFilter_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("cart") << u"cart"_s << QStringList { u"cart-shopping"_s, u"cart-plus"_s };
        // The query is trimmed and compared without regard to case, and it may match inside a
        // name: star also finds ranking-star. The order of the results is compared too.
        QTest::newRow("capitals and spaces") << u"  STAR "_s << QStringList { u"star"_s, u"ranking-star"_s };
        QTest::newRow("nothing matches") << u"zzz"_s << QStringList {};
    }
    void iconFilter()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        QStringList found;
        for (const CustomerGroupIconEntry& entry : customerGroupIconsMatching(query))
            found.append(entry.name);
        QCOMPARE(found, names);
        // A blank query does not filter, so the whole table comes back.
        QCOMPARE(customerGroupIconsMatching(u"  "_s).size(), 194);
    }

    void descriptionCell_data()
    {
        QTest::addColumn<std::optional<QString>>("description");
        QTest::addColumn<QString>("shown");
        const QString fifty(50, u'a');
        QTest::newRow("absent") << std::optional<QString>() << u"-"_s;
        QTest::newRow("spaces only") << std::optional<QString>(u"   "_s) << u"-"_s;
        QTest::newRow("fifty characters whole") << std::optional<QString>(fifty) << fifty;
        // The limit is 50 characters before the dots: 51 characters become the first 50 plus three
        // dots, 53 in all. The final b differs from the rest, so keeping it would show.
        QTest::newRow("fifty-one cut") << std::optional<QString>(fifty + u'b') << fifty + u"..."_s;
        QTest::newRow("trimmed first") << std::optional<QString>(u"  Revendeurs  "_s) << u"Revendeurs"_s;
    }
    void descriptionCell()
    {
        QFETCH(std::optional<QString>, description);
        QFETCH(QString, shown);
        QCOMPARE(customerGroupDescriptionCell(description), shown);
    }

    void memberMeta()
    {
        CustomerGroupMember member;
        member.company = u"Boulangerie Lemaire"_s;
        // A blank part is skipped along with its separator, so the company is followed directly by
        // the code.
        member.email = u"  "_s;
        member.code = u"C-0042"_s;
        QCOMPARE(customerGroupMemberMeta(member), u"Boulangerie Lemaire · C-0042"_s);
        // Passing false leaves the code out; with the email blank, only the company remains.
        QCOMPARE(customerGroupMemberMeta(member, false), u"Boulangerie Lemaire"_s);
        QCOMPARE(customerGroupMemberMeta(CustomerGroupMember()), QString());
    }

    void memberInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("accented letter") << u"é"_s << u"É"_s;
        QTest::newRow("blank") << u"   "_s << u"C"_s;
        // The name is trimmed, then its first two characters are taken in capitals. The second
        // word plays no part, so the result is MA and not MD.
        QTest::newRow("two first characters") << u" marie Dubois"_s << u"MA"_s;
    }
    void memberInitials()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        QCOMPARE(customerGroupMemberInitials(name), initials);
    }

    // A group without token is not cached; another shop empties the cache, the same shop keeps it.
    void cacheFollowsTheShop()
    {
        CustomerGroupsCache::useShop(1);
        CustomerGroupsCache::putAll({ cachedGroup(1, u"aaa"_s, u"VIP"_s), cachedGroup(2, QString(), u"Sans jeton"_s) });
        QCOMPARE(CustomerGroupsCache::size(), 1);
        // Storing the same token again replaces the older entry, so the new name is what get
        // returns.
        CustomerGroupsCache::putAll({ cachedGroup(1, u"aaa"_s, u"VIP renommé"_s) });
        QCOMPARE(CustomerGroupsCache::get(u"aaa"_s)->name, u"VIP renommé"_s);
        CustomerGroupsCache::useShop(1);
        QVERIFY(CustomerGroupsCache::get(u"aaa"_s).has_value());
        CustomerGroupsCache::useShop(2);
        QVERIFY(!CustomerGroupsCache::get(u"aaa"_s).has_value());
        CustomerGroupsCache::putAll({ cachedGroup(3, u"bbb"_s, u"Marchés"_s) });
        CustomerGroupsCache::remove(u"bbb"_s);
        // Zero also shows that nothing from shop 1 survived the switch, since bbb was the only
        // group added after it.
        QCOMPARE(CustomerGroupsCache::size(), 0);
    }

    // The three routes build the list with its search and the form with its token.
    void routes_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("component");
        QTest::addColumn<QVariantMap>("properties");
        const QString list = u"qrc:/Orvantis/CustomerGroups/CustomerGroupsPage.qml"_s;
        const QString form = u"qrc:/Orvantis/CustomerGroups/CustomerGroupFormPage.qml"_s;
        QTest::newRow("list") << u"/customer-groups"_s << list << QVariantMap { { u"initialSearch"_s, QString() } };
        // The router decodes %20 but keeps the spaces; trimming is left to the list state, which
        // does it before its first request.
        QTest::newRow("list with a search") << u"/customer-groups?search=%20vip%20"_s << list << QVariantMap { { u"initialSearch"_s, u" vip "_s } };
        QTest::newRow("create") << u"/customer-groups/create"_s << form << QVariantMap {};
        QTest::newRow("edit") << u"/customer-groups/5c0e8b1f9a7d4c23/edit"_s << form << QVariantMap { { u"token"_s, u"5c0e8b1f9a7d4c23"_s } };
    }
    void routes()
    {
        QFETCH(QString, location);
        QFETCH(QString, component);
        QFETCH(QVariantMap, properties);
        const RouteMatch match = AppRoutes::resolve(location);
        QVERIFY(match.shellRoute);
        QCOMPARE(match.page.component.toString(), component);
        // The whole map is compared, so an extra property fails as well as a missing one. The
        // create route must pass no token at all.
        QCOMPARE(match.page.properties, properties);
    }

    void palette()
    {
        QCOMPARE(customerGroupColors().size(), 12);
        // The first palette colour is also the fallback that the colors test expects for unusable
        // text, so changing one means checking the other. This comparison is case-sensitive.
        QCOMPARE(customerGroupColors().first().hex, u"#6366f1"_s);
        QCOMPARE(customerGroupColors().last().name, u"Ardoise"_s);
    }
};

// The class declares Q_OBJECT in a .cpp, so the moc include below must stay, after the class, for
// its meta-object code to be built.
ORVANTIS_TEST_MAIN(TestCustomerGroupsHelpers)
#include "tst_customer_groups_helpers.moc"
