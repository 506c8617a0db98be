// Integrations and payment provider routes. The catalogue of integrations and the pinning of one to the user's
// sidebar live one level above the mobile API ("/api/integrations"), behind the same bearer token. The payment
// providers that the backend connects for the shop, Mollie and Clever Finance, answer under "/mollie/" and
// "/clever-finance/": connection status, transactions and summary over a date range.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace IntegrationsRoutes {

// Keys of the stored lists. Of these three, the routes here write only to the pins; the catalogue
// and the provider records are read.
const QString kCatalog = u"integrations_catalog"_s;
const QString kPins = u"integrations_pins"_s;
const QString kProviders = u"payments_providers"_s;
// These keys serve as the URL segment, as the value matched against a record's "provider", and as
// the switch between the two providers' field names.
const QString kMollie = u"mollie"_s;
const QString kClever = u"clever-finance"_s;

/** The text of a per-language map in the locale, French when it has none; a plain text as itself. */
QJsonValue localized(const QJsonValue& value, const QString& locale)
{
    // A field that is missing altogether also comes back as it is, undefined, and inserting
    // undefined into a QJsonObject leaves the key out.
    if (!value.isObject())
        return value;
    // With {"fr": "Banque", "nl": "Bank"}, "nl" gives "Bank" and "de" falls back to "Banque".
    const QJsonObject texts = value.toObject();
    return texts.contains(locale) ? texts.value(locale) : texts.value(u"fr"_s);
}

// Pins belong to a user, not to a shop. An empty object means "not pinned", which is what both
// catalog and togglePin test for.
QJsonObject pinOf(const RouteContext& context, const QString& slug)
{
    for (const QJsonValue& value : context.data.list(kPins)) {
        const QJsonObject pin = value.toObject();
        if (pin.value(u"user_id"_s).toInteger() == context.userId && pin.value(u"slug"_s).toString() == slug)
            return pin;
    }
    return {};
}

Reply catalog(RouteContext& context)
{
    // " NL " is accepted as "nl", while "nl-BE" is not in the list and gets French.
    QString locale = context.request.queryValue(u"locale").trimmed().toLower();
    if (!QStringList { u"fr"_s, u"en"_s, u"nl"_s, u"de"_s }.contains(locale))
        locale = u"fr"_s;
    QJsonArray rows;
    for (const QJsonValue& value : context.data.list(kCatalog)) {
        // This is a copy, so translating the texts and adding "pinned" leaves the stored catalogue
        // with all its languages.
        QJsonObject integration = value.toObject();
        QJsonObject category = integration.value(u"category"_s).toObject();
        category.insert(u"name"_s, localized(category.value(u"name"_s), locale));
        // toObject() returned the category by value, so the translated one has to be put back into
        // the integration.
        integration.insert(u"category"_s, category);
        integration.insert(u"description"_s, localized(integration.value(u"description"_s), locale));
        integration.insert(u"pinned"_s, !pinOf(context, integration.value(u"slug"_s).toString()).isEmpty());
        rows.append(integration);
    }
    // The locale sent back is the one really used, after the fallback.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"locale"_s, locale }, { u"integrations"_s, rows } });
}

Reply togglePin(RouteContext& context)
{
    const QString slug = context.args.value(0);
    // The slug is checked against the catalogue before anything is written, so no pin is stored
    // for an integration that does not exist.
    bool known = false;
    for (const QJsonValue& value : context.data.list(kCatalog))
        known = known || value.toObject().value(u"slug"_s).toString() == slug;
    if (!known)
        return Reply::error(404, u"Intégration introuvable."_s);
    const QJsonObject pin = pinOf(context, slug);
    if (!pin.isEmpty()) {
        // The pin goes by its own id, because other users may have pinned the same slug.
        context.data.remove(kPins, pin.value(u"id"_s).toInteger());
        return Reply::json(QJsonObject { { u"success"_s, true }, { u"pinned"_s, false }, { u"message"_s, u"Retirée de la barre latérale."_s } });
    }
    context.data.insert(kPins, QJsonObject { { u"user_id"_s, context.userId }, { u"slug"_s, slug } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"pinned"_s, true }, { u"message"_s, u"Épinglée dans la barre latérale."_s } });
}

// ---- payment providers ----

QJsonObject providerOf(const RouteContext& context, const QString& provider)
{
    // Connections belong to the current shop, so the same user can get another answer after
    // changing shop.
    const qint64 shopId = context.currentShopId();
    for (const QJsonValue& value : context.data.list(kProviders)) {
        const QJsonObject record = value.toObject();
        if (record.value(u"shop_id"_s).toInteger() == shopId && record.value(u"provider"_s).toString() == provider)
            return record;
    }
    return {};
}

QString providerName(const QString& provider)
{
    return provider == kMollie ? u"Mollie"_s : u"Clever Finance"_s;
}

Reply status(RouteContext& context, const QString& provider)
{
    QJsonObject record = providerOf(context, provider);
    // A provider that was never connected is a normal answer, not an error: the client gets the
    // flags as false and the mode and key hint as null.
    if (record.isEmpty())
        return Reply::json(QJsonObject { { u"installed"_s, false }, { u"active"_s, false }, { u"sandbox"_s, false },
            { u"mode"_s, QJsonValue(QJsonValue::Null) }, { u"shop_id"_s, context.currentShopId() }, { u"key_hint"_s, QJsonValue(QJsonValue::Null) } });
    // The rest of the record goes out as stored, so a field added to a provider record reaches the
    // client unless it is removed here.
    record.remove(u"id"_s);
    record.remove(u"provider"_s);
    return Reply::json(record);
}

/** The provider's transactions of the shop between the query's dates, or the error to answer. */
std::optional<Reply> rangedTransactions(const RouteContext& context, const QString& provider, QList<QJsonObject>& out)
{
    FormErrors errors;
    // An empty or differently written date gives an invalid QDate, so both dates are required.
    const QDate from = QDate::fromString(context.request.queryValue(u"date_from"), u"yyyy-MM-dd"_s);
    const QDate to = QDate::fromString(context.request.queryValue(u"date_to"), u"yyyy-MM-dd"_s);
    if (!from.isValid())
        errors.add(u"date_from"_s, u"La date de début doit être au format AAAA-MM-JJ."_s);
    // The order is compared only when both dates could be read, so one bad date gives one message.
    // Equal dates pass and cover a single day.
    if (!to.isValid())
        errors.add(u"date_to"_s, u"La date de fin doit être au format AAAA-MM-JJ."_s);
    else if (from.isValid() && to < from)
        errors.add(u"date_to"_s, u"La date de fin doit suivre la date de début."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // The connection is looked at after the dates, so wrong dates are reported first even for a
    // shop without the provider.
    const QJsonObject record = providerOf(context, provider);
    if (record.isEmpty() || !record.value(u"active"_s).toBool())
        return Reply::error(422, u"%1 n'est pas connecté à cette boutique."_s.arg(providerName(provider)), u"provider_not_connected"_s);
    const qint64 shopId = context.currentShopId();
    const QString key = provider == kMollie ? u"payments_mollie"_s : u"payments_clever"_s;
    for (const QJsonValue& value : context.data.list(key)) {
        QJsonObject transaction = value.toObject();
        // The two providers store the moment of a transaction under different keys.
        const QJsonValue when = transaction.value(provider == kMollie ? u"created_at"_s : u"date"_s);
        // The day is taken as written in the timestamp, without conversion to local time:
        // "2025-03-31T23:30:00Z" belongs to 31 March. Both ends of the range are included.
        const QDate date = QDateTime::fromString(when.toString(), Qt::ISODate).date();
        if (transaction.value(u"shop_id"_s).toInteger() != shopId || date < from || date > to)
            continue;
        transaction.remove(u"id"_s);
        transaction.remove(u"shop_id"_s);
        out.append(transaction);
    }
    // No value means success: the rows are then in out, in stored order.
    return std::nullopt;
}

Reply transactions(RouteContext& context, const QString& provider)
{
    QList<QJsonObject> rows;
    // The optional holds a value only when there is an error to send, so the condition is true on
    // failure.
    if (std::optional<Reply> error = rangedTransactions(context, provider, rows))
        return *error;
    QJsonArray list;
    for (const QJsonObject& row : rows)
        list.append(row);
    // Mollie's own listing calls them payments; Clever Finance's, transactions.
    return Reply::json(QJsonObject { { u"success"_s, true }, { provider == kMollie ? u"payments"_s : u"transactions"_s, list }, { u"count"_s, list.size() } });
}

Reply summary(RouteContext& context, const QString& provider)
{
    QList<QJsonObject> rows;
    if (std::optional<Reply> error = rangedTransactions(context, provider, rows))
        return *error;
    const bool mollie = provider == kMollie;
    double gross = 0.0;
    double fees = 0.0;
    double refunded = 0.0;
    qint64 settled = 0;
    QMap<QString, double> byMethod;
    for (const QJsonObject& row : rows) {
        const QString state = row.value(u"status"_s).toString();
        // Mollie's amount is an object with a decimal string, {"value": "12.50"}, and Clever
        // Finance's a plain number. A string that is not a number counts as 0.
        const double amount = mollie ? row.value(u"amount"_s).toObject().value(u"value"_s).toString().toDouble() : row.value(u"amount"_s).toDouble();
        // The absolute value makes -20 and 20 both add 20 to the refunds. The row then stops at
        // the next test, so it adds nothing to gross or fees.
        if (state == "refunded"_L1 || state == "reversed"_L1)
            refunded += std::abs(amount);
        // Rows in another state, such as a payment still waiting, appear in "count" but in no
        // amount.
        if (state != (mollie ? "paid"_L1 : "settled"_L1))
            continue;
        gross += amount;
        fees += row.value(mollie ? u"fee"_s : u"provider_fee"_s).toDouble();
        byMethod[row.value(mollie ? u"method"_s : u"payment_method"_s).toString()] += amount;
        ++settled;
    }
    QJsonObject methods;
    for (auto it = byMethod.cbegin(); it != byMethod.cend(); ++it)
        methods.insert(it.key(), roundCents(it.value()));
    // Payments of 100 and 50 with fees of 1.50 and 1.00, plus a refund of 30, give total 150, fees
    // 2.50, net 147.50 and out 30. The net leaves refunds out.
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"provider"_s, provider },
        { u"date_from"_s, context.request.queryValue(u"date_from") },
        { u"date_to"_s, context.request.queryValue(u"date_to") },
        { u"count"_s, rows.size() },
        { u"paid_count"_s, settled },
        { u"total"_s, roundCents(gross) },
        { u"fees"_s, roundCents(fees) },
        { u"net"_s, roundCents(gross - fees) },
        { u"in"_s, roundCents(gross) },
        { u"out"_s, roundCents(refunded) },
        { u"currency"_s, u"EUR"_s },
        { u"by_method"_s, methods },
    });
}

/** A catalogue logo: a small SVG of the slug's initial on a colour of its own; 404 for a logo the catalogue does not draw. */
Reply logo(RouteContext& context)
{
    // The table is also the list of logos that exist: a slug without a colour gets the 404 below.
    static const QMap<QString, QString> colours { { u"peppol"_s, u"#4F46E5"_s }, { u"prestashop"_s, u"#DF0067"_s }, { u"shopify"_s, u"#5E8E3E"_s },
        { u"mollie"_s, u"#111827"_s }, { u"clever-finance"_s, u"#F59E0B"_s }, { u"bank-sync"_s, u"#7C3AED"_s } };
    const QString slug = context.args.value(0);
    if (!colours.contains(slug))
        return Reply::error(404, u"Image introuvable."_s);
    // Both placeholders are filled by one arg() call, so the inserted colour is not searched for a
    // second placeholder.
    const QString svg = u"<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'><rect width='96' height='96' fill='%1'/>"
                        "<text x='48' y='62' font-family='sans-serif' font-size='44' font-weight='700' fill='white' text-anchor='middle'>%2</text></svg>"_s.arg(
                            colours.value(slug), slug.left(1).toUpper());
    return Reply::bytes(200, svg.toUtf8(), "image/svg+xml");
}

} // namespace IntegrationsRoutes
} // namespace

void registerRoutes_integrations(BackendRouter& router)
{
    using namespace IntegrationsRoutes;
    using Access = BackendRouter::Access;
    router.add(u"GET"_s, u"/api/integrations"_s, catalog, Access::Authenticated);
    router.add(u"POST"_s, u"/api/integrations/([^/]+)/pin"_s, togglePin, Access::Authenticated);
    // The captured group becomes args.value(0), without the extension. This is the one route here
    // registered as public.
    router.add(u"GET"_s, u"/images/integrations/([a-z0-9-]+)\\.svg"_s, logo, Access::Public);

    // The lambdas capture the provider by value, because they run long after this loop variable is
    // gone.
    for (const QString& provider : { kMollie, kClever }) {
        router.get(u'/' + provider + u"/status"_s, [provider](RouteContext& context) { return status(context, provider); });
        router.get(u'/' + provider + u"/transactions"_s, [provider](RouteContext& context) { return transactions(context, provider); });
        router.get(u'/' + provider + u"/summary"_s, [provider](RouteContext& context) { return summary(context, provider); });
    }
}
