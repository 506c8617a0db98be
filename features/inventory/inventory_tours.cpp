/*
 * Builds the guided tour of the inventory page from five steps and hands it out as a one-entry
 * list. A private builder fills the tour the first time it is asked for; the list keeps a copy of
 * that tour, and the area function returns a copy of the list.
 */
#include "inventory_tours.h"

using namespace Qt::StringLiterals;

namespace {
namespace InventoryTour {

// Pins the step to "/inventory", so this helper cannot build a step for another page. Fields not
// set here keep the defaults of DemoStep.
DemoStep step(QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = u"/inventory"_s;
    s.placement = placement;
    return s;
}

DemoTour build()
{
    DemoTour tour;
    tour.id = u"inventory_overview"_s;
    tour.title = u"État d'inventaire"_s;
    tour.description = u"Le stock à une date donnée : indicateurs, recherche, filtres, tableau des produits et exports PDF / XLS."_s;
    tour.icon = u"fa-solid fa-boxes-stacked"_s;
    tour.durationMinutes = 2;
    tour.group = u"Gestion"_s;
    tour.writes = false;
    // Each step after the first ends its fallbacks with "inventory.header"; the table step lists
    // "inventory.kpis" before it. The first step has none, as the header is its own target.
    tour.steps = {
        step(u"L'état d'inventaire"_s,
            u"Cette page donne la photo de votre stock. En haut, choisissez l'entrepôt et la date d'inventaire : les quantités et les valeurs sont recalculées à cette date."_s,
            u"inventory.header"_s, {}, DemoPlacement::Bottom),
        step(u"Quatre indicateurs"_s,
            u"« Produits totaux », « Valeur totale » au prix d'achat HT, « Stock faible » et « Ruptures de stock » : vous voyez tout de suite ce qui demande une action."_s,
            u"inventory.kpis"_s, { u"inventory.header"_s }, DemoPlacement::Bottom),
        step(u"Recherche et filtres"_s,
            u"Recherchez un produit par nom ou référence. Le bouton « Filtres » limite la liste à une catégorie ou à un état du stock : En stock, Stock faible, Rupture."_s,
            u"inventory.search"_s, { u"inventory.header"_s }, DemoPlacement::Bottom),
        step(u"Le tableau des produits"_s,
            u"Ici apparaîtront vos produits stockables : référence, catégorie, stock réel, état du stock, prix d'achat moyen, marge et bénéfice."_s,
            u"inventory.table"_s, { u"inventory.kpis"_s, u"inventory.header"_s }, DemoPlacement::Top),
        step(u"Exports PDF et XLS"_s,
            u"Les boutons « PDF » et « XLS » exportent l'état d'inventaire à la date choisie, avec les filtres en cours. Pratique pour l'inventaire de fin d'année. En démo, aucun fichier n'est généré."_s,
            u"inventory.export"_s, { u"inventory.header"_s }, DemoPlacement::Bottom),
    };
    return tour;
}

} // namespace InventoryTour
} // namespace

namespace InventoryTours {

const DemoTour& inventoryOverviewTour()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ makes this initialisation thread-safe.
    static const DemoTour tour = InventoryTour::build();
    return tour;
}

const QList<DemoTour>& tours()
{
    // Going through the accessor guarantees that the tour is built before it is copied.
    static const QList<DemoTour> all { inventoryOverviewTour() };
    return all;
}

} // namespace InventoryTours

QList<DemoTour> areaTours_inventory()
{
    // QList shares its data implicitly, so this copy is cheap until a caller modifies it.
    return InventoryTours::tours();
}
