/*
 * Turns the "fx" part of a review answer into typed values and derives from them the texts and
 * choices the card shows. fromReview builds the whole value, and applyPreview later changes only
 * the currency, rate and date in place. The texts are computed at each read from these fields, so
 * they follow a preview without further work. Euro is the special case throughout: it needs no
 * rate and shows no original total.
 */
#include "document_fx_data.h"

#include "core/i18n.h"
#include "core/json_key_order.h"
#include "data/models/json_helpers.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

QList<FxCurrency> DocumentFxData::defaultCurrencies()
{
    return { { u"EUR"_s, u"€"_s }, { u"USD"_s, u"$"_s }, { u"GBP"_s, u"£"_s }, { u"CHF"_s, u"CHF"_s } };
}

std::optional<DocumentFxData> DocumentFxData::fromReview(const QJsonObject& review)
{
    DocumentFxData data;
    const QJsonValue fxValue = review.value(u"fx"_s);
    // No "fx" is a normal answer, a document in euros with the default currencies, whereas the
    // next test treats a wrong type as an error.
    if (fxValue.isUndefined() || fxValue.isNull())
        return data;
    if (!fxValue.isObject())
        return std::nullopt;
    const QJsonObject fx = fxValue.toObject();
    // Normalised because isEuro and the list lookup compare codes exactly: " usd " becomes "USD",
    // and a blank code becomes "EUR".
    const QString currency = asText(fx.value(u"currency"_s)).trimmed().toUpper();
    data.currency = currency.isEmpty() ? u"EUR"_s : currency;
    data.rate = Decimal::fromJson(fx.value(u"rate"_s));
    data.rateDate = asTextOrNull(fx.value(u"rate_date"_s));
    const QJsonValue currencies = fx.value(u"currencies"_s);
    if (currencies.isObject()) {
        // The defaults give way only to an object from the server; an empty object therefore
        // leaves no currency to choose.
        data.currencies.clear();
        // In the order of the answer (a JSON object sorts its keys: the decoder keeps the order the server wrote).
        const QJsonObject map = currencies.toObject();
        for (const QString& code : JsonKeyOrder::keys(map))
            data.currencies.append({ code, asText(map.value(code)) });
    }
    const QJsonObject detected = asMap(fx.value(u"detected"_s));
    if (const std::optional<QString> code = asTextOrNull(detected.value(u"code"_s)))
        data.detectedCode = code->toUpper();
    data.detectedHits = int(asInt(detected.value(u"hits"_s)));
    data.originalTotal = Decimal::fromJsonOr(fx.value(u"original_total"_s), Decimal());
    return data;
}

void DocumentFxData::applyPreview(const QString& code, const QJsonObject& answer)
{
    currency = code;
    // Replaced even when the answer has no rate, so the former currency's rate is never shown for
    // the new one.
    rate = code == "EUR"_L1 ? std::nullopt : Decimal::fromJson(answer.value(u"rate"_s));
    if (const std::optional<QString> date = asTextOrNull(answer.value(u"rate_date"_s)))
        rateDate = date;
}

bool DocumentFxData::offersDetected() const
{
    // Compared with the current currency, so the offer disappears as soon as the detected one is
    // picked.
    return detectedCode && !detectedCode->isEmpty() && *detectedCode != currency;
}

QVariantList DocumentFxData::currencyItems() const
{
    QVariantList items;
    // The search text leaves out the dot of the label, so that typing "USD $" can match.
    for (const FxCurrency& c : currencies)
        items.append(QVariantMap {
            { u"value"_s, c.code }, { u"label"_s, QString(c.code + u" · "_s + c.symbol) }, { u"searchText"_s, QString(c.code + u' ' + c.symbol) } });
    return items;
}

QString DocumentFxData::detectedLabel() const
{
    if (!offersDetected())
        return {};
    return zvTr(u"Détecté dans le document : {cur} ({n} occurrences)"_s, { { u"cur"_s, *detectedCode }, { u"n"_s, detectedHits } });
}

QString DocumentFxData::rateText() const
{
    if (isEuro())
        return zvTr(u"Document en euros : aucune conversion."_s);
    // A rate of 0 or below has no inverse and so reads as unavailable, like a missing one. With
    // 1.25 units for 1 euro the inverse is 0.8.
    const std::optional<Decimal> inverse = rate ? inverseRate(*rate) : std::nullopt;
    if (!rate || !inverse)
        return zvTr(u"Taux indisponible pour {cur} au {date}."_s, { { u"cur"_s, currency }, { u"date"_s, rateDateText() } });
    return zvTr(u"BCE au {date} : 1 EUR = {rate} {cur} · 1 {cur} = {inv} €"_s,
        { { u"date"_s, rateDateText() }, { u"rate"_s, rate->toFixed(4) }, { u"cur"_s, currency }, { u"inv"_s, inverse->toFixed(4) } });
}

QString DocumentFxData::originalTotalText() const
{
    // Amounts already in euros have no separate original to show, and a total that was absent from
    // the answer is 0 and is left out as well.
    if (isEuro() || !originalTotal.isPositive())
        return {};
    return zvTr(u"Total d'origine : {amount} {cur}"_s, { { u"amount"_s, originalTotal.toFixed(2) }, { u"cur"_s, currency } });
}

QString DocumentFxData::applyLabel() const
{
    return isEuro() ? zvTr(u"Ramener les montants en euros"_s) : zvTr(u"Convertir les montants au taux du jour"_s);
}

std::optional<Decimal> DocumentFxData::inverseRate(const Decimal& rate)
{
    // Keeps a zero rate out of the division and refuses negative ones.
    if (!rate.isPositive())
        return std::nullopt;
    return Decimal(1).divided(rate, 4);
}

std::optional<Decimal> DocumentFxData::toEuro(const Decimal& amount, const Decimal& rate)
{
    if (!rate.isPositive())
        return std::nullopt;
    // Divides by the rate itself, not by the rounded inverse: 10000 at 1.0834 gives 9230.20, while
    // multiplying by the inverse 0.9230 would give 9230.00.
    return amount.divided(rate, 2);
}

#include "moc_document_fx_data.cpp"
