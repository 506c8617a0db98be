/*
 * Builds the tags and search tour once and supplies the actions its steps run. The actions find
 * the page, the form and the search by handle name in the step context, and drive the page and the
 * form through invokable methods called by name, so their classes need not be known here. An
 * opening action asks for its panel only when that panel's handle is absent, and a closing one
 * returns at once without a handle, so neighbouring steps can repeat the same action. Opening the
 * search closes the form first.
 */
#include "tags_tours.h"

#include "app/demo/demo_controller.h"
#include "app/demo/spotlight_targets.h"
#include "global_search.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <qcorotimer.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace tagstours {

// Must stay equal to TagsPageDemoHandle::handleId, under which the page registers; with a
// different text the lookup would not find the page.
const QString kPageHandle = u"tags.page"_s;
const QString kFormHandle = u"tags.form"_s;
const QString kSearchHandle = QString(GlobalSearchDemoHandle::handleId);
/** The pause after closing the form or the search, for its panel to leave. */
constexpr std::chrono::milliseconds kCloseSettle { 350 };

/** The tags page's handle, waited for; the action fails when the page is not open. */
QCoro::Task<QObject*> tagsPage(DemoStepContext context)
{
    QObject* page = co_await context.waitForHandle<QObject>(kPageHandle);
    if (!page)
        failDemoStep(u"La page Tags n'est pas ouverte."_s);
    co_return page;
}

/** Takes the keyboard focus off the field that holds it, so that the tour's keys do not type into it. */
void dropTextFocus()
{
    // Every window, not only the focused one: an inactive window keeps the focus item it will give back.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        // Null for a window that is not a Qt Quick one, which is then skipped. A window whose
        // focus already sits on its content item has nothing to drop, so a second call changes
        // nothing.
        QQuickItem* focused = quick ? quick->activeFocusItem() : nullptr;
        if (!focused || focused == quick->contentItem())
            continue;
        // Cleared in its focus scope too, so that the modal's scope does not give it back when it takes the focus again.
        focused->setFocus(false);
        quick->contentItem()->forceActiveFocus();
    }
}

// The shared shape of the steps: the same 250 ms delay for each, and hooks left unset for build()
// to add where a step needs them.
DemoStep step(QString title, QString body, QString target, QStringList fallbacks, std::optional<QString> route, DemoPlacement::Value placement, bool clickable)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.route = std::move(route);
    s.placement = placement;
    s.delay = 250ms;
    s.interactive = clickable;
    return s;
}

// The text is taken by value because the coroutine still needs it after waiting for the search to
// open. When the search is gone by then, nothing is typed.
QCoro::Task<> typeQuery(DemoStepContext context, QString text)
{
    QPointer<GlobalSearchDemoHandle> search = co_await TagsTours::openSearch(context);
    if (search)
        search->setQuery(text);
}

DemoTour build()
{
    DemoTour tour;
    tour.id = u"tags_search"_s;
    tour.title = u"Tags et recherche globale"_s;
    tour.description = u"Classez vos éléments avec des tags colorés, puis retrouvez un client, un document ou un tag depuis la recherche globale."_s;
    tour.icon = u"fa-solid fa-tag"_s;
    tour.durationMinutes = 2;
    tour.group = u"Gestion"_s;
    tour.writes = false;
    // Closes both panels without knowing how far the tour got, since closing an absent one does
    // nothing. With both open it lasts at least 700 ms, one 350 ms pause after the other.
    tour.cleanup = [](DemoStepContext context) -> QCoro::Task<> {
        co_await TagsTours::closeForm(context);
        co_await TagsTours::closeSearch(context);
    };

    DemoStep list = step(u"Vos tags"_s,
        u"Un tag est une étiquette colorée posée sur vos documents, produits, clients et fournisseurs. Ici apparaîtront vos tags, avec le nombre d'éléments liés à chacun."_s,
        u"tags.list"_s, { u"tags.filters"_s, u"tags.create"_s }, u"/tags"_s, DemoPlacement::Top, true);

    DemoStep filters = step(u"Retrouver un tag"_s,
        u"Cherchez un tag par son nom, gardez seulement les tags utilisés ou non utilisés, triez la liste ou filtrez par couleur."_s, u"tags.filters"_s,
        { u"tags.create"_s }, u"/tags"_s, DemoPlacement::Auto, true);

    DemoStep create = step(u"Créer un tag"_s, u"Le bouton « Créer un tag » ouvre le formulaire. Suivant l'ouvre pour vous, avec un exemple déjà rempli."_s,
        u"tags.create"_s, { u"tags.filters"_s }, u"/tags"_s, DemoPlacement::Auto, false);
    create.onNext = TagsTours::openForm;

    DemoStep form = step(u"Un nom et une couleur"_s,
        u"Donnez un nom unique, choisissez une couleur et vérifiez l'aperçu. En démo, rien n'est enregistré : Suivant referme le formulaire sans créer de tag."_s,
        u"tags.form.name"_s, { u"tags.create"_s }, std::nullopt, DemoPlacement::Auto, false);
    // Coming from the previous step, the form is already open, so this only waits for the name
    // field and drops the focus again. Entered any other way, it opens the form itself.
    form.onEnter = TagsTours::openForm;
    form.onNext = TagsTours::closeForm;

    DemoStep search
        = step(u"La recherche globale"_s, u"La loupe ouvre la « Recherche globale », accessible depuis n'importe quelle page. Suivant l'ouvre pour vous."_s,
            u"shell.globalSearch"_s, { u"tags.filters"_s }, std::nullopt, DemoPlacement::Auto, false);
    // Covers an arrival that did not go through the form step's onNext; otherwise the form is
    // already closed and this returns without a pause.
    search.onEnter = TagsTours::closeForm;
    // Wrapped in a lambda because openSearch yields a handle, while the hook is a task without a
    // result.
    search.onNext = [](DemoStepContext context) -> QCoro::Task<> { (void)co_await TagsTours::openSearch(context); };

    DemoStep field = step(u"Un seul champ pour tout chercher"_s,
        u"Tapez au moins deux lettres : produits, clients, fournisseurs et documents sont cherchés en même temps. Exemple avec « fact »."_s,
        u"globalSearch.field"_s, { u"globalSearch.panel"_s }, std::nullopt, DemoPlacement::Auto, true);
    // typeQuery opens the search when needed, so this step does not depend on the previous one
    // having done it.
    field.onEnter = [](DemoStepContext context) -> QCoro::Task<> { co_await typeQuery(context, u"fact"_s); };

    DemoStep byTag = step(u"Chercher par tag"_s,
        u"Tapez « #nom du tag » pour retrouver tous les éléments d'un tag. Si rien ne correspond, ou si les tags ne sont pas encore actifs sur votre compte, la fenêtre l'indique."_s,
        u"globalSearch.panel"_s, { u"globalSearch.field"_s }, std::nullopt, DemoPlacement::Auto, true);
    byTag.onEnter = [](DemoStepContext context) -> QCoro::Task<> { co_await typeQuery(context, u"#"_s); };
    // Only this last step closes the search on the way forward; the field step has no onNext, so
    // the panel stays open between the two.
    byTag.onNext = TagsTours::closeSearch;

    // The list takes copies of the steps, so hooks must be assigned above this line; a later
    // change to a local step would not reach the tour.
    tour.steps = { list, filters, create, form, search, field, byTag };
    return tour;
}

} // namespace tagstours

namespace TagsTours {

using namespace tagstours;

QCoro::Task<> openForm(DemoStepContext context)
{
    // With the form already open, asking the page again would request a second one, so only the
    // wait and the focus change below are done.
    if (!context.handle<QObject>(kFormHandle)) {
        QPointer<QObject> page = co_await tagsPage(context);
        if (!page)
            failDemoStep(u"La page Tags n'est pas ouverte."_s);
        // The name and the argument type must match the invokable openForm of the page's handle,
        // hence the conversion from a string view to QString. The call does not wait for the form.
        QMetaObject::invokeMethod(page, "openForm", Q_ARG(QString, sampleTagName.toString()));
    }
    // The focus is dropped after this wait: before the field is there, it could still take the
    // focus afterwards.
    co_await DemoTargetRegistry::waitFor(u"tags.form.name"_s, context.targetWait());
    dropTextFocus();
}

QCoro::Task<> closeForm(DemoStepContext context)
{
    QObject* form = context.handle<QObject>(kFormHandle);
    if (!form)
        co_return;
    QMetaObject::invokeMethod(form, "close");
    // The pointer is not used after this pause, as the form may be destroyed while it closes.
    co_await QCoro::sleepFor(kCloseSettle);
}

QCoro::Task<GlobalSearchDemoHandle*> openSearch(DemoStepContext context)
{
    co_await closeForm(context);
    if (!context.handle<GlobalSearchDemoHandle>(kSearchHandle)) {
        QPointer<QObject> page = co_await tagsPage(context);
        if (!page)
            failDemoStep(u"La page Tags n'est pas ouverte."_s);
        QMetaObject::invokeMethod(page, "openSearch");
        (void)co_await context.waitForHandle<GlobalSearchDemoHandle>(kSearchHandle);
    }
    co_await DemoTargetRegistry::waitFor(u"globalSearch.field"_s, context.targetWait());
    // Looked up afresh instead of kept across the waits, during which the search may have been
    // closed; the result can therefore be null and callers must check it.
    co_return context.handle<GlobalSearchDemoHandle>(kSearchHandle);
}

QCoro::Task<> closeSearch(DemoStepContext context)
{
    GlobalSearchDemoHandle* search = context.handle<GlobalSearchDemoHandle>(kSearchHandle);
    if (!search)
        co_return;
    search->close();
    co_await QCoro::sleepFor(kCloseSettle);
}

const DemoTour& tagsSearchTour()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const DemoTour tour = build();
    return tour;
}

const QList<DemoTour>& tours()
{
    static const QList<DemoTour> all { tagsSearchTour() };
    return all;
}

} // namespace TagsTours

QList<DemoTour> areaTours_tags()
{
    return TagsTours::tours();
}
