/*
 * Builds the guided tour of the customer-group pages and hands it out as a list. The first request
 * runs the builder, and its result stays in function-local statics that later calls reuse. Steps
 * with callbacks watch the router path to see whether the user has already gone where the step
 * leads, and otherwise navigate there themselves through the step context. The path runs from the
 * list to the blank form and back, and no callback here saves anything.
 */
#include "customer_groups_tours.h"

#include <QUrl>
#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Gives every step of this tour the same delay and interactive flag, so a call only states what
// differs. The route is optional: the sidebar step passes nullopt, while the others pass the list
// or create path. Text arguments are taken by value so they can be moved into the step.
DemoStep groupStep(
    QString title, QString body, QString target, std::optional<QString> route, QStringList fallbacks = {}, DemoPlacement::Value placement = DemoPlacement::Auto)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = std::move(route);
    s.placement = placement;
    s.delay = 250ms;
    s.interactive = true;
    return s;
}

DemoTour buildCustomerGroupsTour()
{
    const QString list = u"/customer-groups"_s;
    const QString create = u"/customer-groups/create"_s;

    DemoStep sidebar = groupStep(u"Groupes de clients"_s,
        u"Sous « Clients », les groupes servent aux tarifs préférentiels : chaque produit peut avoir un prix par groupe, appliqué automatiquement aux clients du groupe."_s,
        u"sidebar.customer-groups"_s, std::nullopt, { u"sidebar.customers"_s }, DemoPlacement::Right);
    // The path is captured by value because the callback outlives this builder's locals; a
    // reference would dangle once the tour is returned.
    sidebar.isDone = [list](const DemoStepContext& context) { return CustomerGroupsTours::currentPath(context) == list; };
    // The context is taken by value, so the coroutine's frame holds its own copy while it waits
    // for the navigation.
    sidebar.onNext = [list](DemoStepContext context) -> QCoro::Task<> { co_await context.go(list, u"customerGroups.create"_s); };
    sidebar.hint = u"Cliquez sur « Groupes de clients », ou Suivant."_s;

    DemoStep newGroup = groupStep(u"Nouveau groupe"_s, u"Ce bouton ouvre la fiche vierge d'un groupe."_s, u"customerGroups.create"_s, list);
    newGroup.isDone = [create](const DemoStepContext& context) { return CustomerGroupsTours::currentPath(context) == create; };
    newGroup.onNext = [create](DemoStepContext context) -> QCoro::Task<> { co_await context.go(create, u"customerGroups.form.properties"_s); };
    newGroup.hint = u"Cliquez sur « Nouveau groupe », ou Suivant."_s;

    DemoStep save = groupStep(u"Enregistrer, puis ajouter les membres"_s,
        u"Enregistrer (ou Ctrl + S) crée le groupe. Sa fiche permet ensuite de rechercher des clients et de les y rattacher ; un client n'appartient qu'à un seul groupe. Cette visite n'enregistre rien."_s,
        u"customerGroups.form.save"_s, create, { u"customerGroups.form.header"_s });
    // Constantly false: no path marks this step as done, not even leaving the form after a real
    // save.
    save.isDone = [](const DemoStepContext&) { return false; };
    // Goes back to the list first; the task then ends only 400 ms after that navigation has
    // completed.
    save.onNext = [list](DemoStepContext context) -> QCoro::Task<> {
        co_await context.go(list);
        co_await QCoro::sleepFor(400ms);
    };
    save.nextLabel = u"Terminer"_s;

    DemoTour tour;
    tour.id = u"customer-groups"_s;
    tour.title = u"Groupes de clients"_s;
    tour.description = u"Regroupez vos clients (VIP, revendeurs, grossistes) pour leur appliquer des tarifs préférentiels. Visite sans enregistrement."_s;
    tour.icon = u"fa-solid fa-user-group"_s;
    tour.durationMinutes = 2;
    tour.group = u"Ventes"_s;
    // The named steps are copied into this list, so their callbacks and hints must be set above; a
    // later change to the local would not reach the tour. Steps on the list page come before those
    // on the form, matching the navigation done by the callbacks.
    tour.steps = {
        sidebar,
        groupStep(u"Rechercher un groupe"_s, u"La liste est triée par nom et se filtre sur le nom du groupe."_s, u"customerGroups.search"_s, list),
        groupStep(u"Vos groupes"_s,
            u"Pastille de couleur, description, nombre de clients et statut. Le crayon ouvre la fiche du groupe ; un groupe qui a encore des clients ne peut pas être supprimé."_s,
            u"customerGroups.table"_s, list),
        newGroup,
        groupStep(u"Nom et description"_s,
            u"Un nom court (VIP, Revendeurs, Grossistes) et une note facultative. L'en-tête affiche l'aperçu du groupe en direct."_s,
            u"customerGroups.form.properties"_s, create),
        groupStep(u"Couleur"_s, u"Douze teintes pour reconnaître le groupe d'un coup d'œil dans les listes et sur les fiches clients."_s,
            u"customerGroups.form.color"_s, create),
        groupStep(u"Icône"_s, u"Choisissez parmi près de 200 icônes, avec recherche par mot-clé."_s, u"customerGroups.form.icon"_s, create),
        groupStep(u"Groupe actif"_s, u"Un groupe inactif reste attaché à ses clients mais n'est plus proposé à la sélection."_s,
            u"customerGroups.form.active"_s, create),
        save,
    };
    return tour;
}

} // namespace

namespace CustomerGroupsTours {

QString currentPath(const DemoStepContext& context)
{
    const QString location = context.location();
    if (location.isEmpty())
        return QString();
    // Dropping the query lets a filtered list still match in isDone: "/customer-groups?search=vip"
    // gives "/customer-groups", while "/customer-groups/create" stays different from it.
    return QUrl(location).path();
}

const DemoTour& customerGroupsTour()
{
    static const DemoTour tour = buildCustomerGroupsTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // Holds a copy of the tour, made on the first call; the returned reference stays valid until
    // the program exits.
    static const QList<DemoTour> all { customerGroupsTour() };
    return all;
}

} // namespace CustomerGroupsTours

QList<DemoTour> areaTours_customer_groups()
{
    return CustomerGroupsTours::tours();
}
