/*
 * Holds the full list of tags in memory and derives from it what the tags page shows: the filtered
 * and sorted rows of one page, the groups by colour, the colour bar and the selection. A filter
 * change sends no request; it adjusts the page and refills both models through showView. Loads
 * replace the whole list, then trim the selection and the page before showing it. Creating,
 * editing and deleting run as coroutines that wait for a form or a confirmation, check their
 * guard, and read the list again once the write succeeded.
 */
#include "tags_page_state.h"

#include "global_search.h"
#include "tag_form.h"
#include "tagged_items.h"

#include "app/demo/demo_controller.h"
#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "data/repositories/tags_repository.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QLoggingCategory>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Debug and info messages of this category are off unless logging rules enable them.
Q_LOGGING_CATEGORY(lcTagsPage, "orvantis.tags.page", QtWarningMsg)

// The helpers of the tags page (the area builds in unity batches).
namespace TagsPageHelpers {

// Kept as the French source text; soon() translates it when the toast is shown.
const QString kSoon = u"Disponible prochainement"_s;

/** The plural label of a kind, as the page names it (French). */
QString kindLabel(TaggableType type)
{
    switch (type) {
    case TaggableType::document:
        return u"Documents"_s;
    case TaggableType::product:
        return u"Produits"_s;
    case TaggableType::customer:
        return u"Clients"_s;
    case TaggableType::supplier:
        return u"Fournisseurs"_s;
    case TaggableType::cloudFile:
        return u"Fichiers importés"_s;
    }
    return QString();
}

QString kindIcon(TaggableType type)
{
    switch (type) {
    case TaggableType::document:
        return u"fa-solid fa-file-lines"_s;
    case TaggableType::product:
        return u"fa-solid fa-bag-shopping"_s;
    case TaggableType::customer:
        return u"fa-solid fa-user"_s;
    case TaggableType::supplier:
        return u"fa-solid fa-truck"_s;
    case TaggableType::cloudFile:
        return u"fa-solid fa-cloud-arrow-up"_s;
    }
    return QString();
}

/** A creation date as milliseconds; a tag without one sorts before every dated tag (as the year 0 would). */
qint64 createdKey(const Tag& tag)
{
    // The smallest value puts undated tags first under "created_at_asc" and last under
    // "created_at_desc".
    return tag.createdAt && tag.createdAt->isValid() ? tag.createdAt->toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace TagsPageHelpers
} // namespace

// ---- openers ----

TagsPageOpeners& TagsPageOpeners::defaults()
{
    // One set, built on the first call and shared by later ones.
    static TagsPageOpeners openers {
        [](QPointer<PageContext> context, std::optional<Tag> tag, QString initialName) {
            // An empty name is passed on as no name at all.
            return showTagFormModal(context, std::move(tag), initialName.isEmpty() ? std::nullopt : std::optional<QString>(initialName));
        },
        [](QPointer<PageContext> context, Tag tag) { (void)showTagItemsModal(context, std::move(tag)); },
        [](QPointer<PageContext> context) { (void)showGlobalSearch(context); },
    };
    return openers;
}

// ---- state ----

TagsPageState::TagsPageState(QObject* parent)
    : PagedListState(defaultPerPage, { 25, 50, 100, 500 }, parent)
    , m_openers(TagsPageOpeners::defaults())
{
    showLoadingIn(m_rows);
    showLoadingIn(m_groups);
}

TagsPageState::~TagsPageState() = default;

void TagsPageState::contextReady()
{
    // The repository is watched before the first read, so an availability change caused by that
    // read already reaches the page.
    watchRepository();
    load(true);
    askCreateFromRoute();
}

void TagsPageState::watchRepository()
{
    // Drops the connections to the previous repository first; without this, a second call with the
    // same one would deliver each change twice.
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = tagsRepository();
    if (m_watched)
        connect(m_watched, &TagsRepository::availabilityChanged, this, &TagsPageState::availabilityChanged);
    // Sent even without a repository, since writable() and apiAbsent() may answer differently from
    // before.
    Q_EMIT availabilityChanged();
}

TagsRepository* TagsPageState::tagsRepository() const
{
    Repositories* all = repositories();
    return all ? &all->tags : nullptr;
}

bool TagsPageState::writable() const
{
    const TagsRepository* tags = tagsRepository();
    return tags && tags->apiAvailable();
}

bool TagsPageState::apiAbsent() const
{
    // Not the opposite of writable(): without a repository both are false.
    const TagsRepository* tags = tagsRepository();
    return tags && tags->availability() == TagsRepository::Availability::Unavailable;
}

// ---- filters ----

void TagsPageState::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    Q_EMIT filtersChanged();
    filtersMoved();
}

void TagsPageState::setUsageFilter(const QString& filter)
{
    if (filter == m_usageFilter)
        return;
    m_usageFilter = filter;
    Q_EMIT filtersChanged();
    filtersMoved();
}

void TagsPageState::setSortKey(const QString& key)
{
    // An empty key stands for "name_asc", so passing it while that order is active changes
    // nothing.
    const QString value = key.isEmpty() ? u"name_asc"_s : key;
    if (value == m_sortKey)
        return;
    m_sortKey = value;
    Q_EMIT filtersChanged();
    // A new order leaves the number of matching tags as it was, so the current page still exists
    // and is kept.
    filtersMoved(true);
}

void TagsPageState::toggleColor(const QString& hex)
{
    // Choosing the active colour again removes the filter.
    m_colorFilter = m_colorFilter == hex ? QString() : hex;
    Q_EMIT filtersChanged();
    filtersMoved();
}

void TagsPageState::clearColor()
{
    if (m_colorFilter.isEmpty())
        return;
    m_colorFilter.clear();
    Q_EMIT filtersChanged();
    // Removing a filter can only add tags, so the page number stays within range and is kept.
    filtersMoved(true);
}

void TagsPageState::setGroupByColor(bool on)
{
    if (on == m_groupByColor)
        return;
    // The tags and the paging do not change, and showView fills both the rows and the groups
    // whatever this flag says, so no refill is needed.
    m_groupByColor = on;
    Q_EMIT filtersChanged();
}

bool TagsPageState::filtersActive() const
{
    return !m_search.isEmpty() || !m_usageFilter.isEmpty() || !m_colorFilter.isEmpty();
}

bool TagsPageState::matchesUsage(const Tag& tag, const QString& usage)
{
    // An empty or unknown filter ends at the last return and lets every tag through.
    if (usage == "with_items"_L1)
        return tag.totalCount() != 0;
    if (usage == "without_items"_L1)
        return tag.totalCount() < 1;
    if (usage.startsWith("type:"_L1)) {
        // Skips the five characters of "type:", so "type:customer" compares "customer" with the
        // API names.
        const QString name = usage.mid(5);
        for (TaggableType type : taggableTypes()) {
            if (taggableTypeApiName(type) == name)
                return tag.countFor(type) != 0;
        }
    }
    return true;
}

bool TagsPageState::byColor(const Tag& a, const Tag& b)
{
    // Orders by position in the palette, then by name without regard to case within one colour.
    const int left = tagColorIndex(a.color);
    const int right = tagColorIndex(b.color);
    if (left != right)
        return left < right;
    return a.name.toLower() < b.name.toLower();
}

QList<Tag> TagsPageState::filtered() const
{
    using namespace TagsPageHelpers;
    // Trimmed and lowercased once, then sought in the name and the description: " VIP " finds
    // "Client vip". A query of spaces alone filters nothing here, though filtersActive() still
    // counts it.
    const QString query = m_search.trimmed().toLower();
    QList<Tag> out;
    for (const Tag& tag : m_tags) {
        if (!matchesUsage(tag, m_usageFilter))
            continue;
        // An exact text comparison, so the filter must hold the hex as colorInfo() spells it.
        if (!m_colorFilter.isEmpty() && tag.colorInfo().hex != m_colorFilter)
            continue;
        if (!query.isEmpty() && !tag.name.toLower().contains(query) && !tag.description.value_or(QString()).toLower().contains(query))
            continue;
        out.append(tag);
    }
    // Stable sorts keep tags with equal keys in their loaded order. This matters because the list
    // is computed afresh for each use, and the rows, the groups and the selection must agree on
    // it. "name_asc" has no branch of its own: it is the fallback, along with any unknown key.
    const auto byName = [](const Tag& a, const Tag& b) { return a.name.toLower() < b.name.toLower(); };
    if (m_sortKey == "name_desc"_L1)
        std::stable_sort(out.begin(), out.end(), [&](const Tag& a, const Tag& b) { return byName(b, a); });
    else if (m_sortKey == "usage_desc"_L1)
        std::stable_sort(out.begin(), out.end(), [](const Tag& a, const Tag& b) { return a.totalCount() > b.totalCount(); });
    else if (m_sortKey == "usage_asc"_L1)
        std::stable_sort(out.begin(), out.end(), [](const Tag& a, const Tag& b) { return a.totalCount() < b.totalCount(); });
    else if (m_sortKey == "created_at_desc"_L1)
        std::stable_sort(out.begin(), out.end(), [](const Tag& a, const Tag& b) { return createdKey(a) > createdKey(b); });
    else if (m_sortKey == "created_at_asc"_L1)
        std::stable_sort(out.begin(), out.end(), [](const Tag& a, const Tag& b) { return createdKey(a) < createdKey(b); });
    else if (m_sortKey == "color"_L1)
        std::stable_sort(out.begin(), out.end(), &TagsPageState::byColor);
    else
        std::stable_sort(out.begin(), out.end(), byName);
    return out;
}

// ---- pages ----

void TagsPageState::filtersMoved(bool keepPage)
{
    // The page is settled before the signal and the refill, because pageRows() slices by it.
    if (!keepPage)
        resetPage();
    Q_EMIT pagingChanged(); // the total follows the filters
    showView();
}

QList<Tag> TagsPageState::pageRows() const
{
    const QList<Tag> all = filtered();
    // The end is exclusive: a slice of 25 and 50 takes 25 tags, positions 25 to 49.
    const auto [first, end] = pageSlice(int(all.size()));
    return all.mid(first, end - first);
}

void TagsPageState::showView()
{
    // The rows hold one page while the groups hold all filtered tags, so paging does not cut a
    // group. Both models are filled before the signals that make views read them.
    m_rows->replaceWith(pageRows());
    m_groups->replace(groups());
    Q_EMIT viewChanged();
    Q_EMIT selectionChanged(); // the page's boxes follow its rows
}

QVariantList TagsPageState::groups() const
{
    const QList<Tag> all = filtered();
    const QList<TagColor>& palette = tagPalette();
    QList<QVariantList> members(palette.size());
    QList<qint64> items(palette.size(), 0);
    for (const Tag& tag : all) {
        // Relies on tagColorIndex giving a position within tagPalette(), as it indexes both lists.
        // Tags keep the order of filtered() inside their group, and groups follow the palette
        // whatever the sort key.
        const int index = tagColorIndex(tag.color);
        members[index].append(QVariant::fromValue(tag));
        // Adds up the totals of the group's tags: two tags used 3 and 4 times give an itemCount of
        // 7.
        items[index] += tag.totalCount();
    }
    QVariantList out;
    for (qsizetype i = 0; i < palette.size(); ++i) {
        if (members.at(i).isEmpty())
            continue;
        out.append(QVariantMap { { u"hex"_s, palette.at(i).hex }, { u"label"_s, palette.at(i).label }, { u"tags"_s, members.at(i) },
            { u"tagCount"_s, members.at(i).size() }, { u"itemCount"_s, items.at(i) } });
    }
    return out;
}

QVariantList TagsPageState::colorBar() const
{
    const QList<TagColor>& palette = tagPalette();
    QList<int> counts(palette.size(), 0);
    // Counts the loaded tags and not the filtered ones, so the figures stay put while the user
    // filters. Colours without a tag are listed too, with 0.
    for (const Tag& tag : m_tags)
        ++counts[tagColorIndex(tag.color)];
    QVariantList out;
    for (qsizetype i = 0; i < palette.size(); ++i) {
        out.append(QVariantMap { { u"hex"_s, palette.at(i).hex }, { u"label"_s, palette.at(i).label }, { u"count"_s, counts.at(i) },
            { u"chosen"_s, palette.at(i).hex == m_colorFilter } });
    }
    return out;
}

// ---- selection ----

void TagsPageState::selectPage(bool on)
{
    // Replaces the whole selection: ticking the page drops what was selected on other pages, and
    // unticking it clears everything.
    QList<qint64> ids;
    if (on) {
        for (const Tag& tag : pageRows())
            ids.append(tag.id);
    }
    setSelection(ids);
}

void TagsPageState::selectAllFiltered()
{
    QList<qint64> ids;
    // Takes the matching tags of every page, in the order shown.
    for (const Tag& tag : filtered())
        ids.append(tag.id);
    setSelection(ids);
}

bool TagsPageState::pageAllSelected() const
{
    const QList<Tag> rows = pageRows();
    // all_of is true for an empty list, so without this test an empty page would show its box
    // ticked.
    if (rows.isEmpty())
        return false;
    return std::all_of(rows.cbegin(), rows.cend(), [this](const Tag& tag) { return isSelected(tag.id); });
}

bool TagsPageState::pagePartlySelected() const
{
    const QList<Tag> rows = pageRows();
    const bool any = std::any_of(rows.cbegin(), rows.cend(), [this](const Tag& tag) { return isSelected(tag.id); });
    // Exclusive with pageAllSelected(): with 25 rows, 1 to 24 selected ones give true, 0 or 25
    // give false.
    return any && !pageAllSelected();
}

// ---- tables for the views ----

QVariantList TagsPageState::usageParts(const Tag& tag)
{
    QVariantList out;
    for (TaggableType type : taggableTypes()) {
        const qint64 count = tag.countFor(type);
        // Kinds the tag is not used for are left out, so an unused tag gives an empty list.
        if (count > 0)
            out.append(QVariantMap { { u"type"_s, taggableTypeApiName(type) }, { u"label"_s, TagsPageHelpers::kindLabel(type) }, { u"count"_s, count } });
    }
    return out;
}

qint64 TagsPageState::countFor(const Tag& tag, const QString& typeName)
{
    const std::optional<TaggableType> type = taggableTypeFromApi(typeName);
    // An unknown kind name counts as 0.
    return type ? tag.countFor(*type) : 0;
}

QVariantList TagsPageState::taggableKinds()
{
    QVariantList out;
    for (TaggableType type : taggableTypes()) {
        out.append(QVariantMap {
            { u"type"_s, taggableTypeApiName(type) }, { u"label"_s, TagsPageHelpers::kindLabel(type) }, { u"icon"_s, TagsPageHelpers::kindIcon(type) } });
    }
    return out;
}

QVariantList TagsPageState::usageOptions()
{
    // The values are the ones matchesUsage() understands, the empty one meaning no filter. A
    // change to the "type:" prefix has to be made in both places.
    QVariantList out {
        QVariantMap { { u"value"_s, QString() }, { u"label"_s, u"Tous"_s } },
        QVariantMap { { u"value"_s, u"with_items"_s }, { u"label"_s, u"Utilisés"_s } },
        QVariantMap { { u"value"_s, u"without_items"_s }, { u"label"_s, u"Non utilisés"_s } },
    };
    for (TaggableType type : taggableTypes()) {
        out.append(QVariantMap { { u"value"_s, QString(u"type:"_s + taggableTypeApiName(type)) }, { u"label"_s, TagsPageHelpers::kindLabel(type) },
            { u"withPrefix"_s, true }, { u"icon"_s, TagsPageHelpers::kindIcon(type) } });
    }
    return out;
}

QVariantList TagsPageState::sortOptions()
{
    // Each value must match a branch of filtered(); one without a branch would silently sort by
    // name.
    static const QList<std::pair<QString, QString>> options {
        { u"name_asc"_s, u"Nom (A-Z)"_s },
        { u"name_desc"_s, u"Nom (Z-A)"_s },
        { u"usage_desc"_s, u"Utilisation (+ au -)"_s },
        { u"usage_asc"_s, u"Utilisation (- au +)"_s },
        { u"created_at_desc"_s, u"Plus récent"_s },
        { u"created_at_asc"_s, u"Plus ancien"_s },
        { u"color"_s, u"Couleur"_s },
    };
    QVariantList out;
    for (const auto& [value, label] : options)
        out.append(QVariantMap { { u"value"_s, value }, { u"label"_s, label } });
    return out;
}

// ---- load ----

void TagsPageState::load(bool initial)
{
    (void)doLoad(initial);
}

QCoro::Task<> TagsPageState::doLoad(bool initial)
{
    TagsRepository* tags = tagsRepository();
    // Returns without the loaded signal, as no read was started.
    if (!tags) {
        qCWarning(lcTagsPage) << "the tags page has no repositories";
        co_return;
    }
    // A failure shows the page's own text, never the backend's message.
    QCoro::Task<std::optional<QList<Tag>>> loading
        = PageState::load(tags->all(true), zvTr(u"Impossible de charger les tags."_s), { .silent = !initial, .fixedMessage = true });
    // Taken once the load has been started and before waiting for it. If the guard no longer holds
    // when the answer arrives, the answer is dropped before anything changes.
    const Guard current = currentGeneration();
    std::optional<QList<Tag>> answer = co_await std::move(loading);
    if (!current)
        co_return;
    if (!answer) {
        // A 401 ended the session: the page stays as it is while the router leaves.
        if (hasError())
            showView();
        // Sent after a failure as well, so whoever waits for the read is released. The tags of the
        // last good read stay in place.
        Q_EMIT loaded();
        co_return;
    }
    m_tags = std::move(*answer);
    ++m_revealGeneration;
    // Runs after the new tags are stored and keeps the order of selection: with 4, 9, 2 selected
    // and 9 gone, 4, 2 remains.
    QList<qint64> kept;
    for (qint64 id : selectionOrder()) {
        if (std::any_of(m_tags.cbegin(), m_tags.cend(), [id](const Tag& tag) { return tag.id == id; }))
            kept.append(id);
    }
    setSelection(kept);
    // The page is kept as the user set it, brought back within what is now shown.
    clampPage();
    // The selection and the page are settled by now, so views that react to these signals read
    // consistent values.
    Q_EMIT loadStateChanged();
    Q_EMIT pagingChanged();
    showView();
    Q_EMIT loaded();
}

// ---- the writes ----

void TagsPageState::soon()
{
    toast(zvTr(TagsPageHelpers::kSoon), ZvToasts::Info);
}

void TagsPageState::showItems(const Tag& tag)
{
    // An opener may be unset, in which case the request does nothing.
    if (m_openers.items)
        m_openers.items(context(), tag);
}

void TagsPageState::openForm(const QString& initialName)
{
    // Opens the creation form directly, without the availability check and the new read that
    // doCreate adds. The tour handle uses this entry.
    if (m_openers.form)
        (void)m_openers.form(context(), std::nullopt, initialName);
}

void TagsPageState::openSearch()
{
    if (m_openers.search)
        m_openers.search(context());
}

QCoro::Task<> TagsPageState::doCreate(QString initialName)
{
    if (!writable()) {
        soon();
        co_return;
    }
    if (!m_openers.form)
        co_return;
    // Taken before the form opens, because the page's state can change while the user fills it in.
    // A form that returns no tag leaves the list alone.
    const Guard guard = this->guard();
    const std::optional<Tag> saved = co_await m_openers.form(context(), std::nullopt, initialName);
    if (saved && guard)
        load(false);
}

QCoro::Task<> TagsPageState::doEdit(Tag tag)
{
    if (!m_openers.form)
        co_return;
    const Guard guard = this->guard();
    // Passing the tag makes the form start from it; the empty name reaches the default opener as
    // no name.
    const std::optional<Tag> saved = co_await m_openers.form(context(), tag, QString());
    if (saved && guard)
        load(false);
}

QCoro::Task<> TagsPageState::doDelete(Tag tag)
{
    if (!writable()) {
        soon();
        co_return;
    }
    const Guard guard = this->guard();
    ZvConfirmOptions options;
    options.title = u"Confirmer la suppression"_s;
    options.message
        = u"Êtes-vous sûr de vouloir supprimer le tag \"{name}\" ?\nLa suppression de ce tag le retirera de tous les éléments associés. Cette action est irréversible."_s;
    // The tag's name fills the {name} placeholder of the message.
    options.textValues = { { u"name"_s, tag.name } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!confirmed || !guard)
        co_return;
    // Asked for again after the dialog, since the repositories may have gone while it was open.
    TagsRepository* tags = tagsRepository();
    if (!tags)
        co_return;
    // The id is part of the action's name, "delete:12" for tag 12, which keeps deletions of
    // different tags apart.
    const std::optional<ApiAck> removed = co_await act([tags, id = tag.id] { return tags->remove(id); }, zvTr(u"Une erreur est survenue. Réessayez."_s),
        { .name = u"delete:%1"_s.arg(tag.id), .success = zvTr(u"Tag supprimé avec succès"_s) });
    if (removed)
        load(false);
}

QCoro::Task<> TagsPageState::doBulkDelete()
{
    if (!writable()) {
        soon();
        co_return;
    }
    // Tested after the availability, so with the API absent the user is told that and not asked to
    // select something.
    if (selectionCount() == 0) {
        toast(zvTr(u"Veuillez sélectionner au moins un tag"_s), ZvToasts::Warning);
        co_return;
    }
    // Copied before the dialog opens: the tags deleted and the number in both messages are those
    // the user confirmed, even if the selection changes meanwhile.
    const QList<qint64> ids = selectionOrder();
    const QString count = QString::number(ids.size());
    const Guard guard = this->guard();
    ZvConfirmOptions options;
    options.title = u"Confirmer la suppression"_s;
    options.message = u"Êtes-vous sûr de vouloir supprimer {count} tag(s) ?"_s;
    options.textValues = { { u"count"_s, count } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (!confirmed || !guard)
        co_return;
    TagsRepository* tags = tagsRepository();
    if (!tags)
        co_return;
    // A refused bulk delete may have removed part of the tags: the list is read again so that it shows what is left,
    // and the selection keeps the selected tags that still exist (not once the session ended).
    const std::optional<ApiAck> removed = co_await act([tags, ids] { return tags->bulkDelete(ids); }, zvTr(u"Une erreur est survenue. Réessayez."_s),
        { .name = u"bulkDelete"_s,
            .success = zvTr(u":count tag(s) supprimé(s) avec succès"_s).replace(u":count"_s, count),
            .failed = [this](const std::optional<QString>& message, std::exception_ptr failure) {
                // The failure is thrown again to sort it by type. Only an API error that comes
                // with a message starts a new read; the last handler swallows the rest, so nothing
                // escapes from the callback.
                try {
                    std::rethrow_exception(failure);
                } catch (const ApiException&) {
                    if (message)
                        load(false);
                } catch (...) {
                }
            } });
    // The callback above has already dealt with the failure, and the selection is left for that
    // read to trim.
    if (!removed)
        co_return;
    // Emptied before the read, so the deleted ids are not shown as selected while it runs.
    setSelection({});
    load(false);
}

// ---- tour handle ----

void TagsPageDemoHandle::openForm(const QString& initialName)
{
    // Does nothing when the handle has no page state.
    if (m_pageState)
        m_pageState->openForm(initialName);
}

void TagsPageDemoHandle::openSearch()
{
    if (m_pageState)
        m_pageState->openSearch();
}

#include "moc_tags_page_state.cpp"
