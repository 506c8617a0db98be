/*
 * Runs the vehicles page: it reads the fleet into a row model, opens the vehicle form, picks the
 * default vehicle and deletes vehicles. Once the context is there, the fleet gets its repositories
 * and a single first load starts, with the brands fetched alongside. Rows are never patched in
 * place: after a successful write the whole list is read again through loadTask(). The coroutines
 * take a guard before they wait and test it before going on with the page's state, as the page may
 * have gone or a newer load may have begun.
 */
#include "vehicles_page_state.h"

#include "core/i18n.h"
#include "ui/components/data_table/zv_rows_model.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "vehicle_form_state.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Fleet and rows are children of the page, so Qt deletes them with it. The row model exists from
// the start because QML reads the rows property once.
VehiclesPageState::VehiclesPageState(QObject* parent)
    : PageState(parent)
    , m_fleet(new VehicleFleet(this))
    , m_rows(ZvRowsModel::forGadget<VehicleView>("id", this))
{
    showLoadingIn(m_rows);
}

VehiclesPageState::~VehiclesPageState() = default;

void VehiclesPageState::contextReady()
{
    // Must come before start(), whose first load already reads through the fleet.
    m_fleet->setRepositories(repositories());
    start();
}

void VehiclesPageState::start()
{
    // A second call does nothing, and a call without a context leaves m_started false, so a later
    // one can still do the first load.
    if (m_started || !context())
        return;
    m_started = true;
    load();
    (void)m_fleet->prefetchBrands();
}

void VehiclesPageState::load()
{
    // A QCoro task starts at once and runs on when its handle is dropped, so the caller doesn't
    // wait for the list.
    if (context())
        (void)loadTask();
}

QCoro::Task<> VehiclesPageState::loadTask()
{
    // The skeletons show until the first list has been read; a reload keeps the rows meanwhile.
    QCoro::Task<std::optional<bool>> reading
        = PageState::load(m_fleet->load(), zvTr(u"Impossible de charger les véhicules."_s), { .silent = m_fleet->vehicles().has_value() });
    // Taken once the read has started and before the wait, so the check below tells whether this
    // load is still the current one.
    const Guard current = currentGeneration();
    Q_EMIT changed();
    const std::optional<bool> read = co_await std::move(reading);
    // False ends here without a signal. An empty result goes on to both signals but keeps the old
    // rows and count; only true replaces them.
    if (!current || (read && !*read))
        co_return;
    if (read) {
        ++m_loadCount;
        m_rows->replaceWith(m_fleet->list());
    }
    Q_EMIT changed();
    Q_EMIT loaded();
}

int VehiclesPageState::activeCount() const
{
    return m_fleet->activeCount();
}

int VehiclesPageState::electrifiedCount() const
{
    return m_fleet->electrifiedCount();
}

QString VehiclesPageState::activeSubtitle() const
{
    // Not read after a failed load: "—", neither "0 actif" nor the fleet of before.
    if (hasError())
        return u"—"_s;
    const int count = activeCount();
    return zvTrCount(count, u"{count} actif"_s, u"{count} actifs"_s, { { u"count"_s, count } });
}

std::optional<VehicleView> VehiclesPageState::defaultVehicle() const
{
    return m_fleet->defaultVehicle();
}

QString VehiclesPageState::defaultTitle() const
{
    const auto vehicle = defaultVehicle();
    return vehicle && !hasError() ? vehicle->title() : u"—"_s;
}

QString VehiclesPageState::defaultSubtitle() const
{
    // The error is tested first, so a failed load doesn't claim that there is no default vehicle.
    if (hasError())
        return u"—"_s;
    const auto vehicle = defaultVehicle();
    return vehicle ? vehicle->registrationPlate() : zvTr(u"Aucun véhicule par défaut"_s);
}

QString VehiclesPageState::countText() const
{
    const int count = vehicleCount();
    return zvTrCount(count, u"{rowsCount} véhicule"_s, u"{rowsCount} véhicules"_s, { { u"rowsCount"_s, count } });
}

void VehiclesPageState::add()
{
    (void)openModal(std::nullopt);
}

void VehiclesPageState::edit(qint64 id)
{
    // An id that is not in the fleet is ignored. The form gets its own copy of the vehicle, which
    // a reload can't change under it.
    if (const auto view = m_fleet->byId(id))
        (void)openModal(*view);
}

QCoro::Task<> VehiclesPageState::openModal(std::optional<VehicleView> vehicle)
{
    if (!context())
        co_return;
    const Guard self = guard();
    const QList<VehicleBrand> brands = co_await m_fleet->ensureBrands();
    if (!self)
        co_return;
    // Counted after the wait for the brands, so it reflects the fleet as the form opens. Editing
    // gives true whatever the count; adding to an empty fleet gives false.
    const bool hasVehicles = vehicle || vehicleCount() > 0;
    std::optional<bool> result;
    if (m_modalOpener)
        result = co_await m_modalOpener(brands, hasVehicles, vehicle);
    else
        result = co_await showVehicleModal(context(), brands, hasVehicles, m_fleet->service(), vehicle);
    if (!self)
        co_return;
    // Sent for each outcome of the form, but only true reloads: false and a dismissed form (no
    // value) both count as no change.
    Q_EMIT modalClosed();
    if (result.value_or(false))
        load();
}

void VehiclesPageState::setDefault(qint64 id)
{
    if (isActing(u"default"_s))
        return;
    (void)setDefaultTask(id);
}

QCoro::Task<> VehiclesPageState::setDefaultTask(qint64 id)
{
    const auto view = m_fleet->byId(id);
    // isActing() covers the request, and m_pendingDefault also the reload after it, so a second
    // choice made in between is refused. The first test is repeated from setDefault() because this
    // task can be called directly.
    if (!view || isActing(u"default"_s) || m_pendingDefault)
        co_return;
    const Guard self = guard();
    m_pendingDefault = id;
    Q_EMIT changed();
    const QString done = zvTr(u"{title} est maintenant le véhicule par défaut"_s, { { u"title"_s, view->title() } });
    // One default at a time; its vehicle stays pending until the reload shows it.
    const std::optional<ApiAck> made = co_await act(
        [fleet = m_fleet, id] { return fleet->setDefault(id); }, zvTr(u"Une erreur est survenue. Réessayez."_s), { .name = u"default"_s, .success = done });
    // Awaited, unlike load(), so that the pending mark below is cleared only after the reload has
    // ended.
    if (made)
        co_await loadTask();
    if (!self)
        co_return;
    // Also reached when the request gave no result; otherwise the mark would block each later
    // choice.
    m_pendingDefault.reset();
    Q_EMIT changed();
    Q_EMIT defaultDone();
}

void VehiclesPageState::remove(qint64 id)
{
    (void)removeTask(id);
}

QCoro::Task<> VehiclesPageState::removeTask(qint64 id)
{
    const auto view = m_fleet->byId(id);
    if (!view)
        co_return;
    const Guard self = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer ce véhicule ?"_s;
    options.message = u"{title} · {registrationPlate}\nLes déplacements déjà enregistrés sont conservés."_s;
    options.textValues = { { u"title"_s, view->title() }, { u"registrationPlate"_s, view->registrationPlate() } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool yes = co_await confirm(options);
    // The page may go away while the question is open, so a yes alone is not enough to go on.
    if (!yes || !self)
        co_return;
    // The action name carries the id, such as "delete:7", so deletions of two vehicles are told
    // apart, whereas choosing a default uses one name for the whole page.
    const std::optional<ApiAck> removed = co_await act([fleet = m_fleet, id] { return fleet->remove(id); }, zvTr(u"Erreur lors de la suppression"_s),
        { .name = u"delete:%1"_s.arg(id), .success = zvTr(u"Véhicule supprimé"_s) });
    if (removed)
        load();
}

QString VehiclesPageState::fuelIcon(const QString& fuel)
{
    if (fuel == "electric"_L1)
        return u"bolt"_s;
    if (fuel == "hybrid"_L1)
        return u"leaf"_s;
    if (fuel == "lpg"_L1 || fuel == "cng"_L1)
        return u"fire"_s;
    // Any other code, an empty one included, falls back to the pump.
    return u"gas-pump"_s;
}

// Groups the codes as fuelIcon() does: a code added to one needs adding to the other, or its icon
// and colour no longer match.
QString VehiclesPageState::fuelColor(const QString& fuel)
{
    if (fuel == "electric"_L1)
        return u"#3B82F6"_s;
    if (fuel == "hybrid"_L1)
        return u"#10B981"_s;
    if (fuel == "lpg"_L1 || fuel == "cng"_L1)
        return u"#F97316"_s;
    return u"#6B7280"_s;
}

#include "moc_vehicles_page_state.cpp"
