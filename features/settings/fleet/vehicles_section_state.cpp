/*
 * Keeps the section's cards in step with the vehicle fleet and runs the add, edit, delete and
 * default actions as coroutines. An action that succeeds starts a load, and a load that is still
 * current ends in changed, which rebuilds the card model from the fleet's list and m_busy.
 * Whatever the cards show must therefore be set before changed is emitted. The object may be
 * destroyed while a coroutine waits, which is why guards are taken before the waits.
 */
#include "vehicles_section_state.h"

#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "features/route_sheets/vehicle_form_state.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QPointer>

using namespace Qt::StringLiterals;

VehiclesSectionState::VehiclesSectionState(QObject* parent)
    : PageState(parent)
    , m_fleet(new VehicleFleet(this))
    , m_cards(new ZvRowsModel({ "id", "title", "plate", "logo", "isDefault", "isActive", "busy", "tags" }, "id", this))
{
    connect(this, &VehiclesSectionState::changed, this, &VehiclesSectionState::refreshCards);
}

VehiclesSectionState::~VehiclesSectionState() = default;

void VehiclesSectionState::contextReady()
{
    // The cards' tags are written in the language of the moment: they follow a change of it.
    disconnect(m_languageFollower);
    // The earlier connection is dropped first because this can run again; otherwise one language
    // change would rebuild the cards several times.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, &VehiclesSectionState::refreshCards);
    m_fleet->setRepositories(repositories());
    if (m_started)
        return;
    // Set before loading, so a later call only renews the language connection and the repositories
    // and starts no second first load.
    m_started = true;
    load();
    (void)prefetchBrands();
}

QVariantMap VehiclesSectionState::typeTag(const QString& type)
{
    if (type == "professional"_L1)
        return { { u"label"_s, zvTr(u"Pro"_s) }, { u"icon"_s, 0xF0B1 }, { u"colour"_s, u"#6366F1"_s } };
    if (type == "mixed"_L1)
        return { { u"label"_s, zvTr(u"Mixte"_s) }, { u"icon"_s, 0xF362 }, { u"colour"_s, u"#8B5CF6"_s } };
    // Any type other than the two above, an empty one included, is shown as private.
    return { { u"label"_s, zvTr(u"Privé"_s) }, { u"icon"_s, 0xF007 }, { u"colour"_s, u"#3B82F6"_s } };
}

QVariantMap VehiclesSectionState::fuelTag(const QString& fuel)
{
    // The table is built on each call rather than kept static, because its translated labels must
    // follow the current language.
    struct Fuel {
        QLatin1StringView code;
        QString label;
        int icon;
    };
    // "GPL" and "GNC" are the same in every language.
    const Fuel known[] = {
        { "diesel"_L1, zvTr(u"Diesel"_s), 0xF613 },
        { "electric"_L1, zvTr(u"Électrique"_s), 0xF0E7 },
        { "hybrid"_L1, zvTr(u"Hybride"_s), 0xF06C },
        { "lpg"_L1, u"GPL"_s, 0xF46A },
        { "cng"_L1, u"GNC"_s, 0xF7E4 },
        { "petrol"_L1, zvTr(u"Essence"_s), 0xF52F },
    };
    for (const Fuel& f : known) {
        // The comparison is case-sensitive: "diesel" finds its entry, "Diesel" falls through to
        // the "Autre" tag.
        if (fuel == f.code)
            return { { u"label"_s, f.label }, { u"icon"_s, f.icon } };
    }
    return { { u"label"_s, zvTr(u"Autre"_s) }, { u"icon"_s, 0xF52F } };
}

int VehiclesSectionState::activeCount() const
{
    return m_fleet->activeCount();
}

std::optional<VehicleView> VehiclesSectionState::defaultVehicle() const
{
    return m_fleet->defaultVehicle();
}

QString VehiclesSectionState::defaultTitle() const
{
    const auto vehicle = defaultVehicle();
    return vehicle ? vehicle->title() : zvTr(u"Non défini"_s);
}

void VehiclesSectionState::refreshCards()
{
    QVariantList out;
    for (const VehicleView& view : m_fleet->list()) {
        QVariantList tags { typeTag(view.type()), fuelTag(view.fuelType()) };
        if (view.vehicle.year)
            tags.append(QVariantMap { { u"label"_s, QString::number(*view.vehicle.year) }, { u"icon"_s, 0xF133 }, { u"neutral"_s, true } });
        if (!view.colorText().isEmpty())
            tags.append(QVariantMap { { u"label"_s, view.colorText() }, { u"icon"_s, 0xF53F }, { u"neutral"_s, true } });
        // Index 1 is the fuel tag, since the list starts with type then fuel and the optional year
        // and colour are appended behind them. It is marked neutral here because fuelTag leaves
        // that key out; the type tag stays unmarked and keeps its own colour.
        tags[1] = [&] {
            QVariantMap fuel = tags[1].toMap();
            fuel.insert(u"neutral"_s, true);
            return fuel;
        }();
        out.append(QVariantMap { { u"id"_s, view.id() }, { u"title"_s, view.title() }, { u"plate"_s, view.registrationPlate() },
            { u"logo"_s, view.brandLogoUrl() ? opsAbsUrl(*view.brandLogoUrl()).value_or(QString()) : QString() }, { u"isDefault"_s, view.isDefault() },
            { u"isActive"_s, view.isActive() }, { u"busy"_s, m_busy && *m_busy == view.id() }, { u"tags"_s, tags } });
    }
    m_cards->replace(std::move(out));
}

void VehiclesSectionState::load()
{
    if (context())
        (void)loadTask();
}

QCoro::Task<> VehiclesSectionState::loadTask()
{
    // The loading state shows until the first list has been read; a reload keeps the cards meanwhile.
    QCoro::Task<std::optional<bool>> reading
        = PageState::load(m_fleet->load(), zvTr(u"Impossible de charger les véhicules."_s), { .silent = !m_fleet->list().isEmpty() });
    const Guard alive = guard();
    // Read once PageState::load has been called, so it stands for this load and goes stale when a
    // newer one starts.
    const Guard current = currentGeneration();
    // Sent before the wait so that bound views see the loading state; the cards are rebuilt from
    // the list as it stands.
    Q_EMIT changed();
    const std::optional<bool> read = co_await std::move(reading);
    if (!alive)
        co_return;
    Q_EMIT answered();
    // A newer load's answer counts; after a 401 the section stays as it is while the session ends.
    if (!current || (read && !*read) || (!read && !hasError()))
        co_return;
    // A failed read gets here too: it has no value but hasError() is set. So loaded tells that the
    // current load ended, not that the list was replaced.
    Q_EMIT changed();
    Q_EMIT loaded();
}

QCoro::Task<> VehiclesSectionState::prefetchBrands()
{
    const Guard alive = guard();
    const bool filled = co_await m_fleet->prefetchBrands();
    if (alive && filled)
        Q_EMIT changed();
}

QCoro::Task<QList<VehicleBrand>> VehiclesSectionState::ensureBrands()
{
    co_return co_await m_fleet->ensureBrands();
}

void VehiclesSectionState::add()
{
    (void)openForm(std::nullopt);
}

void VehiclesSectionState::edit(qint64 id)
{
    // An id the fleet does not know opens nothing.
    if (const auto view = m_fleet->byId(id))
        (void)openForm(*view);
}

QCoro::Task<> VehiclesSectionState::openForm(std::optional<VehicleView> vehicle)
{
    if (!context())
        co_return;
    const Guard alive = guard();
    const QList<VehicleBrand> brands = co_await ensureBrands();
    if (!alive)
        co_return;
    // An edited vehicle counts by itself, so the form is told there are vehicles even if the list
    // is empty by now.
    const bool hasVehicles = vehicle.has_value() || !m_fleet->list().isEmpty();
    std::optional<bool> saved;
    if (m_formOpener)
        saved = co_await m_formOpener(brands, hasVehicles, vehicle);
    else
        saved = co_await showVehicleModal(context(), brands, hasVehicles, m_fleet->service(), vehicle);
    if (!alive)
        co_return;
    Q_EMIT formClosed();
    // A dismissed form (no value) and a false result are treated alike: the list is not read
    // again.
    if (saved.value_or(false))
        load();
}

void VehiclesSectionState::remove(qint64 id)
{
    (void)removeTask(id);
}

QCoro::Task<> VehiclesSectionState::removeTask(qint64 id)
{
    const auto view = m_fleet->byId(id);
    if (!view)
        co_return;
    const Guard alive = guard();
    ZvConfirmOptions options;
    options.title = u"Supprimer ce véhicule ?"_s;
    options.message = u"{title} · {registrationPlate}\nLes déplacements déjà enregistrés sont conservés."_s;
    // The keys must match the placeholders in the message, {title} and {registrationPlate}.
    options.textValues = { { u"title"_s, view->title() }, { u"registrationPlate"_s, view->registrationPlate() } };
    options.confirmLabel = u"Supprimer"_s;
    options.danger = true;
    const bool yes = co_await confirm(options);
    if (!alive)
        co_return;
    if (yes) {
        // The lambda copies the fleet pointer and the id, so it does not reach through this. The
        // action's name carries the id, "delete:7" for vehicle 7, so deletions of different
        // vehicles have different names.
        const std::optional<ApiAck> removed = co_await act([fleet = m_fleet, id] { return fleet->remove(id); }, zvTr(u"Erreur lors de la suppression"_s),
            { .name = u"delete:%1"_s.arg(id), .success = zvTr(u"Véhicule supprimé"_s) });
        if (!alive)
            co_return;
        if (removed)
            load();
    }
    // Also sent when the user declines or the deletion fails, and without waiting for the reload;
    // an unknown id returns earlier and sends nothing.
    Q_EMIT removeDone();
}

void VehiclesSectionState::setDefault(qint64 id)
{
    if (!m_busy)
        (void)setDefaultTask(id);
}

QCoro::Task<> VehiclesSectionState::setDefaultTask(qint64 id)
{
    // Checked here as well as in setDefault, because this task is public and can be called
    // directly.
    if (m_busy || !m_fleet->byId(id))
        co_return;
    const Guard alive = guard();
    // Must precede changed, whose card rebuild compares each id with m_busy to mark the busy card.
    m_busy = id;
    Q_EMIT changed();
    // One default at a time; its vehicle stays busy until the reload shows it.
    const std::optional<ApiAck> made = co_await act([fleet = m_fleet, id] { return fleet->setDefault(id); }, zvTr(u"Une erreur est survenue. Réessayez."_s),
        { .name = u"default"_s, .success = zvTr(u"Véhicule par défaut mis à jour"_s) });
    if (made)
        co_await loadTask();
    if (!alive)
        co_return;
    // Reached after a refused request too, so a failure also frees the section for another choice;
    // the changed that follows clears the mark on the card.
    m_busy.reset();
    Q_EMIT changed();
    Q_EMIT defaultDone();
}

#include "moc_vehicles_section_state.cpp"
