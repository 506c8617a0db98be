/*
 * Keeps one token in two places, the protected store and a hash in memory. Writing and removing
 * touch the memory copy first, while reading asks the protected store first. Exceptions derived
 * from std::exception are logged at debug level and go no further.
 */
#include "core/secure_store.h"

#include "core/platform/credential_store.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSecureStore, "orvantis.securestore", QtWarningMsg)

SecureStore::SecureStore(CredentialStore* protectedStore)
    : m_store(protectedStore)
{
}

std::optional<QString> SecureStore::memoryToken() const
{
    const auto it = m_memoryFallback.constFind(QString(tokenKey));
    if (it == m_memoryFallback.cend())
        return std::nullopt;
    return *it;
}

QCoro::Task<std::optional<QString>> SecureStore::read()
{
    std::optional<QString> stored;
    try {
        if (m_store)
            stored = co_await m_store->read(QString(tokenKey));
    } catch (const std::exception& error) {
        qCDebug(lcSecureStore) << "read failed:" << error.what();
        stored.reset();
    }
    // No token in the protected store leads to the memory copy just as a failure does.
    if (stored)
        co_return stored;
    co_return memoryToken();
}

QCoro::Task<> SecureStore::write(QString token)
{
    // Done before the first suspension, so memoryToken() already answers while the protected write
    // is pending.
    m_memoryFallback.insert(QString(tokenKey), token);
    try {
        if (m_store)
            co_await m_store->write(QString(tokenKey), token);
    } catch (const std::exception& error) {
        qCDebug(lcSecureStore) << "write failed:" << error.what();
    }
}

QCoro::Task<> SecureStore::remove()
{
    m_memoryFallback.remove(QString(tokenKey));
    try {
        if (m_store)
            co_await m_store->remove(QString(tokenKey));
    } catch (const std::exception& error) {
        qCDebug(lcSecureStore) << "delete failed:" << error.what();
    }
}
