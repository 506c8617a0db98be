/*
 * Reads a period's report snapshot, its stock movements and the stock at a date, and turns them
 * into maps and lists for QML. A change of period goes through load(), which on success starts
 * loadMoves(), loadSnapshot() if no stock rows are held, and then the detail pass. These loads
 * check after each wait that the page is alive and their answer still the newest before they touch
 * a member. The getters compute from the members on demand, so a new value shows only once
 * changed() is emitted. Exports work from the period, snapshot and stock date already held.
 */
#include "reports_page_state.h"

#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_file_dialogs.h"
#include "ui/components/overlays/zv_toasts.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// An absent value becomes an invalid QVariant, which QML sees as undefined, so it stays distinct
// from an empty text.
QVariant optionalText(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

// Keeps an amount that is not known apart from a real 0, which a plain value_or(0) would merge.
QVariant optionalNumber(const std::optional<double>& value)
{
    return value ? QVariant(*value) : QVariant();
}

/** The status of an ApiException, 0 for any other failure. */
int statusOf(const std::exception_ptr& failure)
{
    // An exception_ptr can be examined only by throwing it again. It must not be null; the callers
    // pass current_exception() taken inside a catch block.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        return error.statusCode();
    } catch (...) {
        return 0;
    }
}

QString stockNotice()
{
    return zvTr(u"Les données de stock ne sont pas encore exposées par l'API de l'application. Elles restent consultables sur la version web."_s);
}

} // namespace

// Members are initialized in declaration order, so m_chosenSnapshot is ready when
// m_appliedSnapshot copies it and both hold the same moment. Nothing is requested here; the first
// load waits for contextReady().
ReportsPageState::ReportsPageState(QObject* parent)
    : PageState(parent)
    , m_chosenSnapshot(QDateTime::currentDateTime())
    , m_appliedSnapshot(m_chosenSnapshot)
{
    const auto [from, to] = defaultRange(QDate::currentDate());
    m_from = from;
    m_to = to;
}

std::pair<QDate, QDate> ReportsPageState::defaultRange(const QDate& today)
{
    const QDate first(today.year(), today.month(), 1);
    // Going to the next month's first day and one day back gives the right length for any month:
    // for 15 February 2024, 1 March less a day is 29 February.
    return { first, first.addMonths(1).addDays(-1) };
}

void ReportsPageState::contextReady()
{
    load();
}

// Needs no request, since the snapshot carries the day, month and year series together and
// currentSeries() picks one. The early return avoids a changed() for nothing.
void ReportsPageState::setTurnoverMode(const QString& mode)
{
    if (mode == m_turnoverMode)
        return;
    m_turnoverMode = mode;
    Q_EMIT changed();
}

void ReportsPageState::setRange(const QDate& first, const QDate& last)
{
    if (first.isValid() && last.isValid()) {
        // The two ends may come in either order; they are stored sorted, so m_from is never after
        // m_to.
        m_from = std::min(first, last);
        m_to = std::max(first, last);
    } else {
        // One invalid end is enough to replace both; a valid other end is not kept.
        m_from = QDate(2020, 1, 1);
        m_to = QDate::currentDate();
    }
    Q_EMIT changed();
    load();
}

void ReportsPageState::reset()
{
    const auto [from, to] = defaultRange(QDate::currentDate());
    m_from = from;
    m_to = to;
    m_turnoverMode = u"month"_s;
    m_chosenSnapshot = QDateTime::currentDateTime();
    // load() reads the stock only when no rows are held, so dropping them here is what makes the
    // reset date take effect.
    m_snapshotRows.reset();
    Q_EMIT changed();
    load();
}

void ReportsPageState::retry()
{
    load();
}

void ReportsPageState::retryMovements()
{
    // Without a snapshot there is no period on show whose movements could be read again; retry()
    // is the way back then.
    if (m_snapshot)
        loadMoves();
}

namespace {

/** The snapshot of the period, read by a loader of its own. */
QCoro::Task<ReportsSnapshotPtr> readReports(Repositories* repos, QDate from, QDate to)
{
    // The loader lives in this coroutine's frame, so it outlasts the wait. The dates are taken by
    // value for the same reason.
    ReportsLoader loader(*repos);
    co_return co_await loader.load(from, to);
}

} // namespace

QCoro::Task<> ReportsPageState::load()
{
    // With no repositories the call ends without a signal or a change of state.
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // A 401 ends the session and gives no message. A reload of the period shown keeps its figures and says in a toast
    // that it failed; a new period's failure shows the error card in their place.
    const Period asked { m_from, m_to };
    // The task is kept rather than awaited at once: QCoro starts it immediately, so the guard can
    // be taken and changed() emitted while the request is under way.
    QCoro::Task<std::optional<ReportsSnapshotPtr>> loading
        = PageState::load(readReports(repos, m_from, m_to), zvTr(u"Impossible de charger les rapports."_s), { .how = m_shownPeriod.failureReport(asked) });
    const Guard generation = currentGeneration();
    const auto current = [generation]() { return generation.alive(); };
    Q_EMIT changed();
    const std::optional<ReportsSnapshotPtr> read = co_await std::move(loading);
    // A newer load or the end of the page makes this answer stale, and members must not be
    // touched.
    if (!current())
        co_return;
    if (!read) {
        // Figures of another period must not stay under the dates now chosen. If the failed load
        // was for the period already shown, they are kept.
        if (hasError() && !m_shownPeriod.holds(asked))
            forgetPeriod();
        Q_EMIT changed();
        Q_EMIT loaded();
        co_return;
    }
    const ReportsSnapshotPtr snapshot = *read;
    m_snapshot = snapshot;
    // Records the period asked for at the start, which is the one these figures belong to.
    m_shownPeriod.set(asked);
    // A franchise snapshot gets no detail pass, so there is nothing to wait for. Otherwise the
    // flag holds back the two VAT exports until the pass ends.
    m_detailsLoading = !snapshot->franchise;
    Q_EMIT changed();
    Q_EMIT loaded();

    // Not awaited, so the movements are read alongside the detail pass. They follow the period and
    // are read again after each successful load.
    loadMoves();
    // The stock depends on its own date and not on the period, so rows already held are kept.
    // After a failed read there are none, and the next load tries again.
    if (!m_snapshotRows)
        loadSnapshot();

    if (!snapshot->franchise) {
        // The pass works on the same snapshot object that m_snapshot points to, so each changed()
        // from the callback lets the getters show what has been filled in so far. The current
        // check lets it stop once a newer load has begun.
        co_await ReportsLoader::loadDetails(repos->documents, snapshot, current, [this, current]() {
            if (current())
                Q_EMIT changed();
        });
        if (!current())
            co_return;
        m_detailsLoading = false;
        Q_EMIT changed();
        Q_EMIT detailsLoaded();
    }
}

// Emits nothing itself; load() emits changed() afterwards. The stock rows stay, as they belong to
// a date and not to the period.
void ReportsPageState::forgetPeriod()
{
    m_snapshot.reset();
    m_shownPeriod.clear();
    m_detailsLoading = false;
    // The movements read for the earlier period go too, and one on its way for it is dropped.
    ++m_movesGeneration;
    m_movements.reset();
    m_movementsLoading = false;
    m_movementsError.reset();
}

QCoro::Task<> ReportsPageState::loadMoves()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // Each call takes the next number, and an answer is applied only if its number is still the
    // latest. With calls 1 and 2 under way, the answer to 1 is dropped even if it comes last.
    const quint64 generation = ++m_movesGeneration;
    const Guard self = guard();
    m_movementsLoading = true;
    m_movementsError.reset();
    Q_EMIT changed();
    try {
        const QList<StockMovement> rows = co_await repos->stock.movements(m_from.startOfDay(), m_to.startOfDay());
        // The guard is tested first: if the page is gone, reading m_movesGeneration would touch a
        // destroyed object.
        if (!self || m_movesGeneration != generation)
            co_return;
        m_movements = rows;
        m_movementsLoading = false;
        m_stockApiMissing = false;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self || m_movesGeneration != generation)
            co_return;
        // Clears the rows of the earlier read, so hasMovements() is false next to an error.
        m_movements.reset();
        m_movementsLoading = false;
        // A 404 is taken as the stock service being absent, which sets a flag instead of an error
        // text. The flag is shared with loadSnapshot(), and a successful read by either clears it.
        if (statusOf(failure) == 404) {
            m_stockApiMissing = true;
        } else if (const std::optional<QString> message
            = report(failure, zvTr(u"Impossible de charger les mouvements de stock."_s), PageContext::Report::Quiet)) {
            m_movementsError = message; // a 401 ends the session and gives none
        }
    }
    Q_EMIT changed();
    Q_EMIT movementsLoaded();
}

QCoro::Task<> ReportsPageState::loadSnapshot()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const quint64 generation = ++m_snapshotGeneration;
    const Guard self = guard();
    // The date is copied because the user may choose another one during the wait; the rows must be
    // labelled with the date they were read for.
    const QDateTime date = m_chosenSnapshot;
    m_snapshotLoading = true;
    m_snapshotError.reset();
    Q_EMIT changed();
    try {
        const QList<StockSnapshotRow> rows = co_await repos->stock.snapshot(date);
        if (!self || m_snapshotGeneration != generation)
            co_return;
        m_snapshotRows = rows;
        // Moves only on success, so after a failure the applied date is still that of the last
        // stock read.
        m_appliedSnapshot = date;
        m_snapshotLoading = false;
        m_stockApiMissing = false;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self || m_snapshotGeneration != generation)
            co_return;
        m_snapshotRows.reset();
        m_snapshotLoading = false;
        if (statusOf(failure) == 404) {
            m_stockApiMissing = true;
        } else if (const std::optional<QString> message = report(failure, zvTr(u"Impossible de charger l'état du stock."_s), PageContext::Report::Quiet)) {
            m_snapshotError = message; // a 401 ends the session and gives none
        }
    }
    Q_EMIT changed();
    Q_EMIT snapshotLoaded();
}

void ReportsPageState::setSnapshotDate(const QDate& date)
{
    // Choosing the day already held changes nothing, so the initial value keeps its time of day;
    // another day is stored as its start.
    if (!date.isValid() || date == m_chosenSnapshot.date())
        return;
    m_chosenSnapshot = date.startOfDay();
    Q_EMIT changed();
}

void ReportsPageState::applySnapshot()
{
    // The stock is read only beside a report snapshot; before the first one, load() starts this
    // read itself.
    if (m_snapshot)
        loadSnapshot();
}

TurnoverSeries ReportsPageState::currentSeries() const
{
    if (!m_snapshot)
        return {};
    if (m_turnoverMode == u"thismonth"_s)
        return m_snapshot->days;
    if (m_turnoverMode == u"year"_s)
        return m_snapshot->years;
    // Any other mode, not just "month", gives the months.
    return m_snapshot->months;
}

QVariantMap ReportsPageState::series() const
{
    const TurnoverSeries s = currentSeries();
    QVariantList sales;
    QVariantList purchases;
    for (double v : s.sales)
        sales.append(v);
    for (double v : s.purchases)
        purchases.append(v);
    return { { u"labels"_s, s.labels }, { u"sales"_s, sales }, { u"purchases"_s, purchases } };
}

int ReportsPageState::franchisePercent(double threshold, double turnover)
{
    // Avoids a division by zero when there is no threshold.
    if (threshold <= 0)
        return 0;
    // Clamped before rounding: 15000 of 37500 gives 40, and 50000 of 37500 gives 133.3, cut to
    // 100.
    return int(std::lround(std::clamp(turnover / threshold * 100.0, 0.0, 100.0)));
}

QVariantMap ReportsPageState::kpis() const
{
    if (!m_snapshot)
        return {};
    const ReportsSnapshot& s = *m_snapshot;
    // Never negative: past the threshold, nothing is left.
    const double left = std::max(0.0, s.franchiseThreshold - s.franchiseYearHt);
    // A document whose detail could not be read leaves the VAT figures not read: null, shown "—".
    const auto vat = [&s](double value) { return s.detailsMissing ? QVariant::fromValue(nullptr) : QVariant(value); };
    return { { u"salesTax"_s, vat(s.salesTax()) }, { u"purchasesTax"_s, vat(s.purchasesTax()) }, { u"netVat"_s, vat(s.netVat()) },
        { u"transactions"_s, int(s.transactions.size()) }, { u"threshold"_s, s.franchiseThreshold }, { u"yearHt"_s, s.franchiseYearHt },
        { u"percent"_s, franchisePercent(s.franchiseThreshold, s.franchiseYearHt) }, { u"left"_s, left } };
}

QVariantMap ReportsPageState::paymentIcon(const QString& label)
{
    // Matching is on the lower-cased label and by substring, so "Carte bancaire" matches "carte".
    // The words go through fromUtf8 because "espèces" is not plain ASCII.
    const QString l = label.toLower();
    const auto any = [&l](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&l](const char* w) { return l.contains(QString::fromUtf8(w)); });
    };
    // The groups are tried in order and the first match wins: "Bank card" gets the card icon
    // because the card words are tested before "bank". A new group's place therefore matters.
    if (any({ "cash", "espèces", "comptant" })) // i18n-kept: a payment method matched
        return { { u"style"_s, u"solid"_s }, { u"code"_s, 0xF0D6 } };
    if (any({ "card", "carte", "bancontact", "visa", "mastercard" }))
        return { { u"style"_s, u"regular"_s }, { u"code"_s, 0xF09D } };
    if (any({ "bank", "virement", "transfer" }))
        return { { u"style"_s, u"solid"_s }, { u"code"_s, 0xF19C } };
    if (any({ "paypal" }))
        return { { u"style"_s, u"brands"_s }, { u"code"_s, 0xF1ED } };
    return { { u"style"_s, u"solid"_s }, { u"code"_s, 0xF4B9 } };
}

QVariantList ReportsPageState::txRows() const
{
    QVariantList out;
    if (!m_snapshot)
        return out;
    for (const ReportTxRow& row : m_snapshot->txRows)
        out.append(QVariantMap {
            { u"label"_s, row.label }, { u"count"_s, row.count }, { u"sum"_s, row.sum }, { u"share"_s, row.share }, { u"icon"_s, paymentIcon(row.label) } });
    return out;
}

QString ReportsPageState::docPath(const ReportDoc& doc)
{
    const QString slug = doc.typeSlug && !doc.typeSlug->isEmpty() ? *doc.typeSlug : u"invoices"_s;
    // The token is preferred to the id. With id 42, no token and no slug, the path is
    // /documents/invoices/42.
    const QString key = doc.token && !doc.token->isEmpty() ? *doc.token : QString::number(doc.id);
    return u"/documents/"_s + slug + u'/' + key;
}

QVariantList ReportsPageState::docsValue(const QList<ReportDocPtr>& docs) const
{
    QVariantList out;
    out.reserve(docs.size());
    for (const ReportDocPtr& doc : docs) {
        QString party;
        // A document with both ids links to its customer; one with neither gets an empty path.
        if (doc->customerId)
            party = u"/customers/"_s + QString::number(*doc->customerId);
        else if (doc->supplierId)
            party = u"/suppliers/"_s + QString::number(*doc->supplierId);
        const QString name = doc->partyName.value_or(QString()).trimmed();
        // The amount and tax of a purchase are given when the detail supplied them or when the VAT
        // is not recoverable, as the document can then answer without them. Otherwise they stay
        // undefined in QML, not 0.
        out.append(QVariantMap { { u"id"_s, doc->id }, { u"number"_s, doc->number },
            { u"date"_s, doc->date ? opsDateSlash(*doc->date, OpsYear::FourDigits) : QString() }, { u"total"_s, doc->total },
            { u"ht"_s, optionalNumber(doc->ht) }, { u"tax"_s, optionalNumber(doc->tax) },
            { u"purchaseHt"_s, doc->ht || doc->vatNotRecoverable() ? QVariant(doc->purchaseHt()) : QVariant() },
            { u"purchaseTax"_s, doc->tax || doc->vatNotRecoverable() ? QVariant(doc->purchaseTax()) : QVariant() },
            { u"partyName"_s, name.isEmpty() ? u"?"_s : name },
            { u"partyLogo"_s, optionalText(doc->partyLogo.has_value() ? opsAbsUrl(*doc->partyLogo) : std::nullopt) }, { u"partyPath"_s, party },
            { u"docPath"_s, docPath(*doc) } });
    }
    return out;
}

QVariantList ReportsPageState::salesDocs() const
{
    return m_snapshot ? docsValue(m_snapshot->sales) : QVariantList();
}

QVariantList ReportsPageState::purchaseDocs() const
{
    return m_snapshot ? docsValue(m_snapshot->purchases) : QVariantList();
}

QVariantMap ReportsPageState::vatTotals() const
{
    if (!m_snapshot)
        return {};
    const ReportsSnapshot& s = *m_snapshot;
    return { { u"salesHt"_s, s.salesHt() }, { u"salesTax"_s, s.salesTax() }, { u"salesTtc"_s, s.salesTtc() }, { u"purchasesHt"_s, s.purchasesHt() },
        { u"purchasesTax"_s, s.purchasesTax() }, { u"purchasesTtc"_s, s.purchasesTtc() }, { u"txTotal"_s, s.txTotal() },
        { u"txCount"_s, int(s.transactions.size()) } };
}

QVariantList ReportsPageState::movementsValue() const
{
    QVariantList out;
    // The list is empty both before a read and when the period has no movements; hasMovements()
    // tells the two apart.
    if (!m_movements)
        return out;
    for (const StockMovement& move : *m_movements) {
        // Stays invalid, and so undefined in QML, for a movement tied to no document.
        QVariant docPath;
        if (move.documentNumber || move.documentId) {
            const QString slug = move.documentTypeSlug && !move.documentTypeSlug->isEmpty() ? *move.documentTypeSlug : u"invoices"_s;
            const QString key = move.documentToken && !move.documentToken->isEmpty() ? *move.documentToken : QString::number(move.documentId.value_or(0));
            docPath = QString(u"/documents/"_s + slug + u'/' + key);
        }
        // The document's own number comes first, then its id as in "#42", then an empty text.
        const QString number = move.documentNumber && !move.documentNumber->isEmpty() ? *move.documentNumber
            : move.documentId                                                         ? u"#"_s + QString::number(*move.documentId)
                                                                                      : QString();
        out.append(QVariantMap { { u"date"_s, move.date ? opsDateSlash(*move.date) : QString() }, { u"entry"_s, move.isAddition() },
            { u"quantity"_s, ReportsShared::num(move.quantity) }, { u"reason"_s, move.reason && !move.reason->isEmpty() ? *move.reason : u"-"_s },
            { u"productName"_s, move.productName && !move.productName->isEmpty() ? *move.productName : u"-"_s },
            { u"productPath"_s, move.productId ? u"/products/"_s + QString::number(*move.productId) + u"/edit"_s : QString() },
            { u"docLabel"_s, move.documentTypeLabel.value_or(QString()) }, { u"docNumber"_s, number }, { u"docPath"_s, docPath } });
    }
    return out;
}

QVariantList ReportsPageState::snapshotRowsValue() const
{
    QVariantList out;
    // An empty list can also mean that nothing is loaded; hasSnapshotRows() makes the difference.
    if (!m_snapshotRows)
        return out;
    for (const StockSnapshotRow& row : *m_snapshotRows)
        out.append(QVariantMap { { u"productName"_s, row.productName && !row.productName->isEmpty() ? *row.productName : u"-"_s },
            { u"productPath"_s, row.productId ? u"/products/"_s + QString::number(*row.productId) + u"/edit"_s : QString() },
            { u"sku"_s, row.sku && !row.sku->isEmpty() ? *row.sku : u"-"_s }, { u"quantity"_s, ReportsShared::num(row.quantity) },
            { u"value"_s, opsMoney(row.value) } });
    return out;
}

void ReportsPageState::exportCsv(const QString& kind)
{
    if (!m_snapshot)
        return;
    // The CSV is built here, before any wait, so a later load cannot change what is saved. The two
    // VAT tables are skipped while details are still arriving, since their amounts would be
    // incomplete; a skipped or unknown kind emits no exported().
    const ReportsSnapshot& s = *m_snapshot;
    if (kind == u"turnover"_s)
        saveCsv(ReportsShared::csvTurnover(s));
    else if (kind == u"transactions"_s)
        saveCsv(ReportsShared::csvTransactions(s));
    else if (kind == u"sales"_s && !m_detailsLoading)
        saveCsv(ReportsShared::csvSalesVat(s));
    else if (kind == u"purchases"_s && !m_detailsLoading)
        saveCsv(ReportsShared::csvPurchasesVat(s));
}

QCoro::Task<> ReportsPageState::saveCsv(ReportCsv csv)
{
    // The CSV is taken by value because the caller returns at the first wait. The guard is handed
    // on so that the helper can tell whether the page still exists.
    const Guard self = guard();
    co_await ReportsShared::saveCsv(context(), saveFileDialog(), std::move(csv), [self]() { return self.alive(); });
    if (self)
        Q_EMIT exported();
}

QString ReportsPageState::stockFileName(const QString& kind, const QString& format, const QDateTime& now, QDate from, QDate to, QDate applied)
{
    using ReportsShared::ymd;
    // A PDF is named after the moment of export, so two exports a second apart get different
    // names; a CSV is named after the period or stock date it covers. Any kind but "stock_moves"
    // counts as the stock state.
    if (format == u"pdf"_s) {
        const QString base = kind == u"stock_moves"_s ? u"mouvements_stock"_s : u"etat_stock"_s;
        return base + u'_' + ymd(now.date()) + u'_' + now.time().toString(u"HHmmss"_s) + u".pdf"_s;
    }
    if (kind == u"stock_moves"_s)
        return u"mouvements_stock_"_s + ymd(from) + u'-' + ymd(to) + u".csv"_s;
    return u"etat_stock_"_s + ymd(applied) + u".csv"_s;
}

void ReportsPageState::exportStock(const QString& kind, const QString& format)
{
    stockExportTask(kind, format);
}

QCoro::Task<> ReportsPageState::stockExportTask(QString kind, QString format)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard self = guard();
    // The name is fixed before the request and from the same dates, so a change of period during
    // the download cannot make them disagree. The applied stock date is used, not one chosen but
    // not yet applied.
    const QString name = stockFileName(kind, format, QDateTime::currentDateTime(), m_from, m_to, m_appliedSnapshot.date());
    try {
        const QByteArray bytes = co_await repos->stock.exportReport(kind, format, m_from.startOfDay(), m_to.startOfDay(), m_appliedSnapshot);
        if (!self)
            co_return;
        const QString path = co_await saveBytesFileImpl(saveFileDialog(), bytes, name, format == u"pdf"_s ? u"application/pdf"_s : u"text/csv"_s);
        if (!self)
            co_return;
        // An empty path means no file was written, so no success is announced.
        if (!path.isEmpty())
            toast(zvTr(u"Export enregistré : {file}"_s, { { u"file"_s, name } }), ZvToasts::Success);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self)
            co_return;
        // A missing stock service gets an information toast pointing to the web version; other
        // failures go through report().
        if (statusOf(failure) == 404)
            toast(stockNotice(), ZvToasts::Info);
        else
            report(failure, zvTr(u"Impossible d'enregistrer le fichier."_s));
    }
    // Reached after success, cancellation and failure alike, so a listener can end its busy state
    // in each case.
    if (self)
        Q_EMIT exported();
}

#include "moc_reports_page_state.cpp"
