#include "payment_plans_page_state.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "features/credits/schedule_shared/sched_kit.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QColor>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

PaymentPlansPageState::PaymentPlansPageState(QObject* parent)
    : PageState(parent)
    , m_rows(ZvRowsModel::forGadget<PaymentPlan>("id", this))
{
    m_sort.key = u"created_at"_s;
    m_sort.ascending = false;
    m_rows->setLoading(true);
}

PaymentPlansPageState::~PaymentPlansPageState() = default;

void PaymentPlansPageState::componentComplete()
{
    if (m_started)
        return;
    m_started = true;
    load(true);
    if (m_openCreate)
        QTimer::singleShot(0, this, [this] { requestCreate(); });
}

void PaymentPlansPageState::setOpenCreate(bool open)
{
    if (m_openCreate == open)
        return;
    m_openCreate = open;
    Q_EMIT changed();
}

int PaymentPlansPageState::kindTab() const
{
    if (m_kind == "supplier"_L1)
        return 1;
    if (m_kind == "customer"_L1)
        return 2;
    return 0;
}

QString PaymentPlansPageState::emptyMessage() const
{
    const bool filtering = !m_search.trimmed().isEmpty() || !m_kind.isEmpty() || !m_status.isEmpty();
    if (filtering && !m_plans.isEmpty())
        return zvTr(u"Aucun plan ne correspond à ces filtres."_s);
    return zvTr(u"Créez votre premier plan de paiement pour gérer vos échéanciers fournisseurs ou clients."_s);
}

PaymentPlan PaymentPlansPageState::row(const PaymentPlan& plan) const
{
    return m_details.value(plan.id, plan);
}

const Installment* PaymentPlansPageState::nextOf(const PaymentPlan& plan)
{
    const Installment* next = nullptr;
    for (const Installment& installment : plan.installments) {
        if ((installment.status != "pending"_L1 && installment.status != "overdue"_L1) || !installment.dueDate)
            continue;
        if (!next || *installment.dueDate < *next->dueDate)
            next = &installment;
    }
    return next;
}

QVariantMap PaymentPlansPageState::nextInstallment() const
{
    std::optional<Installment> next;
    for (const PaymentPlan& listed : m_plans) {
        const PaymentPlan plan = row(listed);
        if (plan.status != u"active"_s)
            continue;
        const Installment* candidate = nextOf(plan);
        if (candidate && (!next || *candidate->dueDate < *next->dueDate))
            next = *candidate;
    }
    QVariantMap card { { u"hasAmount"_s, next.has_value() } };
    const std::optional<QDateTime> due = next ? next->dueDate : m_stats.nextDueDate;
    card.insert(u"hasDate"_s, due.has_value());
    if (due)
        card.insert(u"date"_s, *due);
    if (next)
        card.insert(u"amount"_s, next->amount);
    return card;
}

namespace {

int paymentPlansCompareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

QString paymentPlansHaystack(const PaymentPlan& plan)
{
    // Line breaks keep a query from matching across two fields.
    return QString(plan.reference.value_or(QString()) + QLatin1Char('\n') + plan.name.value_or(plan.customerName.value_or(QString())) + QLatin1Char('\n')
        + plan.description.value_or(QString()))
        .toLower();
}

} // namespace

QList<PaymentPlan> PaymentPlansPageState::computeFiltered() const
{
    const QString q = m_search.trimmed().toLower();
    QList<PaymentPlan> rows;
    rows.reserve(m_plans.size());
    for (const PaymentPlan& listed : m_plans) {
        PaymentPlan plan = row(listed);
        if (!q.isEmpty() && !paymentPlansHaystack(plan).contains(q))
            continue;
        rows.append(std::move(plan));
    }
    const QString key = m_sort.key;
    const auto compare = [&key](const PaymentPlan& x, const PaymentPlan& y) -> int {
        if (key == "reference"_L1)
            return schedCompare(x.reference, y.reference);
        if (key == "start_date"_L1)
            return schedCompare(x.startDate, y.startDate);
        if (key == "status"_L1)
            return schedCompare(x.status, y.status);
        if (key == "total_amount"_L1)
            return paymentPlansCompareNumbers(x.totalAmount, y.totalAmount);
        return x.id < y.id ? -1 : (x.id > y.id ? 1 : 0);
    };
    const bool ascending = m_sort.ascending;
    std::stable_sort(rows.begin(), rows.end(), [&](const PaymentPlan& a, const PaymentPlan& b) { return ascending ? compare(a, b) < 0 : compare(b, a) < 0; });
    return rows;
}

QList<PaymentPlan> PaymentPlansPageState::pageRows() const
{
    const qsizetype from = qsizetype(m_page - 1) * m_perPage;
    if (from < 0 || from >= m_filtered.size())
        return {};
    return m_filtered.mid(from, m_perPage);
}

void PaymentPlansPageState::refreshRows(bool refilter)
{
    if (refilter)
        m_filtered = computeFiltered();
    m_rows->setLoading(m_loading);
    m_rows->replaceWith(pageRows());
    Q_EMIT changed();
}

void PaymentPlansPageState::setPage(int page)
{
    const int value = std::max(1, page);
    if (value == m_page)
        return;
    m_page = value;
    refreshRows(false);
}

void PaymentPlansPageState::setPerPage(int perPage)
{
    if (perPage <= 0 || (perPage == m_perPage && m_page == 1))
        return;
    m_perPage = perPage;
    m_page = 1;
    refreshRows(false);
}

void PaymentPlansPageState::load(bool initial)
{
    loadTask(initial);
}

QCoro::Task<> PaymentPlansPageState::loadTask(bool initial)
{
    const Guard g = newGeneration();
    if (initial)
        m_loading = true;
    m_error.reset();
    refreshRows();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    PaymentPlansFeed feed;
    try {
        feed = co_await repos->paymentPlans.feed(m_status, m_kind.isEmpty() ? std::nullopt : std::optional<QString>(m_kind));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!g)
        co_return;
    if (failure) {
        if (readApiFailure(failure).unauthorized()) {
            (void)report(failure);
            co_return;
        }
        m_loading = false;
        const QString fallback = zvTr(u"Impossible de charger les plans de paiement."_s);
        const QString message = SchedLoadError::from(failure, fallback).message();
        m_error = message.isEmpty() ? fallback : message;
        refreshRows();
        Q_EMIT loaded();
        co_return;
    }
    m_plans = feed.plans;
    m_stats = feed.stats;
    m_loading = false;
    ++m_revision;
    refreshRows();
    Q_EMIT loaded();
    const int fetches = std::min<int>(kDetailFetches, int(m_plans.size()));
    for (int i = 0; i < fetches; ++i)
        fetchDetail(m_plans.at(i).id, g);
}

QCoro::Task<> PaymentPlansPageState::fetchDetail(qint64 id, Guard guard)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    PaymentPlan detail;
    try {
        detail = co_await repos->paymentPlans.show(id);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard)
        co_return;
    if (failure) {
        // A failed detail leaves the list row, but a refused session still ends the sign-in.
        if (readApiFailure(failure).unauthorized())
            (void)report(failure);
        co_return;
    }
    m_details.insert(id, detail);
    refreshRows();
    Q_EMIT detailArrived(id);
}

void PaymentPlansPageState::selectKindTab(int index)
{
    m_kind = index == 1 ? u"supplier"_s : index == 2 ? u"customer"_s : QString();
    m_page = 1;
    load(false);
}

void PaymentPlansPageState::setStatusFilter(const QString& status)
{
    m_status = status;
    m_page = 1;
    load(false);
}

void PaymentPlansPageState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    m_page = 1;
    refreshRows();
}

void PaymentPlansPageState::setSort(const QString& key, bool ascending)
{
    m_sort.key = key;
    m_sort.ascending = ascending;
    refreshRows();
}

void PaymentPlansPageState::requestCreate()
{
    Q_EMIT createRequested();
}

void PaymentPlansPageState::requestOpen(qint64 id)
{
    for (const PaymentPlan& plan : m_plans) {
        if (plan.id == id) {
            Q_EMIT openRequested(QVariant::fromValue(row(plan)));
            return;
        }
    }
}

namespace {

int paymentPlansPaid(const PaymentPlan& plan)
{
    return int(std::count_if(plan.installments.cbegin(), plan.installments.cend(), [](const Installment& i) { return i.status == "paid"_L1; }));
}

} // namespace

QString PaymentPlansPageState::installmentsText(const QVariant& value)
{
    const PaymentPlan plan = value.value<PaymentPlan>();
    const QString count = QString::number(plan.installmentsCount);
    if (!plan.hasDetail())
        return u"-/"_s + count;
    return QString::number(paymentPlansPaid(plan)) + u"/"_s + count;
}

QString PaymentPlansPageState::paidText(const QVariant& value)
{
    const PaymentPlan plan = value.value<PaymentPlan>();
    return QString::number(paymentPlansPaid(plan)) + u"/"_s + QString::number(plan.installmentsCount);
}

double PaymentPlansPageState::perInstallment(const QVariant& value)
{
    const PaymentPlan plan = value.value<PaymentPlan>();
    if (plan.installmentsCount < 1)
        return 0.0;
    // The "Mensualité" cell: exact to the cent.
    const std::optional<Decimal> share = Decimal::fromDouble(plan.totalAmount).value_or(Decimal()).divided(Decimal::fromInt(plan.installmentsCount), 2);
    return share ? share->toDouble() : 0.0;
}

QVariantMap PaymentPlansPageState::nextDueOf(const PaymentPlan& plan, const QDateTime& now)
{
    const Installment* candidate = nextOf(plan);
    const std::optional<QDateTime> due = candidate ? candidate->dueDate : plan.nextDueDate;
    const bool overdue = candidate ? candidate->isOverdue(now) : (due && *due < now);
    QVariantMap cell { { u"hasDate"_s, due.has_value() }, { u"overdue"_s, overdue }, { u"hasCandidate"_s, candidate != nullptr } };
    if (due)
        cell.insert(u"date"_s, *due);
    if (candidate)
        cell.insert(u"amount"_s, candidate->amount);
    return cell;
}

QVariantMap PaymentPlansPageState::nextDue(const QVariant& plan)
{
    return nextDueOf(plan.value<PaymentPlan>(), QDateTime::currentDateTime());
}

QVariantMap PaymentPlansPageState::statusTone(const QString& status)
{
    QRgb bg = 0xFFF3F4F6, text = 0xFF4B5563, accent = 0xFF9CA3AF;
    if (status == "active"_L1) {
        bg = 0xFFD1FAE5, text = 0xFF047857, accent = 0xFF10B981;
    } else if (status == "completed"_L1) {
        bg = 0xFFDBEAFE, text = 0xFF1D4ED8, accent = 0xFF3B82F6;
    } else if (status == "cancelled"_L1) {
        bg = 0xFFFEE2E2, text = 0xFFB91C1C, accent = 0xFFEF4444;
    } else if (status == "paused"_L1) {
        bg = 0xFFFEF3C7, text = 0xFFB45309, accent = 0xFFF59E0B;
    }
    return { { u"background"_s, QColor::fromRgba(bg) }, { u"text"_s, QColor::fromRgba(text) }, { u"accent"_s, QColor::fromRgba(accent) } };
}

QString PaymentPlansPageState::statusLabel(const QVariant& status)
{
    if (!status.isValid() || status.isNull() || status.toString().isEmpty())
        return u"-"_s;
    return schedLabelOf(kPlanStatusLabels(), status.toString());
}
