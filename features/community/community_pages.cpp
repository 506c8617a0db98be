// The community: its routes in the page table, with their titles and page builders. Pages not built yet show the
// coming-soon page.
#include "community_pages.h"

#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace CommunityPages {

// Percent-encodes everything but unreserved characters, so that the text stays one path segment:
// "a/b c" becomes "a%2Fb%20c", where a bare slash would start another segment. The encoded bytes
// are plain ASCII, so reading them as Latin-1 loses nothing.
QString encodedSegment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString directoryShopPath(const QString& id)
{
    return u"/community/directory/shop/"_s + encodedSegment(id);
}

QString directoryCategoryPath(const QString& slug)
{
    return u"/community/directory/category/"_s + encodedSegment(slug);
}

// An empty text, "abc" or a number too large for 64 bits gives none. Zero and negative numbers are
// passed on as they are, since nothing here checks that the category exists.
std::optional<qint64> topicCreateCategory(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace CommunityPages

namespace {

// `file` is the bare name of the QML file: "CommunityPollsPage" becomes
// "qrc:/Orvantis/Community/CommunityPollsPage.qml". The name is put together at run time, so the
// compiler does not catch a misspelt one. The keys of `properties` have to be names of properties
// the page declares.
PageSpec communityPage(const QString& file, QVariantMap properties = {})
{
    return PageSpec { QUrl(u"qrc:/Orvantis/Community/"_s + file + u".qml"_s), std::move(properties), {} };
}

/** A builder of a page that shows one record: the route's text under `name` handed to the page as `property`. */
ShellPageBuilder communityRecordPage(QString file, QString name, QString property)
{
    // The strings are moved into the closure because the builder is called after this function has
    // returned. With `name` "id" and `property` "routeId", an argument "42" reaches the page as
    // routeId "42", still as text; a missing argument gives an empty string.
    return [file = std::move(file), name = std::move(name), property = std::move(property)](const QVariantMap& arguments) {
        return communityPage(file, { { property, arguments.value(name).toString() } });
    };
}

// One QML page serves the directory's root, its categories and its shops, and `path` is what tells
// it which of them to show.
PageSpec communityDirectorySpec(const QString& path, const QString& backPath)
{
    return PageSpec { QUrl(u"qrc:/Orvantis/Community/CommunityDirectoryPage.qml"_s), { { u"path"_s, path }, { u"backPath"_s, backPath } }, {} };
}

} // namespace

// Where a fixed path would also fit a pattern, as "/community/polls/create" fits
// "/community/polls/:id", the fixed one is registered first. Keep that order when adding a route:
// a lookup that takes the first match would otherwise open the record page with "create" as its
// identifier.
void registerPages_community(PageRegistry& registry)
{
    using namespace PageArguments;
    registry.addPage(u"/community"_s, u"Communauté"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Community/CommunityHubPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/community/leaderboard"_s, u"Classement"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Community/CommunityLeaderboardPage.qml"_s), {}, {} };
    });
    registry.addPage(
        u"/community/profile/edit"_s, u"Modifier le profil"_s, {}, [](const QVariantMap&) { return communityPage(u"CommunityProfileEditPage"_s); });
    registry.addPage(u"/community/profile/:id"_s, u"Profil communauté"_s, { text(u"id"_s, QString()) },
        communityRecordPage(u"CommunityProfilePage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(u"/community/forum"_s, u"Forum"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Community/CommunityForumIndexPage.qml"_s), {}, {} };
    });
    registry.addPage(u"/community/forum/category/:id"_s, u"Forum"_s, { text(u"id"_s, QString()) },
        communityRecordPage(u"CommunityForumCategoryPage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(u"/community/forum/topic/create"_s, u"Créer un sujet"_s, { text(u"category"_s) }, [](const QVariantMap& arguments) {
        const std::optional<qint64> category = CommunityPages::topicCreateCategory(arguments.value(u"category"_s).toString());
        // The page receives a plain number, so -1 stands for no category: "7" gives 7, while a
        // missing or unreadable category gives -1. A category given as "-1" therefore looks the
        // same as none.
        return communityPage(u"CommunityTopicCreatePage"_s, { { u"categoryId"_s, category.value_or(-1) } });
    });
    // Lets the category come as a path segment as well as an argument of the main route. The
    // argument has to keep the name `category`, because the target's builder looks it up by that
    // name.
    registry.addAlias(u"/community/forum/topic/create/:category"_s, u"Créer un sujet"_s, u"/community/forum/topic/create"_s, { text(u"category"_s) });
    registry.addPage(
        u"/community/forum/topic/:id"_s, u"Forum"_s, { text(u"id"_s, QString()) }, communityRecordPage(u"CommunityForumTopicPage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(u"/community/feed"_s, u"Feed Social"_s, {}, [](const QVariantMap&) { return communityPage(u"CommunityFeedIndexPage"_s); });
    registry.addPage(
        u"/community/feed/:id"_s, u"Feed Social"_s, { text(u"id"_s, QString()) }, communityRecordPage(u"CommunityFeedPostPage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(u"/community/features"_s, u"Demandes de fonctionnalités"_s, { text(u"sort"_s), text(u"status"_s) }, [](const QVariantMap& arguments) {
        // Only the keys the query gives: the page takes "popular" and "all" for the others.
        QVariantMap properties;
        for (const QString& key : { u"sort"_s, u"status"_s }) {
            // A key that is left out leaves the page's own default standing, whereas an empty text
            // would overwrite it. With only sort=popular given, the page gets `sort` and no
            // `status`. The values are not checked here, so the page has to cope with unknown
            // ones.
            if (arguments.contains(key))
                properties.insert(key, arguments.value(key).toString());
        }
        return communityPage(u"CommunityFeaturesPage"_s, properties);
    });
    registry.addPage(u"/community/features/create"_s, u"Proposer une fonctionnalité"_s, {},
        [](const QVariantMap&) { return communityPage(u"CommunityFeatureCreatePage"_s); });
    registry.addPage(u"/community/features/:id"_s, u"Demandes de fonctionnalités"_s, { text(u"id"_s, QString()) },
        communityRecordPage(u"CommunityFeatureShowPage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(u"/community/polls"_s, u"Sondages"_s, {}, [](const QVariantMap&) { return communityPage(u"CommunityPollsPage"_s); });
    registry.addPage(u"/community/polls/create"_s, u"Créer un sondage"_s, {}, [](const QVariantMap&) { return communityPage(u"CommunityPollCreatePage"_s); });
    registry.addPage(
        u"/community/polls/:id"_s, u"Sondages"_s, { text(u"id"_s, QString()) }, communityRecordPage(u"CommunityPollShowPage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(u"/community/events"_s, u"Événements"_s, { text(u"tab"_s) }, [](const QVariantMap& arguments) {
        // Without a tab in the query the page gets none (and shows the upcoming events).
        QVariantMap properties;
        // Tests for the key and not for its text, so a tab that is present but empty is still
        // handed over, as an empty string.
        if (arguments.contains(u"tab"_s))
            properties.insert(u"tab"_s, arguments.value(u"tab"_s).toString());
        return communityPage(u"CommunityEventsPage"_s, properties);
    });
    registry.addPage(
        u"/community/events/create"_s, u"Créer un événement"_s, {}, [](const QVariantMap&) { return communityPage(u"CommunityEventCreatePage"_s); });
    registry.addPage(
        u"/community/events/:id"_s, u"Événements"_s, { text(u"id"_s, QString()) }, communityRecordPage(u"CommunityEventShowPage"_s, u"id"_s, u"routeId"_s));
    registry.addPage(
        u"/community/directory"_s, u"Annuaire"_s, {}, [](const QVariantMap&) { return communityDirectorySpec(u"/community/directory"_s, u"/community"_s); });
    registry.addPage(u"/community/directory/category/:slug"_s, u"Annuaire"_s, { text(u"slug"_s, QString()) }, [](const QVariantMap& arguments) {
        // The path is built again from the slug argument, through the same helper that other code
        // can use for links, so both have the same encoding. The back path is the directory's
        // root.
        return communityDirectorySpec(CommunityPages::directoryCategoryPath(arguments.value(u"slug"_s).toString()), u"/community/directory"_s);
    });
    registry.addPage(u"/community/directory/shop/:id"_s, u"Annuaire"_s, { text(u"id"_s, QString()) }, [](const QVariantMap& arguments) {
        // The shop's identifier stays text all the way and is never parsed as a number here. Going
        // back leads to the directory's root, even for a shop reached from a category.
        return communityDirectorySpec(CommunityPages::directoryShopPath(arguments.value(u"id"_s).toString()), u"/community/directory"_s);
    });
    registry.addPage(u"/community/badges"_s, u"Badges & Niveaux"_s, {}, [](const QVariantMap&) { return communityPage(u"CommunityBadgesPage"_s); });
    // A badge is identified by its slug, so both the argument and the page property are called
    // `slug` here, unlike the `id` and `routeId` of the other record pages.
    registry.addPage(u"/community/badges/:slug"_s, u"Badges & Niveaux"_s, { text(u"slug"_s, QString()) },
        communityRecordPage(u"CommunityBadgeShowPage"_s, u"slug"_s, u"slug"_s));
}
