/*
 * Drives the listing's view state, and in one test the QML view itself, against a local backend
 * whose answers the tests choose. A test usually sets the answer of the listing path with serve,
 * builds a state without a context, then calls loaded, which attaches the context and waits; the
 * figures, toasts and recorded requests are read after that. The backend, the signed-in services,
 * the save dialog and the toast host are shared by the whole run, and init resets the faults, the
 * requests and the dialog between tests. The session is shared too, so the test that ends it has
 * to stay last.
 */
#include "answered_file_dialogs.h"
#include "app/app_services.h"
#include "core/files/save_file.h"
#include "data/repositories/repositories.h"
#include "features/customers/listing/customer_listing_view_state.h"
#include "fixture_clock.h"
#include "last_toast.h"
#include "qml_scene.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_services.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The amounts follow from the id, so expected figures can be worked out by hand: id 2 in BE gives
// code C-2, VAT number BE02, 200 before tax and 42 of tax. The two documents are the same for each
// row and carry the awkward values: a comma amount, a null tax, an unreadable amount, and on the
// second neither a tax nor a download URL.
QJsonObject listingViewRow(qint64 id, const QString& name, const QString& country, const QString& countryName, const QJsonValue& peppol = QJsonValue())
{
    QJsonObject row { { u"customer_id"_s, id }, { u"customer_code"_s, u"C-%1"_s.arg(id) }, { u"customer_name"_s, name }, { u"country"_s, country },
        { u"country_name"_s, countryName }, { u"vat_number"_s, QString(country + u"0%1"_s.arg(id)) }, { u"total_ht"_s, 100.0 * double(id) },
        { u"total_tva"_s, 21.0 * double(id) }, { u"doc_count"_s, 2 },
        { u"documents"_s,
            QJsonArray { QJsonObject { { u"document_number"_s, u"F-1"_s }, { u"date"_s, u"2024-03-01"_s }, { u"total_ht"_s, u"12,50"_s },
                             { u"total_tva"_s, QJsonValue() }, { u"download_url"_s, u"https://example.test/f1.pdf"_s } },
                QJsonObject { { u"document_number"_s, u"F-2"_s }, { u"date"_s, u"2024-04-01"_s }, { u"total_ht"_s, u"beaucoup"_s } } } } };
    // The default argument is a JSON null, for which the key is left out of the row instead of
    // being sent as null.
    if (!peppol.isNull())
        row.insert(u"peppol"_s, peppol);
    return row;
}

// Builds the whole answer with both sections, since one request brings the national and the
// intracom listing together. The year written in it stays 2024 unless given, whatever year the
// state asked for; the tests expect the state's texts and requests to follow the year chosen in
// the state, not this one.
QJsonObject listingViewAnswer(const QJsonArray& national, const QJsonArray& intracom, int year = 2024)
{
    // Totals and count are summed from the rows, so a section agrees with its items: ids 1, 2 and
    // 3 give 600 before tax, 126 of tax and a count of 3. An empty array gives zeros.
    const auto section = [](const QJsonArray& items) {
        double ht = 0;
        double tva = 0;
        for (const QJsonValue& item : items) {
            ht += item[u"total_ht"_s].toDouble();
            tva += item[u"total_tva"_s].toDouble();
        }
        return QJsonObject { { u"items"_s, items }, { u"total_ht"_s, ht }, { u"total_tva"_s, tva }, { u"count"_s, items.size() } };
    };
    return QJsonObject { { u"year"_s, year }, { u"national"_s, section(national) }, { u"intracom"_s, section(intracom) } };
}

// Serves both to set the answers and to look up the recorded requests, so the two have to name the
// same path.
const QString listingViewPath = u"/api/mobile/customers/listing"_s;

// The root counts the view's toggleType signals in `toggles`, which lets a test see a signal that
// changes nothing in the view. The object name "view" is what the test looks up to reach the
// view's state.
const QByteArray listingViewScene = "import QtQuick\nimport Orvantis.Customers\n"
                                    "Item { width: 1280; height: 1000; property int toggles: 0\n"
                                    "  CustomerListingView { objectName: \"view\"; width: 1240; intracom: false; onToggleType: parent.toggles += 1 }\n}\n";

} // namespace

/**
 * The annual client listing page against the stand-in backend: loading and its failures, the
 * figures and texts of a section, the search, opened rows across a year change, the exports and
 * the e-mail request serialised by `busy`, the issuer from the shop, and the view's states.
 */
class TestClientListingView : public QObject {
    Q_OBJECT

private:
    // Declared before m_services, as is the folder of the preferences file: members are destroyed
    // in reverse order, so both outlive the services that use them.
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    std::unique_ptr<AppServices> m_services;
    // Borrowed: initTestCase hands the ownership over with the services' options, so the pointer
    // is not to be used once cleanupTestCase has reset the services.
    AnsweredSaveDialog* m_dialog = nullptr; // the services' save dialog
    QObject m_toastHost;

    // The state comes back without a context and has requested nothing yet, which leaves the test
    // time to set the answer or the fault that the first load will meet. The section is chosen
    // here, before that load.
    std::unique_ptr<CustomerListingViewState> makeState(bool intracom = false)
    {
        auto state = std::make_unique<CustomerListingViewState>();
        state->setIntracom(intracom);
        return state;
    }
    void serve(const QJsonObject& answer) { m_backend.setFault(u"GET"_s, listingViewPath, Fault::json(200, answer)); }
    [[nodiscard]] static QString lastToast() { return lastToastMessage(); }
    [[nodiscard]] static int lastToastType() { return lastToastEntry().type; }
    /** The first time, gives the state its context, which starts the first load; then loads again. Waits for its end. */
    void loaded(CustomerListingViewState& state)
    {
        // Both branches count on loading() being true when the call returns; otherwise the wait
        // below would end at once, on the figures of the previous load.
        if (state.context())
            state.load();
        else
            state.setContext(&m_services->pageContext());
        QTRY_VERIFY_WITH_TIMEOUT(!state.loading(), 5000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        // The backend has to be started first, as its base URL goes into the options. The issued
        // token lets the services sign in without a login form.
        AppServicesOptions options = testServicesOptions(m_backend.apiBaseUrl(), m_dir.filePath(u"prefs.ini"_s), m_backend.issueToken());
        auto dialog = std::make_unique<AnsweredSaveDialog>();
        // The raw pointer is taken before the move, after which `dialog` is null.
        m_dialog = dialog.get();
        options.saveDialog = std::move(dialog);
        m_services = std::make_unique<AppServices>(std::move(options));
        m_services->start();
        // Signing in is asynchronous, and the tests load through the services' page context, so
        // none may start before the session is open.
        QTRY_COMPARE_WITH_TIMEOUT(m_services->session().state(), SessionState::signedIn, 10000);
        ZvToasts::instance()->attachHost(&m_toastHost);
    }
    void cleanupTestCase()
    {
        // The toasts are a shared instance that outlives this object, so the host is detached
        // before it is destroyed with the other members.
        ZvToasts::instance()->detachHost(&m_toastHost);
        m_services.reset();
    }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        // An empty answer stands for a cancelled dialog, so a test that wants a file written has
        // to set a path.
        m_dialog->answer.clear();
        m_dialog->opened = 0;
    }

    void standInListingLoads()
    {
        // The listing opens on the clock's year: an invoice to a business of the stand-in is of that year.
        const DemoData::Snapshot written = m_backend.data().snapshot();
        // A guard rather than a last statement, because a failing QVERIFY or QCOMPARE returns from
        // the test early and the changed invoice would stay for the following tests.
        const auto restore = qScopeGuard([&] { m_backend.data().restore(written); });
        QVERIFY(m_backend.data().update(u"documents"_s, 1, QJsonObject { { u"date"_s, FixtureClock::today().toString(Qt::ISODate) } }));
        auto state = makeState();
        QVERIFY(state->loading()); // before the first answer
        QCOMPARE(state->year(), QDate::currentDate().year());
        loaded(*state);
        QCOMPARE(state->error(), QString());
        QVERIFY(state->sectionCount() > 0);
        const auto sent = m_backend.requestsTo(u"GET"_s, listingViewPath);
        QCOMPARE(sent.size(), 1);
        // The query is compared whole: the year is its one parameter, and the section shown is not
        // part of the request.
        QCOMPARE(sent.first().rawQuery, u"year=%1"_s.arg(QDate::currentDate().year()));
    }

    void textsOfASection_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("intracom");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("empty");
        // The expected texts are built from the current year, on which a new state opens, so the
        // rows hold in whatever year the test runs.
        const int year = QDate::currentDate().year();
        const QString y = QString::number(year);
        // French takes the singular for 0 as well as for 1; the plural starts at 2. The empty text
        // is compared in the rows with clients too, as it depends on the section and the year, not
        // on the count.
        QTest::newRow("none, national") << 0 << false << u"0 client · "_s + y << u"Total (0 client)"_s << u"Aucun client national trouvé pour "_s + y + u'.';
        QTest::newRow("one, national") << 1 << false << u"1 client · "_s + y << u"Total (1 client)"_s << u"Aucun client national trouvé pour "_s + y + u'.';
        QTest::newRow("two, intracom") << 2 << true << u"2 clients · "_s + y << u"Total (2 clients)"_s
                                       << u"Aucun client intracommunautaire trouvé pour "_s + y + u'.';
    }
    void textsOfASection()
    {
        QFETCH(int, rows);
        QFETCH(bool, intracom);
        QFETCH(QString, subtitle);
        QFETCH(QString, total);
        QFETCH(QString, empty);
        QJsonArray items;
        for (int i = 1; i <= rows; ++i)
            items.append(listingViewRow(i, u"Client %1"_s.arg(i), u"DE"_s, u"Allemagne"_s));
        // The rows go into the section under test and the other one stays empty, so a state that
        // read the wrong section would report 0 clients.
        serve(intracom ? listingViewAnswer({}, items) : listingViewAnswer(items, {}));
        auto state = makeState(intracom);
        loaded(*state);
        QCOMPARE(state->subtitle(), subtitle);
        QCOMPARE(state->totalRowText(), total);
        QCOMPARE(state->emptyText(), empty);
        QCOMPARE(state->rowCount(), rows);
        const QVariantList stats = state->stats();
        QCOMPARE(stats.size(), 4);
        QCOMPARE(stats[0].toMap().value(u"value"_s).toString(), QString::number(rows));
        QCOMPARE(stats[3].toMap().value(u"label"_s).toString(), intracom ? u"TVA (auto-liq.)"_s : u"Total HTVA"_s);
        // The intracom rows do carry tax here, 21 + 42 = 63 for the two clients, and the figure
        // must still be zero: under the reverse charge the seller collects none.
        if (intracom)
            QCOMPARE(stats[3].toMap().value(u"value"_s).toString(), opsMoney(0.0));
    }

    void searchFiltersButTheSectionStays()
    {
        serve(listingViewAnswer({ listingViewRow(1, u"Boulangerie Lemaire"_s, u"BE"_s, u"Belgique"_s, u"Vérifié"_s),
                                    listingViewRow(2, u"Müller GmbH"_s, u"DE"_s, u"Allemagne"_s), listingViewRow(3, u"Garage"_s, u"LU"_s, u"Luxembourg"_s) },
            {}));
        auto state = makeState();
        // Checks the model's consistency at each of its signals while the search narrows the rows,
        // and reports a breach as a failure of this test.
        QAbstractItemModelTester tester(state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        loaded(*state);
        // The spaces around the text and the case are ignored: it matches "Allemagne" of client 2.
        state->setSearch(u"  allemagne "_s); // the country name, not shown in the table
        QCOMPARE(state->rowCount(), 1);
        QCOMPARE(state->rowModel()->values().first().toMap().value(u"name"_s).toString(), u"Müller GmbH"_s);
        // Client 1 is the one row served with a peppol value; the others lack the key and must not
        // match.
        state->setSearch(u"vérifié"_s); // the Peppol text
        QCOMPARE(state->rowCount(), 1);
        // Matches the customer code C-3, again whatever the case.
        state->setSearch(u"c-3"_s);
        QCOMPARE(state->rowModel()->values().first().toMap().value(u"id"_s).toLongLong(), 3);
        state->setSearch(u"personne"_s);
        QCOMPARE(state->rowCount(), 0);
        // The search narrows the rows of the table and nothing else: with 0 rows left, the
        // section, the total line and the first figure still count 3 clients.
        QCOMPARE(state->sectionCount(), 3);
        QCOMPARE(state->totalRowText(), u"Total (3 clients)"_s);
        QCOMPARE(state->stats().first().toMap().value(u"value"_s).toString(), u"3"_s);
    }

    void openedRowsAndDocuments()
    {
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s), listingViewRow(2, u"Deux"_s, u"BE"_s, u"Belgique"_s) }, {}));
        auto state = makeState();
        QAbstractItemModelTester tester(state->rowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        loaded(*state);
        // Opening a row changes that row alone: the other keeps its delegate.
        QSignalSpy changed(state->rowModel(), &QAbstractItemModel::dataChanged);
        // Both spies are created after the load, whose own model signals would otherwise be
        // counted.
        QSignalSpy resets(state->rowModel(), &QAbstractItemModel::modelReset);
        // The argument is the customer's id, not a position: client 2 sits in row 1, which is the
        // index expected in the signal below.
        state->toggleRow(2);
        QVERIFY(state->isExpanded(2));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
        QVERIFY(state->rowModel()->values()[1].toMap().value(u"expanded"_s).toBool());
        const QVariantList documents = state->rowModel()->values()[1].toMap().value(u"documents"_s).toList();
        QCOMPARE(documents.size(), 2);
        // The documents' amounts arrive as the backend wrote them and leave the model as formatted
        // money; a null or unreadable one shows as zero instead of spoiling the row.
        QCOMPARE(documents[0].toMap().value(u"totalHt"_s).toString(), opsMoney(12.5)); // "12,50"
        QCOMPARE(documents[0].toMap().value(u"totalTva"_s).toString(), opsMoney(0.0)); // null
        QCOMPARE(documents[1].toMap().value(u"totalHt"_s).toString(), opsMoney(0.0)); // unreadable
        QCOMPARE(documents[1].toMap().value(u"downloadUrl"_s).toString(), QString());
        QCOMPARE(state->rowModel()->values()[0].toMap().value(u"vat"_s).toString(), u"BE01"_s);

        // Another year: its rows all closed, loaded for that year; the shown year does nothing.
        state->chooseYear(state->year() - 2);
        QVERIFY(state->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!state->loading(), 5000);
        // Client 2 is in the new answer as well, so its row is closed by the change of year and
        // not by its absence.
        QVERIFY(!state->isExpanded(2));
        QCOMPARE(m_backend.requestsTo(u"GET"_s, listingViewPath).last().rawQuery, u"year=%1"_s.arg(QDate::currentDate().year() - 2));
        // Counted just before choosing the year already shown, so that an unchanged count means no
        // new request.
        const qsizetype loads = m_backend.requestsTo(u"GET"_s, listingViewPath).size();
        state->chooseYear(state->year());
        QCOMPARE(m_backend.requestsTo(u"GET"_s, listingViewPath).size(), loads);
        // The choice runs from the current year down to six years before, for example 2024 to
        // 2018. It is anchored on today: the year chosen at this point is two years back and the
        // list has not moved.
        QCOMPARE(state->years().size(), 7);
        QCOMPARE(state->years().first().toInt(), QDate::currentDate().year());
        QCOMPARE(state->years().last().toInt(), QDate::currentDate().year() - 6);
    }

    // Amounts may come as a number or as text with a comma or a point for the decimals. What
    // cannot be read counts as 0, and a boolean is not taken for 1.
    void documentAmounts_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("number") << QJsonValue(12.5) << 12.5;
        QTest::newRow("comma text") << QJsonValue(u"12,50"_s) << 12.5;
        QTest::newRow("point text") << QJsonValue(u"-3.25"_s) << -3.25;
        QTest::newRow("null") << QJsonValue() << 0.0;
        QTest::newRow("unreadable") << QJsonValue(u"n/a"_s) << 0.0;
        QTest::newRow("boolean") << QJsonValue(true) << 0.0;
    }
    void documentAmounts()
    {
        QFETCH(QJsonValue, value);
        QFETCH(double, expected);
        QCOMPARE(CustomerListingViewState::documentAmount(value), expected);
    }

    void loadFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("server error") << 500 << QByteArray("{\"message\":\"Erreur\"}");
        // The status says success but the body is not JSON; it has to end in the same error as a
        // refused request, not in an empty listing.
        QTest::newRow("unreadable answer") << 200 << QByteArray("<html>oops</html>");
    }
    void loadFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // A good load comes first, so that the failure meets a state that already holds a listing
        // and the test can see what is kept.
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s) }, {}));
        auto state = makeState();
        loaded(*state);
        m_backend.setFault(u"GET"_s, listingViewPath, Fault::raw(status, body));
        loaded(*state);
        // The page's own sentence is shown, not the "Erreur" that the server sent.
        QCOMPARE(state->error(), u"Impossible de charger le listing."_s);
        // The last listing stays for the header and figures; a retry clears the error.
        QCOMPARE(state->sectionCount(), 1);
        m_backend.clearFaults();
        loaded(*state);
        QCOMPARE(state->error(), QString());
    }

    // Two loads overlap and the first to leave is the last to be answered. The slow one is due
    // about 600 ms after the start; the second, sent at about 50 ms for another year, is answered
    // at once with 2 clients.
    void olderAnswerOfAnotherYearIsDropped()
    {
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s) }, {}));
        auto state = makeState();
        m_backend.setFault(u"GET"_s, listingViewPath, Fault::delay(600));
        state->setContext(&m_services->pageContext()); // the first load
        // Runs the event loop so that the first request reaches the backend while the delay is
        // still set; otherwise it would meet the quick answer set next and nothing would overlap.
        QTest::qWait(50);
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s), listingViewRow(2, u"Deux"_s, u"BE"_s, u"Belgique"_s) }, {}));
        state->chooseYear(state->year() - 1);
        QTRY_VERIFY_WITH_TIMEOUT(!state->loading(), 5000);
        QCOMPARE(state->sectionCount(), 2);
        // Counted from the end of the second load, 800 ms goes well past the 600 ms of the first
        // answer, so the check below comes after its arrival.
        QTest::qWait(800); // the slow answer arrives and is dropped
        QCOMPARE(state->sectionCount(), 2);
    }

    void exportsAreSerialisedAndReported()
    {
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s), listingViewRow(2, u"Deux"_s, u"BE"_s, u"Belgique"_s) }, {}));
        auto state = makeState();
        loaded(*state);
        // Leaves one row in the table, yet the toast and the file below must hold both clients.
        state->setSearch(u"deux"_s); // the export covers the whole section
        m_dialog->answer = m_dir.filePath(u"listing.xml"_s);
        // An export reads the shop before it opens the dialog. Delaying that answer keeps the
        // state busy long enough for the two calls that must be ignored.
        m_backend.setFault(u"GET"_s, u"/api/mobile/shop/show"_s, Fault::delay(300));
        state->exportListing(u"xml"_s);
        QVERIFY(state->busy());
        state->exportListing(u"xlsx"_s); // ignored while busy
        state->sendByEmail(); // ignored while busy
        QTRY_VERIFY_WITH_TIMEOUT(!state->busy(), 5000);
        // Ignored means dropped, not queued: once the first export is over, a single dialog has
        // been opened and no e-mail request has left.
        QCOMPARE(m_dialog->opened, 1);
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers/listing/export-email"_s).size(), 0);
        QCOMPARE(lastToast(), u"Listing exporté (2 clients)."_s);
        QFile file(m_dialog->answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(file.readAll());
        QVERIFY(xml.contains(u"<Name>Un</Name>"_s) && xml.contains(u"<Name>Deux</Name>"_s));

        // The shop is read once; a cancelled dialog says nothing.
        const ToastsSince toasts;
        m_dialog->answer.clear();
        state->exportListing(u"xlsx"_s);
        // The count of dialogs goes on from the first export, so 2 shows that this one got as far
        // as asking for a path before it was cancelled.
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->opened == 2 && !state->busy(), 5000);
        QCOMPARE(toasts.count(), 0);
        QCOMPARE(m_backend.requestsTo(u"GET"_s, u"/api/mobile/shop/show"_s).size(), 1);
    }

    void exportFailureIsAnErrorToast()
    {
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s) }, {}));
        auto state = makeState();
        loaded(*state);
        // The shop is kept by the state that read it, so the new state of this test asks for it
        // again and meets this failure.
        m_backend.setFault(u"GET"_s, u"/api/mobile/shop/show"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        state->exportListing(u"xlsx"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!state->busy(), 5000);
        QCOMPARE(lastToast(), u"Export impossible."_s);
        QCOMPARE(lastToastType(), int(ZvToasts::Error));
        // The failure comes before the choice of a file: the user is not asked for a path that
        // could not be used.
        QCOMPARE(m_dialog->opened, 0);
        // An unwritable path fails the save the same way.
        m_backend.clearFaults();
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s) }, {}));
        // The folder does not exist, so the file cannot be created.
        m_dialog->answer = m_dir.filePath(u"missing/folder/listing.xlsx"_s);
        state->exportListing(u"xlsx"_s);
        // The toast's text is the same as for the first failure. The opened dialog is what tells
        // the two apart, and it also shows that the failed read of the shop was not kept: this
        // export read it anew.
        QTRY_VERIFY_WITH_TIMEOUT(m_dialog->opened == 1 && !state->busy(), 5000);
        QCOMPARE(lastToast(), u"Export impossible."_s);
    }

    void emailRequest_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("type");
        QTest::newRow("with recipient") << 200 << QJsonObject { { u"success"_s, true }, { u"recipient"_s, u"compta@exemple.be"_s } }
                                        << u"Listing CSV envoyé à compta@exemple.be."_s << int(ZvToasts::Success);
        QTest::newRow("without recipient") << 200 << QJsonObject { { u"success"_s, true } } << u"Listing CSV envoyé."_s << int(ZvToasts::Success);
        // A refusal can come with status 200 and `success` false. The server's message is shown
        // when there is one, and the page's own text otherwise; a 422 shows its message too,
        // unlike a failed load or export.
        QTest::newRow("refused with message") << 200 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Aucune adresse."_s } } << u"Aucune adresse."_s
                                              << int(ZvToasts::Error);
        QTest::newRow("refused without message") << 200 << QJsonObject { { u"success"_s, false } } << u"Envoi impossible."_s << int(ZvToasts::Error);
        QTest::newRow("server error") << 422 << QJsonObject { { u"message"_s, u"L'année est obligatoire."_s } } << u"L'année est obligatoire."_s
                                      << int(ZvToasts::Error);
    }
    void emailRequest()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, toast);
        QFETCH(int, type);
        // The intracom section is chosen so that the type in the request's body is seen to follow
        // the state rather than a national default.
        auto state = makeState(true);
        loaded(*state);
        m_backend.setFault(u"POST"_s, u"/api/mobile/customers/listing/export-email"_s, Fault::json(status, answer));
        state->sendByEmail();
        QVERIFY(state->busy());
        QTRY_VERIFY_WITH_TIMEOUT(!state->busy(), 5000);
        QCOMPARE(lastToast(), toast);
        QCOMPARE(lastToastType(), type);
        const auto sent = m_backend.requestsTo(u"POST"_s, u"/api/mobile/customers/listing/export-email"_s);
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QCOMPARE(body.value(u"type"_s).toString(), u"intracom"_s);
        QCOMPARE(body.value(u"year"_s).toInteger(), qint64(state->year()));
    }

    void standInSendsTheListingToTheUser()
    {
        auto state = makeState();
        loaded(*state);
        state->sendByEmail();
        QTRY_VERIFY_WITH_TIMEOUT(!state->busy(), 5000);
        QVERIFY2(lastToast().startsWith(u"Listing CSV envoyé à "_s) && lastToast().contains(u'@'), qPrintable(lastToast()));
        QCOMPARE(lastToastType(), int(ZvToasts::Success));
    }

    void issuerFromTheShop_data()
    {
        QTest::addColumn<QJsonObject>("shop");
        QTest::addColumn<QString>("shopName");
        QTest::addColumn<QString>("companyName");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("country");
        // A row per source of the issuer's fields. The first has the preferred keys. The second
        // lacks them: the company also serves as the shop's name, and vat_number and shop_address
        // step in. In the third an empty company counts as missing and gives way to the name. A
        // country that is absent or unknown, such as 99, gives BE.
        QTest::newRow("main keys") << QJsonObject { { u"name"_s, u"Boutique"_s }, { u"company"_s, u"Société SA"_s }, { u"company_identification"_s, u"BE1"_s },
            { u"address"_s, u"Rue 1"_s }, { u"country_id"_s, 3 } }
                                   << u"Boutique"_s << u"Société SA"_s << u"BE1"_s << u"Rue 1"_s << u"LU"_s;
        QTest::newRow("fallback keys") << QJsonObject { { u"company"_s, u"Société SA"_s }, { u"vat_number"_s, u"BE2"_s }, { u"shop_address"_s, u"Rue 2"_s } }
                                       << u"Société SA"_s << u"Société SA"_s << u"BE2"_s << u"Rue 2"_s << u"BE"_s;
        QTest::newRow("empty company, unknown country") << QJsonObject { { u"name"_s, u"Boutique"_s }, { u"company"_s, u""_s }, { u"country_id"_s, 99 } }
                                                        << u"Boutique"_s << u"Boutique"_s << QString() << QString() << u"BE"_s;
    }
    void issuerFromTheShop()
    {
        QFETCH(QJsonObject, shop);
        QFETCH(QString, shopName);
        QFETCH(QString, companyName);
        QFETCH(QString, vat);
        QFETCH(QString, street);
        QFETCH(QString, country);
        Country fr;
        fr.id = 3;
        fr.code = u"FR"_s;
        Country lu;
        lu.id = 3; // several with the shop's id: the last one gives the code
        lu.code = u"LU"_s;
        // A static function of the shop and the countries, so neither the backend nor a loaded
        // state takes part.
        const ListingIssuer issuer = CustomerListingViewState::issuerFrom(Shop::fromJson(shop), { fr, lu });
        QCOMPARE(issuer.shopName, shopName);
        QCOMPARE(issuer.companyName, companyName);
        QCOMPARE(issuer.vatNumber, vat);
        QCOMPARE(issuer.street, street);
        QCOMPARE(issuer.countryCode, country);
        QCOMPARE(issuer.email, QString());
    }

    void viewShowsLoadingTableEmptyAndError()
    {
        serve(listingViewAnswer({ listingViewRow(1, u"Un"_s, u"BE"_s, u"Belgique"_s) }, {}));
        QmlScene scene(1280, 1000);
        QVERIFY2(scene.load(listingViewScene), qPrintable(scene.errors().join(u'\n')));
        // Before the answer (it cannot arrive before the event loop runs again).
        QVERIFY(findVisibleItem(scene.root(), u"listingLoading"_s));
        // There is nothing to export before the first answer, so the button is visible but
        // disabled until the table shows.
        QVERIFY(!findVisibleItem(scene.root(), u"listingExportXlsx"_s)->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"listingTable"_s), 5000);
        QVERIFY(findVisibleItem(scene.root(), u"listingRow_1"_s));
        QVERIFY(findVisibleItem(scene.root(), u"listingExportXlsx"_s)->isEnabled());
        QCOMPARE(findVisibleItem(scene.root(), u"listingTotalRow"_s)->property("text").toString(), u"Total (1 client)"_s);
        QVERIFY(!findVisibleItem(scene.root(), u"listingEmpty"_s));
        // The type toggle asks the host for the other listing.
        QQuickItem* toggle = findVisibleItem(scene.root(), u"listingToggleType"_s);
        QVERIFY(toggle);
        // A real click at the button's place in the window, so the item has to be laid out and
        // able to receive the mouse, not just present.
        QTest::mouseClick(&scene.window(), Qt::LeftButton, {}, windowPoint(toggle));
        QTRY_COMPARE(scene.root()->property("toggles").toInt(), 1);

        // The state belongs to the view, which made it; the test takes it from the view's property
        // to search and reload without going through the fields.
        auto* state = qobject_cast<CustomerListingViewState*>(scene.root()->findChild<QObject*>(u"view"_s)->property("viewState").value<QObject*>());
        QVERIFY(state);
        state->setSearch(u"personne"_s);
        QTRY_VERIFY(findVisibleItem(scene.root(), u"listingEmpty"_s));
        // The total row goes with the table's rows, although the state's total text would still
        // count the whole section.
        QVERIFY(!findVisibleItem(scene.root(), u"listingTotalRow"_s));

        m_backend.setFault(u"GET"_s, listingViewPath, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        state->load();
        QTRY_VERIFY_WITH_TIMEOUT(findVisibleItem(scene.root(), u"listingError"_s), 5000);
        // The state keeps its last listing after a failed load, but the view shows the error in
        // place of the table.
        QVERIFY(!findVisibleItem(scene.root(), u"listingTable"_s));
        QVERIFY(findVisibleItem(scene.root(), u"opsErrorRetry"_s));
    }

    // Last: it ends the session.
    void unauthorisedLoadEndsTheSession()
    {
        // Qt Test runs the tests in the order of their declaration and init does not sign in
        // again, so a test placed after this one would start without a session.
        auto state = makeState();
        m_backend.setFault(u"GET"_s, listingViewPath, Fault::unauthorized());
        // The context is attached directly instead of through loaded(), which waits for the
        // loading to end: after a 401 it does not end, and the wait would time out.
        state->setContext(&m_services->pageContext());
        QTRY_VERIFY_WITH_TIMEOUT(m_services->session().state() != SessionState::signedIn, 5000);
        // The page stays as it is (loading, no error) while the router leaves it.
        QVERIFY(state->loading());
        QVERIFY(!state->hasError());
    }
};

ORVANTIS_TEST_MAIN(TestClientListingView)
#include "tst_client_listing_view.moc"
