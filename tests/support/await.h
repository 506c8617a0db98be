#pragma once

#include <QEventLoop>
#include <QTimer>
#include <qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

namespace awaitdetail {
template <class T> QCoro::Task<> drive(QCoro::Task<T> task, std::optional<T>& result, std::exception_ptr& error, bool& done, QEventLoop& loop)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
inline QCoro::Task<> drive(QCoro::Task<> task, std::exception_ptr& error, bool& done, QEventLoop& loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
}

/** Runs a task to its end from a test in a nested event loop and rethrows what it threw (tests only). */
template <class T> T await(QCoro::Task<T>&& task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = awaitdetail::drive(std::move(task), result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<>&& task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto driver = awaitdetail::drive(std::move(task), error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}

/**
 * Runs the event loop until the condition holds (looked at every 10 ms) or the time is up; true when it held. The loop
 * runs unbroken, as the application's own does: QTest's waits (QTRY_*, qWaitFor) sleep 10 ms between their turns of the
 * loop, which holds up whatever is handed on piece by piece through it, such as an upload's body, and a measure's frames.
 */
inline bool waitInEventLoop(const std::function<bool()>& condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    bool met = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            met = true;
            loop.quit();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    look.start();
    limit.start(timeoutMs);
    loop.exec();
    return met;
}
