/*
 * Turns the forum's category tree, topics and posts into values for four pages: the index, a
 * category, a topic and the creation form. A state's load starts a coroutine, waits for the
 * repository through PageState::load, stores the whole answer in members and then signals, and the
 * row and card getters build their maps from those members. A wait can outlast the page or be
 * overtaken by a newer load, so members are written only once an answer is known to be current.
 * Actions go through act: a reply or a marked solution is followed by a silent reload instead of a
 * local edit, and a created topic leads to its own page. The free functions search, flatten and
 * colour a tree two levels deep, which the index, category and creation pages share.
 */
#include "community_forum_index_state.h"

#include "community_membership.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"

#include <QHash>
#include <QVariantMap>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Failures are caught here because the index awaits these tasks in a plain loop: an exception
// reaching that loop would lose the other categories' lists and leave the recent topics marked as
// loading. The context is held by QPointer since the page can go during the wait.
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

// The parent serves only to lend its colours; the child flag only affects the choice of glyph.
// Pass nullopt and false for a top-level category.
QVariantMap communityForumCategoryRow(const ForumCategory& category, const std::optional<ForumCategory>& parent, bool child)
{
    const CommunityCategoryLook look = communityCategoryLook(category, parent, child);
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

// Puts each category directly before its children, so A with children A1 and A2, then B, gives A,
// A1, A2, B. Only one level is unfolded: the children of a child are not added as entries of their
// own.
QList<ForumCategory> communityFlatten(const QList<ForumCategory>& categories)
{
    QList<ForumCategory> out;
    for (const ForumCategory& category : categories) {
        out.append(category);
        out.append(category.children);
    }
    return out;
}

// A key that parses as a number is compared with ids only, so a slug made of digits, such as
// "2024", is never matched as a slug. Any other key, the empty one included, is compared with
// slugs. The result is a copy because the flattened list lives only for this call.
std::optional<ForumCategory> communityFindCategory(const QList<ForumCategory>& categories, const QString& key)
{
    bool isNumber = false;
    const qint64 id = key.toLongLong(&isNumber);
    for (const ForumCategory& category : communityFlatten(categories)) {
        if (isNumber ? category.id == id : category.slug == key)
            return category;
    }
    return std::nullopt;
}

// Searches the top level only, which is where the parents of a two-level tree stand. A parent id
// found nowhere there gives the same answer as no parent id.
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

CommunityCategoryLook communityCategoryLook(const ForumCategory& category, const std::optional<ForumCategory>& parent, bool child)
{
    // Both colours come from one source so that they match. A child with an icon colour but no
    // background of its own takes the parent's pair, and its own icon colour is ignored. The glyph
    // still follows the child's own slug and icon.
    const ForumCategory& source = category.bgColor || !parent ? category : *parent;
    CommunityCategoryLook look;
    look.glyph = communityCategoryIcon(category.slug, category.icon, child);
    // A colour that is absent or that communityHex cannot read falls back to an opaque default,
    // separately for the background and the icon.
    look.background = communityHex(source.bgColor).value_or(QColor::fromRgba(0xFFF3F4F6));
    look.iconColor = communityHex(source.iconColor).value_or(QColor::fromRgba(0xFF6366F1));
    return look;
}

// Merges the lists, keeps one entry per topic id and returns the newest `count`, or fewer when
// there are not that many.
QList<ForumTopic> communityRecentTopics(const QList<QList<ForumTopic>>& lists, int count)
{
    QList<ForumTopic> merged;
    // Maps a topic id to its index in `merged`. A repeated topic overwrites the earlier copy but
    // keeps its place: lists {1, 2} and {2', 3} merge to 1, 2', 3. The indexes hold only until the
    // sort below, which moves the entries.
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
        // Two undated topics compare as equal here, and the test of aDated keeps an empty date
        // from being dereferenced. Being stable, the sort leaves equal topics in merge order.
        return aDated && *a.createdAt > *b.createdAt;
    });
    return merged.mid(0, count);
}

CommunityForumIndexState::CommunityForumIndexState(QObject* parent)
    : PageState(parent)
{
}

QVariantList CommunityForumIndexState::categoryRows() const
{
    QVariantList rows;
    for (const ForumCategory& category : m_categories) {
        // A top-level category has no parent to borrow from, so it shows its own colours or the
        // defaults, while its children below receive it as their parent.
        QVariantMap row = communityForumCategoryRow(category, std::nullopt, false);
        QVariantList children;
        for (const ForumCategory& child : category.children)
            children.append(communityForumCategoryRow(child, category, true));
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
    // Counts top-level categories only. The dash means not read, as opposed to "0" for a tree that
    // was read and is empty.
    return m_categoriesRead ? QString::number(m_categories.size()) : u"—"_s;
}

QString CommunityForumIndexState::topicsCount() const
{
    if (!m_categoriesRead)
        return u"—"_s;
    qint64 sum = 0;
    // Only the top level is summed: two categories counting 5 and 3 topics give 8, and the count
    // carried by a child is not added.
    for (const ForumCategory& category : m_categories)
        sum += category.topicsCount;
    return QString::number(sum);
}

void CommunityForumIndexState::load()
{
    // A QCoro task starts running when it is called, so the returned task needs no await here; the
    // results arrive through the signals.
    doLoad();
}

void CommunityForumIndexState::setLoadingRecent(bool loading)
{
    if (std::exchange(m_loadingRecent, loading) != loading)
        Q_EMIT recentChanged();
}

QCoro::Task<> CommunityForumIndexState::doLoad()
{
    PageContext* context = this->context();
    if (!context)
        co_return;
    const QPointer<PageContext> contextGuard(context);
    setLoadingRecent(true);
    communityFollowMember(this, guard(), m_member, &CommunityForumIndexState::memberChanged);
    const Guard alive = guard();
    const std::optional<QList<ForumCategory>> categories
        = co_await PageState::load(m_failure.noting(context->repositories().community.forumCategories(), guard()), communityFailureText());
    if (!categories) {
        // Must come before hasError(), which is a member call: when the state was destroyed during
        // the wait, there is no object left to ask.
        if (!alive)
            co_return; // the state went with its page
        // A failed tree leaves the recent topics empty and the statistics not read; a newer load shows its own.
        if (hasError()) {
            // An error means this load itself failed, so its loading mark is taken back. Without
            // an error the answer was dropped for a newer load, whose loading mark must stay.
            setLoadingRecent(false);
            if (std::exchange(m_categoriesRead, false))
                Q_EMIT categoriesChanged();
        }
        co_return;
    }
    // Taken after the tree has arrived, so it stands for this load's generation and expires when
    // another load starts while the topic lists are being fetched.
    const Guard current = currentGeneration();
    m_categories = *categories;
    m_categoriesRead = true;
    Q_EMIT categoriesChanged();

    // All requests are created before the first is awaited, so they run side by side and the wait
    // is about that of the slowest. Awaiting each one as it is created would add up their times.
    std::vector<QCoro::Task<QList<ForumTopic>>> requests;
    for (const ForumCategory& category : communityFlatten(m_categories))
        requests.push_back(communityForumTopicsOrNone(contextGuard, category.id));
    QList<QList<ForumTopic>> lists;
    // Awaited in tree order, not in order of arrival, which keeps the merge predictable: it
    // decides which copy of a repeated topic wins and how equal dates are ordered. The loop
    // touches only locals, so one check after it is enough.
    for (auto& request : requests)
        lists.append(co_await std::move(request));
    // Without this check an overtaken load would put its older topics over the newer ones, or
    // write to a state that is gone.
    if (!current)
        co_return;
    m_recent = communityRecentTopics(lists);
    // Set directly instead of through setLoadingRecent so that the new topics and the end of
    // loading are announced by a single signal.
    m_loadingRecent = false;
    Q_EMIT recentChanged();
}

namespace {

QString communityForumAge(const std::optional<QDateTime>& when)
{
    return when && when->isValid() ? opsRelative(*when) : QString();
}

QString communityProfilePath(qint64 memberId)
{
    return u"/community/profile/"_s + QString::number(memberId);
}

// Gives at most `count` badges in the order the member carries them, and an empty list when there
// is no author or no badge.
QVariantList communityFirstBadges(const std::optional<CommunityMember>& member, int count)
{
    QVariantList out;
    if (!member)
        return out;
    for (const CommunityBadge& badge : member->badges.mid(0, count))
        out.append(QVariant::fromValue(badge));
    return out;
}

/** What an author shows: name, picture, profile path; empty texts without an author. */
void communityInsertAuthor(QVariantMap& row, const std::optional<CommunityMember>& author)
{
    // All four keys are set even without an author, so rows have the same shape and a view can
    // read any of them after testing hasAuthor.
    row.insert(u"hasAuthor"_s, author.has_value());
    row.insert(u"authorName"_s, author ? author->displayName : QString());
    row.insert(u"authorAvatar"_s, author ? author->avatarUrl.value_or(QString()) : QString());
    row.insert(u"authorPath"_s, author ? communityProfilePath(author->id) : QString());
}

} // namespace

// The keys must match the names given to the ZvRowsModel in the category state's constructor; a
// value added here needs its name there too.
QVariantMap communityTopicRow(const ForumTopic& topic)
{
    QVariantMap row {
        { u"id"_s, topic.id },
        { u"title"_s, topic.title },
        { u"path"_s, QString(u"/community/forum/topic/"_s + QString::number(topic.id)) },
        { u"pinned"_s, topic.isPinned },
        { u"resolved"_s, topic.isResolved() },
        { u"locked"_s, topic.isLocked },
        { u"category"_s, topic.categoryName.value_or(QString()) },
        { u"age"_s, communityForumAge(topic.createdAt) },
        { u"replies"_s, communityNumber(topic.repliesCount) },
        { u"views"_s, communityNumber(topic.viewsCount) },
    };
    communityInsertAuthor(row, topic.author);
    return row;
}

// ---- category page ----

CommunityForumCategoryState::CommunityForumCategoryState(QObject* parent)
    : PagedListState(25, {}, parent) // the backend sizes the pages: no size to choose
    , m_topicRows(new ZvRowsModel({ "id", "title", "path", "pinned", "resolved", "locked", "category", "age", "replies", "views", "hasAuthor", "authorName",
                                      "authorAvatar", "authorPath" },
          "id", this))
{
}

void CommunityForumCategoryState::setRouteId(const QString& routeId)
{
    // doLoad asks for routeId() at page(), so the route is handed a page reset to go with the
    // change: page 4 of one category means nothing in another.
    m_route.take(this, routeId, started(), [this] { resetPage(); });
}

// The tree's name comes first. A numeric key missing from the tree can still bring topics, and
// then the name sent with them is used, with the general label last.
QString CommunityForumCategoryState::title() const
{
    if (m_found)
        return m_found->name;
    if (m_topics.categoryName && !m_topics.categoryName->isEmpty())
        return *m_topics.categoryName;
    return zvTr(u"Forum"_s);
}

QString CommunityForumCategoryState::subtitle() const
{
    if (!m_found)
        return QString();
    // A description that is present but empty still counts as the category's own; only an absent
    // one lets the parent's show.
    if (m_found->description)
        return *m_found->description;
    const std::optional<ForumCategory> parent = communityParentOf(m_categories, *m_found);
    return parent ? parent->description.value_or(QString()) : QString();
}

// Without a found category the parameter stays in the address with an empty value.
QString CommunityForumCategoryState::createPath() const
{
    return u"/community/forum/topic/create?category="_s + (m_found ? QString::number(m_found->id) : QString());
}

QVariantMap CommunityForumCategoryState::headerIcon() const
{
    // Only `found` is set in this case, so a view must test it before it reads the name, colours
    // or glyph.
    if (!m_found)
        return { { u"found"_s, false } };
    const std::optional<ForumCategory> parent = communityParentOf(m_categories, *m_found);
    QVariantMap row = communityForumCategoryRow(*m_found, parent, parent.has_value());
    row.insert(u"found"_s, true);
    return row;
}

QVariantList CommunityForumCategoryState::childRows() const
{
    QVariantList rows;
    if (!m_found)
        return rows;
    // Passes the found category as the parent, so children without a background take its colours,
    // as they do on the index.
    for (const ForumCategory& child : m_found->children)
        rows.append(communityForumCategoryRow(child, m_found, true));
    return rows;
}

void CommunityForumCategoryState::load()
{
    doLoad();
}

QCoro::Task<> CommunityForumCategoryState::doLoad()
{
    if (!context())
        co_return;
    communityFollowMember(this, guard(), m_member, &CommunityForumCategoryState::memberChanged);
    // Hands over the tree already held, so moving between pages reads only topics; the tree is
    // requested while it is still empty. The answer arrives as one bundle, and until it is
    // accepted the members keep the previous category, page and rows together.
    std::optional<CategoryTopics> answer
        = co_await PageState::load(m_failure.noting(fetchTopics(m_categories, routeId(), page()), guard()), communityFailureText());
    if (!answer)
        co_return;
    m_categories = std::move(answer->categories);
    m_found = std::move(answer->found);
    m_topics = std::move(answer->topics);
    // The lambda owns its copy of the topics, so building the rows does not depend on the state's
    // members.
    m_topicRows->replaceBuilt([topics = m_topics.topics] {
        QVariantList rows;
        for (const ForumTopic& topic : topics)
            rows.append(communityTopicRow(topic));
        return rows;
    });
    // The backend may give another page than asked, and counts pages rather than rows.
    resetPage(int(std::max<qint64>(1, m_topics.currentPage)));
    // The lower bound of 1 keeps the pager valid: a category whose answer says last page 0 still
    // has one page.
    setPageCount(int(std::max<qint64>(1, m_topics.lastPage)));
    Q_EMIT categoryChanged();
}

// The tree and key are taken by value because a coroutine outlives the call that made it, and
// m_categories may be replaced during a wait. The caller must have checked context(): with a tree
// at hand, the topics are requested without a further test.
QCoro::Task<CommunityForumCategoryState::CategoryTopics> CommunityForumCategoryState::fetchTopics(QList<ForumCategory> categories, QString key, int requested)
{
    // This runs as the call of the load that starts next: once the tree is read, that load's generation is the one
    // after the current one.
    const Guard alive = guard();
    // With the generation at 4 when this is called, the load about to start makes it 5, so 5 is
    // the value to expect after the wait. Comparing with 4 would drop valid answers.
    const quint64 loadGeneration = generation() + 1;
    CategoryTopics out;
    if (categories.isEmpty()) {
        categories = co_await context()->repositories().community.forumCategories();
        // The order matters: generation() and context() may be called only once the object is
        // known to exist, and the topic request below needs a context.
        if (!alive || generation() != loadGeneration || !context())
            co_return out; // superseded or gone: the load drops this answer
    }
    out.found = communityFindCategory(categories, key);
    // A key the tree does not hold still names a category when it is a number.
    const qint64 categoryId = out.found ? out.found->id : CommunityRoute::number(key);
    // After this wait only locals are used, so no second check is needed.
    out.topics = co_await context()->repositories().community.topics(categoryId, requested);
    out.categories = std::move(categories);
    co_return out;
}

namespace {

/** The topic the route names at the requested page and the membership status, both asked for at once. */
QCoro::Task<std::pair<ForumTopicDetail, std::optional<CommunityStatus>>> topicOfRoute(QPointer<PageContext> context, QString routeId, int requested)
{
    // Creating both tasks before the first await lets them overlap. If the topic cannot be read,
    // its exception leaves at the first await and the whole answer fails, whatever the status
    // says.
    auto detailRequest = context->repositories().community.topic(CommunityRoute::number(routeId), requested);
    auto statusRequest = communityStatusOrNone(context);
    ForumTopicDetail detail = co_await std::move(detailRequest);
    std::optional<CommunityStatus> status = co_await std::move(statusRequest);
    co_return std::pair { std::move(detail), std::move(status) };
}

} // namespace

// ---- topic page ----

CommunityForumTopicState::CommunityForumTopicState(QObject* parent)
    : PagedListState(25, {}, parent) // the backend sizes the pages: no size to choose
    , m_postRows(new ZvRowsModel(
          { "id", "solution", "age", "text", "likes", "liked", "badges", "replies", "hasAuthor", "authorName", "authorAvatar", "authorPath" }, "id", this))
{
}

void CommunityForumTopicState::setRouteId(const QString& routeId)
{
    // The next load asks for the new topic at page(), so the former topic's page number must not
    // be carried over.
    m_route.take(this, routeId, started(), [this] { resetPage(); });
}

bool CommunityForumTopicState::author() const
{
    // Each part may be absent, before the first answer, for a visitor who is no member or for a
    // topic without an author, and any gap means no. The ids are compared, not the names.
    return m_status && m_status->member && m_detail && m_detail->topic.author && m_status->member->id == m_detail->topic.author->id;
}

QVariantMap CommunityForumTopicState::topicCard() const
{
    // An empty map stands for no answer yet; once there is a detail, all keys are present.
    if (!m_detail)
        return {};
    const ForumTopic& topic = m_detail->topic;
    QVariantMap card {
        { u"id"_s, topic.id },
        { u"title"_s, topic.title },
        { u"pinned"_s, topic.isPinned },
        { u"locked"_s, topic.isLocked },
        { u"resolved"_s, topic.isResolved() },
        { u"age"_s, communityForumAge(topic.createdAt) },
        { u"views"_s, communityNumber(topic.viewsCount) },
        { u"replies"_s, communityNumber(topic.repliesCount) },
        { u"repliesText"_s, QString(QString::number(topic.repliesCount) + u' ' + zvTr(u"Réponses"_s)) },
        { u"likes"_s, topic.likesCount },
        { u"liked"_s, topic.isLiked },
        { u"text"_s, communityRichText(topic.contentHtml, topic.content) },
        { u"badges"_s, communityFirstBadges(topic.author, 3) },
        { u"hasCategory"_s, topic.categoryId.has_value() },
        { u"categoryName"_s, topic.categoryName.value_or(QString()) },
        { u"categoryPath"_s, topic.categoryId ? QString(u"/community/forum/category/"_s + QString::number(*topic.categoryId)) : QString() },
    };
    communityInsertAuthor(card, topic.author);
    return card;
}

// Rebuilds all rows from m_detail, so it must run after each change of it. Replies are shown one
// level deep with only age, text and author; likes, badges and further replies are not passed on
// for them.
void CommunityForumTopicState::refreshPosts()
{
    QVariantList rows;
    if (!m_detail) {
        m_postRows->clear();
        return;
    }
    for (const ForumPost& post : m_detail->posts) {
        QVariantList replies;
        for (const ForumPost& reply : post.replies) {
            QVariantMap row { { u"age"_s, communityForumAge(reply.createdAt) }, { u"text"_s, communityRichText(reply.contentHtml, reply.content) } };
            communityInsertAuthor(row, reply.author);
            replies.append(row);
        }
        QVariantMap row {
            { u"id"_s, post.id },
            { u"solution"_s, post.isSolution },
            { u"age"_s, communityForumAge(post.createdAt) },
            { u"text"_s, communityRichText(post.contentHtml, post.content) },
            { u"likes"_s, post.likesCount },
            { u"liked"_s, post.isLiked },
            { u"badges"_s, communityFirstBadges(post.author, 2) },
            { u"replies"_s, replies },
        };
        communityInsertAuthor(row, post.author);
        rows.append(row);
    }
    m_postRows->replace(std::move(rows));
}

void CommunityForumTopicState::load(bool silent)
{
    doLoad(silent);
}

bool CommunityForumTopicState::replying() const
{
    // The name must equal the one doReply gives to act, or this would stay false during a reply.
    // Separate names let the page tell a running reply from a running mark.
    return isActing(u"reply"_s);
}

bool CommunityForumTopicState::marking() const
{
    return isActing(u"mark"_s);
}

// A refused call returns without replyFinished: that signal reports only replies that were sent.
// The test of m_detail is what allows doReply to read the topic's id unchecked.
void CommunityForumTopicState::reply(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (replying() || trimmed.isEmpty() || !m_detail || !context())
        return;
    doReply(trimmed);
}

void CommunityForumTopicState::markSolution(qint64 postId)
{
    // Only the topic's author may mark a solution. A true author() also implies that the topic and
    // the status have been read.
    if (!author() || !context())
        return;
    doMark(postId);
}

QCoro::Task<> CommunityForumTopicState::doLoad(bool silent)
{
    if (!context())
        co_return;
    // A load started later supersedes this one: its answer is dropped.
    std::optional<std::pair<ForumTopicDetail, std::optional<CommunityStatus>>> answer = co_await PageState::load(
        m_failure.noting(topicOfRoute(QPointer<PageContext>(context()), routeId(), page()), guard()), communityFailureText(), { .silent = silent });
    if (!answer)
        co_return;
    // Topic and status are both replaced before topicChanged, since author() compares one with the
    // other and would otherwise mix two answers.
    m_detail = std::move(answer->first);
    m_status = std::move(answer->second);
    // The backend may give another page than asked, and counts pages rather than rows.
    resetPage(int(std::max<qint64>(1, m_detail->currentPage)));
    setPageCount(int(std::max<qint64>(1, m_detail->lastPage)));
    refreshPosts();
    Q_EMIT topicChanged();
}

QCoro::Task<> CommunityForumTopicState::doReply(QString text)
{
    const Guard alive = guard();
    // Copied before the wait, as a load finishing meanwhile may replace m_detail.
    const qint64 topicId = m_detail->topic.id;
    const std::optional<ForumPost> written = co_await act([this, topicId, text] { return repositories()->community.reply(topicId, text); },
        communityFailureText(), { .name = u"reply"_s, .success = zvTr(u"Réponse publiée."_s) });
    if (!alive)
        co_return;
    // The silent reload fetches the thread with the new reply and the backend's counts while the
    // page stays on screen. The signal follows on failure too, with false.
    if (written)
        load(true);
    Q_EMIT replyFinished(written.has_value());
}

QCoro::Task<> CommunityForumTopicState::doMark(qint64 postId)
{
    const std::optional<ApiAck> ack
        = co_await act([this, postId] { return repositories()->community.markSolution(postId); }, communityFailureText(), { .name = u"mark"_s });
    // The acknowledgement's content is not used: the solution and resolved flags come from the
    // reloaded topic.
    if (ack)
        load(true);
}

// ---- topic creation ----

CommunityTopicCreateState::CommunityTopicCreateState(QObject* parent)
    : PageState(parent)
{
}

// A negative id means none, so -1 clears the preselection while 0 counts as an id. The choice is
// set even when the preselection is unchanged, which replaces whatever was picked in between.
void CommunityTopicCreateState::setPreselected(qint64 id)
{
    const std::optional<qint64> preselected = id >= 0 ? std::optional<qint64>(id) : std::nullopt;
    if (std::exchange(m_preselected, preselected) != preselected)
        Q_EMIT preselectedChanged();
    setChosenId(preselected);
}

void CommunityTopicCreateState::setChosenId(std::optional<qint64> id)
{
    if (std::exchange(m_chosen, id) != id)
        Q_EMIT chosenChanged();
}

QVariantList CommunityTopicCreateState::options() const
{
    QVariantList out;
    // The flattened order places each child right under its parent, and the prefix in the label
    // shows the level.
    for (const ForumCategory& category : communityFlatten(m_categories))
        out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.parentId ? QString(u"└ "_s + category.name) : category.name } });
    return out;
}

void CommunityTopicCreateState::setChosen(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // A null value and one that does not convert both leave nothing chosen, while 12 and "12" both
    // choose 12. Whether the tree holds the id is not checked here.
    setChosenId(ok && !id.isNull() ? std::optional<qint64>(value) : std::nullopt);
}

void CommunityTopicCreateState::setTitle(const QString& title)
{
    // Returning on equal text avoids needless signals, which could otherwise go round between the
    // state and a bound field. The text is stored as typed and trimmed only when checked and sent.
    if (m_title == title)
        return;
    m_title = title;
    Q_EMIT titleChanged();
}

void CommunityTopicCreateState::setContent(const QString& content)
{
    if (m_content == content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
}

void CommunityTopicCreateState::load()
{
    doLoad();
}

void CommunityTopicCreateState::submit()
{
    // Refused while loading because the end of a load may still drop the chosen category, and
    // while acting so that a second press does not create the topic twice.
    if (acting() || loading() || !context())
        return;
    const QString required = zvTr(u"Ce champ est obligatoire."_s);
    // All three fields are checked before returning, so the form shows every missing one at once.
    // An empty text means no error, which also clears messages left from an earlier attempt.
    m_categoryError = m_chosen ? QString() : required;
    m_titleError = m_title.trimmed().isEmpty() ? required : QString();
    m_contentError = m_content.trimmed().isEmpty() ? required : QString();
    Q_EMIT fieldErrorsChanged();
    if (!m_categoryError.isEmpty() || !m_titleError.isEmpty() || !m_contentError.isEmpty())
        return;
    doSubmit();
}

QCoro::Task<> CommunityTopicCreateState::doLoad()
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<QList<ForumCategory>> categories
        = co_await PageState::load(m_failure.noting(repositories->community.forumCategories(), guard()), communityFailureText());
    if (!categories)
        co_return;
    m_categories = std::move(*categories);
    Q_EMIT optionsChanged();
    // A preselected id the tree does not hold names no category: the select shows its placeholder and asks for one.
    if (m_chosen) {
        // Children can be chosen too, so the search needs the flattened tree. If it holds 3 and 5,
        // a choice of 9 is cleared, while m_preselected keeps its value.
        const QList<ForumCategory> flat = communityFlatten(m_categories);
        if (std::none_of(flat.cbegin(), flat.cend(), [&](const ForumCategory& category) { return category.id == *m_chosen; }))
            setChosenId(std::nullopt);
    }
}

QCoro::Task<> CommunityTopicCreateState::doSubmit()
{
    // Relies on submit() having refused an empty choice. The three values are copies, so editing
    // the form during the request does not alter what is sent.
    const qint64 categoryId = *m_chosen;
    const QString content = m_content.trimmed();
    const QString title = m_title.trimmed();
    const std::optional<ForumTopic> topic
        = co_await act([this, categoryId, content, title] { return repositories()->community.createTopic(categoryId, content, title); }, communityFailureText(),
            { .success = zvTr(u"Sujet créé avec succès."_s) });
    // The address is built from the id, so without a positive one the page stays where it is.
    if (topic && topic->id > 0)
        go(u"/community/forum/topic/"_s + QString::number(topic->id));
}

#include "moc_community_forum_index_state.cpp"
