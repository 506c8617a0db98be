/*
 * Builds the tag section of a list page's filters, reads the chosen tag ids back out of the filter
 * values and hands them to the repository to test a record. The section's key and the lookup in
 * the values both use "tags", and option values are ids written as decimal text, so the two sides
 * must change together. TagsAwareState keeps no tags itself: it turns the signals of one
 * repository into a revision number and a changed signal, and queues loads for rows whose tags are
 * missing. It needs a repository first, as a load asked for without one is dropped.
 */
#include "tag_filter.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr char32_t tagsIcon = 0xF02C;
constexpr char32_t circleIcon = 0xF111;

} // namespace

FilterSection tagFilterSection(const TagsRepository& repository, const QList<QList<Tag>>& rowTags)
{
    FilterSection section;
    section.key = u"tags"_s;
    const bool available = repository.availability() == TagsRepository::Availability::Available;
    section.title = available ? zvTr(u"Tags"_s) : zvTr(u"Tags"_s) + u" ("_s + zvTr(u"Disponible prochainement"_s) + u")"_s;
    section.icon = tagsIcon;
    section.multiple = true;
    section.colors = { QColor(0xF3E8FF), QColor(0x6B21A8), QColor(0xE9D5FF), QColor(0xA855F7) };
    // Key, title, icon and colours are already set, so the page can still show the section,
    // without options.
    if (!available)
        return section;
    const QList<Tag> all = repository.allTags().value_or(QList<Tag>());
    for (const Tag& tag : all) {
        FilterOption option;
        option.value = QString::number(tag.id);
        option.label = tag.name;
        option.color = QColor::fromRgba(tagColorFromHex(tag.color));
        option.icon = circleIcon;
        // No rows given leaves the count unset, which differs from a count of 0. With rows tagged
        // {1, 2}, {2} and {}, tag 2 counts 2 and a tag 3 counts 0.
        if (!rowTags.isEmpty()) {
            int count = 0;
            for (const QList<Tag>& tags : rowTags) {
                // A row carrying the tag twice counts once.
                if (std::any_of(tags.cbegin(), tags.cend(), [&tag](const Tag& own) { return own.id == tag.id; }))
                    ++count;
            }
            option.count = count;
        }
        section.options.append(option);
    }
    return section;
}

QSet<qint64> tagFilterIds(const FilterValues& values)
{
    QSet<qint64> ids;
    // A missing key yields an empty set, hence no ids. "12" gives 12, while "abc" or an empty text
    // fails to parse and is skipped.
    for (const QString& text : values.value(u"tags"_s)) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok, 10);
        if (ok)
            ids.insert(id);
    }
    return ids;
}

bool tagFilterMatches(TagsRepository& repository, TaggableType type, qint64 recordId, const FilterValues& values, const QJsonObject& rawTags)
{
    return repository.matchesFilter(type, recordId, tagFilterIds(values), rawTags);
}

TagsAwareState::TagsAwareState(QObject* parent)
    : QObject(parent)
{
}

TagsAwareState::~TagsAwareState()
{
    // Cut here while the members tagsChanged reads still exist; QObject's own destructor would
    // disconnect only after they are gone.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
}

void TagsAwareState::setRepository(TagsRepository* repository)
{
    attach(repository);
}

void TagsAwareState::attach(TagsRepository* repository)
{
    // Setting the same repository again must not connect its signals twice or repeat the probe.
    if (repository == m_repository)
        return;
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_repository = repository;
    if (!repository)
        return;
    m_connections.append(connect(repository, &TagsRepository::revisionChanged, this, &TagsAwareState::tagsChanged));
    m_connections.append(connect(repository, &TagsRepository::availabilityChanged, this, &TagsAwareState::tagsChanged));
    // Comes after the connections, so that an availability change raised during the probe is
    // heard.
    repository->probe();
}

void TagsAwareState::tagsChanged()
{
    // A change arriving while inactive leaves the revision as it is and is not replayed later.
    if (!m_active)
        return;
    ++m_revision;
    Q_EMIT changed();
}

void TagsAwareState::setTaggableType(TaggableType type)
{
    if (type == m_type)
        return;
    m_type = type;
    Q_EMIT taggableTypeChanged();
}

QString TagsAwareState::taggableTypeName() const
{
    return taggableTypeApiName(m_type);
}

void TagsAwareState::setTaggableTypeName(const QString& name)
{
    // An unknown name keeps the current type and raises no signal.
    if (const std::optional<TaggableType> type = taggableTypeFromApi(name))
        setTaggableType(*type);
}

void TagsAwareState::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
}

bool TagsAwareState::available() const
{
    return m_repository && m_repository->availability() == TagsRepository::Availability::Available;
}

void TagsAwareState::ensureTags(const QVariantList& ids)
{
    QList<qint64> list;
    for (const QVariant& id : ids)
        list.append(id.toLongLong());
    ensureTagIds(list);
}

void TagsAwareState::ensureTagIds(const QList<qint64>& ids)
{
    if (ids.isEmpty() || !m_repository)
        return;
    // Only a known absence stops the load. A state that is neither Available nor Unavailable goes
    // on, although available() is false then.
    if (m_repository->availability() == TagsRepository::Availability::Unavailable)
        return;
    // Copied now so that the ids stay paired with their type if the type changes before the timer
    // fires.
    const TaggableType type = m_type;
    TagsRepository* repository = m_repository;
    // One missing id sends the whole list: with 4 and 6 cached and 5 not, all three go to
    // ensureMap.
    if (std::all_of(ids.cbegin(), ids.cend(), [repository, type](qint64 id) { return repository->hasTagsOf(type, id); }))
        return;
    // A counter, not a flag, because several calls can each queue a timer; loadScheduled() stays
    // true until the last has run.
    ++m_scheduled;
    // After the current frame: the load never starts while the page is being built.
    QTimer::singleShot(0, this, [this, ids, type] {
        // Lowered before the check, so that a skipped load is counted off too. The page may have
        // become inactive or the repository been destroyed since the call.
        --m_scheduled;
        if (m_active && m_repository)
            m_repository->ensureMap(type, ids);
    });
}

#include "moc_tag_filter.cpp"
