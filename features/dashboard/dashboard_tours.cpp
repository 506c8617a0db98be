/*
 * Builds the two guided tours of the dashboard as data and gives them the few actions they carry
 * out on the page. Each tour is a list of steps with texts, a target and fallback targets, and
 * some steps carry coroutine hooks. The hooks look up the registered layout handle through the
 * step context and switch the layout's edit mode, which is what shows or hides the customise
 * panel. Each tour is built once, on first use, and shared by reference from then on.
 */
#include "features/dashboard/dashboard_tours.h"

#include "app/demo/demo_controller.h"
#include "app/demo/spotlight_targets.h"
#include "features/dashboard/dashboard_layout_controller.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Does nothing without a layout controller. The pointer is a QPointer, so it also reads null once
// the controller has been destroyed.
void DashboardLayoutDemoHandle::open()
{
    if (m_layout)
        m_layout->setEditing(true);
}

void DashboardLayoutDemoHandle::close()
{
    if (m_layout)
        m_layout->setEditing(false);
}

// Reads the controller's own edit state instead of a flag kept here, so it stays right however
// edit mode was entered or left. Without a controller the panel counts as closed.
bool DashboardLayoutDemoHandle::isOpen() const
{
    return m_layout && m_layout->isEditing();
}

namespace dashboardtours {

// Returns a reference to one shared value, so that setPanelWait can assign through it. openPanel
// reads it at each call, and a new wait therefore applies from the next opening.
std::chrono::milliseconds& panelWait()
{
    static std::chrono::milliseconds wait = 2s;
    return wait;
}

// Fills the fields the steps have in common. Hooks, route and button label are set by the caller
// on the returned step.
DemoStep step(QString title, QString body, QString target, QStringList fallbacks = {}, std::chrono::milliseconds delay = 250ms)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.delay = delay;
    return s;
}

// Null when no such handle is found, so each caller tests the result before using it.
DashboardLayoutDemoHandle* layout(const DemoStepContext& context)
{
    return context.handle<DashboardLayoutDemoHandle>(QString(DashboardLayoutDemoHandle::handleId));
}

// Takes the context by value because a coroutine can outlive the caller's object across the
// suspension; a reference could dangle.
QCoro::Task<> openPanel(DemoStepContext context)
{
    if (DashboardLayoutDemoHandle* handle = layout(context))
        handle->open();
    // The wait's outcome does not matter: the engine falls back to the other targets.
    co_await DemoTargetRegistry::waitFor(u"dashboard.customize.statsMode"_s, panelWait());
}

QCoro::Task<> closePanel(DemoStepContext context)
{
    if (DashboardLayoutDemoHandle* handle = layout(context))
        handle->close();
    // Nothing is awaited here, but this keyword is what makes the function a coroutine and lets it
    // return a task.
    co_return;
}

DemoTour buildDashboard()
{
    DemoTour tour;
    tour.id = u"dashboard"_s;
    tour.title = u"Tableau de bord"_s;
    tour.description = u"Chiffres clés, période, graphique des ventes, dernières transactions et impayés, widgets personnalisables."_s;
    tour.icon = u"fa-solid fa-gauge"_s;
    tour.durationMinutes = 1;
    tour.group = u"Gestion"_s;
    tour.writes = false;

    DemoStep header = step(u"Votre tableau de bord"_s,
        u"La page d'accueil résume l'activité de la période : ventes, achats, TVA, trésorerie. Le titre rappelle la période affichée."_s, u"dashboard.header"_s,
        {}, 500ms);
    header.route = u"/dashboard"_s;
    DemoStep period = step(u"Changez la période"_s, u"Aujourd'hui, 7 ou 30 jours, mois, trimestre, année ou plage libre : toutes les cartes se recalculent."_s,
        u"dashboard.period"_s);
    DemoStep customize = step(u"Personnalisez"_s,
        u"« Personnaliser » ouvre un panneau : style des indicateurs clés, ordre des sections, widgets masqués. La disposition est enregistrée pour ce dossier."_s,
        u"dashboard.customize"_s);
    DemoStep stats = step(u"Les chiffres clés"_s,
        u"Chiffre d'affaires, TVA, transactions et résultat de la période, affichés en 4 cartes, en récapitulatif ou en bloc selon votre réglage."_s,
        u"dashboard.stats"_s, { u"dashboard.balance"_s });
    DemoStep chart
        = step(u"Le graphique des ventes"_s, u"Ventes et achats par jour ou par mois selon la période ; passez la souris sur une barre pour le détail."_s,
            u"dashboard.chart"_s, { u"dashboard.balance"_s });
    DemoStep transactions = step(u"Transactions et impayés"_s,
        u"Les derniers mouvements (banque, Stripe, manuels) et les factures en retard à relancer, directement depuis la carte."_s, u"dashboard.transactions"_s,
        { u"dashboard.unpaid"_s, u"dashboard.balance"_s });
    transactions.nextLabel = u"Terminer"_s;
    // The list copies the steps, so routes, labels and hooks must be set before this line. Its
    // order is the order of the tour.
    tour.steps = { header, period, customize, stats, chart, transactions };
    return tour;
}

DemoTour buildCustomize()
{
    DemoTour tour;
    tour.id = u"dashboard-customize"_s;
    tour.title = u"Personnaliser le tableau de bord"_s;
    tour.description = u"Panneau « Personnaliser » : style des indicateurs clés, ordre des sections, widgets masqués."_s;
    tour.icon = u"fa-solid fa-table-cells-large"_s;
    tour.durationMinutes = 1;
    tour.group = u"Gestion"_s;
    // Closes the panel through the same coroutine as the last steps. Closing an already closed
    // panel only sets edit mode to false again.
    tour.cleanup = closePanel;

    DemoStep button
        = step(u"Le bouton « Personnaliser »"_s, u"Il ouvre le panneau de personnalisation du tableau de bord. Cliquez sur Suivant pour l'ouvrir."_s,
            u"dashboard.customize"_s, { u"dashboard.header"_s }, 500ms);
    button.route = u"/dashboard"_s;
    button.onNext = openPanel;
    // Done as soon as the panel is open, whatever opened it; without a handle the step is not
    // done.
    button.isDone = [](const DemoStepContext& context) {
        const DashboardLayoutDemoHandle* handle = layout(context);
        return handle && handle->isOpen();
    };
    DemoStep statsMode = step(u"Indicateurs clés"_s, u"Choisissez leur présentation : « 4 cartes », « Récapitulatif » ou « Bloc ». La démo ne modifie rien."_s,
        u"dashboard.customize.statsMode"_s, { u"dashboard.customize"_s, u"dashboard.header"_s });
    // Opens again on entry, so the panel is there even when this step is reached without the
    // previous step's onNext. If it is already open, edit mode is just set to true once more.
    statsMode.onEnter = openPanel;
    DemoStep cards
        = step(u"Les cartes d'indicateurs"_s, u"Le tableau de bord applique aussitôt le style choisi : cartes séparées, récapitulatif ou bloc unique."_s,
            u"dashboard.stats"_s, { u"dashboard.balance"_s, u"dashboard.header"_s });
    DemoStep map = step(u"Ordre des sections"_s, u"Glissez les blocs de cette mini-carte pour réorganiser la page. Un clic amène au widget."_s,
        u"dashboard.customize.map"_s, { u"dashboard.customize"_s, u"dashboard.header"_s });
    DemoStep hide = step(u"Masquer, réafficher, réinitialiser"_s,
        u"Sous la mini-carte : « Widgets masqués » pour les réafficher et « Réinitialiser » pour revenir à la disposition par défaut. « Terminer » referme le panneau."_s,
        u"dashboard.customize"_s, { u"dashboard.header"_s });
    hide.onNext = closePanel;
    DemoStep done = step(u"Votre tableau de bord, à votre main"_s,
        u"La disposition est enregistrée pour ce dossier. Ici rien n'a été modifié : le panneau a seulement été montré."_s, u"dashboard.header"_s);
    // Repeats the closing of the previous step's onNext, so the final text is shown over a closed
    // panel even if that hook did not run.
    done.onEnter = closePanel;
    done.nextLabel = u"Terminer"_s;
    tour.steps = { button, statsMode, cards, map, hide, done };
    return tour;
}

} // namespace dashboardtours

namespace DashboardTours {

const DemoTour& dashboardTour()
{
    static const DemoTour tour = dashboardtours::buildDashboard();
    return tour;
}

const DemoTour& dashboardCustomizeTour()
{
    static const DemoTour tour = dashboardtours::buildCustomize();
    return tour;
}

// The first call also builds both tours, then keeps copies of them in display order.
const QList<DemoTour>& tours()
{
    static const QList<DemoTour> all { dashboardTour(), dashboardCustomizeTour() };
    return all;
}

void setPanelWait(std::chrono::milliseconds wait)
{
    dashboardtours::panelWait() = wait;
}

} // namespace DashboardTours

QList<DemoTour> areaTours_dashboard()
{
    return DashboardTours::tours();
}

#include "moc_dashboard_tours.cpp"
