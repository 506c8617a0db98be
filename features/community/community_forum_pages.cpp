/*
 * Builds the data behind the forum home page: the category tree, the newest topics across it, the
 * statistics and the membership flag. The free functions work on plain lists and hold no state, so
 * the page class only fetches, stores and turns models into display maps. A load starts the
 * membership read on the side, fetches and publishes the tree, then reads topics for each category
 * and merges them. After each wait the code checks a generation guard before touching members. A
 * single changed signal covers all properties, so members must be consistent before it is emitted.
 */
#include "community_forum_pages.h"

#include "community_shared.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <QHash>
#include <QVariantMap>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Takes the context as a QPointer by value, so the coroutine frame owns its copy and the catch
// block sees null if the page context was destroyed during the wait.
QCoro::Task<QList<ForumTopic>> communityForumTopicsOrNone(QPointer<PageContext> context, qint64 categoryId)
{
    try {
        ForumTopicsPage page = co_await context->repositories().community.topics(categoryId);
        co_return QList<ForumTopic>(page.topics);
    } catch (...) {
        // A category whose list fails adds nothing; a 401 still ends the session.
        communityHandleAuth(context.data(), std::current_exception());
    }
    co_return QList<ForumTopic>();
}

QVariantMap communityForumCategoryRow(const ForumCategory& category, const std::optional<ForumCategory>& parent, bool child, bool dark)
{
    const CommunityCategoryLook look = communityCategoryLook(category, parent, child, dark);
    return QVariantMap {
        { u"id"_s, category.id },
        { u"name"_s, category.name },
        { u"description"_s, category.description.value_or(QString()) },
        { u"topics"_s, QString::number(category.topicsCount) },
        { u"topicsText"_s, QString(QString::number(category.topicsCount) + u' ' + zvTr(u"Sujets"_s)) },
        { u"path"_s, QString(u"/community/forum/category/"_s + QString::number(category.id)) },
        { u"iconBackground"_s, look.background },
        { u"iconColor"_s, look.iconColor },
        { u"glyph"_s, QVariant::fromValue(look.glyph) },
    };
}

} // namespace

// Goes one level down only: A with children A1 and A2, then B, gives A, A1, A2, B.
QList<ForumCategory> communityFlatten(const QList<ForumCategory>& categories)
{
    QList<ForumCategory> out;
    for (const ForumCategory& category : categories) {
        out.append(category);
        out.append(category.children);
    }
    return out;
}

std::optional<ForumCategory> communityFindCategory(const QList<ForumCategory>& categories, const QString& key)
{
    // The key's form alone picks the comparison: "12" is matched against ids and never against a
    // slug spelled "12".
    bool isNumber = false;
    const qint64 id = key.toLongLong(&isNumber);
    for (const ForumCategory& category : communityFlatten(categories)) {
        if (isNumber ? category.id == id : category.slug == key)
            return category;
    }
    return std::nullopt;
}

std::optional<ForumCategory> communityParentOf(const QList<ForumCategory>& categories, const ForumCategory& category)
{
    if (!category.parentId)
        return std::nullopt;
    for (const ForumCategory& candidate : categories) {
        if (candidate.id == *category.parentId)
            return candidate;
    }
    return std::nullopt;
}

CommunityCategoryLook communityCategoryLook(const ForumCategory& category, const std::optional<ForumCategory>& parent, bool child, bool dark)
{
    // Both colours come from one source. A child with its own background but no icon colour
    // therefore gets the fallback icon colour below, not its parent's.
    const ForumCategory& source = category.bgColor || !parent ? category : *parent;
    const std::optional<QColor> background = communityHex(source.bgColor);
    const QColor icon = communityHex(source.iconColor).value_or(QColor::fromRgba(0xFF6366F1));
    CommunityCategoryLook look;
    look.glyph = communityCategoryIcon(category.slug, category.icon, child);
    // The dark look ignores the stored background and uses the icon colour at 18% opacity, with
    // the icon itself lightened.
    if (dark) {
        look.background = icon;
        look.background.setAlphaF(0.18f);
        look.iconColor = communityTowardsWhite(icon, 0.30);
    } else {
        look.background = background.value_or(QColor::fromRgba(0xFFF3F4F6));
        look.iconColor = icon;
    }
    return look;
}

QList<ForumTopic> communityRecentTopics(const QList<QList<ForumTopic>>& lists, int count)
{
    QList<ForumTopic> merged;
    // Maps a topic id to its index in merged. The indexes hold only while merged is appended to,
    // so the sort must come after the loop. Lists [1, 2] and [2', 3] merge to [1, 2', 3].
    QHash<qint64, qsizetype> places;
    for (const QList<ForumTopic>& list : lists) {
        for (const ForumTopic& topic : list) {
            if (const auto found = places.constFind(topic.id); found != places.cend()) {
                merged[*found] = topic;
            } else {
                places.insert(topic.id, merged.size());
                merged.append(topic);
            }
        }
    }
    // Undated topics count as the year 0: after every dated one.
    std::stable_sort(merged.begin(), merged.end(), [](const ForumTopic& a, const ForumTopic& b) {
        const bool aDated = a.createdAt && a.createdAt->isValid();
        const bool bDated = b.createdAt && b.createdAt->isValid();
        if (aDated != bDated)
            return aDated;
        // Both topics are dated or both undated here. Two undated ones compare equal without
        // dereferencing an empty date, and the stable sort keeps them in merge order.
        return aDated && *a.createdAt > *b.createdAt;
    });
    return merged.mid(0, count);
}

CommunityForumIndexState::CommunityForumIndexState(QObject* parent)
    : PageState(parent)
{
}

void CommunityForumIndexState::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    Q_EMIT changed();
}

QString CommunityForumIndexState::view() const
{
    // Loading is tested before the error, and the recent topics' flag is not consulted, so the
    // tree can show while they are still being read.
    if (m_loadingCategories)
        return u"loading"_s;
    if (!m_errorKind.isEmpty())
        return u"error"_s;
    return m_categories.isEmpty() ? u"empty"_s : u"list"_s;
}

QVariantList CommunityForumIndexState::categoryRows() const
{
    QVariantList rows;
    for (const ForumCategory& category : m_categories) {
        QVariantMap row = communityForumCategoryRow(category, std::nullopt, false, m_dark);
        QVariantList children;
        // Passing the category as parent lets a child without a background colour inherit its
        // colours.
        for (const ForumCategory& child : category.children)
            children.append(communityForumCategoryRow(child, category, true, m_dark));
        row.insert(u"children"_s, children);
        rows.append(row);
    }
    return rows;
}

QVariantList CommunityForumIndexState::recentRows() const
{
    QVariantList rows;
    for (const ForumTopic& topic : m_recent) {
        rows.append(QVariantMap { { u"title"_s, topic.title }, { u"author"_s, topic.author ? topic.author->displayName : QString() },
            { u"age"_s, topic.createdAt && topic.createdAt->isValid() ? opsRelative(*topic.createdAt) : QString() },
            { u"path"_s, QString(u"/community/forum/topic/"_s + QString::number(topic.id)) } });
    }
    return rows;
}

QString CommunityForumIndexState::categoriesCount() const
{
    return QString::number(m_categories.size());
}

QString CommunityForumIndexState::topicsCount() const
{
    // Sums top-level counts only; a category with 10 topics and a child with 4 contributes 10.
    qint64 sum = 0;
    for (const ForumCategory& category : m_categories)
        sum += category.topicsCount;
    return QString::number(sum);
}

void CommunityForumIndexState::load()
{
    doLoad();
}

// Shares the guard of the load that started it, so a stale answer is dropped. It catches its own
// failures, which keeps them out of the page's error view.
QCoro::Task<> CommunityForumIndexState::readMembership(Guard alive)
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    try {
        const CommunityStatus status = co_await CommunityMembership::of(*context).load();
        if (!alive)
            co_return;
        m_member = status.isMember;
        Q_EMIT changed();
    } catch (...) {
        // The action stays hidden.
    }
}

QCoro::Task<> CommunityForumIndexState::doLoad()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const Guard alive = newGeneration();
    const QPointer<PageContext> contextGuard(context);
    // Flags and error are reset before the first wait so a retry leaves the error view at once.
    m_loadingCategories = true;
    m_loadingRecent = true;
    m_errorKind.clear();
    m_errorMessage.clear();
    Q_EMIT changed();
    // Not awaited: the membership answer may arrive before or after the tree.
    readMembership(alive);
    try {
        const QList<ForumCategory> categories = co_await context->repositories().community.forumCategories();
        if (!alive || !contextGuard)
            co_return;
        m_categories = categories;
        m_loadingCategories = false;
        Q_EMIT changed();

        // QCoro tasks start running when created, so the requests overlap. Awaiting them in tree
        // order keeps the merge independent of which answer arrives first.
        std::vector<QCoro::Task<QList<ForumTopic>>> requests;
        for (const ForumCategory& category : communityFlatten(categories))
            requests.push_back(communityForumTopicsOrNone(contextGuard, category.id));
        QList<QList<ForumTopic>> lists;
        for (auto& request : requests)
            lists.append(co_await std::move(request));
        if (!alive)
            co_return;
        m_recent = communityRecentTopics(lists);
        m_loadingRecent = false;
        Q_EMIT changed();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The authentication check comes first so that it runs even for a superseded load.
        if (communityHandleAuth(contextGuard.data(), failure) || !alive)
            co_return;
        const CommunityLoadError error = communityLoadError(failure);
        m_errorKind = error.kind;
        m_errorMessage = error.message;
        // Both flags must drop here, otherwise view() would keep answering "loading" and hide the
        // error.
        m_loadingCategories = false;
        m_loadingRecent = false;
        Q_EMIT changed();
    }
}
