#pragma once

#include <QObject>
#include <QPointer>

class AppSession;
class Repositories;

/**
 * The state of the application shell around the signed-in pages. It listens to the session from
 * the start; its loads and refreshes fill it in as the shell grows.
 */
class ShellController : public QObject {
    Q_OBJECT
public:
    ShellController(Repositories& repositories, AppSession& session, QObject* parent = nullptr);

    /** Reads the shell's stored preferences and refreshes when signed in; started at start-up, not awaited. */
    void load();

    [[nodiscard]] bool loaded() const { return m_loaded; }

Q_SIGNALS:
    void changed();

private:
    void onSessionChanged();

    Repositories* m_repositories;
    QPointer<AppSession> m_session;
    bool m_loaded = false;
};
