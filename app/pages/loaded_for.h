#pragma once

#include "page_context.h"

#include <optional>
#include <utility>

/**
 * The parameters the values a page shows were read for (a period, an account, a sort and its filters). A load for
 * other parameters that fails leaves nothing of the earlier ones shown as current: the state drops them (the figures
 * not read, the page's error in their place) or puts its controls back. A reload of the same parameters may keep them,
 * and says that it failed. A state keeps one for each group of values that load together.
 */
template <typename Key> class LoadedFor {
public:
    /** Whether the values shown were read for these parameters: a load of them is a reload. */
    [[nodiscard]] bool holds(const Key& key) const { return m_key && *m_key == key; }
    /** The parameters of the values shown; none before a load was shown. */
    [[nodiscard]] const std::optional<Key>& key() const { return m_key; }
    /** The values shown are now those read for these parameters. */
    void set(Key key) { m_key = std::move(key); }
    /** No value read is shown any more. */
    void clear() { m_key.reset(); }
    /** How a failed load for these parameters is reported: a toast over the values a reload keeps, else in place. */
    [[nodiscard]] PageContext::Report failureReport(const Key& key) const { return holds(key) ? PageContext::Report::Toast : PageContext::Report::Quiet; }

private:
    std::optional<Key> m_key;
};
