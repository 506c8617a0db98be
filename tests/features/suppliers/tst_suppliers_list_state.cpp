#include "core/files/save_file.h"
#include "features/suppliers/suppliers_list_state.h"
#include "list_page_fixture.h"
#include "tests/features/customers/party_list_filter_cases.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Also the base of the deletion requests, which append "/" and the supplier's id.
const QString kSuppliersListPath = u"/api/mobile/suppliers"_s;

/** The suppliers list's state on the stand-in, signed in as the everyday user on their first shop. */
using SuppliersListFixture = ListPageFixture<SuppliersListPageState>;

} // namespace

/** The suppliers list's state against the stand-in: load, tabs, search, filters, sorts, exports, deletions, a 401. */
class TestSuppliersListState : public ListPageTestBase {
    Q_OBJECT

    QList<qint64> m_added;
    // Its VAT number is three spaces, which the "!vat" filter has to treat as no number.
    qint64 m_blankVat = 0;
    qint64 m_peppol = 0;
    qint64 m_french = 0;
    // Created on 31 March 2024 at 18:00 local time; createdBounds() moves its limits around that
    // day.
    qint64 m_lateMarch = 0;

    qint64 add(QJsonObject record)
    {
        record.insert(u"shop_id"_s, 1);
        const qint64 id = m_backend.data().insert(u"suppliers"_s, record);
        m_added.append(id);
        return id;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Enough suppliers for several backend pages, and a few with the traits the filters look at.
        for (int i = 0; i < 30; ++i) {
            add({ { u"name"_s, u"lot %1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"company"_s, u"lot %1"_s.arg(i, 2, 10, QChar(u'0')) },
                { u"supplier_code"_s, u"F-9%1"_s.arg(i, 2, 10, QChar(u'0')) }, { u"email"_s, u"z%1@lot.be"_s.arg(29 - i) },
                { u"vat_number"_s, u"BE08%1"_s.arg(i, 8, 10, QChar(u'0')) }, { u"is_archived"_s, i % 5 == 0 },
                { u"created_at"_s, u"2024-01-%1T10:00:00.000000Z"_s.arg(i % 28 + 1, 2, 10, QChar(u'0')) } });
        }
        m_blankVat = add({ { u"company"_s, u"Blanc TVA"_s }, { u"vat_number"_s, u"   "_s } });
        m_peppol = add({ { u"company"_s, u"Peppol Direct"_s }, { u"vat_number"_s, u"BE0999999999"_s }, { u"peppol_identifier"_s, u"0208:0999999999"_s } });
        // The only supplier added here with country 75, which is why the country section must
        // count exactly one for France.
        m_french = add({ { u"company"_s, u"Fromagerie de Lyon"_s }, { u"country_id"_s, 75 },
            { u"country"_s, QJsonObject { { u"id"_s, 75 }, { u"name"_s, u"France"_s }, { u"code"_s, u"FR"_s } } } });
        // Built in local time and stored in UTC, so the supplier falls on 31 March for the local
        // calendar whatever the machine's zone. At UTC+2 the stored hour is 16:00.
        m_lateMarch
            = add({ { u"company"_s, u"Fin de mars"_s }, { u"created_at"_s, QDateTime(QDate(2024, 3, 31), QTime(18, 0)).toUTC().toString(Qt::ISODateWithMs) } });
        QVERIFY(startStandIn());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    // Qt Test runs this before each test function and each data row. Tests rely on a fresh start:
    // templatesAndImport(), for one, expects exactly one opened dialog after its first import.
    void init() { resetStandIn(); }

    void loadsEverySupplierSortedByName()
    {
        // The backend grants pages of 10 at most: the list asks for its largest page and reads every page it is given.
        m_backend.data().setValue(u"parties_max_per_page"_s, 10);
        SuppliersListFixture f(m_backend, prefsPath());
        // Attached before the load, so that the model's signals are checked while the rows arrive;
        // a broken model contract is reported as a test failure.
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.state->loading());
        QVERIFY(f.start());
        m_backend.data().setValue(u"parties_max_per_page"_s, QJsonValue());
        QVERIFY(!f.state->hasError());
        QCOMPARE(f.state->rowCount(), 12 + m_added.size());
        const QList<RecordedRequest> sent = m_backend.requestsTo(u"GET"_s, kSuppliersListPath);
        // Rounds up to whole pages of 10: for 46 rows, 55 / 10 gives 5 requests.
        QCOMPARE(sent.size(), (f.state->rowCount() + 9) / 10);
        for (const RecordedRequest& request : sent)
            QCOMPARE(request.queryValue(u"per_page"), u"500"_s);
        // Search and archive status are not sent to the backend: the state loads everything and
        // narrows it locally.
        QVERIFY(sent.first().queryValue(u"search").isEmpty() && sent.first().queryValue(u"archived").isEmpty());
        QCOMPARE(f.state->filters(), (ListFilterMap { { u"sort"_s, { u"company_asc"_s } } }));
        QCOMPARE(f.state->currentFilterTags().size(), 0); // the default sort makes no chip
        // The model shows one page of 25 rows, while rowCount() covers all loaded rows.
        QCOMPARE(f.state->pageRows().size(), 25);
        const QList<Supplier> rows = f.state->filtered();
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY2(rows.at(i - 1).displayName.toLower() <= rows.at(i).displayName.toLower(), qPrintable(rows.at(i).displayName));
        // Lower-case "lot" names sort among the capitalised ones.
        QCOMPARE(rows.first().displayName, u"Ardenne Télécom"_s);
    }

    void tabsFilterWithoutRequests()
    {
        SuppliersListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // Starts from page 2 so that the return to page 1 can be seen.
        f.state->setPage(2);
        m_backend.clearRequests();
        f.state->setTab(u"archived"_s);
        QCOMPARE(f.state->page(), 1);
        const QList<Supplier> archived = f.state->filtered();
        // Needed before all_of, which is true for an empty list.
        QVERIFY(!archived.isEmpty());
        QVERIFY(std::all_of(archived.cbegin(), archived.cend(), [](const Supplier& s) { return s.isArchived; }));
        QVERIFY(m_backend.requestsTo(u"GET"_s, kSuppliersListPath).isEmpty());
        // The search runs inside settle(), whereas the result of setTab() can be read straight
        // away.
        QVERIFY(f.settle([&] { f.state->onSearch(u"lot 1"_s); }));
        QCOMPARE(f.filteredIds().size(), 2); // "lot 10" and "lot 15" of the archived ones
        f.state->setTab(u"active"_s);
        const QList<Supplier> active = f.state->filtered();
        QVERIFY(std::none_of(active.cbegin(), active.cend(), [](const Supplier& s) { return s.isArchived; }));
        // The search text is still set here, together with the active tab.
        QVERIFY(f.state->narrowed());
    }

    void filters_data()
    {
        addPartyListFilterRows(); // "rule": which suppliers must pass
    }
    void filters()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, values);
        QFETCH(QString, rule);
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->applyFilterMap({ { key, values } });
        // The expected count is worked out from the loaded rows with a separate rule rather than
        // written as a number, so new suppliers in the data set do not call for new figures.
        int expected = 0;
        for (const Supplier& row : f.state->rows()) {
            // Trimmed, unlike the Peppol identifier below, so a VAT number made of spaces counts
            // as missing.
            const bool vat = !row.vatNumber.value_or(QString()).trimmed().isEmpty();
            const bool peppol = !row.peppolIdentifier.value_or(QString()).isEmpty();
            const bool pass = partyListRulePasses(rule, row.isArchived, vat, peppol, row.countryId);
            expected += pass ? 1 : 0;
        }
        QCOMPARE(f.state->total(), expected);
        // A filter that did nothing, or dropped everything, could match its expected count if all
        // suppliers were on one side. Only the rules "none" and "all" may have such a result.
        if (rule != "none"_L1 && rule != "all"_L1)
            QVERIFY2(expected > 0 && expected < f.state->rowCount(), "the data set has suppliers on both sides");
        if (rule == "!vat"_L1)
            QVERIFY(f.filteredIds().contains(m_blankVat)); // blank spaces are no number
        QCOMPARE(f.state->narrowed(), rule != "all"_L1);
    }

    void createdBounds_data()
    {
        QTest::addColumn<QStringList>("bounds");
        QTest::addColumn<bool>("passes");
        // The supplier dates from 18:00, so a limit read as midnight at the start of 31 March
        // would wrongly drop it.
        QTest::newRow("max keeps its whole day") << QStringList { u"max:2024-03-31"_s } << true;
        QTest::newRow("max the day before drops it") << QStringList { u"max:2024-03-30"_s } << false;
        QTest::newRow("min the next day drops it") << QStringList { u"min:2024-04-01"_s } << false;
        // Read as a date, this minimum in 2025 would exclude a supplier of 2024; that the supplier
        // stays shows the value was ignored. The next row works the same way.
        QTest::newRow("min that does not parse is skipped") << QStringList { u"min:31/03/2025"_s } << true;
        QTest::newRow("a value without colon is skipped") << QStringList { u"2025-01-01"_s } << true;
    }
    void createdBounds()
    {
        QFETCH(QStringList, bounds);
        QFETCH(bool, passes);
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->applyFilterMap({ { u"created"_s, bounds } });
        // Looks at one supplier only, so the other creation dates in the data set do not matter.
        QCOMPARE(f.filteredIds().contains(m_lateMarch), passes);
    }

    void headerSortWinsOverTheDialog()
    {
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // A sort set from a column header stays in force when the dialog's map brings its own sort
        // afterwards.
        f.state->setSort(u"email"_s, true);
        f.state->applyFilterMap({ { u"sort"_s, { u"created_at_desc"_s } } });
        QCOMPARE(f.state->effectiveSort().key, u"email"_s);
        const QList<Supplier> rows = f.state->filtered();
        // A missing email is compared as an empty string, so suppliers without one have to come
        // first. In the descending sort by code below, those without a code come last for the same
        // reason.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i - 1).email.value_or(QString()) <= rows.at(i).email.value_or(QString()));
        f.state->setSort(u"code"_s, false);
        const QList<Supplier> byCode = f.state->filtered();
        for (qsizetype i = 1; i < byCode.size(); ++i)
            QVERIFY(byCode.at(i - 1).supplierCode.value_or(QString()) >= byCode.at(i).supplierCode.value_or(QString()));
    }

    void countrySectionCountsLoadedRows()
    {
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        const QList<FilterSection> sections = f.state->sectionsWithCountries();
        QStringList keys;
        for (const FilterSection& section : sections)
            keys.append(section.key);
        // The order matters as well as the content: the country section is read by its position,
        // 1, just below.
        QCOMPARE(keys, (QStringList { u"status"_s, u"country"_s, u"vat"_s, u"peppol"_s, u"created"_s, u"sort"_s, u"tags"_s }));
        const FilterSection& country = sections.at(1);
        QCOMPARE(country.options.size(), 2);
        QCOMPARE(country.options.at(0).label, u"Belgique"_s);
        QCOMPARE(country.options.at(1).label, u"France"_s);
        QCOMPARE(country.options.at(1).count.value_or(0), 1);
        f.state->applyFilterMap({ { u"country"_s, { u"75"_s } }, { u"sort"_s, { u"company_asc"_s } } });
        // Two keys are applied but only the country counts, because company_asc is the default
        // sort.
        QCOMPARE(f.state->activeFilterCount(), 1);
        QCOMPARE(f.state->currentFilterTags().first().value, u"75"_s);
    }

    void exportsFilteredSelectedAndSingleRows()
    {
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        // The path that the save dialog will return; the name proposed to the user is kept in
        // f.dialog.suggested.
        f.dialog.answer = m_dir.filePath(u"out.csv"_s);
        // The selection: one row on a later page, one hidden by the tab.
        f.state->setTab(u"active"_s);
        // m_added.at(0) is "lot 00", archived because 0 % 5 is 0, so the active tab hides it. It
        // must be exported all the same: a selection outlives the tab.
        f.state->setSelectedIdList({ 201, m_added.at(0) });
        await(f.state->exportTask(u"csv"_s, f.state->selectedIndices()));
        QFile csv(f.dialog.answer);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The header line and the two selected suppliers.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).contains(u"Personne de contact"_s));
        // The id is the first column and semicolons separate the fields. Either line may hold
        // supplier 201, as the order of the rows is not fixed here.
        QVERIFY(lines.at(1).startsWith(u"201;"_s) || lines.at(2).startsWith(u"201;"_s));
        QVERIFY(csv.fileName().endsWith(u".csv"_s));
        QCOMPARE(lastToast().message, u"2 ligne(s) exportée(s)."_s);
        // The proposed name carries the date and a six-digit time, as in
        // fournisseurs_2024-03-31_180000.csv.
        QVERIFY(QRegularExpression(u"^fournisseurs_\\d{4}-\\d{2}-\\d{2}_\\d{6}\\.csv$"_s).match(f.dialog.suggested).hasMatch());
        // The Excel selection export offers an .xlsx name.
        f.dialog.answer = m_dir.filePath(u"out.xlsx"_s);
        await(f.state->exportTask(u"xlsx"_s, f.state->selectedIndices()));
        QVERIFY(f.dialog.suggested.endsWith(u".xlsx"_s));
        QFile xlsx(f.dialog.answer);
        QVERIFY(xlsx.open(QIODevice::ReadOnly));
        // An .xlsx file is a ZIP archive, and these are the first two bytes of one.
        QVERIFY(xlsx.read(2) == "PK");
        // A single row: named by its code, else by its id.
        Supplier coded;
        coded.id = 7;
        coded.supplierCode = u"F-0007"_s;
        QCOMPARE(SuppliersListPageState::rowExportName(coded), u"fournisseur_F-0007.csv"_s);
        coded.supplierCode.reset();
        QCOMPARE(SuppliersListPageState::rowExportName(coded), u"fournisseur_7.csv"_s);
        // Nothing to export: a warning, no dialog.
        f.dialog.suggested.clear();
        await(f.state->exportTask(u"csv"_s, QList<int> {}));
        QCOMPARE(lastToast().message, u"Aucune ligne à exporter."_s);
        QVERIFY(f.dialog.suggested.isEmpty());
    }

    void templatesAndImport()
    {
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.dialog.answer = m_dir.filePath(u"modele.csv"_s);
        f.state->downloadTemplate(u"csv"_s);
        // downloadTemplate() is not awaited, so the test polls for the toast and opens the file
        // only after it has appeared.
        QTRY_COMPARE(lastToast().message, u"Modèle téléchargé."_s);
        QCOMPARE(f.dialog.suggested, u"fournisseurs_template.csv"_s);
        QFile csv(f.dialog.answer);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().contains("company"));
        // The assistant closed without a write changes nothing; after a write the list reloads.
        m_backend.clearRequests();
        await(f.state->importTask());
        QCOMPARE(m_dialogs.opened, 1);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kSuppliersListPath).isEmpty());
        // From here on the dialog answers as if the assistant had written something, which is what
        // triggers the reload.
        m_dialogs.answer = true;
        await(f.state->importTask());
        QCOMPARE(m_dialogs.opened, 2);
        QVERIFY(!m_backend.requestsTo(u"GET"_s, kSuppliersListPath).isEmpty());
    }

    void deletesOneSupplierInPlace()
    {
        // Inserted before the fixture loads, so that the supplier is among the rows to delete
        // from.
        const qint64 free = add({ { u"company"_s, u"À supprimer"_s } });
        SuppliersListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        const int before = f.state->rowCount();
        // Declines the confirmation first: no DELETE may be sent.
        m_dialogs.answer = false;
        await(f.state->removeTask(free));
        QVERIFY(m_backend.requestsTo(u"DELETE"_s, kSuppliersListPath + u"/%1"_s.arg(free)).isEmpty());
        m_dialogs.answer = true;
        // Selected beforehand, so that the deletion also has to take the id out of the selection.
        f.state->setRowSelected(free, true);
        m_backend.clearRequests();
        await(f.state->removeTask(free));
        QCOMPARE(m_backend.requestsTo(u"DELETE"_s, kSuppliersListPath + u"/%1"_s.arg(free)).size(), 1);
        QVERIFY(m_backend.requestsTo(u"GET"_s, kSuppliersListPath).isEmpty()); // no reload
        QCOMPARE(f.state->rowCount(), before - 1);
        QVERIFY(!f.state->isSelected(free));
        QCOMPARE(lastToast().message, u"Fournisseur supprimé avec succès."_s);
        m_added.removeAll(free);
    }

    void bulkDeletionCountsFailuresAndReloads()
    {
        QList<qint64> fresh;
        for (int i = 0; i < 3; ++i)
            fresh.append(add({ { u"company"_s, u"Lot supprimé %1"_s.arg(i) } }));
        SuppliersListFixture f(m_backend, prefsPath());
        QAbstractItemModelTester tester(f.state->pageRowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(f.start());
        // With nothing selected, the task ends with a toast and asks for no confirmation.
        await(f.state->deleteSelectedTask());
        QCOMPARE(lastToast().message, u"Veuillez sélectionner au moins un fournisseur."_s);
        QCOMPARE(m_dialogs.opened, 0);
        m_dialogs.answer = true;
        f.state->setSelectedIdList({ fresh.at(0), fresh.at(1), fresh.at(2) });
        // Only the second of three deletions fails. The third must still be sent, which gives two
        // successes and one refusal.
        m_backend.setFault(
            u"DELETE"_s, kSuppliersListPath + u"/%1"_s.arg(fresh.at(1)), Fault::json(500, QJsonObject { { u"message"_s, u"Refusé par le serveur."_s } }));
        m_backend.clearRequests();
        // Created after the earlier toast about the empty selection, so that the count covers this
        // deletion alone.
        const ShownToasts shown;
        await(f.state->deleteSelectedTask());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.entries.first().message, u"Refusé par le serveur."_s);
        QCOMPARE(shown.entries.last().message, u"2 fournisseurs supprimés avec succès."_s);
        // The summary follows the server's message and is a warning, since one of the three
        // deletions failed.
        QCOMPARE(shown.entries.last().type, int(ZvToasts::Warning));
        // The supplier that could not be deleted is deselected too, although it is still in the
        // list.
        QCOMPARE(f.state->selectionCount(), 0);
        QVERIFY(!m_backend.requestsTo(u"GET"_s, kSuppliersListPath).isEmpty()); // reloaded
        QVERIFY(f.filteredIds().contains(fresh.at(1)));
        QVERIFY(!f.filteredIds().contains(fresh.at(0)));
    }

    void selectionShortcuts()
    {
        SuppliersListFixture f(m_backend, prefsPath());
        QVERIFY(f.start());
        f.state->selectArchived();
        QVERIFY(f.state->selectionCount() > 1);
        // These two flags describe the whole selection, so archived and active cannot both hold
        // once something is selected.
        QVERIFY(f.state->property("allSelectedArchived").toBool());
        QVERIFY(!f.state->property("allSelectedActive").toBool());
        f.state->selectAll();
        // Selects every row that passes the filters, not just the 25 on the page. That mixes
        // archived and active suppliers, so both flags become false.
        QCOMPARE(f.state->selectionCount(), f.state->total());
        QVERIFY(!f.state->property("allSelectedArchived").toBool() && !f.state->property("allSelectedActive").toBool());
    }

    void failuresAndAnExpiredSession()
    {
        // Handed over without calling start(), unlike in the other tests; the shared check
        // receives the fixture before any load.
        SuppliersListFixture f(m_backend, prefsPath());
        checkListLoadFailures(f, m_backend, kSuppliersListPath);
    }
};

ORVANTIS_TEST_MAIN(TestSuppliersListState)
#include "tst_suppliers_list_state.moc"
