#pragma once

#include "app/pages/page_state.h"
#include "data/models/income_folder.h"
#include "data/models/tax_estimation.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>
#include <variant>

/**
 * The form of one salary or indemnity slip: empty, prefilled from a read document, or an existing slip (whose month
 * and year stay). Checks the year and the amounts, then creates or updates the slip; amounts go out to the cent.
 */
class IncomeSlipFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 estimationId READ estimationId WRITE setEstimationId NOTIFY stateChanged)
    Q_PROPERTY(qint64 estimationYear READ estimationYear WRITE setEstimationYear NOTIFY stateChanged)
    Q_PROPERTY(bool indemnity READ indemnity WRITE setIndemnity NOTIFY stateChanged)
    Q_PROPERTY(QVariant slip READ slipValue WRITE setSlipValue NOTIFY stateChanged)
    Q_PROPERTY(QVariant prefill READ prefillValue WRITE setPrefillValue NOTIFY stateChanged)
    Q_PROPERTY(QVariant prefillIndemnityType READ prefillTypeValue WRITE setPrefillTypeValue NOTIFY stateChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY stateChanged)
    Q_PROPERTY(QString yearText READ yearText WRITE setYearText NOTIFY stateChanged)
    Q_PROPERTY(QString gross READ gross WRITE setGross NOTIFY stateChanged)
    Q_PROPERTY(QString net READ net WRITE setNet NOTIFY stateChanged)
    Q_PROPERTY(QString withholding READ withholding WRITE setWithholding NOTIFY stateChanged)
    Q_PROPERTY(QString social READ social WRITE setSocial NOTIFY stateChanged)
    Q_PROPERTY(QString indemnityType READ indemnityType WRITE setIndemnityType NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
    /** The save's check or refusal beside the form; empty when none. */
    Q_PROPERTY(QString saveError READ saveError NOTIFY stateChanged)
    Q_PROPERTY(bool hasSaveError READ hasSaveError NOTIFY stateChanged)

public:
    explicit IncomeSlipFormState(QObject* parent = nullptr);

    /** Sets every input at once and fills the fields from them (the modal's opening). */
    void open(qint64 estimationId, qint64 year, bool indemnity, std::optional<IncomeSlip> slip, std::optional<IncomeOcrPeriod> prefill,
        std::optional<QString> prefillType, const QDate& today = QDate::currentDate());

    [[nodiscard]] qint64 estimationId() const { return m_estimationId; }
    void setEstimationId(qint64 id);
    [[nodiscard]] qint64 estimationYear() const { return m_estimationYear; }
    void setEstimationYear(qint64 year);
    [[nodiscard]] bool indemnity() const { return m_indemnity; }
    void setIndemnity(bool indemnity);
    [[nodiscard]] QVariant slipValue() const { return m_slip ? QVariant::fromValue(*m_slip) : QVariant(); }
    void setSlipValue(const QVariant& value);
    [[nodiscard]] QVariant prefillValue() const { return m_prefill ? QVariant::fromValue(*m_prefill) : QVariant(); }
    void setPrefillValue(const QVariant& value);
    [[nodiscard]] QVariant prefillTypeValue() const { return m_prefillType ? QVariant(*m_prefillType) : QVariant(); }
    void setPrefillTypeValue(const QVariant& value);
    [[nodiscard]] bool editing() const { return m_slip.has_value(); }
    [[nodiscard]] int month() const { return m_month; }
    void setMonth(int month);
    [[nodiscard]] const QString& yearText() const { return m_year; }
    void setYearText(const QString& text);
    [[nodiscard]] const QString& gross() const { return m_gross; }
    void setGross(const QString& text);
    [[nodiscard]] const QString& net() const { return m_net; }
    void setNet(const QString& text);
    [[nodiscard]] const QString& withholding() const { return m_withholding; }
    void setWithholding(const QString& text);
    [[nodiscard]] const QString& social() const { return m_social; }
    void setSocial(const QString& text);
    [[nodiscard]] const QString& indemnityType() const { return m_type; }
    void setIndemnityType(const QString& type);
    [[nodiscard]] bool saving() const { return m_saving; }
    [[nodiscard]] QString saveError() const { return m_saveError.value_or(QString()); }
    [[nodiscard]] bool hasSaveError() const { return m_saveError.has_value(); }

    /** An amount as the field shows it: two decimals, a comma, no thousands separator. */
    [[nodiscard]] static QString amountText(double amount);
    /** The slip the fields describe, or the error text that stops the save. */
    [[nodiscard]] std::variant<IncomeSlip, QString> built() const;

    Q_INVOKABLE void save();
    QCoro::Task<> saveTask();

Q_SIGNALS:
    void stateChanged();
    /** Saved: the modal closes with true. */
    void saved();

private:
    void fill(const QDate& today);
    void setText(QString& field, const QString& text);

    qint64 m_estimationId = 0;
    qint64 m_estimationYear = 0;
    bool m_indemnity = false;
    std::optional<IncomeSlip> m_slip;
    std::optional<IncomeOcrPeriod> m_prefill;
    std::optional<QString> m_prefillType;
    int m_month = 1;
    QString m_year;
    QString m_gross;
    QString m_net;
    QString m_withholding;
    QString m_social;
    QString m_type = QStringLiteral("incapacity");
    bool m_saving = false;
    std::optional<QString> m_saveError;
};
