#pragma once

#include "app/pages/page_state.h"
#include "data/models/hr_employee.h"
#include "ui/components/data_table/zv_rows_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The HR home ("/hr"): the key figures, the country notice, the employees with their filter, and the actions of each
 * line (prestations, payslip, form, deletion). Every load starts a generation, so only the latest answer is applied.
 */
class HrPageState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int access READ access NOTIFY changed)
    Q_PROPERTY(bool hasData READ hasData NOTIFY changed)
    Q_PROPERTY(bool isBelgium READ isBelgium NOTIFY changed)
    Q_PROPERTY(bool noEmployees READ noEmployees NOTIFY changed)
    Q_PROPERTY(QString employeesValue READ employeesValue NOTIFY changed)
    Q_PROPERTY(QString linkedValue READ linkedValue NOTIFY changed)
    Q_PROPERTY(QString payrollValue READ payrollValue NOTIFY changed)
    Q_PROPERTY(QString payslipsValue READ payslipsValue NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(ZvRowsModel* rows READ rows CONSTANT)

public:
    /** The outcome of the last load, as the view tells its cards apart. */
    enum Access { Granted, Unauthenticated, NoShop, NotInstalled, Failed };
    Q_ENUM(Access)

    explicit HrPageState(QObject* parent = nullptr);

    [[nodiscard]] int access() const { return m_access; }
    [[nodiscard]] bool hasData() const { return m_data.has_value(); }
    [[nodiscard]] bool isBelgium() const { return m_data && m_data->isBelgium; }
    [[nodiscard]] bool noEmployees() const { return m_data && m_data->employees.isEmpty(); }
    [[nodiscard]] QString employeesValue() const;
    [[nodiscard]] QString linkedValue() const;
    [[nodiscard]] QString payrollValue() const;
    [[nodiscard]] QString payslipsValue() const;
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] const QString& filter() const { return m_filter; }
    void setFilter(const QString& filter);
    [[nodiscard]] ZvRowsModel* rows() const { return m_rows; }
    [[nodiscard]] const std::optional<HrIndexData>& data() const { return m_data; }
    [[nodiscard]] bool isDeleting(qint64 employeeId) const { return isActing(deleteAction(employeeId)); }

    /** Loads the page's data; a silent load keeps the screen as it is and hides its failure when data is shown. */
    Q_INVOKABLE void load(bool silent = false);
    /** Opens the employee form (a new employee for id 0); a save reloads silently. Nothing before the first data. */
    Q_INVOKABLE void openForm(qint64 employeeId = 0);
    /** Opens the prestations sheet of the employee, then reloads silently. */
    Q_INVOKABLE void openPrestations(qint64 employeeId);
    /** Opens the current month's payslip of the employee, then reloads silently. */
    Q_INVOKABLE void openPayslip(qint64 employeeId);
    /** Asks, then deletes the employee and reloads silently; a failure is reported as a toast. */
    Q_INVOKABLE void remove(qint64 employeeId);

    /** The pay of a line: the monthly salary "€/mois", else the hourly rate "€/h", "-" without a rate. */
    [[nodiscard]] static QString payText(const HrEmployee& employee);
    /** Whether the employee's names, e-mail and job title contain the filter (trimmed, any case). */
    [[nodiscard]] static bool matchesFilter(const HrEmployee& employee, const QString& filter);

    /** Runs a load to its end (tests). */
    QCoro::Task<> loadTask(bool silent);
    /** Runs a deletion to its end (tests). */
    QCoro::Task<> removeTask(qint64 employeeId);

Q_SIGNALS:
    void changed();
    void filterChanged();
    /** A load ended, whatever its outcome. */
    void loaded();

protected:
    void contextReady() override;
    /** The rows' pay ("€/mois", "€/h") is written as they are built. */
    void retranslate() override { rebuildRows(); }

private:
    QCoro::Task<> openFormTask(qint64 employeeId);
    QCoro::Task<> openPrestationsTask(qint64 employeeId);
    QCoro::Task<> openPayslipTask(qint64 employeeId);
    [[nodiscard]] std::optional<HrEmployee> find(qint64 employeeId) const;
    void rebuildRows();
    /** The name of the employee's deletion, an action of its own. */
    [[nodiscard]] static QString deleteAction(qint64 employeeId);

    std::optional<HrIndexData> m_data;
    int m_access = Granted;
    QString m_filter;
    int m_revision = 0;
    ZvRowsModel* m_rows;
};
