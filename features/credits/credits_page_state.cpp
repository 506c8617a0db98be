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

namespace {

QString creditsLower(const std::optional<QString>& text)
{
    return text.value_or(QString()).toLower();
}

int creditsCompare(const Credit& a, const Credit& b, const QString& key)
{
    if (key == "reference"_L1)
        return schedCompare(a.reference, b.reference);
    if (key == "lender_name"_L1)
        return schedCompare(std::optional<QString>(a.name.toLower()), std::optional<QString>(b.name.toLower()));
    if (key == "borrowed_amount"_L1)
        return a.borrowedAmount < b.borrowedAmount ? -1 : (a.borrowedAmount > b.borrowedAmount ? 1 : 0);
    if (key == "start_date"_L1)
        return schedCompare(a.startDate, b.startDate);
    if (key == "status"_L1)
        return schedCompare(a.status, b.status);
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

} // namespace

QList<Credit> CreditsPageState::filtered() const
{
    const QString q = m_search.trimmed().toLower();
    QList<Credit> rows;
    rows.reserve(m_credits.size());
    for (const Credit& credit : m_credits) {
        Credit merged = row(credit);
        if (m_lender && merged.name != *m_lender)
            continue;
        if (!q.isEmpty()) {
            const bool hit = creditsLower(merged.reference).contains(q) || merged.name.toLower().contains(q) || creditsLower(merged.contractNumber).contains(q)
                || creditsLower(merged.description).contains(q);
            if (!hit)
                continue;
        }
        rows.append(std::move(merged));
    }
    const QString key = m_sort.key;
    const bool ascending = m_sort.ascending;
    std::stable_sort(
        rows.begin(), rows.end(), [&](const Credit& a, const Credit& b) { return ascending ? creditsCompare(a, b, key) < 0 : creditsCompare(b, a, key) < 0; });
    return rows;
}

QList<Credit> CreditsPageState::pageRows() const
{
    const QList<Credit> rows = filtered();
    const qsizetype from = qsizetype(m_page - 1) * m_perPage;
    if (from >= rows.size() || from < 0)
        return {};
    return rows.mid(from, m_perPage);
}

void CreditsPageState::refreshRows()
{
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
    refreshRows();
}

void CreditsPageState::setPerPage(int perPage)
{
    if (perPage <= 0 || (perPage == m_perPage && m_page == 1))
        return;
    m_perPage = perPage;
    m_page = 1;
    refreshRows();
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
