/*
 * Loads the dashboard's feeds for a period, keeps the latest answer of each and tells the cards
 * what changed. load() starts a new generation and one coroutine per feed; each stores its answer
 * only while its guard says that its load is the newest, then marks its block with touch(), and
 * notify() turns the marked blocks into signals. The sales analytics run beside the load and are
 * cached for the whole process. The controller may go away during any co_await, so a guard has to
 * be tested before its members are used again.
 */
#include "dashboard_data_controller.h"

#include "app/formats/zv_formats.h"
#include "core/api_exception.h"
#include "core/app_session.h"
#include "core/i18n.h"
#include "core/platform/prefs.h"
#include "core/zv_i18n.h"
#include "data/models/record_lists.h"
#include "data/repositories/repositories.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QDateTime>
#include <QHash>
#include <QLoggingCategory>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Only warnings and above are logged by default, so the debug notes about failed reads stay silent
// until this category is enabled.
Q_LOGGING_CATEGORY(lcDashboard, "orvantis.dashboard", QtWarningMsg)

namespace {

/** What one application run keeps between dashboards: analytics by period, lines, customers and products, all of one
 *  backend, user and shop (forgotten when any changes, so a shop never sees another one's figures). */
struct DashboardCaches {
    // The backend, user and shop that all the other fields belong to.
    QString scope;
    // Keyed by rangeKey(); the date beside each result is when it was stored, which
    // loadAnalytics() uses to judge its age.
    QHash<QString, std::pair<QDateTime, SalesAnalytics>> analytics;
    // Lines by document id. They have no age limit and stay until the scope changes or
    // clearCaches() is called.
    QHash<qint64, QList<DocumentLine>> lines;
    // Without a value the customers have not been read; an empty hash inside means that they were
    // read and there are none, and that is not asked again.
    std::optional<QHash<qint64, Customer>> customers;
    std::optional<QHash<qint64, Product>> products;
};

// One instance for the process, with no lock, so it is to be used from one thread only.
DashboardCaches& sharedCaches()
{
    static DashboardCaches caches;
    return caches;
}

// Gives the caches of a scope and empties them first when they belong to another one. Only one
// scope is kept: going from shop A to B and back to A reads everything again. Call it anew after a
// co_await rather than keep the reference, because the scope may have changed in between.
DashboardCaches& cachesFor(const QString& scope)
{
    DashboardCaches& caches = sharedCaches();
    if (caches.scope != scope) {
        caches = DashboardCaches {};
        caches.scope = scope;
    }
    return caches;
}

QDateTime midnight(QDate date)
{
    return QDateTime(date, QTime(0, 0));
}

// Both ends in full, so each pair of dates has its own key: 1 to 31 March 2024 gives
// "2024-03-01T00:00:00.000_2024-03-31T00:00:00.000".
QString rangeKey(QDate start, QDate end)
{
    return midnight(start).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s) + u'_' + midnight(end).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
}

/** The line fetching of one analytics run: the queue the four workers share, what they fetched and what failed. */
struct LinesRun {
    // Document ids still to be read. A worker takes its id out before it awaits anything, so no
    // two workers read the same document.
    QList<qint64> queue;
    QHash<qint64, QList<DocumentLine>> result;
    // Kept until all the workers have ended, when loadAnalytics() reports them. A document that
    // failed has no entry in `result`.
    std::vector<std::exception_ptr> failures;
};

// One of several coroutines that empty the same queue. The parameters are taken by value because
// the coroutine is suspended during requests, and a reference to something of the caller's could
// dangle by then.
QCoro::Task<> fetchLinesWorker(
    const DashboardController* self, PageState::Guard current, Repositories* repositories, std::shared_ptr<LinesRun> run, QString scope)
{
    // Until the queue is empty, a newer load started, the dashboard went or was disposed.
    while (!run->queue.isEmpty() && current && !self->isDisposed()) {
        // The loop's condition tests the guard before `self`, since `self` may no longer exist
        // once the guard is false.
        const qint64 id = run->queue.takeFirst();
        DashboardCaches& caches = cachesFor(scope);
        if (const auto cached = caches.lines.constFind(id); cached != caches.lines.constEnd()) {
            run->result.insert(id, *cached);
            continue;
        }
        try {
            QList<DocumentLine> lines = co_await repositories->documents.lines(id);
            // The scope is checked again after the await, so these lines are filed under their own
            // scope even if another one came up meanwhile. The cache takes its copy before the
            // list is moved into the result.
            cachesFor(scope).lines.insert(id, lines);
            run->result.insert(id, std::move(lines));
        } catch (const std::exception& error) {
            qCDebug(lcDashboard).noquote() << u"dashboard lines %1: %2"_s.arg(id).arg(QString::fromUtf8(error.what()));
            // A failed document does not end the worker: the loop goes on with the next id.
            run->failures.push_back(std::current_exception());
        }
    }
}

// The customers by id, from one page of at most 500; a customer outside that page is absent from
// the map. A failure is only logged and gives an empty map that is not cached, so the analytics
// still go on and the next run asks again.
QCoro::Task<QHash<qint64, Customer>> customersOf(Repositories* repositories, QString scope)
{
    if (const auto& cached = cachesFor(scope).customers)
        co_return *cached;
    try {
        CustomerListOptions options;
        options.perPage = 500;
        const Paginated<Customer> page = co_await repositories->customers.list(options);
        QHash<qint64, Customer> map;
        for (const Customer& customer : page.items)
            map.insert(customer.id, customer);
        cachesFor(scope).customers = map;
        co_return map;
    } catch (const std::exception& error) {
        qCDebug(lcDashboard).noquote() << u"dashboard customers: "_s + QString::fromUtf8(error.what());
        co_return {};
    }
}

// Follows the same course as customersOf(): one page of 500, cached on success, an empty map that
// is not cached on failure.
QCoro::Task<QHash<qint64, Product>> productsOf(Repositories* repositories, QString scope)
{
    if (const auto& cached = cachesFor(scope).products)
        co_return *cached;
    try {
        ProductListOptions options;
        options.perPage = 500;
        const Paginated<Product> page = co_await repositories->products.list(options);
        QHash<qint64, Product> map;
        for (const Product& product : page.items)
            map.insert(product.id, product);
        cachesFor(scope).products = map;
        co_return map;
    } catch (const std::exception& error) {
        qCDebug(lcDashboard).noquote() << u"dashboard products: "_s + QString::fromUtf8(error.what());
        co_return {};
    }
}

} // namespace

// Takes the absolute value first, so the sign a record was stored with does not matter: 50 and -50
// both count as -50 for an expense or cash out, and as 50 otherwise. load() adds these up into the
// period's total.
double dashboardSignedAmount(const Transaction& transaction)
{
    const double magnitude = std::abs(transaction.amountPaid);
    const bool out = transaction.isExpense || transaction.cashDirection.value_or(QString()) == "out"_L1;
    return out ? -magnitude : magnitude;
}

DashboardController::DashboardController(QObject* parent)
    : PageState(parent)
{
    m_end = QDate::currentDate();
    // Thirty days with both ends counted: on 30 June the period starts on 1 June.
    m_start = m_end.addDays(-29);
}

DashboardController::~DashboardController()
{
    m_disposed = true;
}

// ---- inputs ----

void DashboardController::contextReady()
{
    // init() sets the flag before its first await, so a second call cannot start another first
    // load.
    if (!m_started)
        init();
}

void DashboardController::setShopKey(const QVariant& key)
{
    if (key == m_shopKey)
        return;
    m_shopKey = key;
    Q_EMIT inputsChanged();
    // Only the caches' scope follows: the shell builds the page anew for another shop, so loading
    // here would read every feed a second time (the page that is leaving reading the new shop's).
}

QString DashboardController::scope() const
{
    // The caches belong to one backend, one user and one shop: another account or backend never reads them.
    const Repositories* all = repositories();
    const AppSession* signedIn = session();
    const QString backend = all ? all->client.baseUrl() : QString();
    const QString user = signedIn ? QString::number(signedIn->user().value(u"id"_s).toInteger()) : QString();
    // With backend B, user 7 and no shop chosen this gives "B|7|-". Without a session the user
    // part is empty.
    return backend + u'|' + user + u'|' + (m_shopKey.isNull() ? u"-"_s : m_shopKey.toString());
}

// Drops values that would mislead if they stayed after a failed read. Only three blocks have
// something to clear here, yet all the given blocks are marked as changed, which is why
// forgetPeriod() can end with this call.
void DashboardController::forget(Blocks blocks)
{
    if (blocks & Block::TodaySales)
        m_todaySales.reset();
    if (blocks & Block::Transactions)
        m_transactionsTotal.reset();
    if (blocks & Block::InvoiceCount)
        m_invoiceCount.reset();
    touch(blocks);
}

// Drops the figures that belong to one period, for when the read of another period fails. The
// transactions' total and the invoice count are cleared by the forget() at the end.
void DashboardController::forgetPeriod(Blocks blocks)
{
    if (blocks & Block::Summary)
        m_summary.reset();
    if (blocks & Block::Financials)
        m_financials.reset();
    if (blocks & Block::PreviousFinancials)
        m_previousFinancials.reset();
    if (blocks & Block::Transactions)
        m_recentTransactions.clear(); // the rows too, not the total alone
    forget(blocks);
}

// Records or clears a feed's failure under its key, and marks the block only when the set really
// changes, so a feed that keeps succeeding signals nothing. Jobs without a failKey, such as the
// summary, arrive with an empty key and are ignored.
void DashboardController::markFailed(const QString& key, bool failed)
{
    if (key.isEmpty() || m_failed.contains(key) == failed)
        return;
    if (failed)
        m_failed.insert(key);
    else
        m_failed.remove(key);
    touch(Block::Failed);
}

// Returns to the state before any load. The analytics count as loading rather than empty, and the
// shown period is cleared so that the next load is treated as a new period. The chart choices
// stay.
void DashboardController::resetBlocks()
{
    m_summary.reset();
    m_financials.reset();
    m_previousFinancials.reset();
    m_todaySales.reset();
    m_bankStatus.reset();
    m_transactionsMeta.reset();
    m_recentTransactions.clear();
    m_unpaidInvoices.clear();
    m_transactionsTotal.reset();
    m_invoiceCount.reset();
    m_analytics = {};
    m_analyticsLoading = true;
    m_todoFeed.reset();
    m_agendaFeed.reset();
    m_vatFeed.reset();
    m_creditsFeed.reset();
    m_paymentPlansFeed.reset();
    m_fixedChargesFeed.reset();
    m_forbidden.clear();
    m_failed.clear();
    m_shownPeriod.clear();
    setError(std::nullopt);
    // Language is left out because the texts' language has not changed; all the blocks with data
    // are marked anyway.
    touch(allBlocks() & ~Blocks(Block::Language));
}

// Announces the marked blocks: first each block's own signal, then the derived readers, then
// changed(). The marks are taken and emptied before anything is emitted, so a block that a slot
// marks during the emission waits for the next notification instead of being lost. After disposal
// the marks are dropped in silence.
void DashboardController::notify()
{
    const Blocks dirty = std::exchange(m_dirty, {});
    if (m_disposed || !dirty)
        return;
    // A follower may start another notification from its slot: this one's blocks come back after it.
    const Blocks outer = std::exchange(m_changes, dirty);
    const bool everything = dirty.testFlag(Block::Language);
    // A language mark matches every block, so all the signals below go out.
    const auto any = [dirty, everything](Blocks blocks) { return everything || (dirty & blocks); };
    // A new block with its own signal needs a line here, or its readers hear nothing but
    // changed(). Loading and Error have no pair and are announced that way.
    const std::pair<Block, void (DashboardController::*)()> notifiers[] = {
        { Block::Period, &DashboardController::periodChanged },
        { Block::Generation, &DashboardController::generationChanged },
        { Block::Summary, &DashboardController::summaryChanged },
        { Block::Financials, &DashboardController::financialsChanged },
        { Block::PreviousFinancials, &DashboardController::previousFinancialsChanged },
        { Block::TodaySales, &DashboardController::todaySalesChanged },
        { Block::BankStatus, &DashboardController::bankStatusChanged },
        { Block::TransactionsMeta, &DashboardController::transactionsMetaChanged },
        { Block::Transactions, &DashboardController::transactionsChanged },
        { Block::UnpaidInvoices, &DashboardController::unpaidInvoicesChanged },
        { Block::InvoiceCount, &DashboardController::invoiceCountChanged },
        { Block::Todo, &DashboardController::todoFeedChanged },
        { Block::Agenda, &DashboardController::agendaFeedChanged },
        { Block::Vat, &DashboardController::vatFeedChanged },
        { Block::Credits, &DashboardController::creditsChanged },
        { Block::PaymentPlans, &DashboardController::paymentPlansChanged },
        { Block::FixedCharges, &DashboardController::fixedChargesChanged },
        { Block::Forbidden, &DashboardController::forbiddenChanged },
        { Block::Failed, &DashboardController::failedChanged },
        { Block::Analytics, &DashboardController::analyticsChanged },
        { Block::ChartType, &DashboardController::chartTypeChanged },
        { Block::ChartTab, &DashboardController::chartTabChanged },
        { Block::DistributionType, &DashboardController::distributionTypeChanged },
    };
    for (const auto& [block, signal] : notifiers) {
        if (any(block))
            Q_EMIT(this->*signal)();
    }
    // The derived readers: the chart of the period and the treasury.
    if (any(Block::Period | Block::Summary | Block::Financials))
        Q_EMIT chartSeriesChanged();
    // These are the blocks treasuryTotal() reads; a source added there belongs here too.
    if (any(Block::BankStatus | Block::TransactionsMeta | Block::Summary))
        Q_EMIT treasuryChanged();
    Q_EMIT changed();
    m_changes = outer;
}

void DashboardController::retranslate()
{
    // The texts the cards show follow the interface's language.
    touch(Block::Language);
    notify();
}

// ---- the period ----

QString DashboardController::periodText() const
{
    return ZvFormats::dateDash(m_start) + u" - "_s + ZvFormats::dateDash(m_end);
}

// The range of the same length that ends the day before `start`. For 1 to 30 June, `days` is 29,
// so the result is 2 to 31 May, thirty days again.
ZvDateRange DashboardController::previousRangeOf(QDate start, QDate end)
{
    const qint64 days = start.daysTo(end);
    const QDate last = start.addDays(-1);
    return { last.addDays(-days), last };
}

// Counts the days between the ends: in 2023, 1 January to 1 March is 59 and gives days, while 1
// January to 2 March is 60 and gives months.
QString DashboardController::groupByOf(QDate start, QDate end)
{
    return start.daysTo(end) < 60 ? u"day"_s : u"month"_s;
}

// An invalid range is read as everything from 1 January 2020 to today.
ZvDateRange DashboardController::effectiveRange(const ZvDateRange& range, QDate today)
{
    if (range.isValid())
        return range;
    return { QDate(2020, 1, 1), today };
}

// ---- readers ----

QStringList DashboardController::forbiddenList() const
{
    // A set has no stable order; sorting makes equal sets give equal lists.
    QStringList keys(m_forbidden.cbegin(), m_forbidden.cend());
    keys.sort();
    return keys;
}

QStringList DashboardController::failedList() const
{
    QStringList keys(m_failed.cbegin(), m_failed.cend());
    keys.sort();
    return keys;
}

ChartSeries DashboardController::chartSeries() const
{
    // The financial report's charts win over the summary's. With neither loaded, the series is
    // built from empty charts.
    DashboardCharts charts;
    if (m_financials)
        charts = m_financials->charts;
    else if (m_summary)
        charts = m_summary->charts;
    // The grouping named by the report goes with its points, so it comes before the one worked out
    // from the period's length.
    const QString groupBy = m_financials && m_financials->charts.groupBy ? *m_financials->charts.groupBy : chartGroupBy();
    const QString locale = context() ? context()->i18n().intlLocale() : u"fr_BE"_s;
    return ChartSeries::build(charts, groupBy, m_start, m_end, locale);
}

// Bank and cash are chosen separately, each from the first source that has it. If the bank status
// has no total and the transactions' meta gives 1000 in the bank and 50 in cash, the result is
// 1050, whatever the summary says. With nothing loaded it is 0.
double DashboardController::treasuryTotal() const
{
    double bank = 0.0;
    if (m_bankStatus && m_bankStatus->balanceTotal)
        bank = *m_bankStatus->balanceTotal;
    else if (m_transactionsMeta && m_transactionsMeta->bankBalanceTotal)
        bank = *m_transactionsMeta->bankBalanceTotal;
    else if (m_summary)
        bank = m_summary->treasury.bank;
    double cash = 0.0;
    if (m_transactionsMeta)
        cash = m_transactionsMeta->cashBalance;
    else if (m_summary)
        cash = m_summary->treasury.cash;
    return bank + cash;
}

// A link without any account counts as not linked.
bool DashboardController::bankLinked() const
{
    return m_bankStatus && m_bankStatus->linked && !m_bankStatus->accounts.isEmpty();
}

bool DashboardController::bankExpired() const
{
    return m_bankStatus && !m_bankStatus->expiredBanks.isEmpty();
}

// This reader and the other single-value ones below give an invalid QVariant until there is an
// answer, so a view can tell "not read" from a real zero.
QVariant DashboardController::summaryValue() const
{
    return m_summary ? QVariant::fromValue(*m_summary) : QVariant();
}

QVariant DashboardController::financialsValue() const
{
    return m_financials ? QVariant::fromValue(*m_financials) : QVariant();
}

QVariant DashboardController::previousFinancialsValue() const
{
    return m_previousFinancials ? QVariant::fromValue(*m_previousFinancials) : QVariant();
}

QVariant DashboardController::todaySalesValue() const
{
    return m_todaySales ? QVariant(*m_todaySales) : QVariant();
}

QVariant DashboardController::bankStatusValue() const
{
    return m_bankStatus ? QVariant::fromValue(*m_bankStatus) : QVariant();
}

QVariant DashboardController::transactionsMetaValue() const
{
    return m_transactionsMeta ? QVariant::fromValue(*m_transactionsMeta) : QVariant();
}

QVariantList DashboardController::recentTransactionsValue() const
{
    return RecordLists::variants(m_recentTransactions);
}

QVariantList DashboardController::unpaidInvoicesValue() const
{
    return RecordLists::variants(m_unpaidInvoices);
}

QVariant DashboardController::todoFeedValue() const
{
    return m_todoFeed ? QVariant::fromValue(*m_todoFeed) : QVariant();
}

QVariant DashboardController::agendaFeedValue() const
{
    return m_agendaFeed ? QVariant::fromValue(*m_agendaFeed) : QVariant();
}

QVariant DashboardController::vatFeedValue() const
{
    return m_vatFeed ? QVariant::fromValue(*m_vatFeed) : QVariant();
}

// An empty list means either no credits or no feed yet; creditStatsValue() tells them apart, being
// invalid only without a feed. The payment plans and fixed charges work the same way.
QVariantList DashboardController::creditsValue() const
{
    return m_creditsFeed ? RecordLists::variants(m_creditsFeed->credits) : QVariantList();
}

QVariant DashboardController::creditStatsValue() const
{
    return m_creditsFeed ? QVariant::fromValue(m_creditsFeed->stats) : QVariant();
}

QVariantList DashboardController::paymentPlansValue() const
{
    return m_paymentPlansFeed ? RecordLists::variants(m_paymentPlansFeed->plans) : QVariantList();
}

QVariant DashboardController::paymentPlanStatsValue() const
{
    return m_paymentPlansFeed ? QVariant::fromValue(m_paymentPlansFeed->stats) : QVariant();
}

QVariantList DashboardController::fixedChargesValue() const
{
    return m_fixedChargesFeed ? RecordLists::variants(m_fixedChargesFeed->charges) : QVariantList();
}

QVariant DashboardController::fixedChargeStatsValue() const
{
    return m_fixedChargesFeed ? QVariant::fromValue(m_fixedChargesFeed->stats) : QVariant();
}

// ---- loading ----

QCoro::Task<> DashboardController::init()
{
    m_started = true;
    if (Prefs* store = prefs(); store && store->isReadable()) {
        // Read before load(), so that its first notification already carries the stored chart
        // type. An absent or empty entry keeps the current one.
        const QString stored = store->getString(chartTypeKey).value_or(QString());
        if (!stored.isEmpty() && stored != m_chartType) {
            m_chartType = stored;
            touch(Block::ChartType);
        }
    }
    co_await load();
}

// Reports failures until one of them ends the session. The feeds run side by side, so an ended
// session would otherwise be reported once per feed. load() clears the flag again.
void DashboardController::reportOnce(std::exception_ptr failure)
{
    if (m_expired)
        return; // this load already ended the session; a quiet report of anything else changes nothing
    if (!report(std::move(failure), QString(), PageContext::Report::Quiet))
        m_expired = true;
}

// The common path of a failed job: report it, drop what has become stale, then record it as
// forbidden or failed. A fatal job also sets the page's error.
void DashboardController::handleFailure(std::exception_ptr failure, const Guard& current, const RunOptions& options)
{
    // Comes before the guard's test, so a failure in a superseded load is still reported; nothing
    // else of such a load is applied.
    reportOnce(failure);
    if (!current)
        return;
    // `forget` applies to any failure, `period` only when the figures on screen are of another
    // period. A failed refresh of the same period therefore keeps its last figures.
    if (options.forget)
        forget(options.forget);
    // What an earlier period's load read is not this period's: it goes rather than show as current.
    if (m_newPeriod && options.period)
        forgetPeriod(options.period);
    bool forbidden = false;
    // Rethrown to learn its type. A 403 on a job with a forbiddenKey means that the feed is
    // refused to this user, which is kept apart from a failure.
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& api) {
        forbidden = !options.forbiddenKey.isEmpty() && api.statusCode() == 403;
        if (forbidden && !m_forbidden.contains(options.forbiddenKey)) {
            m_forbidden.insert(options.forbiddenKey);
            touch(Block::Forbidden);
        }
        if (options.fatal) {
            setError(api.message());
            touch(Block::Error);
        }
        qCDebug(lcDashboard).noquote() << u"dashboard: "_s + api.message();
    } catch (const std::exception& error) {
        if (options.fatal) {
            setError(zvTr(u"Impossible de charger le tableau de bord."_s));
            touch(Block::Error);
        }
        qCDebug(lcDashboard).noquote() << u"dashboard: "_s + QString::fromUtf8(error.what());
    }
    // A refusal clears the failed mark under this key; any other failure sets it.
    markFailed(options.failKey, !forbidden);
    // A reload of the period on screen keeps its summary: the failure is said over it (without a summary the page
    // shows the error in its place; a 401 has ended the session and says nothing more).
    if (options.fatal && m_summary && !m_expired)
        toast(error(), ZvToasts::Error);
}

// Wraps a job with the handling all feeds share. The job must be taken by value: a lambda's
// captures live in the lambda object and not in its coroutine's frame, so with a reference to the
// caller's temporary they would dangle after the first suspension.
template <class Job> QCoro::Task<> DashboardController::run(Guard current, RunOptions options, Job job)
{
    // Separate from `current`, which also goes false when a newer load starts: this one tells
    // whether the controller itself may still be touched.
    const Guard alive = guard();
    try {
        co_await job(this, current);
        // A feed that answers is no longer refused, so an earlier 403 is taken back.
        if (current && !options.forbiddenKey.isEmpty() && m_forbidden.remove(options.forbiddenKey))
            touch(Block::Forbidden);
        if (current)
            markFailed(options.failKey, false);
    } catch (const std::exception&) {
        if (alive)
            handleFailure(std::current_exception(), current, options);
    }
}

// Finds the id of the type whose slug is "invoices", or none. The two callers treat none
// differently: the invoice count stops, the analytics use a fixed id.
QCoro::Task<std::optional<qint64>> DashboardController::invoiceTypeId()
{
    Repositories* repositories = this->repositories();
    const QList<DocumentType> types = co_await repositories->reference.documentTypes();
    for (const DocumentType& type : types) {
        if (type.slug == "invoices"_L1)
            co_return type.id;
    }
    co_return std::nullopt;
}

// Reads every feed for the current period. A QCoro task starts as soon as it is created, so the
// jobs run side by side and the loop at the end only gathers them. The analytics are started but
// not awaited, and finish on their own with analyticsFinished().
QCoro::Task<> DashboardController::load()
{
    Repositories* r = repositories();
    if (!r) {
        qCWarning(lcDashboard) << "the dashboard has no repositories";
        co_return;
    }
    const Guard alive = guard();
    // Starting a generation turns the guards of earlier loads false, so answers still on their way
    // are discarded. `alive` is not affected by that.
    const Guard current = newGeneration();
    const int g = generation();
    setLoading(true);
    setError(std::nullopt);
    m_expired = false;
    // Settled before any job can fail, because handleFailure() uses it to decide whether the
    // figures on screen are of another period.
    m_newPeriod = !m_shownPeriod.holds(range());
    // Copied now, so that what is recorded at the end is the period that was really read.
    const ZvDateRange period = range();
    touch(Block::Generation | Block::Loading | Block::Error);
    // Announces the loading state, and a new period marked by setRange(), before the requests go
    // out.
    notify();

    const QString groupBy = chartGroupBy();
    const QDate today = QDate::currentDate();
    const ZvDateRange previous = previousRange();
    const QDateTime from = midnight(m_start);
    const QDateTime to = midnight(m_end);
    using Self = DashboardController*;
    // Each job stores its answer only while its load is the newest one (its guard).

    loadAnalytics(current, g);

    std::vector<QCoro::Task<>> jobs;
    // The only fatal job: its failure becomes the page's error, so it needs no failKey.
    jobs.push_back(run(current, { .fatal = true, .period = Block::Summary }, [r, from, to](Self s, Guard current) -> QCoro::Task<> {
        DashboardSummary summary = co_await r->dashboard.summary(from, to, u"custom"_s);
        if (current) {
            s->m_summary = std::move(summary);
            s->touch(Block::Summary);
        }
    }));
    // A period of today alone by the day is today's read: asked once, it gives today's sales too.
    const bool todayAlone = m_start == today && m_end == today && groupBy == "day"_L1;
    // When this read stands in for today's, it takes over that job's rule as well: a failure drops
    // today's sales.
    jobs.push_back(run(current, { .forget = todayAlone ? Blocks(Block::TodaySales) : Blocks {}, .period = Block::Financials, .failKey = u"financials"_s },
        [r, from, to, groupBy, todayAlone](Self s, Guard current) -> QCoro::Task<> {
            FinancialsReport report = co_await r->dashboard.financials(from, to, groupBy);
            if (current) {
                if (todayAlone) {
                    // Taken before the report is moved into the member below.
                    s->m_todaySales = report.stats.totalSalesTtc;
                    s->touch(Block::TodaySales);
                }
                s->m_financials = std::move(report);
                s->touch(Block::Financials);
            }
        }));
    // Has no failKey: a failure is reported quietly and, for a new period, leaves no comparison
    // figures.
    jobs.push_back(run(current, { .period = Block::PreviousFinancials }, [r, previous](Self s, Guard current) -> QCoro::Task<> {
        FinancialsReport report = co_await r->dashboard.financials(midnight(previous.first), midnight(previous.last), u"month"_s);
        if (current) {
            s->m_previousFinancials = std::move(report);
            s->touch(Block::PreviousFinancials);
        }
    }));
    if (!todayAlone) {
        // Uses `forget` and not `period`, because today's sales do not depend on the chosen
        // period: any failure in the newest load drops them.
        jobs.push_back(run(current, { .forget = Block::TodaySales }, [r, today](Self s, Guard current) -> QCoro::Task<> {
            const FinancialsReport report = co_await r->dashboard.financials(midnight(today), midnight(today), u"day"_s);
            if (current) {
                s->m_todaySales = report.stats.totalSalesTtc;
                s->touch(Block::TodaySales);
            }
        }));
    }
    // Neither `forget` nor `period` is set, since the status does not belong to a period: after a
    // failure the last one stays, with the failed mark beside it. The other feeds without dates
    // follow the same rule.
    jobs.push_back(run(current, { .failKey = u"bank"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        BankSyncStatus status = co_await r->bank.recentStatus();
        if (current) {
            s->m_bankStatus = std::move(status);
            s->touch(Block::BankStatus);
        }
    }));
    jobs.push_back(run(current, {}, [r](Self s, Guard current) -> QCoro::Task<> {
        TransactionsMeta meta = co_await r->transactions.meta();
        if (current) {
            s->m_transactionsMeta = std::move(meta);
            s->touch(Block::TransactionsMeta);
        }
    }));
    jobs.push_back(run(current, { .forget = Block::Transactions, .period = Block::Transactions, .failKey = u"transactions"_s },
        [r, from, to](Self s, Guard current) -> QCoro::Task<> {
            TransactionListOptions options;
            options.perPage = 100;
            options.from = from;
            options.to = to;
            const Paginated<Transaction> page = co_await r->transactions.list(options);
            if (!current)
                co_return;
            // The total covers the whole page, up to the 100 transactions asked for, while only
            // its first ten are kept as rows.
            double total = 0.0;
            for (const Transaction& transaction : page.items)
                total += dashboardSignedAmount(transaction);
            s->m_recentTransactions = page.items.mid(0, 10);
            s->m_transactionsTotal = total;
            s->touch(Block::Transactions);
        }));
    jobs.push_back(run(current, { .failKey = u"unpaid"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        QList<UnpaidDocument> unpaid = co_await r->dashboard.unpaidInvoices();
        if (current) {
            s->m_unpaidInvoices = std::move(unpaid);
            s->touch(Block::UnpaidInvoices);
        }
    }));
    jobs.push_back(run(current, { .forbiddenKey = u"todo"_s, .failKey = u"todo"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        TodoFeed feed = co_await r->todo.list();
        if (current) {
            s->m_todoFeed = std::move(feed);
            s->touch(Block::Todo);
        }
    }));
    jobs.push_back(run(current, { .forbiddenKey = u"agenda"_s, .failKey = u"agenda"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        AgendaFeed feed = co_await r->agenda.events();
        if (current) {
            s->m_agendaFeed = std::move(feed);
            s->touch(Block::Agenda);
        }
    }));
    jobs.push_back(run(current, { .forbiddenKey = u"vat"_s, .failKey = u"vat"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        VatDeclarationsFeed feed = co_await r->vatDeclarations.list();
        if (current) {
            s->m_vatFeed = std::move(feed);
            s->touch(Block::Vat);
        }
    }));
    jobs.push_back(run(current, { .forbiddenKey = u"credits"_s, .failKey = u"credits"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        CreditsFeed feed = co_await r->credits.feed(u"active"_s);
        if (current) {
            s->m_creditsFeed = std::move(feed);
            s->touch(Block::Credits);
        }
    }));
    jobs.push_back(run(current, { .forbiddenKey = u"payment-plans"_s, .failKey = u"payment-plans"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        PaymentPlansFeed feed = co_await r->paymentPlans.feed(u"active"_s);
        if (current) {
            s->m_paymentPlansFeed = std::move(feed);
            s->touch(Block::PaymentPlans);
        }
    }));
    jobs.push_back(run(current, { .failKey = u"fixed-charges"_s }, [r](Self s, Guard current) -> QCoro::Task<> {
        FixedChargesFeed feed = co_await r->fixedCharges.feed(100, u"active"_s);
        if (current) {
            s->m_fixedChargesFeed = std::move(feed);
            s->touch(Block::FixedCharges);
        }
    }));
    jobs.push_back(run(current, { .forget = Block::InvoiceCount, .period = Block::InvoiceCount, .failKey = u"invoiceCount"_s },
        [r, from, to](Self s, Guard current) -> QCoro::Task<> {
            const std::optional<qint64> typeId = co_await s->invoiceTypeId();
            // Gone or superseded while the document types were read: its repositories may be gone too.
            if (!current)
                co_return;
            if (!typeId) {
                // Nothing to count: an earlier period's count does not stand for this one.
                if (s->m_newPeriod)
                    s->forgetPeriod(Block::InvoiceCount);
                co_return;
            }
            DocumentListOptions options;
            options.documentTypeId = *typeId;
            options.from = from;
            options.to = to;
            // Only `total` is used, so one document is enough: with 240 invoices in the period the
            // answer holds one of them and the count is 240.
            options.limit = 1;
            const Paginated<DocumentSummary> page = co_await r->documents.list(options);
            if (current) {
                s->m_invoiceCount = int(page.total);
                s->touch(Block::InvoiceCount);
            }
        }));

    // run() catches the jobs' standard exceptions, so one failed feed does not keep this loop from
    // waiting for the others.
    for (auto& job : jobs)
        co_await job;

    // Until this test passes no member may be touched, as the controller may have gone during the
    // waits.
    if (!alive)
        co_return;
    // A superseded load leaves the loading flag alone: the newer load still needs it and clears it
    // itself.
    if (current) {
        m_shownPeriod.set(period);
        m_newPeriod = false;
        setLoading(false);
        touch(Block::Loading);
        notify();
    }
    // Also sent for a superseded load, with its own number, so whoever waits for that generation
    // is not left waiting.
    Q_EMIT loadFinished(g);
}

// Works out the period's sales analytics, from the cache when the result is recent, otherwise from
// the period's invoices, their lines, the customers and the products. Every await may outlast the
// load or the controller, so the guards are tested after each stage.
QCoro::Task<> DashboardController::loadAnalytics(Guard load, int g)
{
    const Guard alive = guard();
    Repositories* r = repositories();
    // Taken once at the start, so that whatever arrives later is filed under the shop it was asked
    // for.
    const QString cacheScope = scope();
    const QString key = rangeKey(m_start, m_end);
    const QDate start = m_start;
    const QDate end = m_end;
    // Tests the guard first, because reading m_disposed needs a controller that still exists.
    const auto current = [this, &load] { return load && !m_disposed; };

    {
        DashboardCaches& caches = cachesFor(cacheScope);
        const auto cached = caches.analytics.constFind(key);
        // Valid for under five minutes: a result stored at 10:00:00 is used at 10:04:59 (299
        // seconds) and read anew at 10:05:00.
        if (cached != caches.analytics.constEnd() && cached->first.secsTo(QDateTime::currentDateTime()) < 300) {
            m_analytics = cached->second;
            m_analyticsLoading = false;
            markFailed(u"analytics"_s, false);
            touch(Block::Analytics);
            notify();
            Q_EMIT analyticsFinished(g);
            co_return;
        }
    }
    m_analyticsLoading = true;
    touch(Block::Analytics);
    notify();

    try {
        // Without a type whose slug is "invoices" the analytics go on with id 2.
        const qint64 typeId = (co_await invoiceTypeId()).value_or(2);
        // The dashboard may have gone (and its repositories with it) while the document types were read.
        if (!current())
            co_return;
        DocumentListOptions options;
        options.documentTypeId = typeId;
        options.from = midnight(start);
        options.to = midnight(end);
        options.limit = 200;
        // The three reads are started together and awaited afterwards, so they overlap. Only the
        // documents can fail the analytics, since the other two turn a standard exception into an
        // empty map.
        auto documentsTask = r->documents.list(options);
        auto customersTask = customersOf(r, cacheScope);
        auto productsTask = productsOf(r, cacheScope);
        Paginated<DocumentSummary> page = co_await documentsTask;
        const QHash<qint64, Customer> customers = co_await customersTask;
        const QHash<qint64, Product> products = co_await productsTask;
        if (current()) {
            QList<DocumentSummary> documents;
            const QDateTime lower = midnight(start);
            // The upper bound is the midnight after the last day and is itself excluded: for a
            // period ending on 31 March, a document of 31 March at 18:00 stays and one of 1 April
            // at 00:00 goes. Documents without a date are kept.
            const QDateTime upper = midnight(end).addDays(1);
            for (DocumentSummary& document : page.items) {
                if (!document.date || (*document.date >= lower && *document.date < upper))
                    documents.append(std::move(document));
            }
            // Newest first, and the higher id first on equal dates, so the cut at 60 below starts
            // from the latest invoices.
            std::stable_sort(documents.begin(), documents.end(), [](const DocumentSummary& a, const DocumentSummary& b) {
                if (a.date && b.date && *a.date != *b.date)
                    return *a.date > *b.date;
                return a.id > b.id;
            });

            // Each worker holds the run in its own frame, so it lives as long as any of them does.
            auto linesRun = std::make_shared<LinesRun>();
            // Each document's lines may cost a request, so at most 60 are read. With 75 documents,
            // all 75 still reach compute(), the last 15 without lines.
            for (qsizetype i = 0; i < std::min<qsizetype>(60, documents.size()); ++i)
                linesRun->queue.append(documents.at(i).id);
            std::vector<QCoro::Task<>> workers;
            // Four workers mean at most four line requests of this run at a time.
            for (int w = 0; w < 4; ++w)
                workers.push_back(fetchLinesWorker(this, load, r, linesRun, cacheScope));
            for (auto& worker : workers)
                co_await worker;
            // Missing lines do not fail the analytics: they are reported, and the computation uses
            // the lines that did arrive.
            if (alive) {
                for (const std::exception_ptr& failure : linesRun->failures)
                    reportOnce(failure);
            }

            if (current()) {
                SalesAnalytics result = SalesAnalytics::compute(customers, documents, linesRun->result, products);
                // Stores a copy before the result is moved away, replacing any older entry of the
                // same period.
                cachesFor(cacheScope).analytics.insert(key, { QDateTime::currentDateTime(), result });
                m_analytics = std::move(result);
                markFailed(u"analytics"_s, false);
                touch(Block::Analytics);
            }
        }
    } catch (const std::exception& error) {
        qCDebug(lcDashboard).noquote() << u"dashboard analytics: "_s + QString::fromUtf8(error.what());
        if (alive)
            reportOnce(std::current_exception());
        // An older load must not blank the analytics of the newer one.
        if (load) {
            // Not read: the cards say so, never "no sale".
            m_analytics = {};
            markFailed(u"analytics"_s, true);
            touch(Block::Analytics);
        }
    }
    // Success and failure both end here, so the loading flag is cleared in either case.
    if (load) {
        m_analyticsLoading = false;
        touch(Block::Analytics);
        notify();
        Q_EMIT analyticsFinished(g);
    }
}

QCoro::Task<> DashboardController::setRange(ZvDateRange range, int preset)
{
    Q_UNUSED(preset)
    const ZvDateRange chosen = effectiveRange(range, QDate::currentDate());
    m_start = chosen.first;
    m_end = chosen.last;
    // Only marked here: load() sends the new dates and the loading state in one notification.
    touch(Block::Period);
    co_await load();
}

// The backend is asked first and the local feed changes only after it accepted, so a failure
// leaves the list as it was. The result is true once the backend accepted, even if the controller
// has gone since.
QCoro::Task<bool> DashboardController::completeTask(qint64 taskId)
{
    const Guard alive = guard();
    Repositories* r = repositories();
    try {
        co_await r->todo.toggle(taskId);
    } catch (const std::exception& error) {
        qCDebug(lcDashboard).noquote() << u"dashboard todo toggle: "_s + QString::fromUtf8(error.what());
        if (alive)
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
        co_return false;
    }
    if (!alive)
        co_return true;
    if (m_todoFeed) {
        TodoFeed feed = *m_todoFeed;
        feed.tasks.removeIf([taskId](const TodoTask& task) { return task.id == taskId; });
        // The counters follow the removed task without a new read: 5 pending and 2 completed
        // become 4 and 3. Pending never goes below 0.
        feed.pending = std::max<qint64>(0, feed.pending - 1);
        feed.completed += 1;
        m_todoFeed = std::move(feed);
        touch(Block::Todo);
    }
    notify();
    co_return true;
}

// Works in the same order as completeTask(): the backend first, then the local feed.
QCoro::Task<bool> DashboardController::deleteEvent(qint64 eventId)
{
    const Guard alive = guard();
    Repositories* r = repositories();
    try {
        co_await r->agenda.remove(eventId);
    } catch (const std::exception& error) {
        qCDebug(lcDashboard).noquote() << u"dashboard agenda delete: "_s + QString::fromUtf8(error.what());
        if (alive)
            (void)report(std::current_exception(), QString(), PageContext::Report::Quiet);
        co_return false;
    }
    if (!alive)
        co_return true;
    if (m_agendaFeed) {
        AgendaFeed feed = *m_agendaFeed;
        const auto same = [eventId](const AgendaEvent& event) { return event.id == eventId; };
        // An event may stand in several of these lists, so it is taken out of each; otherwise it
        // would stay visible in one of them.
        feed.events.removeIf(same);
        feed.today.removeIf(same);
        feed.upcoming.removeIf(same);
        feed.total = std::max<qint64>(0, feed.total - 1);
        m_agendaFeed = std::move(feed);
        touch(Block::Agenda);
    }
    notify();
    co_return true;
}

// Silences the controller without destroying it: notify() emits nothing more and the line workers
// take no further documents.
void DashboardController::dispose()
{
    m_disposed = true;
}

void DashboardController::reload()
{
    // The returned task can be dropped, because a QCoro coroutine has already started and runs to
    // its end without it. The same holds in applyRange().
    load();
}

void DashboardController::applyRange(const ZvDateRange& range, int preset)
{
    setRange(range, preset);
}

void DashboardController::requestCompleteTask(qint64 taskId)
{
    // Everything is passed as a parameter because parameters are copied into the coroutine's
    // frame, whereas captures would go with the temporary lambda. The guard keeps the signal from
    // being sent by a controller that has gone.
    [](DashboardController* self, Guard alive, qint64 id) -> QCoro::Task<> {
        const bool ok = co_await self->completeTask(id);
        if (alive)
            Q_EMIT self->taskCompleted(id, ok);
    }(this, guard(), taskId);
}

void DashboardController::requestDeleteEvent(qint64 eventId)
{
    // Built like requestCompleteTask(), with parameters instead of captures for the same reason.
    [](DashboardController* self, Guard alive, qint64 id) -> QCoro::Task<> {
        const bool ok = co_await self->deleteEvent(id);
        if (alive)
            Q_EMIT self->eventDeleted(id, ok);
    }(this, guard(), eventId);
}

void DashboardController::setChartTab(int tab)
{
    if (m_chartTab == tab)
        return;
    m_chartTab = tab;
    touch(Block::ChartTab);
    notify();
}

void DashboardController::setDistributionType(const QString& type)
{
    if (m_distributionType == type)
        return;
    m_distributionType = type;
    touch(Block::DistributionType);
    notify();
}

void DashboardController::setChartType(const QString& type)
{
    if (m_chartType != type) {
        m_chartType = type;
        touch(Block::ChartType);
        notify();
    }
    // Written on every call, even for an unchanged type. The write's result is ignored, so the
    // choice still holds for this dashboard if storing fails.
    if (Prefs* store = prefs())
        (void)store->setString(chartTypeKey, type);
}

QString DashboardController::money(double value)
{
    return ZvFormats::money(value);
}

// Empties the shared caches for the whole process. A dashboard on screen keeps the analytics it
// already holds until its next load.
void DashboardController::clearCaches()
{
    sharedCaches() = DashboardCaches {};
}

#include "moc_dashboard_data_controller.cpp"
