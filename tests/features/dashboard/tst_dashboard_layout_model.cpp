/*
 * Checks the dashboard layout as a plain value and in its preference store. The first cases pass
 * JSON to normalize(), which accepts damaged or older input and returns a complete layout of 19
 * tiles, filling gaps from the built-in one. The later cases go through a store, whose key is made
 * from user and shop, and cover its fallbacks: the stored layout, an older list of hidden tiles,
 * then the built-in layout. Each store case opens a preference file of its own.
 */
#include "core/platform/prefs.h"
#include "features/dashboard/dashboard_layout_store.h"
#include "test_env.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_dashboard_layout_model {

// Text that is not a JSON object gives an empty object here, which normalize() turns into the
// built-in layout. A typo in a test's JSON therefore shows up as default values and not as a parse
// error.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// Hidden tiles are included, so the result gives the full stored order.
QStringList ids(const DashboardLayout& layout)
{
    QStringList out;
    for (const auto& entry : layout.widgets)
        out.append(entry.id);
    return out;
}

// Taken from the built-in layout at run time, so the expected orders below follow the catalogue
// when tiles are added or moved.
QStringList builtinIds()
{
    return ids(DashboardLayout::builtin());
}

// The seven tiles that replace the older single "stats" tile, in the order they are inserted.
// Bank-link and balance belong to the group as well as the key figures.
const QStringList statsExpansion { u"stat-ca"_s, u"stat-vat"_s, u"stat-tx"_s, u"stat-profit"_s, u"stats-overview"_s, u"bank-link"_s, u"balance"_s };

} // namespace tst_dashboard_layout_model

namespace lm = tst_dashboard_layout_model;

/** The dashboard layout value, its reading of stored and older forms, and its store per user and shop. */
class TestDashboardLayoutModel : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised for each file name, so a case does not find keys left by an earlier one or by another
    // row of its own data.
    int m_files = 0;

    [[nodiscard]] QString prefsFile() { return m_dir.filePath(u"prefs-%1.ini"_s.arg(++m_files)); }

private Q_SLOTS:
    // Fixes the defaults the other cases rely on, both as values and in the JSON form that is
    // stored: cards and compact as modes, and 12 columns for the first tile.
    void builtin()
    {
        const DashboardLayout layout = DashboardLayout::builtin();
        QCOMPARE(layout.widgets.size(), 19);
        QCOMPARE(layout.widgets.at(1), (DashboardLayoutEntry { u"stat-ca"_s, 3, false }));
        QCOMPARE(layout.statsMode, DashboardStatsMode::cards);
        QCOMPARE(layout.bankMode, DashboardBankMode::compact);
        const QJsonObject json = layout.toJson();
        QCOMPARE(json.value(u"version"_s).toInt(), 1);
        QCOMPARE(json.value(u"modes"_s).toObject().value(u"stats"_s).toString(), u"cards"_s);
        QCOMPARE(json.value(u"widgets"_s).toArray().at(0).toObject().value(u"span"_s).toInt(), 12);
    }

    // Charts takes 6 to 12 columns, with 12 as its default. A number is cut to a whole one and
    // then kept in that range, so -7.9 and 1 both give 6 while 20 and 1e300 give 12. Number text
    // is read as a number; other text, a boolean or null gives the default.
    void spans_data()
    {
        QTest::addColumn<QByteArray>("span");
        QTest::addColumn<int>("expected");
        QTest::newRow("text") << QByteArray("\"6\"") << 6;
        QTest::newRow("not a number") << QByteArray("\"wide\"") << 12;
        QTest::newRow("fraction cut") << QByteArray("7.9") << 7;
        QTest::newRow("above 12") << QByteArray("20") << 12;
        QTest::newRow("below minimum") << QByteArray("1") << 6;
        QTest::newRow("negative fraction") << QByteArray("-7.9") << 6;
        QTest::newRow("boolean") << QByteArray("true") << 12;
        QTest::newRow("null") << QByteArray("null") << 12;
        QTest::newRow("huge") << QByteArray("1e300") << 12;
    }
    void spans()
    {
        QFETCH(QByteArray, span);
        QFETCH(int, expected);
        // The span goes into the JSON as raw text, so a row can hold any JSON type, quotes
        // included.
        const DashboardLayout layout = DashboardLayout::normalize(lm::parse("{\"widgets\":[{\"id\":\"charts\",\"span\":" + span + "}]}"));
        QCOMPARE(layout.widgets.first().id, u"charts"_s);
        QCOMPARE(layout.widgets.first().span, expected);
    }

    // A tile counts as hidden for the boolean true or the number 1 exactly. Text, other numbers
    // and fractions leave it visible, so a doubtful value does not make a tile disappear.
    void hiddenFlags_data()
    {
        QTest::addColumn<QByteArray>("hidden");
        QTest::addColumn<bool>("expected");
        QTest::newRow("true") << QByteArray("true") << true;
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("text true") << QByteArray("\"true\"") << false;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("1.5") << QByteArray("1.5") << false;
    }
    void hiddenFlags()
    {
        QFETCH(QByteArray, hidden);
        QFETCH(bool, expected);
        const DashboardLayout layout = DashboardLayout::normalize(lm::parse("{\"widgets\":[{\"id\":\"unpaid\",\"hidden\":" + hidden + "}]}"));
        QCOMPARE(layout.widgets.first().hidden, expected);
    }

    // The first valid entry for an id wins, so the second unpaid does not change its span to 12.
    // Unknown ids, an id that is a number and items that are not objects are skipped. The bare
    // text "credits" does not claim that id, so the later object still sets its span to 8.
    void entriesCleaned()
    {
        const DashboardLayout layout = DashboardLayout::normalize(lm::parse("{\"widgets\":[{\"id\":\"unpaid\",\"span\":6,\"hidden\":true},"
                                                                            "{\"id\":\"unpaid\",\"span\":12},{\"id\":\"ghost\"},{\"id\":5},\"credits\",7,"
                                                                            "{\"id\":\"credits\",\"span\":8}]}"));
        QCOMPARE(layout.widgets.size(), 19);
        QCOMPARE(layout.widgets.at(0), (DashboardLayoutEntry { u"unpaid"_s, 6, true }));
        QCOMPARE(layout.widgets.at(1), (DashboardLayoutEntry { u"credits"_s, 8, false }));
        // The rest follows in catalogue order with defaults.
        QStringList rest = lm::builtinIds();
        rest.removeAll(u"unpaid"_s);
        rest.removeAll(u"credits"_s);
        QCOMPARE(lm::ids(layout).mid(2), rest);
    }

    // The old block is replaced where it stood. After three ordinary tiles its seven successors
    // take indexes 3 to 9, and each inherits the block's hidden mark.
    void olderStatsBlock()
    {
        const DashboardLayout layout
            = DashboardLayout::normalize(lm::parse("{\"widgets\":[{\"id\":\"today-tasks\"},{\"id\":\"charts\"},{\"id\":\"unpaid\"},"
                                                   "{\"id\":\"stats\",\"hidden\":true},{\"id\":\"stat-ca\",\"hidden\":false,\"span\":12}]}"));
        QCOMPARE(lm::ids(layout).mid(3, 7), lm::statsExpansion);
        for (int i = 3; i < 10; ++i)
            QVERIFY2(layout.widgets.at(i).hidden, qPrintable(layout.widgets.at(i).id));
        // The later "stat-ca" lost to the expansion: default span kept.
        QCOMPARE(layout.widgets.at(3).span, 3);
        // Index 8 is bank-link, the sixth of the seven, at its own default width. The expansion
        // gives each tile its usual span and not one common value.
        QCOMPARE(layout.widgets.at(8).span, 12);
        // "hidden": 1 on the old block is not the boolean true.
        const DashboardLayout shown = DashboardLayout::normalize(lm::parse("{\"widgets\":[{\"id\":\"stats\",\"hidden\":1}]}"));
        QVERIFY(!shown.widgets.first().hidden);
    }

    // Mode names must match exactly, including case. Each mode falls back separately, so a valid
    // stats mode is kept when the bank mode is missing, and modes that are not an object count as
    // absent.
    void modes_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("stats");
        QTest::addColumn<QString>("bank");
        QTest::newRow("both") << QByteArray("{\"modes\":{\"stats\":\"hero\",\"bank\":\"cards\"}}") << u"hero"_s << u"cards"_s;
        QTest::newRow("summary") << QByteArray("{\"modes\":{\"stats\":\"summary\"}}") << u"summary"_s << u"compact"_s;
        QTest::newRow("wrong case") << QByteArray("{\"modes\":{\"stats\":\"Hero\"}}") << u"cards"_s << u"compact"_s;
        QTest::newRow("missing") << QByteArray("{}") << u"cards"_s << u"compact"_s;
        QTest::newRow("not an object") << QByteArray("{\"modes\":[\"hero\"]}") << u"cards"_s << u"compact"_s;
    }
    void modes()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, stats);
        QFETCH(QString, bank);
        const DashboardLayout layout = DashboardLayout::normalize(lm::parse(json));
        QCOMPARE(DashboardModes::statsName(layout.statsMode), stats);
        QCOMPARE(DashboardModes::bankName(layout.bankMode), bank);
        // Input with modes but no tiles still yields the full built-in order, so a bad or missing
        // mode does not disturb the tiles.
        QCOMPARE(lm::ids(layout), lm::builtinIds());
    }

    // replace() returns a changed copy and leaves the original as it was, which is why the
    // untouched tile can be compared between the two. The order stays the same.
    void replaceKeepsOthers()
    {
        const DashboardLayout layout = DashboardLayout::builtin();
        const DashboardLayout changed = layout.replace(u"charts"_s, [](const DashboardLayoutEntry& e) { return e.copyWith(8, true); });
        QCOMPARE(changed.entry(u"charts"_s), (std::optional(DashboardLayoutEntry { u"charts"_s, 8, true })));
        QCOMPARE(changed.entry(u"unpaid"_s), layout.entry(u"unpaid"_s));
        // The older "stats" id is known when reading but is no tile of the layout, so looking it
        // up gives an empty optional.
        QVERIFY(!changed.entry(u"stats"_s));
        QCOMPARE(lm::ids(changed), lm::ids(layout));
    }

    // What load() finds under the layout key (absent when null) and the legacy list.
    void load_data()
    {
        // An invalid variant means the key is not written at all, which differs from a key holding
        // unusable text.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("legacy");
        QTest::addColumn<QString>("expectedFirst");
        QTest::addColumn<QStringList>("expectedHidden");
        const QStringList none;
        QTest::newRow("nothing") << QVariant() << none << u"today-tasks"_s << none;
        // A usable stored layout wins outright: the older list names unpaid, yet charts alone is
        // hidden. The listed tile comes first and the remaining 18 follow.
        QTest::newRow("object") << QVariant(u"{\"widgets\":[{\"id\":\"charts\",\"hidden\":true}]}"_s) << QStringList { u"unpaid"_s } << u"charts"_s
                                << QStringList { u"charts"_s };
        QTest::newRow("empty text, legacy") << QVariant(u""_s) << QStringList { u"unpaid"_s } << u"today-tasks"_s << QStringList { u"unpaid"_s };
        // Valid JSON that is not an object, here an array and in the next row a number, counts as
        // no layout, so the older list is used.
        QTest::newRow("array, legacy") << QVariant(u"[1,2]"_s) << QStringList { u"unpaid"_s } << u"today-tasks"_s << QStringList { u"unpaid"_s };
        QTest::newRow("number, legacy") << QVariant(u"42"_s) << QStringList { u"credits"_s } << u"today-tasks"_s << QStringList { u"credits"_s };
        // Text that cannot be parsed leads straight to the built-in layout, without looking at the
        // older list.
        QTest::newRow("not JSON, legacy ignored") << QVariant(u"{not json"_s) << QStringList { u"unpaid"_s } << u"today-tasks"_s << none;
        // The seven successors move to the front when the older list names "stats", so they are
        // also first among the hidden tiles. Unpaid keeps its catalogue place behind them,
        // although the list names it first.
        QStringList expanded = lm::statsExpansion;
        expanded.append(u"unpaid"_s);
        QTest::newRow("legacy with stats") << QVariant() << QStringList { u"unpaid"_s, u"stats"_s } << u"stat-ca"_s << expanded;
        QTest::newRow("legacy of unknown ids") << QVariant() << QStringList { u"ghost"_s } << u"today-tasks"_s << none;
    }
    void load()
    {
        QFETCH(QVariant, stored);
        QFETCH(QStringList, legacy);
        QFETCH(QString, expectedFirst);
        QFETCH(QStringList, expectedHidden);
        Prefs prefs(prefsFile());
        const DashboardLayoutStore store(&prefs, 12, 3);
        QCOMPARE(store.key(), u"zv_dashboard_layout_v1_12_3"_s);
        // Writes the key only for rows that have a stored value, so the others really test a
        // missing key.
        if (stored.isValid())
            QVERIFY(prefs.setString(store.key(), stored.toString()));
        if (!legacy.isEmpty())
            QVERIFY(prefs.setStringList(u"zv_dashboard_hidden_widgets"_s, legacy));
        const DashboardLayout layout = store.load();
        QCOMPARE(layout.widgets.size(), 19);
        QCOMPARE(layout.widgets.first().id, expectedFirst);
        QStringList hidden;
        for (const auto& entry : layout.widgets) {
            if (entry.hidden)
                hidden.append(entry.id);
        }
        QCOMPARE(hidden, expectedHidden);
        QCOMPARE(layout.statsMode, DashboardStatsMode::cards);
        // Loading writes nothing: the legacy list stays where it was.
        QCOMPARE(prefs.contains(u"zv_dashboard_hidden_widgets"_s), !legacy.isEmpty());
        // A missing key must stay missing after loading: falling back to the older list or to the
        // defaults does not store the result.
        if (!stored.isValid())
            QVERIFY(!prefs.contains(store.key()));
    }

    // Naming "stats" in the older list changes the order as well as the hidden marks: its seven
    // tiles lead and the other twelve follow. The order of names within the list has no effect.
    void legacyWithStatsOrder()
    {
        Prefs prefs(prefsFile());
        QVERIFY(prefs.setStringList(u"zv_dashboard_hidden_widgets"_s, { u"unpaid"_s, u"stats"_s }));
        const DashboardLayout layout = DashboardLayoutStore(&prefs, 1, 1).load();
        QCOMPARE(lm::ids(layout).mid(0, 7), lm::statsExpansion);
        // Then the other tiles in catalogue order.
        QStringList rest = lm::builtinIds();
        for (const QString& id : lm::statsExpansion)
            rest.removeAll(id);
        QCOMPARE(lm::ids(layout).mid(7), rest);
        QCOMPARE(layout.bankMode, DashboardBankMode::compact);
    }

    // The key exists but holds a list of strings instead of text. That gives the built-in layout,
    // and the older list is not consulted, unlike when the key is missing.
    void layoutOfAnotherType()
    {
        Prefs prefs(prefsFile());
        const DashboardLayoutStore store(&prefs, 1, 1);
        QVERIFY(prefs.setStringList(store.key(), { u"a"_s, u"b"_s }));
        QVERIFY(prefs.setStringList(u"zv_dashboard_hidden_widgets"_s, { u"unpaid"_s }));
        QCOMPARE(store.load(), DashboardLayout::builtin());
    }

    // A preference file that cannot be read must still give a usable dashboard, so load() returns
    // the built-in layout without failing.
    void unreadableStore()
    {
        const QString path = prefsFile();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The section header is not closed and the last two bytes are not valid UTF-8, so the file
        // is rejected as a whole although it contains a layout key.
        file.write("[General\nzv_dashboard_layout_v1_1_1=\"{}\n\xff\xfe");
        file.close();
        Prefs broken(path);
        QVERIFY(!broken.isReadable());
        QCOMPARE(DashboardLayoutStore(&broken, 1, 1).load(), DashboardLayout::builtin());
    }

    // Changes order, span, hidden mark and both modes together, so a field missing from the stored
    // form would make the comparison fail.
    void saveAndLoadBack()
    {
        Prefs prefs(prefsFile());
        const DashboardLayoutStore store(&prefs, 7, 2);
        DashboardLayout layout = DashboardLayout::builtin();
        // Today-tasks goes from first place to index 10 and the tiles before that shift up by one.
        // Index 3 below is therefore stat-profit and index 4 stats-overview.
        layout.widgets.move(0, 10);
        layout.widgets[3].span = 6;
        layout.widgets[4].hidden = true;
        layout.statsMode = DashboardStatsMode::hero;
        layout.bankMode = DashboardBankMode::cards;
        QVERIFY(store.save(layout));
        QCOMPARE(store.load(), layout);
        // Once saved, the legacy list is no longer read.
        QVERIFY(prefs.setStringList(u"zv_dashboard_hidden_widgets"_s, { u"charts"_s }));
        QCOMPARE(store.load(), layout);
    }

    // A missing user or shop is written as 0 in the key, so a layout can be kept before either is
    // known. A layout saved for one pair does not show for another shop or another user.
    void keysPerUserAndShop()
    {
        Prefs prefs(prefsFile());
        QCOMPARE(DashboardLayoutStore(&prefs, std::nullopt, 4).key(), u"zv_dashboard_layout_v1_0_4"_s);
        QCOMPARE(DashboardLayoutStore(&prefs, 5, std::nullopt).key(), u"zv_dashboard_layout_v1_5_0"_s);
        DashboardLayout hero = DashboardLayout::builtin();
        hero.statsMode = DashboardStatsMode::hero;
        QVERIFY(DashboardLayoutStore(&prefs, 1, 1).save(hero));
        QCOMPARE(DashboardLayoutStore(&prefs, 1, 1).load(), hero);
        QCOMPARE(DashboardLayoutStore(&prefs, 1, 2).load(), DashboardLayout::builtin());
        QCOMPARE(DashboardLayoutStore(&prefs, 2, 1).load(), DashboardLayout::builtin());
    }

    // Both the layout key and the older list must go. If the list stayed, the next load() would
    // find no layout, fall back to it and hide charts again instead of giving the built-in layout.
    void reset()
    {
        Prefs prefs(prefsFile());
        const DashboardLayoutStore store(&prefs, 1, 1);
        DashboardLayout hero = DashboardLayout::builtin();
        hero.statsMode = DashboardStatsMode::hero;
        QVERIFY(store.save(hero));
        QVERIFY(prefs.setStringList(u"zv_dashboard_hidden_widgets"_s, { u"charts"_s }));
        // Saved under a second shop before the reset, to show that only the key of this user and
        // shop is removed. The older list has no user or shop in its key, so its removal applies
        // to all of them.
        QVERIFY(DashboardLayoutStore(&prefs, 1, 2).save(hero));
        QCOMPARE(store.reset(), DashboardLayout::builtin());
        QVERIFY(!prefs.contains(store.key()));
        QVERIFY(!prefs.contains(u"zv_dashboard_hidden_widgets"_s));
        // Another shop's layout stays.
        QCOMPARE(DashboardLayoutStore(&prefs, 1, 2).load(), hero);
    }
};

ORVANTIS_TEST_MAIN_CORE(TestDashboardLayoutModel)
#include "tst_dashboard_layout_model.moc"
