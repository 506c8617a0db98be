#pragma once

#include "data/models/tax_estimation.h"
#include "tax_record_modal_state.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * One tax estimation in its detail modal: the full record fetched by id, its tabs, the bracket breakdown, the
 * summary's totals, the advance payments, the two slip lists with their actions, and the reading of a payslip by
 * the backend's reader. `changed` turns true when the estimation was changed here; the page reloads on close.
 */
class TaxEstimationDetailState : public TaxRecordModalState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant estimation READ estimationValue WRITE setEstimationValue NOTIFY stateChanged)
    /** The object the opener reads "changed" from when the modal ends. */
    Q_PROPERTY(QObject* outcome READ outcome WRITE setOutcome NOTIFY stateChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY stateChanged)
    Q_PROPERTY(bool syncing READ syncing NOTIFY stateChanged)
    Q_PROPERTY(bool recomputing READ recomputing NOTIFY stateChanged)
    Q_PROPERTY(bool changed READ changed NOTIFY stateChanged)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY stateChanged)
    /** [{ id, label, solid, code, count }] of the tabs shown. */
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY stateChanged)
    /** The tab shown: the chosen one when it is offered, else the first. */
    Q_PROPERTY(int shownTab READ shownTab NOTIFY stateChanged)
    Q_PROPERTY(QVariant current READ currentValue NOTIFY stateChanged)
    Q_PROPERTY(bool showBreakdown READ showBreakdown NOTIFY stateChanged)
    /** The breakdown's rows: [{ range, rate, taxed, tax, share, color, free }]. */
    Q_PROPERTY(QVariantList breakdownRows READ breakdownRows NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap breakdownTotals READ breakdownTotals NOTIFY stateChanged)
    /** The summary's figures (see summaryOf). */
    Q_PROPERTY(QVariantMap summary READ summary NOTIFY stateChanged)
    Q_PROPERTY(QVariantList shares READ shares NOTIFY stateChanged)
    /** [{ quarter, due, status, amount, paid, advantage, transactionId, open }]. */
    Q_PROPERTY(QVariantList advances READ advances NOTIFY stateChanged)

public:
    explicit TaxEstimationDetailState(QObject* parent = nullptr);

    [[nodiscard]] QVariant estimationValue() const { return QVariant::fromValue(m_given); }
    void setEstimationValue(const QVariant& value);
    void setEstimation(const TaxEstimation& estimation);
    [[nodiscard]] QObject* outcome() const { return m_outcome; }
    void setOutcome(QObject* outcome);
    [[nodiscard]] bool hasDetail() const { return m_detail.has_value(); }
    [[nodiscard]] const std::optional<TaxEstimationDetail>& detail() const { return m_detail; }
    [[nodiscard]] bool syncing() const { return m_syncing; }
    [[nodiscard]] bool recomputing() const { return m_recomputing; }
    [[nodiscard]] bool changed() const { return m_changed; }
    [[nodiscard]] int tab() const { return m_tab; }
    void setTab(int tab);
    [[nodiscard]] QVariantList tabs() const;
    [[nodiscard]] int shownTab() const;
    /** The estimation of the loaded detail, else the one the modal was opened with. */
    [[nodiscard]] const TaxEstimation& current() const { return m_detail ? m_detail->estimation : m_given; }
    [[nodiscard]] QVariant currentValue() const { return QVariant::fromValue(current()); }
    [[nodiscard]] bool showBreakdown() const;
    [[nodiscard]] QVariantList breakdownRows() const { return m_detail ? breakdownRowsOf(*m_detail) : QVariantList(); }
    [[nodiscard]] QVariantMap breakdownTotals() const;
    [[nodiscard]] QVariantMap summary() const { return summaryOf(current()); }
    [[nodiscard]] QVariantList shares() const;
    [[nodiscard]] QVariantList advances() const { return advancesOf(current(), QDate()); }

    [[nodiscard]] static QVariantList breakdownRowsOf(const TaxEstimationDetail& detail);
    /**
     * The summary's figures, summed in cents: { income, deductions, result, taxable, loss, hasLoss, showEmployment,
     * showIndemnity, showDepreciation, showReplacement, expensesNote, remainingPositive }.
     */
    [[nodiscard]] static QVariantMap summaryOf(const TaxEstimation& estimation);
    /** `today` invalid: today in Brussels. */
    [[nodiscard]] static QVariantList advancesOf(const TaxEstimation& estimation, const QDate& today);
    /** The month label of a slip's list: "-", the month's name, or the number. */
    Q_INVOKABLE static QString slipMonth(const QVariant& month);
    /** { gross, net, withholding } of a list of slips, summed in cents. */
    Q_INVOKABLE static QVariantMap slipTotals(const QVariantList& slips);

    QCoro::Task<> loadTask() override;
    Q_INVOKABLE void sync();
    QCoro::Task<> syncTask();
    Q_INVOKABLE void recompute();
    QCoro::Task<> recomputeTask();
    Q_INVOKABLE void remove();
    QCoro::Task<> removeTask();
    /** A slip's form; a negative id for a new slip. */
    Q_INVOKABLE void editSlip(qint64 slipId, bool indemnity);
    QCoro::Task<> editSlipTask(std::optional<IncomeSlip> slip, bool indemnity);
    Q_INVOKABLE void deleteSlip(qint64 slipId, bool indemnity);
    QCoro::Task<> deleteSlipTask(IncomeSlip slip);
    /** Picks a document, has it read, then the slip form or the added slips. */
    Q_INVOKABLE void scan(bool indemnity);
    QCoro::Task<bool> runIncomeOcr(bool indemnity);
    /** A web-only control was pressed: the info toast naming it. */
    Q_INVOKABLE void webOnly(const QString& label);

Q_SIGNALS:
    /** The estimation was deleted: the modal closes. */
    void closeRequested();
    /** An action ended (sync, recompute, delete, a slip's change, a reading). */
    void actionFinished();

protected:
    [[nodiscard]] qint64 givenId() const override { return m_given.id; }

private:
    QCoro::Task<> afterSlipChange(bool changed);
    void markChanged();
    [[nodiscard]] std::optional<IncomeSlip> findSlip(qint64 id, bool indemnity) const;

    TaxEstimation m_given;
    QPointer<QObject> m_outcome;
    std::optional<TaxEstimationDetail> m_detail;
    bool m_syncing = false;
    bool m_recomputing = false;
    bool m_changed = false;
    int m_tab = 0;
};
