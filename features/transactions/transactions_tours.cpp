// The transactions listing's guided tour: the sidebar entry, the header, the source tabs, the KPIs, the search and
// filters, the table and "Ajouter".
#include "app/demo/tour_model.h"

#include <QList>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace TransactionsToursHelpers {

// Takes the texts by value and moves them into the step. Placement starts as Auto, and whatever
// isn't a parameter (hint, next label, done test, next action) keeps its default, so a step that
// needs more is changed after the call, as the first and last steps are.
DemoStep txTourStep(QString title, QString body, QString target, QStringList fallbacks, std::optional<QString> route, std::chrono::milliseconds delay = 250ms)
{
    DemoStep step;
    step.title = std::move(title);
    step.body = std::move(body);
    step.target = std::move(target);
    step.fallbackTargets = std::move(fallbacks);
    step.route = std::move(route);
    step.placement = DemoPlacement::Auto;
    step.delay = delay;
    return step;
}

} // namespace TransactionsToursHelpers
} // namespace

QList<DemoTour> areaTours_transactions()
{
    using namespace TransactionsToursHelpers;
    // One path serves as the place the first step leads to, the value its done test compares with
    // and the route of the header step. The three must stay equal, or arriving on the page would
    // not complete the first step.
    const QString listing = u"/transactions/listing"_s;
    DemoStep sidebar = txTourStep(u"Trésorerie"_s, u"Toutes les entrées et sorties d'argent, quelle que soit leur source, au même endroit."_s,
        u"sidebar.transactions"_s, {}, std::nullopt);
    sidebar.placement = DemoPlacement::Right;
    sidebar.hint = u"Cliquez sur « Transactions », ou Suivant."_s;
    // Only the path is compared, so "/transactions/listing?page=2" also counts as arrived. The
    // path is captured by value because the lambda outlives this function.
    sidebar.isDone = [listing](const DemoStepContext& context) { return QUrl(context.location()).path() == listing; };
    // "Suivant" does the navigation for a user who didn't click the sidebar, and names the next
    // step's target along with the path.
    sidebar.onNext = [listing](DemoStepContext context) -> QCoro::Task<> { co_await context.go(listing, u"transactions.header"_s); };

    DemoStep add = txTourStep(u"Ajouter une transaction"_s,
        u"Encaissement, dépense, virement interne : la saisie manuelle complète ce que la banque n'envoie pas."_s, u"transactions.add"_s, {}, std::nullopt);
    // This label fits only the last step, so it has to move if a step is added after this one.
    add.nextLabel = u"Terminer"_s;

    DemoTour tour;
    tour.id = u"transactions"_s;
    tour.title = u"Transactions"_s;
    tour.description = u"Mouvements bancaires, Stripe et saisies manuelles : sources, indicateurs, recherche et justification."_s;
    tour.icon = u"fa-solid fa-money-bill-transfer"_s;
    tour.durationMinutes = 1;
    tour.group = u"Banque et trésorerie"_s;
    tour.writes = false;
    // The header step alone carries a route and waits 500 ms instead of 250 ms, since it is the
    // first one shown on the listing itself. The search step falls back to the filters when its
    // own target can't be used.
    tour.steps = {
        sidebar,
        txTourStep(u"La trésorerie en un coup d'œil"_s,
            u"Le solde de trésorerie (banques reliées) est en tête ; « Exporter » (CSV ou PDF par e-mail) et la période sont à côté."_s,
            u"transactions.header"_s, {}, listing, 500ms),
        txTourStep(u"Les sources"_s, u"Toutes, synchronisation bancaire, Stripe, terminal, saisies manuelles : un onglet par origine."_s,
            u"transactions.tabs"_s, {}, std::nullopt),
        txTourStep(u"Indicateurs"_s,
            u"Montant total, nombre de transactions, part des saisies manuelles et des mouvements bancaires pour les filtres actifs."_s, u"transactions.kpis"_s,
            {}, std::nullopt),
        txTourStep(u"Recherche et filtres"_s,
            u"Par document, fournisseur, motif, montant ; filtres par type de paiement, justificatif présent ou manquant, contact."_s, u"transactions.search"_s,
            { u"transactions.filters"_s }, std::nullopt),
        txTourStep(u"Justifier chaque mouvement"_s,
            u"Chaque ligne montre son moyen de paiement, sa pièce jointe et le contact lié. Un mouvement sans justificatif se rapproche d'une facture ou d'un achat en un clic."_s,
            u"transactions.table"_s, {}, std::nullopt),
        add,
    };
    return { tour };
}
