#pragma once

#include "app/pages/page_state.h"
#include "data/models/income_folder.h"
#include "data/models/tax_estimation.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <array>
#include <optional>

/**
 * The reading of one income document by the backend: the progress steps while it reads, then one period handed
 * back, several periods to use one of or add all, or the advice to enter the slip by hand. Ends with `finished`
 * and an outcome map { mode: "period" | "all" | "manual", result, index, indemnity }, or an empty map.
 */
class IncomeOcrPanelState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QByteArray bytes READ bytes WRITE setBytes NOTIFY stateChanged)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY stateChanged)
    Q_PROPERTY(QVariant estimation READ estimationValue WRITE setEstimationValue NOTIFY stateChanged)
    Q_PROPERTY(bool indemnity READ indemnity WRITE setIndemnity NOTIFY stateChanged)
    Q_PROPERTY(int step READ step NOTIFY stateChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY stateChanged)
    Q_PROPERTY(bool resultIndemnity READ resultIndemnity NOTIFY stateChanged)
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY stateChanged)
    Q_PROPERTY(QString organization READ organization NOTIFY stateChanged)
    /** [{ month, year, net, line, exists }]. */
    Q_PROPERTY(QVariantList periods READ periods NOTIFY stateChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY stateChanged)

public:
    explicit IncomeOcrPanelState(QObject* parent = nullptr);

    /** When the steps move: 1200 ms, 5 s and 14 s after the start. */
    static constexpr std::array<int, 3> kStepDelays { 1200, 5000, 14000 };

    [[nodiscard]] const QByteArray& bytes() const { return m_bytes; }
    void setBytes(const QByteArray& bytes) { m_bytes = bytes; }
    [[nodiscard]] const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& name) { m_fileName = name; }
    [[nodiscard]] QVariant estimationValue() const { return QVariant::fromValue(m_estimation); }
    void setEstimationValue(const QVariant& value) { m_estimation = value.value<TaxEstimation>(); }
    void setEstimation(const TaxEstimation& estimation) { m_estimation = estimation; }
    [[nodiscard]] bool indemnity() const { return m_indemnity; }
    void setIndemnity(bool indemnity) { m_indemnity = indemnity; }
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] bool hasResult() const { return m_result.has_value(); }
    [[nodiscard]] bool resultIndemnity() const { return m_resultIndemnity; }
    [[nodiscard]] QString kindLabel() const;
    [[nodiscard]] QString organization() const { return m_result ? m_result->organization.value_or(QString()) : QString(); }
    [[nodiscard]] QVariantList periods() const;
    [[nodiscard]] bool adding() const { return m_adding; }

    /** Whether the estimation already holds a slip of that period (and type, for indemnities). */
    [[nodiscard]] bool exists(const IncomeOcrPeriod& period) const;

    Q_INVOKABLE void use(int index);
    Q_INVOKABLE void addAll();
    QCoro::Task<> addAllTask();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void stateChanged();
    void finished(const QVariantMap& outcome);

protected:
    /** Starts the steps and the reading, once. */
    void contextReady() override;

private:
    QCoro::Task<> run();
    void setStep(int step);
    void stopTimers();

    QByteArray m_bytes;
    QString m_fileName;
    TaxEstimation m_estimation;
    bool m_indemnity = false;
    int m_step = 1;
    std::optional<IncomeOcrResult> m_result;
    bool m_resultIndemnity = false;
    bool m_adding = false;
    std::array<QTimer*, 3> m_timers {};
};
