/*
 * Describes the guided tour that creates a demo customer and carries out its steps when the
 * visitor presses Next. build sets out the steps: isDone notices that the visitor did the step by
 * hand, onNext does it for them, and both lead to the same place. The actions reach the open form
 * through its PartyFormDemoHandle: fillVat enters a free VAT number and runs the VIES check, the
 * company step marks the name, and saveCustomer saves. The marking has to come before the save, so
 * that the record carries the marked name.
 */
#include "customers_tours.h"

#include "app/demo/demo_controller.h"
#include "data/repositories/repositories.h"
#include "features/customers/customer_form_state.h"
#include "features/customers/shared/party_form_demo_handle.h"
#include "features/customers/shared/party_form_tour.h"

#include <QPointer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace customerstours {

// Looks the form up without waiting, as an isDone test needs, and can give null when no form is
// open. The actions use CustomersTours::form instead, which waits.
PartyFormDemoHandle* registeredForm(const DemoStepContext& context)
{
    return context.handle<PartyFormDemoHandle>(QString(CustomerFormPageState::handleId));
}

// Fills in what the steps share: without further arguments a step has no route, automatic
// placement and a delay of 250 ms. The steps made here are all interactive, so the visitor can
// work in the page while the bubble is shown.
DemoStep step(QString title, QString body, QString target, QStringList fallbacks = {}, std::optional<QString> route = std::nullopt,
    DemoPlacement::Value placement = DemoPlacement::Auto, std::chrono::milliseconds delay = 250ms)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = std::move(route);
    s.placement = placement;
    s.delay = delay;
    s.interactive = true;
    return s;
}

DemoTour build()
{
    DemoTour tour;
    tour.id = u"create-customer"_s;
    tour.title = u"Créer un client"_s;
    tour.description = u"Fiche client remplie automatiquement depuis le numéro de TVA (VIES), enregistrement, fiche, puis nettoyage."_s;
    tour.icon = u"fa-solid fa-user-plus"_s;
    tour.durationMinutes = 2;
    tour.group = u"Ventes"_s;
    tour.writes = true;

    DemoStep customers
        = step(u"Vos clients"_s, u"La base clients : particuliers et entreprises, listings TVA et intracommunautaires, import / export CSV ou Excel."_s,
            u"sidebar.customers"_s, { u"sidebar.customer-list"_s }, std::nullopt, DemoPlacement::Right);
    customers.hint = u"Cliquez sur « Clients », ou Suivant."_s;
    customers.isDone = [](const DemoStepContext& context) { return context.path() == u"/customers"; };
    // The second argument is the target the next step points at. The context is taken by value
    // because the coroutine goes on after the call has returned, when a reference could dangle.
    customers.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/customers"_s, u"customers.create"_s); };

    DemoStep create
        = step(u"Créer un client"_s, u"La liste se filtre en direct, aussi par tag si vous en utilisez. Le bouton « Créer » ouvre la fiche vierge."_s,
            u"customers.create"_s, {}, u"/customers"_s);
    create.hint = u"Cliquez sur « Créer », ou Suivant."_s;
    create.isDone = [](const DemoStepContext& context) { return context.path() == u"/customers/create"; };
    create.onNext = [](DemoStepContext context) -> QCoro::Task<> { co_await context.go(u"/customers/create"_s, u"customers.form.vat"_s); };

    DemoStep type = step(u"Entreprise ou particulier"_s,
        u"Une entreprise a un numéro de TVA et peut recevoir ses factures via Peppol ; un particulier n'a ni l'un ni l'autre. Le formulaire s'adapte."_s,
        u"customers.form.type"_s, {}, u"/customers/create"_s);

    DemoStep vat = step(u"Le numéro de TVA fait tout"_s,
        u"Tapez un numéro de TVA : il est vérifié sur VIES et la raison sociale, l'adresse et le pays se remplissent seuls. L'identifiant Peppol est recherché après l'enregistrement."_s,
        u"customers.form.vat"_s);
    vat.hint = u"Saisissez un numéro de TVA belge, ou Suivant pour en utiliser un réel."_s;
    // Done as soon as the form reports a valid number, whether the visitor typed it or fillVat
    // did. No form yet simply means not done.
    vat.isDone = [](const DemoStepContext& context) {
        const PartyFormDemoHandle* form = registeredForm(context);
        return form && form->viesStatus() == u"valid";
    };
    vat.onNext = CustomersTours::fillVat;

    DemoStep company = step(u"Société reconnue"_s,
        u"Le nom vient de VIES. En démo il est suffixé « (démo) » pour que la fiche soit reconnue et supprimée en fin de visite."_s,
        u"customers.form.company"_s);
    // Runs on entering the step, so the name is marked whether the VAT number was typed by hand or
    // filled in by Next.
    company.onEnter = [](DemoStepContext context) -> QCoro::Task<> {
        PartyFormDemoHandle* form = co_await CustomersTours::form(context);
        CustomersTours::tagCompany(*form, CustomersTours::defaultCompanyName.toString());
    };

    DemoStep address = step(u"Adresse"_s, u"Rue, code postal, ville et pays : pré-remplis par VIES, modifiables. Le pays pilote la TVA intracommunautaire."_s,
        u"customers.form.address"_s);

    DemoStep save = step(u"Enregistrez"_s,
        u"La fiche est créée et un code client lui est attribué. Notifications, accès au portail client, langue, tags et régime TVA se règlent sur la même fiche."_s,
        u"customers.form.save"_s, { u"customers.form.header"_s });
    save.hint = u"Cliquez sur « Enregistrer », ou utilisez le bouton de cette bulle."_s;
    save.nextLabel = u"Enregistrer"_s;
    save.isDone = [](const DemoStepContext& context) { return context.path() != u"/customers/create"; };
    save.onNext = CustomersTours::saveCustomer;

    // No route is given: the path of this page holds the id of the new customer, which does not
    // exist when the tour is built. The delay is longer than the usual 250 ms.
    DemoStep show
        = step(u"La fiche client"_s, u"Chiffre d'affaires, impayés, coordonnées, Peppol, tags et documents : tout l'historique du client sur une page."_s,
            u"customers.show.header"_s, {}, std::nullopt, DemoPlacement::Auto, 700ms);

    // Carries only texts, with no action of its own; the new customer was handed over for tracking
    // in saveCustomer.
    DemoStep cleanup = step(
        u"Nettoyage"_s, u"En terminant, le client « (démo) » créé pendant cette visite est supprimé du compte de démonstration."_s, u"shell.demoBanner"_s);
    cleanup.nextLabel = u"Terminer et nettoyer"_s;

    tour.steps = { customers, create, type, vat, company, address, save, show, cleanup };
    return tour;
}

} // namespace customerstours

namespace CustomersTours {

using namespace customerstours;

// Must not be empty: pickVat falls back on the first number. The list is static, so references to
// it stay valid across the waits of a coroutine.
const QStringList& builtInVatNumbers()
{
    static const QStringList numbers { u"BE0403199702"_s, u"BE0830452632"_s, u"BE0661234746"_s, u"BE0816543228"_s };
    return numbers;
}

void tagCompany(PartyFormDemoHandle& form, const QString& defaultName)
{
    form.setCompanyName(PartyFormTour::markedCompany(form.companyName(), defaultName));
}

// Picks a built-in number that the listed customers do not use yet, so that repeating the tour
// need not enter the same company twice. Without repositories, or when the list cannot be read, it
// gives the first number instead of stopping the tour.
QCoro::Task<QString> pickVat(DemoStepContext context)
{
    const QStringList& numbers = builtInVatNumbers();
    Repositories* repositories = context.repositories();
    if (!repositories)
        co_return numbers.first();
    QStringList used;
    try {
        // One page of at most 200 customers is compared; further pages are not requested.
        const Paginated<Customer> page = co_await repositories->customers.list({ .perPage = 200 });
        for (const Customer& customer : page.items)
            used.append(customer.companyIdentification.value_or(QString()));
    } catch (...) {
        co_return numbers.first(); // the first number serves whatever went wrong
    }
    co_return PartyFormTour::firstFreeVat(numbers, used);
}

// Waits for the form to register itself. The callers use the result without a null check and count
// on failDemoStep to end a step whose form did not open.
QCoro::Task<PartyFormDemoHandle*> form(DemoStepContext context)
{
    PartyFormDemoHandle* found = co_await context.waitForHandle<PartyFormDemoHandle>(QString(CustomerFormPageState::handleId));
    if (!found)
        failDemoStep(u"Le formulaire client n'est pas ouvert."_s);
    co_return found;
}

QCoro::Task<> fillVat(DemoStepContext context)
{
    // A QPointer turns null when the form is destroyed. That can happen while pickVat waits for
    // the backend, hence the second check below.
    QPointer<PartyFormDemoHandle> handle = co_await form(context);
    // The form is set to company before the number goes in, as a private person has no VAT number.
    // A form without this slot is left as it is.
    if (handle->setIndividualSlot)
        handle->setIndividual(false);
    const QString number = co_await pickVat(context);
    if (!handle)
        failDemoStep(u"Le formulaire client n'est pas ouvert."_s);
    // The number has to be in the form before runVies starts the check on it.
    handle->setVat(number);
    co_await PartyFormTour::runVies(handle);
}

QCoro::Task<> saveCustomer(DemoStepContext context)
{
    PartyFormDemoHandle* handle = co_await form(context);
    co_await PartyFormTour::saveAndTrack(
        context, handle, { u"customer"_s, u"Client (démo)"_s, defaultCompanyName.toString(), u"Le client n'a pas pu être enregistré."_s });
}

const DemoTour& createCustomerTour()
{
    // Built at the first request and kept for the life of the program, so the reference handed out
    // stays valid.
    static const DemoTour tour = build();
    return tour;
}

const QList<DemoTour>& tours()
{
    static const QList<DemoTour> all { createCustomerTour() };
    return all;
}

} // namespace CustomersTours

QList<DemoTour> areaTours_customers()
{
    return CustomersTours::tours();
}
