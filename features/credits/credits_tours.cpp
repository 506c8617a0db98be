/*
 * Builds the guided tour of the credits page and switches that page between borrowed and granted
 * credits while the tour runs. buildCreditsLoansTour() assembles the steps and hangs actions on
 * three of them. Those actions call showDirection(), which reaches the live page through its demo
 * handle. The tour is made on first request and handed out by reference, until areaTours_credits()
 * returns the list by value.
 */
#include "credits_tours.h"

#include "app/demo/demo_step_context.h"
#include "app/pages/schedule/schedule_tour_step.h"
#include "credits_demo_handle.h"

#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

DemoStep creditsTourStep(QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive)
{
    return schedTourStep(u"/credits"_s, std::move(title), std::move(body), std::move(target), std::move(fallbacks), placement, interactive);
}

// The direction is captured by value because the action runs long after this function has
// returned.
DemoAction creditsTourShow(QString direction)
{
    return [direction](DemoStepContext context) -> QCoro::Task<> { co_await CreditsTours::showDirection(context, direction); };
}

DemoTour buildCreditsLoansTour()
{
    const QString kpis = u"credits.kpis"_s;
    DemoStep borrowed = creditsTourStep(u"Crédits en cours"_s,
        u"L'onglet « Emprunts » regroupe ce que vous remboursez, avec un échéancier détaillé. La seconde rangée d'onglets filtre par type de crédit."_s,
        u"credits.directionTabs"_s, { kpis }, DemoPlacement::Bottom, true);
    borrowed.onEnter = creditsTourShow(u"borrowed"_s);
    DemoStep table = creditsTourStep(u"La liste des emprunts"_s, u"Ici apparaîtront vos emprunts, un par ligne, avec leur détail et leur échéancier."_s,
        u"credits.table"_s, { kpis }, DemoPlacement::Top, false);
    // The switch happens on leaving this step, so the next one starts on the granted loans. No
    // later step switches back: the filter and creation steps also run on that tab.
    table.onNext = creditsTourShow(u"granted"_s);
    DemoStep granted = creditsTourStep(u"Prêts accordés"_s,
        u"Second onglet : les prêts que vous accordez à un tiers. Le suivi est le même, mais c'est vous qui recevez les remboursements."_s,
        u"credits.directionTabs"_s, { kpis }, DemoPlacement::Bottom, true);
    // After the table step's onNext this finds the direction already set and returns without the
    // 400 ms pause.
    granted.onEnter = creditsTourShow(u"granted"_s);

    DemoTour tour;
    tour.id = u"credits_loans"_s;
    tour.title = u"Crédits et prêts"_s;
    tour.description = u"Vos emprunts et les prêts que vous accordez, avec leur échéancier."_s;
    tour.icon = u"fa-solid fa-hand-holding-dollar"_s;
    tour.durationMinutes = 2;
    tour.group = u"Banque et trésorerie"_s;
    tour.steps = {
        borrowed,
        creditsTourStep(u"Vos engagements en un coup d'œil"_s,
            u"Les cartes résument les crédits de l'onglet affiché. Sans crédit enregistré, elles restent à zéro."_s, kpis, {}, DemoPlacement::Auto, true),
        table,
        granted,
        creditsTourStep(u"Filtrer et rechercher"_s, u"Affinez la liste par statut ou par mot-clé pour retrouver un crédit."_s, u"credits.filters"_s, { kpis },
            DemoPlacement::Auto, true),
        creditsTourStep(u"Nouveau crédit"_s,
            u"Ce bouton ouvre le formulaire de création. « Récap PDF » reste réservé à la version web. La démo n'enregistre aucun crédit."_s,
            u"credits.create"_s, { u"credits.directionTabs"_s, kpis }, DemoPlacement::Bottom, false),
    };
    return tour;
}

} // namespace

namespace CreditsTours {

QCoro::Task<> showDirection(DemoStepContext context, QString direction)
{
    // A null handle, when the page has not offered one in time, ends the action quietly and the
    // tour goes on.
    CreditsDemoHandle* handle = co_await context.waitForHandle<CreditsDemoHandle>(CreditsDemoHandle::handleId, 4s);
    if (!handle || handle->direction() == direction)
        co_return;
    handle->setDirection(direction);
    // Only a real switch waits, which gives the page time to redraw before the caller continues.
    co_await QCoro::sleepFor(400ms);
}

const DemoTour& creditsLoansTour()
{
    // The local static keeps the returned reference valid for the rest of the program.
    static const DemoTour tour = buildCreditsLoansTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    static const QList<DemoTour> all { creditsLoansTour() };
    return all;
}

} // namespace CreditsTours

QList<DemoTour> areaTours_credits()
{
    return CreditsTours::tours();
}
