#include "press_errands.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/**
 * The presses of the pages' own round that reach a write route no other errand reaches, made again as errands: the
 * round's order and pace differ from run to run (a press by the keyboard or a late answer shifts what comes after it), so
 * a control the round reaches on one run it may leave on another; an errand reaches it on every run.
 */
QList<Errand> roundErrands()
{
    return {
        // DELETE /customers/(\d+)
        { u"/customers"_s, {}, u"ZvIconButton «Supprimer» in partyRowActions"_s },
        // DELETE /fixed-charges/(\d+)
        { u"/fixed-charges"_s, {}, u"ZvIconButton «Supprimer la charge» in rowActions"_s },
        // DELETE /hr/employees/(\d+)
        { u"/hr"_s, {}, u"ZvIconButton «Supprimer» in hrEmployeeRow"_s },
        // DELETE /product-categories/([^/]+)
        { u"/product_categories"_s, {}, u"ZvIconButton «Supprimer» in categoryRow"_s },
        // DELETE /products/(\d+)
        { u"/products"_s, {}, u"ZvIconButton «Supprimer» in partyRowActions"_s },
        // DELETE /route-sheets/(\d+)
        { u"/route-sheets"_s, {}, u"ZvIconButton «Supprimer» in rowActions"_s },
        // DELETE /social-contributions/(\d+)
        { u"/social-contributions"_s, {}, u"ZvIconButton «Supprimer cette cotisation ?» in rowActions"_s },
        // DELETE /suppliers/(\d+)
        { u"/suppliers/:id"_s, { pressed(u"ZvIconButton «supplierShowMore» in supplierShowMenu"_s) }, u"ZvMenuRow «Supprimer» in menuPanel"_s },
        // DELETE /supporting-documents/(\d+)
        { u"/supporting-documents"_s, {}, u"ZvIconButton «Supprimer» in rowActions"_s },
        // DELETE /supporting-documents/accounts/(\d+)
        { u"/supporting-documents"_s, {}, u"ZvIconButton «Supprimer» in sdAccountTile"_s },
        // DELETE /tags/(\d+)
        { u"/tags"_s, {}, u"ZvIconButton «Supprimer» in tagsRowActions"_s },
        // DELETE /tax-estimations/(\d+)
        { u"/tax-estimation"_s, {}, u"ZvIconButton «Supprimer» in rowActions"_s },
        // DELETE /transactions/(\d+)
        { u"/transactions/listing"_s, {}, u"ZvIconButton «Supprimer» in rowActions"_s },
        // DELETE /vehicles/(\d+)
        { u"/vehicles"_s, {}, u"ZvIconButton «Supprimer» in rowActions"_s },
        // POST /agenda/events
        { u"/calendar"_s, {}, u"ZvButton «Nouvel événement» in cardBody"_s },
        // POST /api-keys
        { u"/api-keys"_s, {}, u"ZvButton «Générer une clé» in pageHeaderActions"_s },
        // POST /api-keys/(\d+)/toggle
        { u"/api-keys"_s, {}, u"ZvSwitch «apiKeyStatusSwitch» in apiKeyStatus"_s },
        // POST /api/integrations/([^/]+)/pin
        { u"/integrations"_s, {}, u"ZvIconButton «Épingler à la barre latérale» in integrationCard_#"_s },
        // POST /bank-sync/justify
        { u"/transactions/listing"_s, { pressed(u"AttachmentCell «» in txPieceChip"_s) }, u"ZvMenuRow «Dépense compte courant» in menuPanel"_s },
        // POST /bank-sync/link-manual
        { u"/transactions/listing"_s, {}, u"ZvIconButton «Lier une pièce (document, crédit, compensation)» in rowActions"_s },
        // POST /bank-sync/mark-read
        { u"/integrations/bank-sync/treasury"_s, {}, u"ZvIconButton «Retour aux transactions» in bankTreasuryContent"_s },
        // POST /community/events/(\d+)/register
        { u"/community/events/:id"_s, {}, u"ZvButton «S'inscrire» in communityEventBlock"_s },
        // POST /community/features
        { u"/community/features/create"_s, {}, u"ZvButton «Soumettre» in cardBody"_s },
        // POST /community/features/(\d+)/vote
        { u"/community/features/:id"_s, {}, u"ZvIconButton «Voter pour» in cardBody"_s },
        // POST /community/forum/topics
        { u"/community/forum/topic/create"_s, {}, u"ZvButton «Créer un sujet» in cardBody"_s },
        // POST /community/like
        { u"/community/feed/:id"_s, {}, u"CommunityLikeButton «communityLikeButton» in cardBody"_s },
        // POST /community/profile
        { u"/community/profile/edit"_s, {}, u"ZvButton «Enregistrer» in cardBody"_s },
        // POST /credits-ext
        { u"/credits"_s, {}, u"ZvButton «Nouveau crédit» in pageHeaderActions"_s },
        // POST /customer-groups
        { u"/customer-groups/create"_s, {}, u"ZvButton «Enregistrer» in pageHeaderActions"_s },
        // POST /customer-groups/([^/]+)/remove-member
        { u"/customer-groups/:token/edit"_s, {}, u"ZvIconButton «Retirer du groupe» in customerGroupMembers"_s },
        // POST /customers/(\d+)/peppol/verify
        { u"/customers/:id/edit"_s, {}, u"ZvButton «Rechercher» in cardBody"_s },
        // POST /depreciations
        { u"/depreciations"_s, {}, u"ZvButton «Détection intelligente» in pageHeaderActions"_s },
        // POST /documents/(\d+)/toggle-submitted
        { u"/documents/:type"_s, {}, u"ZvIconButton «Envoyer au comptable» in rowActions"_s },
        // POST /documents/(\d+)/transactions
        { u"/documents/:type/:id"_s, {}, u"ZvButton «Ajouter un paiement» in cardHeaderTrailing"_s },
        // POST /documents/export-by-period
        { u"/documents/:type"_s, {}, u"ZvButton «Exporter par période» in toolbarLeading"_s },
        // POST /fixed-charges
        { u"/fixed-charges"_s, {}, u"ZvButton «Détecter automatiquement» in pageHeaderActions"_s },
        // POST /hr/employees
        { u"/hr"_s, {}, u"ZvButton «Ajouter un employé» in cardBody"_s },
        // POST /income-categories
        { u"/tax-estimation"_s, {}, u"ZvButton «Nouveau dossier» in cardBody"_s },
        // POST /messenger/conversations/(\d+)/files
        { u"/messenger/:id"_s, {}, u"ZvIconButton «Joindre un fichier» in messengerComposer"_s },
        // POST /messenger/tickets
        { u"/support"_s, {}, u"ZvButton «Nouveau ticket» in pageHeaderActions"_s },
        // POST /notifications/preferences
        { u"/profile/edit"_s, { pressed(u"ZvSettingsNavItem «Notifications» in profileNav"_s) }, u"ZvSwitch «Nouveau client» in profileNotificationsTab"_s },
        // POST /ocr/upload
        { u"/documents/:type"_s, {}, u"ZvButton «Scanner» in toolbarLeading"_s },
        // POST /payment-plans
        { u"/payment-plans"_s, {}, u"ZvButton «Nouveau plan de paiement» in pageHeaderActions"_s },
        // POST /peppol/inbox/(\d+)/import
        { u"/peppol/inbox"_s, {}, u"ZvButton «Importer» in rowActions"_s },
        // POST /peppol/inbox/import-all
        { u"/peppol/inbox"_s, {}, u"ZvButton «Tout importer (#)» in pageHeaderBottom"_s },
        // POST /product-categories
        { u"/product_categories"_s, {}, u"ToolbarPrimaryButton «Nouvelle catégorie» in categoriesHeader"_s },
        // POST /products, POST /products/(\d+)/image
        { u"/products/create"_s, {}, u"ZvButton «Enregistrer» in cardBody"_s },
        // POST /route-sheets
        { u"/route-sheets"_s, {}, u"ZvButton «Ajouter» in pageHeaderActions"_s },
        // POST /social-contributions
        { u"/social-contributions"_s, {}, u"ZvButton «Nouvelle cotisation» in pageHeaderActions"_s },
        // POST /suppliers
        { u"/suppliers/create"_s, {}, u"ZvButton «Enregistrer» in cardBody"_s },
        // POST /supporting-documents/accounts
        { u"/supporting-documents"_s, {}, u"ZvButton «Nouveau compte courant» in pageHeaderActions"_s },
        // POST /tags
        { u"/tags"_s, {}, u"ZvButton «Créer un tag» in pageHeaderActions"_s },
        // POST /tags/attach, PUT /products/(\d+)
        { u"/products/:id/edit"_s, {}, u"ZvButton «Enregistrer» in cardBody"_s },
        // POST /tax-estimations
        { u"/tax-estimation"_s, {}, u"ZvButton «Nouvelle estimation» in pageHeaderActions"_s },
        // POST /transactions
        { u"/transactions/listing"_s, {}, u"ZvButton «Ajouter» in pageHeaderActions"_s },
        // POST /transactions/(\d+)/note
        { u"/transactions/listing"_s, {}, u"ZvIconButton «Ajouter une remarque» in rowActions"_s },
        // POST /two-factor/challenges/([^/]+)/approve
        { u"/profile/edit"_s, { pressed(u"ZvSettingsNavItem «Sécurité» in profileNav"_s) }, u"ZvButton «Approuver» in profileChallenge"_s },
        // POST /two-factor/challenges/([^/]+)/deny
        { u"/profile/edit"_s, { pressed(u"ZvSettingsNavItem «Sécurité» in profileNav"_s) }, u"ZvButton «Refuser» in profileChallenge"_s },
        // POST /vat-declarations/([^/]+)/advance-payment/(\d+)/delete
        { u"/vat/:slug"_s, {}, u"ZvIconButton «Supprimer» in cardBody"_s },
        // POST /vat-declarations/([^/]+)/submit
        { u"/vat"_s, {}, u"VatCardButton «Soumettre» in vatDeclarationCard"_s },
        // POST /vehicles
        { u"/vehicles"_s, {}, u"ZvButton «Ajouter un véhicule» in pageHeaderActions"_s },
        // POST /vehicles/(\d+)/set-default
        { u"/vehicles"_s, {}, u"ZvButton «Par défaut» in rowActions"_s },
        // PUT /customer-groups/([^/]+)
        { u"/customer-groups/:token/edit"_s, {}, u"ZvButton «Enregistrer» in pageHeaderActions"_s },
        // PUT /customers/(\d+)
        { u"/customers/:id/edit"_s, {}, u"ZvButton «Enregistrer» in cardBody"_s },
        // PUT /document-lines/(\d+), PUT /documents/(\d+)
        { u"/documents/:type/:id/edit"_s, {}, u"ZvButton «Enregistrer» in pageHeaderActions"_s },
        // PUT /fixed-charges/(\d+)
        { u"/fixed-charges"_s, {}, u"ZvDataTable «row#» in rows"_s },
        // PUT /hr/employees/(\d+)
        { u"/hr"_s, {}, u"ZvIconButton «Modifier» in hrEmployeeRow"_s },
        // PUT /product-categories/([^/]+)
        { u"/product_categories"_s, {}, u"ZvIconButton «Modifier» in categoryRow"_s },
        // PUT /route-sheets/(\d+)
        { u"/route-sheets"_s, {}, u"ZvIconButton «Modifier» in rowActions"_s },
        // PUT /suppliers/(\d+)
        { u"/suppliers/:id/edit"_s, {}, u"ZvButton «Enregistrer» in cardBody"_s },
        // PUT /tags/(\d+)
        { u"/tags"_s, {}, u"ZvDataTable «row#» in rows"_s },
        // PUT /vehicles/(\d+)
        { u"/vehicles"_s, {}, u"ZvIconButton «Modifier» in rowActions"_s },
    };
}

} // namespace page_presses
