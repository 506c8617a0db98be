/*
 * Builds one guided tour of the calendar page and the coroutines that bring the page into the
 * state each step needs. Every step enters through showTab, directly or by way of openCreate, so a
 * step starts on the right tab whether it is reached forwards or backwards. The page is reached
 * only through its demo handle, and the actions end quietly when that handle is absent. Fixed
 * pauses leave time for the form and the tabs to settle.
 */
#include "calendar_tours.h"

#include "app/demo/demo_step_context.h"
#include "app/demo/spotlight_targets.h"
#include "calendar_page_state.h"

#include <QPointer>
#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace calendartours {

const QString kCalendarHandle = QString(CalendarDemoHandle::handleId);
/** The pause after closing the form, for its panel to leave, and after a tab change. */
constexpr std::chrono::milliseconds kCalendarCloseSettle { 350 };
constexpr std::chrono::milliseconds kCalendarTabSettle { 250 };
constexpr std::chrono::milliseconds kCalendarWait { 4000 };

// Fills in what all the steps share, the route and the delay before showing; the enter and next
// actions stay unset for build() to add where a step needs them.
DemoStep calendarStep(QString title, QString body, QString target, QStringList fallbacks, DemoPlacement::Value placement, bool interactive)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = u"/calendar"_s;
    s.placement = placement;
    s.delay = 250ms;
    s.interactive = interactive;
    return s;
}

DemoTour build()
{
    DemoTour tour;
    tour.id = u"calendar_overview"_s;
    tour.title = u"Agenda professionnel"_s;
    tour.description
        = u"Calendrier, liste des événements et paramètres : les vues, la fenêtre « Nouvel événement » et la synchronisation Google Calendar. Rien n'est enregistré."_s;
    tour.icon = u"fa-regular fa-calendar"_s;
    tour.durationMinutes = 2;
    tour.group = u"Gestion"_s;
    tour.writes = false;
    // closeCreate fits as cleanup because it returns at once when the page is gone or no form is
    // open, whatever step the tour stopped at.
    tour.cleanup = CalendarTours::closeCreate;
    const auto showCalendar = [](DemoStepContext context) { return CalendarTours::showTab(context, 0); };

    DemoStep tabs = calendarStep(u"Trois onglets"_s,
        u"L'agenda regroupe vos rendez-vous et vos échéances. Les onglets « Calendrier », « Liste » et « Paramètres » changent la vue sans quitter la page."_s,
        u"calendar.tabs"_s, {}, DemoPlacement::Bottom, true);
    tabs.onEnter = showCalendar;
    DemoStep toolbar = calendarStep(u"Naviguer dans le calendrier"_s,
        u"Les flèches changent de période, « Aujourd'hui » y revient. À droite, choisissez la vue : Année, Mois, Semaine ou Jour."_s, u"calendar.toolbar"_s,
        { u"calendar.content"_s }, DemoPlacement::Bottom, true);
    toolbar.onEnter = showCalendar;
    DemoStep grid = calendarStep(u"Vos événements"_s,
        u"Ici apparaîtront vos événements. Un clic sur un jour ou un créneau en crée un, un clic sur un événement l'ouvre, et vous pouvez le glisser pour le déplacer."_s,
        u"calendar.grid"_s, { u"calendar.content"_s }, DemoPlacement::Top, true);
    grid.onEnter = showCalendar;
    DemoStep create
        = calendarStep(u"Nouvel événement"_s, u"Le bouton « Nouvel événement » ouvre la fenêtre de création. Regardons-la, sans rien enregistrer."_s,
            u"calendar.create"_s, { u"calendar.content"_s }, DemoPlacement::Bottom, true);
    create.onEnter = showCalendar;
    create.onNext = CalendarTours::openCreate;
    create.nextLabel = u"Ouvrir la fenêtre"_s;
    DemoStep form = calendarStep(u"La fiche d'un événement"_s,
        u"Titre, dates, « Journée entière », lieu, rappel et description. Vous pouvez lier l'événement à un client ou à un fournisseur, puis l'envoyer par mail. En démo, nous fermons la fenêtre sans enregistrer."_s,
        u"calendar.eventModal"_s, { u"calendar.content"_s }, DemoPlacement::Left, false);
    // Opening on entry as well as from the previous step's button means the form is also there
    // when this step is reached without that button, for instance by going back from the list.
    form.onEnter = CalendarTours::openCreate;
    form.onNext = CalendarTours::closeCreate;
    form.nextLabel = u"Fermer la fenêtre"_s;
    DemoStep list = calendarStep(u"La liste des événements"_s,
        u"L'onglet « Liste » présente les mêmes événements par date. Recherchez un événement ou filtrez : À venir, Passés, Tous."_s, u"calendar.list.filters"_s,
        { u"calendar.content"_s }, DemoPlacement::Bottom, true);
    list.onEnter = [](DemoStepContext context) { return CalendarTours::showTab(context, 1); };
    DemoStep settings = calendarStep(u"Paramètres et Google Calendar"_s,
        u"L'onglet « Paramètres » sert à synchroniser votre agenda avec Google Calendar. La connexion se fait sur la version web, via « Ouvrir sur le web »."_s,
        u"calendar.content"_s, { u"calendar.tabs"_s }, DemoPlacement::Top, true);
    settings.onEnter = [](DemoStepContext context) { return CalendarTours::showTab(context, 2); };

    tour.steps = { tabs, toolbar, grid, create, form, list, settings };
    return tour;
}

}

namespace CalendarTours {

using namespace calendartours;

const QList<DemoTour>& tours()
{
    // Built on the first call and kept for the life of the program, so the references returned
    // here and by calendarOverviewTour stay valid.
    static const QList<DemoTour> list { build() };
    return list;
}

const DemoTour& calendarOverviewTour()
{
    return tours().first();
}

QCoro::Task<> showTab(DemoStepContext context, int tab)
{
    // The page can be destroyed while this coroutine is suspended, so it is held in a QPointer
    // that then becomes null. If no handle appears within four seconds, the action ends without an
    // error.
    QPointer<CalendarDemoHandle> page = co_await context.waitForHandle<CalendarDemoHandle>(kCalendarHandle, kCalendarWait);
    if (!page)
        co_return;
    if (page->isCreateModalOpen()) {
        page->closeCreateModal();
        co_await QCoro::sleepFor(kCalendarCloseSettle);
    }
    // Tested again because the pause above may have outlived the page. When the tab is already
    // shown, there is neither a change nor a pause.
    if (page && page->currentTab() != tab) {
        page->setTab(tab);
        co_await QCoro::sleepFor(kCalendarTabSettle);
    }
}

QCoro::Task<> openCreate(DemoStepContext context)
{
    // showTab closes a form that is already open, so calling this with the form on screen closes
    // it, waits and opens it again.
    co_await showTab(context, 0);
    // Looked up after the wait and not before it: a raw pointer is sound here only because nothing
    // suspends between the lookup and its last use.
    CalendarDemoHandle* page = context.handle<CalendarDemoHandle>(kCalendarHandle);
    if (!page || page->isCreateModalOpen())
        co_return;
    // The wait that follows is for the same target the form step highlights. Its result is
    // dropped, so the tour goes on after four seconds even if the form never shows.
    page->openCreateModal();
    (void)co_await DemoTargetRegistry::waitFor(u"calendar.eventModal"_s, kCalendarWait);
}

QCoro::Task<> closeCreate(DemoStepContext context)
{
    // Unlike showTab, this does not wait for the page: without a handle there is no form to close.
    CalendarDemoHandle* page = context.handle<CalendarDemoHandle>(kCalendarHandle);
    if (!page || !page->isCreateModalOpen())
        co_return;
    page->closeCreateModal();
    co_await QCoro::sleepFor(kCalendarCloseSettle);
}

}

QList<DemoTour> areaTours_calendar()
{
    return CalendarTours::tours();
}
