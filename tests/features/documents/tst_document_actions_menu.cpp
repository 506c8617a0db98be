/*
 * Checks which entries the document menu offers for a given target, what the entries do when run,
 * and how the credit link panel loads, searches and links. The entry tests call
 * DocumentActionsMenu::specs() on targets built in memory and need no network. The action tests
 * then go through a confirmation answered by m_dialogs to the backend, and compare the request,
 * the toast and the returned flag, which says whether the document changed. All slots share the
 * backend, the page context and the toast list, and init() puts back faults, requests, dialog
 * answers and the session.
 */
#include "acting_actions.h"
#include "answered_dialogs.h"
#include "await.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "data/models/document_summary.h"
#include "data/models/trashed_document.h"
#include "data/repositories/repositories.h"
#include "features/documents/actions/document_actions_ops.h"
#include "features/documents/page/document_actions_menu.h"
#include "features/documents/shared/document_action_target.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "test_page_context.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds a target for record 10 that may be edited and deleted, with 100 due of 100. Tests of
// locked entries switch those permissions off themselves, and tests on another record replace the
// id.
DocumentActionTarget target(const QString& type, const QString& status = u"created"_s, double total = 100, double remaining = 100)
{
    DocumentSummary row;
    row.id = 10;
    row.documentNumber = u"FAC-2026-010"_s;
    row.status = status;
    row.total = total;
    row.remaining = remaining;
    row.customerId = 5;
    row.canEdit = true;
    row.canDelete = true;
    return DocumentActionTarget::fromSummary(row, DocumentTypeMeta::of(type));
}

// Drops the dividers but keeps headings and disabled entries, so a label counted as present is not
// necessarily one that can be run.
QStringList labels(const QList<DocumentMenuEntryInfo>& specs)
{
    QStringList out;
    for (const DocumentMenuEntryInfo& entryInfo : specs) {
        if (entryInfo.kind != DocumentMenuEntryInfo::Kind::divider)
            out.append(entryInfo.label);
    }
    return out;
}

// Returns the first entry with that label, or null. The pointer goes into the caller's list, so
// the list has to outlive it.
const DocumentMenuEntryInfo* find(const QList<DocumentMenuEntryInfo>& specs, const QString& label)
{
    for (const DocumentMenuEntryInfo& entryInfo : specs) {
        if (entryInfo.label == label)
            return &entryInfo;
    }
    return nullptr;
}

// The text expected for both 404 and 405, where the server does not know the action.
const QString unavailable = u"Action indisponible pour le moment : le serveur n'a pas encore reçu la mise à jour."_s;

} // namespace

// Lets the target type be used as a column in menuEntries_data(). The macro specialises a Qt
// template and so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(DocumentActionTarget)

/** The per-document actions menu, its confirmed actions and the purchase credit link panel against the stand-in backend. */
class TestDocumentActionsMenu : public QObject {
    Q_OBJECT

private:
    StandInBackend m_backend;
    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    std::unique_ptr<TestPageContext> m_page; // signed in on the stand-in; its context is the actions' page context
    AnsweredDialogs m_dialogs;

    ActingPage m_acting; // the state whose act sends the actions' writes
    // The page passed in bounds the life of the action, so each test keeps its QObject on the
    // stack until the action has been awaited.
    DocumentActionsContext context(QObject* page) { return actingActionsContext(m_acting, m_page->context, &m_page->repositories.documents, nullptr, page); }
    void fault(const QString& method, const QString& path, Fault f) { m_backend.setFault(method, u"/api/mobile"_s + path, std::move(f)); }
    [[nodiscard]] QList<RecordedRequest> sent(const QString& method, const QString& path) const
    {
        return m_backend.requestsTo(method, u"/api/mobile"_s + path);
    }
    [[nodiscard]] ZvToastModel::Entry lastToast() const { return lastToastEntry(); }
    // Stored files are served outside the API, so the "/api/mobile" ending is cut off the base
    // address to get the server's root.
    [[nodiscard]] QString origin() const { return m_backend.apiBaseUrl().chopped(QStringLiteral("/api/mobile").size()); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_backend.start() > 0);
        m_page = std::make_unique<TestPageContext>(m_backend, m_dir.filePath(u"prefs.json"_s));
        QVERIFY(m_dialogs.attach());
    }
    void cleanupTestCase() { m_dialogs.detach(); }
    void init()
    {
        m_backend.clearFaults();
        m_backend.clearRequests();
        m_dialogs.reset();
        // downloadPdf() counts the opened files from zero, so openings recorded by an earlier test
        // have to go.
        m_page->opener.opened.clear();
        // unauthorizedExpiresTheSession() ends signed out; the slots that follow need a session
        // again.
        if (m_page->session.state() != SessionState::signedIn)
            await(m_page->session.adoptToken(m_backend.issueToken(1), QJsonObject { { u"id"_s, 1 }, { u"email"_s, u"demo@example.com"_s } }));
    }

    // ---- which entries the menu holds ----

    void menuEntries_data()
    {
        // "present" and "absent" are partial lists: a label in neither of them is not checked by
        // the row.
        QTest::addColumn<DocumentActionTarget>("document");
        QTest::addColumn<bool>("includeView");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        const DocumentActionTarget receipt = target(u"receipts"_s);
        QTest::newRow("receipt: no payments") << receipt << true << QStringList { u"Télécharger"_s }
                                              << QStringList { u"Paiements"_s, u"Ajouter un paiement"_s };
        // Less than a cent left is treated as nothing due: the payments can still be viewed, but
        // no new one is offered.
        QTest::newRow("invoice with 0.009 left") << target(u"invoices"_s, u"partial_paid"_s, 100, 0.009) << true << QStringList { u"Paiements"_s }
                                                 << QStringList { u"Ajouter un paiement"_s };
        QTest::newRow("open invoice") << target(u"invoices"_s) << true
                                      << QStringList { u"Ajouter un paiement"_s, u"Marquer comme envoyé (manuel)"_s, u"Marquer comme payé"_s,
                                             u"Marquer comme annulée"_s, u"Générer la note de crédit"_s, u"Voir les détails"_s }
                                      << QStringList { u"Statut final : une note de crédit est nécessaire pour modifier."_s, u"Convertir en"_s };
        // Both final statuses get the same row: the three manual marks give way to one line that
        // explains why.
        for (const QString& status : { u"paid"_s, u"cancelled"_s })
            QTest::addRow("%s invoice is final", qPrintable(status))
                << target(u"invoices"_s, status, 100, 0) << true << QStringList { u"Statut final : une note de crédit est nécessaire pour modifier."_s }
                << QStringList { u"Marquer comme envoyé (manuel)"_s, u"Marquer comme payé"_s, u"Marquer comme annulée"_s };
        QTest::newRow("editable quote converts") << target(u"quotes"_s) << true
                                                 << QStringList { u"Convertir en"_s, u"Facture"_s, u"Bon de commande"_s, u"Demander signature"_s }
                                                 << QStringList { u"Générer la note de crédit"_s };
        DocumentActionTarget locked = target(u"quotes"_s);
        // Without the right to edit, a quote loses its conversions together with the edit entry,
        // and the lock entry takes their place.
        locked.canEdit = false;
        QTest::newRow("locked quote") << locked << true << QStringList { u"Modification verrouillée"_s }
                                      << QStringList { u"Convertir en"_s, u"Facture"_s, u"Modifier"_s };
        QTest::newRow("order converts into an invoice") << target(u"orders"_s) << true << QStringList { u"Facture"_s } << QStringList { u"Bon de commande"_s };
        QTest::newRow("purchase links credit notes") << target(u"purchases"_s) << true << QStringList { u"Lier des notes de crédit"_s }
                                                     << QStringList { u"Envoyer via Peppol"_s, u"Envoyé via Peppol"_s };
        // A total of zero still counts as an ordinary purchase. Only a negative total makes it a
        // supplier credit note.
        QTest::newRow("purchase of 0 links credit notes")
            << target(u"purchases"_s, u"created"_s, 0, 0) << true << QStringList { u"Lier des notes de crédit"_s } << QStringList {};
        // The sign of the total chooses the direction of the link: -50 is a supplier credit note
        // and links to purchases, while zero or more links to credit notes.
        QTest::newRow("supplier credit note links purchases")
            << target(u"purchases"_s, u"created"_s, -50, 0) << true << QStringList { u"Lier à des factures d'achat"_s }
            << QStringList { u"Lier des notes de crédit"_s };
        // With includeView false the entry that opens the document is left out, while the rest of
        // the menu stays.
        QTest::newRow("page menu has no view entry") << target(u"invoices"_s) << false << QStringList { u"Envoyer via Peppol"_s }
                                                     << QStringList { u"Voir les détails"_s };
    }
    void menuEntries()
    {
        QFETCH(DocumentActionTarget, document);
        QFETCH(bool, includeView);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const QStringList shown = labels(DocumentActionsMenu::specs(document, includeView));
        // std::as_const keeps the loop from detaching the shared Qt list. On failure the message
        // prints the whole menu, so the row can be understood from the log.
        for (const QString& label : std::as_const(present))
            QVERIFY2(shown.contains(label), qPrintable(label + u" missing from "_s + shown.join(u" | "_s)));
        for (const QString& label : std::as_const(absent))
            QVERIFY2(!shown.contains(label), qPrintable(label + u" shown in "_s + shown.join(u" | "_s)));
    }

    void disabledEntriesSayWhy()
    {
        // One target brings three reasons together: paid status, no party and no right to delete.
        // Each has to show up as a disabled entry with its own explanation.
        DocumentActionTarget document = target(u"invoices"_s, u"paid"_s, 100, 0);
        document.hasParty = false;
        document.partyName.reset();
        document.canDelete = false;
        const QList<DocumentMenuEntryInfo> specs = DocumentActionsMenu::specs(document);
        const DocumentMenuEntryInfo* email = find(specs, u"Envoyer par e-mail"_s);
        QVERIFY(email);
        QVERIFY(!email->enabled);
        QCOMPARE(email->hint, u"Aucun destinataire"_s);
        const DocumentMenuEntryInfo* final = find(specs, u"Statut final : une note de crédit est nécessaire pour modifier."_s);
        // An entry that merely informs has no action, so there is nothing for the menu to run.
        QVERIFY(final && !final->enabled && final->action.isEmpty());
        const DocumentMenuEntryInfo* locked = find(specs, u"Suppression verrouillée"_s);
        QVERIFY(locked && !locked->enabled);
        // The general explanation is used because no deleteLockReason is set yet.
        QCOMPARE(locked->hint, u"Document payé, envoyé ou transmis via Peppol : suppression impossible."_s);
        document.deleteLockReason = u"Transmis au comptable"_s;
        // The reason carried by the document replaces the general one. The temporary list lives
        // until the end of the comparison, so the pointer from find() is still valid here.
        QCOMPARE(find(DocumentActionsMenu::specs(document), u"Suppression verrouillée"_s)->hint, u"Transmis au comptable"_s);
        // The locked entry stands in for the delete entry; the two are not shown together.
        QVERIFY(!find(specs, u"Supprimer"_s));
    }

    void trashedDocumentOnlyRestoresOrPurges()
    {
        TrashedDocument row;
        row.id = 9;
        row.documentNumber = u"X-9"_s;
        const QList<DocumentMenuEntryInfo> specs = DocumentActionsMenu::specs(DocumentActionTarget::fromTrashed(row, DocumentTypeMeta::of(u"invoices"_s)));
        QCOMPARE(labels(specs), (QStringList { u"Restaurer"_s, u"Supprimer définitivement"_s }));
        // These indexes refer to the unfiltered list, unlike the labels above, so a divider before
        // or between the two entries would shift them.
        QVERIFY(specs.at(0).success);
        QVERIFY(specs.at(1).danger);
    }

    void stripeDuplicateSection()
    {
        DocumentActionTarget document = target(u"invoices"_s);
        document.pendingDuplicateReview = true;
        document.paymentProvider = u"stripe"_s;
        QStringList shown = labels(DocumentActionsMenu::specs(document));
        // The section has to be at the very top of the menu, its heading first, so the position is
        // checked and not just the presence.
        QCOMPARE(shown.mid(0, 3), (QStringList { u"Doublon Stripe"_s, u"Approuver (garder)"_s, u"Rejeter (supprimer)"_s }));
        // Once the existing document is known, the entry at index 2 offers a merge where it
        // offered a rejection before.
        document.duplicateOfId = 4;
        shown = labels(DocumentActionsMenu::specs(document));
        QCOMPARE(shown.at(2), u"Fusionner avec existant"_s);
    }

    // ---- the generic actions ----

    void runByIdAsksFirst()
    {
        QObject page;
        // No answer is set, so the dialog counts as dismissed: it has opened once, the action
        // reports false and nothing is posted.
        QVERIFY(!await(DocumentListActions::runById(context(&page), 12, u"cancel"_s, u"Oui"_s, u"?"_s, u"T"_s, true)));
        QCOMPARE(m_dialogs.opened, 1);
        QVERIFY(sent(u"POST"_s, u"/document-actions/12/cancel"_s).isEmpty());
    }

    void runByIdOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("toast");
        QTest::newRow("performed") << 200 << QByteArray("{\"success\": true, \"message\": \"Document annulé.\"}") << true << u"Document annulé."_s;
        QTest::newRow("performed, no message") << 200 << QByteArray("{\"success\": true}") << true << u"Action effectuée."_s;
        QTest::newRow("refused, no message") << 200 << QByteArray("{\"success\": false}") << false << u"L'action a échoué."_s;
        // A 404 or 405 is taken as an action that the server does not have yet, so its own message
        // is replaced by the common text. A 422 comes from an action that exists, and its message
        // is shown as it is.
        QTest::newRow("404") << 404 << QByteArray("{\"message\": \"Not found\"}") << false << unavailable;
        QTest::newRow("405") << 405 << QByteArray("{\"message\": \"Method not allowed\"}") << false << unavailable;
        QTest::newRow("422 shows the server's message")
            << 422 << QByteArray("{\"message\": \"Ce document est déjà annulé.\"}") << false << u"Ce document est déjà annulé."_s;
    }
    void runByIdOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        fault(u"POST"_s, u"/document-actions/12/cancel"_s, Fault::raw(status, body));
        m_dialogs.answer = true;
        QObject page;
        QTEST(await(DocumentListActions::runById(context(&page), 12, u"cancel"_s, u"Oui"_s, u"?"_s, u"T"_s, true)), "done");
        QTEST(lastToast().message, "toast");
        // One request whatever the outcome: a failed action is not repeated.
        QCOMPARE(sent(u"POST"_s, u"/document-actions/12/cancel"_s).size(), 1);
    }

    void unauthorizedExpiresTheSession()
    {
        fault(u"POST"_s, u"/document-actions/12/cancel"_s, Fault::unauthorized());
        m_dialogs.answer = true;
        QObject page;
        // init() does not clear the toasts, so the number before the action is kept and compared
        // with the number after it.
        const int toasts = int(ZvToasts::instance()->toasts()->entries().size());
        QVERIFY(!await(DocumentListActions::runById(context(&page), 12, u"cancel"_s, u"Oui"_s, u"?"_s, u"T"_s)));
        // Compared without polling: the session has to be signed out by the time the action
        // returns.
        QCOMPARE(m_page->session.state(), SessionState::signedOut);
        QCOMPARE(int(ZvToasts::instance()->toasts()->entries().size()), toasts);
    }

    void menuEntriesRunAgainstTheBackend()
    {
        DocumentActionsMenu menu;
        menu.setContext(&m_page->context);
        menu.setNetwork(&m_network);
        // The conversion asks for a confirmation; without this answer it would end as dismissed
        // and send nothing.
        m_dialogs.answer = true;
        DocumentActionTarget quote = target(u"quotes"_s);
        quote.id = 13;
        const DocumentMenuEntryInfo* invoice = nullptr;
        // The list is kept in a variable because the pointers returned by find() refer to its
        // elements.
        const QList<DocumentMenuEntryInfo> specs = DocumentActionsMenu::specs(quote);
        invoice = find(specs, u"Facture"_s);
        QVERIFY(invoice);
        QVERIFY(await(menu.runEntry(*invoice, quote)));
        const QList<RecordedRequest> converted = sent(u"POST"_s, u"/document-actions/13/convert"_s);
        QCOMPARE(converted.size(), 1);
        // The entry's choice travels in the body twice, as slug and as type id: "Facture" becomes
        // invoices and 2.
        QCOMPARE(QJsonDocument::fromJson(converted.first().body).object(), (QJsonObject { { u"target"_s, u"invoices"_s }, { u"target_type_id"_s, 2 } }));

        // Editing and duplicating only move; they report no change.
        QVERIFY(!await(menu.runEntry(*find(specs, u"Dupliquer"_s), quote)));
        // In locations a quote goes under "estimates", although its type slug is "quotes". The new
        // document names its source by id.
        QCOMPARE(DocumentActions::duplicatePath(quote), u"/documents/estimates/create?source=13"_s);
    }

    // The entries that only move go to their location through the page context: nothing is sent, no change is reported.
    void movingEntries_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("location");
        QTest::newRow("edit") << u"edit"_s << u"/documents/estimates/13/edit"_s;
        QTest::newRow("view") << u"view"_s << u"/documents/estimates/13"_s;
        QTest::newRow("duplicate") << u"duplicate"_s << u"/documents/estimates/create?source=13"_s;
    }
    void movingEntries()
    {
        QFETCH(QString, action);
        QFETCH(QString, location);
        DocumentActionsMenu menu;
        menu.setContext(&m_page->context);
        DocumentActionTarget quote = target(u"quotes"_s);
        quote.id = 13;
        const QList<DocumentMenuEntryInfo> specs = DocumentActionsMenu::specs(quote);
        // Looked up by action name, so a change of label does not affect this test.
        const auto entry = std::find_if(specs.cbegin(), specs.cend(), [&action](const DocumentMenuEntryInfo& info) { return info.action == action; });
        QVERIFY(entry != specs.cend());
        // Other slots move through the same page context and init() does not empty its locations,
        // so they are cleared before the run.
        m_page->locations.clear();
        m_backend.clearRequests();
        QVERIFY(!await(menu.runEntry(*entry, quote)));
        QCOMPARE(m_page->locations, QStringList { location });
        QVERIFY(m_backend.requests().isEmpty());
    }

    // ---- the confirmed operations ----

    void toggleSubmittedAlreadyDone()
    {
        // A 409 means that the document had already been submitted. The wanted state is reached,
        // so the action reports true and shows an information with its own text instead of the
        // server's message.
        fault(u"POST"_s, u"/documents/10/toggle-submitted"_s, Fault::json(409, QJsonObject { { u"message"_s, u"Déjà transmis."_s } }));
        m_dialogs.answer = true;
        QObject page;
        QVERIFY(await(DocumentActions::toggleSubmitted(context(&page), target(u"invoices"_s))));
        QCOMPARE(lastToast().message, u"Document déjà transmis au comptable."_s);
        QCOMPARE(lastToast().type, int(ZvToasts::Info));
    }

    // The steps depend on one another, because no fault is set and the backend really moves record
    // 10 to the trash. The first restore brings it back, so the second one is refused and the
    // record is in place for the other slots.
    void deleteAndRestore()
    {
        QObject page;
        DocumentActionTarget document = target(u"invoices"_s);
        // Dismissed, so the document has to be still there for the confirmed removal below.
        QVERIFY(!await(DocumentActions::remove(context(&page), document)));
        QVERIFY(sent(u"DELETE"_s, u"/documents/10"_s).isEmpty());
        m_dialogs.answer = true;
        QVERIFY(await(DocumentActions::remove(context(&page), document)));
        QCOMPARE(lastToast().message, u"Document supprimé avec succès"_s);
        QVERIFY(await(DocumentActions::restore(context(&page), document)));
        QCOMPARE(lastToast().message, u"Document restauré"_s);
        // Gone from the trash: the backend's refusal is shown and nothing changed.
        QVERIFY(!await(DocumentActions::restore(context(&page), document)));
        QCOMPARE(lastToast().message, u"Ce document n'est pas dans la corbeille."_s);
    }

    void signatureRequestBody()
    {
        // Texts are trimmed first. A blank phone or message is left out of the body, while the
        // e-mail key stays, even when empty.
        QCOMPARE(DocumentActions::signatureBody(u"  "_s, u""_s, u" "_s), (QJsonObject { { u"email"_s, u""_s } }));
        QCOMPARE(DocumentActions::signatureBody(u" a@b.be "_s, u" +32 470 "_s, u" Merci "_s),
            (QJsonObject { { u"email"_s, u"a@b.be"_s }, { u"phone"_s, u"+32 470"_s }, { u"message"_s, u"Merci"_s } }));

        // A row's target has no e-mail: the form opens empty and the request carries "email" as an empty text.
        fault(u"POST"_s, u"/documents/13/signature/request"_s, Fault::json(200, QJsonObject { { u"success"_s, true } }));
        m_dialogs.answer = true;
        QObject page;
        DocumentActionTarget quote = target(u"quotes"_s);
        quote.id = 13;
        QVERIFY(await(DocumentActions::requestSignature(context(&page), quote)));
        QCOMPARE(QJsonDocument::fromJson(sent(u"POST"_s, u"/documents/13/signature/request"_s).first().body).object(), (QJsonObject { { u"email"_s, u""_s } }));
        QCOMPARE(lastToast().message, u"Demande de signature envoyée"_s);
    }

    void downloadPdf()
    {
        QObject page;
        DocumentActionTarget document = target(u"invoices"_s);
        // Without a file address the action stops at a toast, before it downloads or opens
        // anything.
        document.fileUrl.reset();
        await(DocumentActions::downloadPdf(context(&page), document, &m_network));
        QCOMPARE(lastToast().message, u"Aucun PDF disponible pour ce document."_s);

        document.fileUrl = origin() + u"/storage/documents/10/view.pdf"_s;
        await(DocumentActions::downloadPdf(context(&page), document, &m_network));
        QCOMPARE(m_page->opener.opened.size(), 1);
        // The local file is named after the document number and not after the "view.pdf" of the
        // address.
        QVERIFY(m_page->opener.opened.first().toLocalFile().endsWith(u"FAC-2026-010.pdf"_s));

        // Set on the backend directly, because fault() would put the API prefix in front of a path
        // that has none.
        m_backend.setFault(u"GET"_s, u"/storage/documents/10/view.pdf"_s, Fault::raw(404, "missing", "text/plain"));
        await(DocumentActions::downloadPdf(context(&page), document, &m_network));
        QCOMPARE(lastToast().message, u"Téléchargement impossible."_s);
        // Still the one file opened earlier: a failed download must not open anything.
        QCOMPARE(m_page->opener.opened.size(), 1);
    }

    // ---- the purchase credit link panel ----

    void creditLinkFigures_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("offset");
        QTest::addColumn<QStringList>("figures");
        // A credit note has a negative total but its figures are shown without the sign: 100 less
        // 30 offset leaves 70.
        QTest::newRow("credit note partly offset") << -100.0 << 30.0 << QStringList { u"100,00 €"_s, u"30,00 €"_s, u"70,00 €"_s };
        // 100 - 150 would be -50; the remaining figure stops at zero.
        QTest::newRow("purchase offset beyond its total") << 100.0 << 150.0 << QStringList { u"100,00 €"_s, u"150,00 €"_s, u"0,00 €"_s };
    }
    void creditLinkFigures()
    {
        QFETCH(double, total);
        QFETCH(double, offset);
        // The id and the total come as texts on purpose, "23" and "-40.5", because the panel has
        // to read numbers in either form.
        const QJsonObject linked { { u"id"_s, u"23"_s }, { u"document_number"_s, u"ACH-23"_s }, { u"date"_s, u"2026-03-01"_s }, { u"total"_s, u"-40.5"_s },
            { u"offset_amount"_s, 30 } };
        // The same record is put in both lists, and the purchases also hold a bare 7. The sign of
        // the row's total decides which list is read, and each has to give exactly one row.
        fault(u"GET"_s, u"/documents/24/purchase-link"_s,
            Fault::json(200,
                QJsonObject { { u"data"_s,
                    QJsonObject { { u"credit_offset"_s, offset }, { u"linked_purchases"_s, QJsonArray { linked, 7 } },
                        { u"linked_credit_notes"_s, QJsonArray { linked } } } } }));
        QObject page;
        DocumentCreditLinkState panel(context(&page), 24, total);
        QAbstractItemModelTester tester(panel.linkedRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The panel is built without loading, so the first reload is run by hand here.
        await(panel.reloadTask());
        QVERIFY(!panel.loading());
        QFETCH(QStringList, figures);
        QCOMPARE((QStringList { panel.totalText(), panel.offsetText(), panel.remainingText() }), figures);
        // A credit note lists the purchases, a purchase the credit notes; elements that are no object are skipped.
        QCOMPARE(panel.linkedRows()->count(), 1);
        const QVariantMap row = panel.linkedRows()->values().first().toMap();
        QCOMPARE(row.value(u"id"_s).toLongLong(), 23);
        // The amount is shown without its sign, -40.5 as 40,50. The record names no supplier and
        // the text opens with a dash.
        QCOMPARE(row.value(u"meta"_s).toString(), u"- · 2026-03-01 · 40,50 €"_s);
    }

    void creditLinkCandidatesReadLinkedLeniently()
    {
        QJsonArray rows;
        // The flag is accepted as a boolean or as text: "1", true and "yes" count as linked, "0"
        // and null do not. The ids run from 1 to 5 in this order.
        for (const QJsonValue& linked : { QJsonValue(u"1"_s), QJsonValue(true), QJsonValue(u"yes"_s), QJsonValue(u"0"_s), QJsonValue() })
            rows.append(QJsonObject { { u"id"_s, rows.size() + 1 }, { u"document_number"_s, u"NC"_s }, { u"supplier"_s, u"Fournil"_s }, { u"total"_s, 10 },
                { u"remaining"_s, u"abc"_s }, { u"linked"_s, linked } });
        fault(u"GET"_s, u"/documents/24/purchase-link/search"_s, Fault::json(200, QJsonObject { { u"data"_s, rows } }));
        QObject page;
        DocumentCreditLinkState panel(context(&page), 24, 100);
        await(panel.reloadTask());
        QList<bool> linked;
        for (const QVariant& row : panel.candidateRows()->values())
            linked.append(row.toMap().value(u"linked"_s).toBool());
        QCOMPARE(linked, (QList<bool> { true, true, true, false, false }));
        // The row has no date, which leaves the space between two separators empty, and the
        // unreadable remaining amount "abc" is shown as zero.
        QCOMPARE(panel.candidateRows()->values().first().toMap().value(u"meta"_s).toString(), u"Fournil ·  · 10,00 € · reste dû 0,00 €"_s);
        // The first load had no search text: no "q".
        QVERIFY(sent(u"GET"_s, u"/documents/24/purchase-link/search"_s).first().rawQuery.isEmpty());
    }

    void creditLinkLatestSearchWins()
    {
        QObject page;
        DocumentCreditLinkState panel(context(&page), 24, 100);
        QAbstractItemModelTester tester(panel.candidateRows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The first load includes a search of its own, so it is finished before the slow answer is
        // set up for that path.
        await(panel.reloadTask());
        // The first search answers last; only the last search's answer may stay.
        fault(u"GET"_s, u"/documents/24/purchase-link/search"_s,
            Fault { 200, "{\"data\": [{\"id\": 1, \"document_number\": \"OLD\"}]}", "application/json", 400, false, 1 });
        auto first = panel.searchTask(u"a"_s);
        // Gives the first search time to reach the backend while the slow answer is still in
        // place. Without the pause both searches could get the second answer, and the test would
        // prove nothing.
        QTest::qWait(50);
        fault(u"GET"_s, u"/documents/24/purchase-link/search"_s,
            Fault::json(200, QJsonObject { { u"data"_s, QJsonArray { QJsonObject { { u"id"_s, 2 }, { u"document_number"_s, u"NEW"_s } } } } }));
        await(panel.searchTask(u"abc"_s));
        // Awaited last, so the outdated answer has arrived by the time the rows are compared. It
        // must not replace the query or the newer row.
        await(std::move(first));
        QCOMPARE(panel.query(), u"abc"_s);
        QCOMPARE(panel.candidateRows()->count(), 1);
        QCOMPARE(panel.candidateRows()->values().first().toMap().value(u"number"_s).toString(), u"NEW"_s);
        QCOMPARE(sent(u"GET"_s, u"/documents/24/purchase-link/search"_s).last().query, (QList<std::pair<QString, QString>> { { u"q"_s, u"abc"_s } }));
    }

    void creditLinkRunHoldsBusyAndMarksChanged()
    {
        QObject page;
        DocumentCreditLinkState panel(context(&page), 24, 100);
        await(panel.reloadTask());
        // The delayed answer keeps the first link running long enough to observe the busy flag and
        // to try a second call.
        fault(u"POST"_s, u"/documents/24/purchase-link/23"_s, Fault::delay(200));
        auto run = panel.runTask(23, true);
        // The flag has to be set as soon as runTask() returns, before the event loop turns, or a
        // quick second click could get through.
        QVERIFY(panel.busy());
        // A second call while one runs sends nothing.
        await(panel.runTask(22, true));
        await(std::move(run));
        QVERIFY(!panel.busy());
        QVERIFY(panel.changed());
        QCOMPARE(sent(u"POST"_s, u"/documents/24/purchase-link/22"_s).size(), 0);
        // One read from the reload at the start and one after the link; the ignored call for 22
        // adds none.
        QCOMPARE(sent(u"GET"_s, u"/documents/24/purchase-link"_s).size(), 2); // reloaded after the link

        // A refusal leaves the flag alone, says so through the panel's page context and still reloads.
        DocumentCreditLinkState other(context(&page), 24, 100);
        other.setContext(&m_page->context); // as the link's modal opens it: its first load
        // The load started by setContext() has to be over before the reads are counted, otherwise
        // its own request could be taken for the reload below.
        QTRY_VERIFY(!other.loading());
        const qsizetype read = sent(u"GET"_s, u"/documents/24/purchase-link"_s).size();
        fault(u"DELETE"_s, u"/documents/24/purchase-link/99"_s, Fault::json(200, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Non lié."_s } }));
        // With false the task unlinks, which is a DELETE on the same path that a link posts to.
        await(other.runTask(99, false));
        QVERIFY(!other.changed());
        QCOMPARE(lastToast().message, u"Non lié."_s);
        // Exactly one more read: a refusal reloads the panel too, so it shows what the server
        // really holds.
        QCOMPARE(sent(u"GET"_s, u"/documents/24/purchase-link"_s).size(), read + 1);
    }

    void linkPurchaseClosedWithoutLinking()
    {
        QObject page;
        DocumentActionTarget purchase = target(u"purchases"_s, u"created"_s, 0, 0);
        purchase.id = 24;
        // Closing the panel without a link means that the purchase did not change, so the caller
        // is told false and has no reason to refresh.
        QVERIFY(!await(DocumentActions::linkPurchase(context(&page), purchase)));
        QCOMPARE(m_dialogs.opened, 1);
    }
};

// As the Q_OBJECT class is defined in this source file, its generated .moc has to be included at
// the end.
ORVANTIS_TEST_MAIN(TestDocumentActionsMenu)
#include "tst_document_actions_menu.moc"
