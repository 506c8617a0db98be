#pragma once

#include "core/api_exception.h"

#include <qcorotask.h>

#include <exception>
#include <optional>
#include <utility>

/** The call's value, or nothing when the backend has no such route (a 404): a screen shows what it offers without it. Any other failure passes on. */
template <typename T> QCoro::Task<std::optional<T>> nothingWhenMissing(QCoro::Task<T> call)
{
    std::exception_ptr failure;
    try {
        co_return co_await std::move(call);
    } catch (...) {
        failure = std::current_exception();
    }
    if (readApiFailure(failure).status == 404)
        co_return std::nullopt;
    std::rethrow_exception(failure);
}
