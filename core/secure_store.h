#pragma once

#include <QHash>
#include <QString>
#include <qcorotask.h>

#include <optional>

class CredentialStore;

/**
 * The home of the session token: the protected credential store under "orvantis_token", with a
 * memory copy that keeps the session working for this run when the protected store fails.
 * One instance serves the whole application; none of its operations fails.
 */
class SecureStore {
public:
    static constexpr QLatin1StringView tokenKey { "orvantis_token" };

    explicit SecureStore(CredentialStore* protectedStore);

    /** The protected store's token, else the memory copy's; the memory copy's when the store fails. */
    QCoro::Task<std::optional<QString>> read();
    /** The memory copy first, then the protected store (its failure ignored). */
    QCoro::Task<> write(QString token);
    /** Forgets the token in the memory copy, then in the protected store (its failure ignored). */
    QCoro::Task<> remove();

    /** The memory copy's token, for tests and diagnostics. */
    [[nodiscard]] std::optional<QString> memoryToken() const;

private:
    CredentialStore* m_store;
    QHash<QString, QString> m_memoryFallback;
};
