/*
 * Holds the shop's record as a JSON object, reads typed fields from it and sends edits to the
 * backend. Loading stores the record first, so the page can show it, and then the reference lists.
 * An edit changes the held values at once; it is then saved directly or waits in m_pending until
 * the debouncer runs. Every save passes through the lanes, which make saves sharing a key go out
 * one after the other. dispose() silences the signals and sends the edits still waiting.
 */
#include "shop_settings_controller.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "shop_save_lanes.h"
#include "ui/components/format/ops_debouncer.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QJsonDocument>
#include <QPointer>

#include <cmath>
#include <qcorosignal.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
namespace ShopSettingsLoads {

/** Runs one reference load and swallows its failure: none when it failed. */
template <class T> QCoro::Task<std::optional<T>> attempt(QCoro::Task<T> task)
{
    try {
        T result = co_await std::move(task);
        co_return result;
    } catch (...) {
        co_return std::nullopt;
    }
}

/** The shop's record; fails without repositories. */
QCoro::Task<Shop> shopOf(Repositories* repos)
{
    // Throwing puts this case on the same path as a failed request: runLoad() gets no shop and
    // returns before it uses the repositories pointer.
    if (!repos)
        throw std::runtime_error("no repositories");
    co_return co_await repos->settings.shop();
}

// Whole numbers are written without a fraction or exponent: 12.0 gives "12", 21.5 gives "21.5".
// The limit lies just under 2^53, up to which a double holds each whole number exactly, and the
// finite check comes first because infinity and NaN cannot be cast to an integer.
QString numberText(double number)
{
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e15)
        return QString::number(static_cast<qint64>(number));
    return QString::number(number, 'g', 17);
}

} // namespace ShopSettingsLoads
} // namespace

// The lanes are shared and not a child object, because a save that is still waiting or being sent
// holds on to them after the controller is gone.
ShopSettingsController::ShopSettingsController(QObject* parent)
    : PageState(parent)
    , m_debouncer(new OpsDebouncer(std::chrono::milliseconds(kSaveDelayMs), this))
    , m_lanes(std::make_shared<ShopSaveLanes>())
{
}

ShopSettingsController::~ShopSettingsController()
{
    // Covers a controller destroyed without an earlier dispose(); after one, this call does
    // nothing.
    dispose();
}

QVariantList ShopSettingsController::countryList() const
{
    QVariantList out;
    for (const Country& country : m_countries)
        out.append(QVariant::fromValue(country));
    return out;
}

QVariantList ShopSettingsController::legalFormList() const
{
    QVariantList out;
    for (const LegalForm& form : m_legalForms)
        out.append(QVariant::fromValue(form));
    return out;
}

QVariantList ShopSettingsController::counterList() const
{
    QVariantList out;
    for (const EnterpriseCounter& counter : m_counters)
        out.append(QVariant::fromValue(counter));
    return out;
}

// ---- loading ----

void ShopSettingsController::load()
{
    runLoad();
}

QCoro::Task<> ShopSettingsController::loadNow()
{
    co_await runLoad();
}

QCoro::Task<> ShopSettingsController::runLoad()
{
    Repositories* repos = repositories();
    // A 401 ends the session; any other failure is kept for the error state.
    QCoro::Task<std::optional<Shop>> loading = PageState::load(ShopSettingsLoads::shopOf(repos), zvTr(u"Impossible de charger les paramètres."_s));
    // Taken once the load has started, so that the guard stands for this load and not for the one
    // before it.
    const Guard alive = currentGeneration();
    notify();
    const std::optional<Shop> shop = co_await std::move(loading);
    if (!alive)
        co_return;
    if (!shop) {
        notify();
        // The signal is also sent after a failure, so a listener waiting for the end of the load
        // is not left hanging.
        Q_EMIT loaded();
        co_return;
    }
    m_shop = shop;
    m_values = shop->raw;
    notify();

    // The reference loads run together; each failure leaves its list as it was.
    auto options = ShopSettingsLoads::attempt(repos->settings.shopOptions());
    auto countries = ShopSettingsLoads::attempt(repos->reference.appCountries());
    auto forms = ShopSettingsLoads::attempt(repos->reference.legalForms());
    auto categories = ShopSettingsLoads::attempt(repos->reference.shopCategories());
    // A logo_url that is present wins, otherwise logo is read. The profile is requested only when
    // the chosen one gives no text.
    const QJsonValue logo
        = m_values.value(u"logo_url"_s).isNull() || m_values.value(u"logo_url"_s).isUndefined() ? m_values.value(u"logo"_s) : m_values.value(u"logo_url"_s);
    const bool needsLogo = asTextOrNull(logo).value_or(QString()).isEmpty();
    std::optional<QCoro::Task<std::optional<UserProfile>>> profile;
    if (needsLogo)
        profile.emplace(ShopSettingsLoads::attempt(repos->auth.profile()));
    auto counters = ShopSettingsLoads::attempt(repos->reference.enterpriseCounters());

    // Only local variables are written between these waits, so one check of the guard after the
    // last one is enough to drop all the results of an outdated load.
    const std::optional<ShopOptions> loadedOptions = co_await std::move(options);
    const std::optional<QList<Country>> loadedCountries = co_await std::move(countries);
    const std::optional<QList<LegalForm>> loadedForms = co_await std::move(forms);
    const std::optional<QList<ShopCategory>> loadedCategories = co_await std::move(categories);
    std::optional<UserProfile> loadedProfile;
    if (profile)
        loadedProfile = co_await std::move(*profile);
    const std::optional<QList<EnterpriseCounter>> loadedCounters = co_await std::move(counters);
    if (!alive)
        co_return;
    if (loadedOptions)
        m_options = loadedOptions;
    if (loadedCountries)
        m_countries = *loadedCountries;
    if (loadedForms)
        m_legalForms = *loadedForms;
    if (loadedCategories)
        m_categories = *loadedCategories;
    if (loadedCounters)
        m_counters = *loadedCounters;
    if (loadedProfile) {
        // The profile lists several shops; only the entry with this shop's id counts, and it fills
        // gaps without replacing a value the record already has.
        for (const Shop& other : loadedProfile->shops) {
            if (other.id != m_shop->id)
                continue;
            const QJsonValue logoUrl = m_values.value(u"logo_url"_s);
            if (logoUrl.isUndefined() || logoUrl.isNull())
                m_values.insert(u"logo_url"_s, other.logoUrl ? QJsonValue(*other.logoUrl) : QJsonValue());
            const QJsonValue iconUrl = m_values.value(u"icon_url"_s);
            if (iconUrl.isUndefined() || iconUrl.isNull())
                m_values.insert(u"icon_url"_s, other.iconUrl ? QJsonValue(*other.iconUrl) : QJsonValue());
        }
    }
    // Reached when the first country request failed or came back empty and no earlier load left a
    // list. This request waits by itself, so the guard is checked again after it.
    if (m_countries.isEmpty()) {
        const std::optional<QList<Country>> all = co_await ShopSettingsLoads::attempt(repos->reference.countries());
        if (!alive)
            co_return;
        if (all)
            m_countries = *all;
    }
    notify();
    Q_EMIT loaded();
}

// ---- readers ----

QVariant ShopSettingsController::value(const QString& key) const
{
    const QJsonValue raw = m_values.value(key);
    return raw.isUndefined() || raw.isNull() ? QVariant() : raw.toVariant();
}

QString ShopSettingsController::text(const QString& key) const
{
    // Booleans become "1" or "0" and lists or objects compact JSON, such as [1,2]; null and
    // missing keys both end in the default branch as an empty text.
    const QJsonValue raw = m_values.value(key);
    switch (raw.type()) {
    case QJsonValue::Bool:
        return raw.toBool() ? u"1"_s : u"0"_s;
    case QJsonValue::Double:
        return ShopSettingsLoads::numberText(raw.toDouble());
    case QJsonValue::String:
        return raw.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(raw.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(raw.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

std::optional<qint64> ShopSettingsController::intOf(const QString& key) const
{
    return asIntOrNull(m_values.value(key));
}

QVariant ShopSettingsController::intValue(const QString& key) const
{
    const std::optional<qint64> number = intOf(key);
    return number ? QVariant(*number) : QVariant();
}

bool ShopSettingsController::boolValue(const QString& key) const
{
    return asBool(m_values.value(key));
}

std::optional<Country> ShopSettingsController::country() const
{
    const std::optional<qint64> id = intOf(u"country_id"_s);
    if (!id)
        return std::nullopt;
    for (const Country& country : m_countries) {
        if (country.id == *id)
            return country;
    }
    return std::nullopt;
}

QString ShopSettingsController::countryName() const
{
    const std::optional<Country> found = country();
    return found ? found->name : QString();
}

QString ShopSettingsController::countryCode() const
{
    const QJsonValue raw = m_values.value(u"country"_s);
    // The record may carry its country as an object, whose code then wins: { "code": "fr" } gives
    // "FR". Any other kind of value, or an empty code, leads on to the lookup by country_id.
    if (raw.isObject()) {
        const QJsonValue code = raw.toObject().value(u"code"_s);
        if (code.isString() && !code.toString().isEmpty())
            return code.toString().toUpper();
    }
    // The found country's own code, empty or not: its ISO code is another code.
    if (const std::optional<Country> found = country())
        return found->code.toUpper();
    // Reached when the record names no country, or one that is not in the list, for instance
    // before the countries have loaded.
    return u"BE"_s;
}

// ---- writers ----

void ShopSettingsController::writeValue(const QString& key, const QJsonValue& value)
{
    // Changes the held values only: neither this method nor removeValue() notifies or saves, so
    // the caller has to.
    if (value.isUndefined())
        m_values.remove(key);
    else
        m_values.insert(key, value);
}

void ShopSettingsController::removeValue(const QString& key)
{
    m_values.remove(key);
}

void ShopSettingsController::notify()
{
    if (m_disposed)
        return;
    // Raised before the signal, so that a listener already reads the new revision.
    ++m_revision;
    Q_EMIT changed();
}

void ShopSettingsController::setField(const QString& key, const QVariant& value, bool immediate)
{
    setFieldJson(key, value.isValid() && !value.isNull() ? QJsonValue::fromVariant(value) : QJsonValue(QJsonValue::Null), immediate);
}

void ShopSettingsController::setFieldJson(const QString& key, const QJsonValue& value, bool immediate)
{
    if (m_disposed)
        return;
    // Inserting an undefined value would remove the key from the object; null keeps it there, and
    // the save can send the field as cleared.
    m_values.insert(key, value.isUndefined() ? QJsonValue(QJsonValue::Null) : value);
    notify();
    if (immediate) {
        // An older value of this key may still wait for its delay. Dropping it keeps it from being
        // sent after this newer one; the delayed run then finds nothing to send.
        m_pending.remove(key);
        save(QJsonObject { { key, m_values.value(key) } });
        return;
    }
    // A further edit within the delay replaces the waiting value: after "a" and then "ab", the run
    // reads "ab" from m_pending when it fires.
    m_pending.insert(key, m_values.value(key));
    m_debouncer->run(key, [this, alive = guard(), key]() -> QCoro::Task<> {
        if (alive)
            sendPending(key);
        co_return;
    });
}

void ShopSettingsController::sendPending(const QString& key)
{
    const auto it = m_pending.constFind(key);
    if (it == m_pending.cend())
        return;
    const QJsonObject changes { { key, *it } };
    // Erased before the save, because save() notifies at once and a listener may set the same
    // field again; erasing afterwards would lose that new value.
    m_pending.erase(it);
    save(changes);
}

QCoro::Task<bool> ShopSettingsController::setFields(QJsonObject changes)
{
    // All the changes travel in one request, and each replaces a value of its key that was still
    // waiting for its delay.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        m_values.insert(it.key(), it.value());
        m_pending.remove(it.key());
    }
    notify();
    const bool ok = co_await save(changes);
    co_return ok;
}

void ShopSettingsController::applyFields(const QVariantMap& changes)
{
    // The task is not awaited and runs on by itself; a failure shows through the save state.
    setFields(QJsonObject::fromVariantMap(changes));
}

void ShopSettingsController::setSaveState(ShopSaveState state)
{
    m_saveState = state;
    notify();
}

QCoro::Task<bool> ShopSettingsController::save(QJsonObject changes)
{
    const quint64 mine = ++m_saveSeq;
    setSaveState(Saving);
    // What the save needs once it is under way: the page may be gone by the time it is sent or answered.
    const std::shared_ptr<ShopSaveLanes> lanes = m_lanes;
    Repositories* repos = repositories();
    const Guard alive = guard();
    const QStringList keys = changes.keys();
    const quint64 ticket = lanes->nextTicket();
    if (!lanes->take(keys, ticket)) {
        lanes->wait(keys, ticket);
        // freed() is sent for every release, whichever keys it concerned, so each wake-up has to
        // try again. If ticket 1 is sending "name" while 2 and 3 wait for it, 3 is refused even
        // when it wakes first, because the older ticket 2 still waits for that key.
        while (!lanes->take(keys, ticket))
            co_await qCoro(lanes.get(), &ShopSaveLanes::freed);
    }
    if (!alive) {
        // The controller went while this save waited for its keys: it is sent all the same, and nothing shows its answer.
        try {
            if (repos)
                (void)co_await repos->settings.updateShop(changes);
        } catch (...) {
        }
        // Needed after a failure too: saves queued for these keys would otherwise wait for ever.
        lanes->release(keys);
        co_return false;
    }
    // The lanes keep the saves of one key apart, so no two saves of the same keys are in flight together.
    const std::optional<ApiAck> ack = co_await act(
        [repos, changes]() -> QCoro::Task<ApiAck> {
            if (!repos)
                throw std::runtime_error("no repositories");
            co_return co_await repos->settings.updateShop(changes);
        },
        zvTr(u"Enregistrement impossible."_s),
        { .name = u"save:"_s + keys.join(u','), .success = zvTr(u"Enregistré"_s), .failed = [this](const std::optional<QString>&, std::exception_ptr) {
             // Any failed save shows the error, not just the newest one.
             m_saveState = Error;
             notify();
         } });
    lanes->release(keys);
    if (!ack)
        co_return false;
    // Only the newest save may report success: with saves 1 and 2 under way, the answer to 1
    // leaves the state at Saving until 2 is answered.
    if (m_saveSeq == mine)
        m_saveState = Saved;
    notify();
    if (!m_disposed)
        Q_EMIT saved();
    co_return true;
}

void ShopSettingsController::dispose()
{
    if (m_disposed)
        return;
    // Set before the flush, so the saves below raise no changed signal from here on and
    // setFieldJson() accepts no further edit. The sending itself does not look at this flag.
    m_disposed = true;
    // The values still waiting for their delay are sent now: leaving the page does not lose an edit.
    const QStringList keys = m_pending.keys();
    for (const QString& key : keys)
        sendPending(key);
}

#include "moc_shop_settings_controller.cpp"
