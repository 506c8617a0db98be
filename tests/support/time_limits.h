#pragma once

#include "core/api_client.h"

#include <chrono>

/**
 * The time limits of the tests' clients. By default a client waits long enough for any answer of the stand-in, even
 * on a loaded machine; a test that means a time-out shortens the limit for that test and delays the answer far beyond
 * it, so that the answer never arrives first even when the limit's timer fires late.
 */
namespace TestLimits {

/** What a test client waits for an answer unless a test says otherwise. */
inline constexpr std::chrono::milliseconds generous { 30000 };
/** A short limit for a test that means a time-out. */
inline constexpr std::chrono::milliseconds brief { 400 };
/** How much later than a short limit a delayed answer comes: it never beats the limit, however late its timer fires. */
inline constexpr std::chrono::milliseconds margin { 6000 };

/** The client's three limits, all `limit`. */
[[nodiscard]] inline ApiClient::TimeLimits all(std::chrono::milliseconds limit)
{
    return { limit, limit, limit };
}

/** A delay (for `Fault::delayMs`) that outlasts the given limit by the margin. */
[[nodiscard]] inline int beyond(std::chrono::milliseconds limit = brief)
{
    return int((limit + margin).count());
}

} // namespace TestLimits
