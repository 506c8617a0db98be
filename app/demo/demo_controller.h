#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qcorotask.h>

class AppRouter;
class AppSession;
class Repositories;

/** What a guided tour created, so the demo reset can remove it. */
struct DemoCreated {
    enum class Kind { customer, document, supplier };
    Kind kind = Kind::document;
    qint64 id = 0;
    QString label;
};

/**
 * The demo mode and its guided tours: whether demo mode is on, the objects tours drive by handle,
 * and the records tours created. Demo mode stays off until loaded or entered.
 */
class DemoController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool demoMode READ demoMode NOTIFY changed)
public:
    DemoController(Repositories& repositories, AppSession& session, QObject* parent = nullptr);

    [[nodiscard]] bool demoMode() const { return m_demoMode; }
    [[nodiscard]] const QList<DemoCreated>& created() const { return m_created; }

    /** Reads the stored demo state and reconciles it with the session; started at start-up, not awaited. */
    void load();

    /** Keeps the object under the id (replacing an earlier one) and answers it. */
    QObject* registerHandle(const QString& id, QObject* handle);
    [[nodiscard]] QObject* handle(const QString& id) const { return m_handles.value(id); }

    /** Remembers a record a tour created, only while the demo account is signed in. */
    void trackCreated(const DemoCreated& record);

    /** The router tours navigate with; set once at start-up. */
    void setRouter(AppRouter* router) { m_router = router; }
    [[nodiscard]] AppRouter* router() const { return m_router; }

    /** Whether the signed-in user is the demo account of the build. */
    [[nodiscard]] bool isDemoAccountSignedIn() const;

    /** Deletes the tracked records on the demo account, keeping those that failed; the number deleted. */
    QCoro::Task<int> cleanupCreated();

Q_SIGNALS:
    void changed();

private:
    [[maybe_unused]] Repositories* m_repositories;
    QPointer<AppSession> m_session;
    AppRouter* m_router = nullptr;
    bool m_demoMode = false;
    QHash<QString, QPointer<QObject>> m_handles;
    QList<DemoCreated> m_created;
};
