/*
 * Checks the helpers around a list page that turn stored filter values into chips, copy filter
 * maps, hold the filter dialog's edits and shorten names to avatar letters. Sections are built by
 * chromeSection and given to the code directly or, for the dialog, as QVariant lists, the form QML
 * passes. The dialog tests follow its order of use: sections first, then defaults and initial
 * filters, then edits, and last the result. No test here waits for the event loop or a server.
 */
#include "app/pages/filter_dialog_state.h"
#include "app/pages/list_filters.h"
#include "features/customers/shared/party_cells/party_cells.h"
#include "test_env.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Just "status" gets a title of its own; other sections show their key, which is why the expected
// chips read "country: 56". The euro default matters for ranges, and those without a unit pass an
// empty string.
FilterSection chromeSection(const QString& key, FilterSectionType type, QList<std::pair<QString, QString>> options = {}, const QString& unit = u"€"_s)
{
    FilterSection section;
    section.key = key;
    section.title = key == "status"_L1 ? u"Statut"_s : key;
    section.type = type;
    section.unit = unit;
    for (const auto& [value, label] : options) {
        FilterOption option;
        option.value = value;
        option.label = label;
        section.options.append(option);
    }
    return section;
}

// Joins title and label as "Statut: Actif", so one string list checks the text, number and order
// of the chips.
QStringList chromeLabels(const QList<FilterTag>& tags)
{
    QStringList out;
    for (const FilterTag& tag : tags)
        out.append(tag.sectionTitle + u": "_s + tag.label);
    return out;
}

} // namespace

/** The list pages' filter chips, filter map copies, the filter dialog's working state and the avatar letters. */
class TestListPageStateChrome : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filterTags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("chips");
        QTest::newRow("sort gives none") << u"sort"_s << QStringList { u"name_asc"_s } << QStringList {};
        QTest::newRow("options in insertion order") << u"status"_s << QStringList { u"active"_s, u"archived"_s }
                                                    << QStringList { u"Statut: Actif"_s, u"Statut: Archivés"_s };
        // The country section has no options, so no label can be found and the stored value stands
        // in for it.
        QTest::newRow("unknown value shows itself") << u"country"_s << QStringList { u"56"_s } << QStringList { u"country: 56"_s };
        // The chips follow the stored order, upper bound first here, rather than putting the
        // minimum in front.
        QTest::newRow("range bounds") << u"price"_s << QStringList { u"max:500"_s, u"min:100"_s } << QStringList { u"price: ≤ 500 €"_s, u"price: ≥ 100 €"_s };
        // A bound needs one colon with text after it: "min:" has no text and "min:12:30" has a
        // second colon, so neither makes a chip.
        QTest::newRow("unreadable bounds") << u"price"_s << QStringList { u"min:"_s, u"min:12:30"_s } << QStringList {};
        QTest::newRow("other prefix is an upper bound") << u"price"_s << QStringList { u"foo:3"_s } << QStringList { u"price: ≤ 3 €"_s };
        // The label is sign, value, space and unit, so an empty unit leaves the space at the end.
        QTest::newRow("empty unit keeps the blank") << u"created"_s << QStringList { u"min:2024-01-01"_s } << QStringList { u"created: ≥ 2024-01-01 "_s };
        QTest::newRow("empty set") << u"status"_s << QStringList {} << QStringList {};
    }
    void filterTags()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        QFETCH(QStringList, chips);
        const QList<FilterSection> sections {
            chromeSection(u"sort"_s, FilterSectionType::radio, { { u"name_asc"_s, u"Nom"_s } }),
            chromeSection(u"status"_s, FilterSectionType::checkbox, { { u"active"_s, u"Actif"_s }, { u"archived"_s, u"Archivés"_s } }),
            chromeSection(u"country"_s, FilterSectionType::checkbox),
            chromeSection(u"price"_s, FilterSectionType::range),
            chromeSection(u"created"_s, FilterSectionType::range, {}, QString()),
        };
        // The leading :: is needed because the slot of the same name hides the free function
        // inside this class.
        const QList<FilterTag> tags = ::filterTags(sections, { { key, values } });
        QCOMPARE(chromeLabels(tags), chips);
        for (const FilterTag& tag : tags)
            QVERIFY(values.contains(tag.value)); // the chip removes exactly what is stored
    }

    void copiesAreIndependent()
    {
        const ListFilterMap original { { u"sort"_s, { u"company_asc"_s } }, { u"status"_s, { u"active"_s } } };
        ListFilterMap copy = ListFilters::copyFilters(original);
        QCOMPARE(copy, original);
        // Changes an inner list and then the set of keys, as a copy that shared either with the
        // original would show up in the checks below.
        copy[u"status"_s].append(u"archived"_s);
        copy.remove(u"sort"_s);
        QCOMPARE(original.value(u"status"_s), QStringList { u"active"_s });
        QVERIFY(original.contains(u"sort"_s));
        // From QML: duplicates dropped, order kept.
        QCOMPARE(ListFilters::fromVariant(QVariantMap { { u"s"_s, QStringList { u"b"_s, u"a"_s, u"b"_s } } }).value(u"s"_s), (QStringList { u"b"_s, u"a"_s }));
    }

    void dialogEditsACopy()
    {
        FilterDialogBodyState dialog;
        const QList<FilterSection> sections {
            chromeSection(u"status"_s, FilterSectionType::checkbox, { { u"active"_s, u"Actif"_s }, { u"archived"_s, u"Archivés"_s } }),
            chromeSection(u"vat"_s, FilterSectionType::radio, { { u"with"_s, u"Avec"_s }, { u"without"_s, u"Sans"_s } }),
            chromeSection(u"created"_s, FilterSectionType::range, {}, QString()),
        };
        dialog.setSections(ListFilters::sectionsToVariant(sections));
        // Set by name through the meta-object: a renamed property would not stop the build but
        // merely create a dynamic one, and the reset check below would then fail.
        dialog.setProperty("defaultFilters", QVariantMap { { u"sort"_s, QStringList { u"company_asc"_s } } });
        dialog.setInitialFilters({ { u"sort"_s, QStringList { u"created_at_desc"_s } } });
        // "Appliquer" at once: every section's key, empty, and the page's other keys.
        QCOMPARE(ListFilters::fromVariant(dialog.result()),
            (ListFilterMap { { u"sort"_s, { u"created_at_desc"_s } }, { u"status"_s, {} }, { u"vat"_s, {} }, { u"created"_s, {} } }));

        // A checkbox toggles: the second tap takes the value out again.
        dialog.tapOption(u"status"_s, u"active"_s);
        QCOMPARE(dialog.countOf(0), 1);
        dialog.tapOption(u"status"_s, u"active"_s);
        QCOMPARE(dialog.countOf(0), 0);
        // A radio holds one value, so "without" replaces "with" instead of joining it.
        dialog.tapOption(u"vat"_s, u"with"_s);
        dialog.tapOption(u"vat"_s, u"without"_s);
        dialog.tapOption(u"vat"_s, u"without"_s); // the chosen radio again changes nothing
        QCOMPARE(dialog.of(u"vat"_s), QStringList { u"without"_s });

        // The text is trimmed before it is stored behind its prefix, " 100 " becoming "min:100",
        // and rangeText returns it without the prefix.
        dialog.setRangeText(u"created"_s, u"min"_s, u" 100 "_s);
        QCOMPARE(dialog.of(u"created"_s), QStringList { u"min:100"_s });
        QCOMPARE(dialog.rangeText(u"created"_s, u"min"_s), u"100"_s);
        // Clearing the text removes the bound, rather than storing a bare "min:".
        dialog.setRangeText(u"created"_s, u"min"_s, QString());
        QVERIFY(dialog.of(u"created"_s).isEmpty());
        // The text is not checked for being a number: "abc" is stored and counts as one bound.
        dialog.setRangeText(u"created"_s, u"min"_s, u"abc"_s);
        QCOMPARE(dialog.countOf(2), 1);

        dialog.reset();
        const ListFilterMap reset = ListFilters::fromVariant(dialog.result());
        // Back to the page's default sort, not to the one the dialog was opened with.
        QCOMPARE(reset.value(u"sort"_s), QStringList { u"company_asc"_s });
        QVERIFY(reset.value(u"status"_s).isEmpty() && reset.value(u"vat"_s).isEmpty() && reset.value(u"created"_s).isEmpty());
    }

    void dialogCountsAndSearchesOptions()
    {
        FilterDialogBodyState dialog;
        // Five options are too few for the search field and six are enough, so the two sections
        // sit on either side of the limit.
        QList<std::pair<QString, QString>> five;
        for (int i = 0; i < 5; ++i)
            five.append({ QString::number(i), u"Pays %1"_s.arg(i) });
        QList<std::pair<QString, QString>> six = five;
        six.append({ u"9"_s, u"Allemagne"_s });
        dialog.setSections(ListFilters::sectionsToVariant({ chromeSection(u"a"_s, FilterSectionType::checkbox, five),
            chromeSection(u"b"_s, FilterSectionType::checkbox, six), chromeSection(u"r"_s, FilterSectionType::range) }));
        // Of the three values only "max:4" can be read, so the range counts one.
        dialog.setInitialFilters({ { u"r"_s, QStringList { u"min:"_s, u"min:1:2"_s, u"max:4"_s } } });
        QCOMPARE(dialog.countOf(2), 1); // unreadable bounds are not counted
        QVERIFY(!dialog.searchable());
        dialog.setCurrent(1);
        QVERIFY(dialog.searchable());
        // The search ignores case: "ALLEM" finds "Allemagne" and none of the "Pays" options.
        dialog.setSearch(u"ALLEM"_s);
        QCOMPARE(dialog.visibleOptions().size(), 1);
        dialog.setSearch(u"zz"_s);
        QVERIFY(dialog.visibleOptions().isEmpty());
        dialog.setCurrent(0);
        QVERIFY(dialog.search().isEmpty()); // switching sections clears the search
    }

    void twoLetters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letters");
        // Nothing is left after trimming, so a question mark takes the place of the letters.
        QTest::newRow("spaces") << u"   "_s << u"?"_s;
        QTest::newRow("first two characters") << u"ACME Sprl"_s << u"AC"_s;
        // Trimming comes before the first two characters are taken, otherwise the blanks would be
        // used; the accent survives the upper-casing.
        QTest::newRow("trimmed, upper-cased") << u"  élan"_s << u"ÉL"_s;
        QTest::newRow("one character") << u"x"_s << u"X"_s;
    }
    void twoLetters()
    {
        QFETCH(QString, name);
        QFETCH(QString, letters);
        // The :: reaches the free function, which this slot's name would otherwise hide.
        QCOMPARE(::twoLetters(name), letters);
    }
};

ORVANTIS_TEST_MAIN(TestListPageStateChrome)
#include "tst_list_page_state_chrome.moc"
