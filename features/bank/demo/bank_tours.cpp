// The bank synchronisation's guided tour: the toolbar, the account tabs, the indicators, the filters, the lines table
// and the treasury page.
#include "app/demo/tour_model.h"

#include <QList>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace BankToursHelpers {

// Fills one step from its arguments. The texts and lists are taken by value and moved into the
// step, so literals passed by the caller are not copied twice. Placement is the same for all steps
// and therefore not an argument.
DemoStep bankTourStep(QString title, QString body, QString target, QStringList fallbacks, std::optional<QString> route, std::chrono::milliseconds delay)
{
    DemoStep step;
    step.title = std::move(title);
    step.body = std::move(body);
    step.target = std::move(target);
    step.fallbackTargets = std::move(fallbacks);
    // An empty optional means that the step names no route of its own.
    step.route = std::move(route);
    step.placement = DemoPlacement::Auto;
    step.delay = delay;
    return step;
}

} // namespace BankToursHelpers
} // namespace

// Builds the area's single tour anew at each call; nothing is kept between calls.
QList<DemoTour> areaTours_bank()
{
    using namespace BankToursHelpers;
    DemoTour tour;
    tour.id = u"bank-sync"_s;
    tour.title = u"Bank Sync"_s;
    tour.description = u"Banque synchronisée, pièces détectées, justification des mouvements, trésorerie et exports CSV / CODA."_s;
    tour.icon = u"fa-solid fa-building-columns"_s;
    tour.durationMinutes = 1;
    tour.group = u"Banque et trésorerie"_s;
    // The steps only show and explain, and the first text tells the user that the demo starts no
    // synchronisation.
    tour.writes = false;
    // Order matters here: the four middle steps give no route and rely on the page named by the
    // first one, so a step moved after the treasury step would need its own route. The two steps
    // with a route get a delay of 600 ms, the others 250 ms. The tabs step also lists the header
    // as a fallback target.
    tour.steps = {
        bankTourStep(u"Votre banque, synchronisée"_s,
            u"Les mouvements de vos comptes arrivent automatiquement (la démo ne lance aucune synchronisation). « À lier » ouvre les pièces détectées, « Trésorerie » les virements entre vos comptes, « Export » le CSV, le rapport PDF et le fichier CODA par compte."_s,
            u"bankSync.header"_s, {}, u"/integrations/bank-sync"_s, 600ms),
        bankTourStep(u"Un onglet par compte"_s, u"Chaque compte avec son solde et ses nouvelles transactions ; « Toutes les transactions » les regroupe."_s,
            u"bankSync.tabs"_s, { u"bankSync.header"_s }, std::nullopt, 250ms),
        bankTourStep(u"Indicateurs"_s, u"Nombre de transactions, total en banque, comptes liés, crédits et débits des filtres actifs."_s, u"bankSync.stats"_s,
            {}, std::nullopt, 250ms),
        bankTourStep(u"Recherche et filtres"_s,
            u"Contrepartie, IBAN, communication, période ; « Sans pièce jointe » ne garde que les mouvements à justifier."_s, u"bankSync.filters"_s, {},
            std::nullopt, 250ms),
        bankTourStep(u"Justifier chaque mouvement"_s,
            u"La colonne « Pièce jointe » montre la facture ou l'achat lié, le justificatif, la trésorerie interne. « À justifier » propose un motif en un clic, la compensation ou « Lier une pièce » (document ou fichier justificatif)."_s,
            u"bankSync.table"_s, {}, std::nullopt, 250ms),
        bankTourStep(u"Mouvements de trésorerie"_s,
            u"Les virements entre vos propres comptes sont appariés automatiquement. Filtrez par compte et par période (« Du », « Au ») ; colonnes « De », « Vers » et montant."_s,
            u"bankSync.treasury"_s, {}, u"/integrations/bank-sync/treasury"_s, 600ms),
    };
    // The result is a list although it holds one tour, so another tour of this area can be added
    // beside it.
    return { tour };
}
