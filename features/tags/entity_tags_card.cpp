/*
 * Keeps a record's tags in m_selection, reads them when needed and saves the changes made in the
 * panel. contextReady() binds the tags repository and calls start(), which fills the selection
 * from the initial tags; before that, the inputs are only stored. Later changes of record or of
 * the number of initial tags go through restart(). A read takes place only when there are no
 * initial tags and the record id is positive.
 */
#include "features/tags/entity_tags_card.h"

#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"
#include "features/tags/tag_colors.h"
#include "ui/components/overlays/zv_toasts.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> probeQuietly(QPointer<TagsRepository> repository)
{
    if (!repository)
        co_return;
    co_await repository->probe();
}

}

EntityTagsCardState::EntityTagsCardState(QObject* parent)
    : PageState(parent)
{
    connect(this, &PageState::actingChanged, this, &EntityTagsCardState::savingChanged);
}

void EntityTagsCardState::contextReady()
{
    TagsRepository* repository = &repositories()->tags;
    if (m_repository == repository)
        return;
    // For a new repository the old connection is dropped first, so availability changes arrive
    // from one source.
    disconnect(m_connection);
    m_repository = repository;
    if (repository)
        m_connection = connect(repository, &TagsRepository::availabilityChanged, this, &EntityTagsCardState::availableChanged);
    Q_EMIT availableChanged();
    start();
}

void EntityTagsCardState::setTaggableType(TaggableType type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT inputsChanged();
}

// A name that matches no type is ignored and the current type stays.
void EntityTagsCardState::setTaggableTypeName(const QString& name)
{
    if (const std::optional<TaggableType> type = taggableTypeFromApi(name))
        setTaggableType(*type);
}

void EntityTagsCardState::setRecordId(qint64 id)
{
    if (m_recordId == id)
        return;
    m_recordId = id;
    Q_EMIT inputsChanged();
    restart();
}

void EntityTagsCardState::setInitialTags(const QVariant& tags)
{
    const QList<Tag> read = tagsFromVariant(tags);
    m_initialValue = tags;
    // Compared before m_initial is replaced. Once started, a new list of the same length doesn't
    // reset the selection, so replacing two tags by two others leaves the panel's choice alone.
    const bool otherLength = read.size() != m_initial.size();
    m_initial = read;
    Q_EMIT inputsChanged();
    if (otherLength || !m_started)
        restart();
}

bool EntityTagsCardState::available() const
{
    return m_repository && m_repository->apiAvailable();
}

void EntityTagsCardState::start()
{
    if (m_started)
        return;
    m_started = true;
    m_selection.reset(m_initial);
    probeQuietly(m_repository);
    loadIfNeeded();
}

void EntityTagsCardState::restart()
{
    if (!m_started)
        return;
    m_selection.reset(m_initial);
    loadIfNeeded();
}

void EntityTagsCardState::loadIfNeeded()
{
    // Counted even when nothing is read, so an answer still on its way for an earlier record can
    // no longer change the failed flag.
    ++m_loads;
    setFailed(false);
    if (m_initial.isEmpty() && m_recordId > 0)
        loadTags();
}

QCoro::Task<> EntityTagsCardState::loadTags()
{
    const quint64 load = m_loads;
    QPointer<EntityTagsCardState> self(this);
    const bool read = co_await m_selection.loadFrom(m_repository, m_type, m_recordId);
    if (self && load == m_loads)
        setFailed(!read);
}

void EntityTagsCardState::retry()
{
    if (m_started && m_failed)
        loadIfNeeded();
}

void EntityTagsCardState::setFailed(bool failed)
{
    if (m_failed == failed)
        return;
    m_failed = failed;
    Q_EMIT failedChanged();
}

void EntityTagsCardState::panelClosed()
{
    if (saving() || !m_selection.dirty())
        return;
    save();
}

// The action's name has to match the one saving() asks for. No value means no toast from here,
// while false shows the error toast.
QCoro::Task<> EntityTagsCardState::save()
{
    // The selection's save says only whether it went through.
    const std::optional<bool> saved = co_await act([this] { return m_selection.save(m_repository, m_type, m_recordId); }, QString(), { .name = u"save"_s });
    if (!saved)
        co_return;
    if (*saved)
        toast(zvTr(u"Tags mis à jour"_s), ZvToasts::Success);
    else
        toast(zvTr(u"Impossible de mettre à jour les tags."_s), ZvToasts::Error);
}

#include "moc_entity_tags_card.cpp"
