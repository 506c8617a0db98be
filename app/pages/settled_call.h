#pragma once

#include "core/api_exception.h"

#include <qcorotask.h>

#include <exception>
#include <optional>
#include <tuple>
#include <utility>

/** The end of a call run beside others: its value, or the failure it ended with. */
template <class T> struct SettledCall {
    std::optional<T> value;
    std::exception_ptr failure;
};

/** Runs a call to its end and keeps its failure instead of throwing it, so several calls can run together. */
template <class T> QCoro::Task<SettledCall<T>> settle(QCoro::Task<T> call)
{
    SettledCall<T> out;
    try {
        out.value.emplace(co_await std::move(call));
    } catch (...) {
        out.failure = std::current_exception();
    }
    co_return out;
}

namespace SettledCallDetail {
/** The failure that a call of several ends with: a 401 before any other (the session ends), else the first. */
inline void keepFailure(std::exception_ptr& kept, const std::exception_ptr& failure)
{
    if (!failure)
        return;
    if (!kept || (!readApiFailure(kept).unauthorized() && readApiFailure(failure).unauthorized()))
        kept = failure;
}
}

/**
 * Several calls as one, for a load that needs them all: they run together (each was started as it was made), and once
 * every one has ended, their values, or the one failure they end with (a 401 among them before any other, else the
 * first in order). No call is left running when it ends, so a failure is heard once.
 */
template <class... T> QCoro::Task<std::tuple<T...>> allOf(QCoro::Task<T>... calls)
{
    std::tuple<SettledCall<T>...> settled { co_await settle(std::move(calls))... };
    std::exception_ptr failure;
    std::apply([&failure](const auto&... call) { (SettledCallDetail::keepFailure(failure, call.failure), ...); }, settled);
    if (failure)
        std::rethrow_exception(failure);
    co_return std::apply([](auto&... call) { return std::tuple<T...>(std::move(*call.value)...); }, settled);
}
