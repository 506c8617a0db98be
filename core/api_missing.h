#pragma once

#include "core/api_exception.h"

#include <qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

/**
 * The call's value, or nothing when `absent` says its failure means the backend offers no such thing (a route not
 * published yet, a service not offered): a screen shows what it offers without it. Any other failure passes on.
 */
template <typename T, typename Absent> QCoro::Task<std::optional<T>> nothingWhen(QCoro::Task<T> call, Absent absent)
{
    std::exception_ptr failure;
    try {
        co_return co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (absent(failure))
        co_return std::nullopt;
    std::rethrow_exception(failure);
}

/** The call's value, or nothing when the backend has no such route (a 404). */
template <typename T> QCoro::Task<std::optional<T>> nothingWhenMissing(QCoro::Task<T> call)
{
    return nothingWhen(std::move(call), [](const std::exception_ptr& failure) { return readApiFailure(failure).status == 404; });
}
