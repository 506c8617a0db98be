#pragma once

#include "dashboard_catalog.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>

/** One tile of the arrangement: its catalogue id, its width in columns and whether the user hid it. */
struct DashboardLayoutEntry {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(int span MEMBER span)
    Q_PROPERTY(bool hidden MEMBER hidden)

public:
    QString id;
    int span = 12;
    bool hidden = false;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] DashboardLayoutEntry copyWith(std::optional<int> newSpan = std::nullopt, std::optional<bool> newHidden = std::nullopt) const;
    friend bool operator==(const DashboardLayoutEntry&, const DashboardLayoutEntry&) = default;
};

/** The whole arrangement of the dashboard: every catalogue tile once, in page order, and the two display modes. */
struct DashboardLayout {
    QList<DashboardLayoutEntry> widgets;
    DashboardStatsMode statsMode = DashboardStatsMode::cards;
    DashboardBankMode bankMode = DashboardBankMode::compact;

    [[nodiscard]] QJsonObject toJson() const;
    [[nodiscard]] DashboardLayout copyWith(std::optional<QList<DashboardLayoutEntry>> newWidgets = std::nullopt,
        std::optional<DashboardStatsMode> newStats = std::nullopt, std::optional<DashboardBankMode> newBank = std::nullopt) const;
    /** Every entry with the id replaced by mapper(entry); the rest and the modes unchanged. */
    [[nodiscard]] DashboardLayout replace(const QString& id, const std::function<DashboardLayoutEntry(const DashboardLayoutEntry&)>& mapper) const;
    [[nodiscard]] std::optional<DashboardLayoutEntry> entry(const QString& id) const;
    [[nodiscard]] int indexOf(const QString& id) const;

    /** Catalogue order, default spans, nothing hidden, cards and compact. */
    [[nodiscard]] static DashboardLayout builtin();
    /** A valid layout from any decoded JSON map, stored or of an earlier version; what it cannot use it drops. */
    [[nodiscard]] static DashboardLayout normalize(const QJsonObject& map);

    friend bool operator==(const DashboardLayout&, const DashboardLayout&) = default;
};

Q_DECLARE_METATYPE(DashboardLayoutEntry)
