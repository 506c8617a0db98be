#pragma once

#include "app/demo/tour_model.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qcorotask.h>

#include <chrono>
#include <optional>

class AppRouter;
class AppSession;
class Prefs;
class QJsonObject;
class Repositories;

/** What a guided tour created, so the demo reset can remove it. */
struct DemoCreated {
    enum class Kind { document, customer, supplier };
    Kind kind = Kind::document;
    qint64 id = 0;
    QString label;

    /** The stored form: {"kind": name, "id": integer, "label": text}, keys in that order. */
    [[nodiscard]] QString toJsonText() const;
    /** The record of a stored object; none when "id" is not an integer or "kind" names no kind. */
    [[nodiscard]] static std::optional<DemoCreated> fromJson(const QJsonObject& object);
};

/** How long the tour runner waits; tests shorten them. */
struct DemoTimings {
    /** For a step's target after navigating to its route. */
    std::chrono::milliseconds targetAfterRoute { 8000 };
    /** For a step's target again after its entry action ran. */
    std::chrono::milliseconds targetAfterEnter { 3000 };
    /** After a navigation without a target to wait for. */
    std::chrono::milliseconds settle { 400 };
    /** For a page handle (DemoStepContext::waitForHandle's default). */
    std::chrono::milliseconds handle { 8000 };
    /** Between two looks for a page handle. */
    std::chrono::milliseconds handlePoll { 100 };
};

/**
 * The demo mode and its guided tours: whether demo mode is on, the objects tours drive by handle,
 * and the records tours created. Demo mode stays off until loaded or entered.
 */
class DemoController : public QObject {
    Q_OBJECT
    /** Demo mode is on (kept across restarts). */
    Q_PROPERTY(bool active READ active NOTIFY changed)
    /** The demo account is being signed in. */
    Q_PROPERTY(bool entering READ entering NOTIFY changed)
    /** Why the last entry into demo mode failed; empty when it did not. */
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool isDemoAccount READ isDemoAccountSignedIn NOTIFY changed)
    /** Another account than the demo account is signed in. */
    Q_PROPERTY(bool signedInElsewhere READ signedInElsewhere NOTIFY changed)
    /** The tour a link asked for, left for the launcher to start; empty: none. */
    Q_PROPERTY(QString pendingTourId READ pendingTourId WRITE setPendingTourId NOTIFY changed)
    /** The number of records tours created that are still to be deleted. */
    Q_PROPERTY(int createdCount READ createdCount NOTIFY changed)
    /** The ids of the tours finished at least once, in the order they were first finished. */
    Q_PROPERTY(QStringList completed READ completed NOTIFY changed)
    Q_PROPERTY(QString demoEmail READ demoEmail NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString tourId READ tourId NOTIFY changed)
    Q_PROPERTY(QString tourTitle READ tourTitle NOTIFY changed)
    /** The current step's French title and body (the computed body when the step has one). */
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY changed)
    Q_PROPERTY(QString stepBody READ stepBody NOTIFY changed)
    Q_PROPERTY(QString stepHint READ stepHint NOTIFY changed)
    Q_PROPERTY(QString stepNextLabel READ stepNextLabel NOTIFY changed)
    Q_PROPERTY(int stepPlacement READ stepPlacement NOTIFY changed)
    Q_PROPERTY(bool stepInteractive READ stepInteractive NOTIFY changed)
    Q_PROPERTY(qreal stepPadding READ stepPadding NOTIFY changed)
    Q_PROPERTY(int stepIndex READ stepIndex NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount NOTIFY changed)
    Q_PROPERTY(bool isLastStep READ isLastStep NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /** French text the bubble shows while busy; empty for its own default. */
    Q_PROPERTY(QString busyLabel READ busyLabel NOTIFY changed)
    /** The first mounted target of the current step, and its box in global coordinates (empty when none). */
    Q_PROPERTY(QString targetId READ targetId NOTIFY changed)
    Q_PROPERTY(QRectF targetRect READ targetRect NOTIFY changed)
    /** The last message of the runner (a skipped step, a failed action), translated; empty when none. */
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString location READ location NOTIFY changed)
public:
    DemoController(Repositories& repositories, AppSession& session, QObject* parent = nullptr);

    static constexpr QLatin1StringView modeKey { "zv_demo_mode" };
    static constexpr QLatin1StringView completedKey { "zv_demo_completed" };
    static constexpr QLatin1StringView createdKey { "zv_demo_created" };

    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] bool entering() const { return m_entering; }
    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] bool signedInElsewhere() const;
    [[nodiscard]] const QString& pendingTourId() const { return m_pendingTourId; }
    void setPendingTourId(const QString& id);
    /** Answers the pending tour once and forgets it. */
    Q_INVOKABLE QString takePendingTourId();
    [[nodiscard]] const QList<DemoCreated>& created() const { return m_created; }
    [[nodiscard]] int createdCount() const { return int(m_created.size()); }
    [[nodiscard]] const QStringList& completed() const { return m_completed; }

    /** Reads the stored demo state from the store (which later changes write to) and reconciles it with the session. */
    void load(Prefs* prefs);

    /** Signs another account out when one is signed in, signs the demo account in and turns demo mode on; not awaited. */
    Q_INVOKABLE void enterDemo();
    /** Yes when demo mode is on at the end; a second call while one runs answers no at once. */
    QCoro::Task<bool> enterDemoAsync();
    /** Replaces the build's demo credentials (tests). */
    void setCredentials(QString email, QString password);
    [[nodiscard]] const QString& demoEmail() const { return m_demoEmail; }

    /** Keeps the object under the id (replacing an earlier one) and answers it. */
    QObject* registerHandle(const QString& id, QObject* handle);
    [[nodiscard]] QObject* handle(const QString& id) const { return m_handles.value(id); }
    /** The handle under the id when it is a T, else none. */
    template <class T> [[nodiscard]] T* handleAs(const QString& id) const { return qobject_cast<T*>(handle(id)); }
    /** Removes the id only while it still holds this very object (a newer page's handle stays). */
    void unregisterHandle(const QString& id, QObject* handle);

    /** Asks the router for the location; nothing without a router. */
    void navigate(const QString& location);
    /** The router's location (path and query); "" without a router. */
    [[nodiscard]] QString location() const;
    /** Shows a toast of the text as given (not translated): success, else warning, else info. */
    void toast(const QString& text, bool success = false, bool warning = false);

    // Tour runner
    [[nodiscard]] bool running() const { return m_tour.has_value(); }
    [[nodiscard]] const std::optional<DemoTour>& tour() const { return m_tour; }
    [[nodiscard]] QString tourId() const { return m_tour ? m_tour->id : QString(); }
    [[nodiscard]] QString tourTitle() const { return m_tour ? m_tour->title : QString(); }
    /** The current step, or none when no tour runs or the index is outside its steps. */
    [[nodiscard]] const DemoStep* step() const;
    [[nodiscard]] QString stepTitle() const;
    [[nodiscard]] QString stepBody() const;
    [[nodiscard]] QString stepHint() const { return step() ? step()->hint.value_or(QString()) : QString(); }
    [[nodiscard]] QString stepNextLabel() const { return step() ? step()->nextLabel.value_or(QString()) : QString(); }
    [[nodiscard]] int stepPlacement() const { return step() ? int(step()->placement) : int(DemoPlacement::Auto); }
    [[nodiscard]] bool stepInteractive() const { return step() && step()->interactive; }
    [[nodiscard]] qreal stepPadding() const { return step() ? step()->padding : 8; }
    [[nodiscard]] int stepIndex() const { return m_stepIndex; }
    [[nodiscard]] int stepCount() const { return m_tour ? int(m_tour->steps.size()) : 0; }
    [[nodiscard]] bool isLastStep() const { return m_tour && stepCount() == m_stepIndex + 1; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString busyLabel() const { return m_busyLabel.value_or(QString()); }
    [[nodiscard]] QString targetId() const;
    [[nodiscard]] QRectF targetRect() const;
    [[nodiscard]] const QString& message() const { return m_message; }
    Q_INVOKABLE bool isSeen(const QString& tourId) const { return m_completedSet.contains(tourId); }
    /** Forgets every finished tour. */
    Q_INVOKABLE void resetSeen();
    /** Values the steps of one tour run share; emptied when a tour starts. */
    QVariantMap& tourState() { return m_tourState; }

    /** Starts the offered tour of the id; a warning toast when there is none or not on the demo account. */
    Q_INVOKABLE void startTour(const QString& id);
    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    /** Always stops at once, also while a step is entered or its action runs. */
    Q_INVOKABLE void stopTour();
    /** Stops any tour, deletes what tours created, leaves demo mode and signs out. */
    Q_INVOKABLE void exitDemo();
    /** Reads the current target's box again (the overlay calls it when the page moves). */
    Q_INVOKABLE void refreshTarget();

    QCoro::Task<> startTourAsync(DemoTour tour);
    QCoro::Task<> nextAsync();
    QCoro::Task<> previousAsync();
    QCoro::Task<> stopTourAsync();
    QCoro::Task<> exitDemoAsync();

    void setTimings(const DemoTimings& timings) { m_timings = timings; }
    [[nodiscard]] const DemoTimings& timings() const { return m_timings; }

    /** Remembers a record a tour created, only while the demo account is signed in. */
    void trackCreated(const DemoCreated& record);

    /** The router tours navigate with; set once at start-up. */
    void setRouter(AppRouter* router) { m_router = router; }
    [[nodiscard]] AppRouter* router() const { return m_router; }

    /** Whether the signed-in user is the demo account of the build. */
    [[nodiscard]] bool isDemoAccountSignedIn() const;

    /** Deletes the tracked records on the demo account, keeping those that failed; the number deleted. */
    QCoro::Task<int> cleanupCreated();
    /** The tracked records, then every customer, supplier and document marked "(démo)" (first page of each); the number deleted. */
    QCoro::Task<int> resetDemoData();

Q_SIGNALS:
    void changed();

private:
    void reconcile();
    void setActive(bool active);
    void persistCompleted();
    void persistCreated();
    QCoro::Task<> enterStep(int index, int direction);
    QCoro::Task<> finish();
    /** Runs the remaining awaited part of an entry; yes when a target of the step is mounted (or it has none). */
    QCoro::Task<bool> enterStepBody(int index, quint64 run);
    [[nodiscard]] DemoStepContext context() { return DemoStepContext(this, m_repositories); }
    [[nodiscard]] bool isRun(quint64 run) const { return m_tour && m_run == run; }
    void setBusy(bool busy, std::optional<QString> label = std::nullopt);

    Repositories* m_repositories;
    QPointer<AppSession> m_session;
    AppRouter* m_router = nullptr;
    Prefs* m_prefs = nullptr;
    QString m_demoEmail;
    QString m_demoPassword;
    bool m_active = false;
    bool m_entering = false;
    QString m_error;
    QString m_pendingTourId;
    QHash<QString, QPointer<QObject>> m_handles;
    QList<DemoCreated> m_created;

    std::optional<DemoTour> m_tour;
    quint64 m_run = 0; // a new value each time a tour starts, so that late waits recognise their run
    int m_stepIndex = 0;
    bool m_busy = false;
    std::optional<QString> m_busyLabel;
    QSet<int> m_enteredSteps;
    QSet<QString> m_completedSet;
    QStringList m_completed;
    QVariantMap m_tourState;
    QString m_message;
    QString m_targetId;
    QRectF m_targetRect;
    DemoTimings m_timings;
};
