#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

/** One bank account synchronised for the shop, as the bank-sync status lists it. */
struct BankAccount {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(id)
    ZV_NULLABLE_PROPERTY(token)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(iban)
    ZV_NULLABLE_PROPERTY(bic)
    ZV_NULLABLE_PROPERTY(balance)
    ZV_NULLABLE_PROPERTY(currency)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(bankImage)
    ZV_NULLABLE_PROPERTY(bankBgColor)
    ZV_NULLABLE_PROPERTY(lastSyncedAt)
    Q_PROPERTY(bool expired MEMBER expired)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool isActive MEMBER isActive)
    ZV_NULLABLE_PROPERTY(bgColor)
    ZV_NULLABLE_PROPERTY(iconSvg)
    ZV_NULLABLE_PROPERTY(iconPng)
    Q_PROPERTY(qint64 unread MEMBER unread)
    ZV_NULLABLE_PROPERTY(balanceAt)

public:
    std::optional<qint64> id;
    std::optional<QString> token; // how the backend names the account in the bank-line list's "account" query
    QString name;
    std::optional<QString> iban;
    std::optional<QString> bic;
    std::optional<double> balance;
    std::optional<QString> currency;
    std::optional<QString> bankName;
    std::optional<QString> bankImage;
    std::optional<QString> bankBgColor;
    std::optional<QDateTime> lastSyncedAt;
    bool expired = false; // the bank's consent has expired
    bool isDefault = false;
    bool isActive = true;
    std::optional<QString> bgColor;
    std::optional<QString> iconSvg;
    std::optional<QString> iconPng;
    qint64 unread = 0; // new bank lines
    std::optional<QDateTime> balanceAt;

    [[nodiscard]] static BankAccount fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
    // The texts of the optional fields, empty for none.
    [[nodiscard]] QString tokenText() const { return token.value_or(QString()); }
    [[nodiscard]] QString bankNameText() const { return bankName.value_or(QString()); }
    [[nodiscard]] QString ibanText() const { return iban.value_or(QString()); }
    /** The SVG logo, else the raster one; empty without either. */
    [[nodiscard]] QString logo() const { return iconSvg.value_or(iconPng.value_or(QString())); }
};

/** A bank whose consent has expired and has to be renewed: an object of the status's "expired_banks", or a bank's bare name. */
struct BankExpiredBank {
    QString aspsp;
    std::optional<QString> country;
    QString bankName; // "bank_name", else "aspsp"; a bare name is both
    std::optional<QString> bgColor;
    std::optional<QString> icon; // the SVG logo, else the raster one
    QJsonValue raw; // as received, and written back so

    /** Reads an object, or takes any other value as the bank's name. */
    [[nodiscard]] static BankExpiredBank fromJson(const QJsonValue& json);
};

/** The state of the shop's bank synchronisation: whether it can be used, whether a bank is linked, and the synchronised accounts. */
struct BankSyncStatus {
    Q_GADGET
    Q_PROPERTY(bool installed MEMBER installed)
    Q_PROPERTY(bool available MEMBER available)
    Q_PROPERTY(bool linked MEMBER linked)
    Q_PROPERTY(QStringList expiredBanks READ expiredBankNames)
    Q_PROPERTY(QVariantList accounts READ accountsValue)
    ZV_NULLABLE_PROPERTY(balanceTotal)
    ZV_NULLABLE_PROPERTY(balanceAt)
    ZV_NULLABLE_PROPERTY(lastSyncedAt)
    Q_PROPERTY(qint64 unreadCount MEMBER unreadCount)

public:
    bool installed = false;
    bool available = false; // the shop may use bank synchronisation
    bool linked = false; // at least one bank is connected
    QList<BankExpiredBank> expiredBanks; // banks whose consent has expired
    QList<BankAccount> accounts;
    std::optional<double> balanceTotal; // of the synchronised accounts, as of balanceAt
    std::optional<QDateTime> balanceAt;
    std::optional<QDateTime> lastSyncedAt;
    qint64 unreadCount = 0; // bank lines the user has not seen yet

    [[nodiscard]] static BankSyncStatus fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
    /** The first account with that token; null for no token or no match. */
    [[nodiscard]] const BankAccount* account(const std::optional<QString>& token) const;
    /** The expired banks' names, in their order. */
    [[nodiscard]] QStringList expiredBankNames() const;

private:
    [[nodiscard]] QVariantList accountsValue() const;
};
