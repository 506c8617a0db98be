#include "credits_page_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "credit_detail_state.h"
#include "credit_types.h"
#include "credit_wizard_state.h"
#include "data/repositories/repositories.h"
#include "sched_kit.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QColor>
#include <QDateTime>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

CreditsPageState::CreditsPageState(QObject* parent)
    : PageState(parent)
    , m_rows(ZvRowsModel::forGadget<Credit>("id", this))
{
    m_sort.key = u"created_at"_s;
    m_sort.ascending = false;
    m_rows->setLoading(true);
}

CreditsPageState::~CreditsPageState() = default;

void CreditsPageState::componentComplete()
{
    if (m_started)
        return;
    m_started = true;
    load(true);
    if (m_openCreate) {
        QTimer::singleShot(0, this, [this] { requestCreate(); });
    }
}

void CreditsPageState::setOpenCreate(bool open)
{
    if (m_openCreate == open)
        return;
    m_openCreate = open;
    Q_EMIT changed();
}

int CreditsPageState::typeTab() const
{
    if (m_type.isEmpty())
        return 0;
    const QList<CreditTypeInfo> types = kCreditTypes();
    for (int i = 0; i < types.size(); ++i) {
        if (types.at(i).key == m_type)
            return i + 1;
    }
    return 0;
}

QStringList CreditsPageState::lenders() const
{
    QStringList names;
    for (const Credit& credit : m_credits) {
        if (!credit.name.isEmpty() && !names.contains(credit.name))
            names.append(credit.name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    return names;
}

QString CreditsPageState::emptyMessage() const
{
    const bool filtering = !m_search.trimmed().isEmpty() || m_lender.has_value() || !m_type.isEmpty() || !m_status.isEmpty();
    if (filtering && !m_credits.isEmpty())
        return zvTr(u"Aucun crédit ne correspond à ces filtres."_s);
    return zvTr(u"Ajoutez vos crédits et emprunts pour suivre vos remboursements et échéanciers."_s);
}

Credit CreditsPageState::row(const Credit& credit) const
{
    return m_details.value(credit.id, credit);
}

const Credit& CreditsPageState::mergedAt(int index) const
{
    const Credit& listed = m_credits.at(index);
    const auto found = m_details.constFind(listed.id);
    return found != m_details.cend() ? *found : listed;
}

void CreditsPageState::rebuildHaystack(int index)
{
    if (m_haystack.size() != m_credits.size())
        m_haystack.resize(m_credits.size());
    const Credit& credit = mergedAt(index);
    m_haystack[index] = QString(credit.reference.value_or(QString()) + QLatin1Char('\n') + credit.name + QLatin1Char('\n')
        + credit.contractNumber.value_or(QString()) + QLatin1Char('\n') + credit.description.value_or(QString()))
                            .toLower();
}

namespace {

int creditsCompareNumbers(double a, double b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

QList<int> CreditsPageState::computeOrder() const
{
    const QString q = m_search.trimmed().toLower();
    QList<int> order;
    order.reserve(m_credits.size());
    for (int i = 0; i < m_credits.size(); ++i) {
        if (m_lender && mergedAt(i).name != *m_lender)
            continue;
        // The search looks in the reference, the display name, the contract number and the description; the
        // line breaks between them keep a query from matching across two of them.
        if (!q.isEmpty() && !m_haystack.value(i).contains(q))
            continue;
        order.append(i);
    }
    const QString key = m_sort.key;
    const bool ascending = m_sort.ascending;
    QList<const Credit*> rows(m_credits.size(), nullptr);
    for (int i : order)
        rows[i] = &mergedAt(i);
    QStringList lowered;
    if (key == "lender_name"_L1) {
        lowered.resize(m_credits.size());
        for (int i : order)
            lowered[i] = rows[i]->name.toLower();
    }
    const auto compare = [&](int a, int b) -> int {
        const Credit& x = *rows[a];
        const Credit& y = *rows[b];
        if (key == "reference"_L1)
            return schedCompare(x.reference, y.reference);
        if (key == "lender_name"_L1)
            return lowered[a].compare(lowered[b]);
        if (key == "borrowed_amount"_L1)
            return creditsCompareNumbers(x.borrowedAmount, y.borrowedAmount);
        if (key == "start_date"_L1)
            return schedCompare(x.startDate, y.startDate);
        if (key == "status"_L1)
            return schedCompare(x.status, y.status);
        return x.id < y.id ? -1 : (x.id > y.id ? 1 : 0);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return ascending ? compare(a, b) < 0 : compare(b, a) < 0; });
    return order;
}

QList<Credit> CreditsPageState::filtered() const
{
    QList<Credit> rows;
    rows.reserve(m_order.size());
    for (int i : m_order)
        rows.append(mergedAt(i));
    return rows;
}

QList<Credit> CreditsPageState::pageRows() const
{
    const qsizetype from = qsizetype(m_page - 1) * m_perPage;
    QList<Credit> rows;
    if (from < 0 || from >= m_order.size())
        return rows;
    const qsizetype to = std::min<qsizetype>(m_order.size(), from + m_perPage);
    rows.reserve(to - from);
    for (qsizetype k = from; k < to; ++k)
        rows.append(mergedAt(m_order.at(k)));
    return rows;
}

void CreditsPageState::refreshRows(bool refilter)
{
    if (refilter)
        m_order = computeOrder();
    m_rows->setLoading(m_loading);
    m_rows->replaceWith(pageRows());
    Q_EMIT changed();
}

void CreditsPageState::setPage(int page)
{
    const int value = std::max(1, page);
    if (value == m_page)
        return;
    m_page = value;
    refreshRows(false);
}

void CreditsPageState::setPerPage(int perPage)
{
    if (perPage <= 0 || (perPage == m_perPage && m_page == 1))
        return;
    m_perPage = perPage;
    m_page = 1;
    refreshRows(false);
}

void CreditsPageState::load(bool initial)
{
    loadTask(initial);
}

QCoro::Task<> CreditsPageState::loadTask(bool initial)
{
    const Guard g = newGeneration();
    if (initial)
        m_loading = true;
    m_error.reset();
    refreshRows();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    ++m_loadCount;
    std::exception_ptr failure;
    CreditsFeed feed;
    try {
        feed = co_await repos->credits.feed(m_status, m_direction, m_type.isEmpty() ? std::nullopt : std::optional<QString>(m_type));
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
        const QString fallback = zvTr(u"Impossible de charger les crédits."_s);
        const QString message = SchedLoadError::from(failure, fallback).message();
        m_error = message.isEmpty() ? fallback : message;
        refreshRows();
        Q_EMIT loaded();
        co_return;
    }
    m_credits = feed.credits;
    m_stats = feed.stats;
    m_haystack.clear();
    for (int i = 0; i < m_credits.size(); ++i)
        rebuildHaystack(i);
    m_loading = false;
    ++m_revision;
    refreshRows();
    Q_EMIT loaded();
    const int fetches = std::min<int>(kDetailFetches, int(m_credits.size()));
    for (int i = 0; i < fetches; ++i)
        fetchDetail(m_credits.at(i).id, g);
}

QCoro::Task<> CreditsPageState::fetchDetail(qint64 id, Guard guard)
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    std::exception_ptr failure;
    Credit detail;
    try {
        detail = co_await repos->credits.show(id);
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
    for (int i = 0; i < m_credits.size(); ++i) {
        if (m_credits.at(i).id == id)
            rebuildHaystack(i);
    }
    refreshRows();
    Q_EMIT detailArrived(id);
}

void CreditsPageState::selectDirectionTab(int index)
{
    demoSetDirection(index == 1 ? u"granted"_s : u"borrowed"_s);
}

void CreditsPageState::demoSetDirection(const QString& direction)
{
    if (direction == m_direction || (direction != "borrowed"_L1 && direction != "granted"_L1))
        return;
    m_direction = direction;
    m_page = 1;
    load(true);
}

void CreditsPageState::selectTypeTab(int index)
{
    const QList<CreditTypeInfo> types = kCreditTypes();
    m_type = index >= 1 && index <= types.size() ? types.at(index - 1).key : QString();
    m_page = 1;
    load(false);
}

void CreditsPageState::setStatusFilter(const QString& status)
{
    m_status = status;
    m_page = 1;
    load(false);
}

void CreditsPageState::setLenderFilter(const QString& lender)
{
    m_lender = lender.isEmpty() ? std::nullopt : std::optional<QString>(lender);
    m_page = 1;
    refreshRows();
}

void CreditsPageState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    m_page = 1;
    refreshRows();
}

void CreditsPageState::setSort(const QString& key, bool ascending)
{
    m_sort.key = key;
    m_sort.ascending = ascending;
    refreshRows();
}

void CreditsPageState::webOnly(const QString& label)
{
    toast(label + u" : "_s + kSchedWebOnly() + u"."_s, ZvToasts::Info);
}

QString CreditsPageState::installmentsText(const QVariant& value)
{
    const Credit credit = value.value<Credit>();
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
    const std::optional<bool> created = co_await showCreditCreateModal(direction);
    if (g && created == true)
        load(false);
}

QCoro::Task<> CreditsPageState::openTask(Credit credit)
{
    const Guard g = guard();
    const bool changed = co_await showCreditDetailModal(credit);
    if (g && changed)
        load(false);
}

void CreditsPageState::requestOpen(qint64 id)
{
    for (const Credit& credit : m_credits) {
        if (credit.id == id) {
            Q_EMIT openRequested(QVariant::fromValue(row(credit)));
            openTask(row(credit));
            return;
        }
    }
}

QVariantMap CreditsPageState::nextDueOf(const Credit& credit, const QDateTime& now)
{
    const Installment* candidate = nullptr;
    for (const Installment& installment : credit.installments) {
        if (installment.status != u"pending"_s && installment.status != u"overdue"_s)
            continue;
        if (!candidate)
            candidate = &installment;
        else if (candidate->dueDate && installment.dueDate && *installment.dueDate < *candidate->dueDate)
            candidate = &installment;
    }
    const std::optional<QDateTime> due = candidate && candidate->dueDate ? candidate->dueDate : credit.nextDueDate;
    const bool overdue = candidate ? candidate->isOverdue(now) : (due && *due < now);
    QVariantMap cell { { u"hasDate"_s, due.has_value() }, { u"overdue"_s, overdue }, { u"hasCandidate"_s, candidate != nullptr } };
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

QVariantMap CreditsPageState::statusTone(const QString& status)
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

QString CreditsPageState::statusLabel(const QVariant& status)
{
    if (!status.isValid() || status.isNull() || status.toString().isEmpty())
        return u"-"_s;
    return schedLabelOf(kPlanStatusLabels(), status.toString());
}
