#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

/**
 * Runs a function on the global thread pool and gives its future, which carries the result or the
 * exception it threw (QFuture::result rethrows it; QCoro's co_await of the future does the same).
 */
template <class F> auto runOffUiThread(F function) -> QFuture<std::invoke_result_t<F&>>
{
    using Result = std::invoke_result_t<F&>;
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>)
                function();
            else
                promise->addResult(function());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return future;
}

/**
 * Destroys the value on the global thread pool: a large value of many allocations (a plan of a million rows) that the
 * UI thread would otherwise spend long freeing. The value must share nothing that the UI thread still changes.
 */
template <class T> void releaseOffUiThread(T value)
{
    // As the application ends the pool is gone (null): the value is freed here.
    QThreadPool* pool = QCoreApplication::instance() ? QThreadPool::globalInstance() : nullptr;
    if (!pool)
        return;
    // The task is the value's only owner: a copy kept here could outlive the task's and be the last, freed here.
    pool->start([held = std::make_shared<T>(std::move(value))]() mutable {
        // The last owner goes here, on the pool's thread.
        held.reset();
    });
}
