/*
 * Builds the guided tour of the payment plans page and hands it out as the area's tour list. The
 * steps go through one helper that ties them to the page's route, and the finished tour is kept in
 * function-local statics, so the references returned stay valid while the program runs.
 */
#include "payment_plans_tours.h"

#include "app/pages/schedule/schedule_tour_step.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

DemoStep paymentPlansTourStep(QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive)
{
    return schedTourStep(u"/payment-plans"_s, std::move(title), std::move(body), std::move(target), std::move(fallbacks), placement, interactive);
}

DemoTour buildPaymentPlansTour()
{
    // The cards serve as the fallback target of the four other steps, so they are the one target
    // the whole tour leans on.
    const QString kpis = u"paymentPlans.kpis"_s;
    DemoTour tour;
    tour.id = u"payment_plans"_s;
    tour.title = u"Plans de paiement"_s;
    tour.description = u"Étalez une dette ou une créance en mensualités et suivez chaque échéance."_s;
    tour.icon = u"fa-regular fa-calendar-days"_s;
    tour.durationMinutes = 2;
    tour.group = u"Banque et trésorerie"_s;
    // The last argument of a step is its interactive flag: true for the tabs, cards and filters,
    // false for the table and the create button.
    tour.steps = {
        paymentPlansTourStep(u"Des échéanciers pour vos tiers"_s,
            u"Un plan de paiement étale un montant en mensualités. Les onglets séparent « Fournisseurs » (ce que vous devez) et « Clients » (ce que l'on vous doit)."_s,
            u"paymentPlans.tabs"_s, { kpis }, DemoPlacement::Bottom, true),
        paymentPlansTourStep(u"L'essentiel en quatre cartes"_s,
            u"Plans actifs, solde restant, prochaine échéance et échéances en retard. Sans plan enregistré, les cartes restent à zéro."_s, kpis, {},
            DemoPlacement::Auto, true),
        paymentPlansTourStep(u"Retrouver un plan"_s, u"Recherchez par nom ou référence, puis filtrez par statut : Actif, Terminé, En pause ou Annulé."_s,
            u"paymentPlans.filters"_s, { kpis }, DemoPlacement::Auto, true),
        paymentPlansTourStep(u"Le suivi de chaque plan"_s, u"Ici apparaîtront vos plans avec montant total, mensualité, progression et prochaine échéance."_s,
            u"paymentPlans.table"_s, { kpis }, DemoPlacement::Top, false),
        paymentPlansTourStep(u"Nouveau plan de paiement"_s,
            u"Ce bouton ouvre le formulaire de création d'un plan fournisseur ou client. La démo n'enregistre aucun plan."_s, u"paymentPlans.create"_s,
            { u"paymentPlans.tabs"_s, kpis }, DemoPlacement::Bottom, false),
    };
    return tour;
}

} // namespace

namespace PaymentPlansTours {

const DemoTour& paymentPlansTour()
{
    // Built on the first call, not at program start; later calls return the same object.
    static const DemoTour tour = buildPaymentPlansTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The list holds its own copy of the tour, so its element is not the object paymentPlansTour
    // returns.
    static const QList<DemoTour> all { paymentPlansTour() };
    return all;
}

} // namespace PaymentPlansTours

QList<DemoTour> areaTours_payment_plans()
{
    return PaymentPlansTours::tours();
}
