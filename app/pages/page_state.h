#pragma once

#include "data/models/api_ack.h"
#include "page_context.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

class AppSession;
struct AuthResult;
class OpenFileDialog;
class Prefs;
class Repositories;
class SaveFileDialog;
class ZvRowsModel;
struct ZvBottomSheetOptions;
struct ZvConfirmOptions;
struct ZvModalOptions;
struct ZvPanelOptions;

/**
 * How a page's load shows: `silent` keeps the page as it is meanwhile (a refresh over loaded data); `how` is the
 * report's; with `fixedMessage` the error kept is the fallback whatever the backend said (a page whose text for a
 * failed load is its own).
 */
struct PageLoadOptions {
    bool silent = false;
    PageContext::Report how = PageContext::Report::Quiet;
    bool fixedMessage = false;
};

/**
 * What an action is and how it shows: its `name` (an action does not start while one of the same name is in flight;
 * the empty name is the state's one action), the `success` toast (none when empty) and how a failure is reported.
 */
struct PageActOptions {
    QString name;
    QString success;
    PageContext::Report how = PageContext::Report::Toast;
    /** Heard after a failure was reported, while the state is there: the message reported (none for a 401) and the failure, for a form that shows it in place.
     */
    std::function<void(const std::optional<QString>& message, std::exception_ptr failure)> failed;
    /** The call is made with no session yet (a sign-up, a password reset): a 401 is a refusal like any other, reported
     * with its message, and ends nothing. */
    bool withoutSession = false;
};

/**
 * What a side read is and how it shows: its `name` (a read that starts while one of the same name is in flight drops
 * the older one's answer; the view asks whether it was read by this name, `notRead`) and how a failure is reported:
 * quiet unless asked, the figure it feeds saying it instead.
 */
struct PageReadOptions {
    QString name;
    PageContext::Report how = PageContext::Report::Quiet;
};

namespace PageStateDetail {
template <typename> struct TaskValue;
template <typename T> struct TaskValue<QCoro::Task<T>> {
    using type = T;
};
/** The value of the task a call gives. */
template <typename F> using CallValue = typename TaskValue<std::invoke_result_t<F&>>::type;
/** What an action gives: whether it succeeded, for a call without a value; else its value, nothing when it failed. */
template <typename T> using ActOutcome = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;
}

/**
 * The base of every page's state and controller: one input, the `context` the page binds
 * (`context: AppServices.pageContext`), and what every page does with it: the guard that late answers check,
 * `confirm`, `go` and `report`; and the load shape pages share: `loading`, `error` and `hasError`, set by `load`.
 */
class PageState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's state is one of its kinds.")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(PageContext* context READ context WRITE setContext NOTIFY contextChanged)
    /**
     * A load started by `load` is awaited (a silent one does not count). A state is loading from its making (its
     * skeletons show before its first load) until its first load ends, or until its context came without one (a kind
     * whose contextReady starts no load has no first load).
     */
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /** The message of the last failed load; empty when none (cleared when a load starts or succeeds). */
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    /** An action started by `act` is in flight: the control that started it shows it busy. */
    Q_PROPERTY(bool acting READ acting NOTIFY actingChanged)
    /** The names of the actions in flight (the empty name is the state's one action). */
    Q_PROPERTY(QStringList actions READ actions NOTIFY actingChanged)
    /**
     * The names of the side reads (`read`) whose last answer was a failure: what they feed shows "—" and says it could
     * not be read (with "Réessayer" where its card has one), never a default. A name leaves it when a read of it succeeds.
     */
    Q_PROPERTY(QStringList notRead READ notRead NOTIFY notReadChanged)

public:
    explicit PageState(QObject* parent = nullptr);

    [[nodiscard]] PageContext* context() const { return m_context; }
    void setContext(PageContext* context);

    /**
     * A state made by QML has all its properties (the context, the ids a page binds) set when it is complete: its
     * `contextReady` waits for that. A kind that overrides these calls them.
     */
    void classBegin() override;
    void componentComplete() override;

    /** Goes to an application location through the context; nothing without one, nor once the state's page has gone. */
    Q_INVOKABLE void go(const QString& location) const;

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error.value_or(QString()); }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] bool acting() const { return !m_actions.isEmpty(); }
    [[nodiscard]] QStringList actions() const { return m_actions; }
    /** Whether the action of that name is in flight. */
    Q_INVOKABLE [[nodiscard]] bool isActing(const QString& name = QString()) const { return m_actions.contains(name); }
    [[nodiscard]] QStringList notRead() const { return m_notRead; }
    /** Whether the last side read of that name failed. */
    Q_INVOKABLE [[nodiscard]] bool isNotRead(const QString& name) const { return m_notRead.contains(name); }
    /** The message of the last failed side read of that name (the backend's or its fallback); empty when it was read. */
    Q_INVOKABLE [[nodiscard]] QString readError(const QString& name) const { return m_readErrors.value(name); }

    /**
     * What an answer checks before it touches the state: whether the state is still there and, for a guard of a
     * generation, whether no newer generation started since.
     */
    class Guard {
    public:
        Guard() = default;
        [[nodiscard]] bool alive() const;
        explicit operator bool() const { return alive(); }

    private:
        friend class PageState;
        Guard(PageState* state, std::optional<quint64> generation)
            : m_state(state)
            , m_generation(generation)
        {
        }
        QPointer<PageState> m_state;
        std::optional<quint64> m_generation;
    };

Q_SIGNALS:
    void contextChanged();
    void loadingChanged();
    void errorChanged();
    void actingChanged();
    void notReadChanged();
    /**
     * The interface's language changed: the notifying signal of a kind's properties that change with nothing else (a
     * list of labels, a notice), which are read again as their language's texts.
     */
    void languageChanged();

protected:
    /**
     * The interface's language changed, after every property of the kind was announced changed (so that a getter that
     * translates as it is read is read again): a kind that keeps texts translated as it loaded translates them again.
     */
    virtual void retranslate() { }

    /** A guard alive while the state is there, whatever loads start after. */
    [[nodiscard]] Guard guard() { return Guard(this, std::nullopt); }
    /** Starts a new generation: guards of older ones are no longer alive. */
    [[nodiscard]] Guard newGeneration() { return Guard(this, ++m_generation); }
    /** A guard of the current generation (alive until a newer one starts). */
    [[nodiscard]] Guard currentGeneration() { return Guard(this, m_generation); }
    [[nodiscard]] quint64 generation() const { return m_generation; }

    // The context's services; null without a context.
    [[nodiscard]] AppSession* session() const;
    [[nodiscard]] Repositories* repositories() const;
    [[nodiscard]] Prefs* prefs() const;
    /** The context's save dialog; without a context, the desktop's. */
    [[nodiscard]] SaveFileDialog& saveFileDialog() const;
    /** The context's open dialog; without a context, the desktop's. */
    [[nodiscard]] OpenFileDialog& openFileDialog() const;

    /** The context's report (a 401 ends the session and gives no message); without a context, the fallback. */
    std::optional<QString> report(std::exception_ptr failure, const QString& fallback = QString(), PageContext::Report how = PageContext::Report::Toast) const;
    /** A toast through the context (a ZvToasts type; `durationMs` as the context's); nothing without one. */
    void toast(const QString& message, int type, int durationMs = 0) const;
    /** Asks a yes/no question through the context: true only when confirmed (never without a context). */
    QCoro::Task<bool> confirm(ZvConfirmOptions options);
    // The overlays a state opens, through the context: none without one, nor once the state's page has gone (invalid
    // or absent, as when dismissed).
    /** A yes/no question: true when confirmed, false when cancelled, absent when dismissed beside it. */
    QCoro::Task<std::optional<bool>> ask(ZvConfirmOptions options);
    /** A modal (a bottom sheet on mobile widths): the value it was closed with. */
    QCoro::Task<QVariant> modal(ZvModalOptions options);
    QCoro::Task<QVariant> bottomSheet(ZvBottomSheetOptions options);
    /** A whole-window layer: the value its content closed it with. */
    QCoro::Task<QVariant> layer(ZvPanelOptions options);
    /** Opens an outside address through the context. */
    void openUrl(const QString& address) const;

    /**
     * The context arrived: the one place a state starts its first load, heard once in the state's life (a context set
     * again, or another one, is not heard again; a state needs no latch of its own). A state made by QML hears it once
     * it is complete, with every property it binds set; one made in C++ as its context comes.
     */
    virtual void contextReady() { }
    /** Whether contextReady was heard: the state has started (a setter that loads again waits for it). */
    [[nodiscard]] bool started() const { return m_ready; }

    using LoadOptions = PageLoadOptions;
    /**
     * One load of the page: starts a new generation (older loads' answers are dropped), shows loading and no error
     * (unless silent), awaits the call, and gives its value while this load is still the current one; on a failure,
     * reports it (a 401 ends the session, also once the page has gone) and keeps its message, the backend's or the
     * fallback, as the error; a 401 leaves the page as it is (loading, error, values) while the session ends. Nothing
     * (nullopt) for a failure or a late answer. Each step notifies once. A load of several calls is one call that awaits
     * them all (`allOf` of settled_call.h): one failure fails it once.
     */
    template <typename T> QCoro::Task<std::optional<T>> load(QCoro::Task<T> call, QString fallback, LoadOptions options = {});
    /** The same for a call without a value: true when it succeeded and is still the current load. */
    QCoro::Task<bool> load(QCoro::Task<> call, QString fallback, LoadOptions options = {});
    using ActOptions = PageActOptions;
    /**
     * One action of the page, a write: the twin of `load`. It does not start (the call is not made, nothing is shown)
     * while an action of the same name is in flight; else it is in flight (`acting`, `actions`) until it ends, and the
     * press that started it keeps the presses right after it from starting another. An answer with `success: false`
     * (an ApiAck; a sign-in's AuthResult that brought no token either) is a failure, as is any throw (an unreadable
     * answer among them): reported as the options say, with
     * the backend's message or the fallback (a 401 ends the session, also once the page has gone). On success the
     * success toast, when given. Gives the call's value (true for a call without one) only when it succeeded and the
     * state is still there: a caller touches its state after it without another check.
     */
    template <typename F> QCoro::Task<PageStateDetail::ActOutcome<PageStateDetail::CallValue<F>>> act(F call, QString fallback, ActOptions options = {});
    using ReadOptions = PageReadOptions;
    /**
     * A read on the side of the page's load (a card's feed, a count, a list beside the main one): the third verb beside
     * `load` and `act`. It shows no loading and sets no page error; a read of the same name started since drops its
     * answer, as does the state's end. On a failure (a throw, an unreadable answer, an answer with `success: false`)
     * it reports it as the options say (quiet by default; a 401 ends the session, also once the page has gone) and
     * puts the name in `notRead` with its message; a success takes it out. Gives the value only when it was read and is
     * still the newest read of its name: nothing (nullopt) is the caller's "not read", kept as such and shown "—",
     * never replaced by a default (0, an empty list, a hidden row).
     */
    template <typename T> QCoro::Task<std::optional<T>> read(QCoro::Task<T> call, QString fallback = QString(), ReadOptions options = {});
    /** The same for a call without a value: true when it succeeded and is still the newest read of its name. */
    QCoro::Task<bool> read(QCoro::Task<> call, QString fallback = QString(), ReadOptions options = {});
    /**
     * The refusal of an answer whose success flag is off, thrown as `act` throws it: an ApiException of status 200 with
     * the answer's message (else the fallback), its "code" and the answer itself as its body, for a form that shows the
     * fields it names. For a write that is one step of a longer action, whose refusal ends the action there.
     */
    static void requireSuccess(const ApiAck& ack, const QString& fallback = QString());
    /**
     * Sets the loading flag: `false` for a kind that shows its page as loaded before its first load ends (a form over
     * values it already has).
     */
    void setLoading(bool loading);
    /** The rows show the page's loading: now and at each change. */
    void showLoadingIn(ZvRowsModel* rows);
    /** Sets or clears the error (nullopt: none). */
    void setError(std::optional<QString> error);

    /** The state lives in a page's item that is no longer on a window (the router took the page off): it opens nothing more. */
    [[nodiscard]] bool pageGone() const;

private:
    /** Hears the context once, the first time there is one and the state is complete. */
    void becomeReady();
    /** Announces the kind's properties changed, then tells the kind, when the interface's language changes. */
    void followLanguage();
    // The load's steps: its start, its answer, its failure (reported through the context even when the page is gone).
    void beginLoad(bool silent);
    void endLoad();
    static void failLoad(
        const Guard& alive, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, const LoadOptions& options);
    // The action's steps: its start (false when one of that name is in flight), its success and its failure.
    bool beginAction(const QString& name);
    void endAction(const QString& name, const QString& success);
    static void failAction(
        const Guard& alive, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, const ActOptions& options);
    // The side read's steps: its start (the read's ticket), whether its answer is still the newest of its name, its
    // success and its failure.
    struct ReadTicket {
        QPointer<PageState> state;
        QString name;
        quint64 number = 0;
        [[nodiscard]] bool current() const;
    };
    ReadTicket beginRead(const QString& name);
    void endRead(const QString& name);
    static void failRead(
        const ReadTicket& ticket, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, const ReadOptions& options);
    void noteRead(const QString& name, std::optional<QString> failure);
    /** Throws a refusal with its message, as an ApiException of status 200. */
    static void throwRefusal(const QString& message);

    QPointer<PageContext> m_context;
    bool m_building = false; // made by QML and not complete yet
    bool m_ready = false; // contextReady heard
    quint64 m_generation = 0;
    bool m_loading = true; // from the making until the first load ends
    bool m_loadingSet = false; // the kind set its loading itself
    std::optional<QString> m_error;
    QStringList m_actions;
    QHash<QString, quint64> m_reads; // the newest read of each name
    QStringList m_notRead;
    QHash<QString, QString> m_readErrors;
};

template <typename T> QCoro::Task<std::optional<T>> PageState::load(QCoro::Task<T> call, QString fallback, LoadOptions options)
{
    const Guard alive = newGeneration();
    const QPointer<PageContext> context = m_context;
    beginLoad(options.silent);
    std::exception_ptr failure;
    try {
        T value = co_await std::move(call);
        if (!alive)
            co_return std::nullopt;
        endLoad();
        co_return std::optional<T>(std::move(value));
    } catch (...) {
        failure = std::current_exception();
    }
    failLoad(alive, context, failure, fallback, options);
    co_return std::nullopt;
}

template <typename T> QCoro::Task<std::optional<T>> PageState::read(QCoro::Task<T> call, QString fallback, ReadOptions options)
{
    const ReadTicket ticket = beginRead(options.name);
    const QPointer<PageContext> context = m_context;
    std::exception_ptr failure;
    try {
        T value = co_await std::move(call);
        if constexpr (std::is_same_v<T, ApiAck>)
            requireSuccess(value);
        if (!ticket.current())
            co_return std::nullopt;
        endRead(options.name);
        co_return std::optional<T>(std::move(value));
    } catch (...) {
        failure = std::current_exception();
    }
    failRead(ticket, context, failure, fallback, options);
    co_return std::nullopt;
}

template <typename F> QCoro::Task<PageStateDetail::ActOutcome<PageStateDetail::CallValue<F>>> PageState::act(F call, QString fallback, ActOptions options)
{
    using T = PageStateDetail::CallValue<F>;
    using Outcome = PageStateDetail::ActOutcome<T>;
    if (!beginAction(options.name))
        co_return Outcome {};
    const Guard alive = guard();
    const QPointer<PageContext> context = m_context;
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await call();
            if (!alive)
                co_return false;
            endAction(options.name, options.success);
            co_return true;
        } else {
            T value = co_await call();
            if constexpr (std::is_same_v<T, ApiAck>) {
                requireSuccess(value);
            } else if constexpr (std::is_same_v<T, AuthResult>) {
                if (!value.success && !value.token)
                    throwRefusal(value.message);
            }
            if (!alive)
                co_return Outcome {};
            endAction(options.name, options.success);
            co_return Outcome(std::move(value));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    failAction(alive, context, failure, fallback, options);
    co_return Outcome {};
}
