/*
 * Drives CustomersListPageState without drawing a page, and compares its rows, filters, sorts,
 * selection and toasts with the backend's records and with the requests the backend received. The
 * tests of the list each build their own fixture on the shared backend, call start() to load the
 * rows, and use await() to run deletions, dialogs and exports to their end. Records and settings
 * of the backend outlive a fixture, so the tests take out the customers they insert and lift the
 * page cap they set. Expected values are worked out from the backend's data or from the loaded
 * rows, not written down as fixed totals.
 */
#include "core/zv_i18n.h"
#include "features/customers/customers_list_state.h"
#include "generated_customers.h"
#include "list_page_fixture.h"
#include "tests/features/customers/party_list_filter_cases.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Also the stem of the deletion paths, which add a slash and the customer's id.
const QString kCustomersListPath = u"/api/mobile/customers"_s;

/** The customers list's state on the stand-in, signed in as the everyday user on their first shop. */
using CustomersListFixture = ListPageFixture<CustomersListPageState>;

} // namespace

/** The customers list's state against the stand-in: every page loaded, search, each filter, sorts, deletions, a 401. */
class TestCustomersListState : public ListPageTestBase {
    Q_OBJECT

    [[nodiscard]] int shopCustomers()
    {
        // Counted from the backend's records on each call, so the number follows what a test
        // inserts or removes. A record without a shop_id reads as 0 and is left out.
        int count = 0;
        for (const QJsonValue& value : m_backend.data().list(u"customers"_s))
            count += value.toObject().value(u"shop_id"_s).toInteger() == 1 ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_backend.data().addGeneratedCustomers(1);
        QVERIFY(startStandIn());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Runs before each test and before each row of a data-driven test.
    void init() { resetStandIn(); }

    void loadsEveryPageOfTheBackend()
    {
        // The backend grants pages of 100 at most: the list asks for 500 and reads the pages it is given.
        m_backend.data().setValue(u"parties_max_per_page"_s, 100);
        CustomersListFixture f(m_backend, prefsPath());
        // Checks the model's signals and indexes against each change from here on. It is declared
        // after the fixture, so it is destroyed before the model it watches.
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The state counts as loading before start() is called, so a page bound to it has no
        // moment of an empty, finished list.
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        // A null value lifts the cap. It has to go before the single request for 1000 rows further
        // down, which would otherwise be cut to 100 and could not serve as the reference order.
        m_backend.data().setValue(u"parties_max_per_page"_s, QJsonValue());
        QVERIFY(!f.state->hasError());
        const int expected = shopCustomers();
        QVERIFY2(expected > 200, "the generated customers give the list several backend pages");
        QCOMPARE(f.state->rowCount(), expected);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kCustomersListPath);
        // Rounds up to whole pages: 250 customers give (250 + 99) / 100 = 3 requests, 300 also
        // give 3, and 301 give 4.
        QCOMPARE(sent.size(), (expected + 99) / 100);
        QVERIFY(sent.first().queryValue(u"page").isEmpty());
        // The first request names no page and enters the set as an empty string. With three pages
        // the set is therefore "", "2" and "3": as many entries as requests, with the last page's
        // number among them.
        QSet<QString> pages;
        for (const RecordedRequest& request : sent) {
            QCOMPARE(request.queryValue(u"per_page"), u"500"_s);
            pages.insert(request.queryValue(u"page"));
        }
        QCOMPARE(pages.size(), sent.size()); // each page once
        QVERIFY(pages.contains(QString::number(sent.size())));
        // In the backend's order, whatever order the pages came back in.
        QList<qint64> ids;
        for (const Customer& row : f.state->rows())
            ids.append(row.id);
        QList<qint64> backendOrder;
        // rows() must match this order id for id; the order by name is checked on filtered(),
        // which is a separate list.
        for (const QJsonValue& value : await(f.repositories.customers.list({ .perPage = 1000 })).raw.value(u"data"_s).toArray())
            backendOrder.append(value.toObject().value(u"id"_s).toInteger());
        QCOMPARE(ids, backendOrder);
        // An untouched list carries its default sort in the filter map and no other filter.
        QCOMPARE(f.state->filters(), (ListFilterMap { { u"sort"_s, { u"company_asc"_s } } }));
        QCOMPARE(f.state->pageRows().size(), 25);
        // Sorted by display name, without regard to case.
        const QList<Customer> rows = f.state->filtered();
        // Comparing neighbours is enough to prove the whole order, and <= lets two customers share
        // a name.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY2(rows.at(i - 1).displayName.toLower() <= rows.at(i).displayName.toLower(), qPrintable(rows.at(i).displayName));
        // Select-all covers every customer that passes the filters, on every page.
        f.state->applyFilterMap({ { u"status"_s, { u"archived"_s } } });
        f.state->selectAll();
        // The lower bound keeps the comparison below from passing on an empty selection and an
        // empty total.
        QVERIFY(f.state->selectionCount() > 10);
        QCOMPARE(f.state->selectionCount(), f.state->total());
    }

    /** Slow answers: the first page is on screen while the others, asked for together, are still on their way. */
    void showsTheFirstPageBeforeTheLast()
    {
        m_backend.data().setValue(u"parties_max_per_page"_s, 100);
        // Holding each answer for 1.5 seconds opens a gap between the first page and the rest, in
        // which the half-loaded list can be examined.
        m_backend.setFault(u"GET"_s, kCustomersListPath, Fault::delay(1500));
        CustomersListFixture f(m_backend, prefsPath());
        // Attached before start(), so that a loaded signal sent too early would be counted by the
        // check for zero below.
        QSignalSpy loaded(f.state.get(), &CustomersListPageState::loaded);
        f.state->start();
        const int pageCount = (shopCustomers() + 99) / 100;
        // Exactly 100 rows is one capped page, so the list holds the first answer and nothing from
        // the others.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->rowCount() == 100, 10000);
        QVERIFY(f.state->loading());
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(f.state->pageRows().size(), 25);
        // Every further page was asked for before any of them answered.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.requestsTo(u"GET"_s, kCustomersListPath).size(), qsizetype(pageCount), 10000);
        QVERIFY(f.state->loading());
        // wait() only notices a signal sent after it is called. The count covers a loaded that
        // arrived just before.
        QVERIFY(loaded.wait(10000) || loaded.count() > 0);
        m_backend.clearFaults();
        m_backend.data().setValue(u"parties_max_per_page"_s, QJsonValue());
        QCOMPARE(f.state->rowCount(), shopCustomers());
        QVERIFY(!f.state->loading());
    }

    /** The header's subtitle is made in the state: a change of language tells the page to read it again. */
    void subtitleFollowsTheLanguage()
    {
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Going to Dutch first makes the later switch to English a real change, whatever the
        // language was at the start. The spy is attached between the two and so counts the second
        // switch alone.
        await(f.context.i18n().setLanguage(u"nl"_s));
        QSignalSpy changes(f.state.get(), &CustomersListPageState::changed);
        await(f.context.i18n().setLanguage(u"en"_s));
        QTRY_VERIFY(changes.count() > 0);
        QCOMPARE(f.state->subtitle(), u"Manage your customer base"_s);
        // Other tests compare toasts and country names with French text, so the language goes back
        // to French.
        await(f.context.i18n().setLanguage(u"fr"_s));
    }

    void searchGoesToTheBackendOnce()
    {
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Forgets the requests of the initial load, so that the count below belongs to the search
        // alone.
        m_backend.clearRequests();
        QVERIFY(f.settle([&] { f.state->onSearch(u"  Lemaire "_s); }));
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kCustomersListPath);
        QCOMPARE(sent.size(), 1);
        // The spaces travel to the backend as typed; trimming happens only when the list matches
        // its own rows.
        QCOMPARE(sent.first().queryValue(u"search"), u"  Lemaire "_s);
        QVERIFY(f.state->rowCount() >= 1);
        QCOMPARE(f.state->total(), f.state->rowCount()); // the trimmed query matches what the backend found
        // A search by city in lower case finds customers whose names do not hold it.
        QVERIFY(f.settle([&] { f.state->onSearch(QString()); }));
        f.state->applyFilterMap({});
        // With the search emptied and the filters cleared, this is the full count that the city
        // search has to stay below.
        const int all = f.state->total();
        QVERIFY(f.settle([&] { f.state->onSearch(u"maastricht"_s); }));
        QVERIFY(f.state->rowCount() < all);
    }

    void filters_data()
    {
        addPartyListFilterRows(); // "rule": which customers must pass
        // Choosing both statuses must let everyone through, as if no status had been chosen.
        QTest::newRow("status both") << u"status"_s << QStringList { u"active"_s, u"archived"_s } << u"all"_s;
        QTest::newRow("type individual") << u"type"_s << QStringList { u"individual"_s } << u"individual"_s;
        // A row only has an isIndividual flag, so a company is checked as a customer for whom that
        // flag is false.
        QTest::newRow("type company") << u"type"_s << QStringList { u"company"_s } << u"!individual"_s;
    }
    void filters()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        QFETCH(QString, rule);
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The total is read right after this call, without waiting: filters work on the rows
        // already loaded.
        f.state->applyFilterMap({ { key, values } });
        int expected = 0;
        for (const Customer& row : f.state->rows()) {
            // A missing, empty or blank number all count as having no VAT number.
            const bool vat = !row.companyIdentification.value_or(QString()).trimmed().isEmpty();
            const bool peppol = CustomersListPageState::hasPeppol(row);
            const bool pass = rule == "individual"_L1 ? row.isIndividual
                : rule == "!individual"_L1            ? !row.isIndividual
                                                      : partyListRulePasses(rule, row.isArchived, vat, peppol, row.countryId);
            expected += pass ? 1 : 0;
        }
        QCOMPARE(f.state->total(), expected);
        // A filter that lets everything or nothing through could match the expected count by
        // accident, so the data must hold customers on both sides. The rules "none" and "all" are
        // exempt because one side is empty by their nature.
        if (rule != "none"_L1 && rule != "all"_L1)
            QVERIFY2(expected > 0 && expected < f.state->rowCount(), "the data set has customers on both sides");
        QCOMPARE(f.state->page(), 1);
    }

    void createdBounds_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<bool>("passes");
        QTest::newRow("max keeps the last minute") << u"max:2024-05-15"_s << u"2024-05-15T23:59:00"_s << true;
        // The upper bound includes the midnight that ends its day: for 2024-05-15, a customer
        // created at 00:00 on the 16th passes and one created at 00:01 does not.
        QTest::newRow("max keeps next midnight") << u"max:2024-05-15"_s << u"2024-05-16T00:00:00"_s << true;
        QTest::newRow("max drops a minute later") << u"max:2024-05-15"_s << u"2024-05-16T00:01:00"_s << false;
        QTest::newRow("min drops the day before") << u"min:2024-05-15"_s << u"2024-05-14T23:59:00"_s << false;
        QTest::newRow("min keeps its midnight") << u"min:2024-05-15"_s << u"2024-05-15T00:00:00"_s << true;
        // A bound that is not written as year-month-day is ignored instead of rejecting everyone,
        // so even a customer from 2020 passes a minimum in 2024.
        QTest::newRow("other form is skipped") << u"min:15/05/2024"_s << u"2020-01-01T00:00:00"_s << true;
    }
    void createdBounds()
    {
        QFETCH(QString, bound);
        QFETCH(QString, createdAt);
        QFETCH(bool, passes);
        // The table's times have no offset, so they are read as local time and stored in UTC. In a
        // zone two hours ahead, 2024-05-16T00:00 is stored as 2024-05-15T22:00Z, yet the bounds
        // must still be judged by the local day.
        const QString local = QDateTime::fromString(createdAt, Qt::ISODate).toUTC().toString(Qt::ISODateWithMs);
        const qint64 id = m_backend.data().insert(u"customers"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Borne %1"_s.arg(createdAt) }, { u"company"_s, u"Borne"_s }, { u"created_at"_s, local } });
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->applyFilterMap({ { u"created"_s, { bound } } });
        QCOMPARE(f.filteredIds().contains(id), passes);
        m_backend.data().remove(u"customers"_s, id);
    }

    void sortsByCreationAndCode()
    {
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->applyFilterMap({ { u"sort"_s, { u"created_at_desc"_s } } });
        QCOMPARE(f.state->currentFilterTags().size(), 0); // the sort makes no chip
        const QList<Customer> newest = f.state->filtered();
        for (qsizetype i = 1; i < newest.size(); ++i)
            QVERIFY(newest.at(i - 1).createdAt.value_or(QDateTime()) >= newest.at(i).createdAt.value_or(QDateTime()));
        // This stands for a click on the column header, a sort kept apart from the one in the
        // filter map.
        f.state->setSort(u"code"_s, true);
        const QList<Customer> byCode = f.state->filtered();
        QVERIFY(!byCode.first().customerCode || byCode.first().customerCode->isEmpty()); // customers without a code first
        // A missing code is compared as an empty string, which is the lowest text, so the check
        // also holds where customers without a code meet those with one.
        for (qsizetype i = 1; i < byCode.size(); ++i)
            QVERIFY(byCode.at(i - 1).customerCode.value_or(QString()) <= byCode.at(i).customerCode.value_or(QString()));
        // The header's sort wins over a later choice in the filters.
        f.state->applyFilterMap({ { u"sort"_s, { u"company_desc"_s } } });
        QCOMPARE(f.state->effectiveSort().key, u"code"_s);
    }

    void countryOptionsComeFromEveryLoadedRow()
    {
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The country section is not a fixed one: its options and counts are built from the loaded
        // rows, so it is read after start().
        const QList<FilterSection> sections = f.state->sectionsWithCountries();
        const auto country = std::find_if(sections.cbegin(), sections.cend(), [](const FilterSection& s) { return s.key == "country"_L1; });
        QVERIFY(country != sections.cend());
        QStringList names;
        int counted = 0;
        for (const FilterOption& option : country->options) {
            names.append(option.label);
            counted += option.count.value_or(0);
        }
        QStringList sorted = names;
        // Orders by character code, not by the rules of a language: a label beginning with É would
        // come after one beginning with Z. The options must follow that same order.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);
        // removeDuplicates() returns how many entries it took out, so zero means that each country
        // is listed once.
        QCOMPARE(names.removeDuplicates(), 0);
        QVERIFY(names.contains(u"Allemagne"_s) && names.contains(u"Belgique"_s));
        // The counts must add up to the loaded rows; a customer left out, or counted under two
        // countries, would break the sum.
        QCOMPARE(counted, f.state->rowCount());
        // The country section goes in before the tags, which stay last.
        QCOMPARE(sections.last().key, u"tags"_s);
    }

    void deletesOneCustomerOnlyWhenTheBackendDid()
    {
        // A customer fresh from this insert has no documents naming it, so the backend has no
        // reason to refuse its deletion.
        const qint64 free = m_backend.data().insert(u"customers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Sans documents"_s } });
        CustomersListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        const int before = f.state->rowCount();
        // Stands for a user who confirms. It stays in force for the refused deletion below, so
        // there it is the backend that says no and not the dialog.
        m_dialogs.answer = true;
        // Selected beforehand, so that the later check proves the deletion also takes the id out
        // of the selection.
        f.state->setRowSelected(free, true);
        await(f.state->removeTask(free));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kCustomersListPath + u"/%1"_s.arg(free)).size(), 1);
        QCOMPARE(f.state->rowCount(), before - 1);
        QVERIFY(!f.state->isSelected(free));
        QCOMPARE(lastToast().message, u"Client supprimé avec succès."_s);
        // Customer 101 is named by documents: the backend refuses, the row stays and the refusal is said.
        await(f.state->removeTask(101));
        QCOMPARE(f.state->rowCount(), before - 1);
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
        QCOMPARE(lastToast().message, u"Ce client est lié à des documents et ne peut pas être supprimé."_s);
        // Declined: nothing sent.
        m_dialogs.answer = false;
        m_backend.clearRequests();
        await(f.state->removeTask(102));
        QVERIFY(m_backend.requestsTo(u"DELETE"_s, kCustomersListPath + u"/102"_s).isEmpty());
    }

    void lowerTextIsQtsLowerCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << u"Atelier DUBOIS sprl, Rue 12 @ Namur"_s;
        QTest::newRow("already lower") << u"atelier dubois"_s;
        // Ÿ is U+0178, outside Latin-1, while its lower case ÿ is U+00FF, inside it. It has to be
        // lowered properly among letters that can be handled by a fixed offset.
        QTest::newRow("latin-1 letters") << u"ÉLOÏSE Ÿ ÀÖØÞ àöøþ"_s;
        // These must come through unchanged. Latin-1 capitals lie 0x20 below their small letters,
        // but adding that to × (U+00D7) would give ÷ (U+00F7), and to ß (U+00DF) would give ÿ
        // (U+00FF).
        QTest::newRow("latin-1 without a lower case") << u"× ß µ ÿ ª º ÷ \u00A0"_s;
        // Starts with a Latin-1 letter and then leaves that range, so work already begun has to
        // carry on correctly. İ becomes an i followed by a combining dot, which makes the result
        // longer than the input.
        QTest::newRow("beyond latin-1 after latin-1") << u"ÉCOLE İSTANBUL ΣΟΦΙΑ ĀĒ"_s;
        // Each of the last two characters takes two UTF-16 units that must be treated as a pair.
        // The first has no lower case and stays as it is; the second has one, also outside the
        // 16-bit range.
        QTest::newRow("surrogates") << u"DÉJÀ \U0001D400 𐐀"_s;
    }
    void lowerTextIsQtsLowerCase()
    {
        QFETCH(QString, text);
        const QString original(text.constData(), text.size()); // its own copy: the shared text must stay as it was
        QCOMPARE(CustomersListPageState::lowerText(text), original.toLower());
        QCOMPARE(text, original);
    }

    void searchFilterAndSortFollowTheRowsAfterADeletion()
    {
        // Three customers found by a search; the first of the answer goes, the two others keep their own keys.
        QList<qint64> ids;
        for (int i = 1; i <= 3; ++i) {
            QJsonObject record { { u"shop_id"_s, 1 }, { u"name"_s, u"Clef %1"_s.arg(i) }, { u"company"_s, u"Clef %1"_s.arg(i) } };
            // Only the second customer lacks a VAT number, which exposes search keys that fail to
            // move with their rows. If "Clef 1" is deleted, "Clef 2" takes its place; a key left
            // behind would make it pass as having a number, where only "Clef 3" should.
            if (i != 2)
                record.insert(u"company_identification"_s, u"BE040312345%1"_s.arg(i));
            ids.append(m_backend.data().insert(u"customers"_s, record));
        }
        CustomersListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // Spaces and capitals in the query must not matter, and the exact count of 3 shows that no
        // generated customer matches.
        QVERIFY(f.settle([&] { f.state->onSearch(u"  CLEF "_s); }));
        QCOMPARE(f.state->rowCount(), 3);
        // The first row in backend order, so that all the remaining rows move up by one.
        const qint64 first = f.state->rows().first().id;
        m_dialogs.answer = true;
        await(f.state->removeTask(first));
        QCOMPARE(f.state->rowCount(), 2);
        const auto names = [&f] {
            QStringList out;
            for (const Customer& row : f.state->filtered())
                out.append(row.displayName);
            return out;
        };
        f.state->applyFilterMap({ { u"vat"_s, { u"with"_s } } });
        QStringList withVat;
        for (const Customer& row : f.state->rows()) {
            if (row.companyIdentification)
                withVat.append(row.displayName);
        }
        QCOMPARE(names(), withVat);
        // The new map replaces the old one, so the VAT filter is gone and both remaining customers
        // are compared.
        f.state->applyFilterMap({ { u"sort"_s, { u"company_desc"_s } } });
        QStringList descending;
        for (const Customer& row : f.state->rows())
            descending.append(row.displayName);
        std::sort(descending.begin(), descending.end(), std::greater<>());
        QCOMPARE(names(), descending);
        for (qint64 id : ids)
            m_backend.data().remove(u"customers"_s, id);
    }

    void bulkDeletionCountsAndReloads()
    {
        QList<qint64> fresh;
        for (int i = 0; i < 3; ++i)
            fresh.append(m_backend.data().insert(u"customers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"name"_s, u"Lot %1"_s.arg(i) } }));
        CustomersListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // Collects toasts from here on, so the counts below do not include earlier ones.
        const ShownToasts shown;
        await(f.state->deleteSelectedTask());
        QCOMPARE(shown.entries.last().message, u"Veuillez sélectionner au moins un client."_s);
        // An empty selection ends with the warning, before any confirmation is asked.
        QCOMPARE(m_dialogs.opened, 0);
        m_dialogs.answer = true;
        // The two customers that the backend refuses stand between those it deletes, so the run
        // has to go on after each refusal to reach the last one.
        f.state->setSelectedIdList({ fresh.at(0), 101, fresh.at(1), 103, fresh.at(2) });
        m_backend.clearRequests();
        await(f.state->deleteSelectedTask());
        // A refused deletion is sent once and not tried again.
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kCustomersListPath + u"/101"_s).size(), 1);
        QCOMPARE(shown.count(), 1 + 2 + 1); // the warning, one error per refusal, the count
        QCOMPARE(shown.entries.last().message, u"3/5 clients supprimés."_s);
        // The selection is emptied even though the two refused customers still exist.
        QCOMPARE(f.state->selectionCount(), 0);
        QVERIFY(!m_backend.requestsTo(u"GET"_s, kCustomersListPath).isEmpty()); // reloaded
        for (qint64 id : fresh)
            QVERIFY(m_backend.data().record(u"customers"_s, id).isEmpty());
    }

    void filterDialogAppliesOnlyWhatItHandsBack()
    {
        CustomersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // Leaves page 1, so that staying on the page and being sent back to the first can be told
        // apart. With more than 200 customers at 25 a page, page 3 exists.
        f.state->setPage(3);
        await(f.state->openFiltersTask()); // dismissed
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(f.state->page(), 3);
        // The dialog hands back a whole filter map, and taking it over returns the list to page 1.
        m_dialogs.answer = QVariantMap { { u"sort"_s, QStringList { u"company_asc"_s } }, { u"status"_s, QStringList { u"archived"_s } } };
        await(f.state->openFiltersTask());
        QCOMPARE(f.state->filters().value(u"status"_s), QStringList { u"archived"_s });
        QCOMPARE(f.state->page(), 1);
    }

    /** 5,000 customers: the first page is drawn while the others come, ten answers of 500; selecting all and the export
     *  cover every customer. The time to the first page is reported. */
    void fiveThousandCustomers()
    {
        const QJsonArray before = m_backend.data().list(u"customers"_s);
        GeneratedCustomersPlan plan;
        // Tops the shop up to 5,000: with 300 customers already there, 4,700 are generated.
        plan.count = 5000 - shopCustomers();
        // New ids start well away from those in use, because the selection works by id and a
        // duplicate would leave it short of 5,000.
        plan.firstId = 100001;
        QJsonArray more = before;
        for (const QJsonValue& customer : generatedCustomers(plan))
            more.append(customer);
        m_backend.data().setValue(u"customers"_s, more);
        // Also runs when a check fails and returns early; otherwise the later tests would load
        // 5,000 customers. Being declared before the fixture, it puts the records back after the
        // fixture is gone.
        const auto restore = qScopeGuard([&] { m_backend.data().setValue(u"customers"_s, before); });
        QCOMPARE(shopCustomers(), 5000);
        CustomersListFixture f(m_backend, prefsPath());

        QSignalSpy loaded(f.state.get(), &CustomersListPageState::loaded);
        QElapsedTimer clock;
        clock.start();
        f.state->start();
        QTRY_VERIFY_WITH_TIMEOUT(f.state->rowCount() > 0, 20000);
        // Only reported, never compared with a target. The list is polled, so the figure includes
        // the wait until the next look.
        const qint64 firstPage = clock.elapsed();
        QCOMPARE(f.state->pageRows().size(), 25);
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0, 60000);
        qInfo("5,000 customers: the first page drawn after %lld ms, every page read after %lld ms", firstPage, clock.elapsed());
        QVERIFY2(!f.state->hasError(), qPrintable(f.state->error()));
        QCOMPARE(f.state->rowCount(), 5000);
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kCustomersListPath);
        // Without a cap the backend grants the 500 asked for, so 5,000 / 500 = 10 requests, and
        // none is spent on finding an empty page at the end.
        QCOMPARE(sent.size(), 10);
        f.state->selectAll();
        QCOMPARE(f.state->selectionCount(), 5000);
        QCOMPARE(f.state->selectedRows().size(), 5000);
        QCOMPARE(await(f.state->exportRows(f.state->filtered())).size(), 5000);
    }

    void failuresAndAnExpiredSession()
    {
        CustomersListFixture f(m_backend, prefsPath());
        // The fixture is handed over before start() has been called.
        checkListLoadFailures(f, m_backend, kCustomersListPath);
        // A failed check inside the helper returns from the helper only, so this test has to stop
        // by itself.
        if (QTest::currentTestFailed())
            return;
        // The list must end up still loading, not as a finished list.
        QVERIFY(f.state->loading());
    }
};

ORVANTIS_TEST_MAIN(TestCustomersListState)
#include "tst_customers_list_state.moc"
