#pragma once

#include "app/pages/page_state.h"

#include <QByteArray>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

class QNetworkAccessManager;
class ShopSettingsController;

/** The outcome of one SPF check of the sender's domain. */
struct SpfCheckResult {
    QString message;
    bool ok = false;
    QString record; // empty: none
    QString hint; // empty: none
};

/**
 * The mail server form of the shop settings: what is typed stays here while the section is open (nothing is sent
 * to the backend), the provider recognised from the server name fills in port and encryption, and the sender
 * domain's SPF record is checked against a public DNS-over-HTTPS resolver.
 */
class SmtpSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopSettingsController* controller READ controller WRITE setController NOTIFY changed)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY changed)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY changed)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString fromName READ fromName WRITE setFromName NOTIFY changed)
    Q_PROPERTY(QString fromEmail READ fromEmail WRITE setFromEmail NOTIFY changed)
    Q_PROPERTY(QString encryption READ encryption WRITE setEncryption NOTIFY changed)
    Q_PROPERTY(bool useSmtp READ useSmtp WRITE setUseSmtp NOTIFY changed)
    Q_PROPERTY(bool showPassword READ showPassword WRITE setShowPassword NOTIFY changed)
    Q_PROPERTY(QString provider READ provider NOTIFY changed)
    Q_PROPERTY(bool checkingSpf READ checkingSpf NOTIFY changed)
    Q_PROPERTY(bool hasSpf READ hasSpf NOTIFY changed)
    Q_PROPERTY(QString spfMessage READ spfMessage NOTIFY changed)
    Q_PROPERTY(bool spfOk READ spfOk NOTIFY changed)
    Q_PROPERTY(QString spfRecord READ spfRecord NOTIFY changed)
    Q_PROPERTY(QString spfHint READ spfHint NOTIFY changed)
    Q_PROPERTY(QString includeDomain READ includeDomain WRITE setIncludeDomain NOTIFY changed)
    Q_PROPERTY(QString resolverUrl READ resolverUrl WRITE setResolverUrl NOTIFY changed)
    Q_PROPERTY(QString recommendedRecord READ recommendedRecord NOTIFY changed)
    Q_PROPERTY(QString mailHost READ mailHost CONSTANT)
    Q_PROPERTY(QString noRouteHint READ noRouteHint NOTIFY changed)

public:
    struct Provider {
        int port;
        QString encryption;
        QString label;
    };

    explicit SmtpSectionState(QObject* parent = nullptr);

    /** The provider of a server name: trimmed, lower-cased, looked up exactly. */
    [[nodiscard]] static std::optional<Provider> providerFor(const QString& serverName);
    /** The domain to check: after the last "@" of the trimmed address, lower-cased; none without "@" or with nothing after it. */
    [[nodiscard]] static std::optional<QString> senderDomain(const QString& email);
    /** The outcome of a resolver's TXT answer for the domain. Throws when the answer cannot be read. */
    [[nodiscard]] static SpfCheckResult spfOutcome(const QString& domain, const QByteArray& body, const QString& includeDomain);

    [[nodiscard]] ShopSettingsController* controller() const { return m_controller; }
    void setController(ShopSettingsController* controller);

    [[nodiscard]] QString host() const { return m_host; }
    void setHost(const QString& host);
    [[nodiscard]] QString port() const { return m_port; }
    void setPort(const QString& port);
    [[nodiscard]] QString username() const { return m_username; }
    void setUsername(const QString& username);
    [[nodiscard]] QString password() const { return m_password; }
    void setPassword(const QString& password);
    /** Until typed, the shop's "name". */
    [[nodiscard]] QString fromName() const;
    void setFromName(const QString& fromName);
    /** Until typed, the shop's "email". */
    [[nodiscard]] QString fromEmail() const;
    void setFromEmail(const QString& fromEmail);
    [[nodiscard]] QString encryption() const { return m_encryption; }
    void setEncryption(const QString& encryption);
    [[nodiscard]] bool useSmtp() const { return m_useSmtp; }
    void setUseSmtp(bool useSmtp);
    [[nodiscard]] bool showPassword() const { return m_showPassword; }
    void setShowPassword(bool showPassword);
    [[nodiscard]] QString provider() const { return m_provider; }
    [[nodiscard]] bool checkingSpf() const { return m_checkingSpf; }
    // The verdict of the last check, while the sender address is still the one it checked.
    [[nodiscard]] bool hasSpf() const { return shownSpf() != nullptr; }
    [[nodiscard]] QString spfMessage() const { return hasSpf() ? m_spf->message : QString(); }
    [[nodiscard]] bool spfOk() const { return hasSpf() && m_spf->ok; }
    [[nodiscard]] QString spfRecord() const { return hasSpf() ? m_spf->record : QString(); }
    [[nodiscard]] QString spfHint() const { return hasSpf() ? m_spf->hint : QString(); }
    [[nodiscard]] QString includeDomain() const { return m_includeDomain; }
    void setIncludeDomain(const QString& includeDomain);
    [[nodiscard]] QString resolverUrl() const { return m_resolverUrl; }
    void setResolverUrl(const QString& resolverUrl);
    [[nodiscard]] QString recommendedRecord() const;
    [[nodiscard]] static QString mailHost();
    [[nodiscard]] static QString noRouteHint();

    /** The network manager of the checks; without one, the backend client's. */
    void setNetwork(QNetworkAccessManager* network) { m_network = network; }
    void setTimeLimit(std::chrono::milliseconds limit) { m_limit = limit; }

    Q_INVOKABLE void checkSpf();
    QCoro::Task<> checkSpfNow();
    Q_INVOKABLE void copyRecommended() const;
    Q_INVOKABLE void openWeb() const;

Q_SIGNALS:
    void changed();

private:
    void detect(const QString& serverName);

    ShopSettingsController* m_controller = nullptr;
    QMetaObject::Connection m_follow; // the sender's fields follow the shop's settings until typed in
    QString m_host;
    QString m_port = QStringLiteral("587");
    QString m_username;
    QString m_password;
    std::optional<QString> m_fromName; // read from the shop's "name" on first use
    std::optional<QString> m_fromEmail; // read from the shop's "email" on first use
    QString m_encryption = QStringLiteral("tls");
    bool m_useSmtp = true;
    bool m_showPassword = false;
    QString m_provider;
    bool m_checkingSpf = false;
    std::optional<SpfCheckResult> m_spf;
    QString m_spfAddress; // the sender address m_spf was checked for
    [[nodiscard]] const SpfCheckResult* shownSpf() const { return m_spf && m_spfAddress == fromEmail() ? &*m_spf : nullptr; }
    QString m_includeDomain;
    QString m_resolverUrl;
    QNetworkAccessManager* m_network = nullptr;
    std::chrono::milliseconds m_limit { 10000 };
};
