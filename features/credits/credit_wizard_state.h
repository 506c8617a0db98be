#pragma once

#include "app/pages/schedule/schedule_wizard_state.h"
#include "core/decimal.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The three steps of the credit wizard: type and lender, amounts and schedule with live totals (and the rate
 * from a wished-for instalment), then the preview and the creation. Totals are exact decimals: the instalment
 * and the total cost agree with the preview rows to the cent. Lives as long as its modal.
 */
class CreditWizardState : public ScheduleWizardState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY changed)
    Q_PROPERTY(QString creditType READ creditType WRITE setCreditType NOTIFY changed)
    Q_PROPERTY(QVariant bankAccountId READ bankAccountId WRITE setBankAccountId NOTIFY changed)
    Q_PROPERTY(QString lender MEMBER m_lender NOTIFY changed)
    Q_PROPERTY(QString contractNumber MEMBER m_contract NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString borrowedText MEMBER m_borrowed NOTIFY changed)
    Q_PROPERTY(QString insuranceText MEMBER m_insurance NOTIFY changed)
    Q_PROPERTY(QString feesText MEMBER m_fees NOTIFY changed)
    Q_PROPERTY(QVariantList bankAccountItems READ bankAccountItems NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypes NOTIFY changed)
    Q_PROPERTY(QString installmentText READ installmentText NOTIFY changed)
    Q_PROPERTY(QString totalInterestText READ totalInterestText NOTIFY changed)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY changed)
    Q_PROPERTY(bool showInterestLine READ showInterestLine NOTIFY changed)

public:
    explicit CreditWizardState(QObject* parent = nullptr);

    [[nodiscard]] const QString& direction() const { return m_direction; }
    void setDirection(const QString& direction);
    [[nodiscard]] const QString& creditType() const { return m_type; }
    void setCreditType(const QString& key);
    [[nodiscard]] QVariant bankAccountId() const { return m_bankAccount ? QVariant(*m_bankAccount) : QVariant(); }
    void setBankAccountId(const QVariant& id);
    /** The wished-for instalment: sets the rate that makes the total cost that many instalments (two decimals, never below 0). */
    void setDesiredText(const QString& text) override;
    [[nodiscard]] QVariantList bankAccountItems() const { return m_bankItems; }
    [[nodiscard]] QVariantList paymentTypes() const { return m_paymentTypes; }

    // The figures of the typed texts.
    [[nodiscard]] Decimal borrowed() const;
    [[nodiscard]] Decimal insurance() const;
    [[nodiscard]] Decimal fees() const;
    [[nodiscard]] Decimal principal() const override { return borrowed(); }
    [[nodiscard]] Decimal grandTotal() const;
    /** The total cost over the count, to the cent; 0 when the count is below 1. */
    [[nodiscard]] Decimal installment() const { return perInstalment(grandTotal()); }
    [[nodiscard]] QString installmentText() const;
    [[nodiscard]] QString totalInterestText() const;
    [[nodiscard]] QString grandTotalText() const;
    [[nodiscard]] bool showInterestLine() const;
    /** The creation body, null entries kept (the repository drops them). */
    [[nodiscard]] QJsonObject body() const override;

protected:
    void loadChoices() override { loadChoicesTask(); }
    [[nodiscard]] std::optional<QString> stepFailure(int step) const override;
    QCoro::Task<ApiAck> post(Repositories* repos, QJsonObject body) override;
    [[nodiscard]] QString submitFailureText() const override;
    [[nodiscard]] QString createdText() const override;
    [[nodiscard]] Decimal previewFees() const override { return fees(); }
    [[nodiscard]] Decimal previewInsurance() const override { return insurance(); }

private:
    QCoro::Task<> loadChoicesTask();

    QString m_direction = QStringLiteral("borrowed");
    QString m_type;
    std::optional<qint64> m_bankAccount;
    QString m_lender;
    QString m_contract;
    QString m_description;
    QString m_borrowed;
    QString m_insurance;
    QString m_fees;
    QVariantList m_bankItems;
    QVariantList m_paymentTypes;
};

/** The credit wizard for the direction, through the context: true once a credit was created, false after "Annuler", none when dismissed or without one. */
QCoro::Task<std::optional<bool>> showCreditCreateModal(QPointer<PageContext> context, QString direction);
