#include "press_errands.h"

#include "demo_data.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of the bank, the documents, the parties' lists and their groups, the tags. */
QList<Errand> bankAndDocumentsErrands()
{
    const QString rowMenu = u"ZvIconButton «Options» in actionMenu"_s;
    const QString bulkMenu = u"ZvButton «Actions groupées (#)» in documentsBulkMenu"_s;
    const QString rowBox = u"ZvCheckbox «rowCheckbox» in row#"_s;
    const QString trash = u"DocumentsTrashLink «documentsTrashLink» in documentsChips"_s;
    const QString stripe = u"DocumentsSourceTabs «sourceTab_stripe» in documentsSourceTabs"_s;
    const QString credits = u"ZvMenuRow «Lier des notes de crédit» in menuPanel"_s;
    const QString bankLineMenu = u"ZvIconButton «Options» in bankLineActions"_s;
    const QString review = u"ZvIconButton «Réviser le document» in rowActions"_s;
    const QString docSettings = u"/settings/shop/edit?section=documents"_s;
    const QString uploadPiece = u"ZvButton «Importer une pièce» in pageHeaderActions"_s;
    const QString uploadFile = u"ZvButton «Choisir un fichier» in sdUploadForm"_s;
    return {
        // A document's own menu (longer than a menu the walk goes through): the first invoice is a draft, the fifth overdue.
        { u"/documents/invoices"_s, { pressed(rowMenu) }, u"ZvMenuRow «Marquer comme envoyé (manuel)» in menuPanel"_s },
        { u"/documents/invoices"_s, { pressed(rowMenu) }, u"ZvMenuRow «Supprimer» in menuPanel"_s },
        { u"/documents/invoices"_s, { pressed(rowMenu, 4) }, u"ZvMenuRow «Envoyer un rappel» in menuPanel"_s },
        { u"/documents/estimates"_s, { pressed(rowMenu) }, u"ZvMenuRow «Demander signature» in menuPanel"_s },
        { u"/documents/invoices"_s, {}, u"PeppolActionButton «actionPeppol» in rowActions"_s },
        // The Stripe invoice held as a duplicate, first of the Stripe tab.
        { u"/documents/invoices"_s, { pressed(stripe), pressed(rowMenu) }, u"ZvMenuRow «Approuver (garder)» in menuPanel"_s },
        { u"/documents/invoices"_s, { pressed(stripe), pressed(rowMenu) }, u"ZvMenuRow «Fusionner avec existant» in menuPanel"_s },
        { u"/documents/invoices"_s, { pressed(stripe), pressed(rowMenu) }, u"ZvMenuRow «Rejeter (supprimer)» in menuPanel"_s },
        // A purchase's credit notes: the first purchase has none linked, the third one (HY/2026/1187) has one.
        { u"/documents/purchases"_s, { pressed(rowMenu), pressed(credits) }, u"ZvButton «Lier» in creditLinkCandidate"_s },
        { u"/documents/purchases"_s, { pressed(rowMenu, 2), pressed(credits) }, u"ZvIconButton «Retirer le lien» in creditLinkLinked"_s },
        // The imported purchase under review (WH-2026-5521, the newest purchase), in the drawer its row's button opens: the
        // review validated, its amounts brought back to euros, a bank line the backend suggests linked, and a link undone.
        { u"/documents/purchases"_s, { pressed(review) }, u"ZvButton «Valider le document» in documentFormSummaryActions"_s },
        { u"/documents/purchases"_s, { pressed(review) }, u"ZvButton «Ramener les montants en euros» in cardBody"_s },
        { u"/documents/purchases"_s, { pressed(review) }, u"ZvButton «Lier» in bankSuggestionRow"_s, 0,
            [](DemoData& data) {
                data.update(u"bank_sync_transactions"_s, 9011, { { u"suggested_document_id"_s, 24 } });
            } },
        { u"/documents/purchases"_s, { pressed(review) }, u"ZvIconButton «Délier» in bankLinkRow"_s, 0,
            [](DemoData& data) {
                data.insert(u"bank_links"_s, { { u"shop_id"_s, 1 }, { u"tx_id"_s, 9011 }, { u"document_id"_s, 24 }, { u"amount"_s, 35.0 } });
                data.update(u"bank_sync_transactions"_s, 9011, { { u"document_id"_s, 24 }, { u"document_number"_s, u"WH-2026-5521"_s } });
            } },
        // The bulk actions: one row ticked (the e-mails go one request a document, to the same address).
        { u"/documents/invoices"_s, { pressed(rowBox), pressed(bulkMenu) }, u"ZvMenuRow «Envoyer par e-mail» in menuPanel"_s },
        { u"/documents/invoices"_s, { pressed(u"ZvCheckbox «selectAll» in header"_s), pressed(bulkMenu) }, u"ZvMenuRow «Envoyer au comptable» in menuPanel"_s },
        // The trash, shown by its link.
        { u"/documents/invoices"_s, { pressed(trash), pressed(u"ZvButton «Restaurer» in trashRowMenu"_s) }, u"ZvMenuRow «Restaurer» in menuPanel"_s },
        { u"/documents/invoices"_s, { pressed(trash), pressed(rowBox), pressed(bulkMenu) }, u"ZvMenuRow «Supprimer définitivement» in menuPanel"_s },
        // A new invoice: the customer chosen by name (the select's first choice creates one).
        { u"/documents/invoices/create"_s, { chosen(u"Client"_s, u"Boulangerie Lemaire"_s) }, u"ZvButton «Enregistrer» in pageHeaderActions"_s },
        // The company settings' documents section, a section the walk's menu of sections does not go through.
        { docSettings, {}, u"ZvSwitch «documentActiveSwitch» in documentTypePanel"_s },
        { docSettings, {}, u"ZvSwitch «reminderSwitch_auto_send» in reminderRow_auto_#"_s },
        { docSettings, { pressed(u"DocTypeCard «Facture» in documentTypeGrid"_s) }, u"DocTemplateCard «documentTemplateCard» in documentTemplateGrid"_s },
        // The bank: a line's menu (the fourth line is linked), the connection of a bank, a piece uploaded onto a line.
        { u"/bank-sync"_s, { pressed(bankLineMenu, 3) }, u"ZvMenuRow «Délier (#)» in menuPanel"_s },
        { u"/bank-sync"_s, { pressed(bankLineMenu), pressed(u"ZvMenuRow «Lier une pièce» in menuPanel"_s) }, u"BankLinkBody «\uF093» in bankLinkDropZone"_s },
        { u"/bank-sync"_s, { pressed(u"BankToolbarButton «À lier» in bankSyncToolbar"_s) }, u"ZvButton «Lier #,# €» in bankReviewSuggestion"_s },
        { u"/bank-sync"_s,
            { pressed(u"BankToolbarButton «Ajouter une banque» in bankSyncToolbar"_s), pressed(u"BankConnectBody «bankConnectRow» in modalBody"_s) },
            u"BankConnectBody «\uF390» in bankConnectDevice"_s },
        // A transaction justified as the VAT balance paid, from its chip's menu.
        { u"/transactions/listing"_s, { pressed(u"AttachmentCell «\uF06A» in txPieceChip"_s) }, u"ZvMenuRow «Solde TVA» in menuPanel"_s },
        { u"/transactions/listing"_s, { pressed(u"ZvButton «Exporter» in transactionsExport"_s) }, u"ZvMenuRow «PDF par e-mail» in menuPanel"_s },
        // The supporting documents: a line assigned to a current account, a piece uploaded (alone, and onto a line), one linked.
        { u"/supporting-documents"_s, { chosen(u"sdPendingAccount"_s, u"Compte courant de Camille Dubois · Camille Dubois"_s) },
            u"ZvButton «Affecter» in sdPendingRow"_s },
        { u"/supporting-documents"_s, { pressed(uploadPiece), pressed(uploadFile) }, u"ZvButton «Enregistrer» in sdUploadForm"_s },
        { u"/supporting-documents"_s,
            { pressed(u"LinksCell «sdLinkedCell» in sdLinkPill"_s), pressed(u"TransactionPicker «sdTxRow» in sdTxResults"_s),
                pressed(u"ClassificationCard «Achat» in sdLinkForm"_s) },
            u"ZvButton «Lier une transaction» in sdLinkForm"_s },
        // The customers: the VAT listing sent by e-mail, a group without members deleted (the fifth by name), a member added.
        { u"/customers"_s, { pressed(u"ToolbarButton «Listing TVA des clients» in customersHeader"_s) }, u"ZvButton «Envoyer par e-mail (CSV)» in cardBody"_s },
        { u"/customer-groups"_s, {}, u"ZvIconButton «Supprimer» in rowActions"_s, 4 },
        { u"/customer-groups/5c0e8b1f9a7d4c23/edit"_s,
            { pressed(u"ZvButton «Ajouter un client» in cardHeaderTrailing"_s), typed(u"customerGroupMemberSearchField"_s, u"Brouwerij"_s) },
            u"ZvButton «Ajouter» in customerGroupMemberResults"_s },
        // The reading assistant, opened by the phone layout's bottom bar only: a type, a file read, its import confirmed.
        { u"/documents/invoices"_s,
            { widened(390), pressed(u"ShellBottomNav «Scanner» in shellBottomNav"_s), widened(1280), pressed(u"OcrTypeCard «ocrTypeCard#» in ocrTypeGrid"_s, 3),
                pressed(u"OcrGradientButton «Continuer» in ocrBody"_s), pressed(u"OcrGradientButton «Parcourir» in ocrDropZone"_s),
                pressed(u"OcrGradientButton «Continuer» in ocrBody"_s) },
            u"OcrGradientButton «Confirmer l'import» in ocrBody"_s },
        // The tags, every one selected.
        { u"/tags"_s,
            { pressed(u"ZvButton «Sélection multiple» in tagsBulkMenu"_s), pressed(u"ZvMenuRow «Tout sélectionner» in menuPanel"_s),
                pressed(u"ZvButton «Sélection multiple (#)» in tagsBulkMenu"_s) },
            u"ZvMenuRow «Supprimer» in menuPanel"_s },
    };
}

} // namespace page_presses
