#include "core/notifications/notifications_service.h"

#include "core/api_client.h"
#include "core/app_session.h"
#include "core/json_values.h"
#include "core/platform/desktop_notifier.h"
#include "core/platform/prefs.h"

#include <QJsonValue>
#include <QUuid>

using namespace Qt::StringLiterals;

const QString NotificationsService::enabledKey = u"zurud_izireviririda_enabled"_s;
const QString NotificationsService::lastIdKey = u"zurud_izireviririda_last_id"_s;

namespace {

/** The first of the keys whose value is present (null counts as absent), as text; absent when none is. */
std::optional<QString> firstText(const QJsonObject& item, std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        const QJsonValue value = item.value(key);
        if (!value.isUndefined() && !value.isNull())
            return asText(value);
    }
    return std::nullopt;
}

}

NotificationsService::NotificationsService(AppSession& session, Prefs& prefs, DesktopNotifier& notifier, QObject* parent)
    : QObject(parent)
    , m_session(&session)
    , m_prefs(&prefs)
    , m_notifier(&notifier)
{
}

qint64 NotificationsService::itemId(const QJsonObject& item)
{
    return asInt(item.value("id"_L1), 0);
}

DesktopNotification NotificationsService::popupFor(const QJsonObject& item)
{
    DesktopNotification out;
    out.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    out.title = firstText(item, { "title"_L1, "subject"_L1, "type"_L1 }).value_or(u"Orvantis"_s);
    out.body = firstText(item, { "message"_L1, "body"_L1, "content"_L1 }).value_or(QString());
    out.silent = false;
    return out;
}

QCoro::Task<> NotificationsService::start()
{
    if (m_started)
        co_return;
    m_started = true;
    QPointer<NotificationsService> self(this);

    // Without a readable preference store the service stays off for this run.
    if (!m_prefs->isReadable())
        co_return;
    m_enabled = m_prefs->getBool(enabledKey).value_or(true);
    m_lastSeenId = m_prefs->getInt(lastIdKey).value_or(0);

    bool ready = false;
    try {
        ready = co_await m_notifier->setUp(u"Orvantis"_s, true);
    } catch (...) {
        ready = false;
    }
    if (!self)
        co_return;
    m_notifierReady = ready;

    connect(m_session, &AppSession::changed, this, &NotificationsService::onSessionChanged);
    // A session that turned signed in before this point starts polling now.
    onSessionChanged();
    Q_EMIT changed();
}

void NotificationsService::onSessionChanged()
{
    if (m_session->state() != SessionState::signedIn) {
        if (m_timer) {
            delete m_timer.data();
            Q_EMIT changed();
        }
        return;
    }
    if (!m_timer) {
        auto* timer = new QTimer(this);
        timer->setInterval(m_pollInterval);
        connect(timer, &QTimer::timeout, this, [this] { poll(true); });
        timer->start();
        m_timer = timer;
        Q_EMIT changed();
    }
    // The first poll of an installation waits for the timer: it only records the backlog.
    if (m_lastSeenId > 0)
        poll(true);
}

QCoro::Task<> NotificationsService::poll(bool notify)
{
    if (m_session->state() != SessionState::signedIn)
        co_return;
    QPointer<NotificationsService> self(this);
    try {
        const QJsonObject answer = co_await m_session->client().getShared(u"/notifications"_s);
        if (!self)
            co_return;

        QJsonValue listValue = answer.value("data"_L1);
        if (listValue.isUndefined() || listValue.isNull())
            listValue = answer.value("notifications"_L1);
        if (listValue.isUndefined() || listValue.isNull())
            listValue = answer;
        const QList<QJsonObject> items = asMapList(listValue);
        if (items.isEmpty())
            co_return;

        // Read after the answer came: a poll that overlapped this one and finished first has moved it on.
        const qint64 before = m_lastSeenId;
        qint64 highest = before;
        QList<QJsonObject> fresh;
        for (const QJsonObject& item : items) {
            const qint64 id = itemId(item);
            if (id > highest)
                highest = id;
            if (id > before)
                fresh.append(item);
        }

        if (notify && m_enabled && m_notifierReady && before > 0) {
            for (qsizetype i = 0; i < fresh.size() && i < maxShownPerPoll; ++i)
                m_notifier->show(popupFor(fresh.at(i)));
        }

        if (highest != before) {
            m_lastSeenId = highest;
            m_prefs->setInt(lastIdKey, highest);
        }
    } catch (...) {
        // A failed poll is silent; the next tick tries again.
    }
}

#include "moc_notifications_service.cpp"
