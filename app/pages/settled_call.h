#pragma once

#include <qcorotask.h>

#include <exception>
#include <optional>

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
