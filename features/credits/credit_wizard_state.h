#pragma once

#include "app/pages/page_state.h"
#include "core/decimal.h"

#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The three steps of the credit wizard: type and lender, amounts and schedule with live totals (and the rate
 * from a wished-for instalment), then the preview and the creation. Totals are exact decimals: the instalment
 * and the total cost agree with the preview rows to the cent. Lives as long as its modal.
 */
class CreditWizardState : public PageState, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString creditType READ creditType WRITE setCreditType NOTIFY changed)
    Q_PROPERTY(QVariant bankAccountId READ bankAccountId WRITE setBankAccountId NOTIFY changed)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY changed)
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString lender MEMBER m_lender NOTIFY changed)
    Q_PROPERTY(QString contractNumber MEMBER m_contract NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString borrowedText MEMBER m_borrowed NOTIFY changed)
    Q_PROPERTY(QString rateText MEMBER m_rate NOTIFY changed)
    Q_PROPERTY(QString insuranceText MEMBER m_insurance NOTIFY changed)
    Q_PROPERTY(QString feesText MEMBER m_fees NOTIFY changed)
    Q_PROPERTY(QString countText MEMBER m_count NOTIFY changed)
    Q_PROPERTY(QString desiredText READ desiredText WRITE setDesiredText NOTIFY changed)
    Q_PROPERTY(QVariantList bankAccountItems READ bankAccountItems NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypes NOTIFY changed)
    Q_PROPERTY(QString installmentText READ installmentText NOTIFY changed)
    Q_PROPERTY(QString totalInterestText READ totalInterestText NOTIFY changed)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY changed)
    Q_PROPERTY(bool showInterestLine READ showInterestLine NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QVariantList previewRows READ previewRows NOTIFY changed)

public:
    explicit CreditWizardState(QObject* parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;
    /** Loads the bank accounts and the payment types (once). */
    void start();

    [[nodiscard]] const QString& direction() const { return m_direction; }
    void setDirection(const QString& direction);
    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] const QString& creditType() const { return m_type; }
    void setCreditType(const QString& key);
    [[nodiscard]] QVariant bankAccountId() const;
    void setBankAccountId(const QVariant& id);
    [[nodiscard]] const QString& frequency() const { return m_frequency; }
    void setFrequency(const QString& frequency);
    [[nodiscard]] QDate startDate() const { return m_start; }
    void setStartDate(const QDate& date);
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] const QString& desiredText() const { return m_desired; }
    /** The wished-for instalment: sets the rate that makes the total cost that many instalments (two decimals, never below 0). */
    void setDesiredText(const QString& text);
    [[nodiscard]] QVariantList bankAccountItems() const { return m_bankItems; }
    [[nodiscard]] QVariantList paymentTypes() const { return m_paymentTypes; }

    // The figures of the typed texts.
    [[nodiscard]] Decimal borrowed() const;
    [[nodiscard]] Decimal rate() const;
    [[nodiscard]] Decimal insurance() const;
    [[nodiscard]] Decimal fees() const;
    /** The count text as a whole number; 0 when it is not one. */
    [[nodiscard]] int count() const;
    /** Simple interest over count/12 years (a count below 1 counts as 1), to the cent: the preview's figure. */
    [[nodiscard]] Decimal totalInterest() const;
    [[nodiscard]] Decimal grandTotal() const;
    /** The total cost over the count, to the cent; 0 when the count is below 1. */
    [[nodiscard]] Decimal installment() const;
    [[nodiscard]] QString installmentText() const;
    [[nodiscard]] QString totalInterestText() const;
    [[nodiscard]] QString grandTotalText() const;
    [[nodiscard]] bool showInterestLine() const;
    [[nodiscard]] QVariantList previewRows() const;
    /** The creation body, null entries kept (the repository drops them). */
    [[nodiscard]] QJsonObject body() const;

    /** Checks the step; on success the next step, else the error of the first failed check. */
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    /** Creates the credit; `finished(true)` after a success. */
    Q_INVOKABLE void submit();
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void changed();
    /** The wizard is done: true after a creation. */
    void finished(bool created);

private:
    QCoro::Task<> loadChoices();

    bool m_started = false;
    QString m_direction = QStringLiteral("borrowed");
    int m_step = 1;
    QString m_type;
    std::optional<qint64> m_bankAccount;
    QString m_frequency = QStringLiteral("monthly");
    QDate m_start = QDate::currentDate();
    bool m_submitting = false;
    std::optional<QString> m_error;
    QString m_lender;
    QString m_contract;
    QString m_description;
    QString m_borrowed;
    QString m_rate = QStringLiteral("0");
    QString m_insurance;
    QString m_fees;
    QString m_count = QStringLiteral("12");
    QString m_desired;
    QVariantList m_bankItems;
    QVariantList m_paymentTypes;
};

/** Opens the credit wizard for the direction: true once a credit was created, false after "Annuler", none when dismissed. */
QCoro::Task<std::optional<bool>> showCreditCreateModal(QString direction);
