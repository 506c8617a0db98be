#pragma once

#include "app/pages/page_state.h"
#include "data/models/bank_records.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The form that adds or edits one bank card of the shop: a new card sends the digits of its number (the backend keeps
 * the last four), an edited one never does. It asks its modal to close with true once it saved.
 */
class BankCardFormState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the banking section for its modal")
    Q_PROPERTY(bool editMode READ editMode CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString lastFour READ lastFour CONSTANT)
    Q_PROPERTY(QString holder READ holder WRITE setHolder NOTIFY changed)
    Q_PROPERTY(QString cardNumber READ cardNumber WRITE setCardNumber NOTIFY changed)
    /** The chosen account's id, or null for none. */
    Q_PROPERTY(QVariant accountId READ accountIdValue WRITE setAccountIdValue NOTIFY changed)
    Q_PROPERTY(QVariantList accountChoices READ accountChoices NOTIFY languageChanged)
    Q_PROPERTY(QString detectedType READ detectedType NOTIFY changed)
    Q_PROPERTY(QString numberError READ numberError NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)

public:
    explicit BankCardFormState(QObject* parent = nullptr);

    void setup(const QList<ShopBankAccount>& accounts, const std::optional<ShopBankCard>& card);

    [[nodiscard]] bool editMode() const { return m_card.has_value(); }
    [[nodiscard]] const QString& name() const { return m_name; }
    void setName(const QString& name);
    [[nodiscard]] QString lastFour() const { return m_card ? m_card->lastFour.value_or(QString()) : QString(); }
    [[nodiscard]] const QString& holder() const { return m_holder; }
    void setHolder(const QString& holder);
    [[nodiscard]] const QString& cardNumber() const { return m_number; }
    /** Clears the number error; the brand shows once four digits are in. */
    void setCardNumber(const QString& number);
    [[nodiscard]] std::optional<qint64> accountId() const { return m_accountId; }
    [[nodiscard]] QVariant accountIdValue() const { return m_accountId ? QVariant(*m_accountId) : QVariant::fromValue(nullptr); }
    void setAccountIdValue(const QVariant& id);
    /** The accounts as the linked-account select shows them: value, label, subtitle, search text and the badge's parts. */
    [[nodiscard]] QVariantList accountChoices() const;
    [[nodiscard]] QString detectedType() const { return m_type.value_or(QString()); }
    [[nodiscard]] QString numberError() const { return m_numberError.value_or(QString()); }
    /** The card is being saved, or saved and the form closing. */
    [[nodiscard]] bool saving() const { return m_done || isActing(QStringLiteral("save")); }

    /** The body a save sends; none when a new card has fewer than four digits (the error is then set). */
    [[nodiscard]] std::optional<QJsonObject> saveBody();
    Q_INVOKABLE void save();
    QCoro::Task<> saveNow();

Q_SIGNALS:
    void changed();
    void done();

private:
    QList<ShopBankAccount> m_accounts;
    std::optional<ShopBankCard> m_card;
    QString m_name;
    QString m_holder;
    QString m_number;
    std::optional<qint64> m_accountId;
    std::optional<QString> m_type;
    std::optional<QString> m_numberError;
    bool m_done = false;
};
