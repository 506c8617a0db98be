#pragma once

#include "page_context.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <optional>

class AppSession;
class OpenFileDialog;
class Prefs;
class Repositories;
class SaveFileDialog;
struct ZvConfirmOptions;

/** How a page's load shows: `silent` keeps the page as it is meanwhile (a refresh over loaded data); `how` is the report's. */
struct PageLoadOptions {
    bool silent = false;
    PageContext::Report how = PageContext::Report::Quiet;
};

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
    /** A load started by `load` is awaited (a silent one does not count). */
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /** The message of the last failed load; empty when none (cleared when a load starts or succeeds). */
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)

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

protected:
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
    /** Opens an outside address through the context. */
    void openUrl(const QString& address) const;

    /**
     * The context arrived or changed (never called for a null one): the one place a state starts its first load.
     * A state made by QML hears it once it is complete, with every property it binds set; one made in C++ at once.
     */
    virtual void contextReady() { }

    using LoadOptions = PageLoadOptions;
    /**
     * One load of the page: starts a new generation (older loads' answers are dropped), shows loading and no error
     * (unless silent), awaits the call, and gives its value while this load is still the current one; on a failure,
     * reports it (a 401 ends the session, also once the page has gone) and keeps its message, the backend's or the
     * fallback, as the error. Nothing (nullopt) for a failure or a late answer. Each step notifies once.
     */
    template <typename T> QCoro::Task<std::optional<T>> load(QCoro::Task<T> call, QString fallback, LoadOptions options = {});
    /** The same for a call without a value: true when it succeeded and is still the current load. */
    QCoro::Task<bool> load(QCoro::Task<> call, QString fallback, LoadOptions options = {});
    /** Sets the loading flag (a state whose load is not one call). */
    void setLoading(bool loading);
    /** Sets or clears the error (nullopt: none). */
    void setError(std::optional<QString> error);

private:
    /** The state lives in a page's item that is no longer on a window (the router took the page off). */
    [[nodiscard]] bool pageGone() const;
    // The load's steps: its start, its answer, its failure (reported through the context even when the page is gone).
    void beginLoad(bool silent);
    void endLoad();
    static void failLoad(
        const Guard& alive, const QPointer<PageContext>& context, std::exception_ptr failure, const QString& fallback, PageContext::Report how);

    QPointer<PageContext> m_context;
    bool m_building = false; // made by QML and not complete yet
    quint64 m_generation = 0;
    bool m_loading = false;
    std::optional<QString> m_error;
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
    failLoad(alive, context, failure, fallback, options.how);
    co_return std::nullopt;
}
