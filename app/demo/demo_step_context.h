#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcorotask.h>
#include <qcorotimer.h>

#include <chrono>
#include <optional>

class DemoController;
class Repositories;

/**
 * What a tour step's actions, clean-up hooks and body functions receive: the demo controller and the
 * repositories. A fresh one is built for each step entry, each Next, each clean-up and each bubble
 * build; it holds nothing of its own and forwards everything to the controller.
 */
/** Ends the running tour action with the French message; the engine shows it translated. */
[[noreturn]] void failDemoStep(const QString& french);

class DemoStepContext {
public:
    DemoStepContext(DemoController* controller, Repositories* repositories);

    [[nodiscard]] DemoController* controller() const;
    [[nodiscard]] Repositories* repositories() const { return m_repositories; }

    /**
     * Navigates unless already on the location's path (queries are not compared), then waits for the
     * target when one is given, else pauses for the page to settle.
     */
    QCoro::Task<> go(QString location, std::optional<QString> waitFor = std::nullopt) const;

    /** The page handle under the id when it is a T, else none. */
    template <class T> [[nodiscard]] T* handle(const QString& id) const { return qobject_cast<T*>(handleObject(id)); }
    /** The handle as soon as a page registered one of type T, none after the timeout (the controller's default when none). */
    template <class T> QCoro::Task<T*> waitForHandle(QString id, std::optional<std::chrono::milliseconds> timeout = std::nullopt) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout.value_or(handleTimeout());
        while (true) {
            if (T* found = handle<T>(id))
                co_return found;
            if (std::chrono::steady_clock::now() >= deadline)
                co_return nullptr;
            co_await QCoro::sleepFor(handlePoll());
        }
    }

    /** Remembers a record the step created (kind "customer", "document" or "supplier"; others are ignored). */
    void trackCreated(const QString& kind, qint64 id, const QString& label) const;
    /** Translates the French text and shows it as a toast. */
    void toast(const QString& text, bool success = false, bool warning = false) const;
    /** The router's location (path and query); "" without a router. */
    [[nodiscard]] QString location() const;
    /** The location's path alone. */
    [[nodiscard]] QString path() const;
    /** How long the engine waits for a target after a navigation (8 s unless a test shortened it). */
    [[nodiscard]] std::chrono::milliseconds targetWait() const;

private:
    [[nodiscard]] QObject* handleObject(const QString& id) const;
    [[nodiscard]] std::chrono::milliseconds handleTimeout() const;
    [[nodiscard]] std::chrono::milliseconds handlePoll() const;

    QPointer<QObject> m_controller; // the DemoController; none once it is gone
    Repositories* m_repositories;
};
