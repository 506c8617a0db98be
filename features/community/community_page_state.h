#pragma once

#include "app/pages/page_state.h"
#include "community_membership.h"
#include "core/api_exception.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <functional>
#include <utility>

/** Hands the membership's is-member flag to `apply` while the guard lives; an unreadable status hands nothing. */
QCoro::Task<> communityReadIsMember(QPointer<PageContext> context, PageState::Guard alive, std::function<void(bool)> apply);

/**
 * Reads the membership status without waiting for it: while the guard lives, `member` takes its is-member flag and the
 * state announces a change with `changed`. An unreadable status leaves it as it was.
 */
template <class State> void communityFollowMember(State* state, PageState::Guard alive, bool& member, void (State::*changed)())
{
    communityReadIsMember(state->context(), std::move(alive), [state, &member, changed](bool isMember) {
        if (std::exchange(member, isMember) != isMember)
            Q_EMIT(state->*changed)();
    });
}

/**
 * What a community page keeps of its last failed load beside the base's error message: the block its error card shows
 * for it, the invitation to join (the backend keeps the page for members, 403) or the way back (nothing found, 404),
 * else the message with a retry. Its state reads it as `failure`, notified with the base's error.
 */
class CommunityFailure {
    Q_GADGET
    QML_VALUE_TYPE(communityFailure)
    Q_PROPERTY(bool membersOnly READ membersOnly)
    Q_PROPERTY(bool notFound READ notFound)

public:
    [[nodiscard]] bool membersOnly() const { return m_status == 403; }
    [[nodiscard]] bool notFound() const { return m_status == 404; }

    /**
     * The call of a load through the state's `load`: the status of its failure is kept (while `alive`, and only for
     * the newest call) before the load hears the failure; a success forgets the last one.
     */
    template <typename T> QCoro::Task<T> noting(QCoro::Task<T> call, PageState::Guard alive)
    {
        const quint64 ticket = ++m_ticket;
        try {
            T value = co_await std::move(call);
            if (alive && ticket == m_ticket)
                m_status = 0;
            co_return T(std::move(value));
        } catch (...) {
            if (alive && ticket == m_ticket)
                m_status = readApiFailure(std::current_exception()).status.value_or(0);
            throw;
        }
    }

    friend bool operator==(const CommunityFailure& a, const CommunityFailure& b) { return a.m_status == b.m_status; }

private:
    int m_status = 0;
    quint64 m_ticket = 0;
};

/** The identifier a record page's route gives, as it stood in the path. */
class CommunityRoute {
public:
    [[nodiscard]] const QString& id() const { return m_id; }
    /**
     * Takes the identifier the page's route gives to the state whose record it names: when it changed, `moved` runs
     * (a state that goes back to its first page), the state announces it (`routeIdChanged`) and, once it has started
     * (before, its contextReady loads), loads its record again.
     */
    template <class State> void take(State* state, const QString& id, bool started, const std::function<void()>& moved = {})
    {
        if (m_id == id)
            return;
        m_id = id;
        if (moved)
            moved();
        Q_EMIT state->routeIdChanged();
        if (started)
            state->load();
    }
    /** The identifier as a decimal number; throws the "Aucun résultat trouvé." failure (404) when it is not one. */
    [[nodiscard]] qint64 number() const { return number(m_id); }
    [[nodiscard]] static qint64 number(const QString& id);

private:
    QString m_id;
};

/**
 * The like button's state: the liked flag and count it shows, which only the backend's answer changes. A tap while one
 * is pending is ignored; a user the cached status names as no member is told to join instead. New inputs (a parent
 * that reloaded its record) replace what is shown.
 */
class CommunityLikeState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** "feed_post", "forum_topic" or "forum_post". */
    Q_PROPERTY(QString likeableType READ likeableType WRITE setLikeableType NOTIFY likeableChanged)
    Q_PROPERTY(qint64 likeableId READ likeableId WRITE setLikeableId NOTIFY likeableChanged)
    Q_PROPERTY(qint64 count READ count WRITE setCount NOTIFY shownChanged)
    Q_PROPERTY(bool liked READ liked WRITE setLiked NOTIFY shownChanged)
    Q_PROPERTY(qint64 shownCount READ shownCount NOTIFY shownChanged)
    Q_PROPERTY(bool shownLiked READ shownLiked NOTIFY shownChanged)
    /** The like is sent: a tap meanwhile is ignored. */
    Q_PROPERTY(bool busy READ acting NOTIFY actingChanged)

public:
    explicit CommunityLikeState(QObject* parent = nullptr);

    [[nodiscard]] QString likeableType() const { return m_type; }
    void setLikeableType(const QString& type);
    [[nodiscard]] qint64 likeableId() const { return m_id; }
    void setLikeableId(qint64 id);
    [[nodiscard]] qint64 count() const { return m_count; }
    void setCount(qint64 count);
    [[nodiscard]] bool liked() const { return m_liked; }
    void setLiked(bool liked);
    [[nodiscard]] qint64 shownCount() const { return m_shownCount; }
    [[nodiscard]] bool shownLiked() const { return m_shownLiked; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void likeableChanged();
    void shownChanged();

private:
    QCoro::Task<> doToggle();
    void takeInputs();

    QString m_type;
    qint64 m_id = 0;
    qint64 m_count = 0;
    bool m_liked = false;
    qint64 m_shownCount = 0;
    bool m_shownLiked = false;
};
