#pragma once

#include "app/pages/page_state.h"
#include "core/decimal.h"

#include <QDate>
#include <QJsonObject>
#include <QObject>
#include <QQmlParserStatus>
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
class PaymentPlanWizardState : public PageState, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QVariant supplierId READ supplierId WRITE setSupplierId NOTIFY changed)
    Q_PROPERTY(QVariant customerId READ customerId WRITE setCustomerId NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeId WRITE setPaymentTypeId NOTIFY changed)
    Q_PROPERTY(QString frequency READ frequency WRITE setFrequency NOTIFY changed)
    Q_PROPERTY(QDate startDate MEMBER m_start NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString manualName MEMBER m_manualName NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(QString totalText MEMBER m_total NOTIFY changed)
    Q_PROPERTY(QString countText MEMBER m_count NOTIFY changed)
    Q_PROPERTY(QString rateText MEMBER m_rate NOTIFY changed)
    Q_PROPERTY(QString desiredText READ desiredText WRITE setDesiredText NOTIFY changed)
    Q_PROPERTY(QVariantList supplierItems READ supplierItems NOTIFY changed)
    Q_PROPERTY(QVariantList customerItems READ customerItems NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypeItems READ paymentTypeItems NOTIFY changed)
    Q_PROPERTY(QString installmentText READ installmentText NOTIFY changed)
    Q_PROPERTY(bool showInterest READ showInterest NOTIFY changed)
    Q_PROPERTY(QString grandTotalText READ grandTotalText NOTIFY changed)
    Q_PROPERTY(QString grandInstallmentText READ grandInstallmentText NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QVariantList previewRows READ previewRows NOTIFY changed)

public:
    explicit PaymentPlanWizardState(QObject* parent = nullptr);

    void classBegin() override { }
    void componentComplete() override { start(); }
    /** Loads the suppliers, the customers and the means of payment, once. */
    void start();

    /** The most pages of suppliers or customers read, at 1,000 a page. */
    static constexpr int kMaxPartyPages = 200;
    static constexpr int kMaxCount = 360;

    [[nodiscard]] int step() const { return m_step; }
    [[nodiscard]] const QString& kind() const { return m_kind; }
    void setKind(const QString& kind);
    [[nodiscard]] QVariant supplierId() const { return m_supplierId ? QVariant(*m_supplierId) : QVariant(); }
    void setSupplierId(const QVariant& id);
    [[nodiscard]] QVariant customerId() const { return m_customerId ? QVariant(*m_customerId) : QVariant(); }
    void setCustomerId(const QVariant& id);
    [[nodiscard]] QVariant paymentTypeId() const { return m_paymentTypeId ? QVariant(*m_paymentTypeId) : QVariant(); }
    void setPaymentTypeId(const QVariant& id);
    [[nodiscard]] const QString& frequency() const { return m_frequency; }
    void setFrequency(const QString& frequency);
    [[nodiscard]] bool submitting() const { return m_submitting; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] const QString& desiredText() const { return m_desired; }
    /** Sets the total to the desired instalment times the count, when both are above 0. */
    void setDesiredText(const QString& text);
    [[nodiscard]] const QVariantList& supplierItems() const { return m_supplierItems; }
    [[nodiscard]] const QVariantList& customerItems() const { return m_customerItems; }
    [[nodiscard]] const QVariantList& paymentTypeItems() const { return m_paymentTypeItems; }

    [[nodiscard]] Decimal total() const;
    [[nodiscard]] int count() const;
    [[nodiscard]] Decimal rate() const;
    /** The total over the count, to the cent; 0 below one instalment. */
    [[nodiscard]] Decimal installment() const;
    /** Simple interest over count/12 years, whatever the frequency. */
    [[nodiscard]] Decimal totalInterest() const;
    [[nodiscard]] QString installmentText() const;
    [[nodiscard]] bool showInterest() const { return rate().isPositive(); }
    [[nodiscard]] QString grandTotalText() const;
    [[nodiscard]] QString grandInstallmentText() const;
    [[nodiscard]] QVariantList previewRows() const;
    /** The create body, in the order the backend documents; empty texts and missing ids are left out. */
    [[nodiscard]] QJsonObject body() const;

    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    Q_INVOKABLE void submit();
    QCoro::Task<> submitTask();

Q_SIGNALS:
    void changed();
    /** The wizard is done: true once a plan was created. */
    void finished(bool created);
    /** A list of choices arrived (suppliers, customers or means of payment). */
    void choicesLoaded();

private:
    QCoro::Task<> loadSuppliers();
    QCoro::Task<> loadCustomers();
    QCoro::Task<> loadPaymentTypes();

    bool m_started = false;
    int m_step = 1;
    QString m_kind;
    std::optional<qint64> m_supplierId;
    std::optional<qint64> m_customerId;
    std::optional<qint64> m_paymentTypeId;
    QString m_frequency = QStringLiteral("monthly");
    QDate m_start = QDate::currentDate();
    bool m_submitting = false;
    std::optional<QString> m_error;
    QString m_manualName;
    QString m_description;
    QString m_total;
    QString m_count = QStringLiteral("12");
    QString m_desired;
    QString m_rate = QStringLiteral("0");
    QVariantList m_supplierItems;
    QVariantList m_customerItems;
    QVariantList m_paymentTypeItems;
};
