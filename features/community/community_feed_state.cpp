/*
 * Backs the community feed: a page of posts split into pinned and other cards, a short comment
 * preview for a card, and the page of one post with its comments. The helpers at the top build the
 * rows, and the comment rows are shared with the feature request page. Reads and actions are
 * coroutines that store their answer, then emit the signal that makes QML read it again. After a
 * publication or a comment is accepted, the page reloads silently so that the backend's answer,
 * not a local guess, is shown.
 */
#include "community_feed_state.h"

#include "app/pages/page_context.h"
#include "community_membership.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"
#include "ui/theme/zv_tokens.h"

#include <QTextBoundaryFinder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString feedAge(const std::optional<QDateTime>& when)
{
    return when && when->isValid() ? opsRelative(*when) : QString();
}

// Inserts the same four keys with or without an author, so QML finds no missing value. "hasAuthor"
// tells an absent author from one whose name is empty.
void insertAuthor(QVariantMap& row, const std::optional<CommunityMember>& author)
{
    row.insert(u"hasAuthor"_s, author.has_value());
    row.insert(u"authorName"_s, author ? author->displayName : QString());
    row.insert(u"authorAvatar"_s, author ? author->avatarUrl.value_or(QString()) : QString());
    row.insert(u"authorPath"_s, author ? QString(u"/community/profile/"_s + QString::number(author->id)) : QString());
}

QString feedPostPath(qint64 id)
{
    return u"/community/feed/"_s + QString::number(id);
}

} // namespace

// Cuts by visible characters, not by QChar, so an emoji or an accented letter made of several code
// units is never split. With a count of 100, a text of exactly 100 characters comes back whole and
// one of 101 becomes its first 100 followed by "...".
QString communityPreviewCut(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    qsizetype end = 0;
    while (characters < count) {
        const qsizetype next = finder.toNextBoundary();
        // A negative position means the text ended before the count was reached, or was empty:
        // nothing to cut.
        if (next < 0)
            return text;
        end = next;
        ++characters;
    }
    // The last counted character may also be the last of the text; without this check the dots
    // would follow a complete text.
    if (end >= text.size())
        return text;
    return text.left(end) + u"..."_s;
}

QVariantList communityMediaItems(const QStringList& paths)
{
    QVariantList out;
    // A single medium is shown 280 high; from two on, each gets 140.
    const int height = paths.size() == 1 ? 280 : 140;
    for (const QString& path : paths)
        out.append(QVariantMap { { u"path"_s, path }, { u"address"_s, ZvMedia::resolve(path) }, { u"height"_s, height } });
    return out;
}

QVariantMap communityCommentRow(const CommunityComment& comment, bool highlightOfficial)
{
    // Goes one level deep: replies to a reply are not carried over. Reply rows have no "official"
    // key.
    QVariantList replies;
    for (const CommunityComment& reply : comment.replies) {
        QVariantMap row { { u"age"_s, feedAge(reply.createdAt) }, { u"text"_s, reply.content } };
        insertAuthor(row, reply.author);
        replies.append(row);
    }
    QVariantMap row {
        { u"age"_s, feedAge(comment.createdAt) },
        { u"text"_s, comment.content },
        { u"official"_s, highlightOfficial && comment.isOfficial },
        { u"replies"_s, replies },
    };
    insertAuthor(row, comment.author);
    return row;
}

QVariantList communityCommentRows(const QList<CommunityComment>& comments, bool highlightOfficial)
{
    QVariantList out;
    for (const CommunityComment& comment : comments)
        out.append(communityCommentRow(comment, highlightOfficial));
    return out;
}

// The key joins the pinned mark, the post and the load: pinned post 12 read by load 3 gives
// "p12-3", and "p12-4" after the next load. The same post therefore has a new key after each load.
QVariantMap communityFeedPostCard(const CommunityFeedPost& post, int loadCounter)
{
    QVariantMap card {
        { u"id"_s, post.id },
        { u"key"_s, QString((post.isPinned ? u"p"_s : u"r"_s) + QString::number(post.id) + u'-' + QString::number(loadCounter)) },
        { u"pinned"_s, post.isPinned },
        { u"type"_s, post.type },
        { u"typeShown"_s, post.type != u"post"_s },
        { u"typeLabel"_s, feedTypeLabel(post.type) },
        { u"text"_s, communityRichText(post.contentHtml, post.content) },
        { u"media"_s, communityMediaItems(post.media) },
        { u"likes"_s, post.likesCount },
        { u"liked"_s, post.isLiked },
        { u"comments"_s, post.commentsCount },
        { u"path"_s, feedPostPath(post.id) },
        { u"age"_s, feedAge(post.createdAt) },
    };
    insertAuthor(card, post.author);
    return card;
}

// ---- the feed ----

namespace {

/** The roles of a feed card (communityFeedPostCard), keyed by the post and the load that read it. */
ZvRowsModel* feedCardModel(QObject* parent)
{
    // The roles are the keys of communityFeedPostCard(), including the four that insertAuthor()
    // adds. Keep both lists in step.
    return new ZvRowsModel({ "id", "key", "pinned", "type", "typeShown", "typeLabel", "text", "media", "likes", "liked", "comments", "path", "age", "hasAuthor",
                               "authorName", "authorAvatar", "authorPath" },
        "key", parent);
}

} // namespace

CommunityFeedState::CommunityFeedState(QObject* parent)
    : PagedListState(25, {}, parent) // the backend sizes the pages: no size to choose
    , m_pinned(feedCardModel(this))
    , m_others(feedCardModel(this))
{
}

void CommunityFeedState::refreshCards()
{
    // Each post goes to one of the two lists and keeps the backend's order within it. Without a
    // feed both models are emptied.
    QVariantList pinned;
    QVariantList others;
    if (m_feed) {
        for (const CommunityFeedPost& post : m_feed->posts)
            (post.isPinned ? pinned : others).append(communityFeedPostCard(post, m_loadCounter));
    }
    m_pinned->replace(std::move(pinned));
    m_others->replace(std::move(others));
}

QString CommunityFeedState::memberName() const
{
    // Relies on composerShown() being true only when both the status and its member are present,
    // since neither is checked here. memberAvatar() depends on the same rule.
    return composerShown() ? m_status->member->displayName : QString();
}

QString CommunityFeedState::memberAvatar() const
{
    return composerShown() ? m_status->member->avatarUrl.value_or(QString()) : QString();
}

QVariantList CommunityFeedState::types()
{
    QVariantList out;
    for (const QString& type : { u"post"_s, u"announcement"_s, u"milestone"_s, u"showcase"_s })
        out.append(QVariantMap { { u"value"_s, type }, { u"label"_s, feedTypeLabel(type) } });
    return out;
}

void CommunityFeedState::load(bool silent)
{
    doLoad(silent);
}

void CommunityFeedState::publish(const QString& text)
{
    const QString trimmed = text.trimmed();
    // One action at a time. A refusal still emits publishFinished(false), so the composer gets its
    // answer.
    if (acting() || trimmed.isEmpty() || !context()) {
        Q_EMIT publishFinished(false);
        return;
    }
    doPublish(trimmed);
}

void CommunityFeedState::chooseType(const QString& type)
{
    // Plain posts are the kind written here, so choosing "post" or nothing needs no reaction.
    // Another type only shows a notice carrying its label.
    if (type.isEmpty() || type == u"post"_s)
        return;
    communityWebOnlyToast(context(), feedTypeLabel(type));
}

QCoro::Task<> CommunityFeedState::readStatus()
{
    const Guard alive = guard();
    std::optional<CommunityStatus> status = co_await communityStatusOrNone(QPointer<PageContext>(context()));
    // When the status cannot be read the former one stays, so the composer does not vanish because
    // of one failed read.
    if (!alive || !status)
        co_return;
    m_status = std::move(status);
    Q_EMIT statusChanged();
}

QCoro::Task<> CommunityFeedState::doLoad(bool silent)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    // Started but not awaited: the status and the feed are read side by side, and a slow or failed
    // status does not hold back the posts. Each load reads it again.
    readStatus();
    // A later load (a page change, a publication) supersedes this one: its answer is dropped.
    std::optional<CommunityFeedPage> feed
        = co_await PageState::load(m_failure.noting(repositories->community.feed(page()), guard()), communityFailureText(), { .silent = silent });
    if (!feed)
        co_return;
    m_feed = std::move(*feed);
    // Raised before refreshCards(), which puts the counter into the card keys, and only for an
    // answer that was kept.
    ++m_loadCounter;
    // The backend may give another page than asked, and counts pages rather than rows.
    resetPage(int(std::max<qint64>(1, m_feed->currentPage)));
    // Raised to at least 1, so an empty feed that reports 0 pages still has one.
    setPageCount(int(std::max<qint64>(1, m_feed->lastPage)));
    refreshCards();
    Q_EMIT feedChanged();
}

QCoro::Task<> CommunityFeedState::doPublish(QString text)
{
    const Guard alive = guard();
    const std::optional<CommunityFeedPost> post = co_await act([this, text] { return repositories()->community.createPost(text); }, communityFailureText(),
        { .success = zvTr(u"Publication soumise pour approbation."_s) });
    if (!alive)
        co_return;
    if (post) {
        // The page is reset before the reload because doLoad() asks for page(). The reload then
        // shows the start of the feed, whatever page the user published from.
        resetPage();
        load(true);
    }
    // Sent for success and failure alike, with the outcome as its value, and without waiting for
    // the reload.
    Q_EMIT publishFinished(post.has_value());
}

// ---- a card's comment preview ----

CommunityPostPreviewState::CommunityPostPreviewState(QObject* parent)
    : PageState(parent)
{
}

void CommunityPostPreviewState::setPostId(qint64 id)
{
    if (m_postId == id)
        return;
    m_postId = id;
    Q_EMIT postIdChanged();
    // The post and its count may arrive in either order. Both setters call start(), which waits
    // until it has everything.
    start();
}

void CommunityPostPreviewState::setCommentsCount(qint64 count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT commentsCountChanged();
    // The count also decides moreText(), so the preview has changed even when no comment is read.
    Q_EMIT previewChanged();
    start();
}

void CommunityPostPreviewState::start()
{
    // Read once per card, when both the post and the context are known and the post has comments.
    if (m_started || !context() || m_postId <= 0 || m_count <= 0)
        return;
    // Set before the read begins, so setters called during it do not start a second one. A failed
    // read is not tried again.
    m_started = true;
    doLoad();
}

QVariantList CommunityPostPreviewState::lines() const
{
    QVariantList out;
    // mid() copes with fewer than two comments, and with none the result is empty.
    for (const CommunityComment& comment : m_comments.mid(0, 2)) {
        const QString name = comment.author ? comment.author->displayName : QString();
        // Cut while still plain text. After escaping, a cut could fall inside an entity such as
        // &amp; and the count would include its letters.
        const QString text = communityPreviewCut(comment.content, 100);
        // "rich": the name in bold before the text, both escaped so that neither is read as markup.
        const QString rich
            = (name.isEmpty() ? QString() : QString(u"<b>"_s + name.toHtmlEscaped() + u"</b> "_s)) + text.toHtmlEscaped().replace(u'\n', u"<br>"_s);
        out.append(QVariantMap { { u"name"_s, name }, { u"text"_s, text }, { u"rich"_s, rich } });
    }
    return out;
}

QString CommunityPostPreviewState::moreText() const
{
    // The link needs comments that were read and more than the two shown by lines(). A count of 7
    // gives "Voir tout (7)"; a count of 2 gives nothing.
    if (m_comments.isEmpty() || m_count <= 2)
        return {};
    return zvTr(u"Voir tout"_s) + u" ("_s + QString::number(m_count) + u')';
}

QCoro::Task<> CommunityPostPreviewState::doLoad()
{
    PageContext* context = this->context();
    const Guard alive = guard();
    try {
        // The exception is caught here instead of going through PageState::load(), so a failed
        // preview does not put the card into an error view.
        QList<CommunityComment> comments = co_await context->repositories().community.comments(m_postId);
        if (!alive)
            co_return;
        m_comments = std::move(comments);
        Q_EMIT previewChanged();
    } catch (...) {
        // A preview that cannot be read stays empty; a 401 still ends the session.
        communityHandleAuth(context, std::current_exception());
    }
}

namespace {

/** The post the route names and its comments, both asked for at once; a route or post that names none fails as not found. */
QCoro::Task<std::pair<CommunityFeedPost, QList<CommunityComment>>> postOfRoute(CommunityRepository* community, QString routeId)
{
    const QString notFound = zvTr(u"Aucune publication pour le moment."_s);
    bool isNumber = false;
    // Base 10 is explicit, so "012" is read as 12 and "0x12" is refused. The flag is needed
    // because a failed conversion also gives 0.
    const qint64 postId = routeId.toLongLong(&isNumber, 10);
    if (!isNumber)
        throw ApiException(404, notFound);
    // Both tasks are created before the first wait, which lets the two requests overlap. Awaiting
    // each call directly would send the second only after the first had answered.
    auto postRequest = community->findFeedPost(postId);
    auto commentsRequest = community->comments(postId);
    std::optional<CommunityFeedPost> post = co_await std::move(postRequest);
    QList<CommunityComment> comments = co_await std::move(commentsRequest);
    // Tested after both answers are in, so a failure of the comments request is reported ahead of
    // a missing post.
    if (!post)
        throw ApiException(404, notFound);
    co_return std::pair { std::move(*post), std::move(comments) };
}

} // namespace

// ---- one post ----

CommunityFeedPostState::CommunityFeedPostState(QObject* parent)
    : PageState(parent)
{
}

void CommunityFeedPostState::setRouteId(const QString& routeId)
{
    m_route.take(this, routeId, started());
}

void CommunityFeedPostState::contextReady()
{
    load();
    communityFollowMember(this, guard(), m_member, &CommunityFeedPostState::memberChanged);
}

QVariantMap CommunityFeedPostState::postCard() const
{
    // A fixed load counter is enough because this card is a single value and not a row of a keyed
    // model.
    return m_post ? communityFeedPostCard(*m_post, 0) : QVariantMap();
}

QVariantList CommunityFeedPostState::commentRows() const
{
    // Official comments are not highlighted under a post, unlike on the feature request page.
    return communityCommentRows(m_comments, false);
}

void CommunityFeedPostState::load(bool silent)
{
    doLoad(silent);
}

void CommunityFeedPostState::comment(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The post must be loaded, because doComment() takes its id from m_post without checking.
    if (acting() || trimmed.isEmpty() || !m_post || !context()) {
        Q_EMIT commentFinished(false);
        return;
    }
    doComment(trimmed);
}

QCoro::Task<> CommunityFeedPostState::doLoad(bool silent)
{
    Repositories* repositories = this->repositories();
    if (!repositories)
        co_return;
    std::optional<std::pair<CommunityFeedPost, QList<CommunityComment>>> post
        = co_await PageState::load(m_failure.noting(postOfRoute(&repositories->community, routeId()), guard()), communityFailureText(), { .silent = silent });
    if (!post)
        co_return;
    // The post and its comments are replaced together after a full answer, under one signal. If a
    // reload fails, the former pair stays on screen.
    m_post = std::move(post->first);
    m_comments = std::move(post->second);
    Q_EMIT postChanged();
}

QCoro::Task<> CommunityFeedPostState::doComment(QString text)
{
    const Guard alive = guard();
    const qint64 postId = m_post->id;
    const std::optional<CommunityComment> written = co_await act([this, postId, text] { return repositories()->community.comment(postId, text); },
        communityFailureText(), { .success = zvTr(u"Commentaire publié."_s) });
    // The state may have been destroyed during the wait, so this comes before the reload and the
    // signal, which both use it.
    if (!alive)
        co_return;
    if (written)
        load(true);
    Q_EMIT commentFinished(written.has_value());
}

#include "moc_community_feed_state.cpp"
