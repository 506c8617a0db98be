#pragma once

#include <QString>
#include <qcorotask.h>

#include <optional>
#include <stdexcept>

/** A failure of the protected credential store (locked, missing, refused). */
class CredentialStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/** The platform's protected store for secrets of the current user. Operations throw CredentialStoreError on failure. */
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    /** The value under the key, or none when the store holds none. */
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

/** The desktop's keychain (Secret Service, KWallet, Windows Credential Manager) through QtKeychain; never a plain file. */
class KeychainCredentialStore final : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service);
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};
