#include "hr_page_state.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/repositories/repositories.h"
#include "hr_employee_form_state.h"
#include "hr_payslip_state.h"
#include "hr_prestations_state.h"
#include "hr_tools.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QDate>
#include <QPointer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

int hrPageAccessOf(HrAccessState state)
{
    switch (state) {
    case HrAccessState::granted:
        return HrPageState::Granted;
    case HrAccessState::unauthenticated:
        return HrPageState::Unauthenticated;
    case HrAccessState::noShop:
        return HrPageState::NoShop;
    case HrAccessState::notInstalled:
        return HrPageState::NotInstalled;
    case HrAccessState::error:
        break;
    }
    return HrPageState::Failed;
}

QString hrPageInitial(const HrEmployee& employee)
{
    const QString first = employee.firstName.trimmed();
    return first.isEmpty() ? u"?"_s : first.left(1).toUpper();
}

} // namespace

HrPageState::HrPageState(QObject* parent)
    : PageState(parent)
    , m_rows(new ZvRowsModel({ "id", "fullName", "initial", "avatar", "linked", "details", "busy" }, "id", this))
{
    showLoadingIn(m_rows);
    connect(this, &PageState::actingChanged, this, &HrPageState::rebuildRows);
}

void HrPageState::contextReady()
{
    load(false);
}

QString HrPageState::employeesValue() const
{
    return hrFrNumber(m_data ? double(m_data->stats.employees) : 0.0, 0);
}

QString HrPageState::linkedValue() const
{
    return hrFrNumber(m_data ? double(m_data->stats.linked) : 0.0, 0);
}

QString HrPageState::payrollValue() const
{
    return hrFrNumber(m_data ? m_data->stats.payroll : 0.0, 0);
}

QString HrPageState::payslipsValue() const
{
    return hrFrNumber(m_data ? double(m_data->stats.payslips) : 0.0, 0);
}

void HrPageState::setFilter(const QString& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    Q_EMIT filterChanged();
    rebuildRows();
}

QString HrPageState::payText(const HrEmployee& employee)
{
    if (employee.isMonthly())
        return hrFrNumber(employee.monthlySalary.value_or(0.0), 2) + u' ' + zvTr(u"€/mois"_s);
    const double rate = employee.hourlyRate.value_or(0.0);
    if (rate == 0.0)
        return u"-"_s;
    return hrFrNumber(rate, 2) + u' ' + zvTr(u"€/h"_s);
}

bool HrPageState::matchesFilter(const HrEmployee& employee, const QString& filter)
{
    const QString needle = filter.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    const QString haystack
        = QStringList { employee.firstName, employee.lastName.value_or(QString()), employee.email.value_or(QString()), employee.jobTitle.value_or(QString()) }
              .join(u' ')
              .toLower();
    return haystack.contains(needle);
}

std::optional<HrEmployee> HrPageState::find(qint64 employeeId) const
{
    if (!m_data)
        return std::nullopt;
    for (const HrEmployee& employee : m_data->employees) {
        if (employee.id == employeeId)
            return employee;
    }
    return std::nullopt;
}

void HrPageState::rebuildRows()
{
    QVariantList rows;
    if (m_data) {
        for (const HrEmployee& employee : m_data->employees) {
            if (!matchesFilter(employee, m_filter))
                continue;
            QStringList details { employee.jobTitle.value_or(QString()).trimmed() };
            if (details.first().isEmpty())
                details.first() = u"-"_s;
            details.append(payText(employee));
            const QString committee = employee.paritaryCommittee.value_or(QString()).trimmed();
            if (!committee.isEmpty())
                details.append(committee);
            const QString avatar = employee.user ? employee.user->avatar.value_or(QString()).trimmed() : QString();
            rows.append(QVariantMap {
                { u"id"_s, employee.id },
                { u"fullName"_s, employee.fullName() },
                { u"initial"_s, hrPageInitial(employee) },
                { u"avatar"_s, avatar },
                { u"linked"_s, employee.userId.has_value() },
                { u"details"_s, details.join(u" · "_s) },
                { u"busy"_s, isDeleting(employee.id) },
            });
        }
    }
    m_rows->replace(std::move(rows));
}

// ---- loading ----

void HrPageState::load(bool silent)
{
    loadTask(silent);
}

QCoro::Task<> HrPageState::loadTask(bool silent)
{
    // Every load is numbered: an older answer arriving after a newer one (a reload after a deletion overtaking the
    // first load) is dropped rather than bringing back what the newer one removed.
    const Guard current = newGeneration();
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    if (!silent) {
        setLoading(true);
        Q_EMIT changed();
    }
    std::exception_ptr failure;
    std::optional<HrIndexData> answer;
    try {
        answer = co_await repos->hr.index();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!current)
        co_return;
    if (answer) {
        m_data = std::move(answer);
        m_access = Granted;
        setError(std::nullopt);
        ++m_revision;
    } else {
        const HrAccessState state = HrAccess::of(failure);
        (void)report(failure, QString(), PageContext::Report::Quiet); // a 401 ends the session; nothing else shows
        if (!(silent && m_data)) {
            m_access = hrPageAccessOf(state);
            std::optional<QString> message;
            try {
                std::rethrow_exception(failure);
            } catch (const ApiException& error) {
                if (!error.message().isEmpty())
                    message = error.message();
            } catch (...) {
            }
            setError(message);
        }
    }
    rebuildRows();
    setLoading(false);
    Q_EMIT changed();
    Q_EMIT loaded();
}

// ---- the line actions ----

void HrPageState::openForm(qint64 employeeId)
{
    openFormTask(employeeId);
}

QCoro::Task<> HrPageState::openFormTask(qint64 employeeId)
{
    if (!m_data)
        co_return;
    const std::optional<HrEmployee> employee = employeeId > 0 ? find(employeeId) : std::nullopt;
    if (employeeId > 0 && !employee)
        co_return;
    const Guard alive = guard();
    const bool saved = co_await showHrEmployeeFormModal(context(), m_data->isBelgium, employee);
    if (saved && alive)
        load(true);
}

void HrPageState::openPrestations(qint64 employeeId)
{
    openPrestationsTask(employeeId);
}

QCoro::Task<> HrPageState::openPrestationsTask(qint64 employeeId)
{
    const std::optional<HrEmployee> employee = find(employeeId);
    if (!employee)
        co_return;
    const Guard alive = guard();
    co_await showHrPrestationsModal(context(), *employee);
    if (alive)
        load(true);
}

void HrPageState::openPayslip(qint64 employeeId)
{
    openPayslipTask(employeeId);
}

QCoro::Task<> HrPageState::openPayslipTask(qint64 employeeId)
{
    const std::optional<HrEmployee> employee = find(employeeId);
    if (!employee)
        co_return;
    const QDate today = QDate::currentDate();
    const Guard alive = guard();
    co_await openHrPayslip(context(), *employee, today.month(), today.year());
    if (alive)
        load(true);
}

void HrPageState::remove(qint64 employeeId)
{
    removeTask(employeeId);
}

QCoro::Task<> HrPageState::removeTask(qint64 employeeId)
{
    if (isDeleting(employeeId))
        co_return;
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer"_s;
    options.message = u"Supprimer cet employé ?"_s;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool yes = co_await confirm(options);
    if (!yes || !alive)
        co_return;
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    // The line stays busy until the reload shows it gone.
    (void)co_await act(
        [this, repos, employeeId, alive]() -> QCoro::Task<> {
            co_await repos->hr.deleteEmployee(employeeId);
            if (alive)
                co_await loadTask(true);
        },
        zvTr(u"Erreur"_s), { .name = deleteAction(employeeId) });
}

QString HrPageState::deleteAction(qint64 employeeId)
{
    return u"delete:"_s + QString::number(employeeId);
}

#include "moc_hr_page_state.cpp"
