#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** One synchronised bank line of the shop; keeps the whole object for the keys screens read beyond the fields. */
struct BankTransaction {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(date)
    ZV_NULLABLE_PROPERTY(bookingDate)
    Q_PROPERTY(double amount MEMBER amount)
    ZV_NULLABLE_PROPERTY(currency)
    ZV_NULLABLE_PROPERTY(counterparty)
    ZV_NULLABLE_PROPERTY(counterpartyIban)
    ZV_NULLABLE_PROPERTY(communication)
    ZV_NULLABLE_PROPERTY(accountToken)
    ZV_NULLABLE_PROPERTY(accountName)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(bankImage)
    Q_PROPERTY(bool isRead MEMBER isRead)
    Q_PROPERTY(bool justified MEMBER justified)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(documentNumber)
    ZV_NULLABLE_PROPERTY(suggestedDocumentId)
    ZV_NULLABLE_PROPERTY(vatDeclarationId)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<QDateTime> date;
    std::optional<QDateTime> bookingDate;
    double amount = 0.0; // signed as the bank gives it: an outgoing payment is negative
    std::optional<QString> currency;
    std::optional<QString> counterparty;
    std::optional<QString> counterpartyIban;
    std::optional<QString> communication;
    std::optional<QString> accountToken;
    std::optional<QString> accountName;
    std::optional<QString> bankName;
    std::optional<QString> bankImage;
    bool isRead = true;
    bool justified = false;
    std::optional<qint64> documentId; // the document the line is linked to
    std::optional<QString> documentNumber;
    std::optional<qint64> suggestedDocumentId; // the document the backend proposes
    std::optional<qint64> vatDeclarationId; // the VAT declaration the line pays
    QJsonObject raw;

    [[nodiscard]] static BankTransaction fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A bank institution, from the banks offered for a connection and from the bank directory. */
struct Bank {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(bic)
    ZV_NULLABLE_PROPERTY(image)
    ZV_NULLABLE_PROPERTY(bgColor)
    ZV_NULLABLE_PROPERTY(countryId)
    ZV_NULLABLE_PROPERTY(country)
    Q_PROPERTY(QStringList psuTypes MEMBER psuTypes)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<qint64> id;
    QString name;
    std::optional<QString> bic;
    std::optional<QString> image;
    std::optional<QString> bgColor;
    std::optional<qint64> countryId;
    std::optional<QString> country; // two-letter code, "BE"
    QStringList psuTypes; // the account holders it accepts: "business", "personal"
    QJsonObject raw;

    [[nodiscard]] static Bank fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of starting a bank connection: where the user consents, and the attempt's token. */
struct BankConnectResult {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(url)
    ZV_NULLABLE_PROPERTY(token)
    ZV_NULLABLE_PROPERTY(message)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<QString> url;
    std::optional<QString> token; // the last path segment of the attempt's status request
    std::optional<QString> message; // why no connection could be started
    QJsonObject raw;

    [[nodiscard]] static BankConnectResult fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** One status answer of a bank connection attempt. */
struct BankConnectStatus {
    Q_GADGET
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(message)

public:
    QString status;
    std::optional<QString> message;

    /** Whether the bank is connected: the status "linked", "done" or "success". */
    [[nodiscard]] bool isLinked() const;

    [[nodiscard]] static BankConnectStatus fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A bank account of the shop as configured in the settings. */
struct ShopBankAccount {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(label)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(bankId)
    Q_PROPERTY(QString iban MEMBER iban)
    ZV_NULLABLE_PROPERTY(bic)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool isActive MEMBER isActive)
    ZV_NULLABLE_PROPERTY(bankImage)
    ZV_NULLABLE_PROPERTY(bankBgColor)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<QString> label;
    std::optional<QString> bankName;
    std::optional<qint64> bankId;
    QString iban;
    std::optional<QString> bic;
    bool isDefault = false;
    bool isActive = true;
    std::optional<QString> bankImage; // read only, never written back
    std::optional<QString> bankBgColor; // read only, never written back
    QJsonObject raw;

    [[nodiscard]] static ShopBankAccount fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // Read from the raw answer.
    /** "transactions_count", 0 when absent. */
    [[nodiscard]] qint64 transactionsCount() const;
    /** "bank_sync_connected", false when absent. */
    [[nodiscard]] bool bankSyncConnected() const;
    /** "last_synced_at" as text, or none. */
    [[nodiscard]] std::optional<QString> lastSyncedAt() const;
    /** The bank colour, else the nested bank's "bg_color". */
    [[nodiscard]] std::optional<QString> bgColor() const;
    /** "icon_svg" (top level, else the nested bank's); else the nested bank's "icon_png" (an address as it is, a path
     *  under "storage/"); else the bank image. */
    [[nodiscard]] std::optional<QString> iconUrl() const;
};

/** A payment card of the shop as configured in the settings. */
struct ShopBankCard {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(label)
    ZV_NULLABLE_PROPERTY(cardType)
    ZV_NULLABLE_PROPERTY(lastFour)
    ZV_NULLABLE_PROPERTY(cardHolder)
    ZV_NULLABLE_PROPERTY(expiryMonth)
    ZV_NULLABLE_PROPERTY(expiryYear)
    ZV_NULLABLE_PROPERTY(bankAccountId)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<QString> label;
    std::optional<QString> cardType;
    std::optional<QString> lastFour;
    std::optional<QString> cardHolder;
    std::optional<qint64> expiryMonth;
    std::optional<qint64> expiryYear;
    std::optional<qint64> bankAccountId; // the ShopBankAccount the card draws on
    bool isDefault = false;
    bool isActive = true;
    QJsonObject raw;

    [[nodiscard]] static ShopBankCard fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // Read from the raw answer.
    /** "masked_number", else "•••• " and the last four digits. */
    [[nodiscard]] QString maskedNumber() const;
    /** "card_type_label", else "Carte". */
    [[nodiscard]] QString typeLabel() const;
    /** The "bank_account" object, or none. */
    [[nodiscard]] std::optional<QJsonObject> bankAccount() const;
    /** "transactions_count", 0 when absent. */
    [[nodiscard]] qint64 transactionsCount() const;
};

/** What the backend offers when a bank payment is justified as a VAT payment: the VAT balance and the declarations it may pay. */
struct VatJustifyOptions {
    Q_GADGET
    Q_PROPERTY(double du MEMBER du)
    Q_PROPERTY(double credit MEMBER credit)
    Q_PROPERTY(double regle MEMBER regle)
    Q_PROPERTY(double solde MEMBER solde)
    Q_PROPERTY(QVariantList declarations READ declarationsValue)

public:
    double du = 0.0; // amount due to the tax office
    double credit = 0.0;
    double regle = 0.0; // amount already settled
    double solde = 0.0; // resulting balance
    QList<QJsonObject> declarations; // as received

    [[nodiscard]] static VatJustifyOptions fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

private:
    [[nodiscard]] QVariantList declarationsValue() const;
};

/** The bank found for an IBAN. */
struct IbanDetection {
    Q_GADGET
    Q_PROPERTY(QVariant bank READ bankValue)
    ZV_NULLABLE_PROPERTY(bankCode)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    std::optional<Bank> bank;
    std::optional<QString> bankCode;
    QJsonObject raw;

    [[nodiscard]] static IbanDetection fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

private:
    [[nodiscard]] QVariant bankValue() const;
};
