#pragma once

#include "app/pages/page_state.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <optional>

/**
 * The body of "Nouveau mouvement de caisse": the direction, amount, date, description, payment method and optional
 * bank account or card of a movement entered by hand; the choices load once; "Enregistrer" validates, then creates
 * it. `saved` follows a movement the backend took (a refusal shows its message and keeps the form).
 */
class TransactionAddState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString direction READ direction WRITE setDirection NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY changed)
    Q_PROPERTY(QVariant paymentTypeId READ paymentTypeId WRITE setPaymentTypeId NOTIFY changed)
    Q_PROPERTY(QVariant bankAccountId READ bankAccountId WRITE setBankAccountId NOTIFY changed)
    Q_PROPERTY(QVariant bankCardId READ bankCardId WRITE setBankCardId NOTIFY changed)
    Q_PROPERTY(QVariantList paymentTypeItems READ paymentTypeItems NOTIFY changed)
    Q_PROPERTY(QVariantList bankAccountItems READ bankAccountItems NOTIFY changed)
    Q_PROPERTY(QVariantList bankCardItems READ bankCardItems NOTIFY changed)
    /** The movement is being saved (the state's one action). */
    Q_PROPERTY(bool saving READ saving NOTIFY actingChanged)
    Q_PROPERTY(QString amountError READ amountError NOTIFY changed)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY changed)

public:
    explicit TransactionAddState(QObject* parent = nullptr);

    [[nodiscard]] QString direction() const { return m_direction; }
    void setDirection(const QString& direction);
    [[nodiscard]] QString amountText() const { return m_amount; }
    void setAmountText(const QString& text);
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString& text);
    [[nodiscard]] QDate date() const { return m_date; }
    /** A chosen date; an invalid one leaves the date as it is. */
    void setDate(const QDate& date);
    [[nodiscard]] QVariant paymentTypeId() const { return m_paymentTypeId ? QVariant(*m_paymentTypeId) : QVariant(); }
    void setPaymentTypeId(const QVariant& id);
    [[nodiscard]] QVariant bankAccountId() const { return m_bankAccountId ? QVariant(*m_bankAccountId) : QVariant(); }
    void setBankAccountId(const QVariant& id);
    [[nodiscard]] QVariant bankCardId() const { return m_bankCardId ? QVariant(*m_bankCardId) : QVariant(); }
    void setBankCardId(const QVariant& id);
    [[nodiscard]] QVariantList paymentTypeItems() const { return m_paymentTypes; }
    [[nodiscard]] QVariantList bankAccountItems() const { return m_accounts; }
    [[nodiscard]] QVariantList bankCardItems() const { return m_cards; }
    [[nodiscard]] bool saving() const { return acting(); }
    [[nodiscard]] QString amountError() const { return m_amountError; }
    [[nodiscard]] QString descriptionError() const { return m_descriptionError; }

    /** The amount typed: "," read as ".", blanks around dropped; none when it is not a number. */
    [[nodiscard]] static std::optional<double> parseAmount(const QString& text);

    /** The payment types, bank accounts and cards, once. */
    Q_INVOKABLE void load();
    /** "Enregistrer": validation, then the creation; nothing while a save runs. */
    Q_INVOKABLE void save();
    QCoro::Task<> loadTask();
    QCoro::Task<> saveTask();

Q_SIGNALS:
    void changed();
    void saved();

protected:
    void contextReady() override;

private:
    QString m_direction = QStringLiteral("in");
    QString m_amount;
    QString m_description;
    QDate m_date = QDate::currentDate();
    std::optional<qint64> m_paymentTypeId;
    std::optional<qint64> m_bankAccountId;
    std::optional<qint64> m_bankCardId;
    QVariantList m_paymentTypes;
    QVariantList m_accounts;
    QVariantList m_cards;
    bool m_loadStarted = false;
    QString m_amountError;
    QString m_descriptionError;
};

/** Opens "Nouveau mouvement de caisse" through the context: true once a movement was saved, none when closed or cancelled (or without a context). */
QCoro::Task<std::optional<bool>> showTransactionAddModal(QPointer<PageContext> context);
