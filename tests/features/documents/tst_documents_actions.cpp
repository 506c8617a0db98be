#include "acting_actions.h"
#include "answered_dialogs.h"
#include "await.h"
#include "core/api_client.h"
#include "core/files/save_file.h"
#include "core/files/spreadsheet_reader.h"
#include "core/i18n.h"
#include "data/repositories/documents_repository.h"
#include "features/documents/actions/document_list_actions.h"
#include "features/documents/list/documents_bulk_state.h"
#include "last_toast.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A row from here has no token and is not marked as submitted. The submit tests rely on that:
// without a token a row is not a candidate. Pass canDelete as false for a locked document.
DocumentSummary row(qint64 id, const QString& number, bool canDelete = true)
{
    DocumentSummary summary;
    summary.id = id;
    summary.documentNumber = number;
    summary.canDelete = canDelete;
    return summary;
}

TrashedDocument trashed(qint64 id, const QString& number = {})
{
    TrashedDocument document;
    document.id = id;
    document.documentNumber = number;
    return document;
}

} // namespace

/** The list's bulk actions, the trash and the export by period, against the stand-in backend. */
class TestDocumentsActions : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the backend outlives those that talk to it, the
    // network manager outlives the client, and the client outlives the repository built on it.
    // Keep the declarations in this order.
    StandInBackend m_backend;
    QNetworkAccessManager m_network;
    std::unique_ptr<ApiClient> m_client;
    std::unique_ptr<DocumentsRepository> m_documents;
    // Points into *m_page, as does m_openDialog. Both go stale when the page is replaced, so
    // signInAgain() sets them again together with it.
    AnsweredSaveDialog* m_dialog = nullptr; // the page context's dialogs
    AnsweredOpenDialog* m_openDialog = nullptr;
    std::unique_ptr<TestPageContext> m_page; // the actions' page context, signed in on the stand-in
    QTemporaryDir m_dir;
    AnsweredDialogs m_dialogs; // confirmations and modals close with true unless a test says otherwise

    // The state keeps working on the context of the current m_page, which is handed over by
    // address. Drop the state before the page is replaced. Making a new state for each test also
    // means that no busy flag or signal count carries over.
    std::unique_ptr<DocumentsBulkState> makeState()
    {
        auto state = std::make_unique<DocumentsBulkState>();
        state->setContext(&m_page->context);
        return state;
    }
    ActingPage m_acting; // the state whose act sends the actions' writes
    // Built anew on each call from the current page and dialog, so it stays right after
    // signInAgain(). The page argument is the QObject the action runs for; the tests pass a local
    // one that lives until the awaited action is done.
    DocumentActionsContext context(QObject* page) { return actingActionsContext(m_acting, m_page->context, m_documents.get(), m_dialog, page); }
    [[nodiscard]] ZvToastModel::Entry lastToast() const { return lastToastEntry(); }
    // Takes the path without the API prefix and adds it, as sent() does. Calls made directly on
    // m_backend need the full path. A reply is tied to its method and path, so the order in which
    // a test registers them does not matter.
    void fault(const QString& method, const QString& path, Fault f) { m_backend.setFault(method, u"/api/mobile"_s + path, std::move(f)); }
    // Counts the requests recorded since init() last cleared them, including the ones that got a
    // scripted error.
    qsizetype sent(const QString& method, const QString& path) const { return m_backend.requestsTo(method, u"/api/mobile"_s + path).size(); }
    QList<TrashedDocument> trash() { return await(m_documents->trash()); }
    /** A new signed-in page context, after a test whose 401 ended the session. */
    void signInAgain()
    {
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"page.ini"_s));
        m_dialog = &m_page->saveDialog;
        m_openDialog = &m_page->openDialog;
    }

private Q_SLOTS:
    // The order matters: the backend has to be listening before its base URL is read, and the
    // client needs its token before the repository makes calls through it. A failed QVERIFY here
    // makes Qt Test skip the test functions.
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_client = std::make_unique<ApiClient>(&m_network, m_backend.apiBaseUrl());
        m_client->setToken(m_backend.issueToken());
        m_documents = std::make_unique<DocumentsRepository>(*m_client);
        signInAgain();
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase()
    {
        // The dialogs are detached while the page still exists; the page then goes before the
        // backend it is signed in on.
        m_dialogs.detach();
        m_page.reset();
    }
    // Qt Test calls this before each test function and before each row of a table-driven one.
    // Counts such as "one dialog opened" or "no request sent" are therefore exact numbers and not
    // differences.
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        // Set after reset(), so confirming is the default whatever the previous test answered. The
        // save dialog starts without a path, which amounts to a cancelled choice.
        m_dialogs.answer = true;
        m_dialog->answer.clear();
        m_dialog->opened = 0;
        *m_openDialog = AnsweredOpenDialog {};
        m_page->opener.opened.clear();
    }

    // A 500 and a 200 whose body says success false both count as refused, so three rows give 1
    // deleted and 2 not. The mix of both outcomes makes it a warning, and the refusals do not keep
    // the list from reloading.
    void bulkDeleteCountsOnlyWhatWentThrough()
    {
        auto state = makeState();
        QSignalSpy refresh(state.get(), &DocumentsBulkState::refreshRequested);
        QSignalSpy cleared(state.get(), &DocumentsBulkState::selectionCleared);
        const QList<DocumentSummary> rows { row(101, u"F-1"_s), row(102, u"F-2"_s), row(103, u"F-3"_s) };
        fault(u"DELETE"_s, u"/documents/102"_s, Fault::json(500, QJsonObject { { u"message"_s, u"Erreur"_s } }));
        fault(u"DELETE"_s, u"/documents/101"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        fault(u"DELETE"_s, u"/documents/103"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Verrouillé"_s } }));
        await(state->bulkDelete(rows));
        QCOMPARE(m_dialogs.opened, 1);
        // Three requests for three rows: a refusal does not stop the loop, unlike the 401 in
        // bulkDeleteStopsWhenTheSessionEnds().
        QCOMPARE(sent(u"DELETE"_s, u"/documents/101"_s) + sent(u"DELETE"_s, u"/documents/102"_s) + sent(u"DELETE"_s, u"/documents/103"_s), 3);
        QCOMPARE(lastToast().type, int(ZvToasts::Warning));
        QCOMPARE(lastToast().message, u"1 document(s) supprimé(s). 2 n'ont pas pu être supprimé(s)."_s);
        // One reload and one clearing for the whole batch, not one per deleted row.
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(cleared.size(), 1);
        QVERIFY(!state->busy());
    }

    // With nothing deleted the toast turns from a warning into an error, and the text drops the
    // counts.
    void bulkDeleteAllRefusedIsAnError()
    {
        auto state = makeState();
        fault(u"DELETE"_s, u"/documents/101"_s, Fault::json(500, QJsonObject {}));
        await(state->bulkDelete({ row(101, u"F-1"_s) }));
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
        QCOMPARE(lastToast().message, u"Aucun document n'a pu être supprimé."_s);
    }

    // A 401 on the first row means that the following ones would fail as well, so the second
    // document is not tried. No toast appears, since the end of the session is handled elsewhere.
    void bulkDeleteStopsWhenTheSessionEnds()
    {
        auto state = makeState();
        fault(u"DELETE"_s, u"/documents/101"_s, Fault::json(401, QJsonObject { { u"message"_s, u"Unauthenticated."_s } }));
        const ToastsSince toasts;
        await(state->bulkDelete({ row(101, u"F-1"_s), row(102, u"F-2"_s) }));
        QCOMPARE(sent(u"DELETE"_s, u"/documents/102"_s), 0);
        // The session may change state a little after the awaited action has returned, so this
        // waits for it instead of checking once.
        QTRY_VERIFY(m_page->session.state() != SessionState::signedIn);
        QCOMPARE(toasts.count(), 0);
        QVERIFY(!state->busy());
        // The state holds the address of the context in m_page, so it has to go before
        // signInAgain() destroys that page.
        state.reset();
        signInAgain();
    }

    void bulkDeleteLockedOrCancelledSendsNothing()
    {
        auto state = makeState();
        // One locked row holds back the whole selection: a warning appears, and the confirmation
        // is not even opened.
        await(state->bulkDelete({ row(101, u"F-1"_s), row(102, u"F-2"_s, false) }));
        QCOMPARE(lastToast().type, int(ZvToasts::Warning));
        QCOMPARE(m_dialogs.opened, 0);
        m_dialogs.answer = false;
        QSignalSpy refresh(state.get(), &DocumentsBulkState::refreshRequested);
        await(state->bulkDelete({ row(101, u"F-1"_s) }));
        // Still 1 after two calls, because the locked selection above opened nothing. The refusal
        // to confirm then ends the action without a request or a reload.
        QCOMPARE(m_dialogs.opened, 1);
        QCOMPARE(sent(u"DELETE"_s, u"/documents/101"_s), 0);
        QCOMPARE(refresh.size(), 0);
    }

    void restoreCountsOnlySuccesses()
    {
        QList<TrashedDocument> inTrash = trash();
        // Guards the indexes 0 and 1 used below: a failed QVERIFY leaves the test at once.
        QVERIFY(inTrash.size() >= 2);
        auto state = makeState();
        QSignalSpy refresh(state.get(), &DocumentsBulkState::refreshRequested);
        const QList<TrashedDocument> rows { inTrash[0], trashed(999999, u"X"_s), inTrash[1] };
        await(state->bulkRestore(rows));
        QCOMPARE(lastToast().type, int(ZvToasts::Warning));
        QCOMPARE(lastToast().message, u"2 document(s) restauré(s). 1 n'ont pas pu être restauré(s)."_s);
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(trash().size(), inTrash.size() - 2);
    }

    // The replies all come with HTTP 200, so the toast and the result depend on the body alone: a
    // server message is used as it is, otherwise the text is made from the lists of deleted and
    // failed documents, and a bare refusal falls back to a general sentence.
    void batchToasts_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("result");
        // The objects are empty because the length of the list is what counts: two entries read as
        // two documents deleted.
        const QJsonArray two { QJsonObject {}, QJsonObject {} };
        QTest::newRow("success with message") << QJsonObject { { u"success"_s, true }, { u"message"_s, u"C'est fait"_s } } << int(ZvToasts::Success)
                                              << u"C'est fait"_s << true;
        QTest::newRow("success, two deleted, no message") << QJsonObject { { u"success"_s, true }, { u"data"_s, QJsonObject { { u"deleted"_s, two } } } }
                                                          << int(ZvToasts::Success) << u"2 document(s) supprimé(s) définitivement."_s << true;
        QTest::newRow("nothing deleted, one refused") << QJsonObject { { u"success"_s, false },
            { u"data"_s,
                QJsonObject { { u"deleted"_s, QJsonArray {} },
                    { u"failed"_s, QJsonArray { QJsonObject { { u"number"_s, u"F-9"_s }, { u"reason"_s, u"payée"_s } } } } } } }
                                                      << int(ZvToasts::Error) << u"F-9 : payée"_s << false;
        // The reply lists no deleted documents, so the 1 has to come from elsewhere: it matches
        // the two ids sent less the one refusal. The bare 3 in the failed list is not an object
        // and is left out of the count.
        QTest::newRow("some deleted, one refused") << QJsonObject { { u"success"_s, true },
            { u"data"_s, QJsonObject { { u"failed"_s, QJsonArray { QJsonObject { { u"number"_s, u"F-9"_s }, { u"reason"_s, u"payée"_s } }, 3 } } } } }
                                                   << int(ZvToasts::Warning) << u"1 document(s) supprimé(s) définitivement. 1 refusé(s). F-9 : payée"_s << true;
        QTest::newRow("refused without anything") << QJsonObject { { u"success"_s, false } } << int(ZvToasts::Error) << u"L'action a échoué."_s << false;
    }
    void batchToasts()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, result);
        fault(u"POST"_s, u"/document-actions/force-delete"_s, Fault::json(200, answer));
        QObject page;
        const bool deleted = await(DocumentListActions::forceDelete(context(&page), { { 5, u"F-5"_s }, { 6, u"F-6"_s } }));
        QCOMPARE(deleted, result);
        QCOMPARE(lastToast().type, type);
        QCOMPARE(lastToast().message, message);
        // Both ids go out in a single request, as numbers and in the order of the selection.
        QCOMPARE(m_backend.requestsTo(u"POST"_s, u"/api/mobile/document-actions/force-delete"_s).last().json().value(u"ids"_s).toArray(), QJsonArray({ 5, 6 }));
    }

    // 51 documents are one over the limit for deletion and for the ZIP, 11 are one over the limit
    // for e-mails. The check comes before the confirmation and before the network, so neither the
    // dialogs nor the backend notice anything.
    void limitsAreCheckedBeforeAnyRequest()
    {
        QObject page;
        QList<DocumentListTarget> many;
        for (int i = 1; i <= 51; ++i)
            many.append({ i, QString() });
        QVERIFY(!await(DocumentListActions::forceDelete(context(&page), many)));
        QCOMPARE(lastToast().message, u"Sélectionnez au maximum 50 documents à la fois."_s);
        QVERIFY(!await(DocumentListActions::sendEmails(context(&page), many.first(11))));
        QCOMPARE(lastToast().message, u"Sélectionnez au maximum 10 documents à la fois."_s);
        // This list is the id 1 repeated 51 times. It is refused as well, so the limit applies to
        // the entries and not to the distinct ids.
        await(DocumentListActions::downloadZip(context(&page), QList<qint64>(51, 1), u"pdf"_s, u"invoices"_s));
        QCOMPARE(m_dialogs.opened, 0);
        QCOMPARE(m_backend.requests().size(), 0);
    }

    void excelExportWritesTheRows()
    {
        auto state = makeState();
        DocumentSummary first = row(101, u"F-2026-001"_s);
        // With both names filled the customer's name goes into the cell. The second document has
        // an empty customer name, and its company takes that place.
        first.customerName = u"Jean Dupont"_s;
        first.company = u"Dupont SPRL"_s;
        first.companyIdentification = u"BE0123456789"_s;
        first.date = QDateTime(QDate(2026, 3, 5), QTime(10, 0));
        first.dueDate = QDateTime(QDate(2026, 4, 4), QTime(0, 0));
        first.status = u"sent"_s;
        first.total = 121.1; // in doubles 121.1 + 242.2 is 363.29999999999995, 0.1 + 0.2 is 0.30000000000000004
        first.remaining = 0.1;
        DocumentSummary second = row(102, u"F-2026-002"_s);
        second.customerName = u""_s;
        second.company = u"Garage Delvaux"_s;
        second.status = u"Payée"_s;
        second.total = 242.2;
        second.remaining = 0.2;
        m_dialog->answer = m_dir.filePath(u"factures.xlsx"_s);
        await(state->bulkExportXls({ first, second }, u"Factures de vente et notes de crédit"_s));
        QCOMPARE(m_dialog->opened, 1);
        QCOMPARE(lastToast().type, int(ZvToasts::Success));
        QVERIFY(!state->busy());
        // The file is read back with the application's own spreadsheet reader, so the comparison
        // covers what a later import would see: amounts as plain numbers, dates as day-month-year,
        // and empty cells where a document has no date or company number. The last row carries the
        // sums under the two amount columns.
        QFile file(m_dialog->answer);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(parseSpreadsheet(file.fileName(), bytes),
            SheetTable({ { u"Numéro"_s, u"Client / Fournisseur"_s, u"N° d'entreprise"_s, u"Date d'émission"_s, u"Échéance"_s, u"Statut"_s, u"Montant TTC"_s,
                             u"Reste à payer"_s },
                { u"F-2026-001"_s, u"Jean Dupont"_s, u"BE0123456789"_s, u"05-03-2026"_s, u"04-04-2026"_s, u"sent"_s, u"121.1"_s, u"0.1"_s },
                { u"F-2026-002"_s, u"Garage Delvaux"_s, QString(), QString(), QString(), u"Payée"_s, u"242.2"_s, u"0.2"_s },
                { QString(), QString(), QString(), QString(), QString(), u"Total"_s, u"363.3"_s, u"0.3"_s } }));
        // An xlsx file is a ZIP of XML parts, and the sheet's name stands in the workbook part,
        // outside the cells compared above. The title is cut to 31 characters, the most that the
        // format allows for a sheet name, which here ends just after the c of "crédit".
        for (const auto& [name, part] : readZip(bytes)) {
            if (name == u"xl/workbook.xml"_s)
                QVERIFY(part.contains("<sheet name=\"Factures de vente et notes de c\""));
        }

        await(state->bulkExportXls({}, u"Factures"_s)); // no rows: nothing asked, nothing written
        QCOMPARE(m_dialog->opened, 1);
    }

    // A document without a number appears as "#" and its id. Up to eight names are written out and
    // the rest are counted: ten targets give eight names and "2 autre(s)".
    void namesOfAConfirmation()
    {
        QList<DocumentListTarget> ten;
        for (int i = 1; i <= 10; ++i)
            ten.append({ i, i == 1 ? QString() : u"F-%1"_s.arg(i) });
        // names() returns a value meant to be filled into a longer sentence. A template holding
        // nothing but the placeholder brings out its text alone.
        const auto filled = [](const QVariant& names) { return zvFill(u"{names}"_s, { { u"names"_s, names } }); };
        QCOMPARE(filled(DocumentListActions::names(ten.first(2))), u"#1, F-2"_s);
        QCOMPARE(filled(DocumentListActions::names(ten)), u"#1, F-2, F-3, F-4, F-5, F-6, F-7, F-8 et 2 autre(s)"_s);
    }

    // A failure that concerns every e-mail stops the loop at the first: a 401 ends the session (no toast), a missing
    // action shows its notice, a throttled server its message.
    void emailLoopStopsOnAFailureOfAll_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("toast");
        QTest::newRow("429") << 429 << u"Trop de requêtes"_s;
        QTest::newRow("404") << 404 << u"Action indisponible pour le moment : le serveur n'a pas encore reçu la mise à jour."_s;
        QTest::newRow("401 ends the session") << 401 << QString();
    }
    void emailLoopStopsOnAFailureOfAll()
    {
        QFETCH(int, status);
        QFETCH(QString, toast);
        QObject page;
        // Sending begins with a preview that says which documents can go. Both are marked as
        // sendable, so a loop that did not stop would make a second request, and the count of 1
        // below would fail.
        fault(u"GET"_s, u"/document-actions/email-preview"_s,
            Fault::json(200,
                QJsonObject { { u"data"_s,
                    QJsonObject { { u"documents"_s,
                        QJsonArray {
                            QJsonObject { { u"id"_s, 1 }, { u"can_send"_s, true } }, QJsonObject { { u"id"_s, 3 }, { u"can_send"_s, true } } } } } } }));
        // The same message comes with each status, which shows where it is used: the 429 toast
        // repeats it, the 404 toast puts the notice about the missing action in its place, and the
        // 401 shows nothing.
        fault(u"POST"_s, u"/document-actions/send-email"_s, Fault::json(status, QJsonObject { { u"message"_s, u"Trop de requêtes"_s } }));
        const ToastsSince toasts;
        QVERIFY(!await(DocumentListActions::sendEmails(context(&page), { { 1, u"F-1"_s }, { 3, u"F-3"_s } })));
        QCOMPARE(sent(u"POST"_s, u"/document-actions/send-email"_s), 1); // the loop stops at once
        if (toast.isEmpty()) {
            QTRY_VERIFY(m_page->session.state() != SessionState::signedIn);
            QCOMPARE(toasts.count(), 0);
            // The 401 closed the shared session. A new page is needed before the next test, and
            // the toast checks below do not apply to this row.
            signInAgain();
            return;
        }
        QCOMPARE(toasts.count(), 1); // the failure report, no summary
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
        QCOMPARE(lastToast().message, toast);
    }

    void emailsWithOneRefusalWarn()
    {
        QObject page;
        // The preview decides what is sent, not the selection: document 2 is not in it, and the
        // entry with the id "x" cannot be read as a number, so one e-mail is tried.
        fault(u"GET"_s, u"/document-actions/email-preview"_s,
            Fault::json(200,
                QJsonObject { { u"data"_s,
                    QJsonObject { { u"documents"_s,
                        QJsonArray {
                            QJsonObject { { u"id"_s, 1 }, { u"can_send"_s, true } }, QJsonObject { { u"id"_s, u"x"_s }, { u"can_send"_s, true } } } } } } }));
        fault(u"POST"_s, u"/document-actions/send-email"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Pas d'adresse"_s } }));
        QVERIFY(!await(DocumentListActions::sendEmails(context(&page), { { 1, u"F-1"_s }, { 2, u"F-2"_s } })));
        QCOMPARE(sent(u"POST"_s, u"/document-actions/send-email"_s), 1); // the id "x" does not parse
        // The unreadable entry is not counted as a refusal: 0 sent and 1 refused, followed by the
        // server's reason. With nothing sent the type is an error.
        QCOMPARE(lastToast().message, u"0 e-mail(s) envoyé(s). 1 refusé(s). Pas d'adresse"_s);
        QCOMPARE(lastToast().type, int(ZvToasts::Error));
    }

    // Three ways a ZIP download can end. A "%1" in the expected message stands for the chosen
    // path, which is not known until the test runs. After a cancelled save dialog the last toast
    // is still the one about the preparation: giving up is not reported as a failure.
    void downloads_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("saved") << QByteArray("PK\x03\x04zip") << true << int(ZvToasts::Success) << u"Fichier enregistré : %1"_s;
        QTest::newRow("empty body") << QByteArray() << true << int(ZvToasts::Error) << u"Téléchargement impossible."_s;
        QTest::newRow("dialog cancelled") << QByteArray("PK\x03\x04zip") << false << int(ZvToasts::Info) << u"Préparation du téléchargement..."_s;
    }
    void downloads()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, choose);
        QFETCH(int, type);
        QFETCH(QString, message);
        // The row's tag goes into the file name, so "dialog cancelled" looks for
        // out-dialog-cancelled.zip. A shared name would let the file saved by the first row pass
        // for one written by a later row, since m_dir lives as long as the class.
        const QString path = m_dir.filePath(u"out-%1.zip"_s.arg(QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-')));
        m_dialog->answer = choose ? path : QString();
        fault(u"GET"_s, u"/document-actions/zip"_s, Fault::raw(200, body, "application/zip"));
        auto state = makeState();
        await(state->bulkZip({ 1, 2 }, u"pdf"_s));
        QCOMPARE(lastToast().type, type);
        QCOMPARE(lastToast().message, message.contains(u"%1"_s) ? message.arg(path) : message);
        QCOMPARE(QFile::exists(path), choose && !body.isEmpty());
        // The save dialog opens once the content has arrived. An empty body is therefore reported
        // without asking for a place to save it.
        QCOMPARE(m_dialog->opened, body.isEmpty() ? 0 : 1);
        QVERIFY(!state->busy());
    }

    // The header's "Télécharger": one selected document opens its own PDF; several, or the trash's, are a ZIP of PDFs.
    void downloadOneOrSeveral_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("trash");
        QTest::addColumn<bool>("zip");
        QTest::newRow("one document: its PDF") << 1 << false << false;
        QTest::newRow("two documents: a ZIP") << 2 << false << true;
        QTest::newRow("one in the trash: a ZIP") << 1 << true << true;
    }
    void downloadOneOrSeveral()
    {
        QFETCH(int, rows);
        QFETCH(bool, trash);
        QFETCH(bool, zip);
        // The name depends on the number of rows, so both one-document cases use download-1.zip.
        // The PDF case expects no such file and has to run before the trash case, which leaves one
        // behind.
        const QString path = m_dir.filePath(u"download-%1.zip"_s.arg(rows));
        m_dialog->answer = path;
        fault(u"GET"_s, u"/document-actions/zip"_s, Fault::raw(200, QByteArray("PK\x03\x04zip"), "application/zip"));
        QList<DocumentSummary> selected;
        for (int i = 0; i < rows; ++i) {
            // The number is padded to three digits, so the first document is FAC-2026-010, the
            // name expected for its PDF further down.
            DocumentSummary document = row(10 + i, u"FAC-2026-%1"_s.arg(10 + i, 3, 10, QChar(u'0')));
            // The stored files live beside the API and not under it, so "/api/mobile" is cut from
            // the end of the base URL before the storage path is added.
            document.files.viewUrl = m_backend.apiBaseUrl().chopped(QStringLiteral("/api/mobile").size()) + u"/storage/documents/10/view.pdf"_s;
            selected.append(document);
        }
        auto state = makeState();
        await(state->bulkDownload(selected, trash));
        QCOMPARE(sent(u"GET"_s, u"/document-actions/zip"_s), zip ? 1 : 0);
        QCOMPARE(QFile::exists(path), zip);
        QCOMPARE(m_page->opener.opened.size(), zip ? 0 : 1);
        // toLocalFile() is empty for a web address. The check therefore proves that the PDF was
        // first fetched to disk under the document's number, and that the local copy was opened,
        // not the view URL.
        if (!zip)
            QVERIFY(m_page->opener.opened.first().toLocalFile().endsWith(u"FAC-2026-010.pdf"_s));
        QVERIFY(!state->busy());
    }

    // The number comes from the data and ends up as a file name, so it must not lead into another
    // folder. Slashes become underscores and leading dots are dropped: "../../etc/passwd" turns
    // into "_.._etc_passwd", then gets its extension. Without a number the id is used, as in
    // "document-7".
    void xmlFileNamesAreCleaned_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"F-2026-001"_s << u"F-2026-001.xml"_s;
        QTest::newRow("empty") << QString() << u"document-7.xml"_s;
        QTest::newRow("slashes and dots") << u"../../etc/passwd"_s << u"_.._etc_passwd.xml"_s;
        QTest::newRow("only dots") << u"."_s << u"_xml"_s;
    }
    void xmlFileNamesAreCleaned()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        const QString got = DocumentListActions::xmlFileName({ 7, number });
        QVERIFY2(!got.contains(u'/') && !got.startsWith(u'.'), qPrintable(got));
        if (number != u"."_s)
            QCOMPARE(got, name);
    }

    // The requests column tells a mistake caught before sending (0) from an answer given by the
    // server (1). A period of one day is valid, as the "same day" row shows.
    void exportByPeriod_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("opened");
        const QDate a(2026, 1, 1);
        const QDate b(2026, 3, 31);
        QTest::newRow("start after end") << b << a << u"download"_s << QString() << QJsonObject {} << 0
                                         << u"La date de début doit être antérieure à la date de fin."_s << QString();
        QTest::newRow("missing date") << QDate() << a << u"download"_s << QString() << QJsonObject {} << 0 << u"Sélectionner une plage de dates"_s << QString();
        QTest::newRow("same day, download url") << a << a << u"download"_s << QString()
                                                << QJsonObject { { u"success"_s, true }, { u"download_url"_s, u"https://files.example.be/a.zip"_s } } << 1
                                                << QString() << u"https://files.example.be/a.zip"_s;
        // The address may also stand inside a data object or, as in the next row, under a plain
        // "url" key. Whatever the key, an address that is not a web one is not opened and gives
        // the download error.
        QTest::newRow("data url") << a << b << u"download"_s << QString()
                                  << QJsonObject { { u"success"_s, true }, { u"data"_s, QJsonObject { { u"url"_s, u"http://x.example.be/z"_s } } } } << 1
                                  << QString() << u"http://x.example.be/z"_s;
        QTest::newRow("address that is not web") << a << b << u"download"_s << QString()
                                                 << QJsonObject { { u"success"_s, true }, { u"url"_s, u"file:///etc/passwd"_s } } << 1
                                                 << u"Téléchargement impossible."_s << QString();
        QTest::newRow("email without address") << a << b << u"email"_s << QString() << QJsonObject { { u"success"_s, true } } << 1
                                               << u"Archive envoyée par email."_s << QString();
        QTest::newRow("download launched") << a << b << u"download"_s << QString() << QJsonObject { { u"success"_s, true } } << 1 << u"Export lancé."_s
                                           << QString();
        QTest::newRow("refused") << a << b << u"email"_s << u"marc@exemple.be"_s
                                 << QJsonObject { { u"success"_s, false }, { u"message"_s, u"Période trop longue"_s } } << 1 << u"Période trop longue"_s
                                 << QString();
    }
    void exportByPeriod()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, delivery);
        QFETCH(QString, email);
        QFETCH(QJsonObject, answer);
        QFETCH(int, requests);
        QFETCH(QString, toast);
        QFETCH(QString, opened);
        fault(u"POST"_s, u"/documents/export-by-period"_s, Fault::json(200, answer));
        auto state = makeState();
        const ToastsSince before;
        // An invalid QDate is how the table writes "no start date"; it is turned into an empty
        // optional here, as the action expects.
        await(state->exportByPeriod(start.isValid() ? std::optional(start) : std::nullopt, end, delivery, email));
        QCOMPARE(sent(u"POST"_s, u"/documents/export-by-period"_s), requests);
        // When an address is opened the action stays silent, and comparing with the last toast
        // could then match one left by an earlier row. The count since "before" avoids that.
        if (toast.isEmpty())
            QCOMPARE(before.count(), 0);
        else
            QCOMPARE(lastToast().message, toast);
        QCOMPARE(m_page->opener.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
        if (requests > 0) {
            const QJsonObject body = m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/export-by-period"_s).last().json();
            QCOMPARE(body.value(u"start_date"_s).toString(), start.toString(Qt::ISODate));
            QCOMPARE(body.value(u"end_date"_s).toString(), end.toString(Qt::ISODate));
            // The key is left out altogether when there is no address or when the file is
            // downloaded, instead of being sent empty.
            QCOMPARE(body.contains(u"email"_s), delivery == u"email"_s && !email.isEmpty());
            // makeState() chooses no document type, so "invoices" is what the state sends by
            // default.
            QCOMPARE(body.value(u"type"_s).toString(), u"invoices"_s);
        }
        QVERIFY(!state->busy());
    }

    // The two counts decide the type of toast: some failures with some sent give a warning,
    // nothing sent an error, no failures a success. The text gives the number sent unless the
    // server supplies its own message.
    void submitReportsTheBackendCounts_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("some failed") << QJsonObject { { u"sent_count"_s, 3 }, { u"failed_count"_s, 2 } } << int(ZvToasts::Warning)
                                     << u"3 document(s) transmis au comptable"_s;
        QTest::newRow("none went") << QJsonObject { { u"sent_count"_s, 0 }, { u"failed_count"_s, 2 } } << int(ZvToasts::Error)
                                   << u"0 document(s) transmis au comptable"_s;
        QTest::newRow("all went, message") << QJsonObject { { u"sent_count"_s, 5 }, { u"failed_count"_s, 0 }, { u"message"_s, u"Bien reçu"_s } }
                                           << int(ZvToasts::Success) << u"Bien reçu"_s;
    }
    void submitReportsTheBackendCounts()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, type);
        QFETCH(QString, message);
        // The dialog of this action returns the cut-off date and not a yes or no; the same text is
        // expected in the request body below.
        m_dialogs.answer = u"2026-03-31"_s;
        // The preflight comes before the dialog's answer is used, and its count arrives here as
        // the text "9" instead of a number, which must not stop the submission.
        fault(u"POST"_s, u"/documents/bulk-submit-preflight"_s, Fault::json(200, QJsonObject { { u"counts"_s, QJsonObject { { u"eligible"_s, u"9"_s } } } }));
        fault(u"POST"_s, u"/documents/bulk-toggle-submitted"_s, Fault::json(200, answer));
        auto state = makeState();
        QSignalSpy refresh(state.get(), &DocumentsBulkState::refreshRequested);
        // Three rows, one candidate: this one is already submitted, the third has no token, and
        // the one with id 2 has a token and is still to be sent. The body must therefore hold the
        // id 2 alone.
        DocumentSummary sentAlready = row(1, u"F-1"_s);
        sentAlready.token = u"t1"_s;
        sentAlready.submittedToFiduciary = true;
        DocumentSummary fresh = row(2, u"F-2"_s);
        fresh.token = u"t2"_s;
        await(state->bulkSubmit({ sentAlready, fresh, row(3, u"F-3"_s) }));
        QCOMPARE(lastToast().type, type);
        QCOMPARE(lastToast().message, message);
        const QJsonObject body = m_backend.requestsTo(u"POST"_s, u"/api/mobile/documents/bulk-toggle-submitted"_s).last().json();
        QCOMPARE(body.value(u"document_ids"_s).toArray(), QJsonArray({ 2 }));
        QCOMPARE(body.value(u"cutoff_date"_s).toString(), u"2026-03-31"_s);
        // The list reloads for each of the three answers, even when nothing was sent.
        QCOMPARE(refresh.size(), 1);
    }

    void submitWithoutCandidatesOrCancelled()
    {
        auto state = makeState();
        // A row without a token is no candidate, so the action ends with its message before it
        // contacts the server.
        await(state->bulkSubmit({ row(3, u"F-3"_s) }));
        QCOMPARE(lastToast().message, u"Les documents sélectionnés sont déjà transmis."_s);
        QCOMPARE(m_backend.requests().size(), 0);
        // An invalid QVariant means that the dialog was closed without a date. Nothing is
        // submitted then, and the selection stays as it was, so the user can try again.
        m_dialogs.answer = QVariant();
        DocumentSummary fresh = row(2, u"F-2"_s);
        fresh.token = u"t2"_s;
        QSignalSpy cleared(state.get(), &DocumentsBulkState::selectionCleared);
        await(state->bulkSubmit({ fresh }));
        QCOMPARE(sent(u"POST"_s, u"/documents/bulk-toggle-submitted"_s), 0);
        QCOMPARE(cleared.size(), 0);
        // Scripted this late on purpose of order: the cancelled run above needs a working
        // preflight to reach its dialog. Now the preflight itself fails, with no message in the
        // body, so the general error text appears.
        fault(u"POST"_s, u"/documents/bulk-submit-preflight"_s, Fault::json(500, QJsonObject {}));
        await(state->bulkSubmit({ fresh }));
        QCOMPARE(lastToast().message, u"Erreur lors de l'envoi"_s);
        QVERIFY(!state->busy());
    }
    /** The header's scan: what the upload answers decides the one toast and whether the list reloads. */
    void scan_data()
    {
        QTest::addColumn<QByteArray>("content"); // the chosen file's bytes
        QTest::addColumn<Fault>("answer"); // a pass-through: the stand-in's own route
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refreshed");
        const QByteArray pdf("%PDF-1.4 facture fournisseur");
        const QString done = u"Document analysé et créé depuis le fichier."_s;
        const QString failed = u"L'analyse du fichier a échoué."_s;
        const QString queued = u"Fichier envoyé : sa lecture est en attente, le document apparaîtra une fois lu."_s;
        // The stand-in queues the reading as a job: no document is made yet.
        QTest::newRow("accepted, reading queued") << pdf << Fault::delay(0) << int(ZvToasts::Success) << queued << true;
        // A success with the status "queued" means that the file was accepted but not read yet, so
        // the text promises the document for later. The list reloads all the same.
        QTest::newRow("queued by its status") << pdf << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"status"_s, u"queued"_s } })
                                              << int(ZvToasts::Success) << queued << true;
        // A document id settles the question: the document exists, whatever the status
        // "processing" and the list of jobs suggest, so the toast says that it was created.
        QTest::newRow("document made at once") << pdf
                                               << Fault::json(200,
                                                      QJsonObject { { u"success"_s, true }, { u"status"_s, u"processing"_s }, { u"document_id"_s, 42 },
                                                          { u"jobs"_s, QJsonArray { QJsonObject { { u"job_id"_s, 1 } } } } })
                                               << int(ZvToasts::Success) << done << true;
        QTest::newRow("its document read") << pdf << Fault::json(200, QJsonObject { { u"document"_s, QJsonObject { { u"id"_s, 42 } } } })
                                           << int(ZvToasts::Success) << done << true;
        // An error text outweighs success true, and in the row "error before message" it also
        // outweighs the message.
        QTest::newRow("success true with an error") << pdf << Fault::json(200, QJsonObject { { u"success"_s, true }, { u"error"_s, u"Illisible"_s } })
                                                    << int(ZvToasts::Error) << u"Illisible"_s << false;
        QTest::newRow("success false with a message") << pdf << Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Quota atteint"_s } })
                                                      << int(ZvToasts::Error) << u"Quota atteint"_s << false;
        QTest::newRow("error before message") << pdf
                                              << Fault::json(200,
                                                     QJsonObject { { u"success"_s, false }, { u"error"_s, u"Format inconnu"_s }, { u"message"_s, u"Autre"_s } })
                                              << int(ZvToasts::Error) << u"Format inconnu"_s << false;
        QTest::newRow("success false alone") << pdf << Fault::json(200, QJsonObject { { u"success"_s, false } }) << int(ZvToasts::Error) << failed << false;
        // A reply that lacks the success key is not a refusal: it fails when success is false or
        // an error is given. The next row adds that a JSON null under "error" counts as no error.
        QTest::newRow("neither success nor error") << pdf << Fault::json(200, QJsonObject { { u"id"_s, 7 } }) << int(ZvToasts::Success) << done << true;
        QTest::newRow("null error") << pdf << Fault::json(200, QJsonObject { { u"error"_s, QJsonValue() } }) << int(ZvToasts::Success) << done << true;
        QTest::newRow("empty file refused by the server") << QByteArray() << Fault::delay(0) << int(ZvToasts::Error) << u"Le fichier est vide."_s << false;
        QTest::newRow("server error 500") << pdf << Fault::json(500, QJsonObject { { u"message"_s, u"Service indisponible"_s } }) << int(ZvToasts::Error)
                                          << u"Service indisponible"_s << false;
    }
    void scan()
    {
        QFETCH(QByteArray, content);
        QFETCH(Fault, answer);
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, refreshed);
        // The space in the name is there to be carried through the upload, where the file name is
        // compared again.
        const QString path = m_dir.filePath(u"achat fournisseur.pdf"_s);
        QFile file(path);
        // The rows write to the same path, so the bytes of the previous row have to go first;
        // otherwise the empty-file row would upload an old PDF.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        // Closing writes out the buffered bytes before the action opens the same file to read it.
        file.close();
        m_openDialog->answer = path;
        fault(u"POST"_s, u"/ocr/upload"_s, answer);
        auto state = makeState();
        QSignalSpy busy(state.get(), &DocumentsBulkState::busyChanged);
        QSignalSpy refresh(state.get(), &DocumentsBulkState::refreshRequested);
        const ToastsSince toasts;
        await(state->scan());
        // The open dialog records what it was asked for, so the label and the extensions offered
        // to the user are checked along with the upload.
        QCOMPARE(m_openDialog->label, u"Documents"_s);
        QCOMPARE(m_openDialog->extensions, (QStringList { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"xml"_s }));
        // One multipart upload carrying the file alone, under "file" with its name.
        const QList<RecordedRequest> uploads = m_backend.requestsTo(u"POST"_s, u"/api/mobile/ocr/upload"_s);
        QCOMPARE(uploads.size(), 1);
        QCOMPARE(uploads[0].parts.size(), 1);
        QCOMPARE(uploads[0].parts[0].name, u"file"_s);
        QCOMPARE(uploads[0].parts[0].fileName, u"achat fournisseur.pdf"_s);
        QCOMPARE(uploads[0].parts[0].content, content);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.last().type, type);
        QCOMPARE(toasts.last().message, message);
        QCOMPARE(refresh.size(), refreshed ? 1 : 0);
        QCOMPARE(busy.size(), 2); // on for the upload, off whatever came of it
        QVERIFY(!state->busy());
    }

    // init() left the open dialog without a chosen path, which is what cancelling gives. The state
    // turns busy only once there is a file, hence no busyChanged signal at all.
    void scanCancelledChangesNothing()
    {
        auto state = makeState();
        QSignalSpy busy(state.get(), &DocumentsBulkState::busyChanged);
        QSignalSpy refresh(state.get(), &DocumentsBulkState::refreshRequested);
        const ToastsSince toasts;
        await(state->scan());
        QCOMPARE(m_openDialog->opened, 1);
        QCOMPARE(m_backend.requests().size(), 0);
        QCOMPARE(busy.size(), 0);
        QCOMPARE(refresh.size(), 0);
        QCOMPARE(toasts.count(), 0);
    }

    // The path is chosen but no file was written there, so reading fails before an upload can
    // start. The user gets one error toast, and the busy flag must not stay on.
    void scanUnreadableFileIsReported()
    {
        m_openDialog->answer = m_dir.filePath(u"disparu.pdf"_s);
        auto state = makeState();
        const ToastsSince toasts;
        await(state->scan());
        QCOMPARE(m_backend.requests().size(), 0);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.last().type, int(ZvToasts::Error));
        QVERIFY(!state->busy());
    }
};

// Supplies the program's entry point for this class. The moc include after it is needed because
// the Q_OBJECT class is declared in a .cpp.
ORVANTIS_TEST_MAIN(TestDocumentsActions)
#include "tst_documents_actions.moc"
