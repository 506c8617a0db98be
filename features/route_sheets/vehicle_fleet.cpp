/*
 * Holds the vehicles and brands once read and answers counts and lookups from that copy, without a
 * request. Reads suspend, so each keeps its own copy of the service and a guarded pointer to the
 * fleet, and checks that pointer before storing anything. The writes send their request and leave
 * the held list as it was: a new load is what brings their effect in.
 */
#include "vehicle_fleet.h"

#include <QPointer>

using namespace Qt::StringLiterals;

VehicleFleet::VehicleFleet(QObject* parent)
    : QObject(parent)
{
}

VehicleFleet::~VehicleFleet() = default;

void VehicleFleet::setRepositories(Repositories* repositories)
{
    // Setting the same repositories again keeps the service; a change drops it, and the next call
    // to service() builds one over the new repositories.
    if (m_repositories == repositories)
        return;
    m_repositories = repositories;
    m_service.reset();
}

RouteSheetsService& VehicleFleet::service()
{
    if (!m_service)
        m_service = std::make_unique<RouteSheetsService>(*m_repositories);
    return *m_service;
}

const QList<VehicleView>& VehicleFleet::list() const
{
    // A static empty list, so the returned reference stays valid when nothing is loaded.
    static const QList<VehicleView> none;
    return m_vehicles ? *m_vehicles : none;
}

int VehicleFleet::activeCount() const
{
    int count = 0;
    for (const VehicleView& view : list())
        count += view.isActive() ? 1 : 0;
    return count;
}

int VehicleFleet::electrifiedCount() const
{
    int count = 0;
    for (const VehicleView& view : list())
        count += (view.fuelType() == "electric"_L1 || view.fuelType() == "hybrid"_L1) ? 1 : 0;
    return count;
}

std::optional<VehicleView> VehicleFleet::defaultVehicle() const
{
    std::optional<VehicleView> found;
    // No early exit: with the second and fourth vehicles flagged, the fourth is returned.
    for (const VehicleView& view : list()) {
        if (view.isDefault())
            found = view;
    }
    return found;
}

std::optional<VehicleView> VehicleFleet::byId(qint64 id) const
{
    for (const VehicleView& view : list()) {
        if (view.id() == id)
            return view;
    }
    return std::nullopt;
}

QCoro::Task<bool> VehicleFleet::load()
{
    // Two overlapping loads take, say, 1 and 2; when the answer to 1 arrives it finds 2 here and
    // is dropped, even if it comes last.
    const quint64 generation = ++m_generation;
    const QPointer<VehicleFleet> self = this;
    // A copy, because the member may be reset or destroyed while the request is pending.
    RouteSheetsService service = this->service();
    std::exception_ptr failure;
    try {
        QList<VehicleView> answer = co_await service.vehicles();
        // The pointer is tested first, since reading m_generation needs a living fleet.
        if (!self || generation != m_generation)
            co_return false;
        m_vehicles = std::move(answer);
        co_return true;
    } catch (...) {
        // Held until the check below, so that an outdated read's error ends as false instead of
        // being thrown.
        failure = std::current_exception();
    }
    if (!self || generation != m_generation)
        co_return false;
    std::rethrow_exception(failure);
}

QCoro::Task<bool> VehicleFleet::prefetchBrands()
{
    const QPointer<VehicleFleet> self = this;
    RouteSheetsService service = this->service();
    try {
        QList<VehicleBrand> answer = co_await service.brands();
        // A form may have filled the brands during the wait; what it stored is kept.
        if (self && !m_brands) {
            m_brands = std::move(answer);
            co_return true;
        }
    } catch (...) {
        // Asked again when a form opens.
    }
    co_return false;
}

QCoro::Task<QList<VehicleBrand>> VehicleFleet::ensureBrands()
{
    if (m_brands)
        co_return QList<VehicleBrand>(*m_brands);
    const QPointer<VehicleFleet> self = this;
    RouteSheetsService service = this->service();
    QList<VehicleBrand> answer;
    try {
        answer = co_await service.brands();
    } catch (...) {
        answer.clear(); // from now on the forms of this visit offer no brands
    }
    // After a failure this stores an empty list, which counts as read: the next call returns it
    // without a new request.
    if (self && !m_brands)
        m_brands = answer;
    co_return answer;
}

QCoro::Task<ApiAck> VehicleFleet::setDefault(qint64 id)
{
    RouteSheetsService service = this->service();
    co_return co_await service.setDefaultVehicle(id);
}

QCoro::Task<ApiAck> VehicleFleet::remove(qint64 id)
{
    RouteSheetsService service = this->service();
    co_return co_await service.deleteVehicle(id);
}

#include "moc_vehicle_fleet.cpp"
