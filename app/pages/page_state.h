#pragma once

#include "page_context.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <exception>
#include <list>
#include <optional>

class AppSession;
class OpenFileDialog;
class Prefs;
class Repositories;
class SaveFileDialog;
class ZvOverlayRequest;
struct ZvConfirmOptions;

/**
 * The base of every page's state and controller: one input, the `context` the page binds
 * (`context: AppServices.pageContext`), and what every page does with it: the guard that late answers check,
 * `confirm`, `go` and `report`.
 */
class PageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A page's state is one of its kinds.")
    Q_PROPERTY(PageContext* context READ context WRITE setContext NOTIFY contextChanged)

public:
    explicit PageState(QObject* parent = nullptr);
    /** Dismisses the overlays the page holds that are still open: a page's modal does not outlive the page. */
    ~PageState() override;

    [[nodiscard]] PageContext* context() const { return m_context; }
    void setContext(PageContext* context);

    /** Goes to an application location through the context; nothing without one. */
    Q_INVOKABLE void go(const QString& location) const;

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
    /** A toast through the context (a ZvToasts type); nothing without one. */
    void toast(const QString& message, int type) const;
    /** Asks a yes/no question through the context: true only when confirmed (never without a context). */
    QCoro::Task<bool> confirm(ZvConfirmOptions options);
    /** Opens an outside address through the context. */
    void openUrl(const QString& address) const;

    /** The context arrived or changed (never called for a null one): a state may start its first load here. */
    virtual void contextReady() { }

    /**
     * A place for the request of a modal or sheet the page opens (handed to the function that opens it): when the page
     * goes (its route changed) while the overlay is still open, the overlay is dismissed.
     */
    [[nodiscard]] QPointer<ZvOverlayRequest>* holdOverlay();

private:
    QPointer<PageContext> m_context;
    quint64 m_generation = 0;
    std::list<QPointer<ZvOverlayRequest>> m_heldOverlays; // a list: the places handed out stay where they are
};
