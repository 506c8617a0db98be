#pragma once

#include "data/models/document_type.h"
#include "data/models/shop.h"
#include "data/models/user_profile.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <qcorotask.h>

#include <functional>
#include <optional>

class AppSession;
class Repositories;

/**
 * The signed-in user's shop context: the profile and its shops, the current shop and role, the
 * shop's document types, the user's country, the language following the profile, and the shop
 * switch. Values read from the profile fall back to the session's user record.
 */
class ShopContext : public QObject {
    Q_OBJECT
    // Read from the profile (and the session record without one): profileChanged.
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    /** The profile's user record (User), undefined before the profile is read. */
    Q_PROPERTY(QVariant profileUser READ profileUserValue NOTIFY profileChanged)
    /** The profile's shops (Shop), in the backend's order; empty without a profile. */
    Q_PROPERTY(QVariantList shops READ shopsValue NOTIFY profileChanged)
    Q_PROPERTY(QVariant currentShopId READ currentShopIdValue NOTIFY profileChanged)
    /** The current Shop, undefined when there is none. */
    Q_PROPERTY(QVariant currentShop READ currentShopValue NOTIFY profileChanged)
    Q_PROPERTY(QString shopName READ shopName NOTIFY profileChanged)
    Q_PROPERTY(QVariant roleId READ roleIdValue NOTIFY profileChanged)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY profileChanged)
    Q_PROPERTY(bool isFiduciary READ isFiduciary NOTIFY profileChanged)
    /** The translated role label, undefined for a role without one. */
    Q_PROPERTY(QVariant roleLabel READ roleLabelValue NOTIFY profileChanged)
    Q_PROPERTY(bool simplifiedMode READ simplifiedMode NOTIFY profileChanged)
    Q_PROPERTY(int peppolPendingCount READ peppolPendingCount NOTIFY profileChanged)
    Q_PROPERTY(QVariant avatarUrl READ avatarUrlValue NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY profileChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    /** The shop's DocumentType records. */
    Q_PROPERTY(QVariantList documentTypes READ documentTypesValue NOTIFY documentTypesChanged)
    Q_PROPERTY(QVariant countryCode READ countryCodeValue NOTIFY countryChanged)
    Q_PROPERTY(QVariant ipAddress READ ipAddressValue NOTIFY countryChanged)
    /** Raised by every shop switch; the shell keys its page with it. */
    Q_PROPERTY(int shopEpoch READ shopEpoch NOTIFY shopEpochChanged)

public:
    /** What a switch runs once the backend is on the new shop: the shell's whole refresh. */
    using Refresh = std::function<QCoro::Task<>()>;

    ShopContext(Repositories& repositories, AppSession& session, QObject* parent = nullptr);

    void setRefresh(Refresh refresh) { m_refresh = std::move(refresh); }

    // Backend steps of the shell's refresh; failures reach the caller (the shell runs them safely).
    QCoro::Task<> fetchProfile();
    QCoro::Task<> fetchDocumentTypes();
    /** The country of the profile (else of the session record) as a lower-case code, and the profile's IP address. */
    QCoro::Task<> resolveCountry();
    /** Applies the profile's language unless a choice of this run is still being stored. */
    void syncLanguageFromProfile();
    /** Forgets the signed-out user's profile; answers still on their way are dropped. */
    void clear();

    // User actions; failures are handled inside.
    QCoro::Task<> switchShop(qint64 shopId);
    QCoro::Task<> setLanguage(QString code);
    /** True when the backend stored the change. */
    QCoro::Task<bool> setSimplifiedMode(bool value);

    Q_INVOKABLE void switchShopFromUi(qint64 shopId);
    Q_INVOKABLE void setLanguageFromUi(const QString& code);
    /** Starts setSimplifiedMode(); simplifiedModeSaved() tells whether it was stored. */
    Q_INVOKABLE void setSimplifiedModeFromUi(bool value);

    [[nodiscard]] bool hasProfile() const { return m_profile.has_value(); }
    [[nodiscard]] const std::optional<UserProfile>& profile() const { return m_profile; }
    [[nodiscard]] std::optional<qint64> currentShopId() const;
    [[nodiscard]] std::optional<Shop> currentShop() const;
    [[nodiscard]] QString shopName() const;
    [[nodiscard]] std::optional<qint64> roleId() const;
    [[nodiscard]] bool isAdmin() const;
    [[nodiscard]] bool isFiduciary() const;
    [[nodiscard]] std::optional<QString> roleLabel() const;
    [[nodiscard]] bool simplifiedMode() const;
    [[nodiscard]] int peppolPendingCount() const;
    [[nodiscard]] QString languageCode() const;
    [[nodiscard]] const QList<DocumentType>& documentTypes() const { return m_documentTypes; }
    [[nodiscard]] const std::optional<QString>& countryCode() const { return m_countryCode; }
    [[nodiscard]] const std::optional<QString>& ipAddress() const { return m_ipAddress; }
    [[nodiscard]] int shopEpoch() const { return m_shopEpoch; }
    [[nodiscard]] std::optional<QString> avatarUrl() const;
    [[nodiscard]] QString email() const;
    [[nodiscard]] QString displayName() const;

Q_SIGNALS:
    void profileChanged();
    void languageChanged();
    void documentTypesChanged();
    void countryChanged();
    void shopEpochChanged();
    void shopSwitched();
    void simplifiedModeSaved(bool stored);

private:
    QCoro::Task<> safe(QCoro::Task<> step);
    QCoro::Task<> postDefaultShop(qint64 shopId, bool* stored);
    QCoro::Task<> storeLanguage(QString code);
    QCoro::Task<> reloadDocumentTypes();
    QCoro::Task<> storeSimplifiedMode(bool value, bool* stored);
    [[nodiscard]] std::optional<qint64> profileLanguageId() const;
    [[nodiscard]] const QJsonObject& sessionUser() const;

    [[nodiscard]] QVariant profileUserValue() const;
    [[nodiscard]] QVariantList shopsValue() const;
    [[nodiscard]] QVariant currentShopIdValue() const;
    [[nodiscard]] QVariant currentShopValue() const;
    [[nodiscard]] QVariant roleIdValue() const;
    [[nodiscard]] QVariant roleLabelValue() const;
    [[nodiscard]] QVariantList documentTypesValue() const;
    [[nodiscard]] QVariant countryCodeValue() const;
    [[nodiscard]] QVariant ipAddressValue() const;
    [[nodiscard]] QVariant avatarUrlValue() const;

    Repositories* m_repositories;
    QPointer<AppSession> m_session;
    Refresh m_refresh;
    std::optional<UserProfile> m_profile;
    QList<DocumentType> m_documentTypes;
    std::optional<QString> m_countryCode;
    std::optional<QString> m_ipAddress;
    std::optional<QString> m_languageOverride;
    int m_shopEpoch = 0;
    quint64 m_signIn = 0; // advanced when the session ends; a user-bound answer of an older one is not kept
};
