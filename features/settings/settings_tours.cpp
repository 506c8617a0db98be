/*
 * Describes two guided tours of the shop settings as lists of steps, each with its texts, a target
 * to point at and optional actions. Steps that need a particular section run openSection(), which
 * brings the page to that section through its address and waits for the section's target to
 * appear. Each tour is built on the first call and kept; areaTours_settings() hands out the list
 * that holds both.
 */
#include "settings_tours.h"

#include "app/demo/demo_controller.h"
#include "app/demo/demo_step_context.h"
#include "app/demo/spotlight_targets.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace SettingsTourSteps {

const QString kPage = u"/settings/shop/edit"_s;

// The common shape of a step; hints, routes, labels and actions are set on the result afterwards.
// The open argument becomes the interactive flag, which the documents and banking steps and two of
// the sidebar steps turn off.
DemoStep step(QString title, QString body, QString target, QStringList fallbacks = {}, DemoPlacement::Value placement = DemoPlacement::Auto, bool open = true)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = std::move(fallbacks);
    s.placement = placement;
    s.delay = 250ms;
    s.interactive = open;
    return s;
}

DemoAction openSectionAction(QString id)
{
    // openSection() takes the context and the id by value, so its coroutine keeps its own copies
    // while it waits.
    return [id](DemoStepContext context) -> QCoro::Task<> { co_await SettingsTours::openSection(context, id); };
}

DemoTour buildSettingsTour()
{
    DemoStep sidebar = step(u"Paramètres de l'entreprise"_s, u"Tout ce qui décrit votre société et pilote vos documents se règle ici."_s, u"sidebar.settings"_s,
        {}, DemoPlacement::Right);
    sidebar.hint = u"Cliquez sur « Paramètres », ou Suivant."_s;
    // Being on the page is enough, whichever way the user got there.
    sidebar.isDone = [](const DemoStepContext& context) { return context.path() == kPage; };
    sidebar.onNext = [](DemoStepContext context) -> QCoro::Task<> {
        // Next only navigates when the user has not already opened the page, so a section already
        // on show is left in place.
        if (context.path() != kPage)
            co_await context.go(kPage, u"settings.header"_s);
    };
    DemoStep header
        = step(u"Enregistrement automatique"_s, u"Chaque modification est enregistrée à la volée ; l'état apparaît en haut à droite."_s, u"settings.header"_s);
    header.route = kPage;
    header.delay = 500ms;
    DemoStep documents = step(u"Documents"_s, u"Groupe Business : numérotation, mentions et réglages par défaut de vos devis et factures."_s,
        u"settings.section"_s, { u"settings.nav"_s }, DemoPlacement::Auto, false);
    // When the section has not appeared by the end of the wait, the step still has settings.nav as
    // its fallback target.
    documents.onEnter = openSectionAction(u"documents"_s);
    DemoStep banking
        = step(u"Comptes bancaires"_s, u"Groupe Financier : les IBAN imprimés sur vos documents, à côté du serveur SMTP, des entrepôts et des véhicules."_s,
            u"settings.section"_s, { u"settings.nav"_s }, DemoPlacement::Auto, false);
    banking.onEnter = openSectionAction(u"banking"_s);
    banking.nextLabel = u"Terminer"_s;

    DemoTour tour;
    tour.id = u"settings"_s;
    tour.title = u"Paramètres"_s;
    tour.description = u"Informations de l'entreprise, identité visuelle, documents, Peppol, comptes bancaires et personnalisation."_s;
    tour.icon = u"fa-solid fa-gear"_s;
    tour.durationMinutes = 1;
    tour.group = u"Paramètres"_s;
    // The list takes copies of the named steps, so their hints, labels and actions have to be set
    // before this point; a later change to sidebar or banking would not reach the tour.
    tour.steps = {
        sidebar,
        header,
        step(u"Les sections"_s, u"Cinq groupes : Entreprise, Business, Intégrations, Financier et Personnalisation."_s, u"settings.nav"_s, {},
            DemoPlacement::Right),
        step(u"Informations générales"_s, u"Nom, numéro de TVA, adresse, forme juridique, numéro d'entreprise : les mentions reprises sur chaque facture."_s,
            u"settings.section"_s),
        documents,
        banking,
    };
    return tour;
}

DemoTour buildSidebarTour()
{
    DemoStep menu = step(
        u"Un menu à votre image"_s, u"Le menu latéral se règle dans Paramètres, groupe Personnalisation."_s, u"sidebar.settings"_s, {}, DemoPlacement::Right);
    menu.onNext = openSectionAction(u"sidebar"_s);
    DemoStep entry
        = step(u"La section « Sidebar »"_s, u"Elle se trouve tout en bas de la liste, sous « Kelo VCard »."_s, u"settings.nav"_s, {}, DemoPlacement::Right);
    // The menu step's Next asks for the same section. After it, this second request finds the
    // address already right and only waits; when the step is entered another way, it does the
    // navigation itself.
    entry.onEnter = openSectionAction(u"sidebar"_s);
    DemoStep result = step(u"Résultat immédiat"_s, u"Le menu latéral reflète vos choix dès qu'ils sont appliqués."_s, u"sidebar.dashboard"_s,
        { u"sidebar.settings"_s }, DemoPlacement::Right);
    result.nextLabel = u"Terminer"_s;

    DemoTour tour;
    tour.id = u"sidebar-customize"_s;
    tour.title = u"Personnaliser le menu"_s;
    tour.description = u"Réorganiser, masquer, renommer et colorer les entrées du menu latéral, créer vos propres sections."_s;
    tour.icon = u"fa-solid fa-bars"_s;
    tour.durationMinutes = 1;
    tour.group = u"Paramètres"_s;
    tour.steps = {
        menu,
        entry,
        step(u"Réorganiser"_s, u"Glissez une entrée pour changer sa place ou sa section. Un clic sur son icône ou sa couleur ouvre le choix."_s,
            u"settings.sidebar.hint"_s, { u"settings.section"_s, u"settings.nav"_s }, DemoPlacement::Auto, false),
        step(u"Masquer, renommer, regrouper"_s,
            u"Chaque entrée peut être masquée ou renommée. « Nouvelle section » crée un groupe, « Réinitialiser » rétablit le menu d'origine. La démo ne modifie rien."_s,
            u"settings.section"_s, { u"settings.nav"_s }, DemoPlacement::Auto, false),
        result,
    };
    return tour;
}

} // namespace SettingsTourSteps
} // namespace

namespace SettingsTours {

QCoro::Task<> openSection(DemoStepContext context, QString id)
{
    DemoController* controller = context.controller();
    // Without a controller there is no address to read or change, so the step goes on without
    // waiting.
    if (!controller)
        co_return;
    const QUrl location(controller->location());
    // Both the path and the section have to match. With "/settings/shop/edit?section=banking"
    // open, asking for banking does not navigate, while asking for documents does; an address
    // without a section counts as not shown.
    const bool shown = location.path() == SettingsTourSteps::kPage && QUrlQuery(location).queryItemValue(u"section"_s) == id;
    // The id goes into the query unencoded, so it has to be a plain word without characters such
    // as "&" or "#".
    if (!shown)
        controller->navigate(SettingsTourSteps::kPage + u"?section="_s + id);
    // A time-out is not an error: the step shows what is there.
    (void)co_await DemoTargetRegistry::waitFor(u"settings.section"_s, 8s);
}

const DemoTour& settingsTour()
{
    static const DemoTour tour = SettingsTourSteps::buildSettingsTour();
    return tour;
}

const DemoTour& sidebarCustomizeTour()
{
    static const DemoTour tour = SettingsTourSteps::buildSidebarTour();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The list holds copies of the two tours, so its entries are not the objects that
    // settingsTour() and sidebarCustomizeTour() return.
    static const QList<DemoTour> all { settingsTour(), sidebarCustomizeTour() };
    return all;
}

} // namespace SettingsTours

QList<DemoTour> areaTours_settings()
{
    return SettingsTours::tours();
}
