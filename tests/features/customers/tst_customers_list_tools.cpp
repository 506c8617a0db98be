#include "app/app_services.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/files/spreadsheet_reader.h"
#include "data/repositories/repositories.h"
#include "features/customers/customers_list_state.h"
#include "features/customers/shared/party_import_modal/party_import_body_state.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "signed_in_services.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_motion.h"
#include "test_services.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_menu.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_customers_list_tools {

const QString kCustomers = u"/api/mobile/customers"_s;

// The width is written into the QML text, and open() gives the window the same width and the same
// height of 1200. The overlay host is declared after the page, so it is stacked above it and menus
// and modals cover the list.
QByteArray scene(int width)
{
    const QByteArray w = QByteArray::number(width);
    return "import QtQuick\nimport Orvantis.Ui\nimport Orvantis.Customers\nItem {\n    width: " + w
        + "; height: 1200\n    CustomersListPage { anchors.fill: parent }\n    ZvOverlayHost { anchors.fill: parent }\n}\n";
}

/** Saves into the test's folder under the suggested name (cancels when told to). */
struct SaveIntoFolder final : SaveFileDialog {
    // Without a trailing slash, since the separator is added when the path is built.
    QString folder;
    bool cancel = false;
    // Gains one entry per call, a cancelled one included, so its size tells how many times a save
    // dialog was asked for.
    QStringList suggested;
    QCoro::Task<QString> chooseSavePath(QString suggestedName, SaveFileFilter) override
    {
        suggested.append(suggestedName);
        // An empty path is the answer for a cancelled dialog.
        co_return cancel ? QString() : folder + u'/' + suggestedName;
    }
    // Parses the file saved under the latest suggested name. At least one name must have been
    // suggested, since constLast() needs a non-empty list. A file that cannot be opened yet gives
    // an empty table, so a polling check on the size simply tries again.
    [[nodiscard]] SheetTable lastTable() const
    {
        QFile file(folder + u'/' + suggested.constLast());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return parseSpreadsheet(file.fileName(), file.readAll());
    }
};

// Hands out the prepared paths in order, each once; with none left it answers with an empty path,
// like a cancelled dialog.
struct OpenFromList final : OpenFileDialog {
    QStringList answers;
    QCoro::Task<QString> chooseOpenPath(QString, QStringList) override { co_return answers.isEmpty() ? QString() : answers.takeFirst(); }
};

} // namespace tst_customers_list_tools

namespace tclt = tst_customers_list_tools;

/** The customers list's tools against the stand-in: the listing views, the exports over every page, the templates, the import. */
class TestCustomersListTools : public QObject {
    Q_OBJECT

    StandInBackend m_backend;
    // Holds the preferences file, the exported files and the import source. It is declared before
    // the services and the scene, so it is destroyed after them.
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QmlScene> m_scene;
    // Non-owning: initTestCase() moves the dialogs into the services' options and keeps these
    // pointers to steer them. They must not be used once the services are gone.
    tclt::SaveIntoFolder* m_save = nullptr; // the services' dialogs
    tclt::OpenFromList* m_open = nullptr;

    [[nodiscard]] CustomersListPageState* pageState() const
    {
        // Looked up afresh on each call, so after open() the result belongs to the new scene. It
        // is null while the page cannot be found, which the wait in open() relies on; m_scene
        // itself must be set.
        QQuickItem* page = findItem(m_scene->root(), u"customersListPage"_s);
        return page ? page->property("pageState").value<CustomersListPageState*>() : nullptr;
    }
    void open(int width = 1280)
    {
        // Drops the previous scene first. The assignment below alone would build the new scene
        // while the old one still existed.
        m_scene.reset();
        m_scene = std::make_unique<QmlScene>(width, 1200);
        QVERIFY2(m_scene->load(tclt::scene(width)), qPrintable(m_scene->errors().join(u'\n')));
        // The null check comes first because the page may not be there yet. The limit is 10
        // seconds instead of the 5 seconds QTRY_VERIFY uses by default.
        QTRY_VERIFY_WITH_TIMEOUT(pageState() && !pageState()->loading(), 10000);
        // The toasts need a host in the current scene; cleanup() detaches it before that scene is
        // destroyed.
        ZvToasts::instance()->attachHost(m_scene->root());
        settle();
    }
    /** Waits until the page has not changed for a moment (the tags arrive after the rows and redraw the table). */
    void settle()
    {
        QSignalSpy changes(pageState(), &ListPageState::changed);
        // Returns after the first 150 ms without a change signal. Twenty rounds cap the wait at
        // about 3 seconds, after which the caller goes on even if the page is still changing.
        for (int round = 0; round < 20; ++round) {
            changes.clear();
            QTest::qWait(150);
            if (changes.isEmpty())
                return;
        }
    }
    // Sent to the window at the item's position, not to the item itself, so anything stacked above
    // the item receives the click instead.
    void click(QQuickItem* item) { QTest::mouseClick(&m_scene->window(), Qt::LeftButton, {}, windowPoint(item)); }
    void clickNamed(const QString& name)
    {
        // Only a visible item counts; one that exists but is hidden fails the check.
        QQuickItem* item = findVisibleItem(m_scene->root(), name);
        QVERIFY2(item, qPrintable(name));
        click(item);
    }
    /** The visible menu row with that label, or null. */
    [[nodiscard]] QQuickItem* menuRow(const QString& label) const
    {
        // The label must match exactly, so an entry whose text carries a count has to be asked for
        // with that count. Rows that are hidden or have no menu item are passed over.
        for (QQuickItem* candidate : findItems(m_scene->root(), u"menuRow"_s)) {
            auto* item = candidate->property("item").value<ZvMenuItem*>();
            if (candidate->isVisible() && item && item->label() == label)
                return candidate;
        }
        return nullptr;
    }
    /**
     * Opens the menu of the button and taps its entry with that label. A table row's menu closes
     * when the table redraws its rows (the tags of the rows arrive late on a busy machine): then it
     * is opened again.
     */
    void chooseFromMenu(const QString& button, const QString& label)
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            // Closes whatever an earlier attempt left open, since a remaining overlay would catch
            // the click on the button. The loop also ends when escape() reports that it closed
            // nothing.
            while (ZvOverlays::instance()->openCount() > 0 && ZvOverlays::instance()->escape())
                QTest::qWait(50);
            // Lets late redraws happen before the menu opens, so that they are less likely to
            // close it.
            settle();
            clickNamed(button);
            if (!QTest::qWaitFor([&] { return menuRow(label) != nullptr; }, 2000))
                continue;
            QTest::qWait(250); // the popover's opening animation
            // Searched again rather than kept from the wait above, because a redraw during the
            // pause can have removed the row; in that case the next attempt starts over.
            if (QQuickItem* row = menuRow(label)) {
                click(row);
                return;
            }
        }
        QFAIL("the menu did not stay open");
    }
    // The row count the list should reach, taken from the backend's present data. Customers of
    // other shops are left out, and records a test has inserted for shop 1 are included.
    [[nodiscard]] int shopCustomers()
    {
        int count = 0;
        for (const QJsonValue& value : m_backend.data().list(u"customers"_s))
            count += value.toObject().value(u"shop_id"_s).toInteger() == 1 ? 1 : 0;
        return count;
    }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }
    [[nodiscard]] ZvMenuItem* selectionEntry() const
    {
        // Finds the menu entry by its object name under the list's tools, so its label and enabled
        // state can be read while the menu is closed.
        QQuickItem* tools = findItem(m_scene->root(), u"customersListTools"_s);
        return tools ? tools->findChild<ZvMenuItem*>(u"customersExportSelection"_s) : nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TestMotion::setSpeed(TestMotion::fast);
        // The customers are generated before the backend starts and before the sign-in, so the
        // first page load already finds them.
        m_backend.data().addGeneratedCustomers(1);
        QVERIFY(m_backend.start() > 0);
        AppServicesOptions options = testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s));
        auto save = std::make_unique<tclt::SaveIntoFolder>();
        auto open = std::make_unique<tclt::OpenFromList>();
        // The raw pointers are taken before the moves below, which leave both unique_ptrs null.
        m_save = save.get();
        m_open = open.get();
        options.saveDialog = std::move(save);
        options.openDialog = std::move(open);
        m_save->folder = m_dir.path();
        m_services = std::make_unique<AppServices>(std::move(options));
        QVERIFY(signInEverydayUser(*m_services));
    }
    void init()
    {
        // Qt Test calls this before each test function and each data row. The request log and the
        // suggested names therefore start empty, which lets the tests compare their sizes with
        // plain numbers such as 1.
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_save->suggested.clear();
        m_save->cancel = false;
    }
    void cleanup()
    {
        // Runs after failed tests too, and after tests that never opened a scene, hence the null
        // check.
        if (m_scene)
            ZvToasts::instance()->detachHost(m_scene->root());
        m_scene.reset();
    }
    // The services go while the backend and the folder they were set up with still exist.
    void cleanupTestCase() { m_services.reset(); }

    /** The two listing buttons replace the table with the listing and lead back to it, without reloading the list. */
    void listingViewsReplaceTheTable()
    {
        open();
        CustomersListPageState* state = pageState();
        // Search, filter, selection and page are all moved away from their defaults, so that the
        // return from the listings can show which of them were kept.
        state->setPage(3);
        state->onSearch(QString());
        state->applyFilterMap({ { u"sort"_s, { u"company_asc"_s } }, { u"status"_s, { u"active"_s } } });
        state->setRowSelected(state->rows().first().id, true);
        QTRY_VERIFY(!state->loading());
        // Set after the filter has been applied, so the check for page 1 after the click below
        // sees a real reset and not a page that never moved.
        state->setPage(2);
        // The number of list requests so far; the same number after the round trip proves that the
        // list was not loaded again.
        const int listLoads = int(m_backend.requestsTo(u"GET"_s, kCustomersPath()).size());
        const ListFilterMap filters = state->filters();

        clickNamed(u"customersVatListing"_s);
        // The page state changes during the click itself and is compared at once, while the items
        // on screen follow later and are polled.
        QCOMPARE(state->view(), u"vat"_s);
        QCOMPARE(state->page(), 1);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"customerListingView"_s));
        QQuickItem* vat = findVisibleItem(m_scene->root(), u"customerListingView"_s);
        QCOMPARE(vat->property("intracom").toBool(), false);
        QTRY_VERIFY(!findVisibleItem(m_scene->root(), u"customersTable"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"customersSearchRow"_s));
        QVERIFY(!findVisibleItem(m_scene->root(), u"listPagination"_s));
        QVERIFY(findItem(m_scene->root(), u"customersVatListing"_s)->property("selected").toBool());
        QCOMPARE(state->subtitle(), u"Listing TVA des clients : clients belges facturés plus de 250 € HT sur l'année"_s);

        // Straight from "vat" to "intracom": a new listing of the other type.
        clickNamed(u"customersIntracomListing"_s);
        QCOMPARE(state->view(), u"intracom"_s);
        // Visibility alone would not do, since the VAT listing has the same object name; the wait
        // also needs the intracom property to be true.
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"customerListingView"_s) != nullptr
            && findVisibleItem(m_scene->root(), u"customerListingView"_s)->property("intracom").toBool());
        // One view in all: the previous listing was replaced, not left beneath the new one.
        QCOMPARE(findItems(m_scene->root(), u"customerListingView"_s).size(), 1);
        QCOMPARE(state->subtitle(), u"Listing clients intracommunautaires : clients UE hors Belgique"_s);
        QVERIFY(!findItem(m_scene->root(), u"customersVatListing"_s)->property("selected").toBool());

        // The listing's own type toggle goes to the other listing.
        QMetaObject::invokeMethod(findVisibleItem(m_scene->root(), u"customerListingView"_s), "toggleType");
        // No polling is needed: invokeMethod() calls the function directly when the object lives
        // in the calling thread.
        QCOMPARE(state->view(), u"vat"_s);
        QMetaObject::invokeMethod(findVisibleItem(m_scene->root(), u"customerListingView"_s), "toggleType");
        QCOMPARE(state->view(), u"intracom"_s);

        // A second tap on the current listing returns to the list, as it was, on page 1.
        clickNamed(u"customersIntracomListing"_s);
        QCOMPARE(state->view(), u"all"_s);
        QTRY_VERIFY(findVisibleItem(m_scene->root(), u"customersTable"_s));
        QTRY_VERIFY(!findVisibleItem(m_scene->root(), u"customerListingView"_s));
        QVERIFY(findVisibleItem(m_scene->root(), u"customersSearchRow"_s));
        QCOMPARE(state->page(), 1);
        QCOMPARE(state->filters(), filters);
        QCOMPARE(state->selectionCount(), 1);
        QCOMPARE(state->subtitle(), u"Gérez votre base de clients"_s);
        QCOMPARE(int(m_backend.requestsTo(u"GET"_s, kCustomersPath()).size()), listLoads);
        // Two taps in a row, without waiting for the listing to appear between them, also end on
        // the list.
        clickNamed(u"customersVatListing"_s);
        clickNamed(u"customersVatListing"_s);
        QCOMPARE(state->view(), u"all"_s);
    }

    /** The exports hold every filtered customer of every backend page, in the list's order, under the 17 headings. */
    void exportsCoverEveryPage_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("extension");
        QTest::newRow("csv") << u"Exporter en CSV"_s << u".csv"_s;
        QTest::newRow("xlsx") << u"Exporter en Excel"_s << u".xlsx"_s;
    }
    void exportsCoverEveryPage()
    {
        QFETCH(QString, entry);
        QFETCH(QString, extension);
        // Pages of 100 at most: the customers come in several answers, read side by side.
        m_backend.data().setValue(u"parties_max_per_page"_s, 100);
        open();
        CustomersListPageState* state = pageState();
        // More than 200 customers at 100 a page need at least three requests: 201 would give pages
        // of 100, 100 and 1.
        QVERIFY(shopCustomers() > 100 * 2);
        QTRY_COMPARE(state->rowCount(), shopCustomers());
        // Lifts the page limit once the list is complete, so that it does not carry over to later
        // tests in the shared backend.
        m_backend.data().setValue(u"parties_max_per_page"_s, QJsonValue());
        QVERIFY(m_backend.requestsTo(u"GET"_s, kCustomersPath()).size() > 2);
        chooseFromMenu(u"customersExportMenu"_s, entry);
        QTRY_COMPARE(m_save->suggested.size(), 1);
        QVERIFY(m_save->suggested.constFirst().startsWith(u"clients_"_s));
        QVERIFY(m_save->suggested.constFirst().endsWith(extension));
        // Waiting for the toast, not just for the suggested name, lets the file be read below
        // without polling.
        QTRY_COMPARE(lastToast(), u"%1 ligne(s) exportée(s)."_s.arg(shopCustomers()));
        const SheetTable table = m_save->lastTable();
        // One line more than the customers, for the headings.
        QCOMPARE(table.size(), shopCustomers() + 1);
        QCOMPARE(table.constFirst().size(), 17);
        QCOMPARE(table.constFirst().constFirst(), u"ID"_s);
        QCOMPARE(table.constFirst().constLast(), u"Statut"_s);
        QCOMPARE(table.at(1).constFirst(), QString::number(state->filtered().constFirst().id));

        // A filter narrows the export to the customers that pass it.
        state->applyFilterMap({ { u"sort"_s, { u"company_asc"_s } }, { u"status"_s, { u"archived"_s } } });
        const int archived = state->total();
        QVERIFY(archived > 0 && archived < shopCustomers());
        // The argument is the extension without its dot: ".csv" becomes "csv".
        state->exportAs(extension.mid(1));
        QTRY_COMPARE(m_save->suggested.size(), 2);
        // Polled until the narrower file is there. Should the second export have reused the first
        // one's name, the older content cannot pass, because it has shopCustomers() + 1 lines and
        // archived was just checked to be smaller than shopCustomers().
        QTRY_COMPARE(m_save->lastTable().size(), archived + 1);
    }

    /** The selection entry: disabled without a selection, the count of selected ids, an Excel file of the selected rows. */
    void selectionExport()
    {
        open();
        CustomersListPageState* state = pageState();
        ZvMenuItem* entry = selectionEntry();
        QVERIFY(entry);
        QCOMPARE(entry->label(), u"Exporter la sélection"_s);
        QVERIFY(!entry->enabled());
        state->exportSelection();
        // Gives a dialog that opens late the time to show up before its absence is checked.
        QTest::qWait(50);
        QVERIFY(m_save->suggested.isEmpty());

        // Two loaded rows and an id that no loaded row has: three ids, two rows.
        const QList<Customer> last = state->filtered().mid(state->total() - 2);
        // With a total of 250, mid(248) yields the customers at 248 and 249, the end of the list,
        // so the export is not tried merely on its first rows.
        state->setSelectedIdList({ last.at(0).id, last.at(1).id, 987654 });
        QCOMPARE(entry->label(), u"Exporter la sélection (3)"_s);
        QVERIFY(entry->enabled());
        chooseFromMenu(u"customersExportMenu"_s, u"Exporter la sélection (3)"_s);
        QTRY_COMPARE(m_save->suggested.size(), 1);
        QVERIFY(m_save->suggested.constFirst().endsWith(u".xlsx"_s));
        const SheetTable table = m_save->lastTable();
        // Three lines are the headings and two customers: the id without a loaded row counts in
        // the label but adds no line.
        QCOMPARE(table.size(), 3);
        QVERIFY(table.at(1).constFirst() != table.at(2).constFirst());
        // Together with the inequality above, this shows that both selected customers were written
        // and neither of them twice.
        for (int row = 1; row <= 2; ++row)
            QVERIFY(state->isSelected(table.at(row).constFirst().toLongLong()));
    }

    /** The row menu's export of one customer: one CSV row under "client_<code>.csv", else "client_<id>.csv". */
    void oneCustomerExport()
    {
        // Inserted before open(), so the first load includes both records. Their "AAA" names bring
        // them to the top of the list.
        const qint64 withCode = m_backend.data().insert(u"customers"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"AAA Outils Code"_s }, { u"display_name"_s, u"AAA Outils Code"_s },
                { u"customer_code"_s, u"CL/../007"_s } });
        const qint64 withoutCode = m_backend.data().insert(
            u"customers"_s, QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"AAA Outils Sans"_s }, { u"display_name"_s, u"AAA Outils Sans"_s } });
        open();
        CustomersListPageState* state = pageState();
        // The table's row menu, on the row of the customer with a code (first by name).
        QTRY_VERIFY(!findItems(m_scene->root(), u"rowMenu"_s).isEmpty());
        // Guards the menu step below, which clicks a visible row menu by name only and relies on
        // this customer being in the first row.
        QCOMPARE(state->pageRows().constFirst().id, withCode);
        chooseFromMenu(u"rowMenu"_s, u"Exporter (CSV)"_s);
        // Each slash becomes an underscore and the dots stay, so "CL/../007" turns into
        // "CL_.._007" and the suggested name holds no folder separator.
        QTRY_COMPARE(m_save->suggested, QStringList { u"client_CL_.._007.csv"_s });
        const SheetTable table = m_save->lastTable();
        QCOMPARE(table.size(), 2);
        QCOMPARE(table.at(1).constFirst(), QString::number(withCode));
        // Only the file name is altered; inside the file the code keeps its slashes.
        QCOMPARE(table.at(1).at(1), u"CL/../007"_s);

        state->exportCustomer(withoutCode);
        QTRY_COMPARE(m_save->suggested.size(), 2);
        QCOMPARE(m_save->suggested.constLast(), u"client_%1.csv"_s.arg(withoutCode));
        QCOMPARE(m_save->lastTable().size(), 2);
        // Removed again because the later tests share this backend and its customers.
        m_backend.data().remove(u"customers"_s, withCode);
        m_backend.data().remove(u"customers"_s, withoutCode);
    }

    void customerFileNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"C-0042"_s << u"client_C-0042.csv"_s;
        // The customer in this test has id 7. A code of spaces alone counts as missing, so the
        // name falls back to the id.
        QTest::newRow("blank") << u"  "_s << u"client_7.csv"_s;
        QTest::newRow("separators") << u"a/b\\c:d"_s << u"client_a_b_c_d.csv"_s;
        // Dots are kept beside other characters, but a code made of nothing else falls back to the
        // id like a blank one.
        QTest::newRow("only dots") << u".."_s << u"client_7.csv"_s;
        QTest::newRow("accents kept") << u"Café-1"_s << u"client_Café-1.csv"_s;
    }
    void customerFileNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        Customer customer;
        customer.id = 7;
        customer.customerCode = code;
        // Needs neither a scene nor the services, so this test never calls open().
        QCOMPARE(CustomersListPageState::customerFileName(customer), name);
    }

    /** "Régime TVA" of a record without a label comes from the VAT reasons, read once; a failed read leaves it empty. */
    void vatReasonLabels_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("read") << false;
        QTest::newRow("failed") << true;
    }
    void vatReasonLabels()
    {
        QFETCH(bool, fails);
        const qint64 id = m_backend.data().insert(u"customers"_s,
            QJsonObject { { u"shop_id"_s, 1 }, { u"company"_s, u"AAA Régime"_s }, { u"display_name"_s, u"AAA Régime"_s }, { u"vat_reason_id"_s, 2 } });
        // A fresh session: the reference lists are not memoised yet.
        m_services->repositories().clearCaches();
        // The fault stays in place until init() clears it before the next data row.
        if (fails)
            m_backend.setFault(u"GET"_s, u"/api/mobile/vat-reasons"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Panne"_s } }));
        open();
        CustomersListPageState* state = pageState();
        // Loading the page does not fetch the labels; the first export that needs one does.
        QVERIFY(state->vatReasonLabels().isEmpty());
        state->exportCustomer(id);
        QTRY_COMPARE(m_save->suggested.size(), 1);
        const SheetTable table = m_save->lastTable();
        QCOMPARE(table.size(), 2);
        // Index 15 is the sixteenth of the 17 columns, the one just before the status. When the
        // read fails the export still produces its row, with this cell empty.
        QCOMPARE(table.at(1).at(15), fails ? QString() : u"Autoliquidation par le cocontractant"_s);
        QCOMPARE(state->vatReasonLabels().isEmpty(), fails);
        // Holds for both data rows: a failed read is not repeated within the same export.
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/vat-reasons"_s).size(), 1);
        if (!fails) {
            // Kept: a second export asks nothing more.
            m_services->repositories().clearCaches();
            // The repositories' caches were just emptied, so an unchanged request count shows that
            // the page state keeps the labels itself.
            state->exportCustomer(id);
            QTRY_COMPARE(m_save->suggested.size(), 2);
            QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/vat-reasons"_s).size(), 1);
        }
        m_backend.data().remove(u"customers"_s, id);
    }

    void templateDownloads_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("csv") << u"Télécharger le modèle CSV"_s << u"clients_template.csv"_s;
        QTest::newRow("xlsx") << u"Télécharger le modèle Excel"_s << u"clients_template.xlsx"_s;
    }
    void templateDownloads()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        open();
        chooseFromMenu(u"customersImportMenu"_s, entry);
        QTRY_COMPARE(m_save->suggested, QStringList { name });
        // The file is read right after this, so the wait for the toast also makes sure that it has
        // been saved.
        QTRY_COMPARE(lastToast(), u"Modèle téléchargé."_s);
        // The headings and one further line.
        QCOMPARE(m_save->lastTable().size(), 2);
    }

    /** "Importer un fichier" opens the assistant over the loaded customers; closing it after a write reloads the list, otherwise not. */
    void importReloadsAfterAWrite()
    {
        open();
        CustomersListPageState* state = pageState();
        // Returns the import state carried by the first open modal, or null when no modal is open
        // or its property holds something else. The tests poll it, since the modal can appear
        // after the call that asks for it.
        const auto assistant = []() -> PartyImportBodyState* {
            for (ZvOverlayRequest* request : ZvOverlays::instance()->openRequests()) {
                if (auto* modal = qobject_cast<ZvModalRequest*>(request))
                    return qobject_cast<PartyImportBodyState*>(modal->properties().value(u"importState"_s).value<QObject*>());
            }
            return nullptr;
        };
        const auto listLoads = [this] { return m_backend.requestsTo(u"GET"_s, kCustomersPath()).size(); };

        // Closed without a write: no reload.
        chooseFromMenu(u"customersImportMenu"_s, u"Importer un fichier"_s);
        QTRY_VERIFY(assistant());
        qsizetype before = listLoads();
        assistant()->close();
        QTRY_COMPARE(ZvOverlays::instance()->openCount(), 0);
        // Gives an unwanted reload time to reach the backend before the counts are compared.
        QTest::qWait(100);
        QCOMPARE(listLoads(), before);

        // One customer written: the list reloads and shows it.
        const int rows = state->rowCount();
        // A single heading and a single record, so the run below must report exactly one created
        // customer.
        QFile file(m_dir.filePath(u"import.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("company\nOutils Importés SA\n");
        file.close();
        // Answers the file dialog that pick() brings up. The path is consumed by that one call.
        m_open->answers = { file.fileName() };
        state->importCustomers();
        QTRY_VERIFY(assistant());
        PartyImportBodyState* body = assistant();
        // The assistant is driven in its fixed order: a file is picked, the analysis leads to the
        // preview, and the run leads to the final step. Each wait matters because the next call
        // relies on the step before it.
        body->pick();
        QTRY_VERIFY(body->hasFile());
        body->analyze();
        QTRY_COMPARE(body->step(), PartyImportBodyState::Preview);
        body->run();
        QTRY_COMPARE_WITH_TIMEOUT(body->step(), PartyImportBodyState::Done, 10000);
        QCOMPARE(body->created(), 1);
        // Counted again after the write but before the closing, so that any further request comes
        // from closing the assistant.
        before = listLoads();
        body->close();
        QTRY_VERIFY(listLoads() > before);
        QTRY_COMPARE_WITH_TIMEOUT(state->rowCount(), rows + 1, 10000);
        state->onSearch(u"Outils Importés"_s);
        // Searching for the imported name finds exactly one customer, so the row gained above is
        // the one from the file.
        QTRY_COMPARE(state->total(), 1);
    }

private:
    static QString kCustomersPath() { return tclt::kCustomers; }
};

// The test class is defined in this source file, so the moc output for its Q_OBJECT is included
// below, after the complete class.
ORVANTIS_TEST_MAIN(TestCustomersListTools)
#include "tst_customers_list_tools.moc"
