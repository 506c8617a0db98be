#pragma once

#include "app/pages/page_state.h"
#include "data/models/bank_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

class OpsDebouncer;

/**
 * The form that adds or edits one bank account of the shop: the IBAN checked as it is typed, the bank looked up
 * behind it, a duplicate refused, and a synchronised account's bank details kept as they are. It asks its modal to
 * close with true once it saved or deleted.
 */
class BankAccountFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the banking section for its modal")
    Q_PROPERTY(bool editMode READ editMode CONSTANT)
    Q_PROPERTY(bool locked READ locked CONSTANT)
    Q_PROPERTY(bool canDelete READ canDelete CONSTANT)
    Q_PROPERTY(bool defaultLocked READ defaultLocked CONSTANT)
    Q_PROPERTY(QString bankName READ bankName WRITE setBankName NOTIFY changed)
    Q_PROPERTY(QString iban READ iban WRITE setIban NOTIFY changed)
    Q_PROPERTY(QString bic READ bic WRITE setBic NOTIFY changed)
    Q_PROPERTY(QString cardNumber READ cardNumber WRITE setCardNumber NOTIFY changed)
    Q_PROPERTY(bool isDefault READ isDefault WRITE setDefault NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool lookingUp READ lookingUp NOTIFY changed)
    Q_PROPERTY(QVariantMap detectedBank READ detectedBank NOTIFY changed)
    Q_PROPERTY(QString ibanError READ ibanError NOTIFY changed)
    Q_PROPERTY(QString bicError READ bicError NOTIFY changed)
    Q_PROPERTY(QString detectedCardType READ detectedCardType NOTIFY changed)

public:
    explicit BankAccountFormState(QObject* parent = nullptr);
    ~BankAccountFormState() override;

    /** The shop's accounts and the account edited (none: a new one); the fields start from them. */
    void setup(const QList<ShopBankAccount>& accounts, const std::optional<ShopBankAccount>& account);

    [[nodiscard]] bool editMode() const { return m_account.has_value(); }
    /** An edited account flagged "bank_sync_connected". */
    [[nodiscard]] bool locked() const;
    [[nodiscard]] bool canDelete() const { return m_account && m_account->transactionsCount() == 0; }
    /** The shop has no account yet: the first is the default. */
    [[nodiscard]] bool defaultLocked() const { return m_accounts.isEmpty(); }

    [[nodiscard]] const QString& bankName() const { return m_bankName; }
    void setBankName(const QString& name);
    [[nodiscard]] const QString& iban() const { return m_iban; }
    /** The IBAN field's change handler: the error at once, the bank lookup 500 ms after the last change of 8 or more. */
    void setIban(const QString& iban);
    [[nodiscard]] const QString& bic() const { return m_bic; }
    void setBic(const QString& bic);
    [[nodiscard]] const QString& cardNumber() const { return m_cardNumber; }
    void setCardNumber(const QString& number);
    [[nodiscard]] bool isDefault() const { return m_default; }
    void setDefault(bool value);
    /** The account is being saved or deleted, or done and the form closing. */
    [[nodiscard]] bool saving() const { return m_done || isActing(QStringLiteral("save")); }
    [[nodiscard]] bool lookingUp() const { return m_lookingUp; }
    [[nodiscard]] QVariantMap detectedBank() const { return m_detected ? m_detected->toVariantMap() : QVariantMap(); }
    [[nodiscard]] QString ibanError() const { return m_ibanError.value_or(QString()); }
    [[nodiscard]] QString bicError() const { return m_bicError.value_or(QString()); }
    [[nodiscard]] QString detectedCardType() const { return m_cardType.value_or(QString()); }

    /** Another account of the list (any, for a new account) has this IBAN once cleaned. */
    [[nodiscard]] bool exists(const QString& cleanIban) const;
    /** The body a save sends; none when the checks refuse it (the errors are then set). */
    [[nodiscard]] std::optional<QJsonObject> saveBody();

    Q_INVOKABLE void save();
    Q_INVOKABLE void remove();
    QCoro::Task<> saveNow();
    QCoro::Task<> removeNow();

Q_SIGNALS:
    void changed();
    /** The form saved or deleted: its modal closes with true. */
    void done();

private:
    /** Saved or deleted: the form closes. */
    void finish();
    QCoro::Task<> lookUp(QString cleanIban);

    QList<ShopBankAccount> m_accounts;
    std::optional<ShopBankAccount> m_account;
    QString m_bankName;
    QString m_iban;
    QString m_bic;
    QString m_cardNumber;
    bool m_default = false;
    bool m_done = false;
    bool m_lookingUp = false;
    std::optional<QJsonObject> m_detected;
    std::optional<QString> m_ibanError;
    std::optional<QString> m_bicError;
    std::optional<QString> m_cardType;
    OpsDebouncer* m_debouncer;
};
