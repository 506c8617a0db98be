/*
 * Follows the tags repository for QML, once as a bare availability watch and once as a searchable,
 * tickable tag list. In the panel, the loaded tags, the query and the ticked ids are the state;
 * rows and flags are derived from them on demand. Methods change that state first and then emit
 * `changed`, which rebuilds the row model. The first contextReady copies the selected ids into the
 * ticks and starts the load, so inputs must be set before it.
 */
#include "features/tags/tag_select_panel.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"
#include "features/tags/tag_colors.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QVariantMap>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Values that don't convert to an integer are skipped and duplicates collapse: [7, "7", "x"] gives
// {7}.
QSet<qint64> idSetOf(const QVariantList& ids)
{
    QSet<qint64> out;
    for (const QVariant& id : ids) {
        bool ok = false;
        const qint64 value = id.toLongLong(&ok);
        if (ok)
            out.insert(value);
    }
    return out;
}

// A QSet has no stable iteration order; sorting gives equal sets equal lists.
QVariantList idListOf(const QSet<qint64>& ids)
{
    QList<qint64> sorted(ids.cbegin(), ids.cend());
    std::sort(sorted.begin(), sorted.end());
    QVariantList out;
    for (qint64 id : sorted)
        out.append(id);
    return out;
}

// The pointer is taken by value so that it lives in the coroutine frame. The caller drops the
// task, so failures have to end here.
QCoro::Task<> listQuietly(QPointer<TagsRepository> repository)
{
    if (!repository)
        co_return;
    try {
        co_await repository->all();
    } catch (const std::exception&) {
        // Availability stays as the failure left it; the controls keep their look.
    }
}

}

// ---- availability ----

TagsAvailabilityWatch::TagsAvailabilityWatch(QObject* parent)
    : PageState(parent)
{
}

void TagsAvailabilityWatch::contextReady()
{
    follow(&repositories()->tags);
}

// The old connection goes first, so a replaced repository can no longer trigger the signal. The
// signal is emitted even without a repository, since both properties read from it.
void TagsAvailabilityWatch::follow(TagsRepository* repository)
{
    if (m_repository == repository)
        return;
    disconnect(m_connection);
    m_repository = repository;
    if (repository)
        m_connection = connect(repository, &TagsRepository::availabilityChanged, this, &TagsAvailabilityWatch::availableChanged);
    Q_EMIT availableChanged();
}

bool TagsAvailabilityWatch::available() const
{
    return m_repository && m_repository->apiAvailable();
}

bool TagsAvailabilityWatch::undetermined() const
{
    return m_repository && m_repository->availability() == TagsRepository::Availability::Undecided;
}

// Doesn't wait for the listing: its outcome reaches the controls through the repository's
// availabilityChanged. Without a repository undetermined() is false and nothing happens.
void TagsAvailabilityWatch::settle()
{
    if (undetermined())
        listQuietly(m_repository);
}

// ---- the panel ----

TagSelectPanelState::TagSelectPanelState(QObject* parent)
    : PageState(parent)
{
    // creating() reads the acting state, which changes outside this class's own methods, so its
    // notify signal has to be raised from here.
    connect(this, &PageState::actingChanged, this, &TagSelectPanelState::changed);
    // The rows follow every change before the view hears of it.
    connect(this, &TagSelectPanelState::changed, this, [this] {
        m_rows->setLoading(loading());
        m_rows->replace(rowValues());
    });
}

void TagSelectPanelState::contextReady()
{
    TagsRepository* repository = &repositories()->tags;
    if (m_repository == repository)
        return;
    disconnect(m_connection);
    m_repository = repository;
    if (repository)
        m_connection = connect(repository, &TagsRepository::availabilityChanged, this, &TagSelectPanelState::changed);
    Q_EMIT changed();
    // A later context with another repository is followed for availability, but doesn't start
    // again, which would overwrite the user's ticks with m_selected.
    if (m_started)
        return;
    m_started = true;
    start();
}

QVariantList TagSelectPanelState::selectedIdList() const
{
    return idListOf(m_selected);
}

void TagSelectPanelState::setSelectedIdList(const QVariantList& ids)
{
    setSelectedIds(idSetOf(ids));
}

// Leaves m_ticked alone: after start, a new selection changes neither ticks nor rows, hence no
// `changed`.
void TagSelectPanelState::setSelectedIds(const QSet<qint64>& ids)
{
    if (m_selected == ids)
        return;
    m_selected = ids;
    Q_EMIT inputsChanged();
}

// Two signals, because showCreate and showNothingFound depend on this input but notify through
// `changed`.
void TagSelectPanelState::setCreationAllowed(bool allowed)
{
    if (m_creationAllowed == allowed)
        return;
    m_creationAllowed = allowed;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void TagSelectPanelState::setClearable(bool clearable)
{
    if (m_clearable == clearable)
        return;
    m_clearable = clearable;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

bool TagSelectPanelState::available() const
{
    return m_repository && m_repository->apiAvailable();
}

void TagSelectPanelState::setQuery(const QString& query)
{
    if (m_query == query)
        return;
    m_query = query;
    Q_EMIT changed();
}

// Case-insensitive substring search: " BL " becomes "bl" and finds "Bleu". A blank query lists
// everything.
QList<Tag> TagSelectPanelState::listed() const
{
    const QString needle = m_query.trimmed().toLower();
    if (needle.isEmpty())
        return m_tags;
    QList<Tag> out;
    for (const Tag& tag : m_tags) {
        if (tag.name.toLower().contains(needle))
            out.append(tag);
    }
    return out;
}

// The map keys must match the role names m_rows is constructed with, "id" being the row key.
QVariantList TagSelectPanelState::rowValues() const
{
    QVariantList out;
    for (const Tag& tag : listed()) {
        out.append(QVariantMap {
            { u"tag"_s, QVariant::fromValue(tag) },
            { u"id"_s, tag.id },
            { u"name"_s, tag.name },
            { u"count"_s, tag.totalCount() },
            { u"ticked"_s, m_ticked.contains(tag.id) },
        });
    }
    return out;
}

QVariantList TagSelectPanelState::tickedIdList() const
{
    return idListOf(m_ticked);
}

// Doesn't treat a blank query specially, so showCreate and doCreate test for that themselves.
bool TagSelectPanelState::exactMatch() const
{
    const QString needle = m_query.trimmed().toLower();
    return std::any_of(m_tags.cbegin(), m_tags.cend(), [&needle](const Tag& tag) { return tag.name.toLower() == needle; });
}

// Never true together with showCreate: with creation allowed and a name typed, an empty list also
// rules out an exact match, so creation is offered instead.
bool TagSelectPanelState::showNothingFound() const
{
    if (loading() || !listed().isEmpty())
        return false;
    return !m_creationAllowed || m_query.trimmed().isEmpty();
}

bool TagSelectPanelState::showCreate() const
{
    return m_creationAllowed && !m_query.trimmed().isEmpty() && !exactMatch();
}

QString TagSelectPanelState::createColor() const
{
    return m_chosenColor.isEmpty() ? nextTagColor(m_tags) : m_chosenColor;
}

// Ticks are announced before the load, so tickedIds is right while the tags are still on their
// way. Calling it again discards the user's ticks.
void TagSelectPanelState::start()
{
    m_ticked = m_selected;
    Q_EMIT changed();
    load();
}

// The guard is taken before the await and tested right after it, before members are touched. The
// base's load is named in full because this method hides it.
QCoro::Task<> TagSelectPanelState::load()
{
    const Guard guard = this->guard();
    QPointer<TagsRepository> repository = m_repository;
    if (!repository) {
        m_tags.clear();
        setLoading(false);
        Q_EMIT changed();
        co_return;
    }
    // A failure lists nothing (a 401 still ends the session); creation stays possible.
    const std::optional<QList<Tag>> loaded = co_await PageState::load(repository->all(), QString());
    if (!guard)
        co_return;
    // Three outcomes: an answer replaces the list, an error empties it, and neither leaves the
    // list as it is.
    if (loaded)
        m_tags = *loaded;
    else if (hasError())
        m_tags.clear();
    else
        co_return; // a newer load's answer applies
    Q_EMIT changed();
}

void TagSelectPanelState::toggle(qint64 id)
{
    const auto it = std::find_if(m_tags.cbegin(), m_tags.cend(), [id](const Tag& tag) { return tag.id == id; });
    if (it == m_tags.cend())
        return;
    // Copied because a handler of `changed` may alter m_tags and invalidate the iterator before
    // `toggled` is emitted.
    const Tag tag = *it;
    if (!m_ticked.remove(id))
        m_ticked.insert(id);
    Q_EMIT changed();
    Q_EMIT toggled(QVariant::fromValue(tag));
}

// An empty string goes back to the proposed colour.
void TagSelectPanelState::chooseColor(const QString& hex)
{
    if (m_chosenColor == hex)
        return;
    m_chosenColor = hex;
    Q_EMIT changed();
}

// A blank query can get past this test; doCreate stops it.
void TagSelectPanelState::submitSearch()
{
    if (m_creationAllowed && !exactMatch())
        create();
}

void TagSelectPanelState::create()
{
    if (!available())
        return;
    doCreate();
}

// Name and colour are fixed before the request, so typing meanwhile doesn't change what is sent.
// creating() turns away a second call while one runs.
QCoro::Task<> TagSelectPanelState::doCreate()
{
    const QString name = m_query.trimmed();
    if (name.isEmpty() || creating())
        co_return;
    QPointer<TagsRepository> repository = m_repository;
    if (!repository)
        co_return;
    const std::optional<Tag> created = co_await act([repository, name, color = createColor()] { return repository->create(name, color); }, QString(),
        { .name = u"create"_s, .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
             // Rethrowing recovers the concrete type from the exception_ptr. The std::exception
             // handler has to stay after the specific ones, as the first match wins.
             try {
                 std::rethrow_exception(failure);
             } catch (const ApiException&) {
                 if (message) // a 401 ends the session and says nothing
                     toast(*message, ZvToasts::Error);
             } catch (const ApiTransportError&) {
                 toast(zvTr(u"Connexion impossible. Vérifiez votre réseau."_s), ZvToasts::Error);
             } catch (const TagsUnavailableException& error) {
                 toast(error.message(), ZvToasts::Error);
             } catch (const std::exception& error) {
                 toast(QString::fromUtf8(error.what()), ZvToasts::Error);
             } catch (...) {
             }
         } });
    if (!created)
        co_return;
    // The new tag is appended locally, without a reload. Clearing the query lists all tags again,
    // and clearing the colour lets createColor propose one that takes the new tag into account.
    m_tags.append(*created);
    m_ticked.insert(created->id);
    m_query.clear();
    m_chosenColor.clear();
    Q_EMIT changed();
    Q_EMIT toggled(QVariant::fromValue(*created));
}

// Emits no `toggled` for the tags it unticks; the owner has to handle `cleared` instead.
void TagSelectPanelState::clear()
{
    m_ticked.clear();
    Q_EMIT changed();
    Q_EMIT cleared();
}

#include "moc_tag_select_panel.cpp"
