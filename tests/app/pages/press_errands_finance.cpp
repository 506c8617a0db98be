#include "press_errands.h"

using namespace Qt::StringLiterals;

namespace page_presses {

namespace {

const QString kRow = u"ZvDataTable «row#» in rows"_s;

} // namespace

/** The errands of credits, payment plans, social contributions, tax estimation, income categories, depreciations, VAT, the tasks. */
QList<Errand> financeErrands()
{
    const QString folder = u"IncomeFoldersSection «incomeFolderTile» in zvRevealHolder"_s;
    const QString scLinkTransaction = u"ZvIconButton «Lier transaction» in scInstallmentActions"_s;
    const QString scLinkDocument = u"ZvIconButton «Lier un document» in scInstallmentActions"_s;
    const QString taxTabs = u"ZvTabs «tab#» in taxDetailTabs"_s;
    return {
        // The paid periods first: the list shows the first periods only until it is scrolled.
        { u"/vat"_s, { pressed(u"ZvChipGroup «chipSlot#» in chip#"_s, 3), pressed(u"VatDeclarationCard «Payée» in vatPaidMenu"_s) },
            u"ZvMenuRow «Démarquer comme payée» in menuPanel"_s },
        // A period's own page: the open period takes an advance payment, the submitted one is marked paid, the paid one's payment changes.
        { u"/vat/2026-t4"_s, {}, u"ZvButton «Ajouter un acompte» in cardHeaderTrailing"_s },
        { u"/vat/2026-t3"_s, {}, u"ZvButton «Marquer payée» in cardBody"_s },
        { u"/vat/2026-t2"_s, {}, u"ZvButton «Modifier le paiement» in cardHeaderTrailing"_s },
        // The today card's to-do list.
        { u"/dashboard"_s, {}, u"DashboardTodayTodoRow «todoRow» in todayBlock_#"_s },
        // A credit's detail: an instalment paid, a file added on its files' tab.
        { u"/credits"_s, { pressed(kRow) }, u"ZvIconButton «Marquer comme payé» in rowActions"_s },
        { u"/credits"_s, { pressed(kRow), pressed(u"ZvTabs «tab#» in creditDetailTabs"_s, 1) }, u"CreditFilesTab «creditFilesTab» in creditUploadZone"_s },
        // The first plan is completed: the second one has instalments to pay.
        { u"/payment-plans"_s, { pressed(kRow, 1) }, u"ZvIconButton «Marquer comme payé» in rowActions"_s },
        { u"/depreciations"_s, { pressed(kRow) }, u"ZvIconButton «Supprimer» in depreciationDetail"_s },
        // A contribution's detail: its status (the third of the select's options), its files' tab, its instalments'
        // files and payment (the second contribution has a pending one), and the links made and then undone.
        { u"/social-contributions"_s, { pressed(kRow), pressed(u"ZvSelect «scDetailStatus» in scDetail"_s) }, u"ZvSelectMenu «selectItem» in selectList"_s, 2 },
        { u"/social-contributions"_s, { pressed(kRow), pressed(u"ZvTabs «tab#» in scDetailTabs"_s, 1) },
            u"UploadDropzone «Glissez-déposez vos quittances ou avis de paiement (PDF, JPG» in scDetail"_s },
        { u"/social-contributions"_s, { pressed(kRow, 1), pressed(u"ZvTabs «tab#» in scDetailTabs"_s, 1) }, u"ZvIconButton «Supprimer» in scFileCard"_s },
        { u"/social-contributions"_s, { pressed(kRow, 1) }, u"ContributionDetail «\uF093» in scInstallmentUpload"_s, 1 },
        { u"/social-contributions"_s, { pressed(kRow, 1) }, u"ZvIconButton «Supprimer le fichier» in scInstallmentRow"_s },
        { u"/social-contributions"_s, { pressed(kRow, 1) }, u"ZvIconButton «Payer» in scInstallmentActions"_s },
        { u"/social-contributions"_s, { pressed(kRow, 1) }, scLinkTransaction },
        { u"/social-contributions"_s, { pressed(kRow, 1), pressed(scLinkTransaction), pressed(u"ZvTabs «tab#» in scLinkTabs"_s, 1) },
            u"ZvButton «Créer & lier» in scLinkForm"_s },
        { u"/social-contributions"_s,
            { pressed(kRow, 1), pressed(scLinkTransaction), pressed(u"SearchResultRow «FAC-#-#» in scLinkForm"_s),
                pressed(u"ZvButton «Lier transaction» in scLinkForm"_s) },
            u"ZvIconButton «Délier» in scInstallmentActions"_s },
        { u"/social-contributions"_s, { pressed(kRow) }, scLinkDocument },
        { u"/social-contributions"_s,
            { pressed(kRow), pressed(scLinkDocument), pressed(u"SearchResultRow «FAC-#-#» in scLinkForm"_s),
                pressed(u"ZvButton «Lier un document» in scLinkForm"_s) },
            u"ZvIconButton «Délier le document» in scLinkedDocChip"_s },
        // The estimations, oldest first: 2023 without slips (its third tab the indemnities), 2024 with salary slips
        // (its third tab those), 2026 with one indemnity slip.
        { u"/tax-estimation"_s, {}, u"TaxDropzone «Glissez vos documents ici ou cliquez pour parcourir» in cardBody"_s },
        { u"/tax-estimation"_s, { pressed(kRow) }, u"TaxSoftButton «Recalculer» in taxEstimationDetail"_s },
        { u"/tax-estimation"_s, { pressed(kRow), pressed(taxTabs, 2) }, u"TaxSoftButton «Ajouter une fiche» in taxIndemnitySlips"_s },
        { u"/tax-estimation"_s, { pressed(kRow), pressed(taxTabs, 2) }, u"TaxSoftButton «Scanner» in taxIndemnitySlips"_s },
        { u"/tax-estimation"_s, { pressed(kRow, 1), pressed(taxTabs, 2) }, u"TaxSoftButton «Ajouter une fiche» in taxSalarySlips"_s },
        { u"/tax-estimation"_s, { pressed(kRow, 1), pressed(taxTabs, 2) }, u"ZvIconButton «Modifier» in taxSalarySlips"_s },
        { u"/tax-estimation"_s, { pressed(kRow, 1), pressed(taxTabs, 2) }, u"ZvIconButton «Supprimer» in taxSalarySlips"_s },
        { u"/tax-estimation"_s, { pressed(kRow, 3), pressed(taxTabs, 2) }, u"ZvIconButton «Modifier» in taxIndemnitySlips"_s },
        { u"/tax-estimation"_s, { pressed(kRow, 3), pressed(taxTabs, 2) }, u"ZvIconButton «Supprimer» in taxIndemnitySlips"_s },
        // The income folders: the first (the pay slips, a folder of the system) holds a file; the third is the user's own.
        { u"/tax-estimation"_s, { pressed(folder) }, u"TaxSoftButton «Ajouter» in incomeFolderContent"_s },
        { u"/tax-estimation"_s, { pressed(folder) }, u"ZvIconButton «Supprimer» in taxFileRow"_s },
        { u"/tax-estimation"_s, { pressed(folder), pressed(u"ZvIconButton «Modifier le dossier» in incomeFolderContent"_s) },
            u"ZvButton «Enregistrer» in incomeCategoryForm"_s },
        { u"/tax-estimation"_s, { pressed(folder, 2) }, u"ZvIconButton «Supprimer le dossier» in incomeFolderContent"_s },
    };
}

} // namespace page_presses
