#pragma once

#include "route_sheet_draft.h"
#include "route_sheets_service.h"

#include <QList>
#include <QObject>
#include <qcorotask.h>

#include <memory>
#include <optional>

class Repositories;

/**
 * The shop's vehicles as the vehicles page and the shop settings' fleet section hold them: the list and the brands the
 * vehicle form offers, their load and the writes, through the route sheets' service. Loads carry a generation, so when
 * two reloads overlap the later one wins whatever the order of the answers. Its owner checks its own guard after each
 * call; the fleet touches nothing of itself once it is gone.
 */
class VehicleFleet : public QObject {
    Q_OBJECT

public:
    explicit VehicleFleet(QObject* parent = nullptr);
    ~VehicleFleet() override;

    /** The repositories the service goes through (the page's context's); another one makes a new service. */
    void setRepositories(Repositories* repositories);
    /** The route sheets' service over the repositories (which must be set). */
    [[nodiscard]] RouteSheetsService& service();

    /** None before the first load has succeeded. */
    [[nodiscard]] const std::optional<QList<VehicleView>>& vehicles() const { return m_vehicles; }
    /** The loaded vehicles, empty before the first load. */
    [[nodiscard]] const QList<VehicleView>& list() const;
    [[nodiscard]] const std::optional<QList<VehicleBrand>>& brands() const { return m_brands; }
    [[nodiscard]] int count() const { return int(list().size()); }
    [[nodiscard]] int activeCount() const;
    /** The electric and hybrid vehicles. */
    [[nodiscard]] int electrifiedCount() const;
    /** The last vehicle of the list flagged default. */
    [[nodiscard]] std::optional<VehicleView> defaultVehicle() const;
    [[nodiscard]] std::optional<VehicleView> byId(qint64 id) const;

    /**
     * Reads the vehicles: true when this read is still the latest and its list is kept, false for an answer that a newer
     * read made stale (its failure too). The latest read's failure is thrown.
     */
    QCoro::Task<bool> load();
    /** Reads the brands ahead of a form: true when they filled the brands that were still missing; a failure changes nothing. */
    QCoro::Task<bool> prefetchBrands();
    /** The brands, read when still missing; a failed read gives none, and the forms of this visit then offer none. */
    QCoro::Task<QList<VehicleBrand>> ensureBrands();
    /** Makes the vehicle the default one: the backend's acknowledgement; fails with the service's error. */
    QCoro::Task<ApiAck> setDefault(qint64 id);
    /** Deletes the vehicle: the backend's acknowledgement; fails with the service's error. */
    QCoro::Task<ApiAck> remove(qint64 id);

private:
    Repositories* m_repositories = nullptr;
    std::unique_ptr<RouteSheetsService> m_service;
    std::optional<QList<VehicleView>> m_vehicles;
    std::optional<QList<VehicleBrand>> m_brands;
    quint64 m_generation = 0;
};
