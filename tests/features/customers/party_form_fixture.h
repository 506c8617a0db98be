#pragma once

#include "stand_in_session.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>

/**
 * A party form's state (customer or supplier) on the stand-in, signed in as the everyday user, with its toasts and
 * navigations recorded. The kind's fixture sets the edited record's id.
 */
template <typename State> struct PartyFormFixture : StandInSession {
    QObject toastHost;
    QStringList visited;
    std::unique_ptr<State> state = std::make_unique<State>();

    StandInBackend& backend;

    PartyFormFixture(StandInBackend& standIn, const QString& prefsPath)
        : StandInSession(standIn, prefsPath)
        , backend(standIn)
    {
        ZvToasts::instance()->attachHost(&toastHost);
        setOpsNavigator([this](const QString& location) { visited.append(location); });
        state->setRepositories(&repositories);
        state->setSession(&session);
    }
    ~PartyFormFixture()
    {
        state.reset();
        setOpsNavigator({});
        ZvToasts::instance()->detachHost(&toastHost);
    }
    /** Starts the page; whether its load ended (with or without an error) within five seconds. */
    bool open()
    {
        state->start();
        return QTest::qWaitFor([this] { return !state->loading() || state->hasLoadError(); }, 5000);
    }
    /** The messages of the toasts shown, oldest first. */
    QStringList toasts() const
    {
        QStringList out;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            out.append(entry.message);
        return out;
    }
    /** The message of the latest toast; "" without one. */
    QString lastToast() const { return toasts().value(toasts().size() - 1); }
    /** The JSON body of the latest request of this method to this path; {} without one. */
    QJsonObject lastBody(const QString& method, const QString& path) const
    {
        const QList<RecordedRequest> sent = backend.requestsTo(method, path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json();
    }
    /** Waits until the duplicate search settles. */
    bool settleDuplicates()
    {
        return QTest::qWaitFor([this] { return state->dup() && !state->dup()->pending() && !state->dup()->checking(); }, 5000);
    }
};

/** A VIES answer as the stand-in gives it; an undefined country code is left out. */
inline QJsonObject partyFormViesAnswer(bool valid, const QString& name, const QString& address, const QJsonValue& countryCode)
{
    QJsonObject answer { { QStringLiteral("valid"), valid }, { QStringLiteral("name"), name }, { QStringLiteral("address"), address } };
    if (!countryCode.isUndefined())
        answer.insert(QStringLiteral("countryCode"), countryCode);
    return answer;
}
