/*
 * Turns the screens' requests into repository calls and shapes what comes back. The listing goes
 * furthest: its criteria become query keys, the answer is checked for a refusal, and parties that
 * lack a country code are completed from a second request for the countries. The writes and the
 * export pass their result on unchanged, while the rate is derived from the shop and the vehicles
 * are wrapped as views. Arguments are taken by value, so they live in the coroutine's frame for as
 * long as the request is pending.
 */
#include "route_sheets_service.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/country.h"
#include "data/models/shop.h"
#include "data/repositories/repositories.h"

#include <QHash>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

/** An answer that says "success": false is a failure with its message. */
void routeSheetsCheckSuccess(const QJsonObject& answer)
{
    // Just an explicit boolean false is a refusal: an answer without the key, or with a value of
    // another type such as the string "false", passes.
    if (answer.value("success"_L1).isBool() && !answer.value("success"_L1).toBool()) {
        const QString message = answer.value("message"_L1).toString();
        // The refusal came in an answer that was read normally, so a 422 is supplied here. An
        // empty message gives way to a general one, and the code is carried on when it is a
        // string.
        throw ApiException(422, message.isEmpty() ? zvTr(u"Une erreur est survenue. Réessayez."_s) : message,
            answer.value("code"_L1).isString() ? std::optional<QString>(answer.value("code"_L1).toString()) : std::nullopt, answer);
    }
}

// True when a lookup is both needed and possible: the party has a country id, and its code is
// absent or empty. Callers rely on it before dereferencing the party and its id.
bool routeSheetsMissesCountry(const std::optional<RouteParty>& party)
{
    return party && party->countryId && party->countryCode.value_or(QString()).isEmpty();
}

} // namespace

RouteSheetsService::RouteSheetsService(Repositories& repositories)
    : m_repositories(&repositories)
{
}

ApiQuery RouteSheetsService::indexQuery(const RouteSheetsQuery& query)
{
    // A default query yields per_page=15 and nothing else; on page 3 with the search " gare " it
    // yields q=gare, page=3 and per_page=15.
    ApiQuery out;
    // A bound that is set but holds an invalid date is left out just like an unset one.
    if (query.from && query.from->isValid())
        out.insert(u"from"_s, apiDate(*query.from));
    if (query.to && query.to->isValid())
        out.insert(u"to"_s, apiDate(*query.to));
    if (query.customerId)
        out.insert(u"customer_id"_s, *query.customerId);
    if (query.supplierId)
        out.insert(u"supplier_id"_s, *query.supplierId);
    const QString search = query.search.trimmed();
    if (!search.isEmpty())
        out.insert(u"q"_s, search);
    if (query.page > 1)
        out.insert(u"page"_s, query.page);
    out.insert(u"per_page"_s, query.perPage);
    if (query.documentsPage > 1)
        out.insert(u"docs_page"_s, query.documentsPage);
    return out;
}

bool RouteSheetsService::needsCountries(const RouteSheetsIndex& index)
{
    for (const RouteSheetEntry& entry : index.routeSheets.items) {
        if (routeSheetsMissesCountry(entry.party))
            return true;
    }
    for (const LinkedDocumentEntry& entry : index.documents.items) {
        if (routeSheetsMissesCountry(entry.party))
            return true;
    }
    return false;
}

RouteSheetsIndex RouteSheetsService::withCountries(RouteSheetsIndex index, const QList<Country>& countries)
{
    // The hash points into the caller's list instead of copying it, which holds because that list
    // outlives this call and is not changed during it.
    QHash<qint64, const Country*> byId;
    for (const Country& country : countries)
        byId.insert(country.id, &country);
    for (RouteSheetEntry& entry : index.routeSheets.items) {
        // An id that the list does not know gives a null country, which withCountry receives as
        // such.
        if (routeSheetsMissesCountry(entry.party))
            entry = entry.withParty(entry.party->withCountry(byId.value(*entry.party->countryId, nullptr)));
    }
    for (LinkedDocumentEntry& entry : index.documents.items) {
        if (routeSheetsMissesCountry(entry.party))
            entry = entry.withParty(entry.party->withCountry(byId.value(*entry.party->countryId, nullptr)));
    }
    return index;
}

QCoro::Task<RouteSheetsIndex> RouteSheetsService::index(RouteSheetsQuery query)
{
    // Copied before the first wait: nothing after it reads a member, so the rest of the coroutine
    // does not depend on this object.
    Repositories* repositories = m_repositories;
    RouteSheetsIndex result = co_await repositories->routeSheets.index(indexQuery(query));
    routeSheetsCheckSuccess(result.raw);
    // The country list is requested when at least one party would gain from it.
    if (!needsCountries(result))
        co_return result;
    QList<Country> countries;
    try {
        // A failure here must not lose the listing already read, so it is caught instead of passed
        // on.
        countries = co_await repositories->reference.countries();
    } catch (...) {
        // The names are a nicety: the trips show without them.
        co_return result;
    }
    co_return withCountries(result, countries);
}

QCoro::Task<ApiAck> RouteSheetsService::create(RouteSheetDraft draft)
{
    co_return co_await m_repositories->routeSheets.create(draft.toPayload());
}

QCoro::Task<ApiAck> RouteSheetsService::update(qint64 id, RouteSheetDraft draft)
{
    co_return co_await m_repositories->routeSheets.update(id, draft.toPayload());
}

QCoro::Task<ApiAck> RouteSheetsService::remove(qint64 id)
{
    co_return co_await m_repositories->routeSheets.remove(id);
}

QCoro::Task<QByteArray> RouteSheetsService::exportFile(QString format, std::optional<QDate> from, std::optional<QDate> to)
{
    co_return co_await m_repositories->routeSheets.exportFile(format, from, to);
}

QCoro::Task<KmRateInfo> RouteSheetsService::rate()
{
    // The rate has no request of its own: it is worked out from the shop's settings.
    const Shop shop = co_await m_repositories->settings.shop();
    co_return KmRateInfo::fromShop(shop);
}

QCoro::Task<RouteDistanceEstimate> RouteSheetsService::distance(std::optional<qint64> customerId, std::optional<qint64> supplierId)
{
    co_return co_await m_repositories->routeSheets.distance(customerId, supplierId);
}

QCoro::Task<QList<VehicleView>> RouteSheetsService::vehicles()
{
    const QList<Vehicle> records = co_await m_repositories->vehicles.list();
    QList<VehicleView> out;
    out.reserve(records.size());
    for (const Vehicle& record : records)
        out.append(VehicleView(record));
    co_return out;
}

QCoro::Task<QList<VehicleBrand>> RouteSheetsService::brands()
{
    co_return co_await m_repositories->vehicles.brands();
}

QCoro::Task<QList<VehicleModel>> RouteSheetsService::models(qint64 brandId)
{
    co_return co_await m_repositories->vehicles.models(brandId);
}

QCoro::Task<VehicleView> RouteSheetsService::createVehicle(VehicleDraft draft)
{
    // The payload flag is false for a creation and true for an update; the answered record is
    // wrapped so that callers get the same type as from the list.
    co_return VehicleView(co_await m_repositories->vehicles.create(draft.toPayload(false)));
}

QCoro::Task<VehicleView> RouteSheetsService::updateVehicle(qint64 id, VehicleDraft draft)
{
    co_return VehicleView(co_await m_repositories->vehicles.update(id, draft.toPayload(true)));
}

QCoro::Task<ApiAck> RouteSheetsService::deleteVehicle(qint64 id)
{
    co_return co_await m_repositories->vehicles.remove(id);
}

QCoro::Task<ApiAck> RouteSheetsService::setDefaultVehicle(qint64 id)
{
    co_return co_await m_repositories->vehicles.setDefault(id);
}
