/*
 * Drives the payment plans list: loading, search and sort order, the next-instalment card, the
 * modals and the cell texts. The two read tasks return an Apply closure instead of writing members
 * themselves, so the page's records and counters change only when that closure runs. Kind and
 * status travel with the list request, so changing either one reloads from the first page, while
 * the search only narrows the rows in computeOrder. Rows and the card work from m_records, where a
 * plan's full record joins its list entry. The static helpers near the end depend only on the plan
 * handed to them, plus the current time for the due cell.
 */
#include "payment_plans_page_state.h"

#include "core/api_exception.h"
#include "core/decimal.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "payment_plan_detail_state.h"
#include "payment_plan_wizard_state.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PaymentPlansPageState::PaymentPlansPageState(QObject* parent)
    : ScheduleListState(ZvRowsModel::forGadget<PaymentPlan>("id", nullptr), parent)
{
}

PaymentPlansPageState::~PaymentPlansPageState() = default;

// Inverse of selectKindTab; a kind that is neither word, such as the empty one, lands on tab 0.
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
    if (filtering && !m_records.listed.isEmpty())
        return zvTr(u"Aucun plan ne correspond à ces filtres."_s);
    return zvTr(u"Créez votre premier plan de paiement pour gérer vos échéanciers fournisseurs ou clients."_s);
}

// Returns a pointer into plan.installments, so it is valid only as long as the caller's plan. With
// pending instalments due 5 April and 5 March and a paid one due 5 February, it returns the 5
// March one.
const Installment* PaymentPlansPageState::nextOf(const PaymentPlan& plan)
{
    const Installment* next = nullptr;
    for (const Installment& installment : plan.installments) {
        // Skipping undated instalments is what allows dueDate to be dereferenced below and by the
        // callers without another test.
        if ((installment.status != "pending"_L1 && installment.status != "overdue"_L1) || !installment.dueDate)
            continue;
        // The strict comparison keeps the first of two instalments due at the same moment.
        if (!next || *installment.dueDate < *next->dueDate)
            next = &installment;
    }
    return next;
}

QVariantMap PaymentPlansPageState::nextInstallment() const
{
    // The rows of an earlier load are not this load's (a tab whose load failed): nothing read, nothing shown.
    if (!statsRead())
        return { { u"hasAmount"_s, false }, { u"hasDate"_s, false } };
    // Holds a copy, not the pointer from nextOf: that pointer leads into the loop's local plan,
    // which is gone at the end of each round.
    std::optional<Installment> next;
    for (const PaymentPlan& listed : m_records.listed) {
        const PaymentPlan plan = row(listed);
        if (plan.status != u"active"_s)
            continue;
        const Installment* candidate = nextOf(plan);
        if (candidate && (!next || *candidate->dueDate < *next->dueDate))
            next = *candidate;
    }
    QVariantMap card { { u"hasAmount"_s, next.has_value() } };
    // When no active plan yields an open, dated instalment, the date falls back to the backend's
    // counter. The card then has a date but no amount, so hasAmount and hasDate must be tested
    // separately.
    const std::optional<QDateTime> due = next ? next->dueDate : m_stats.nextDueDate;
    card.insert(u"hasDate"_s, due.has_value());
    if (due)
        card.insert(u"date"_s, *due);
    if (next)
        card.insert(u"amount"_s, next->amount);
    return card;
}

namespace {

// The customer's name is searched only when the plan has no name of its own. The text is
// lowercased here and the query in computeOrder, so both must stay lowercase for matches to ignore
// case.
QString paymentPlansHaystack(const PaymentPlan& plan)
{
    // Line breaks keep a query from matching across two fields.
    return QString(plan.reference.value_or(QString()) + QLatin1Char('\n') + plan.name.value_or(plan.customerName.value_or(QString())) + QLatin1Char('\n')
        + plan.description.value_or(QString()))
        .toLower();
}

} // namespace

// The result holds positions in m_records.listed, not plan ids; pick turns them back into plans
// for the page, so they make sense only against the list they were computed from.
QList<int> PaymentPlansPageState::computeOrder() const
{
    const QString q = m_search.trimmed().toLower();
    QList<int> order;
    order.reserve(m_records.listed.size());
    for (int i = 0; i < m_records.listed.size(); ++i) {
        if (q.isEmpty() || paymentPlansHaystack(m_records.at(i)).contains(q))
            order.append(i);
    }
    QList<ScheduleSortKey<PaymentPlan>> keys = schedSharedSortKeys<PaymentPlan>();
    keys.append(schedSortKey("total_amount"_L1, &PaymentPlan::totalAmount));
    sortRecords(order, m_records, keys);
    return order;
}

QList<PaymentPlan> PaymentPlansPageState::pageRows() const
{
    // The slice is taken from the searched order, so paging counts the matching rows and not the
    // whole list.
    const auto [from, to] = pageSlice(int(order().size()));
    return m_records.pick(order(), from, to);
}

void PaymentPlansPageState::showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const
{
    model->replaceWith(m_records.pick(order(), from, to));
}

QString PaymentPlansPageState::loadFailureText() const
{
    return zvTr(u"Impossible de charger les plans de paiement."_s);
}

QCoro::Task<ScheduleListState::Apply> PaymentPlansPageState::readList()
{
    // An empty kind is sent as none, whereas the status is passed on as it stands, even when
    // empty.
    const PaymentPlansFeed feed = co_await repositories()->paymentPlans.feed(m_status, m_kind.isEmpty() ? std::nullopt : std::optional<QString>(m_kind));
    // The feed is captured by value because the coroutine's local is gone once the closure has
    // been handed back. Plans and counters are replaced together, so both come from the same
    // answer.
    co_return Apply([this, feed] {
        m_records.listed = feed.plans;
        m_stats = feed.stats;
    });
}

QCoro::Task<ScheduleListState::Apply> PaymentPlansPageState::readDetail(qint64 id)
{
    const PaymentPlan detail = co_await repositories()->paymentPlans.show(id);
    co_return Apply([this, id, detail] { m_records.details.insert(id, detail); });
}

void PaymentPlansPageState::selectKindTab(int index)
{
    // Any index other than 1 or 2 clears the kind, which lists all plans.
    m_kind = index == 1 ? u"supplier"_s : index == 2 ? u"customer"_s : QString();
    reloadFromFirstPage(false);
}

void PaymentPlansPageState::setStatusFilter(const QString& status)
{
    m_status = status;
    reloadFromFirstPage(false);
}

void PaymentPlansPageState::requestCreate()
{
    Q_EMIT createRequested();
    createTask();
}

QCoro::Task<> PaymentPlansPageState::createTask()
{
    // Taken before the wait because the page can go away while the wizard is open; it is tested
    // before load touches the page.
    const Guard g = guard();
    const std::optional<bool> created = co_await showPaymentPlanCreateModal(context());
    // Comparing the optional with true treats a dismissed wizard like a cancelled one: neither
    // reloads.
    if (g && created == true)
        load(false);
}

void PaymentPlansPageState::requestOpen(qint64 id)
{
    // An id that is not among the records does nothing: no signal and no modal.
    if (const std::optional<PaymentPlan> plan = m_records.find(id)) {
        Q_EMIT openRequested(QVariant::fromValue(*plan));
        openTask(*plan);
    }
}

// Takes the plan by value so that the coroutine owns its copy; requestOpen's own plan ends while
// the modal is still open.
QCoro::Task<> PaymentPlansPageState::openTask(PaymentPlan plan)
{
    const Guard g = guard();
    const bool changed = co_await showPaymentPlanDetailModal(context(), plan);
    if (g && changed)
        load(false);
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
    // The dash tells "not known yet" from "none paid": 3 paid of 12 reads "3/12" with the detail
    // and "-/12" without it.
    if (!plan.hasDetail())
        return u"-/"_s + count;
    return QString::number(paymentPlansPaid(plan)) + u"/"_s + count;
}

QString PaymentPlansPageState::paidText(const QVariant& value)
{
    const PaymentPlan plan = value.value<PaymentPlan>();
    return QString::number(paymentPlansPaid(plan)) + u"/"_s + QString::number(plan.installmentsCount);
}

// A total of 100 over 3 instalments gives 33.33. A total that cannot be converted to Decimal
// counts as 0.
double PaymentPlansPageState::perInstallment(const QVariant& value)
{
    const PaymentPlan plan = value.value<PaymentPlan>();
    if (plan.installmentsCount < 1)
        return 0.0;
    // The "Mensualité" cell: exact to the cent.
    const std::optional<Decimal> share = Decimal::fromDouble(plan.totalAmount).value_or(Decimal()).divided(Decimal::fromInt(plan.installmentsCount), 2);
    return share ? share->toDouble() : 0.0;
}

// Without an open, dated instalment the plan's own nextDueDate is used, and lateness is judged
// from that date alone. The date and amount keys exist only when there is a value, so readers test
// hasDate and hasCandidate first.
QVariantMap PaymentPlansPageState::nextDueOf(const PaymentPlan& plan, const QDateTime& now)
{
    const Installment* candidate = nextOf(plan);
    const std::optional<QDateTime> due = candidate ? candidate->dueDate : plan.nextDueDate;
    const bool overdue = candidate ? candidate->isOverdue(now) : (due && Installment::dueDayPassed(*due, now));
    QVariantMap cell { { u"hasDate"_s, due.has_value() }, { u"overdue"_s, overdue }, { u"hasCandidate"_s, candidate != nullptr } };
    if (due)
        cell.insert(u"date"_s, *due);
    if (candidate)
        cell.insert(u"amount"_s, candidate->amount);
    return cell;
}

QVariantMap PaymentPlansPageState::nextDue(const QVariant& plan)
{
    // A variant that holds no plan yields a default-constructed one here, as QVariant::value does.
    return nextDueOf(plan.value<PaymentPlan>(), QDateTime::currentDateTime());
}

#include "moc_payment_plans_page_state.cpp"
