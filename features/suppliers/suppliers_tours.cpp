/*
 * Builds the guided tour that creates one demo supplier, and holds the coroutines its steps run.
 * build() puts the steps in the order they are played, and the steps that change the form reach it
 * through form(), which waits for the handle known as kFormHandle. A VAT number goes from
 * pickVat() into the form, the VIES lookup fills the company name from it, tagCompany() marks that
 * name and saveAndRecord() saves the result. The finished tour is kept in a function-local static,
 * so later calls reuse the one built first.
 */
#include "suppliers_tours.h"

#include "data/repositories/repositories.h"
#include "features/customers/shared/party_form_demo_handle.h"
#include "features/customers/shared/party_form_tour.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace supplierstours {

// Used both by form() and by the VAT step's isDone; it has to equal the key under which the
// supplier form offers its handle, or the form steps time out.
const QString kFormHandle = u"suppliers.form"_s;
constexpr std::chrono::milliseconds kFormWait { 8000 };

// Sets the fields that vary from step to step plus a common 250 ms delay. Callbacks, button labels
// and exceptions to the delay are assigned by build() on the returned step.
DemoStep step(QString title, QString body, QString target, std::optional<QString> route, DemoPlacement::Value placement, std::optional<QString> hint)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.route = std::move(route);
    s.placement = placement;
    s.hint = std::move(hint);
    s.delay = 250ms;
    return s;
}

DemoTour build()
{
    using namespace SuppliersTours;
    DemoTour tour;
    tour.id = u"create-supplier"_s;
    tour.title = u"Créer un fournisseur"_s;
    tour.description = u"Fiche fournisseur remplie via VIES, coordonnées bancaires, détection des doublons, enregistrement, puis nettoyage."_s;
    tour.icon = u"fa-solid fa-truck"_s;
    tour.durationMinutes = 2;
    tour.group = u"Achats"_s;
    // The save step creates a real supplier record, which the cleanup step then announces as
    // removed.
    tour.writes = true;

    DemoStep sidebar = step(u"Vos fournisseurs"_s,
        u"Les fournisseurs alimentent vos achats, Orvantis Intelligence et la boîte Peppol : un fournisseur reconnu, c'est un achat pré-rempli."_s,
        u"sidebar.suppliers"_s, std::nullopt, DemoPlacement::Right, u"Cliquez sur « Fournisseurs », ou Suivant."_s);
    // The second argument is the target of the following step, so this string and the one given to
    // the list step have to change together.
    sidebar.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/suppliers"_s, u"suppliers.create"_s); };
    // Tests the path, not the click, so a user who reaches the list alone and one who presses Next
    // both complete the step.
    sidebar.isDone = [](const DemoStepContext& context) { return context.path() == "/suppliers"_L1; };

    DemoStep list = step(u"Ajouter un fournisseur"_s,
        u"Actifs ou archivés, colonne Tags, import et export CSV ou Excel, sélection multiple. « Ajouter un fournisseur » ouvre la fiche vierge."_s,
        u"suppliers.create"_s, u"/suppliers"_s, DemoPlacement::Auto, u"Cliquez sur « Ajouter un fournisseur », ou Suivant."_s);
    list.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/suppliers/create"_s, u"suppliers.form.vat"_s); };
    list.isDone = [](const DemoStepContext& context) { return context.path() == "/suppliers/create"_L1; };

    DemoStep vat = step(u"Le numéro de TVA d'abord"_s,
        u"Vérification VIES en direct, remplissage de la raison sociale et de l'adresse, et détection d'un fournisseur déjà encodé avec le même numéro (le doublon est refusé)."_s,
        u"suppliers.form.vat"_s, u"/suppliers/create"_s, DemoPlacement::Auto, u"Saisissez un numéro de TVA, ou Suivant pour en utiliser un réel."_s);
    // pickVat() waits for a supplier list, and the form can be closed meanwhile. The QPointer
    // turns null in that case and is tested after the wait; the code below that test relies on
    // failDemoStep() not returning.
    vat.onNext = [](DemoStepContext context) -> QCoro::Task<> {
        QPointer<PartyFormDemoHandle> handle = co_await form(context);
        const QString number = co_await pickVat(context);
        if (!handle)
            failDemoStep(u"Le formulaire fournisseur n'est pas ouvert."_s);
        // The number must be in the form before runVies(), which receives the handle alone.
        handle->setVat(number);
        co_await PartyFormTour::runVies(handle);
    };
    // A form that is not open counts as not done, so this can be polled before the handle exists.
    vat.isDone = [](const DemoStepContext& context) {
        auto* handle = context.handle<PartyFormDemoHandle>(kFormHandle);
        return handle && handle->viesStatus() == "valid"_L1;
    };

    DemoStep company
        = step(u"Raison sociale"_s, u"Reprise de VIES, suffixée « (démo) » pour cette visite. Site web, contact, e-mail et téléphone complètent la fiche."_s,
            u"suppliers.form.company"_s, std::nullopt, DemoPlacement::Auto, std::nullopt);
    // Runs on entering the step, after the VIES lookup of the previous step has filled the name
    // and before the save step sends it.
    company.onEnter = tagCompany;

    DemoStep bank = step(u"Coordonnées bancaires"_s,
        u"IBAN et BIC servent au rapprochement bancaire et aux virements. Le mode de paiement et la catégorie d'achat par défaut pré-remplissent chaque achat."_s,
        u"suppliers.form.bank"_s, std::nullopt, DemoPlacement::Auto, std::nullopt);
    bank.onEnter = [](DemoStepContext context) -> QCoro::Task<> {
        QPointer<PartyFormDemoHandle> handle = co_await form(context);
        if (handle)
            handle->setIban(sampleIban.toString());
    };

    DemoStep save = step(u"Enregistrez"_s,
        u"La fiche est créée avec son code fournisseur ; l'identifiant Peppol est recherché automatiquement. Les tags du fournisseur se choisissent sur la même fiche."_s,
        u"suppliers.form.save"_s, std::nullopt, DemoPlacement::Auto, u"Cliquez sur « Enregistrer », ou utilisez le bouton de cette bulle."_s);
    save.fallbackTargets = { u"suppliers.form.header"_s };
    save.nextLabel = u"Enregistrer"_s;
    save.onNext = saveAndRecord;
    // The new supplier's address contains an id that is not known here, so the test is that the
    // path has left the create page.
    save.isDone = [](const DemoStepContext& context) { return context.path() != "/suppliers/create"_L1; };

    DemoStep show = step(u"La fiche fournisseur"_s, u"Total des achats, impayés, achats par mois, documents et Peppol : l'historique complet du fournisseur."_s,
        u"suppliers.show.header"_s, std::nullopt, DemoPlacement::Auto, std::nullopt);
    // Replaces the 250 ms of step(), because this step follows a save and a change of page.
    show.delay = 700ms;

    DemoStep cleanup = step(u"Nettoyage"_s, u"En terminant, le fournisseur « (démo) » créé pendant cette visite est supprimé du compte de démonstration."_s,
        u"shell.demoBanner"_s, std::nullopt, DemoPlacement::Auto, std::nullopt);
    cleanup.nextLabel = u"Terminer et nettoyer"_s;

    // The braces copy the steps, so a change to a local step after this line would not reach the
    // tour. The order matters too: the name is marked after the lookup, and the IBAN is entered
    // before the save.
    tour.steps = { sidebar, list, vat, company, bank, save, show, cleanup };
    return tour;
}

} // namespace supplierstours

namespace SuppliersTours {

using namespace supplierstours;

// Must stay non-empty: pickVat() calls first() on it without a test.
const QStringList& sampleVatNumbers()
{
    static const QStringList numbers { u"BE0202239951"_s, u"BE0214596464"_s, u"BE0400378485"_s, u"BE0402206045"_s };
    return numbers;
}

// With BE0202239951 already used and the others free, the result is BE0214596464.
QString firstFreeVat(const QStringList& used)
{
    return PartyFormTour::firstFreeVat(sampleVatNumbers(), used);
}

// The returned pointer is not null but is raw, so a caller that awaits something else before using
// it should hold it in a QPointer.
QCoro::Task<PartyFormDemoHandle*> form(DemoStepContext context)
{
    PartyFormDemoHandle* handle = co_await context.waitForHandle<PartyFormDemoHandle>(kFormHandle, kFormWait);
    if (!handle)
        failDemoStep(u"Le formulaire fournisseur n'est pas ouvert."_s);
    co_return handle;
}

// Compares the samples with one page of up to 200 suppliers. Without repositories, or when the
// list call throws, it falls back to the first sample so that the tour can go on.
QCoro::Task<QString> pickVat(DemoStepContext context)
{
    Repositories* repositories = context.repositories();
    if (!repositories)
        co_return sampleVatNumbers().first();
    QStringList used;
    try {
        SupplierListOptions options;
        options.perPage = 200;
        const Paginated<Supplier> page = co_await repositories->suppliers.list(options);
        // A supplier without a VAT number adds an empty string, which matches none of the samples.
        for (const Supplier& supplier : page.items)
            used.append(supplier.vatNumber.value_or(QString()));
    } catch (...) {
        co_return sampleVatNumbers().first();
    }
    co_return firstFreeVat(used);
}

QCoro::Task<> tagCompany(DemoStepContext context)
{
    QPointer<PartyFormDemoHandle> handle = co_await form(context);
    if (handle)
        handle->setCompanyName(PartyFormTour::markedCompany(handle->companyName(), defaultCompany.toString()));
}

// Saving and recording are done by PartyFormTour::saveAndTrack(); this supplies the supplier's own
// texts, including the message for a failed save.
QCoro::Task<> saveAndRecord(DemoStepContext context)
{
    PartyFormDemoHandle* handle = co_await form(context);
    co_await PartyFormTour::saveAndTrack(
        context, handle, { u"supplier"_s, u"Fournisseur (démo)"_s, defaultCompany.toString(), u"Le fournisseur n'a pas pu être enregistré."_s });
}

const DemoTour& createSupplierTour()
{
    static const DemoTour tour = build();
    return tour;
}

// The first call also builds the tour through createSupplierTour(), and the list then holds its
// own copy.
const QList<DemoTour>& tours()
{
    static const QList<DemoTour> all { createSupplierTour() };
    return all;
}

} // namespace SuppliersTours

QList<DemoTour> areaTours_suppliers()
{
    return SuppliersTours::tours();
}
