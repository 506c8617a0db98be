#pragma once

#include "dashboard_layout_model.h"

#include <QString>

#include <optional>

class Prefs;

/** Reads and writes the dashboard layout of one user in one shop in the preference store. */
class DashboardLayoutStore {
public:
    DashboardLayoutStore(Prefs* prefs, std::optional<qint64> userId, std::optional<qint64> shopId);

    /** "zv_dashboard_layout_v1_<user>_<shop>", 0 for a missing id. */
    [[nodiscard]] QString key() const;
    /** The stored layout, else the migrated legacy list of hidden tiles, else the built-in one; never fails, never writes. */
    [[nodiscard]] DashboardLayout load() const;
    /** True when the preference store took the write. */
    bool save(const DashboardLayout& layout) const;
    /** Removes the layout key and the legacy key (failures ignored) and answers the built-in layout. */
    DashboardLayout reset() const;

    [[nodiscard]] std::optional<qint64> userId() const { return m_userId; }
    [[nodiscard]] std::optional<qint64> shopId() const { return m_shopId; }

    static constexpr auto legacyHiddenKey = "zv_dashboard_hidden_widgets";

private:
    Prefs* m_prefs;
    std::optional<qint64> m_userId;
    std::optional<qint64> m_shopId;
};
