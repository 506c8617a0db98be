/*
 * Builds the guided tour of the integrations page once and hands out the same data afterwards. The
 * steps carry texts and targets, and some also carry hooks that change the page's category through
 * its demo handle. The one step that narrows the catalogue is followed by hooks that select all
 * categories again, and the tour's cleanup does the same.
 */
#include "integrations_tours.h"

#include "integrations_meta.h"
#include "integrations_page_state.h"

#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/** Selects a category on the page through its handle (nothing when the page is not on screen), then lets it redraw. */
QCoro::Task<> selectCategory(DemoStepContext context, QString slug)
{
    // The handle is used before the wait only, so it does not matter if the page closes during the
    // pause. The pause also runs when there is no handle.
    if (IntegrationsDemoHandle* handle = context.handle<IntegrationsDemoHandle>(QString(IntegrationsDemoHandle::handleId)))
        handle->selectCategory(slug);
    co_await QCoro::sleepFor(250ms);
}

// Sets what the steps share, such as route and delay; hooks like onNext are added by the caller.
DemoStep step(QString title, QString body, QString target, QStringList fallbacks = {})
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = u"/integrations"_s;
    s.placement = DemoPlacement::Auto;
    s.delay = 250ms;
    return s;
}

DemoTour buildOverviewTour()
{
    // Further targets for the two steps that point at the external section.
    const QStringList sections { u"integrations.internal"_s, u"integrations.categories"_s };
    DemoTour tour;
    tour.id = u"integrations_overview"_s;
    tour.title = u"Découvrir les intégrations"_s;
    tour.description = u"Le catalogue des connecteurs : recherche, catégories, services tiers et produits Orvantis. Aucune connexion n'est lancée."_s;
    tour.icon = u"fa-solid fa-plug"_s;
    tour.durationMinutes = 1;
    tour.group = u"Paramètres"_s;
    tour.writes = false;
    // The empty slug stands for all categories, so the tour does not leave its filter behind.
    tour.cleanup = [](DemoStepContext context) { return selectCategory(context, QString()); };

    DemoStep categories = step(u"Filtrer par catégorie"_s,
        u"Chaque pastille limite le catalogue à une catégorie. Suivant en choisit une pour vous montrer l'effet."_s, u"integrations.categories"_s);
    // The chips are read when the hook runs, not when the tour is built. The list must not be
    // empty, as constFirst() needs an element; the slug is copied into the coroutine's parameter
    // before the temporary list is gone.
    categories.onNext = [](DemoStepContext context) { return selectCategory(context, kIntegrationChips().constFirst().slug); };
    DemoStep sectionsStep = step(u"Connecteurs et produits"_s,
        u"Les « Connecteurs externes » sont des services tiers, les « Produits Orvantis » sont intégrés à votre abonnement. Si une catégorie est vide, la page l'indique. Suivant réaffiche toutes les catégories."_s,
        u"integrations.external"_s, sections);
    sectionsStep.onNext = [](DemoStepContext context) { return selectCategory(context, QString()); };
    DemoStep open = step(u"Ouvrir une fiche"_s,
        u"Un clic sur une carte ouvre sa fiche détaillée, d'où se fait la connexion. Pendant la démo, aucune connexion n'est lancée et aucun identifiant n'est enregistré."_s,
        u"integrations.external"_s, sections);
    // Selects all categories on entry as well, so this step does not rely on the previous step's
    // onNext having run.
    open.onEnter = [](DemoStepContext context) { return selectCategory(context, QString()); };

    // The list takes copies of the steps, so their hooks have to be set before this point.
    tour.steps = {
        step(u"Mes intégrations"_s,
            u"Cette page réunit les services tiers que vous pouvez relier à Orvantis et les produits Orvantis inclus dans votre abonnement."_s,
            u"integrations.header"_s),
        step(u"Trouver un connecteur"_s, u"Tapez le nom d'un service pour filtrer le catalogue. Si rien ne correspond, « Aucun résultat » s'affiche."_s,
            u"integrations.search"_s),
        categories,
        sectionsStep,
        open,
    };
    return tour;
}

} // namespace

namespace IntegrationsTours {

const DemoTour& overviewTour()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DemoTour tour = buildOverviewTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // Holds its own copy of the tour; calling overviewTour() here makes sure that it is built
    // first.
    static const QList<DemoTour> all { overviewTour() };
    return all;
}

} // namespace IntegrationsTours

QList<DemoTour> areaTours_integrations()
{
    return IntegrationsTours::tours();
}
