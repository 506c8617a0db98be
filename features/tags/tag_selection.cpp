/*
 * Holds an ordered list of tags together with a baseline, the set of ids it last counted as
 * stored. Edits go through assign and leave the baseline alone, while reset moves both, so dirty()
 * is just a comparison of the two. loadFrom and save are coroutines that exchange the list with
 * the repository and end in reset when an answer is taken over.
 */
#include "features/tags/tag_selection.h"

#include "app/pages/page_context.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"
#include "features/tags/tag_colors.h"

#include <exception>

namespace {

QSet<qint64> idsOf(const QList<Tag>& tags)
{
    QSet<qint64> ids;
    for (const Tag& tag : tags)
        ids.insert(tag.id);
    return ids;
}

}

TagSelection::TagSelection(QObject* parent)
    : QObject(parent)
{
}

// The baseline is read from m_value because `initial` has been moved from by then; m_value must
// therefore be declared before m_baseline.
TagSelection::TagSelection(QList<Tag> initial, QObject* parent)
    : QObject(parent)
    , m_value(std::move(initial))
    , m_baseline(idsOf(m_value))
{
}

QSet<qint64> TagSelection::idSet() const
{
    return idsOf(m_value);
}

// Order and tag details don't count: with baseline {1, 2}, adding 3 and removing it again is
// clean, and so is [2, 1].
bool TagSelection::dirty() const
{
    return idSet() != m_baseline;
}

bool TagSelection::contains(qint64 id) const
{
    return std::any_of(m_value.cbegin(), m_value.cend(), [id](const Tag& tag) { return tag.id == id; });
}

void TagSelection::assign(QList<Tag> value)
{
    m_value = std::move(value);
    Q_EMIT changed();
}

void TagSelection::toggle(const Tag& tag)
{
    QList<Tag> next = m_value;
    if (contains(tag.id))
        next.removeIf([&tag](const Tag& held) { return held.id == tag.id; });
    else
        next.append(tag);
    assign(std::move(next));
}

void TagSelection::reset(const QList<Tag>& tags)
{
    // The baseline moves first, since assign emits `changed` and listeners may read dirty() at
    // once.
    m_baseline = idsOf(tags);
    assign(tags);
}

void TagSelection::toggleTag(const QVariant& tag)
{
    if (std::optional<Tag> read = tagFromVariant(tag))
        toggle(*read);
}

void TagSelection::resetTags(const QVariant& tags)
{
    reset(tagsFromVariant(tags));
}

QVariantList TagSelection::valueList() const
{
    return tagsToVariant(m_value);
}

QVariantList TagSelection::idList() const
{
    QVariantList ids;
    for (const Tag& tag : m_value)
        ids.append(tag.id);
    return ids;
}

// False means the request threw; having nothing to load counts as true.
QCoro::Task<bool> TagSelection::loadFrom(QPointer<TagsRepository> repository, TaggableType type, std::optional<qint64> id)
{
    if (!id || *id <= 0 || !repository)
        co_return true;
    QPointer<TagSelection> self(this);
    QList<Tag> loaded;
    try {
        loaded = co_await repository->tagsFor(type, *id);
    } catch (const std::exception&) {
        co_return false; // the selection keeps what it had
    }
    if (!self || !repository)
        co_return true;
    // An edit made while the request ran wins: if tag 5 was toggled meanwhile, the loaded list is
    // dropped.
    if (!dirty() && repository->hasTagsOf(type, *id))
        reset(loaded);
    co_return true;
}

// Sends the whole selection, not the difference. True also covers the cases where nothing is sent.
QCoro::Task<bool> TagSelection::save(QPointer<TagsRepository> repository, TaggableType type, std::optional<qint64> id)
{
    if (!id || *id <= 0 || !dirty() || !repository || !repository->apiAvailable())
        co_return true;
    QPointer<TagSelection> self(this);
    QList<qint64> ids;
    for (const Tag& tag : m_value)
        ids.append(tag.id);
    QList<Tag> answered;
    try {
        answered = co_await repository->attach(type, *id, ids);
    } catch (const std::exception&) {
        co_return false;
    }
    // An empty answer keeps the current tags and makes them the baseline.
    if (self)
        reset(answered.isEmpty() ? m_value : answered);
    co_return true;
}

void TagSelection::load(PageContext* context, const QString& type, qint64 id)
{
    const std::optional<TaggableType> kind = taggableTypeFromApi(type);
    if (!context || !kind || id <= 0)
        return;
    QPointer<TagSelection> self(this);
    // The lambda captures nothing: captures would die with the temporary closure, while parameters
    // live in the coroutine frame. loadFinished follows a failed load too, but not arguments
    // rejected above.
    [](QPointer<TagSelection> self, QPointer<TagsRepository> repository, TaggableType kind, qint64 id) -> QCoro::Task<> {
        co_await self->loadFrom(repository, kind, id);
        if (self)
            Q_EMIT self->loadFinished();
    }(self, &context->repositories().tags, *kind, id);
}

#include "moc_tag_selection.cpp"
