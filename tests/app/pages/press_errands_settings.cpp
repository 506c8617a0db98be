/*
 * Returns a fixed list of errands and presses nothing itself. Each entry gives the address to
 * open, the presses and typed texts that come first, and last the control the errand is for. Two
 * entries also carry a function that changes the demo data, because the control they name belongs
 * to a state that other entries on the same address do not ask for. Controls and fields are named
 * by strings, many of them holding French labels, so the compiler does not notice when a name here
 * and a page's wording part ways.
 */
#include "press_errands.h"

#include "demo_data.h"

using namespace Qt::StringLiterals;

namespace page_presses {

/** The errands of the company's and the user's settings, Peppol, the integrations, the API keys, the stores, the notifications. */
QList<Errand> settingsErrands()
{
    // Ten entries share this address. Nine have no steps before their control; the new card's
    // entry first presses «Ajouter une carte» and then types into the form, so that press has to
    // stay ahead of the three typed fields.
    const QString banking = u"/settings/shop/edit?section=banking"_s;
    // The office menu's entries must open the menu before they name one of its rows. Removing an
    // office uses «Retirer» twice, told apart by place: the one in menuPanel is a step, the one in
    // confirmPanel is the errand's own control.
    const QString accounting = u"/settings/shop/edit?section=accounting"_s;
    const QString signature = u"/settings/shop/edit?section=signature"_s;
    // Used for two states of the same section: the auto-import and «Supprimer» entries take the
    // demo data as it is, while the identifier request near the end of the list changes it first.
    const QString peppol = u"/settings/shop/edit?section=peppol"_s;
    // The values in an entry go by position. Most entries stop at the control and leave the rest
    // to their defaults; one that passes a data function must write out the 0 before it. Steps are
    // listed in the order a user would take them: deleting an API key is «Actions», then
    // «Supprimer» in the menu, then «Supprimer» in the confirmation.
    return {
        { banking, {}, u"ZvButton «Ajouter le compte bancaire» in bankingAccountsPanel"_s },
        { banking, {}, u"ZvIconButton «Modifier le compte» in bankingAccountsPanel"_s },
        { banking, {}, u"ZvIconButton «Supprimer le compte» in bankingAccountsPanel"_s },
        { banking, {}, u"ZvIconButton «Définir comme compte par défaut» in bankingAccountsPanel"_s },
        { banking, {}, u"ZvIconButton «Désactiver le compte» in bankingAccountsPanel"_s },
        { banking,
            { pressed(u"ZvButton «Ajouter une carte» in bankingCardsPanel"_s), typed(u"Nom de la carte"_s, u"Carte Visa"_s),
                typed(u"Numéro de carte"_s, u"4242424242424242"_s), typed(u"Titulaire de la carte"_s, u"Essai"_s) },
            u"ZvButton «Enregistrer» in bankCardForm"_s },
        { banking, {}, u"ZvIconButton «Modifier la carte» in bankingCardsPanel"_s },
        { banking, {}, u"ZvIconButton «Supprimer la carte» in bankingCardsPanel"_s },
        { banking, {}, u"ZvIconButton «Définir par défaut» in bankingCardsPanel"_s },
        { banking, {}, u"ZvIconButton «Désactiver la carte» in bankingCardsPanel"_s },
        { signature, {}, u"ZvButton «Réinitialiser» in signatureSection"_s },
        { signature, {}, u"SignatureTemplateTile «Classique» in signatureSection"_s },
        { accounting, {}, u"ZvButton «Envoyer maintenant» in accountingIntegration_#"_s },
        { accounting, {}, u"ZvSwitch «Envoi automatique» in accountingIntegration_#"_s },
        { accounting, {}, u"ZvSwitch «accountingContactSwitch» in accountingContact_#"_s },
        { accounting, { pressed(u"ZvButton «Lier une fiduciaire» in sectionTitleAction"_s), typed(u"Nom, numéro de TVA, ville..."_s, u"Lemaire"_s) },
            u"FiduciarySearch «BC» in fiduciaryResults"_s },
        { accounting, { pressed(u"ZvIconButton «zvIconButtonHover» in accountingOfficeMenu"_s, 1) }, u"ZvMenuRow «Définir par défaut» in menuPanel"_s },
        { accounting, { pressed(u"ZvIconButton «zvIconButtonHover» in accountingOfficeMenu"_s), pressed(u"ZvMenuRow «Retirer» in menuPanel"_s) },
            u"ZvButton «Retirer» in confirmPanel"_s },
        { u"/settings/shop/edit?section=beneficiaries"_s, { pressed(u"ZvButton «Ajouter» in settingsSectionTrailing"_s) },
            u"BeneficiaryUserSearch «ÉL» in beneficiaryUserList"_s },
        { u"/settings/shop/edit?section=general"_s, {}, u"ZvSelect «selectClear» in selectBox"_s },
        { u"/settings/shop/edit?section=social"_s, {}, u"ZvSwitch «switch» in socialSection"_s },
        { u"/settings/shop/edit?section=vcard"_s, { pressed(u"VCardSegmented «Sombre» in vcardSection"_s) }, u"ZvButton «Enregistrer» in vcardSection"_s },
        { peppol, { pressed(u"ZvSwitch «switch» in peppolAutoImportRow"_s) }, u"ZvButton «Enregistrer» in peppolAutoImport"_s },
        { peppol, {}, u"ZvButton «Supprimer» in peppolDeleteCard"_s },
        { u"/peppol/inbox"_s, { pressed(u"ZvIconButton «Changer le statut» in rowActions"_s), pressed(u"ZvMenuRow «Accepté» in menuPanel"_s) },
            u"ZvButton «Confirmer» in confirmPanel"_s },
        { u"/api-keys"_s, { pressed(u"ZvIconButton «Actions» in apiKeyActions"_s), pressed(u"ZvMenuRow «Modifier» in menuPanel"_s) },
            u"ZvButton «Enregistrer» in modalBody"_s },
        { u"/api-keys"_s, { pressed(u"ZvIconButton «Actions» in apiKeyActions"_s), pressed(u"ZvMenuRow «Régénérer la clé» in menuPanel"_s) },
            u"ZvButton «Régénérer» in confirmPanel"_s },
        { u"/api-keys"_s, { pressed(u"ZvIconButton «Actions» in apiKeyActions"_s), pressed(u"ZvMenuRow «Supprimer» in menuPanel"_s) },
            u"ZvButton «Supprimer» in confirmPanel"_s },
        { u"/notifications"_s, {}, u"NotificationsPage «\uF560» in notificationsMarkAll"_s },
        { u"/notifications"_s, {}, u"NotificationCard «\uF0F3» in opsPageBody"_s },
        { u"/profile/edit"_s, {}, u"ProfileEditPage «\uF030» in profileAvatarCamera"_s },
        { u"/profile/edit"_s,
            { pressed(u"ZvSettingsNavItem «Sécurité» in profileNav"_s), typed(u"Mot de passe actuel"_s, u"Demo123!"_s),
                typed(u"Nouveau mot de passe"_s, u"Walk2026!x"_s), typed(u"Confirmer le nouveau mot de passe"_s, u"Walk2026!x"_s) },
            u"ZvButton «Mettre à jour le mot de passe» in profilePasswordBlock"_s },
        { u"/profile/edit"_s,
            { pressed(u"ZvSettingsNavItem «Préférences» in profileNav"_s), pressed(u"ZvButton «Supprimer» in profileDangerCard"_s),
                typed(u"profileDeletePassword"_s, u"Demo123!"_s) },
            u"ZvButton «Confirmer la suppression» in profileDeleteAccount"_s },
        { u"/integrations/sharydocs"_s, {}, u"ZvButton «Synchroniser maintenant» in cardBody"_s },
        // A shop without a Peppol identity asks for one.
        { peppol, {}, u"ZvButton «Générer mon identifiant Peppol» in peppolInactiveHero"_s, 0,
            [](DemoData& data) {
                // Both fields are cleared together, which leaves a shop with neither an identity
                // nor a request for one under way. The function captures nothing and takes the
                // data by reference, so the change lands in the very object it is handed.
                data.update(u"peppol_settings"_s, 1, { { u"identity"_s, QJsonValue::Null }, { u"pending_request"_s, QJsonValue::Null } });
            } },
        // An account without a password known to it sets one, asked for no current one.
        { u"/profile/edit"_s,
            { pressed(u"ZvSettingsNavItem «Sécurité» in profileNav"_s), typed(u"Nouveau mot de passe"_s, u"Walk2026!x"_s),
                typed(u"Confirmer le nouveau mot de passe"_s, u"Walk2026!x"_s) },
            u"ZvButton «Mettre à jour le mot de passe» in profilePasswordBlock"_s, 0,
            [](DemoData& data) {
                // The flag and the steps go together: the earlier password errand types three
                // fields, the current password first, and this one only two. Both end on the same
                // button, so the data is what sets the two cases apart. The new password and its
                // confirmation must stay the same text.
                data.update(u"users"_s, 1, { { u"has_known_password"_s, false } });
            } },
    };
}

} // namespace page_presses
