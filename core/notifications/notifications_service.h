#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <qcorotask.h>

#include <chrono>

class AppSession;
class DesktopNotifier;
class Prefs;
struct DesktopNotification;

/**
 * Turns new backend notifications into desktop notifications while a user is signed in: polls the
 * notification list on a timer and at every change of the session, remembers the highest id seen
 * (per installation, across runs), and shows at most three new ones per poll. The first poll of an
 * installation only records where the backlog ends.
 */
class NotificationsService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(bool notifierReady READ notifierReady NOTIFY changed)
    Q_PROPERTY(bool polling READ polling NOTIFY changed)

public:
    /** Preference keys: whether pop-ups may be shown (read at start only) and the highest id seen. */
    static const QString enabledKey;
    static const QString lastIdKey;
    static constexpr std::chrono::milliseconds defaultPollInterval { 90'000 };
    static constexpr int maxShownPerPoll = 3;

    NotificationsService(AppSession& session, Prefs& prefs, DesktopNotifier& notifier, QObject* parent = nullptr);

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] bool notifierReady() const { return m_notifierReady; }
    [[nodiscard]] qint64 lastSeenId() const { return m_lastSeenId; }
    /** Whether the poll timer runs (only while signed in, after start). */
    [[nodiscard]] bool polling() const { return m_timer != nullptr; }
    [[nodiscard]] std::chrono::milliseconds pollInterval() const { return m_pollInterval; }
    /** Takes effect for the next timer started (tests shorten it). */
    void setPollInterval(std::chrono::milliseconds interval) { m_pollInterval = interval; }

    /** Reads the preferences, sets up the notifier and starts following the session; started once, not awaited. */
    QCoro::Task<> start();

    /** The title and body of the pop-up of one backend notification item. */
    [[nodiscard]] static DesktopNotification popupFor(const QJsonObject& item);
    /** An item's id: a number's integer part, the integer a text spells, else 0. */
    [[nodiscard]] static qint64 itemId(const QJsonObject& item);

Q_SIGNALS:
    void changed();

private:
    void onSessionChanged();
    /** One poll of the notification list; `notify` says whether new items may be shown. */
    QCoro::Task<> poll(bool notify);

    AppSession* m_session;
    Prefs* m_prefs;
    DesktopNotifier* m_notifier;
    bool m_enabled = true;
    bool m_notifierReady = false;
    qint64 m_lastSeenId = 0;
    bool m_started = false;
    QPointer<QTimer> m_timer;
    std::chrono::milliseconds m_pollInterval = defaultPollInterval;
};
