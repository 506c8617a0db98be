/*
 * Answers come in through coroutines that fill three caches: the full list, the tags per record
 * and the filter results. Most reads pass through the `probe` template, which settles the
 * availability that `guard` checks before each write. Writes drop the caches they make stale, and
 * `bump` tells the pages to read again. Callers of the full list share one running request through
 * `PendingListing`, while `filterResult` starts its request in the background and returns without
 * waiting. Many of the coroutines hold a QPointer to the repository, because an answer can arrive
 * after it has been destroyed.
 */
#include "data/repositories/tags_repository.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <coroutine>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Builds the comma-separated form used both in query strings and in filter keys: 3 and 7 give
// "3,7", an empty list gives an empty string. The order is the caller's.
QString joinIds(const QList<qint64>& ids)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (qint64 id : ids)
        texts.append(QString::number(id));
    return texts.join(u',');
}

// A QSet iterates in no defined order, so the ids are sorted to give equal selections equal text.
// Without this, {3, 7} and {7, 3} could end up under two different filter keys.
QList<qint64> sortedIds(const TagsRepository::IdSet& ids)
{
    QList<qint64> out(ids.cbegin(), ids.cend());
    std::sort(out.begin(), out.end());
    return out;
}

}

// Returns a string literal, so nothing is allocated and the pointer outlives the exception.
// `message` builds the translated text instead.
const char* TagsUnavailableException::what() const noexcept
{
    return "Disponible prochainement";
}

QString TagsUnavailableException::message() const
{
    return zvTr(u"Disponible prochainement"_s);
}

/** One full listing shared by every caller of `all` that arrives while it runs. */
struct TagsRepository::PendingListing {
    bool done = false;
    QList<Tag> result;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    // Publishes the outcome and wakes the waiting callers. `result` or `error` must be set before
    // the call, because the callers read them as soon as they are resumed.
    void finish()
    {
        // Set before anyone is resumed, so that a caller awaiting this listing from now on passes
        // straight through instead of queueing for a wake-up that has already happened.
        done = true;
        // The handles are moved to a local first: resumed code runs right here and may reach this
        // object again, so the loop must not walk the member vector.
        const std::vector<std::coroutine_handle<>> resumed = std::exchange(waiters, {});
        for (std::coroutine_handle<> waiter : resumed)
            waiter.resume();
    }

    /** Suspends a caller until the listing is done. */
    struct Awaiter {
        // Not owning. `all` keeps a shared_ptr to the listing in its own coroutine frame for as
        // long as it waits.
        PendingListing* pending;
        [[nodiscard]] bool await_ready() const noexcept { return pending->done; }
        void await_suspend(std::coroutine_handle<> waiter) { pending->waiters.push_back(waiter); }
        void await_resume() const noexcept { }
    };
};

TagsRepository::TagsRepository(ApiClient& client, QObject* parent)
    : QObject(parent)
    , BaseRepository(client)
{
}

bool TagsRepository::isMissingRoute(const std::exception& error)
{
    const auto* api = dynamic_cast<const ApiException*>(&error);
    if (!api)
        return false;
    // A 404 alone is ambiguous, since it can also concern a single record. Only the message text
    // marks it as a missing route; a 404 with another message stays an ordinary error.
    return api->statusCode() == 405 || (api->statusCode() == 404 && api->message().contains("could not be found"_L1, Qt::CaseSensitive));
}

// Awaits a request that is already running and draws the availability from its outcome. A missing
// route becomes the fallback value instead of an exception, so callers that must tell the two
// apart look at the availability or choose a fallback no real answer gives.
template <class T> QCoro::Task<T> TagsRepository::probe(QCoro::Task<T> request, T fallback)
{
    // An answer may come after the repository is gone (its owner torn down meanwhile): it then touches nothing.
    const QPointer<TagsRepository> self(this);
    try {
        T result = co_await std::move(request);
        if (self)
            setAvailability(Availability::Available);
        co_return result;
    } catch (const ApiException& error) {
        // Other failures prove nothing about the route, so they reach the caller and leave the
        // availability as it was.
        if (!isMissingRoute(error))
            throw;
    }
    if (self)
        setAvailability(Availability::Unavailable);
    co_return fallback;
}

void TagsRepository::guard() const
{
    // Undecided is refused as well: a write made before the first successful read fails here
    // without sending anything. Inside the write coroutines the exception reaches the caller when
    // it awaits the task.
    if (m_availability != Availability::Available)
        throw TagsUnavailableException();
}

// Call this after the caches have changed, because directly connected slots run inside the emit
// and read them at once.
void TagsRepository::bump()
{
    ++m_revision;
    Q_EMIT revisionChanged();
}

void TagsRepository::invalidateMaps()
{
    m_tagMap.clear();
    m_filterCache.clear();
    bump();
}

void TagsRepository::clearShopCaches()
{
    // Dropped before `invalidateMaps`, which raises the revision: a listener reading `allTags` at
    // that moment must not find the old list. The availability is kept.
    m_allTags.reset();
    invalidateMaps();
}

void TagsRepository::setAvailability(Availability availability)
{
    // The signal goes out on real changes only, although every successful probed read ends up
    // here.
    if (m_availability == availability)
        return;
    m_availability = availability;
    Q_EMIT availabilityChanged();
}

// ---- the full list ----

QCoro::Task<QList<Tag>> TagsRepository::fetchList()
{
    const QPointer<TagsRepository> self(this);
    QCoro::Task<QJsonObject> request = client().get(u"/tags"_s);
    const QJsonObject answer = co_await std::move(request);
    QList<Tag> tags = JsonHelpers::readRows<Tag>(rows(answer, { u"data"_s, u"tags"_s }), Tag::fromJson);
    // Reached only after a successful answer, so a failed listing leaves the previous list in
    // place. It also runs before `probe` marks the API available, so listeners of that signal
    // already find the list.
    if (self)
        m_allTags = tags;
    co_return tags;
}

QCoro::Task<QList<Tag>> TagsRepository::list()
{
    QCoro::Task<QList<Tag>> request = fetchList();
    QList<Tag> fallback;
    QList<Tag> tags = co_await probe(std::move(request), std::move(fallback));
    co_return tags;
}

QCoro::Task<QList<Tag>> TagsRepository::all(bool refresh)
{
    // Copied first: QCoro 0.8 moves from an lvalue given to co_return.
    if (!refresh && m_allTags) {
        QList<Tag> kept = *m_allTags;
        co_return kept;
    }
    // An if, not a conditional expression: GCC 12 mishandles a conditional's temporary inside a coroutine.
    std::shared_ptr<PendingListing> pending;
    // A refresh never joins a running listing, which may have been answered before the change the
    // caller wants to see. It replaces the shared one, and later callers join the newer listing.
    if (!refresh && m_pendingAll)
        pending = m_pendingAll;
    else
        pending = startListing();
    PendingListing::Awaiter finished { pending.get() };
    co_await finished;
    // Every caller that shared the listing gets the same exception.
    if (pending->error)
        std::rethrow_exception(pending->error);
    QList<Tag> result = pending->result;
    co_return result;
}

std::shared_ptr<TagsRepository::PendingListing> TagsRepository::startListing()
{
    auto pending = std::make_shared<PendingListing>();
    // Stored before the listing starts, because a QCoro task runs at once up to its first
    // suspension. If it ended without suspending, storing it afterwards would leave a finished
    // listing behind as the running one.
    m_pendingAll = pending;
    // Runs on by itself; the callers wait on `pending`.
    runListing(pending);
    return pending;
}

// Takes the shared_ptr by value, so the listing stays alive in this frame even if the repository
// and the callers let go of it. Errors are stored rather than thrown, since nobody awaits this
// task.
QCoro::Task<> TagsRepository::runListing(std::shared_ptr<PendingListing> pending)
{
    const QPointer<TagsRepository> self(this);
    try {
        QCoro::Task<QList<Tag>> listing = list();
        pending->result = co_await std::move(listing);
    } catch (...) {
        pending->error = std::current_exception();
    }
    // The end of any listing clears the shared one, also when a refresh has replaced it meanwhile.
    if (self)
        m_pendingAll.reset();
    // Comes last, after the shared pointer is cleared: a resumed caller that calls `all` again
    // must not be handed this finished listing.
    pending->finish();
}

QCoro::Task<> TagsRepository::probe()
{
    // Once decided, nothing is sent. A failure other than a missing route leaves the state
    // undecided, so a later call tries again.
    if (m_availability != Availability::Undecided)
        co_return;
    try {
        QCoro::Task<QList<Tag>> listing = all();
        (void)co_await std::move(listing);
    } catch (...) {
        // The outcome shows in the availability.
    }
}

QCoro::Task<TagItems> TagsRepository::items(qint64 tagId, qint64 limit)
{
    ApiQuery query { { u"limit"_s, limit } };
    const QString path = u"/tags/"_s + pathSegment(tagId) + u"/items"_s;
    QCoro::Task<QJsonObject> request = client().get(path, std::move(query));
    const QJsonObject answer = co_await std::move(request);
    co_return TagItems::fromJson(answer);
}

// ---- tags of records ----

QCoro::Task<TagsRepository::TagsById> TagsRepository::map(TaggableType type, QList<qint64> ids)
{
    QList<qint64> wanted;
    QSet<qint64> seen;
    for (qint64 id : std::as_const(ids)) {
        if (id > 0 && !seen.contains(id)) {
            seen.insert(id);
            wanted.append(id);
        }
    }
    TagsById result;
    if (wanted.isEmpty() || m_availability == Availability::Unavailable)
        co_return result;

    const QString typeName = taggableTypeApiName(type);
    // Batches go out one after another: 450 ids make requests of 200, 200 and 50. If one throws,
    // the tags gathered from the earlier batches are lost with it.
    for (qsizetype start = 0; start < wanted.size(); start += mapBatchSize) {
        const QList<qint64> batch = wanted.mid(start, mapBatchSize);
        ApiQuery query { { u"type"_s, typeName }, { u"ids"_s, joinIds(batch) } };
        QCoro::Task<QJsonObject> request = client().get(u"/tags/map"_s, std::move(query));
        QJsonObject fallback;
        const QPointer<TagsRepository> self(this);
        const QJsonObject answer = co_await probe(std::move(request), std::move(fallback));
        // `self` is tested first because the availability is a member. With the API missing, the
        // batch's ids stay out of the result, so callers do not take them for records without
        // tags.
        if (!self || m_availability == Availability::Unavailable)
            co_return result;
        const QJsonValue byIdValue = answer.value("map"_L1);
        const QJsonObject byId = byIdValue.isObject() ? byIdValue.toObject() : QJsonObject();
        // Each id of an answered batch gets an entry, even when it has no tags. This lets the
        // record cache tell "no tags" from "not asked yet".
        for (qint64 id : batch)
            result.insert(id, Tag::listFrom(byId.value(QString::number(id))));
    }
    co_return result;
}

QCoro::Task<QList<Tag>> TagsRepository::tagsFor(TaggableType type, qint64 id)
{
    QCoro::Task<TagsById> request = map(type, QList<qint64> { id });
    const TagsById answer = co_await std::move(request);
    QList<Tag> tags = answer.value(id);
    // An answered request always holds an entry for the id, so an empty map means that nothing was
    // learned, and nothing is cached.
    if (!answer.isEmpty()) {
        m_tagMap[type].insert(id, tags);
        bump();
    }
    co_return tags;
}

QCoro::Task<> TagsRepository::ensureMap(TaggableType type, QList<qint64> ids)
{
    if (m_availability == Availability::Unavailable)
        co_return;
    // These references serve only up to the first suspension; after it the entries are looked up
    // afresh.
    const QHash<qint64, QList<Tag>>& known = m_tagMap[type];
    QSet<qint64>& inFlight = m_mapInFlight[type];
    QList<qint64> missing;
    for (qint64 id : std::as_const(ids)) {
        if (id > 0 && !known.contains(id) && !inFlight.contains(id) && !missing.contains(id))
            missing.append(id);
    }
    if (missing.isEmpty())
        co_return;
    // Marked before the request starts, so that overlapping calls do not ask twice: with {1, 2}
    // under way, a call for {2, 3} fetches only 3. A call whose ids are all under way returns at
    // once, before their tags are known.
    for (qint64 id : std::as_const(missing))
        inFlight.insert(id);

    const QPointer<TagsRepository> self(this);
    try {
        QCoro::Task<TagsById> request = map(type, missing);
        const TagsById answer = co_await std::move(request);
        if (self) {
            QHash<qint64, QList<Tag>>& perKind = m_tagMap[type];
            for (auto it = answer.cbegin(); it != answer.cend(); ++it)
                perKind.insert(it.key(), it.value());
            if (!answer.isEmpty())
                bump();
        }
    } catch (...) {
        // A list page shows the rows without tags; a later call asks again.
    }
    if (!self)
        co_return;
    // Looked up again: the per-kind sets may have moved while the request ran.
    QSet<qint64>& stillInFlight = m_mapInFlight[type];
    // Runs after success and failure alike. An id left in this set would never be fetched again by
    // `ensureMap`.
    for (qint64 id : std::as_const(missing))
        stillInFlight.remove(id);
}

bool TagsRepository::hasTagsOf(TaggableType type, qint64 id) const
{
    const auto perKind = m_tagMap.constFind(type);
    return perKind != m_tagMap.cend() && perKind->contains(id);
}

QList<Tag> TagsRepository::tagsOf(TaggableType type, qint64 id, const QJsonObject& raw) const
{
    const QList<Tag> own = Tag::ofRaw(raw);
    if (!own.isEmpty())
        return own;
    // `constFind` keeps this const read from creating an entry for the kind, as `operator[]`
    // would.
    const auto perKind = m_tagMap.constFind(type);
    if (perKind == m_tagMap.cend())
        return {};
    return perKind->value(id);
}

QCoro::Task<QList<Tag>> TagsRepository::attach(TaggableType type, qint64 id, QList<qint64> tagIds)
{
    guard();
    const QString typeName = taggableTypeApiName(type);
    QJsonArray kept;
    for (qint64 tagId : std::as_const(tagIds)) {
        if (tagId > 0)
            kept.append(tagId);
    }
    const QJsonObject body { { u"taggable_type"_s, typeName }, { u"taggable_id"_s, id }, { u"tag_ids"_s, kept } };
    QCoro::Task<QJsonObject> request = client().post(u"/tags/attach"_s, body);
    const QJsonObject answer = co_await std::move(request);

    // The usage counts of the full list have changed.
    m_allTags.reset();
    // The tags are accepted at the top level or under "data". A "data" that is no object converts
    // to an empty one, so the lookup is harmless.
    QJsonValue tagsValue = answer.value("tags"_L1);
    if (tagsValue.isUndefined() || tagsValue.isNull())
        tagsValue = answer.value("data"_L1).toObject().value("tags"_L1);
    QList<Tag> tags = Tag::listFrom(tagsValue);
    // The cache takes the tags the backend reports, not the ids that were requested.
    m_tagMap[type].insert(id, tags);
    // The closing bar makes the prefix match one whole kind: "document|" matches
    // "document|any|3,7" but no longer kind name that merely begins the same way. Answers for
    // other kinds remain, as this write touched one record of one kind.
    const QString stale = typeName + u'|';
    for (auto it = m_filterCache.begin(); it != m_filterCache.end();) {
        if (it.key().startsWith(stale))
            it = m_filterCache.erase(it);
        else
            ++it;
    }
    bump();
    co_return tags;
}

// ---- the tag filter ----

QString TagsRepository::filterKey(TaggableType type, const IdSet& tagIds)
{
    return taggableTypeApiName(type) + u"|any|"_s + joinIds(sortedIds(tagIds));
}

QCoro::Task<std::optional<TagsRepository::IdSet>> TagsRepository::fetchFilter(ApiQuery query)
{
    QCoro::Task<QJsonObject> request = client().get(u"/tags/filter"_s, std::move(query));
    const QJsonObject answer = co_await std::move(request);
    IdSet ids;
    const QJsonValue list = answer.value("ids"_L1);
    // Without an "ids" array the result is an empty set, not nullopt: it counts as an answer that
    // no record matches.
    if (list.isArray()) {
        for (const QJsonValue& item : list.toArray()) {
            // Ids may come as numbers or as numeric text: 12 and "12" both give 12, while 12.5 and
            // "abc" give 0 and are dropped below.
            qint64 id = 0;
            if (item.isDouble()) {
                id = item.toInteger(0); // 0 for a number with a fraction
            } else if (item.isString()) {
                bool ok = false;
                const qint64 parsed = item.toString().toLongLong(&ok);
                id = ok ? parsed : 0;
            }
            if (id >= 1)
                ids.insert(id);
        }
    }
    co_return ids;
}

QCoro::Task<std::optional<TagsRepository::IdSet>> TagsRepository::filter(TaggableType type, IdSet tagIds)
{
    QList<qint64> selected;
    for (qint64 id : std::as_const(tagIds)) {
        if (id >= 1)
            selected.append(id);
    }
    std::sort(selected.begin(), selected.end());
    if (selected.isEmpty() || m_availability == Availability::Unavailable)
        co_return std::nullopt;
    ApiQuery query { { u"type"_s, taggableTypeApiName(type) }, { u"tag_ids"_s, joinIds(selected) }, { u"mode"_s, u"any"_s } };
    QCoro::Task<std::optional<IdSet>> request = fetchFilter(std::move(query));
    // Nullopt as the fallback keeps a missing API apart from an empty set, which would make the
    // filter reject every record.
    std::optional<IdSet> fallback;
    std::optional<IdSet> ids = co_await probe(std::move(request), std::move(fallback));
    co_return ids;
}

std::optional<TagsRepository::IdSet> TagsRepository::filterResult(TaggableType type, const IdSet& tagIds)
{
    if (tagIds.isEmpty() || m_availability == Availability::Unavailable)
        return std::nullopt;
    const QString key = filterKey(type, tagIds);
    if (const auto cached = m_filterCache.constFind(key); cached != m_filterCache.cend())
        return *cached;
    if (!m_filterInFlight.contains(key)) {
        // Marked before the start, because `runFilter` may finish without suspending and remove
        // the key. Marking it afterwards would then block this selection for good.
        m_filterInFlight.insert(key);
        // Runs on by itself; the answer lands in the cache and raises the revision.
        runFilter(type, tagIds, key);
    }
    return std::nullopt;
}

// Selection and key are taken by value, since this runs on after `filterResult` has returned and
// its references may have ended.
QCoro::Task<> TagsRepository::runFilter(TaggableType type, IdSet tagIds, QString key)
{
    const QPointer<TagsRepository> self(this);
    std::optional<IdSet> ids;
    try {
        QCoro::Task<std::optional<IdSet>> request = filter(type, std::move(tagIds));
        ids = co_await std::move(request);
    } catch (...) {
        // The pages keep their local result.
    }
    if (!self)
        co_return;
    // Removed on failure too. A failed filter caches nothing and raises no revision, so the next
    // `filterResult` for the same selection sends it again.
    m_filterInFlight.remove(key);
    if (ids) {
        m_filterCache.insert(key, *ids);
        bump();
    }
}

bool TagsRepository::matchesFilter(TaggableType type, qint64 id, const IdSet& tagIds, const QJsonObject& raw)
{
    if (tagIds.isEmpty())
        return true;
    // Asking may start the background request, which is why this method is not const. With a
    // cached answer of {12, 40}, record 12 passes and 13 does not, whatever tags the row itself
    // shows.
    if (const std::optional<IdSet> known = filterResult(type, tagIds))
        return known->contains(id);
    const QList<Tag> tags = tagsOf(type, id, raw);
    // One shared tag is enough, in line with the "any" mode sent to the backend. This local result
    // holds until the answer arrives and the raised revision makes the pages ask again.
    return std::any_of(tags.cbegin(), tags.cend(), [&tagIds](const Tag& tag) { return tagIds.contains(tag.id); });
}

// ---- writes ----

QCoro::Task<Tag> TagsRepository::create(QString name, QString color, std::optional<QString> description)
{
    guard();
    Tag draft;
    draft.name = std::move(name);
    draft.color = std::move(color);
    draft.description = std::move(description);
    QCoro::Task<QJsonObject> request = client().post(u"/tags"_s, draft.toPayload());
    const QJsonObject answer = co_await std::move(request);
    // Reached only when the request succeeded; a failed write throws above and leaves the list as
    // it is.
    m_allTags.reset();
    co_return Tag::fromJson(block(answer, { u"tag"_s, u"data"_s }));
}

QCoro::Task<Tag> TagsRepository::update(qint64 id, QString name, QString color, std::optional<QString> description)
{
    guard();
    Tag draft;
    draft.name = std::move(name);
    draft.color = std::move(color);
    draft.description = std::move(description);
    QCoro::Task<QJsonObject> request = client().put(u"/tags/"_s + pathSegment(id), draft.toPayload());
    const QJsonObject answer = co_await std::move(request);
    m_allTags.reset();
    // A tag can sit on records of any kind with its old name and color, so all kinds are emptied,
    // not just one as in `attach`. It follows the reset of the full list so that listeners find
    // both gone.
    invalidateMaps();
    co_return Tag::fromJson(block(answer, { u"tag"_s, u"data"_s }));
}

QCoro::Task<ApiAck> TagsRepository::remove(qint64 id)
{
    guard();
    QCoro::Task<QJsonObject> request = client().deleteResource(u"/tags/"_s + pathSegment(id));
    const QJsonObject answer = co_await std::move(request);
    m_allTags.reset();
    invalidateMaps();
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> TagsRepository::bulkDelete(QList<qint64> ids)
{
    guard();
    QJsonArray list;
    // The ids go out as given, without the filtering of `map` and `attach`.
    for (qint64 id : std::as_const(ids))
        list.append(id);
    const QJsonObject body { { u"ids"_s, list } };
    QCoro::Task<QJsonObject> request = client().post(u"/tags/bulk-delete"_s, body);
    const QJsonObject answer = co_await std::move(request);
    m_allTags.reset();
    invalidateMaps();
    co_return ApiAck::fromJson(answer);
}

#include "moc_tags_repository.cpp"
