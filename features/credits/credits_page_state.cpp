/*
 * Loads the credits of one direction, narrows and sorts them in memory, and computes the texts of
 * their cells. A change of direction, type or status reloads from the backend, while the lender
 * filter and the search only recompute the order. That order is a list of indexes into
 * m_records.listed, and m_haystack runs parallel to the same list, so both depend on its
 * positions. The wizard and the detail open as coroutines that reload the list when they report a
 * change.
 */
#include "credits_page_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "credit_detail_state.h"
#include "credit_types.h"
#include "credit_wizard_state.h"
#include "data/repositories/repositories.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/components/schedule/zv_schedule_kit.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

CreditsPageState::CreditsPageState(QObject* parent)
    : ScheduleListState(ZvRowsModel::forGadget<Credit>("id", nullptr), parent)
{
}

CreditsPageState::~CreditsPageState() = default;

int CreditsPageState::typeTab() const
{
    if (m_type.isEmpty())
        return 0;
    const QList<CreditTypeInfo> types = kCreditTypes();
    for (int i = 0; i < types.size(); ++i) {
        // Tab 0 stands for no type filter, so entry i sits at tab i + 1: "auto", at index 1, gives
        // tab 2. selectTypeTab() does the reverse and relies on the same order.
        if (types.at(i).key == m_type)
            return i + 1;
    }
    return 0;
}

QStringList CreditsPageState::lenders() const
{
    QStringList names;
    // The names come from all the loaded credits, not from the filtered ones, so choosing a lender
    // does not remove the others from the choices.
    for (const Credit& credit : m_records.listed) {
        // Duplicates are matched with case, as in the lender filter of computeOrder(), so two
        // spellings of a name stay two choices. Only the sort ignores case.
        if (!credit.name.isEmpty() && !names.contains(credit.name))
            names.append(credit.name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    return names;
}

QString CreditsPageState::emptyMessage() const
{
    const bool filtering = !m_search.trimmed().isEmpty() || m_lender.has_value() || !m_type.isEmpty() || !m_status.isEmpty();
    if (filtering && !m_records.listed.isEmpty())
        return zvTr(u"Aucun crédit ne correspond à ces filtres."_s);
    return zvTr(u"Ajoutez vos crédits et emprunts pour suivre vos remboursements et échéanciers."_s);
}

void CreditsPageState::rebuildHaystack(int index)
{
    // Entry i must belong to credit i of the list, so the sizes are matched before the write.
    if (m_haystack.size() != m_records.listed.size())
        m_haystack.resize(m_records.listed.size());
    const Credit& credit = m_records.at(index);
    // Lower case here pairs with the lowered query in computeOrder(); both sides are needed for a
    // search that ignores case.
    m_haystack[index] = QString(credit.reference.value_or(QString()) + QLatin1Char('\n') + credit.name + QLatin1Char('\n')
        + credit.contractNumber.value_or(QString()) + QLatin1Char('\n') + credit.description.value_or(QString()))
                            .toLower();
}

QList<int> CreditsPageState::computeOrder() const
{
    const QString q = m_search.trimmed().toLower();
    const QList<Credit>& credits = m_records.listed;
    QList<int> order;
    order.reserve(credits.size());
    for (int i = 0; i < credits.size(); ++i) {
        if (m_lender && m_records.at(i).name != *m_lender)
            continue;
        // The search looks in the reference, the display name, the contract number and the description; the
        // line breaks between them keep a query from matching across two of them.
        if (!q.isEmpty() && !m_haystack.value(i).contains(q))
            continue;
        order.append(i);
    }
    // The lender names in lower case, once a sort rather than at each comparison.
    QHash<const Credit*, QString> lowered;
    // The names are keyed by the address of the record, so m_records must stay unchanged until the
    // sort is over.
    if (m_sort.key == "lender_name"_L1) {
        for (int i : order)
            lowered.insert(&m_records.at(i), m_records.at(i).name.toLower());
    }
    QList<ScheduleSortKey<Credit>> keys = schedSharedSortKeys<Credit>();
    // The comparison holds a reference to the local map, so these keys must not outlive this call.
    keys.append({ "lender_name"_L1, [&lowered](const Credit& x, const Credit& y) { return lowered.value(&x).compare(lowered.value(&y)); } });
    keys.append(schedSortKey("borrowed_amount"_L1, &Credit::borrowedAmount));
    sortRecords(order, m_records, keys);
    return order;
}

QList<Credit> CreditsPageState::pageRows() const
{
    // The page is cut from the number of rows that pass the filters, not from the number loaded.
    const auto [from, to] = pageSlice(int(order().size()));
    return m_records.pick(order(), from, to);
}

void CreditsPageState::showRows(ZvRowsModel* model, qsizetype from, qsizetype to) const
{
    model->replaceWith(m_records.pick(order(), from, to));
}

QString CreditsPageState::loadFailureText() const
{
    return zvTr(u"Impossible de charger les crédits."_s);
}

QCoro::Task<ScheduleListState::Apply> CreditsPageState::readList()
{
    // An empty type is sent as no type. The lender is not sent, as it is filtered in memory.
    const CreditsFeed feed = co_await repositories()->credits.feed(m_status, m_direction, m_type.isEmpty() ? std::nullopt : std::optional<QString>(m_type));
    // The members change only when the returned function runs, so a request that throws leaves the
    // list, the stats and the search texts as they were. The feed is captured by value because the
    // function outlives this coroutine.
    co_return Apply([this, feed] {
        m_records.listed = feed.credits;
        m_stats = feed.stats;
        // An index may stand for another credit after a reload, so every search text is built
        // again.
        m_haystack.clear();
        for (int i = 0; i < m_records.listed.size(); ++i)
            rebuildHaystack(i);
    });
}

QCoro::Task<ScheduleListState::Apply> CreditsPageState::readDetail(qint64 id)
{
    const Credit detail = co_await repositories()->credits.show(id);
    co_return Apply([this, id, detail] {
        // The record is stored before the search text is rebuilt, so that the text can take in
        // what the full record adds. If the credit has left the list in the meantime, the loop
        // finds nothing and only the record is kept.
        m_records.details.insert(id, detail);
        for (int i = 0; i < m_records.listed.size(); ++i) {
            if (m_records.listed.at(i).id == id)
                rebuildHaystack(i);
        }
    });
}

void CreditsPageState::selectDirectionTab(int index)
{
    demoSetDirection(index == 1 ? u"granted"_s : u"borrowed"_s);
}

void CreditsPageState::demoSetDirection(const QString& direction)
{
    // The current direction and any unknown text are ignored, so neither starts a reload.
    if (direction == m_direction || (direction != "borrowed"_L1 && direction != "granted"_L1))
        return;
    m_direction = direction;
    reloadFromFirstPage(true);
}

void CreditsPageState::selectTypeTab(int index)
{
    const QList<CreditTypeInfo> types = kCreditTypes();
    // Index 0 and any index out of range clear the filter; index 3 takes entry 2, "consommation".
    m_type = index >= 1 && index <= types.size() ? types.at(index - 1).key : QString();
    reloadFromFirstPage(false);
}

void CreditsPageState::setStatusFilter(const QString& status)
{
    m_status = status;
    reloadFromFirstPage(false);
}

void CreditsPageState::setLenderFilter(const QString& lender)
{
    m_lender = lender.isEmpty() ? std::nullopt : std::optional<QString>(lender);
    refilterFromFirstPage();
}

void CreditsPageState::webOnly(const QString& label)
{
    toast(label + u" : "_s + kSchedWebOnly() + u"."_s, ZvToasts::Info);
}

QString CreditsPageState::installmentsText(const QVariant& value)
{
    const Credit credit = value.value<Credit>();
    // Without the detail the paid ones cannot be counted, hence the dash: 24 instalments give
    // "-/24". With it, 12 instalments of which 3 are paid and 1 is cancelled give "3/11".
    if (!credit.hasDetail())
        return u"-/"_s + QString::number(credit.installmentsCount);
    int paid = 0;
    int live = 0;
    for (const Installment& installment : credit.installments) {
        if (installment.status == u"paid"_s)
            ++paid;
        if (installment.status != u"cancelled"_s)
            ++live;
    }
    return QString::number(paid) + u"/"_s + QString::number(live);
}

QString CreditsPageState::repaidText(const QVariant& value)
{
    const Credit credit = value.value<Credit>();
    int paid = 0;
    int live = 0;
    for (const Installment& installment : credit.installments) {
        if (installment.status == u"paid"_s)
            ++paid;
        if (installment.status != u"cancelled"_s)
            ++live;
    }
    // A credit without detail and with no instalments loaded shows "0/24" here, where
    // installmentsText() shows "-/24".
    return QString::number(paid) + u"/"_s + QString::number(credit.hasDetail() ? live : int(credit.installmentsCount));
}

void CreditsPageState::requestCreate()
{
    Q_EMIT createRequested(m_direction);
    createTask(m_direction);
}

QCoro::Task<> CreditsPageState::createTask(QString direction)
{
    const Guard g = guard();
    const std::optional<bool> created = co_await showCreditCreateModal(context(), direction);
    // Both false (cancelled) and none (dismissed) leave the list alone. The guard is tested first,
    // as the page may have gone while the modal was open.
    if (g && created == true)
        load(false);
}

QCoro::Task<> CreditsPageState::openTask(Credit credit)
{
    // The credit is a by-value parameter, so a reload that replaces the list during the wait does
    // not affect it.
    const Guard g = guard();
    const bool changed = co_await showCreditDetailModal(context(), credit);
    if (g && changed)
        load(false);
}

void CreditsPageState::requestOpen(qint64 id)
{
    // An id that is no longer among the records does nothing.
    if (const std::optional<Credit> credit = m_records.find(id)) {
        Q_EMIT openRequested(QVariant::fromValue(*credit));
        openTask(*credit);
    }
}

QVariantMap CreditsPageState::nextDueOf(const Credit& credit, const QDateTime& now)
{
    const Installment* candidate = nullptr;
    for (const Installment& installment : credit.installments) {
        // Only unpaid, uncancelled instalments compete. The earliest due date wins whatever their
        // order: one due on the 20th followed by one due on the 5th gives the 5th, and equal dates
        // keep the first.
        if (installment.status != u"pending"_s && installment.status != u"overdue"_s)
            continue;
        if (!candidate)
            candidate = &installment;
        else if (candidate->dueDate && installment.dueDate && *installment.dueDate < *candidate->dueDate)
            candidate = &installment;
    }
    // The credit's own next date steps in when there is no candidate or the candidate has no date,
    // as for a credit whose instalments are not loaded.
    const std::optional<QDateTime> due = candidate && candidate->dueDate ? candidate->dueDate : credit.nextDueDate;
    const bool overdue = candidate ? candidate->isOverdue(now) : (due && Installment::dueDayPassed(*due, now));
    QVariantMap cell { { u"hasDate"_s, due.has_value() }, { u"overdue"_s, overdue }, { u"hasCandidate"_s, candidate != nullptr } };
    // The "date" and "amount" keys are absent when there is no value, so a reader has to test
    // "hasDate" and "hasCandidate" first.
    if (due)
        cell.insert(u"date"_s, *due);
    if (candidate)
        cell.insert(u"amount"_s, candidate->amount);
    return cell;
}

QVariantMap CreditsPageState::nextDue(const QVariant& credit)
{
    return nextDueOf(credit.value<Credit>(), QDateTime::currentDateTime());
}

#include "moc_credits_page_state.cpp"
