/*
 * Runs a list page in memory: a load delivers the rows, then the search text, the filters and the
 * sort reduce them to a cached list of row indices from which the total, the current page and
 * selectWhere read. A change to any of these inputs goes through rebuild, which marks the cache
 * stale, refills the row model and signals the views. Loads, dialogs, exports and deletions are
 * coroutines that can outlive the page, hence the load guard, the QPointers and m_leaving.
 * contextReady connects the tag side to its repository and then calls start, which launches the
 * first load once.
 */
#include "list_page_state.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/files/csv_writer.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

using namespace Qt::StringLiterals;

ListPageState::ListPageState(QObject* parent)
    : PagedListState(25, { 10, 25, 50, 100 }, parent)
{
    setLoading(true); // until the first load has answered
    // A new selection raises only the redraw signal: neither the filtered indices nor the row
    // model depend on it.
    connect(this, &PagedListState::selectionChanged, this, &ListPageState::changed);
    // The texts made here (subtitles, counts, labels of the rows) follow the interface's language.
    connect(this, &PageState::contextChanged, this, [this] {
        // Drops the link to the previous context's translations first; otherwise each change of
        // context would add one more rebuild per language change.
        disconnect(m_languageConnection);
        if (PageContext* page = context())
            m_languageConnection = connect(&page->i18n(), &ZvI18n::changed, this, [this] {
                if (!m_leaving)
                    rebuild();
            });
    });
}

ListPageState::ListPageState(TaggableType taggable, bool activateTags, QObject* parent)
    : ListPageState(parent)
{
    m_tags = std::make_unique<TagsAwareState>();
    m_taggable = taggable;
    m_activateTags = activateTags;
    m_tags->setTaggableType(taggable);
    // New tags go through rebuild rather than a bare signal, so the filters are run again and the
    // rows are handed to the model again.
    connect(m_tags.get(), &TagsAwareState::changed, this, [this] { rebuild(); });
}

ListPageState::~ListPageState()
{
    // Coroutines still running see the page gone through their QPointer.
    m_leaving = true;
    if (m_tags)
        m_tags->setActive(false);
}

void ListPageState::start()
{
    // contextReady calls this each time it runs; the flag keeps a later context from resetting the
    // user's filters. The work cannot move to the constructor, because defaultFilters and the row
    // hooks are pure virtual there.
    if (m_started)
        return;
    m_started = true;
    m_filters = ListFilters::copyFilters(defaultFilters());
    rebuild();
    reload();
}

ZvSort ListPageState::effectiveSort() const
{
    if (m_sort)
        return *m_sort;
    return sortFromFilters().value_or(ZvSort {});
}

std::optional<ZvSort> ListPageState::sortFromValue(const QStringList& values)
{
    if (values.isEmpty())
        return std::nullopt;
    // Only the first value counts. "created_at_desc" is cut at its last underscore into the key
    // "created_at", descending. Without an underscore, or with only a leading one, the whole text
    // is the key and the order is ascending; so is any ending other than "desc".
    const QString& value = values.constFirst();
    const qsizetype cut = value.lastIndexOf(u'_');
    if (cut <= 0)
        return ZvSort { value, true };
    return ZvSort { value.left(cut), value.mid(cut + 1) != "desc"_L1 };
}

std::optional<ZvSort> ListPageState::sortFromFilters() const
{
    return sortFromValue(m_filters.value(u"sort"_s));
}

const QList<int>& ListPageState::filteredIndices() const
{
    // The cache is mutable, so a const reader such as total may fill it. The returned reference is
    // to that cache: do not hold it across a rebuild, since the next read clears and refills the
    // list.
    if (!m_filteredStale)
        return m_filtered;
    const QString query = m_search.trimmed().toLower();
    m_filtered.clear();
    const int count = rowCount();
    m_filtered.reserve(count);
    // The matcher is made once per pass and works on the trimmed, lower-case query; m_search
    // itself keeps the text as typed.
    const std::function<bool(int)> match = matcherFor(query, m_filters);
    for (int i = 0; i < count; ++i) {
        if (match(i))
            m_filtered.append(i);
    }
    // The header's sort wins over the "sort" entry of the filters. With neither, the rows stay in
    // load order.
    const std::optional<ZvSort> sort = m_sort ? m_sort : sortFromFilters();
    if (sort && !sort->isNone())
        sortIndices(m_filtered, *sort);
    m_filteredStale = false;
    return m_filtered;
}

std::function<bool(int)> ListPageState::matcherFor(const QString& query, const ListFilterMap& filters) const
{
    // The query is copied but the filters are held by reference, so the returned test must not
    // outlive the map it was given.
    return [this, query, &filters](int index) { return matchesAt(index, query, filters); };
}

void ListPageState::sortIndices(QList<int>& indices, const ZvSort& sort) const
{
    // std::sort needs a consistent order: compareAt must not be negative for both (a, b) and (b,
    // a). Rows that compare equal may end up in any order.
    std::sort(indices.begin(), indices.end(), [this, &sort](int a, int b) { return compareAt(a, b, sort) < 0; });
}

QList<int> ListPageState::pageIndices() const
{
    const QList<int>& all = filteredIndices();
    // The slice's end is exclusive: first 50 and end 60 give ten indices.
    const auto [first, end] = pageSlice(int(all.size()));
    return all.mid(first, end - first);
}

QList<int> ListPageState::selectedIndices() const
{
    QList<int> out;
    if (selected().isEmpty())
        return out;
    // Walks the loaded rows rather than the selected ids, so an id that stays selected but is not
    // among the loaded rows is left out.
    const int count = rowCount();
    for (int i = 0; i < count; ++i) {
        if (isSelected(rowIdAt(i)))
            out.append(i);
    }
    return out;
}

void ListPageState::rebuild()
{
    // Must come first: refreshPageRows and whoever answers the signals read filteredIndices, and
    // would otherwise get the old result.
    m_filteredStale = true;
    refreshPageRows();
    Q_EMIT pagingChanged(); // the total follows the filters
    Q_EMIT changed();
}

void ListPageState::pageMoved()
{
    // The cached indices stay valid when only the page moves, so nothing is filtered or sorted
    // again.
    refreshPageRows();
    Q_EMIT changed();
}

ZvRowsModel* ListPageState::adoptPageRowModel(ZvRowsModel* model)
{
    // No rows yet: the kind is still being built, and its first rows come with the first load.
    m_pageRows = model;
    m_pageRows->setLoading(loading());
    return model;
}

void ListPageState::refreshPageRows()
{
    if (!m_pageRows)
        return;
    m_pageRows->setLoading(loading());
    m_pageRows->replace(pageRowList());
}

void ListPageState::reload()
{
    // The task starts at once and runs to its first wait, so the loading state is set before this
    // returns. Dropping the returned task does not stop it.
    reloadTask();
}

QCoro::Task<> ListPageState::reloadTask()
{
    // Starting a new generation is what makes the guards of earlier loads fail, so their answers
    // are dropped below.
    const Guard load = newGeneration();
    setLoading(true);
    setError(std::nullopt);
    if (m_pageRows)
        m_pageRows->setLoading(true);
    Q_EMIT changed();
    std::function<void()> commit;
    std::exception_ptr failure;
    QString fallback; // the message of a failure that brings none
    try {
        commit = co_await fetchRows(m_search);
    } catch (const ApiException& error) {
        failure = std::current_exception();
        fallback = zvTr(u"Erreur serveur ({statusCode})."_s, { { u"statusCode"_s, error.statusCode() } });
    } catch (const std::exception&) {
        failure = std::current_exception();
        fallback = zvTr(u"Connexion impossible. Vérifiez votre réseau."_s);
    }
    // Tested before the failure is reported or the rows are committed, so a replaced load neither
    // shows an error nor overwrites newer rows.
    if (!load || m_leaving)
        co_return;
    if (failure) {
        // A 401 ends the session and the router leaves for the sign-in page: the page stays in its loading state.
        std::optional<QString> message = report(failure, fallback, PageContext::Report::Quiet);
        if (!message)
            co_return;
        setError(std::move(message));
    } else {
        // The rows are stored only here: fetchRows returns a function that writes into the page,
        // and it may run only after the test above.
        commit();
    }
    // Comes before rebuild, which copies the loading flag into the row model.
    setLoading(false);
    rebuild();
    Q_EMIT loaded();
}

void ListPageState::onSearch(const QString& text)
{
    m_search = text;
    resetPage(1);
    // Filters the rows already loaded by the new text at once, while the reload fetches the rows
    // for it.
    rebuild();
    reload();
}

void ListPageState::applyFilters(const QVariantMap& filters)
{
    applyFilterMap(ListFilters::fromVariant(filters));
}

void ListPageState::applyFilterMap(ListFilterMap filters)
{
    // The whole map is replaced: a key missing from the new one no longer restricts anything, and
    // the defaults are not merged in.
    m_filters = std::move(filters);
    resetPage(1);
    rebuild();
}

void ListPageState::removeFilterTag(const QString& sectionKey, const QString& value)
{
    const auto found = m_filters.find(sectionKey);
    if (found != m_filters.end())
        found->removeAll(value);
    resetPage(1);
    rebuild();
}

void ListPageState::setSort(const QString& key, bool ascending)
{
    m_sort = ZvSort { key, ascending };
    rebuild();
}

void ListPageState::selectWhere(const std::function<bool(int)>& predicate)
{
    // Ids are collected rather than indices, because an index may mean another row after the next
    // load. The result replaces the old selection, including ids on other pages.
    QList<qint64> ids;
    for (int index : filteredIndices()) {
        if (predicate(index))
            ids.append(rowIdAt(index));
    }
    setSelection(ids);
}

void ListPageState::selectAll()
{
    selectWhere([](int) { return true; });
}

void ListPageState::switchMode(QString& mode, const QString& value, std::initializer_list<QLatin1StringView> allowed)
{
    // The mode is the kind's own field, passed by reference. Choosing the current value again
    // keeps the page number.
    if (value == mode || std::find(allowed.begin(), allowed.end(), value) == allowed.end())
        return;
    mode = value;
    resetPage(1);
    rebuild();
}

void ListPageState::handleError(std::exception_ptr error, const QString& fallback)
{
    if (!m_leaving)
        report(std::move(error), fallback.isEmpty() ? zvTr(u"Une erreur est survenue."_s) : fallback);
}

QCoro::Task<bool> ListPageState::confirmDeletion(QString title, QString message, QVariantMap values)
{
    ZvConfirmOptions options;
    options.title = std::move(title);
    options.message = std::move(message);
    options.textValues = std::move(values);
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    co_return co_await confirm(std::move(options));
}

void ListPageState::requireSuccess(const ApiAck& ack)
{
    // Throwing lets a refusal take the same path as a failed request: raised within a `remove`
    // given to deleteSequentially, it is reported and the row is not counted.
    if (!ack.success)
        throw ApiException(200, ack.message);
}

QCoro::Task<int> ListPageState::deleteSequentially(QList<int> indices, std::function<QCoro::Task<>(int)> remove)
{
    QPointer<ListPageState> self(this);
    int count = 0;
    // The indices are fixed before the first deletion, so `remove` must not drop or reorder the
    // loaded rows while the loop runs, or later indices would name other rows. If the second of
    // three deletions fails, the result is 2.
    for (int index : indices) {
        std::exception_ptr failure;
        try {
            co_await remove(index);
            ++count;
        } catch (...) {
            failure = std::current_exception();
        }
        // The page may have gone during the wait, so this is tested before handleError uses it.
        // The deletions already done are still counted.
        if (!self)
            co_return count;
        if (failure)
            handleError(failure);
        if (!self)
            co_return count;
    }
    co_return count;
}

QCoro::Task<> ListPageState::exportCsv(
    std::function<QList<QStringList>(const QList<int>&)> mapper, QString fileName, QStringList headers, std::optional<QList<int>> indices)
{
    QPointer<ListPageState> self(this);
    // An absent list means the filtered rows, but a list that is given and empty means no rows and
    // ends in the warning. The indices are copied, so a later rebuild does not affect them.
    const QList<int> rows = indices ? *indices : filteredIndices();
    if (rows.isEmpty()) {
        toast(zvTr(u"Aucune ligne à exporter."_s), ZvToasts::Warning);
        co_return;
    }
    try {
        // The text is built before the wait, so the file holds the rows as they were when the
        // export was asked for, even if a load ends while the dialog is open.
        const QString text = buildCsv(headers, mapper(rows));
        const QString path = co_await saveTextFileImpl(saveFileDialog(), text, fileName);
        if (!self || self->m_leaving)
            co_return;
        // An empty path means no file was saved, and passes without a toast.
        if (!path.isEmpty())
            toast(zvTr(u"{dataCount} ligne(s) exportée(s)."_s, { { u"dataCount"_s, rows.size() } }), ZvToasts::Success);
    } catch (...) {
        if (self)
            toast(zvTr(u"Export impossible."_s), ZvToasts::Error);
    }
}

QCoro::Task<> ListPageState::openFilterDialog(QVariantList sections)
{
    QPointer<ListPageState> self(this);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/App/FilterDialogBody.qml"_s);
    options.title = u"Filtres avancés"_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF0B0));
    options.size = ZvModalSize::Lg;
    options.scrollable = false;
    options.padding = QMarginsF();
    options.properties = {
        { u"sections"_s, sections },
        { u"initialFilters"_s, ListFilters::toVariant(ListFilters::copyFilters(m_filters)) },
        { u"defaultFilters"_s, ListFilters::toVariant(defaultFilters()) },
    };
    const QVariant result = co_await modal(options);
    // A dialog closed without a result leaves the filters and the page number as they are.
    if (!self || !result.isValid() || result.isNull())
        co_return;
    applyFilters(result.toMap());
}

// ---- the tag side ----

void ListPageState::contextReady()
{
    if (m_tags) {
        Repositories* repositories = this->repositories();
        // The repository is set before the tag side is made active. Without repositories it gets
        // null and, when this class handles activation, is made inactive.
        m_tags->setRepository(repositories ? &repositories->tags : nullptr);
        if (m_activateTags)
            m_tags->setActive(repositories != nullptr);
    }
    start();
}

QList<Tag> ListPageState::tagsOfRecord(qint64 id, const QJsonObject& raw) const
{
    TagsRepository* tags = tagsRepo();
    return tags && m_taggable ? tags->tagsOf(*m_taggable, id, raw) : QList<Tag> {};
}

QVariantList ListPageState::tagsOfId(qint64 id) const
{
    const int index = indexOfRowId(id);
    return index < 0 ? QVariantList() : ListFilters::tagsToVariant(tagsAt(index));
}

void ListPageState::ensurePageTags()
{
    if (!m_tags)
        return;
    QVariantList ids;
    for (int index : pageIndices())
        ids.append(rowIdAt(index));
    m_tags->ensureTags(ids);
}

QCoro::Task<> ListPageState::removeConfirmed(
    qint64 id, QString title, QString message, std::function<QCoro::Task<ApiAck>(Repositories*, qint64)> remove, QString done)
{
    QPointer<ListPageState> self(this);
    const bool confirmed = co_await confirmDeletion(std::move(title), std::move(message));
    Repositories* repositories = this->repositories();
    if (!self || !confirmed || !repositories)
        co_return;
    // The name is distinct per row ("delete:42" for id 42). The quiet report leaves the message to
    // the `failed` handler, which shows no toast when there is no message.
    const std::optional<ApiAck> ack
        = co_await act([remove, repositories, id] { return remove(repositories, id); }, zvTr(u"Une erreur inconnue est survenue."_s),
            { .name = u"delete:%1"_s.arg(id), .how = PageContext::Report::Quiet, .failed = [this](const std::optional<QString>& message, std::exception_ptr) {
                 if (message && !m_leaving)
                     toast(*message, ZvToasts::Error);
             } });
    if (!ack)
        co_return;
    dropLoadedRow(id);
    toast(done, ZvToasts::Success);
}

void ListPageState::preloadTags()
{
    Repositories* repositories = this->repositories();
    if (!repositories || !m_tags)
        return;
    // The page and the repository are passed as parameters, not captured: parameters are kept in
    // the coroutine's frame, while captures would die with this temporary lambda at the first
    // wait.
    [](QPointer<ListPageState> self, TagsRepository* tags) -> QCoro::Task<> {
        try {
            co_await tags->all();
        } catch (...) {
            co_return; // the tags stay unknown; the list does not wait for them
        }
        if (self)
            self->rebuild();
    }(this, &repositories->tags);
}

#include "moc_list_page_state.cpp"
