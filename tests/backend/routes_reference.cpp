// Reference routes: the lists that forms choose from (document types, countries, languages, legal forms,
// activity categories, enterprise counters, payment types, VAT rates, VAT reasons and exemption articles),
// the VAT-number checks relayed to VIES, and the search of accounting offices.

#include "backend_router.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace ReferenceRoutes {

// The collection and the answer's key are separate arguments because they can differ:
// shop_categories goes out as "categories", vat_exemption_articles as "articles". The list is sent
// unfiltered and without the "success" flag that taxes and paymentTypes add.
Reply listUnder(RouteContext& context, const QString& collection, const QString& key)
{
    return Reply::json(QJsonObject { { key, context.data.list(collection) } });
}

/**
 * A document type's name in the user's language, as the backend writes it (its own names are French): the types of the
 * data set in English, Dutch and German.
 */
QString typeNameIn(const QString& slug, const QString& french, qint64 languageId)
{
    // Built on the first call and kept for later ones. The position inside each array is what the
    // switch below indexes, so a new language needs an entry in every array and a new case.
    static const QHash<QString, std::array<QString, 3>> names {
        // English, German, Dutch: the languages' ids 1, 3 and 4
        { u"receipts"_s, { u"Receipt"_s, u"Quittung"_s, u"Ontvangstbewijs"_s } },
        { u"invoices"_s, { u"Invoice"_s, u"Rechnung"_s, u"Factuur"_s } },
        { u"delivery-notes"_s, { u"Delivery note"_s, u"Lieferschein"_s, u"Leveringsbon"_s } },
        { u"orders"_s, { u"Purchase order"_s, u"Bestellung"_s, u"Bestelbon"_s } },
        { u"credit-notes"_s, { u"Credit note"_s, u"Gutschrift"_s, u"Creditnota"_s } },
        { u"estimates"_s, { u"Quote"_s, u"Angebot"_s, u"Offerte"_s } },
        { u"purchases"_s, { u"Purchase"_s, u"Einkauf"_s, u"Aankoop"_s } },
        { u"deposit-invoices"_s, { u"Deposit invoice"_s, u"Anzahlungsrechnung"_s, u"Voorschotfactuur"_s } },
        { u"purchase-orders"_s, { u"Supplier order"_s, u"Lieferantenbestellung"_s, u"Leveranciersbestelling"_s } },
        { u"proforma-invoices"_s, { u"Pro forma invoice"_s, u"Proformarechnung"_s, u"Pro-formafactuur"_s } },
    };
    const auto found = names.constFind(slug);
    // A slug without translations keeps the name stored in the data set, as does a language id
    // outside 1, 3 and 4.
    if (found == names.cend())
        return french;
    switch (languageId) {
    case 1:
        return found->at(0);
    case 3:
        return found->at(1);
    case 4:
        return found->at(2);
    default:
        return french;
    }
}

Reply documentTypes(RouteContext& context)
{
    // Each type counts the current shop's documents of that type, when the data set holds documents.
    const qint64 shopId = context.currentShopId();
    // Fetched once, before the loop over the types, since every type scans the whole list again
    // for its count.
    const QJsonArray documents = context.data.list(u"documents"_s);
    QJsonArray types;
    for (const QJsonValue& value : context.data.list(u"document_types"_s)) {
        QJsonObject type = value.toObject();
        const qint64 typeId = type.value(u"id"_s).toInteger();
        qint64 count = 0;
        for (const QJsonValue& document : documents) {
            const QJsonObject object = document.toObject();
            // A document without a "shop_id" key counts for whichever shop is current. One that
            // has the key must match: with shop 2 current, a document of shop 3 is skipped.
            const QJsonValue shop = object.value(u"shop_id"_s);
            if (object.value(u"document_type_id"_s).toInteger() == typeId && (shop.isUndefined() || shop.toInteger() == shopId))
                ++count;
        }
        type.insert(u"documents_count"_s, count);
        // The names come in the language of the user's profile.
        type.insert(u"name"_s,
            typeNameIn(
                type.value(u"slug"_s).toString(), type.value(u"name"_s).toString(), context.data.user(context.userId).value(u"language_id"_s).toInteger(2)));
        types.append(type);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"data"_s, types } });
}

Reply countries(RouteContext& context)
{
    QJsonArray active;
    for (const QJsonValue& value : context.data.list(u"countries"_s)) {
        // The default is true, so a country is left out only when "is_active" is explicitly false.
        // appCountries takes the opposite default.
        if (value.toObject().value(u"is_active"_s).toBool(true))
            active.append(value);
    }
    return Reply::json(QJsonObject { { u"countries"_s, active } });
}

Reply appCountries(RouteContext& context)
{
    QJsonArray enabled;
    for (const QJsonValue& value : context.data.list(u"countries"_s)) {
        // Without a default, a missing "app_enabled" reads as false: a country must opt in to be
        // listed here.
        if (value.toObject().value(u"app_enabled"_s).toBool())
            enabled.append(value);
    }
    return Reply::json(QJsonObject { { u"countries"_s, enabled } });
}

Reply taxes(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QJsonArray rates;
    for (const QJsonValue& value : context.data.list(u"taxes"_s)) {
        // A rate must name the current shop. Unlike the documents counted in documentTypes, one
        // without "shop_id" is not shared between shops, because the missing key reads as 0.
        if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
            rates.append(value);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"data"_s, rates } });
}

Reply paymentTypes(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"data"_s, context.data.list(u"payment_types"_s) } });
}

// "BE 0712.345.630" and "be0712345630" name the same number.
QString normalizedVat(const QString& text)
{
    // Upper case has to come first: the filter below keeps only A to Z and digits, so
    // "be0712345630" would otherwise lose its country prefix.
    QString out = text.toUpper();
    out.remove(QRegularExpression(u"[^A-Z0-9]"_s));
    return out;
}

// A Belgian number is BE, a leading 0 or 1, and nine digits whose last two are 97 minus the first eight modulo 97.
bool wellFormedVat(const QString& vat)
{
    // Both patterns expect text that has been through normalizedVat, with no spaces, dots or lower
    // case. The second tests the shape alone, two letters then 2 to 13 letters or digits, and not
    // whether the prefix is a known country.
    static const QRegularExpression belgian(u"^BE[01]\\d{9}$"_s);
    static const QRegularExpression other(u"^[A-Z]{2}[0-9A-Z]{2,13}$"_s);
    if (vat.startsWith(u"BE"_s)) {
        // A number starting with BE is decided in this branch and never reaches the looser
        // pattern. The match also guarantees ten digits after the prefix, which the two
        // conversions below rely on.
        if (!belgian.match(vat).hasMatch())
            return false;
        // For BE0712345630 the head is 07123456 and the check is 30: 7123456 modulo 97 is 67, and
        // 97 - 67 = 30, so it passes. A remainder of 0 requires the check digits 97.
        const qint64 head = vat.mid(2, 8).toLongLong();
        const qint64 check = vat.mid(10, 2).toLongLong();
        return 97 - head % 97 == check;
    }
    return other.match(vat).hasMatch();
}

// The number under "vat_number", else "vat"; empty when neither is a text.
QString requestedVat(const RouteContext& context)
{
    const QJsonObject body = context.body();
    // The presence of "vat_number" decides, not its value: when it is there but null or a number,
    // the result is empty and "vat" is not tried. Text made only of punctuation also normalizes to
    // empty, so callers report it as missing.
    const QJsonValue value = body.contains(u"vat_number"_s) ? body.value(u"vat_number"_s) : body.value(u"vat"_s);
    return value.isString() ? normalizedVat(value.toString()) : QString();
}

Reply vatMissing()
{
    const QString message = u"Le champ numéro de TVA est obligatoire."_s;
    return Reply::json(422, QJsonObject { { u"message"_s, message }, { u"errors"_s, QJsonObject { { u"vat_number"_s, QJsonArray { message } } } } });
}

// Unlike vatMissing, this answer carries a "code", which lets a client tell a badly formed number
// from an absent one although both have status 422.
Reply vatMalformed()
{
    const QString message = u"Le format du numéro de TVA est invalide."_s;
    return Reply::json(422,
        QJsonObject {
            { u"message"_s, message }, { u"code"_s, u"invalid_vat_format"_s }, { u"errors"_s, QJsonObject { { u"vat_number"_s, QJsonArray { message } } } } });
}

// Only an absent or malformed number is an error. A well-formed one gets a normal answer whose
// "valid" is true, null when the register could not say, or false when no company matches.
Reply checkVat(RouteContext& context)
{
    const QString vat = requestedVat(context);
    if (vat.isEmpty())
        return vatMissing();
    if (!wellFormedVat(vat))
        return vatMalformed();
    for (const QJsonValue& value : context.data.list(u"vies_companies"_s)) {
        const QJsonObject company = value.toObject();
        // The stored number is compared as it stands, while the requested one is normalized.
        // Entries of vies_companies must therefore be written in upper case without separators to
        // be found.
        if (company.value(u"vat_number"_s).toString() != vat)
            continue;
        const QString street = company.value(u"street"_s).toString();
        const QString postcode = company.value(u"postcode"_s).toString();
        const QString city = company.value(u"city"_s).toString();
        const QJsonObject parsed {
            { u"street"_s, street },
            { u"postcode"_s, postcode },
            { u"city"_s, city },
            { u"country_code"_s, company.value(u"country_code"_s) },
        };
        // A register that could not say: "valid" null, the answer itself a success.
        const bool unknown = company.value(u"valid_unknown"_s).toBool();
        QJsonObject answer {
            { u"valid"_s, unknown ? QJsonValue(QJsonValue::Null) : QJsonValue(true) },
            { u"vat_number"_s, vat },
            { u"country_code"_s, vat.left(2) },
            { u"name"_s, company.value(u"name"_s) },
            { u"address"_s, QString(street + u"\n"_s + postcode + u' ' + city) },
            { u"addressParsed"_s, parsed },
        };
        if (unknown)
            answer.insert(u"success"_s, true);
        return Reply::json(answer);
    }
    // A number not found keeps the keys of a found one, with nulls for the details, so a client
    // can read both answers the same way.
    return Reply::json(QJsonObject {
        { u"valid"_s, false },
        { u"vat_number"_s, vat },
        { u"country_code"_s, vat.left(2) },
        { u"name"_s, QJsonValue::Null },
        { u"address"_s, QJsonValue::Null },
        { u"addressParsed"_s, QJsonValue::Null },
    });
}

// The format is not checked here: a malformed but non-empty number is simply compared, and answers
// "exists" false when no shop has it.
Reply checkVatInShops(RouteContext& context)
{
    const QString vat = requestedVat(context);
    if (vat.isEmpty())
        return vatMissing();
    for (const QJsonValue& value : context.data.list(u"shops"_s)) {
        const QJsonObject shop = value.toObject();
        // Both sides are normalized, so a shop that stored "BE 0712.345.630" is found by
        // "be0712345630". The search covers the whole shops list and stops at the first match.
        if (normalizedVat(shop.value(u"company_identification"_s).toString()) == vat) {
            const QJsonValue company = shop.value(u"company"_s).isString() ? shop.value(u"company"_s) : shop.value(u"name"_s);
            return Reply::json(QJsonObject { { u"exists"_s, true }, { u"company_name"_s, company } });
        }
    }
    return Reply::json(QJsonObject { { u"exists"_s, false }, { u"company_name"_s, QJsonValue::Null } });
}

Reply searchFiduciaries(RouteContext& context)
{
    const QString text = context.request.queryValue(u"q").trimmed();
    QJsonArray results;
    for (const QJsonValue& value : context.data.list(u"fiduciaries"_s)) {
        const QJsonObject office = value.toObject();
        // A blank query lists every office. The VAT part runs only if something is left after
        // normalizing, because any text contains the empty string: a query of "--" would otherwise
        // match all offices.
        const bool matches = text.isEmpty() || office.value(u"name"_s).toString().contains(text, Qt::CaseInsensitive)
            || office.value(u"city"_s).toString().contains(text, Qt::CaseInsensitive)
            || (!normalizedVat(text).isEmpty() && normalizedVat(office.value(u"vat_number"_s).toString()).contains(normalizedVat(text)));
        if (matches)
            results.append(office);
    }
    return Reply::json(QJsonObject { { u"results"_s, results } });
}

} // namespace ReferenceRoutes
} // namespace

void registerRoutes_reference(BackendRouter& router)
{
    using namespace ReferenceRoutes;
    // The lists of the sign-up forms and the VIES checks are read before there is a session.
    constexpr auto open = BackendRouter::Access::Public;
    // Routes registered without the open argument get the router's default access. The two
    // handlers that read the current shop, documentTypes and taxes, are among them.
    router.get(u"/document-types"_s, documentTypes);
    router.get(
        u"/enterprise-counters"_s, [](RouteContext& c) { return listUnder(c, u"enterprise_counters"_s, u"enterprise_counters"_s); }, open);
    router.get(
        u"/shop-categories"_s, [](RouteContext& c) { return listUnder(c, u"shop_categories"_s, u"categories"_s); }, open);
    router.get(
        u"/legal-forms"_s, [](RouteContext& c) { return listUnder(c, u"legal_forms"_s, u"legal_forms"_s); }, open);
    router.get(u"/countries"_s, countries, open);
    router.get(u"/countries/app"_s, appCountries, open);
    router.get(
        u"/languages"_s, [](RouteContext& c) { return listUnder(c, u"languages"_s, u"languages"_s); }, open);
    router.get(u"/payment-types"_s, paymentTypes);
    router.get(u"/taxes"_s, taxes);
    router.get(u"/vat-reasons"_s, [](RouteContext& c) { return listUnder(c, u"vat_reasons"_s, u"vat_reasons"_s); });
    router.get(u"/vat-exemption-articles"_s, [](RouteContext& c) { return listUnder(c, u"vat_exemption_articles"_s, u"articles"_s); });
    router.post(u"/vies/check-vat"_s, checkVat, open);
    router.post(u"/vies/check-vat-in-shops"_s, checkVatInShops, open);
    // Searched during the onboarding questionnaire, before the account exists.
    router.get(u"/fiduciaries/search"_s, searchFiduciaries, open);
}
