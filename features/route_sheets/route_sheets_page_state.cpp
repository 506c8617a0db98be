/*
 * Drives the page that lists trips and their linked documents, from filters through loading to the
 * form, deletion and export. The filter setters change the criteria, go back to the first pages
 * and start a load, which snapshots the criteria, awaits the service and puts the answer in one
 * shared index that the totals, texts, options and chart data are computed from. Work is done in
 * coroutines, and those that touch the page after a wait first test a guard taken beforehand, so a
 * late answer changes nothing. Nothing loads until a context exists, and the first successful load
 * also settles whether a form must open straight away.
 */
#include "route_sheets_page_state.h"

#include "app/pages/after_next_frame.h"
#include "core/api_exception.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "core/pdf_files.h"
#include "route_sheet_form_state.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringDecoder>
#include <QTimer>

using namespace Qt::StringLiterals;

RouteSheetsPageState::RouteSheetsPageState(QObject* parent)
    : PagedListState(15, { 15, 25, 50, 100 }, parent)
    , m_trips(ZvRowsModel::forGadget<RouteSheetEntry>("id", this))
    , m_documents(ZvRowsModel::forGadget<LinkedDocumentEntry>("id", this))
{
    showLoadingIn(m_trips);
    // The trips' total comes with every answer.
    connect(this, &RouteSheetsPageState::changed, this, &PagedListState::pagingChanged);
}

RouteSheetsPageState::~RouteSheetsPageState() = default;

void RouteSheetsPageState::contextReady()
{
    start();
}

// Runs once: the flag is set only when a context is there, so a call made too early does nothing
// and a later one can still start the page.
void RouteSheetsPageState::start()
{
    if (m_started || !context())
        return;
    m_started = true;
    load(true);
}

// This and the edit id are consulted once, by handleDeepLink after the first successful load; a
// change after that point notifies but opens no form.
void RouteSheetsPageState::setCreate(bool create)
{
    if (m_create == create)
        return;
    m_create = create;
    Q_EMIT changed();
}

void RouteSheetsPageState::setEditId(int id)
{
    if (m_editId == id)
        return;
    m_editId = id;
    Q_EMIT changed();
}

// Built on first use from the dereferenced repositories, so a caller must have a context: load,
// openForm and exportTask test for one, and removeTask needs a row that an earlier load brought.
RouteSheetsService& RouteSheetsPageState::service()
{
    if (!m_service)
        m_service = std::make_unique<RouteSheetsService>(*repositories());
    return *m_service;
}

// The party key carries its kind in a two-character prefix: "c:42" gives customer 42, while
// "s:42", an empty key or "c:" with no number gives no customer filter. As a key has one prefix,
// at most one of the customer and supplier filters is set.
std::optional<qint64> RouteSheetsPageState::filterCustomerId() const
{
    if (!m_partyKey.startsWith("c:"_L1))
        return std::nullopt;
    bool ok = false;
    const qint64 id = m_partyKey.mid(2).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

std::optional<qint64> RouteSheetsPageState::filterSupplierId() const
{
    if (!m_partyKey.startsWith("s:"_L1))
        return std::nullopt;
    bool ok = false;
    const qint64 id = m_partyKey.mid(2).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

RouteSheetsQuery RouteSheetsPageState::query() const
{
    RouteSheetsQuery out;
    out.from = m_from;
    out.to = m_to;
    out.customerId = filterCustomerId();
    out.supplierId = filterSupplierId();
    out.search = m_search;
    out.page = page();
    out.perPage = perPage();
    out.documentsPage = m_documentsPage;
    return out;
}

void RouteSheetsPageState::load(bool initial)
{
    if (!context())
        return;
    (void)loadTask(initial);
}

// A load replaces the index and both row models together, so that figures and rows come from the
// same answer. If it fails, the old content stays only when it was read for the same criteria.
QCoro::Task<> RouteSheetsPageState::loadTask(bool initial)
{
    // Copied before the wait, because the filters may change meanwhile; the answer must be
    // recorded against the criteria that were sent, not the ones now on the page.
    const RouteSheetsQuery asked = query();
    // Only the first load shows the skeletons; a later one keeps the page as it is meanwhile.
    QCoro::Task<std::optional<RouteSheetsIndex>> reading
        = PageState::load(service().index(asked), zvTr(u"Impossible de charger le cahier de route."_s), { .silent = !initial });
    // The same guard goes to the month count, so both results are dropped together once it no
    // longer holds.
    const Guard current = currentGeneration();
    m_busy = true;
    Q_EMIT changed();
    // The rate does not depend on the filters, so it is asked for on the first load only and gets
    // its own guard rather than that of this load.
    if (initial)
        (void)rateTask(guard());
    (void)monthCountTask(current, asked);
    std::optional<RouteSheetsIndex> answer = co_await std::move(reading);
    if (!current)
        co_return;
    m_busy = false;
    if (answer) {
        m_index = std::move(answer);
        m_shownFor.set(asked);
        ++m_dataVersion;
        m_trips->replaceWith(m_index->routeSheets.items);
        m_documents->replaceWith(m_index->documents.items);
    } else if (hasError() && !m_shownFor.holds(asked)) {
        // Nothing read for other criteria stays: the averages, counts and curve of before are not this period's.
        m_index.reset();
        m_shownFor.clear();
        m_trips->replaceWith(QList<RouteSheetEntry> {});
        m_documents->replaceWith(QList<LinkedDocumentEntry> {});
    }
    Q_EMIT changed();
    Q_EMIT loaded();
    // Moving from an optional leaves it engaged, so answer still tells here whether this very load
    // succeeded. Testing the index alone would also accept one kept from an earlier load.
    if (m_index && answer)
        handleDeepLink();
}

QCoro::Task<> RouteSheetsPageState::rateTask(Guard alive)
{
    // Not read: the allowances are "—" until a later first load reads the rate.
    const std::optional<KmRateInfo> info = co_await read(service().rate(), zvTr(u"Impossible de charger le taux kilométrique."_s), { .name = u"rate"_s });
    if (!info || !alive)
        co_return;
    m_rate = *info;
    m_rateRead = true;
    Q_EMIT changed();
}

// Takes its own copy of the query and overwrites the range and paging; the copy lives in the
// coroutine, so the caller's query is untouched. One row per page is enough because only the total
// is used.
QCoro::Task<> RouteSheetsPageState::monthCountTask(Guard current, RouteSheetsQuery asked)
{
    // The figure counts the month's trips over the whole log, not the rows of the page on screen: the backend's
    // total for the month's range, with the party and search filters of the page.
    const auto month = periodRange(ThisMonth, QDate::currentDate());
    // The range always exists for ThisMonth. On 15 February 2024 it runs from 1 to 29 February,
    // whatever period the page filters on.
    asked.from = month->first;
    asked.to = month->second;
    asked.page = 1;
    asked.documentsPage = 1;
    asked.perPage = 1;
    try {
        const RouteSheetsIndex answer = co_await service().index(asked);
        if (!current)
            co_return;
        m_tripsThisMonth = int(answer.routeSheets.total);
        m_tripsRead = true;
        Q_EMIT changed();
    } catch (...) {
        // The main load reports failures; the figure is not read ("—") rather than an earlier count.
        if (current && m_tripsRead) {
            m_tripsRead = false;
            Q_EMIT changed();
        }
    }
}

// Climbs the parents to the nearest Quick item and asks whether it still sits in a window. A state
// with no such ancestor counts as shown, so its forms still open.
bool RouteSheetsPageState::pageShown() const
{
    for (const QObject* object = parent(); object; object = object->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(object))
            return item->window() != nullptr;
    }
    return true;
}

// Acts once per page, and creation wins over an edit id when both are set. A negative id means no
// edit was asked for. The trip is looked up among the loaded rows only, so one on another page of
// the list counts as not found.
void RouteSheetsPageState::handleDeepLink()
{
    if (m_deepLinkHandled)
        return;
    m_deepLinkHandled = true;
    if (m_create) {
        // A page already left (its route changed before the list came) opens no form over the next page. The form
        // comes after the frame that shows the trips.
        afterNextFrame(this, [this] {
            if (pageShown())
                (void)openForm(std::nullopt, false, true);
        });
        return;
    }
    if (m_editId < 0)
        return;
    const std::optional<RouteSheetEntry> found = tripById(m_editId);
    if (found) {
        // The entry is captured by value, since another load could replace the index before the
        // next frame.
        afterNextFrame(this, [this, entry = *found] {
            if (pageShown())
                (void)openForm(entry, false, true);
        });
        return;
    }
    // Deferred to the event loop so that the navigation does not run inside the load that is still
    // finishing; with this as context object, the timer call is dropped if the state is destroyed
    // first.
    QTimer::singleShot(0, this, [this] {
        toast(zvTr(u"Déplacement #{editId} introuvable dans la liste courante."_s, { { u"editId"_s, m_editId } }), ZvToasts::Warning);
        go(u"/route-sheets"_s);
    });
}

std::optional<RouteSheetEntry> RouteSheetsPageState::tripById(qint64 id) const
{
    if (!m_index)
        return std::nullopt;
    for (const RouteSheetEntry& entry : m_index->routeSheets.items) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

// Both bounds are inclusive calendar days. For LastMonth on 31 March 2024, the first of March goes
// back to 1 February and the end becomes 29 February; in January it lands in December of the
// previous year. All and Custom have no computed range.
std::optional<std::pair<QDate, QDate>> RouteSheetsPageState::periodRange(Period period, QDate today)
{
    switch (period) {
    case ThisMonth:
        return std::pair { QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth()) };
    case LastMonth: {
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        return std::pair { first, QDate(first.year(), first.month(), first.daysInMonth()) };
    }
    case ThisYear:
        return std::pair { QDate(today.year(), 1, 1), QDate(today.year(), 12, 31) };
    default:
        return std::nullopt;
    }
}

// A page number from the old filter may not exist under the new one, so both lists return to page
// 1. This must precede the load, which reads the page numbers when it builds its query.
void RouteSheetsPageState::resetPagesAndLoad()
{
    resetPage(1);
    m_documentsPage = 1;
    Q_EMIT changed();
    load();
}

// The bounds check relies on All being the lowest value and Custom the highest, and comes before
// the cast to the enum. Choosing Custom keeps the dates already set; All clears them.
void RouteSheetsPageState::setPeriod(int period)
{
    if (period < All || period > Custom)
        return;
    m_period = period;
    if (period != Custom) {
        const auto range = periodRange(Period(period), QDate::currentDate());
        m_from = range ? std::optional<QDate>(range->first) : std::nullopt;
        m_to = range ? std::optional<QDate>(range->second) : std::nullopt;
    }
    resetPagesAndLoad();
}

// Reversed dates are swapped: 20 May to 3 May becomes 3 May to 20 May. If either date is invalid,
// both bounds are dropped and the period becomes All, so a half-open range is never kept.
void RouteSheetsPageState::setRange(const QDate& from, const QDate& to)
{
    if (from.isValid() && to.isValid()) {
        m_from = std::min(from, to);
        m_to = std::max(from, to);
        m_period = Custom;
    } else {
        m_from.reset();
        m_to.reset();
        m_period = All;
    }
    resetPagesAndLoad();
}

void RouteSheetsPageState::setSearch(const QString& text)
{
    m_search = text;
    resetPagesAndLoad();
}

void RouteSheetsPageState::setPartyKey(const QString& key)
{
    m_partyKey = key;
    resetPagesAndLoad();
}

// Values below 1 become 1. The trips' page is left alone, but the whole index is read again
// because one answer carries both lists.
void RouteSheetsPageState::setDocumentsPage(int page)
{
    m_documentsPage = std::max(1, page);
    Q_EMIT changed();
    load();
}

int RouteSheetsPageState::tripsTotal() const
{
    return m_index ? int(m_index->routeSheets.total) : 0;
}

// The size the backend answered with wins over the one requested, which serves only before an
// answer or when the answered size is below 1.
int RouteSheetsPageState::tripsPerPage() const
{
    return m_index && m_index->routeSheets.perPage >= 1 ? int(m_index->routeSheets.perPage) : perPage();
}

int RouteSheetsPageState::documentsTotal() const
{
    return m_index ? int(m_index->documents.total) : 0;
}

int RouteSheetsPageState::documentsPerPage() const
{
    return m_index && m_index->documents.perPage > 0 ? int(m_index->documents.perPage) : 15;
}

// The prefixes keep a customer and a supplier with the same number apart, "c:7" and "s:7", and are
// what the two filter readers parse. The added search word lets a query match on the kind of
// party.
QVariantList RouteSheetsPageState::partyOptions() const
{
    QVariantList out;
    if (!m_index)
        return out;
    for (const RoutePartyOption& option : m_index->customers)
        out.append(QVariantMap { { u"value"_s, QString(u"c:"_s + QString::number(option.id)) }, { u"label"_s, option.label }, { u"icon"_s, u"users"_s },
            { u"search"_s, QString(option.label + u" client"_s) } });
    for (const RoutePartyOption& option : m_index->suppliers)
        out.append(QVariantMap { { u"value"_s, QString(u"s:"_s + QString::number(option.id)) }, { u"label"_s, option.label }, { u"icon"_s, u"truck"_s },
            { u"search"_s, QString(option.label + u" fournisseur"_s) } });
    return out;
}

QString RouteSheetsPageState::emptyMessage() const
{
    // Testing the start date is enough for the period, since the setters here set or clear both
    // bounds together.
    if (!m_search.trimmed().isEmpty() || !m_partyKey.isEmpty() || m_from)
        return zvTr(u"Aucun déplacement ne correspond à ces filtres."_s);
    return zvTr(u"Commencez à enregistrer vos déplacements professionnels."_s);
}

QString RouteSheetsPageState::tripsCountText() const
{
    const int total = tripsTotal();
    return zvTrCount(total, u"{total} entrée"_s, u"{total} entrées"_s, { { u"total"_s, total } });
}

double RouteSheetsPageState::totalDistance() const
{
    return m_index ? m_index->totalDistanceCombined : 0;
}

Decimal RouteSheetsPageState::totalAllowance() const
{
    return routeAllowance(totalDistance(), m_rate.rate);
}

// Prefers the series sent by the backend. Otherwise it is rebuilt from the rows at hand, which
// then covers just the loaded pages of the two lists.
RouteSeries RouteSheetsPageState::series() const
{
    if (m_index && !m_index->series.isEmpty())
        return m_index->series;
    if (!m_index)
        return {};
    return RouteSeries::fromEntries(m_index->routeSheets.items, m_index->documents.items);
}

double RouteSheetsPageState::averageMonthly() const
{
    return series().monthlyAverage(totalDistance());
}

double RouteSheetsPageState::documentsDistance() const
{
    return m_index ? m_index->totalDistanceDocuments : 0;
}

QString RouteSheetsPageState::distanceSubtitle() const
{
    return u"km "_s + (m_from ? zvTr(u"sur la période"_s) : zvTr(u"cette année"_s));
}

// The conditional binds more loosely than the plus signs, so the dash, symbol and unit together
// form the alternative to the full label.
QString RouteSheetsPageState::rateLabel() const
{
    // The card's amount is not read after a failed load either: its subtitle goes with it.
    return m_rateRead && !hasError() ? m_rate.rateLabel() : u"— "_s + m_rate.symbol + u"/km"_s;
}

QString RouteSheetsPageState::tripsSubtitle() const
{
    // Not read (no index, or its load failed): "—", never an average of 0 nor one of an earlier load.
    const QString average = m_index && !hasError() ? fmtDecimal(averageMonthly(), 0) : u"—"_s;
    return zvTr(u"moy. : {avgMonthly} km/mois"_s, { { u"avgMonthly"_s, average } });
}

QString RouteSheetsPageState::documentsSubtitle() const
{
    if (!m_index || hasError())
        return u"—"_s;
    const int count = documentsTotal();
    if (count <= 0)
        return zvTr(u"Aucun document lié"_s);
    return zvTrCount(count, u"{docsCount} document lié"_s, u"{docsCount} documents liés"_s, { { u"docsCount"_s, count } });
}

QVariantMap RouteSheetsPageState::chartData(const QString& range) const
{
    // Held in a local because points refers into it; binding to a member of a fresh call through
    // the conditional would risk a dangling reference. A range other than "month" or "year" gives
    // the current month's days.
    const RouteSeries current = series();
    const RouteSeries::Points& points = range == "month"_L1 ? current.monthly : range == "year"_L1 ? current.yearly : current.dailyThisMonth;
    QStringList keys;
    QVariantList values;
    // The two lists are filled in step, so the value at an index belongs to the key at that index.
    for (const auto& [key, value] : points) {
        keys.append(key);
        values.append(value);
    }
    return { { u"keys"_s, keys }, { u"values"_s, values } };
}

// ---- form, deletion, export ----

void RouteSheetsPageState::add()
{
    (void)openForm(std::nullopt, false, false);
}

void RouteSheetsPageState::edit(qint64 id)
{
    if (const auto entry = tripById(id))
        (void)openForm(*entry, false, false);
}

void RouteSheetsPageState::duplicate(qint64 id)
{
    if (const auto entry = tripById(id))
        (void)openForm(*entry, true, false);
}

// An installed opener stands in for the modal, and both give an optional result in which no value
// counts as not saved. The list is reloaded only after a save.
QCoro::Task<> RouteSheetsPageState::openForm(std::optional<RouteSheetEntry> entry, bool duplicate, bool thenGoToIndex)
{
    if (!context())
        co_return;
    const Guard self = guard();
    std::optional<bool> result;
    if (m_formOpener) {
        result = co_await m_formOpener(entry, duplicate);
    } else {
        RouteSheetFormInput input;
        input.customers = m_index ? m_index->customers : QList<RoutePartyOption>();
        input.suppliers = m_index ? m_index->suppliers : QList<RoutePartyOption>();
        input.rate = m_rate;
        input.entry = entry;
        input.duplicate = duplicate;
        result = co_await showRouteSheetModal(context(), service(), input);
    }
    if (!self)
        co_return;
    // Happens on cancel as well as on save, so a form opened from a create or edit route does not
    // leave the page on that route.
    if (thenGoToIndex)
        go(u"/route-sheets"_s);
    Q_EMIT formClosed(result.value_or(false));
    if (result.value_or(false))
        load();
}

void RouteSheetsPageState::remove(qint64 id)
{
    (void)removeTask(id);
}

// Works from a copied row, so the confirmation text stays valid even if a load replaces the index
// while the dialog is open. An id outside the loaded rows does nothing.
QCoro::Task<> RouteSheetsPageState::removeTask(qint64 id)
{
    const std::optional<RouteSheetEntry> entry = tripById(id);
    if (!entry)
        co_return;
    const Guard self = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer ce déplacement ?"_s;
    options.message = entry->party ? u"{party}\n{date} • {distance}"_s : u"Déplacement\n{date} • {distance}"_s;
    options.textValues = { { u"party"_s, entry->party ? entry->party->name : QString() }, { u"date"_s, opsDateSlash(entry->dateValue()) },
        { u"distance"_s, fmtKm(entry->distanceKm) } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool yes = co_await confirm(options);
    if (!yes || !self)
        co_return;
    // The service is copied into the closure, so the request does not depend on the page's own
    // instance. The action name includes the id, as in "delete:42", which keeps deletions of
    // different rows distinct.
    const std::optional<ApiAck> ack = co_await act([service = service(), id]() mutable { return service.remove(id); }, zvTr(u"Erreur lors de la suppression"_s),
        { .name = u"delete:%1"_s.arg(id), .success = zvTr(u"Déplacement supprimé."_s) });
    if (!ack)
        co_return;
    Q_EMIT removed();
    load();
}

// Sortable to the second: 5 March 2024 at 14:07:09 gives "cahier_route_20240305_140709", and the
// caller adds the extension.
QString RouteSheetsPageState::exportStem(const QDateTime& now)
{
    return u"cahier_route_"_s + now.toString(u"yyyyMMdd_HHmmss"_s);
}

void RouteSheetsPageState::exportAs(const QString& format)
{
    if (m_exporting)
        return;
    (void)exportTask(format);
}

// The answer's bytes, not the requested format, decide what happens: PDF content is opened, a JSON
// object is an error, and the rest is saved as CSV text. Only the date bounds are sent, so the
// party and search filters do not narrow the export.
QCoro::Task<> RouteSheetsPageState::exportTask(QString format)
{
    if (m_exporting || !context())
        co_return;
    const Guard self = guard();
    m_exporting = true;
    Q_EMIT changed();
    const QString stem = exportStem(QDateTime::currentDateTime());
    try {
        const QByteArray bytes = co_await service().exportFile(format, m_from, m_to);
        if (!self)
            co_return;
        if (bytes.size() >= 5 && bytes.startsWith("%PDF")) {
            // A PDF is opened as a PDF whatever was asked: its bytes are never read as text.
            openPdfBytes(bytes, stem + u".pdf"_s, context()->urlOpener());
        } else {
            // A JSON answer is the backend's refusal, not a log to save.
            const QJsonDocument json = QJsonDocument::fromJson(bytes);
            if (json.isObject()) {
                const QString message = json.object().value("message"_L1).toString();
                // Thrown to reach the handler below, so a refusal is reported by the same route as
                // a failed request. An empty message falls back to the general text.
                throw ApiException(422, message.isEmpty() ? zvTr(u"Impossible d'exporter le cahier de route."_s) : message);
            }
            // CSV text does not parse as a JSON object, so it passes the test above and arrives
            // here.
            QString text = QStringDecoder(QStringDecoder::Utf8).decode(bytes);
            while (text.startsWith(QChar(0xFEFF)))
                text.remove(0, 1);
            SaveFileDialog* dialog = &saveFileDialog();
            // The save puts the one byte-order mark back.
            const bool written = co_await saveTextFile(*dialog, text, stem + u".csv"_s);
            if (!self)
                co_return;
            if (written) {
                if (format == "pdf"_L1)
                    toast(zvTr(u"L'API mobile ne fournit pas de PDF : l'export CSV a été téléchargé."_s), ZvToasts::Info);
                else
                    toast(zvTr(u"Export CSV téléchargé."_s), ZvToasts::Success);
            }
        }
    } catch (...) {
        if (self)
            (void)report(std::current_exception(), zvTr(u"Impossible d'exporter le cahier de route."_s));
    }
    if (!self)
        co_return;
    m_exporting = false;
    Q_EMIT changed();
    // Also sent after a reported failure or a save that wrote nothing, so it means the attempt is
    // over, not that a file exists.
    Q_EMIT exported();
}

// Looks only at the linked documents now loaded; an unknown id navigates nowhere.
void RouteSheetsPageState::openDocument(qint64 id)
{
    if (!m_index)
        return;
    for (const LinkedDocumentEntry& entry : m_index->documents.items) {
        if (entry.id == id) {
            go(routeDocumentPath(entry));
            return;
        }
    }
}

#include "moc_route_sheets_page_state.cpp"
