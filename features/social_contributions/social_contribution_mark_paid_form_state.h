#pragma once

#include "app/pages/page_state.h"
#include "social_contribution_payment_choice.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

/**
 * The payment form of one instalment: the amount (typed with a comma), the date and the means of payment, with the
 * bank account, or the card for a card type. The payment types, active accounts and active cards load on their own
 * when the context arrives; a choice the user made before an answer is kept.
 */
class SocialContributionMarkPaidFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changedState)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY changedState)
    Q_PROPERTY(QVariantList paymentTypes READ paymentTypesValue NOTIFY changedState)
    Q_PROPERTY(QVariantList accountItems READ accountItems NOTIFY changedState)
    Q_PROPERTY(QVariantList cardItems READ cardItems NOTIFY changedState)
    Q_PROPERTY(qint64 paymentTypeId READ paymentTypeIdValue NOTIFY changedState)
    Q_PROPERTY(qint64 bankAccountId READ bankAccountIdValue NOTIFY changedState)
    Q_PROPERTY(qint64 bankCardId READ bankCardIdValue NOTIFY changedState)
    Q_PROPERTY(bool isCard READ isCard NOTIFY changedState)
    Q_PROPERTY(QString submitError READ submitError NOTIFY changedState)
    /** What the opener gives, as the view binds it: `prefill` of its "amount", "paymentTypeId" and "bankAccountId". */
    Q_PROPERTY(QVariantMap given READ given WRITE setGiven NOTIFY givenChanged)

public:
    explicit SocialContributionMarkPaidFormState(QObject* parent = nullptr);

    /** What the opener gives: the amount proposed, the contribution's payment type and bank account. */
    Q_INVOKABLE void prefill(double amount, const QVariant& paymentTypeId, const QVariant& bankAccountId);
    [[nodiscard]] QVariantMap given() const { return m_given; }
    void setGiven(const QVariantMap& given);

    [[nodiscard]] const QString& amountText() const { return m_amountText; }
    void setAmountText(const QString& text);
    [[nodiscard]] QDate date() const { return m_date; }
    void setDate(const QDate& date);
    [[nodiscard]] QVariantList paymentTypesValue() const;
    [[nodiscard]] QVariantList accountItems() const;
    [[nodiscard]] QVariantList cardItems() const;
    [[nodiscard]] qint64 paymentTypeIdValue() const { return m_payment.typeId().value_or(0); }
    [[nodiscard]] qint64 bankAccountIdValue() const { return m_payment.accountId().value_or(0); }
    [[nodiscard]] qint64 bankCardIdValue() const { return m_payment.cardId().value_or(0); }
    [[nodiscard]] bool isCard() const;
    [[nodiscard]] QString submitError() const { return m_submitError.value_or(QString()); }
    [[nodiscard]] const QList<PaymentType>& paymentTypes() const { return m_payment.types(); }
    [[nodiscard]] const QList<ShopBankAccount>& accounts() const { return m_payment.accounts(); }
    [[nodiscard]] const QList<ShopBankCard>& cards() const { return m_payment.cards(); }

    Q_INVOKABLE void choosePaymentType(qint64 id);
    /** 0 clears it. */
    Q_INVOKABLE void chooseBankAccount(qint64 id);
    Q_INVOKABLE void chooseBankCard(qint64 id);
    /** The body of a valid form, none (with the submit error set) otherwise. */
    [[nodiscard]] std::optional<QJsonObject> body();
    /** `body` for QML: the map, or an empty one after setting the submit error. */
    Q_INVOKABLE QVariant submit();

Q_SIGNALS:
    void givenChanged();
    void changedState();
    /** One of the three option loads ended (answered or failed). */
    void optionsLoaded();

protected:
    void contextReady() override;

private:
    QString m_amountText;
    QDate m_date;
    SocialContributionPaymentChoice m_payment;
    std::optional<QString> m_submitError;
    QVariantMap m_given;
};

/** The amount with two decimals and a decimal comma (1234.5 gives "1234,50"). */
[[nodiscard]] QString scAmountText(double amount);
