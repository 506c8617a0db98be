// Accounting routes: the shop's links with accounting offices (list with counters, search, invitation, link,
// default, unlink) and the channels that send its documents to accounting software (list with the default channel,
// settings, sending of what is pending, synchronisation of a period with a dry-run preview).

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace AccountingRoutes {

// A link joins one shop_id to one fiduciary_id and carries its own status, access and default
// flag, so the same office can stand differently with each shop.
const QString kLinks = u"accounting_links"_s;
// An invitation creates no link, so it does not by itself make an office appear in shopLinks.
const QString kInvitations = u"accounting_invitations"_s;
const QString kChannels = u"accounting_channels"_s;
// Not a list of records but a single object keyed by the shop id as text, such as "12", which is
// why it is read with value() instead of list().
const QString kDefaults = u"accounting_default_channels"_s;
const QString kFiduciaries = u"fiduciaries"_s;

// Handlers whose path names a shop call this before they read or change its data, since the id
// comes from the client. The user's record is read on each call, and a record without shop_ids
// owns nothing.
bool ownsShop(const RouteContext& context, qint64 shopId)
{
    const QJsonArray shopIds = context.data.record(u"users"_s, context.userId).value(u"shop_ids"_s).toArray();
    for (const QJsonValue& id : shopIds) {
        if (id.toInteger() == shopId)
            return true;
    }
    return false;
}

Reply forbiddenShop()
{
    return Reply::error(403, u"Vous n'avez pas accès à cette boutique."_s, u"shop_forbidden"_s);
}

// The result is a separate list, so a caller may update the stored links while looping over it.
// Changing an element does not reach the store; that takes an update with the link's id.
QList<QJsonObject> linksOf(const RouteContext& context, qint64 shopId)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kLinks)) {
        if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
            out.append(value.toObject());
    }
    return out;
}

// An empty object stands for "not linked", and callers test it with isEmpty(). The first match is
// enough because linkOffice refuses a second link for the same shop and office.
QJsonObject linkOf(const RouteContext& context, qint64 shopId, qint64 officeId)
{
    for (const QJsonObject& link : linksOf(context, shopId)) {
        if (link.value(u"fiduciary_id"_s).toInteger() == officeId)
            return link;
    }
    return {};
}

/** A linked office as the API sends it: the office's own data with the link's state. */
QJsonObject linkedOfficeJson(const RouteContext& context, const QJsonObject& link)
{
    // Identity fields come from the office, while the phone, status and access come from the link.
    // QJsonObject drops undefined values, so a field that its source record lacks is left out of
    // the answer instead of being sent as null.
    const QJsonObject office = context.data.record(kFiduciaries, link.value(u"fiduciary_id"_s).toInteger());
    return QJsonObject {
        { u"id"_s, office.value(u"id"_s) },
        { u"name"_s, office.value(u"name"_s) },
        { u"vat_number"_s, office.value(u"vat_number"_s) },
        { u"email"_s, office.value(u"email"_s) },
        { u"phone"_s, link.value(u"phone"_s) },
        { u"logo"_s, office.value(u"logo_url"_s) },
        { u"status"_s, link.value(u"status"_s) },
        { u"is_default"_s, link.value(u"is_default"_s) },
        { u"access"_s, link.value(u"access"_s) },
        { u"invited_at"_s, link.value(u"invited_at"_s) },
        { u"accepted_at"_s, link.value(u"accepted_at"_s) },
    };
}

Reply shopLinks(RouteContext& context)
{
    const qint64 shopId = context.argId(0);
    if (!ownsShop(context, shopId))
        return forbiddenShop();
    QJsonArray offices;
    qint64 accepted = 0;
    qint64 pending = 0;
    // Starts as null so that "default_id" is present in the answer even without a default;
    // "has_default" is derived from the same variable, which keeps the two in agreement.
    QJsonValue defaultId = QJsonValue::Null;
    for (const QJsonObject& link : linksOf(context, shopId)) {
        offices.append(linkedOfficeJson(context, link));
        const QString status = link.value(u"status"_s).toString();
        // A link with some other status still counts as linked, so accepted and pending need not
        // add up to the linked figure.
        accepted += status == "accepted"_L1 ? 1 : 0;
        pending += status == "pending"_L1 ? 1 : 0;
        if (link.value(u"is_default"_s).toBool())
            defaultId = link.value(u"fiduciary_id"_s);
    }
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"stats"_s,
            QJsonObject {
                { u"linked"_s, offices.size() }, { u"accepted"_s, accepted }, { u"pending"_s, pending }, { u"has_default"_s, !defaultId.isNull() } } },
        { u"fiduciaries"_s, offices },
        { u"default_id"_s, defaultId },
    });
}

Reply searchOffices(RouteContext& context)
{
    if (!ownsShop(context, context.argId(0)))
        return forbiddenShop();
    const QString text = context.request.queryValue(u"q").trimmed();
    QJsonArray results;
    // The length is taken after trimming. A shorter text is not an error: it gets a success with
    // an empty result list.
    if (text.size() >= 2) {
        for (const QJsonValue& value : context.data.list(kFiduciaries)) {
            const QJsonObject office = value.toObject();
            // Joining the fields with spaces lets a search run across them: "Alpha Namur" finds an
            // office named "Cabinet Alpha" in the city "Namur". A missing field adds only empty
            // text.
            const QString haystack
                = office.value(u"name"_s).toString() + u' ' + office.value(u"city"_s).toString() + u' ' + office.value(u"vat_number"_s).toString();
            if (haystack.contains(text, Qt::CaseInsensitive))
                results.append(office);
        }
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"results"_s, results } });
}

Reply inviteOffice(RouteContext& context)
{
    const qint64 shopId = context.argId(0);
    if (!ownsShop(context, shopId))
        return forbiddenShop();
    const QJsonObject body = context.body();
    FormErrors errors;
    const QString name = body.value(u"name"_s).toString().trimmed();
    const QString email = body.value(u"email"_s).toString().trimmed();
    if (name.isEmpty())
        errors.add(u"name"_s, u"Le nom du cabinet est obligatoire."_s);
    // Static, so the pattern is compiled once. It asks for a single @ and a dot with text on both
    // sides after it, without spaces. An empty address fails as well, so a missing one needs no
    // check of its own.
    static const QRegularExpression emailPattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    if (!emailPattern.match(email).hasMatch())
        errors.add(u"email"_s, u"L'adresse e-mail du cabinet n'est pas valide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // The trimmed name and address are what gets stored. A VAT number that is not text is stored
    // as null, so the key exists in each invitation.
    context.data.insert(kInvitations,
        QJsonObject { { u"shop_id"_s, shopId }, { u"name"_s, name }, { u"email"_s, email },
            { u"vat_number"_s, body.value(u"vat_number"_s).isString() ? body.value(u"vat_number"_s) : QJsonValue(QJsonValue::Null) },
            { u"invited_by"_s, context.userId }, { u"invited_at"_s, nowUtc() } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Invitation envoyée à %1."_s.arg(email) } });
}

Reply linkOffice(RouteContext& context)
{
    const qint64 shopId = context.argId(0);
    if (!ownsShop(context, shopId))
        return forbiddenShop();
    const QJsonObject body = context.body();
    // An id that is missing or sent as text reads as 0, because the lenient intOf is not used
    // here.
    const qint64 officeId = body.value(u"fiduciary_id"_s).toInteger();
    const QJsonObject office = context.data.record(kFiduciaries, officeId);
    if (office.isEmpty()) {
        FormErrors errors;
        errors.add(u"fiduciary_id"_s, u"Ce cabinet comptable est introuvable."_s);
        return errors.reply();
    }
    // The status plays no part: a link still pending blocks a second request just as an accepted
    // one does.
    if (!linkOf(context, shopId, officeId).isEmpty())
        return Reply::error(422, u"Ce cabinet est déjà lié à la boutique."_s, u"already_linked"_s);
    // An access object in the body replaces the defaults as a whole and is not merged with them.
    // Sending only "bank_documents" leaves the other three keys absent from the link.
    const QJsonObject access = body.value(u"access"_s).isObject()
        ? body.value(u"access"_s).toObject()
        : QJsonObject { { u"clients_docs"_s, true }, { u"suppliers_docs"_s, true }, { u"financial_reports"_s, true }, { u"bank_documents"_s, false } };
    // A new link is pending and not the default. setDefaultOffice accepts only "accepted" links,
    // so this one cannot become the default before its status changes.
    context.data.insert(kLinks,
        QJsonObject { { u"shop_id"_s, shopId }, { u"fiduciary_id"_s, officeId }, { u"status"_s, u"pending"_s }, { u"is_default"_s, false },
            { u"access"_s, access }, { u"phone"_s, QJsonValue(QJsonValue::Null) }, { u"invited_at"_s, nowUtc() },
            { u"accepted_at"_s, QJsonValue(QJsonValue::Null) } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Demande envoyée à %1."_s.arg(office.value(u"name"_s).toString()) } });
}

Reply setDefaultOffice(RouteContext& context)
{
    const qint64 shopId = context.argId(0);
    if (!ownsShop(context, shopId))
        return forbiddenShop();
    const qint64 officeId = context.body().value(u"fiduciary_id"_s).toInteger();
    const QJsonObject chosen = linkOf(context, shopId, officeId);
    if (chosen.isEmpty())
        return Reply::error(404, u"Ce cabinet n'est pas lié à la boutique."_s);
    // The link exists but may not be chosen yet, so the answer carries success false instead of an
    // error status; a client has to look at the body to notice the refusal.
    if (chosen.value(u"status"_s).toString() != "accepted"_L1)
        return Reply::json(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Le cabinet doit d'abord accepter la liaison."_s } });
    // One pass writes the flag of each link of the shop, true for the chosen one and false for the
    // rest, so the former default is cleared without being looked up. Links of other shops are not
    // touched.
    for (const QJsonObject& link : linksOf(context, shopId))
        context.data.update(kLinks, link.value(u"id"_s).toInteger(), QJsonObject { { u"is_default"_s, link.value(u"id"_s) == chosen.value(u"id"_s) } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Cabinet par défaut enregistré."_s } });
}

Reply unlinkOffice(RouteContext& context)
{
    const qint64 shopId = context.argId(0);
    if (!ownsShop(context, shopId))
        return forbiddenShop();
    // The second number in the path is the office's id, not the link's own id, which is therefore
    // looked up for the removal.
    const QJsonObject link = linkOf(context, shopId, context.argId(1));
    if (link.isEmpty())
        return Reply::error(404, u"Ce cabinet n'est pas lié à la boutique."_s);
    // The default flag lives in the link and goes with it. No other office is promoted, so after
    // removing the default the shop has none until setDefaultOffice is called.
    context.data.remove(kLinks, link.value(u"id"_s).toInteger());
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Cabinet délié."_s } });
}

// ---- channels ----

QJsonObject ownChannel(const RouteContext& context, qint64 id)
{
    // The path of a channel route names no shop, so the channel is compared with the current shop.
    // One of another shop comes back empty, and callers answer it with the same 404 as an unknown
    // id.
    const QJsonObject channel = context.data.record(kChannels, id);
    return channel.value(u"shop_id"_s).toInteger() == context.currentShopId() ? channel : QJsonObject();
}

Reply listChannels(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QJsonArray rows;
    for (const QJsonValue& value : context.data.list(kChannels)) {
        QJsonObject channel = value.toObject();
        if (channel.value(u"shop_id"_s).toInteger() != shopId)
            continue;
        channel.remove(u"shop_id"_s);
        rows.append(channel);
    }
    // A shop without an entry reads as undefined, which a QJsonObject would drop; turning it into
    // null below keeps "default_id" in the answer.
    const QJsonValue defaultId = context.data.value(kDefaults).toObject().value(QString::number(shopId));
    return Reply::json(QJsonObject {
        { u"success"_s, true }, { u"default_id"_s, defaultId.isUndefined() ? QJsonValue(QJsonValue::Null) : defaultId }, { u"integrations"_s, rows } });
}

Reply saveChannelConfig(RouteContext& context)
{
    const QJsonObject channel = ownChannel(context, context.argId(0));
    if (channel.isEmpty())
        return Reply::error(404, u"Intégration introuvable."_s);
    const QJsonObject body = context.body();
    FormErrors errors;
    static const QRegularExpression emailPattern(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    const QJsonArray rules = body.value(u"rules"_s).toArray();
    for (qsizetype i = 0; i < rules.size(); ++i) {
        // The key counts from 0 like the array, the message from 1 for the reader: a bad second
        // rule is reported under "rules.1.email" as rule 2. A body without rules skips the loop.
        if (!emailPattern.match(rules.at(i).toObject().value(u"email"_s).toString().trimmed()).hasMatch())
            errors.add(u"rules.%1.email"_s.arg(i), u"L'adresse e-mail de la règle %1 n'est pas valide."_s.arg(i + 1));
    }
    // Absent and null both pass unchecked, but they differ later: the merge keeps the stored value
    // for an absent key and overwrites it with a null one.
    if (body.contains(u"auto_send_days"_s) && !body.value(u"auto_send_days"_s).isNull()) {
        // The default of -1 lies outside the range, so a text or a fraction such as 2.5 is refused
        // by the same test as a negative number. Both ends, 0 and 365, are allowed.
        const qint64 days = body.value(u"auto_send_days"_s).toInteger(-1);
        if (days < 0 || days > 365)
            errors.add(u"auto_send_days"_s, u"Le délai d'envoi doit être compris entre 0 et 365 jours."_s);
    }
    if (body.contains(u"send_hour"_s) && !body.value(u"send_hour"_s).isNull()) {
        // Same device as for the days: what is not a whole number becomes -1 and is refused.
        // Midnight is 0, and 24 is too high.
        const qint64 hour = body.value(u"send_hour"_s).toInteger(-1);
        if (hour < 0 || hour > 23)
            errors.add(u"send_hour"_s, u"L'heure d'envoi doit être comprise entre 0 et 23."_s);
    }
    const QJsonValue frequency = body.value(u"frequency"_s);
    // An absent or null frequency is not a string and so skips this check.
    if (frequency.isString() && !QStringList { u"daily"_s, u"weekly"_s, u"monthly"_s }.contains(frequency.toString()))
        errors.add(u"frequency"_s, u"La fréquence choisie n'existe pas."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // Saving is a merge at the top level: with a stored send_hour of 8 and a frequency of
    // "weekly", a body holding only send_hour 9 changes the hour and keeps the frequency. A nested
    // value such as the rules array is replaced whole, so a client must send the full list of
    // rules.
    QJsonObject config = channel.value(u"config"_s).toObject();
    for (auto it = body.begin(); it != body.end(); ++it)
        config.insert(it.key(), it.value());
    context.data.update(kChannels, channel.value(u"id"_s).toInteger(), QJsonObject { { u"config"_s, config } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Paramètres enregistrés."_s }, { u"config"_s, config } });
}

Reply sendAllPending(RouteContext& context)
{
    const QJsonObject channel = ownChannel(context, context.argId(0));
    if (channel.isEmpty())
        return Reply::error(404, u"Intégration introuvable."_s);
    QJsonObject stats = channel.value(u"stats"_s).toObject();
    // Read before the counter is reset, because the total, the message and the answer all need the
    // old figure. With 40 sent and 3 pending, the stored counters become 43 and 0 while the answer
    // reports 3 for both "sent" and "pending".
    const qint64 pending = stats.value(u"pending"_s).toInteger();
    // Also the outcome of a repeated call, since the first one leaves pending at 0.
    if (pending == 0)
        return Reply::json(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Aucun document en attente d'envoi."_s }, { u"sent"_s, 0 } });
    stats.insert(u"sent"_s, stats.value(u"sent"_s).toInteger() + pending);
    stats.insert(u"pending"_s, 0);
    stats.insert(u"last_sent_at"_s, nowUtc());
    context.data.update(kChannels, channel.value(u"id"_s).toInteger(), QJsonObject { { u"stats"_s, stats } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"%1 documents envoyés."_s.arg(pending) }, { u"sent"_s, pending },
        { u"pending"_s, pending }, { u"queued"_s, true } });
}

/** The first and last day of a period "yyyy", "yyyy-MM" or "yyyy-Qn"; invalid dates when it is none of them. */
std::pair<QDate, QDate> periodBounds(const QString& period)
{
    // Group 1 is the year, group 2 a month and group 3 a quarter, and at most one of the last two
    // is filled: "2026-11" fills group 2 with 11, "2026-Q4" fills group 3 with 4, "2026" neither.
    // The anchors refuse text before or after.
    static const QRegularExpression pattern(u"^(\\d{4})(?:-(?:(\\d{2})|Q([1-4])))?$"_s);
    const QRegularExpressionMatch match = pattern.match(period);
    if (!match.hasMatch())
        return {};
    const int year = match.captured(1).toInt();
    if (!match.captured(2).isEmpty()) {
        const int month = match.captured(2).toInt();
        // The pattern takes any two digits, so months such as 00 and 13 are turned away here.
        if (month < 1 || month > 12)
            return {};
        const QDate first(year, month, 1);
        // Stepping to the next month and back one day gives the right length without a table:
        // 2028-02-01 goes to 2028-03-01, then to 2028-02-29.
        return { first, first.addMonths(1).addDays(-1) };
    }
    if (!match.captured(3).isEmpty()) {
        // For Q4, (4 - 1) * 3 + 1 gives month 10, so the quarter runs from 2026-10-01 to
        // 2026-12-31.
        const QDate first(year, (match.captured(3).toInt() - 1) * 3 + 1, 1);
        return { first, first.addMonths(3).addDays(-1) };
    }
    return { QDate(year, 1, 1), QDate(year, 12, 31) };
}

Reply periodSync(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QString period = body.value(u"period"_s).toString();
    const auto [first, last] = periodBounds(period);
    FormErrors errors;
    // Testing the first day is enough, since periodBounds gives either two valid dates or two
    // invalid ones.
    if (!first.isValid())
        errors.add(u"period"_s, u"La période doit être une année, un mois (2026-11) ou un trimestre (2026-Q4)."_s);
    const QJsonArray types = body.value(u"types"_s).toArray();
    if (types.isEmpty())
        errors.add(u"types"_s, u"Choisissez au moins un type de document."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const qint64 shopId = context.currentShopId();
    QJsonObject breakdown;
    // The requested types double as the filter for the loop below, and starting them at 0 makes a
    // type without documents show up in the answer. A type named twice gives one key, so its
    // documents are not counted twice.
    for (const QJsonValue& type : types)
        breakdown.insert(type.toString(), 0);
    qint64 eligible = 0;
    for (const QJsonValue& value : context.data.list(u"documents"_s)) {
        const QJsonObject document = value.toObject();
        const QString slug = document.value(u"type_slug"_s).toString();
        const QDate date = QDate::fromString(document.value(u"date"_s).toString(), Qt::ISODate);
        // Both end days belong to the period. A document whose date cannot be read is left out
        // too, as an invalid QDate compares as earlier than a valid one.
        if (document.value(u"shop_id"_s).toInteger() != shopId || !breakdown.contains(slug) || date < first || date > last)
            continue;
        // Raised together with eligible, so the breakdown adds up to that figure.
        breakdown.insert(slug, breakdown.value(slug).toInteger() + 1);
        ++eligible;
    }
    // A preview has to be asked for: without a boolean true, the request counts as a real sending.
    const bool dry = body.value(u"dry"_s).toBool();
    QJsonObject answer { { u"success"_s, true }, { u"dry"_s, dry }, { u"period"_s, period }, { u"from"_s, first.toString(Qt::ISODate) },
        { u"to"_s, last.toString(Qt::ISODate) }, { u"eligible"_s, eligible }, { u"breakdown"_s, breakdown } };
    // Both modes count in the same way, so a preview shows the figure that the sending then
    // reports as "sent"; these two keys are the only difference besides the "dry" flag itself.
    if (!dry) {
        answer.insert(u"sent"_s, eligible);
        answer.insert(u"message"_s, eligible == 0 ? u"Aucun document à envoyer pour cette période."_s : u"%1 documents envoyés."_s.arg(eligible));
    }
    return Reply::json(answer);
}

} // namespace AccountingRoutes
} // namespace

void registerRoutes_accounting(BackendRouter& router)
{
    using namespace AccountingRoutes;
    // The first group of digits reaches the handlers as argId(0), the shop; unlink adds the office
    // as argId(1).
    router.get(u"/shops/(\\d+)/accounting"_s, shopLinks);
    router.get(u"/shops/(\\d+)/accounting/search"_s, searchOffices);
    router.post(u"/shops/(\\d+)/accounting/invite"_s, inviteOffice);
    router.post(u"/shops/(\\d+)/accounting/link"_s, linkOffice);
    router.post(u"/shops/(\\d+)/accounting/set-default"_s, setDefaultOffice);
    router.del(u"/shops/(\\d+)/accounting/unlink/(\\d+)"_s, unlinkOffice);

    // These paths carry no shop id, so their handlers work on currentShopId() and do not call
    // ownsShop.
    router.get(u"/accounting-integrations"_s, listChannels);
    router.post(u"/accounting-integrations/period-sync"_s, periodSync);
    router.post(u"/accounting-integrations/(\\d+)/config"_s, saveChannelConfig);
    router.post(u"/accounting-integrations/(\\d+)/send-all"_s, sendAllPending);
}
