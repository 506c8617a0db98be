/*
 * Keeps secrets in the desktop's keychain, one QtKeychain job per operation. Each method builds
 * its job, passes ownership to runJob, and gets the job back once it has finished, to read its
 * error and result. A time-out is thrown inside runJob, while errors reported by the keychain are
 * judged by each method, because a missing entry means something different to each.
 */
#include "core/platform/credential_store.h"

#include <QTimer>
#include <qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {
// A keychain that hangs (a locked wallet prompting nobody) counts as a failed store.
constexpr auto kJobLimit = 5s;

// Deletion waits for the event loop, since the coroutine may resume from inside the job's own
// finished signal.
struct JobDeleter {
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};

template <class JobT> QCoro::Task<std::unique_ptr<JobT, JobDeleter>> runJob(std::unique_ptr<JobT, JobDeleter> job)
{
    // The unique_ptr owns the job; left to itself, QtKeychain would delete it after finishing,
    // before the caller reads its error.
    job->setAutoDelete(false);
    // No insecure fallback: a store that cannot keep secrets fails instead of writing a plain file.
    job->setInsecureFallback(false);
    job->start();
    const auto finished = co_await qCoro(job.get(), &QKeychain::Job::finished, kJobLimit);
    // An empty optional means that the time limit ran out before the signal came.
    if (!finished)
        throw CredentialStoreError("credential store did not answer");
    co_return job;
}
}

KeychainCredentialStore::KeychainCredentialStore(QString service)
    : m_service(std::move(service))
{
}

QCoro::Task<std::optional<QString>> KeychainCredentialStore::read(QString key)
{
    std::unique_ptr<QKeychain::ReadPasswordJob, JobDeleter> job(new QKeychain::ReadPasswordJob(m_service));
    job->setKey(key);
    job = co_await runJob(std::move(job));
    // Tested before the general error check, so that a missing entry reads as no value instead of
    // throwing.
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        throw CredentialStoreError(job->errorString().toStdString());
    co_return job->textData();
}

QCoro::Task<> KeychainCredentialStore::write(QString key, QString value)
{
    std::unique_ptr<QKeychain::WritePasswordJob, JobDeleter> job(new QKeychain::WritePasswordJob(m_service));
    job->setKey(key);
    job->setTextData(value);
    job = co_await runJob(std::move(job));
    if (job->error() != QKeychain::NoError)
        throw CredentialStoreError(job->errorString().toStdString());
}

QCoro::Task<> KeychainCredentialStore::remove(QString key)
{
    std::unique_ptr<QKeychain::DeletePasswordJob, JobDeleter> job(new QKeychain::DeletePasswordJob(m_service));
    job->setKey(key);
    job = co_await runJob(std::move(job));
    // Removing a key that is not there counts as success, so the call can be repeated.
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        throw CredentialStoreError(job->errorString().toStdString());
}
