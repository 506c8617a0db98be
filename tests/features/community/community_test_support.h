#pragma once

#include "features/community/community_hub_page.h"
#include "page_fixture.h"
#include "stand_in_backend.h"
#include "test_env.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <chrono>
#include <memory>

/** A community page state bound to the stand-in, signed in as the given user (1 is Camille, a member; 3 has not joined). */
template <class State> struct CommunityPageFixture : PageFixture<State> {
    CommunityPageFixture(StandInBackend& backend, const QString& prefsPath, qint64 userId = 1)
        : PageFixture<State>(backend, prefsPath, TestLimits::generous, userId)
    {
    }
    /** Gives the state its context, which starts its first load; the test waits for what it means. */
    void start() { this->state->setContext(&this->context); }
};

/** What a community page shows, as its view reads its state: "loading", "error" or "shown". */
template <class State> QString communityShows(const State& state)
{
    if (state.loading())
        return QStringLiteral("loading");
    return state.hasError() ? QStringLiteral("error") : QStringLiteral("shown");
}

/** The same for a list, whose answer may hold nothing: "loading", "error", "empty" or "list". */
template <class State> QString communityListShows(const State& state, bool empty)
{
    const QString shows = communityShows(state);
    return shows != u"shown" ? shows : empty ? QStringLiteral("empty") : QStringLiteral("list");
}

/** The hub's view: "loading", "error", "hub", "join" or "disabled". */
inline QString communityHubShows(const CommunityHubPageState& state)
{
    const QString shows = communityShows(state);
    if (shows != u"shown")
        return shows;
    if (state.member())
        return QStringLiteral("hub");
    return state.communityEnabled() ? QStringLiteral("join") : QStringLiteral("disabled");
}

/** The block of a failed load's error card: "join" (403), "notFound" (404) or "retry"; empty without an error. */
template <class State> QString communityErrorBlock(const State& state)
{
    if (!state.hasError())
        return QString();
    if (state.failure().membersOnly())
        return QStringLiteral("join");
    return state.failure().notFound() ? QStringLiteral("notFound") : QStringLiteral("retry");
}

/** A record read by its own reader from a JSON object written in the test. */
template <class Record> Record communityFromJson(const QByteArray& json)
{
    return Record::fromJson(QJsonDocument::fromJson(json).object());
}

/** The "title" of each card of a list, in order. */
inline QStringList communityTitles(const QVariantList& cards)
{
    QStringList out;
    for (const QVariant& card : cards)
        out.append(card.toMap().value(QStringLiteral("title")).toString());
    return out;
}

/**
 * What the community's page tests share: a fresh stand-in for each test, a preferences file per session, the toasts
 * shown to a host of the test's and cleared between tests. A test class calls attach / detach from initTestCase /
 * cleanupTestCase and restart / stop from init / cleanup.
 */
class CommunityTestBench {
public:
    void attach() { ZvToasts::instance()->attachHost(&m_toastHost); }
    void detach() { ZvToasts::instance()->detachHost(&m_toastHost); }
    /** A new stand-in (false when it did not start) and no toast left from the test before. */
    [[nodiscard]] bool restart()
    {
        m_backend = std::make_unique<StandInBackend>();
        QList<int> ids;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            ids.append(entry.id);
        for (int id : ids)
            ZvToasts::instance()->dismiss(id);
        return m_backend->start() > 0;
    }
    void stop() { m_backend.reset(); }

    [[nodiscard]] StandInBackend& backend() { return *m_backend; }
    [[nodiscard]] QString prefsPath() { return m_dir.filePath(QStringLiteral("prefs%1.ini").arg(++m_prefs)); }
    /** Sets one key of the stand-in's community settings (page sizes, the community switch). */
    void setSetting(const QString& key, const QJsonValue& value)
    {
        QJsonObject settings = backend().data().value(QStringLiteral("community_settings")).toObject();
        settings.insert(key, value);
        backend().data().setValue(QStringLiteral("community_settings"), settings);
    }
    /** The texts of the toasts shown, oldest first. */
    [[nodiscard]] static QStringList toasts()
    {
        QStringList out;
        for (const ZvToastModel::Entry& entry : ZvToasts::instance()->toasts()->entries())
            out.append(entry.message);
        return out;
    }

private:
    std::unique_ptr<StandInBackend> m_backend;
    QTemporaryDir m_dir;
    int m_prefs = 0;
    QObject m_toastHost;
};
