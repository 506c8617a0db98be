#pragma once

#include "app/pages/page_state.h"
#include "core/decimal.h"
#include "data/models/transaction.h"
#include "data/models/vat_declaration.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/** What the VAT payment form records: the payment that marks a period paid, its correction, or an advance payment. */
namespace VatPaymentMode {
Q_NAMESPACE
QML_ELEMENT
enum Value { MarkPaid, Update, Advance };
Q_ENUM_NS(Value)
} // namespace VatPaymentMode

/**
 * The VAT payment form: the payment date, the amount (validated before sending), the payment type and the reference,
 * and the tax office's account to pay into; saving sends the mode's request (the state's one action) and, when it succeeded,
 * asks its modal to close with true. Its context sets the initial values from the period and the other inputs.
 */
class VatPaymentFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY inputsChanged)
    Q_PROPERTY(VatDeclaration period READ period WRITE setPeriod NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue WRITE setPaymentTypesValue NOTIFY inputsChanged)
    Q_PROPERTY(QString accountName READ accountName WRITE setAccountName NOTIFY inputsChanged)
    Q_PROPERTY(QString iban READ iban WRITE setIban NOTIFY inputsChanged)
    Q_PROPERTY(QString bic READ bic WRITE setBic NOTIFY inputsChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed)
    Q_PROPERTY(QDate paymentDate READ paymentDate WRITE setPaymentDate NOTIFY changed)
    Q_PROPERTY(QString reference READ reference WRITE setReference NOTIFY changed)
    /** The chosen payment type's id, or an invalid value for none. */
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeIdValue WRITE setPaymentTypeIdValue NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY actingChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY inputsChanged)
    Q_PROPERTY(bool amountRequired READ amountRequired NOTIFY inputsChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY inputsChanged)
    Q_PROPERTY(bool showAccount READ showAccount NOTIFY inputsChanged)
    Q_PROPERTY(QString accountTitle READ accountTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString accountLine READ accountLine NOTIFY inputsChanged)

public:
    explicit VatPaymentFormState(QObject* parent = nullptr);

    [[nodiscard]] int mode() const { return m_mode; }
    void setMode(int mode);
    [[nodiscard]] const VatDeclaration& period() const { return m_period; }
    void setPeriod(const VatDeclaration& period);
    [[nodiscard]] const QList<PaymentType>& paymentTypes() const { return m_types; }
    void setPaymentTypes(const QList<PaymentType>& types);
    [[nodiscard]] QVariantList paymentTypesValue() const;
    void setPaymentTypesValue(const QVariantList& types);
    [[nodiscard]] const QString& accountName() const { return m_accountName; }
    void setAccountName(const QString& name);
    [[nodiscard]] const QString& iban() const { return m_iban; }
    void setIban(const QString& iban);
    [[nodiscard]] const QString& bic() const { return m_bic; }
    void setBic(const QString& bic);

    [[nodiscard]] const QString& amountText() const { return m_amountText; }
    void setAmountText(const QString& text);
    [[nodiscard]] QDate paymentDate() const { return m_date; }
    void setPaymentDate(const QDate& date);
    [[nodiscard]] const QString& reference() const { return m_reference; }
    void setReference(const QString& reference);
    [[nodiscard]] std::optional<qint64> paymentTypeId() const { return m_typeId; }
    [[nodiscard]] QVariant paymentTypeIdValue() const { return m_typeId ? QVariant(*m_typeId) : QVariant(); }
    void setPaymentTypeIdValue(const QVariant& id);
    [[nodiscard]] bool saving() const { return acting(); }
    [[nodiscard]] QString amountError() const { return m_amountError.value_or(QString()); }

    [[nodiscard]] QString amountLabel() const;
    [[nodiscard]] bool amountRequired() const { return m_mode == VatPaymentMode::Advance; }
    [[nodiscard]] QString saveLabel() const;
    [[nodiscard]] bool showAccount() const { return !m_iban.isEmpty() && m_mode != VatPaymentMode::Update; }
    [[nodiscard]] QString accountTitle() const;
    [[nodiscard]] QString accountLine() const;

    /** The modal's title (French: the modal translates it as it draws it) and icon code point (solid) of a mode. */
    [[nodiscard]] static QString titleOf(int mode);
    [[nodiscard]] static int iconOf(int mode);
    /** The amount the form opens with: two decimals, a comma, no grouping; empty in mode advance. */
    [[nodiscard]] static QString initialAmountText(const VatDeclaration& period, int mode);
    /** The amount typed: blanks and narrow no-break spaces removed, "," read as "."; none when empty or unreadable. */
    [[nodiscard]] static std::optional<Decimal> parsedAmount(const QString& text);
    /** The type preselected: in mode update the last type named like the period's payment method, else the bank transfer. */
    [[nodiscard]] static std::optional<qint64> initialPaymentType(const VatDeclaration& period, int mode, const QList<PaymentType>& types);
    /** The date the form opens with: the payment date in mode update when known, else today. */
    [[nodiscard]] static QDate initialDate(const VatDeclaration& period, int mode, const QDate& today);

    /** Validates and sends; on success asks the modal to close with true. */
    Q_INVOKABLE void save();

Q_SIGNALS:
    void inputsChanged();
    void changed();
    /** The save was accepted: the modal closes with true. */
    void saved();
    /** A save ended, accepted or not. */
    void saveFinished();

protected:
    /** Sets the initial values from the inputs (every one the modal gives is set by then). */
    void contextReady() override;

private:
    QCoro::Task<> saveTask();

    int m_mode = VatPaymentMode::MarkPaid;
    VatDeclaration m_period;
    QList<PaymentType> m_types;
    QString m_accountName;
    QString m_iban;
    QString m_bic;
    QString m_amountText;
    QDate m_date = QDate::currentDate();
    QString m_reference;
    std::optional<qint64> m_typeId;
    std::optional<QString> m_amountError;
};

/**
 * Opens the payment form of a period in a modal (the mode's title, the period's label as subtitle), through the context
 * (none without one): true only when the form saved and closed it.
 */
QCoro::Task<bool> showVatPaymentModal(
    QPointer<PageContext> context, VatDeclaration period, QString accountName, QString bic, QString iban, int mode, QList<PaymentType> paymentTypes);
