#pragma once

#include "app/pages/page_state.h"
#include "app/pages/paged_list_state.h"
#include "community_membership.h"
#include "core/api_exception.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/** Hands the membership's is-member flag to `apply` while the guard lives; an unreadable status hands nothing. */
QCoro::Task<> communityReadIsMember(QPointer<PageContext> context, PageState::Guard alive, std::function<void(bool)> apply);

/**
 * What the community's page states share over their base (CRTP: State is the page state, a PageState or a
 * PagedListState, that declares the properties and the `changed` signal): the membership flag and the kind of error view a failed load shows. The load is the
 * page state's (`load`, through `loadCommunity`). Loading and error changes also raise `changed`, the signal the community's views redraw on.
 */
template <class State> class CommunityRules {
public:
    /** "join" (403), "notFound" (404) or "retry"; empty without an error. */
    [[nodiscard]] QString errorKind() const { return m_errorKind; }
    /** The membership status says the user is a member (false until it is read, and when it cannot be). */
    [[nodiscard]] bool member() const { return m_member; }

protected:
    /** What a record's page shows: "loading" while its load runs, "error" after a failed one, else `shown`. */
    [[nodiscard]] QString viewShowing(const QString& shown) const
    {
        if (static_cast<const State&>(*this).loading())
            return QStringLiteral("loading");
        return m_errorKind.isEmpty() ? shown : QStringLiteral("error");
    }
    /** A page starts loading; its loading and error changes raise `changed`. Called by the state's constructor. */
    void followLoad()
    {
        State& state = self();
        state.setLoading(true);
        QObject::connect(&state, &PageState::loadingChanged, &state, &State::changed);
        QObject::connect(&state, &PageState::errorChanged, &state, [this] {
            m_errorKind = self().hasError() ? (m_failureKind.isEmpty() ? QStringLiteral("retry") : m_failureKind) : QString();
            Q_EMIT self().changed();
        });
    }
    /** Reads the membership status without waiting for it: the member flag follows it while the state is there. */
    void readMembership()
    {
        communityReadIsMember(QPointer<PageContext>(self().context()), self().guard(), [this](bool member) {
            m_member = member;
            Q_EMIT self().changed();
        });
    }
    /**
     * One load of the page through `load`, with the community's two rules: a failure also names the kind of its error
     * view (`errorKind`), and a 401 (the session ends) leaves the page as it was, still loading.
     */
    template <typename T> QCoro::Task<std::optional<T>> loadCommunity(QCoro::Task<T> call, bool silent = false)
    {
        State& state = self();
        bool unauthorized = false;
        QCoro::Task<std::optional<T>> task = state.PageState::load(namingFailure(std::move(call), &unauthorized), QString(), { .silent = silent });
        const PageState::Guard current = state.currentGeneration(); // the load's own, started above
        std::optional<T> value = co_await std::move(task);
        if (!value && unauthorized && !silent && current)
            state.setLoading(true);
        co_return value;
    }

    /**
     * A load through `loadCommunity` whose answer `take` keeps before `changed` is raised: `call` makes the load's call
     * from the context. Nothing without a context, for a failure or for a late answer.
     */
    template <typename Call, typename Take> QCoro::Task<> loadInto(Call call, Take take, bool silent = false)
    {
        PageContext* context = self().context();
        if (!context)
            co_return;
        auto answer = co_await loadCommunity(call(*context), silent);
        if (!answer)
            co_return;
        take(std::move(*answer));
        Q_EMIT self().changed();
    }

private:
    [[nodiscard]] State& self() { return static_cast<State&>(*this); }
    /** The call of a load: a failure names the kind of the error view, and whether it ended the session. */
    template <typename T> QCoro::Task<T> namingFailure(QCoro::Task<T> call, bool* unauthorized)
    {
        const PageState::Guard alive = self().guard();
        try {
            co_return co_await std::move(call);
        } catch (...) {
            if (alive) {
                const std::exception_ptr failure = std::current_exception();
                m_failureKind = communityLoadError(failure).kind;
                *unauthorized = readApiFailure(failure, QString()).unauthorized();
            }
            throw;
        }
    }

    bool m_member = false;
    QString m_errorKind;
    QString m_failureKind; // the kind of the last failed call, shown with the error the load keeps
};

/** The base of the community's page states (CommunityRules over a page state). */
class CommunityPageState : public PageState, public CommunityRules<CommunityPageState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A community page's state is one of its kinds.")
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    Q_PROPERTY(bool member READ member NOTIFY changed)

public:
    explicit CommunityPageState(QObject* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    friend class CommunityRules<CommunityPageState>;
};

/**
 * The base of the community's lists paged by the backend (CommunityRules over a list page): the page asked for is the
 * base's, `pageMoved` loads it. The backend gives the last page of its answer and no count of rows: it is the base's `pageCount`.
 */
class CommunityPagedListState : public PagedListState, public CommunityRules<CommunityPagedListState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A community list's state is one of its kinds.")
    Q_PROPERTY(QString errorKind READ errorKind NOTIFY changed)
    Q_PROPERTY(bool member READ member NOTIFY changed)

public:
    explicit CommunityPagedListState(QObject* parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    /** The page and the last page of the backend's answer become the list's (the backend may give another page than asked). */
    void takePaging(qint64 page, qint64 lastPage);

private:
    friend class CommunityRules<CommunityPagedListState>;
};

/**
 * A community page that shows one record named by the route: the route's identifier as it stood in the path, and the
 * view it shows (`view`: "loading", "error" or the record's kind). A new identifier starts the page's load again.
 */
class CommunityRecordState : public CommunityPageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A community record page's state is one of its kinds.")
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** "loading", "error" or the record's kind ("event", "feature", "post", "poll", "profile", "badge"). */
    Q_PROPERTY(QString view READ view NOTIFY changed)

public:
    /** `kind` is what the view shows once the record is there. */
    explicit CommunityRecordState(QString kind, QObject* parent = nullptr);

    [[nodiscard]] QString view() const { return viewShowing(m_kind); }

    [[nodiscard]] QString routeId() const { return m_routeId; }
    void setRouteId(const QString& routeId);
    /** A route identifier as a decimal number; throws the "Aucun résultat trouvé." failure (404) when it is not one. */
    [[nodiscard]] static qint64 routeNumber(const QString& routeId);

Q_SIGNALS:
    void routeIdChanged();

protected:
    /** The identifier changed: a page resets what belongs to the old record here, before its load runs again. */
    virtual void routeChanged() { }
    /** The identifier as a decimal number; throws the "Aucun résultat trouvé." failure (404) when it is not one. */
    [[nodiscard]] qint64 routeNumber() const { return routeNumber(m_routeId); }

private:
    QString m_kind;
    QString m_routeId;
};

/**
 * A community list of one record named by the route, paged by the backend: the route's identifier as it stood in the
 * path, and the view it shows (`view`, as a CommunityRecordState's). A new identifier goes back to page 1 and starts
 * the page's load again.
 */
class CommunityPagedRecordState : public CommunityPagedListState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A community record page's state is one of its kinds.")
    Q_PROPERTY(QString routeId READ routeId WRITE setRouteId NOTIFY routeIdChanged)
    /** "loading", "error" or the record's kind ("topic", "category"). */
    Q_PROPERTY(QString view READ view NOTIFY changed)

public:
    /** `kind` is what the view shows once the record is there. */
    explicit CommunityPagedRecordState(QString kind, QObject* parent = nullptr);

    [[nodiscard]] QString view() const { return viewShowing(m_kind); }

    [[nodiscard]] QString routeId() const { return m_routeId; }
    void setRouteId(const QString& routeId);

Q_SIGNALS:
    void routeIdChanged();

protected:
    /** The identifier as a decimal number; throws the "Aucun résultat trouvé." failure (404) when it is not one. */
    [[nodiscard]] qint64 routeNumber() const { return CommunityRecordState::routeNumber(m_routeId); }

private:
    QString m_kind;
    QString m_routeId;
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
    Q_PROPERTY(QString likeableType READ likeableType WRITE setLikeableType NOTIFY changed)
    Q_PROPERTY(qint64 likeableId READ likeableId WRITE setLikeableId NOTIFY changed)
    Q_PROPERTY(qint64 count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(bool liked READ liked WRITE setLiked NOTIFY changed)
    Q_PROPERTY(qint64 shownCount READ shownCount NOTIFY changed)
    Q_PROPERTY(bool shownLiked READ shownLiked NOTIFY changed)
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
    void changed();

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
