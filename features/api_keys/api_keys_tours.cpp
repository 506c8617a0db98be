// The API keys page's guided tour: what a key is for, the counters, the list, the generate button and the
// reference. It only points at the page: no key is created, shown, copied or revoked.
#include "app/demo/tour_model.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Builds one step from its texts and the name of the page element it points at; the strings come
// by value so that each can be moved into the step. The opening step carries the route and a 500
// ms delay, the others a fallback target instead.
DemoStep apiKeysStep(QString title, QString body, QString target, bool first)
{
    DemoStep step;
    step.title = std::move(title);
    step.body = std::move(body);
    step.target = std::move(target);
    if (first) {
        step.route = u"/api-keys"_s;
        step.delay = 500ms;
    } else {
        // The opening step already has this element as its target, so only the later ones, such as
        // the one on apiKeys.kpis, name it as a fallback.
        step.fallbackTargets = { u"apiKeys.info"_s };
    }
    step.placement = DemoPlacement::Auto;
    return step;
}

DemoTour buildApiKeysTour()
{
    DemoTour tour;
    tour.id = u"api_keys"_s;
    tour.title = u"Clés API"_s;
    tour.description
        = u"Connecter un logiciel externe à votre shop : base URL, clés, permissions et documentation. Aucune clé n'est créée, affichée ni révoquée."_s;
    tour.icon = u"fa-solid fa-key"_s;
    tour.durationMinutes = 2;
    tour.group = u"Paramètres"_s;
    // Only the first entry passes true, so it has to stay at the head: the four after it hold no
    // route of their own.
    tour.steps = {
        apiKeysStep(u"À quoi sert une clé API"_s,
            u"Une clé API permet à un logiciel externe d'accéder aux données de votre shop. Cet encart rappelle la Base URL de l'API Orvantis v1 et le header dans lequel envoyer la clé."_s,
            u"apiKeys.info"_s, true),
        apiKeysStep(u"Vos clés en chiffres"_s,
            u"Quatre compteurs : « Clés », « Actives », « Utilisées » sur les 30 derniers jours et « Jamais utilisées ». Ils s'affichent dès que la liste des clés est disponible dans l'application."_s,
            u"apiKeys.kpis"_s, false),
        apiKeysStep(u"La liste des clés"_s,
            u"Ici apparaîtront vos clés : nom, clé masquée, permissions, dernière utilisation et statut. Sans clé ou sans accès, un message l'indique à cet endroit. La visite n'affiche et ne copie aucune clé."_s,
            u"apiKeys.list"_s, false),
        apiKeysStep(u"Générer une clé"_s,
            u"« Générer une clé » crée une clé avec un nom et des permissions. Une clé existante peut ensuite être modifiée, régénérée ou supprimée. Si le bouton est grisé, la gestion se fait sur la version web. La visite ne crée et ne révoque rien."_s,
            u"apiKeys.generate"_s, false),
        apiKeysStep(u"Documentation API"_s,
            u"« Documentation API » détaille l'authentification avec des exemples curl, puis la portée et les permissions : un shop par clé. La visite s'arrête ici, aucune clé n'a été créée ni modifiée."_s,
            u"apiKeys.docs"_s, false),
    };
    // last() needs a non-empty list, so the label is set once the steps are in place.
    tour.steps.last().nextLabel = u"Terminer"_s;
    return tour;
}

} // namespace

QList<DemoTour> areaTours_api_keys()
{
    // Built on the first call and kept until the program ends; each call returns a copy that
    // shares its data with this list.
    static const QList<DemoTour> all { buildApiKeysTour() };
    return all;
}
