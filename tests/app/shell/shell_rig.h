#pragma once

// What the shell's tests share: a shell over its own client, session and preference file, and the
// stand-in backend of one test with the shells made against it.

#include "app/shell/shell_controller.h"
#include "core/api_client.h"
#include "core/app_session.h"
#include "core/platform/prefs.h"
#include "core/secure_store.h"
#include "core/zv_i18n.h"
#include "data/repositories/repositories.h"

#include "await.h"
#include "stand_in_backend.h"
#include "test_env.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace ShellRigValues {
constexpr qint64 day = 24 * 3600 * 1000;
constexpr qint64 fixedNow = 1765800000000; // the tests' clock

inline QJsonObject userRecord(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}
}

/**
 * One shell over its own client, session and preference file, against a shared backend. The
 * controller builds the parts and their wiring (the shop switch runs its refresh, the bank status
 * reads the shop context, the session's end clears them); each test reaches its part through it.
 */
struct ShellRig {
    ShellRig(QNetworkAccessManager& network, StandInBackend& backend, const QString& prefsPath)
        : client(&network, backend.apiBaseUrl())
        , store(&credentials)
        , session(client, store)
        , prefs(prefsPath)
        , repositories(client, prefs)
        , shell(repositories, session, nullptr)
        , m_backend(backend)
    {
        shell.setPrefs(&prefs);
        shell.setClock([this]() { return now; });
    }

    /** Signs a demo user in with a token of the backend and the user's record, without a request. */
    void signIn(qint64 userId = 1) { await(session.adoptToken(m_backend.issueToken(userId), m_backend.data().user(userId))); }
    /** Adopts a made-up token and user record, without a profile on the backend. */
    void adoptRecord(const QString& json) { await(session.adoptToken(QStringLiteral("t"), ShellRigValues::userRecord(json))); }
    void load() { await(shell.load()); }

    ApiClient client;
    FakeCredentialStore credentials;
    SecureStore store;
    AppSession session;
    Prefs prefs;
    Repositories repositories;
    ShellController shell;
    qint64 now = ShellRigValues::fixedNow;

private:
    StandInBackend& m_backend;
};

/**
 * The stand-in backend of one test, fresh for each (the tests change users, shops and
 * notifications), and the shells made against it. Each shell stays alive until the whole class
 * has run: requests a test left under way then finish on live objects, as they do in the
 * application, whose services live as long as the process.
 */
class ShellBench {
public:
    /** A fresh backend, preference folder and language; false when the backend could not start. */
    [[nodiscard]] bool start();
    void stop();

    [[nodiscard]] StandInBackend& backend() const { return *m_backend; }
    /** The preference file every shell of the test shares, as a second run of the application would. */
    [[nodiscard]] QString prefsPath() const;
    std::shared_ptr<ShellRig> makeShell();
    /** How many requests the backend received for a path of its API. */
    [[nodiscard]] qsizetype count(const QString& method, const QString& path) const;

private:
    // One network manager for the whole run: Qt keeps it shared while its connections wind down.
    QNetworkAccessManager m_network;
    std::unique_ptr<StandInBackend> m_backend;
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<std::shared_ptr<ShellRig>> m_shells;
};

/** A test class of the shell's parts: a fresh bench for every test function. */
class ShellTestCase : public QObject {
    Q_OBJECT

protected:
    ShellBench m_bench;

private Q_SLOTS:
    void init();
    void cleanup();
};
