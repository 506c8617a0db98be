#pragma once

#include "app/pages/schedule/schedule_wizard_state.h"
#include "core/decimal.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The payment plan wizard: the kind and counterparty, then the amount and schedule, then the interest and the
 * preview; "Créer le plan" posts the plan. The supplier and customer choices read every page of their lists.
 */
class PaymentPlanWizardState : public ScheduleWizardState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariant supplierId READ supplierId WRITE setSupplierId NOTIFY changed)
    Q_PROPERTY(QVariant customerId READ customerId WRITE setCustomerId NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeId WRITE setPaymentTypeId NOTIFY changed)
    Q_PROPERTY(QString manualName MEMBER m_manualName NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString totalText MEMBER m_total NOTIFY changed)
    Q_PROPERTY(QVariantList supplierItems READ supplierItems NOTIFY changed)
    Q_PROPERTY(QVariantList customerItems READ customerItems NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypeItems READ paymentTypeItems NOTIFY changed)
    Q_PROPERTY(QString installmentText READ installmentText NOTIFY changed)
    Q_PROPERTY(bool showInterest READ showInterest NOTIFY changed)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY changed)
    Q_PROPERTY(QString grandInstallmentText READ grandInstallmentText NOTIFY changed)

public:
    explicit PaymentPlanWizardState(QObject* parent = nullptr);

    /** The most pages of suppliers or customers read, at 1,000 a page. */
    static constexpr int kMaxPartyPages = 200;
    static constexpr int kMaxCount = 360;

    [[nodiscard]] const QString& kind() const { return m_kind; }
    void setKind(const QString& kind);
    [[nodiscard]] QVariant supplierId() const { return m_supplierId ? QVariant(*m_supplierId) : QVariant(); }
    void setSupplierId(const QVariant& id);
    [[nodiscard]] QVariant customerId() const { return m_customerId ? QVariant(*m_customerId) : QVariant(); }
    void setCustomerId(const QVariant& id);
    [[nodiscard]] QVariant paymentTypeId() const { return m_paymentTypeId ? QVariant(*m_paymentTypeId) : QVariant(); }
    void setPaymentTypeId(const QVariant& id);
    /** Sets the total to the desired instalment times the count, when both are above 0. */
    void setDesiredText(const QString& text) override;
    [[nodiscard]] const QVariantList& supplierItems() const { return m_supplierItems; }
    [[nodiscard]] const QVariantList& customerItems() const { return m_customerItems; }
    [[nodiscard]] const QVariantList& paymentTypeItems() const { return m_paymentTypeItems; }

    [[nodiscard]] Decimal total() const;
    [[nodiscard]] Decimal principal() const override { return total(); }
    /** The total over the count, to the cent; 0 below one instalment. */
    [[nodiscard]] Decimal installment() const { return perInstalment(total()); }
    [[nodiscard]] QString installmentText() const;
    [[nodiscard]] bool showInterest() const { return rate().isPositive(); }
    [[nodiscard]] QString grandTotalText() const;
    [[nodiscard]] QString grandInstallmentText() const;
    /** The create body, in the order the backend documents; empty texts and missing ids are left out. */
    [[nodiscard]] QJsonObject body() const override;

Q_SIGNALS:
    /** A list of choices arrived (suppliers, customers or means of payment). */
    void choicesLoaded();

protected:
    /** Three loads side by side; a failed one leaves its select empty. */
    void loadChoices() override;
    [[nodiscard]] std::optional<QString> stepFailure(int step) const override;
    [[nodiscard]] std::optional<QString> submitBlocker() const override;
    QCoro::Task<ApiAck> post(Repositories* repos, QJsonObject body) override;
    [[nodiscard]] QString submitFailureText() const override;
    [[nodiscard]] QString createdText() const override;

private:
    QCoro::Task<> loadSuppliers();
    QCoro::Task<> loadCustomers();
    QCoro::Task<> loadPaymentTypes();

    QString m_kind;
    std::optional<qint64> m_supplierId;
    std::optional<qint64> m_customerId;
    std::optional<qint64> m_paymentTypeId;
    QString m_manualName;
    QString m_description;
    QString m_total;
    QVariantList m_supplierItems;
    QVariantList m_customerItems;
    QVariantList m_paymentTypeItems;
};

/** Opens the payment plan wizard: true once a plan was created, false after "Annuler", none when dismissed. */
QCoro::Task<std::optional<bool>> showPaymentPlanCreateModal(QPointer<PageContext> context);
