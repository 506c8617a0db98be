// The guided tour of the profile page: it only shows tabs and points at blocks; nothing is typed, saved or sent.
#include "profile_tours.h"

#include "app/demo/demo_step_context.h"
#include "app/demo/spotlight_targets.h"
#include "profile_edit_page_state.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
namespace ProfileTourSteps {

// Shared by the first step's route and by showTab(), so both lead to the same page.
const QString kPage = u"/profile/edit"_s;

DemoAction showTabAction(QString tab, QString target)
{
    // showTab() takes its arguments by value, so the running task keeps its own copies of the
    // captured texts.
    return [tab, target](DemoStepContext context) -> QCoro::Task<> { co_await ProfileTours::showTab(context, tab, target); };
}

// Gives the defaults shared by the steps: when the target is absent the step points at the
// navigation, after a 250 ms delay. build() overrides them where a step differs.
DemoStep step(QString title, QString body, QString target)
{
    DemoStep s;
    s.title = std::move(title);
    s.body = std::move(body);
    s.target = std::move(target);
    s.fallbackTargets = { u"profile.nav"_s };
    s.placement = DemoPlacement::Auto;
    s.delay = 250ms;
    return s;
}

DemoTour build()
{
    DemoStep nav = step(u"Votre profil utilisateur"_s,
        u"Ces réglages concernent votre compte, pas l'entreprise. Quatre onglets : « Informations personnelles », « Sécurité », « Notifications » et « Préférences ». La visite montre tout sans rien modifier."_s,
        u"profile.nav"_s);
    // This step already targets the navigation, so the default fallback would only repeat it.
    nav.fallbackTargets.clear();
    nav.route = kPage;
    nav.delay = 500ms;
    // Runs the same action as the next step's onEnter. The repetition lets that step reach its tab
    // even when it is entered without this one.
    nav.onNext = showTabAction(u"security"_s, u"profile.security.twoFactor"_s);

    DemoStep twoFactor = step(u"Authentification à deux facteurs"_s,
        u"Onglet « Sécurité » : deux méthodes au choix, l'application Orvantis ou Google Authenticator. Une seconde vérification est alors demandée sur chaque nouvel appareil ou navigateur. Nous n'activons rien ici."_s,
        u"profile.security.twoFactor"_s);
    twoFactor.onEnter = showTabAction(u"security"_s, u"profile.security.twoFactor"_s);

    DemoStep pin = step(u"Code PIN"_s,
        u"Onglet « Sécurité » : un code PIN à 6 chiffres ajoute une couche de protection à l'application. Son état est affiché ici. La visite ne le crée pas et ne le change pas."_s,
        u"profile.security.pin"_s);
    // Names its tab although the previous step uses the same one, so the step does not depend on
    // where the user was before.
    pin.onEnter = showTabAction(u"security"_s, u"profile.security.pin"_s);

    DemoStep password = step(u"Mot de passe"_s,
        u"Onglet « Sécurité » : le mot de passe se définit ou se change dans ce bloc, avec une confirmation du nouveau mot de passe. Nous laissons les champs vides."_s,
        u"profile.security.password"_s);
    password.onEnter = showTabAction(u"security"_s, u"profile.security.password"_s);

    DemoStep sessions = step(u"Sessions actives"_s,
        u"Onglet « Sécurité » : l'appareil que vous utilisez porte le badge « Actuelle ». La déconnexion des autres sessions se fait depuis le web, la visite n'en ferme aucune."_s,
        u"profile.security.sessions"_s);
    sessions.onEnter = showTabAction(u"security"_s, u"profile.security.sessions"_s);
    // The tour changes tab here: the preferences are opened on leaving, and region.onEnter asks
    // for them again.
    sessions.onNext = showTabAction(u"preferences"_s, u"profile.prefs.region"_s);

    DemoStep region = step(u"Langue et fuseau horaire"_s,
        u"Onglet « Préférences » : la langue de l'interface, la boutique de la vCard et le fuseau horaire. Les formats d'heure et de date, le mode simplifié et le thème se règlent juste en dessous."_s,
        u"profile.prefs.region"_s);
    region.onEnter = showTabAction(u"preferences"_s, u"profile.prefs.region"_s);

    // Has no onEnter, so it stays on whichever tab is shown, which is the preferences when coming
    // from the region step.
    DemoStep save = step(u"Rien ne change sans vous"_s,
        u"Les informations personnelles et les préférences ne sont appliquées qu'après « Enregistrer les modifications ». « Annuler » rétablit les valeurs d'origine. La visite s'arrête ici sans rien enregistrer."_s,
        u"profile.save"_s);
    save.nextLabel = u"Terminer"_s;

    DemoTour tour;
    tour.id = u"profile_security"_s;
    tour.title = u"Profil et sécurité"_s;
    tour.description = u"Votre compte utilisateur : double authentification, code PIN, mot de passe, sessions, langue et fuseau horaire. Rien n'est modifié."_s;
    tour.icon = u"fa-solid fa-user-shield"_s;
    tour.durationMinutes = 2;
    tour.group = u"Paramètres"_s;
    // The list order is the tour's order. The steps are copied here, so a change to one of the
    // local variables after this line would have no effect on the tour.
    tour.steps = { nav, twoFactor, pin, password, sessions, region, save };
    return tour;
}

} // namespace ProfileTourSteps
} // namespace

namespace ProfileTours {

// The parameters are values and not references because they must survive each co_await.
QCoro::Task<> showTab(DemoStepContext context, QString tab, QString target)
{
    co_await context.go(ProfileTourSteps::kPage, u"profile.nav"_s);
    ProfileDemoHandle* handle = co_await context.waitForHandle<ProfileDemoHandle>(u"profile.page"_s);
    // Without the page's handle no tab can be switched, so the action ends quietly and does not
    // wait for the target.
    if (!handle)
        co_return;
    // The tab is switched before the wait starts, so the 4 s cover only the appearance of the
    // target.
    handle->showTab(tab);
    // A time-out is not an error: the step falls back to the navigation.
    (void)co_await DemoTargetRegistry::waitFor(target, 4s);
}

const DemoTour& profileSecurityTour()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const DemoTour tour = ProfileTourSteps::build();
    return tour;
}

const QList<DemoTour>& tours()
{
    // The list holds its own copy of the tour, not a reference to the static one.
    static const QList<DemoTour> all { profileSecurityTour() };
    return all;
}

} // namespace ProfileTours

QList<DemoTour> areaTours_profile()
{
    // Returns by value; QList shares its data implicitly, so the copy is cheap.
    return ProfileTours::tours();
}
