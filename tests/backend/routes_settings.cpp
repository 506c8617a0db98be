// Shop settings routes: the current shop (reading, changing, its logo and icon, creating another),
// the option lists of the settings forms, the shop's bank accounts and cards, its beneficiaries and
// accountant contacts, the document and reminder settings, the e-mail signature and the business card.
// Everything is filtered by the signed-in user's current shop.

#include "backend_router.h"
#include "form_errors.h"
#include "generated_pdf.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace SettingsRoutes {

// Answers the shop settings requests: a handler finds the current shop through the context, checks
// the input, changes the collections of context.data and answers with JSON. Input is checked
// before the first write, so a refused request leaves the data as it was. The collections come in
// two shapes: lists whose records carry a "shop_id", and collections with one record per shop,
// stored under the shop's own id. Bank accounts and cards share one set of handlers, steered by a
// Payments description. The registration function at the end ties paths to handlers.
const QString kShops = u"shops"_s;
const QString kAccounts = u"settings_bank_accounts"_s;
const QString kCards = u"settings_bank_cards"_s;
const QString kBeneficiaries = u"settings_beneficiaries"_s;
// One record per shop, whose id is the shop's id; the reminders, signatures and business cards are
// kept the same way. Lookups therefore pass the shop id straight to record() and update().
const QString kAccountantContacts = u"settings_accountant_contacts"_s;
const QString kDocumentSettings = u"settings_document_settings"_s;
const QString kReminders = u"settings_reminders"_s;
const QString kSignatureTemplates = u"settings_signature_templates"_s;
const QString kSignatures = u"settings_signatures"_s;
const QString kVcards = u"settings_vcards"_s;
constexpr qint64 kOwnerId = 1; // Camille Dubois runs both demo shops

// Takes its extra fields by value and writes the two standard keys last, so a "success" or
// "message" among the extra fields is overwritten.
Reply ok(const QString& message, QJsonObject extra = {})
{
    extra.insert(u"success"_s, true);
    extra.insert(u"message"_s, message);
    return Reply::json(extra);
}

// An absent key gives an undefined value, which is not a string, so absent, null, number and
// spaces-only all count as blank: 5 and "  " are blank, "0" is not.
bool blank(const QJsonObject& body, const QString& key)
{
    const QJsonValue value = body.value(key);
    return !value.isString() || value.toString().trimmed().isEmpty();
}

/** The records of a collection that belong to the current shop. */
QJsonArray ofShop(const RouteContext& context, const QString& key)
{
    QJsonArray out;
    // Read once, before the loop, so that each record is compared with the same shop. A record
    // without a "shop_id" reads as 0 there.
    const qint64 shopId = context.currentShopId();
    for (const QJsonValue& value : context.data.list(key)) {
        if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
            out.append(value);
    }
    return out;
}

/** The users who work in a shop, in the order of the data set. */
QList<QJsonObject> usersOfShop(const RouteContext& context, qint64 shopId)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(u"users"_s)) {
        // The list only supplies the ids; the shops a user works in are read from the answer of
        // user().
        const QJsonObject user = context.data.user(value.toObject().value(u"id"_s).toInteger());
        for (const QJsonValue& shop : user.value(kShops).toArray()) {
            if (shop.toObject().value(u"id"_s).toInteger() == shopId) {
                out.append(user);
                // Stops at the first match, so a user is listed once even if the shop appears
                // twice among the user's shops.
                break;
            }
        }
    }
    return out;
}

// ---- the shop ----

Reply showShop(RouteContext& context)
{
    const QJsonObject shop = context.data.record(kShops, context.currentShopId());
    if (shop.isEmpty())
        return Reply::error(404, u"Aucune boutique sélectionnée."_s, u"no_shop"_s);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"shop"_s, shop } });
}

// Serves two kinds of request on one path: file parts for the pictures, or a JSON body for the
// fields. As soon as there is one part, the body's fields are not looked at.
Reply updateShop(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    if (context.data.record(kShops, shopId).isEmpty())
        return Reply::error(404, u"Aucune boutique sélectionnée."_s, u"no_shop"_s);

    const QList<RecordedPart>& parts = context.request.parts;
    if (!parts.isEmpty()) {
        // The logo or icon alone, as a file part named after it.
        QJsonObject changes;
        for (const RecordedPart& part : parts) {
            // A part counts only with one of the two names, a file name and some content; others
            // are skipped. Only the address is recorded: for shop 3, a part "logo" sets "logo_url"
            // to "/storage/shops/3/logo.png".
            if ((part.name == "logo"_L1 || part.name == "icon"_L1) && !part.fileName.isEmpty() && !part.content.isEmpty())
                changes.insert(part.name + u"_url"_s, u"/storage/shops/%1/%2.png"_s.arg(shopId).arg(part.name));
        }
        // Reached when parts were sent but none was usable, for example an empty file; the error
        // is put on "logo" even if the part was the icon.
        if (changes.isEmpty()) {
            FormErrors errors;
            errors.add(u"logo"_s, u"Veuillez choisir une image."_s);
            return errors.reply();
        }
        context.data.update(kShops, shopId, changes);
        return ok(u"Image de la boutique mise à jour."_s, { { u"shop"_s, context.data.record(kShops, shopId) } });
    }

    QJsonObject changes = context.body();
    // The name is checked only when it is sent, because a form may send just the fields it
    // changes. Sent but blank, it is refused.
    if (changes.contains(u"name"_s) && blank(changes, u"name"_s)) {
        FormErrors errors;
        errors.add(u"name"_s, u"Le nom de la boutique est obligatoire."_s);
        return errors.reply();
    }
    // A null clears the address and passes. Any other value needs an "@", so an empty text or a
    // number, which toString() turns into an empty text, is refused.
    if (changes.contains(u"email"_s) && !changes.value(u"email"_s).isNull() && !changes.value(u"email"_s).toString().contains(u'@')) {
        FormErrors errors;
        errors.add(u"email"_s, u"L'adresse e-mail n'est pas valide."_s);
        return errors.reply();
    }
    // These keys belong to the record's identity and are dropped silently rather than refused, so
    // a client may send back the whole shop it has read.
    for (const QString& fixed : { u"id"_s, u"token"_s, u"enterprise_id"_s, u"created_at"_s })
        changes.remove(fixed);
    context.data.update(kShops, shopId, changes);
    return ok(u"Boutique mise à jour."_s, { { u"id"_s, shopId }, { u"shop"_s, context.data.record(kShops, shopId) } });
}

// Both required fields are checked before answering, so the form gets the two errors together. The
// answer carries the shop as read back after the insert, with its id.
Reply createShop(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    if (blank(body, u"name"_s))
        errors.add(u"name"_s, u"Le nom de la boutique est obligatoire."_s);
    // The country must arrive as a JSON number: 3 is accepted, the text "3" is not.
    if (!body.value(u"country_id"_s).isDouble())
        errors.add(u"country_id"_s, u"Le pays est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    QJsonObject shop = body;
    // The new id is the one insert() returns, so an id in the body must not go along.
    shop.remove(u"id"_s);
    // Without a text for the company, the shop's name is used. An empty text is still a text and
    // is kept.
    shop.insert(u"company"_s, body.value(u"company"_s).isString() ? body.value(u"company"_s) : body.value(u"name"_s));
    // A constant rather than the clock, so the record is the same from one run to the next.
    shop.insert(u"created_at"_s, u"2026-12-15T10:00:00.000000Z"_s);
    const qint64 id = context.data.insert(kShops, shop);
    return ok(u"Boutique créée."_s, { { u"shop"_s, context.data.record(kShops, id) } });
}

// The option lists are the same for each shop; only "shops" depends on the signed-in user. Answer
// keys and collection names differ in places: "devises" is filled from "option_currencies".
Reply shopOptions(RouteContext& context)
{
    const QJsonObject user = context.data.user(context.userId);
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"options"_s,
            QJsonObject {
                { u"countries"_s, context.data.list(u"countries"_s) },
                { u"languages"_s, context.data.list(u"languages"_s) },
                { u"timezones"_s, context.data.list(u"option_timezones"_s) },
                { u"date_formats"_s, context.data.list(u"option_date_formats"_s) },
                { u"time_formats"_s, context.data.list(u"option_time_formats"_s) },
                { u"categories"_s, context.data.list(u"shop_categories"_s) },
                { u"devises"_s, context.data.list(u"option_currencies"_s) },
                { u"shops"_s, user.value(kShops) },
            } },
    });
}

// ---- bank accounts and cards: the same shape of routes on two collections ----

struct Payments {
    // Names the collection, and also tells the kinds apart: paymentErrors(), cardKeys() and
    // createPayment() compare it with kAccounts or kCards.
    QString key;
    QString listKey; // "accounts" or "cards"
    // This and the following texts are the messages of the handlers, one per outcome. accounts()
    // and cards() fill the structure by position, so a field added or moved here must be added or
    // moved in both.
    QString notFound;
    QString created;
    QString changed;
    QString removed;
    QString toggled;
    QString defaulted;
};

// Returns a reference to a function-local static, built on the first call. The routes keep a
// pointer to it, so it must not become a temporary or a plain local.
const Payments& accounts()
{
    static const Payments value { kAccounts, u"accounts"_s, u"Compte bancaire introuvable."_s, u"Compte bancaire ajouté."_s, u"Compte bancaire mis à jour."_s,
        u"Compte bancaire supprimé."_s, u"Statut du compte bancaire modifié."_s, u"Compte bancaire par défaut modifié."_s };
    return value;
}

const Payments& cards()
{
    static const Payments value { kCards, u"cards"_s, u"Carte bancaire introuvable."_s, u"Carte bancaire ajoutée."_s, u"Carte bancaire mise à jour."_s,
        u"Carte bancaire supprimée."_s, u"Statut de la carte bancaire modifié."_s, u"Carte bancaire par défaut modifiée."_s };
    return value;
}

// Checks a body against the rules of its kind. When creating, the main field is required; when
// updating, it is checked only if sent, so a change of label alone passes. Card bodies must have
// gone through cardKeys(), and for a new card "last_four" must already be derived.
FormErrors paymentErrors(const Payments& kind, const QJsonObject& body, bool creating)
{
    FormErrors errors;
    if (kind.key == kAccounts) {
        // The blank test comes first, so a missing IBAN gets the "required" message and not the
        // one about the prefix.
        if ((creating || body.contains(u"iban"_s)) && blank(body, u"iban"_s))
            errors.add(u"iban"_s, u"L'IBAN est obligatoire."_s);
        else if (body.contains(u"iban"_s) && !body.value(u"iban"_s).toString().remove(u' ').toUpper().startsWith(u"BE"_s))
            errors.add(u"iban"_s, u"L'IBAN doit être un compte belge (BE…)."_s);
    } else {
        // A missing value or a JSON number gives an empty text here, whose size is not 4, so it is
        // refused. "0042" passes and "12a4" does not; being text, leading zeros survive.
        const QString lastFour = body.value(u"last_four"_s).toString();
        if ((creating || body.contains(u"last_four"_s))
            && (lastFour.size() != 4 || !std::all_of(lastFour.cbegin(), lastFour.cend(), [](QChar c) { return c.isDigit(); })))
            errors.add(u"last_four"_s, u"Indiquez les quatre derniers chiffres de la carte."_s);
    }
    return errors;
}

// The card form names the label "name" and the holder "card_holder"; the records keep "label" and "holder_name".
void cardKeys(const Payments& kind, QJsonObject& body)
{
    // Accounts go through untouched, so the shared handlers can call this for both kinds.
    if (kind.key != kCards)
        return;
    // take() removes the form's key while returning its value, so the record does not end up with
    // both. If a body holds "name" and "label", "name" wins.
    if (body.contains(u"name"_s))
        body.insert(u"label"_s, body.take(u"name"_s));
    if (body.contains(u"card_holder"_s))
        body.insert(u"holder_name"_s, body.take(u"card_holder"_s));
}

Reply listPayments(RouteContext& context, const Payments& kind)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { kind.listKey, ofShop(context, kind.key) } });
}

// The order matters: first the form's keys are renamed, then the last four digits are derived,
// then the result is checked, and only then are the fields decided here (shop, default flag)
// written over whatever the body held.
Reply createPayment(RouteContext& context, const Payments& kind)
{
    QJsonObject body = context.body();
    cardKeys(kind, body);
    // A card's full number is never kept: only its last four digits and the brand its first digit tells.
    if (kind.key == kCards && body.contains(u"card_number"_s)) {
        // Taken out of the body before the insert. A number starting with 5 and ending in 0042
        // leaves last_four "0042" and the brand "mastercard". A number shorter than four
        // characters comes back whole from right(4) and then fails the length check in
        // paymentErrors().
        const QString number = body.take(u"card_number"_s).toString();
        body.insert(u"last_four"_s, number.right(4));
        // A brand chosen in the form is kept; the first digit is only consulted without one.
        if (!body.contains(u"card_type"_s))
            body.insert(u"card_type"_s,
                number.startsWith(u'4')                                    ? u"visa"_s
                    : (number.startsWith(u'5') || number.startsWith(u'2')) ? u"mastercard"_s
                                                                           : u"card"_s);
    }
    // An account may name its linked card; here too only the end of the number stays, under
    // another key, and paymentErrors() does not check it for accounts.
    if (kind.key == kAccounts && body.contains(u"card_number"_s))
        body.insert(u"card_last_four"_s, body.take(u"card_number"_s).toString().right(4));
    const FormErrors errors = paymentErrors(kind, body, true);
    if (!errors.isEmpty())
        return errors.reply();
    body.remove(u"id"_s);
    // Written after the checks and over any value in the body, so the record lands in the current
    // shop.
    body.insert(u"shop_id"_s, context.currentShopId());
    if (!body.contains(u"is_active"_s))
        body.insert(u"is_active"_s, true);
    // Must be read before the insert: afterwards the list holds the new record and would not be
    // empty.
    const bool first = ofShop(context, kind.key).isEmpty();
    // The shop's first record becomes the default and later ones do not, whatever the body says.
    // Changing the default is left to defaultPayment().
    body.insert(u"is_default"_s, first);
    const qint64 id = context.data.insert(kind.key, body);
    return ok(kind.created, { { u"id"_s, id } });
}

// Changes only the fields sent. The record is looked up first, so an unknown id gives 404 even
// when the body is invalid too.
Reply updatePayment(RouteContext& context, const Payments& kind)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kind.key, id).isEmpty())
        return Reply::error(404, kind.notFound);
    QJsonObject changes = context.body();
    cardKeys(kind, changes);
    const FormErrors errors = paymentErrors(kind, changes, false);
    if (!errors.isEmpty())
        return errors.reply();
    // "is_default" is held back because changing it on one record could leave the shop with two
    // defaults or none; defaultPayment() rewrites the flag on the whole list instead.
    for (const QString& fixed : { u"id"_s, u"shop_id"_s, u"is_default"_s })
        changes.remove(fixed);
    context.data.update(kind.key, id, changes);
    return ok(kind.changed, { { u"id"_s, id } });
}

Reply deletePayment(RouteContext& context, const Payments& kind)
{
    const qint64 id = context.argId(0);
    const QJsonObject record = context.shopRecord(kind.key, id);
    if (record.isEmpty())
        return Reply::error(404, kind.notFound);
    // The default can go only when it is the last one left. With three records it is refused; with
    // one it is removed, and the next record created becomes the default because the list is empty
    // again.
    if (record.value(u"is_default"_s).toBool() && ofShop(context, kind.key).size() > 1)
        return Reply::json(422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Choisissez d'abord un autre élément par défaut."_s } });
    context.data.remove(kind.key, id);
    return ok(kind.removed);
}

Reply togglePayment(RouteContext& context, const Payments& kind)
{
    const qint64 id = context.argId(0);
    const QJsonObject record = context.shopRecord(kind.key, id);
    if (record.isEmpty())
        return Reply::error(404, kind.notFound);
    // A record without "is_active" reads as inactive, so its first toggle switches it on.
    const bool active = !record.value(u"is_active"_s).toBool();
    context.data.update(kind.key, id, { { u"is_active"_s, active } });
    return ok(kind.toggled, { { u"is_active"_s, active } });
}

Reply defaultPayment(RouteContext& context, const Payments& kind)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kind.key, id).isEmpty())
        return Reply::error(404, kind.notFound);
    // Writes the flag on each record of the shop, not just on the old and new default, so the list
    // ends with one default even if it had none or several before. With ids 4, 5 and 6 and 5
    // chosen, the flags become false, true, false.
    for (const QJsonValue& value : ofShop(context, kind.key)) {
        const qint64 other = value.toObject().value(u"id"_s).toInteger();
        context.data.update(kind.key, other, { { u"is_default"_s, other == id } });
    }
    return ok(kind.defaulted);
}

// Creates the six routes of one kind under a base path. The description is kept by address, so it
// must live as long as the routes, as the statics of accounts() and cards() do.
void registerPayments(BackendRouter& router, const QString& base, const Payments& kind)
{
    // A pointer copied into each lambda; the handlers run long after this function has returned.
    const Payments* k = &kind;
    router.get(base, [k](RouteContext& c) { return listPayments(c, *k); });
    router.post(base, [k](RouteContext& c) { return createPayment(c, *k); });
    // The digits in parentheses are the first captured argument, the one the handlers read with
    // argId(0). The base path must therefore contain no group of its own.
    router.put(base + u"/(\\d+)"_s, [k](RouteContext& c) { return updatePayment(c, *k); });
    router.del(base + u"/(\\d+)"_s, [k](RouteContext& c) { return deletePayment(c, *k); });
    router.post(base + u"/(\\d+)/toggle-active"_s, [k](RouteContext& c) { return togglePayment(c, *k); });
    router.post(base + u"/(\\d+)/set-default"_s, [k](RouteContext& c) { return defaultPayment(c, *k); });
}

// ---- people of the shop ----

QJsonObject person(const QJsonObject& user)
{
    // The short form of a user shared by the beneficiaries, the search and the accountant
    // contacts. The avatar is turned into an explicit null when there is none, because QJsonObject
    // drops a key whose value is undefined.
    return QJsonObject {
        { u"user_id"_s, user.value(u"id"_s) },
        { u"first_name"_s, user.value(u"first_name"_s) },
        { u"last_name"_s, user.value(u"last_name"_s) },
        { u"email"_s, user.value(u"email"_s) },
        { u"avatar_url"_s, user.value(u"avatar_url"_s).isString() ? user.value(u"avatar_url"_s) : QJsonValue(QJsonValue::Null) },
    };
}

Reply listBeneficiaries(RouteContext& context)
{
    QJsonArray rows;
    for (const QJsonValue& value : ofShop(context, kBeneficiaries)) {
        QJsonObject row = value.toObject();
        // A record without a user id (written before the link to users) carries its own names.
        const bool linked = row.value(u"user_id"_s).isDouble();
        // Looked up even for a record that is not linked, with id 0, but the result is then left
        // aside by the next line.
        const QJsonObject user = context.data.user(row.value(u"user_id"_s).toInteger());
        const QJsonObject details = linked ? person(user) : QJsonObject();
        // The user's present details overwrite those on the record, so a changed name shows
        // without saving the beneficiaries again.
        for (auto it = details.constBegin(); it != details.constEnd(); ++it)
            row.insert(it.key(), it.value());
        row.remove(u"shop_id"_s);
        rows.append(row);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"beneficiaries"_s, rows } });
}

// Replaces the shop's whole list by the one sent. The first loop checks all entries, and the old
// records are removed only after that, so an error in the last entry does not lose the list. An
// empty array is valid and clears it.
Reply syncBeneficiaries(RouteContext& context)
{
    const QJsonValue list = context.body().value(u"beneficiaries"_s);
    if (!list.isArray()) {
        FormErrors errors;
        errors.add(u"beneficiaries"_s, u"La liste des bénéficiaires est obligatoire."_s);
        return errors.reply();
    }
    double total = 0.0;
    QList<qint64> seen;
    for (const QJsonValue& value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        const qint64 userId = entry.value(u"user_id"_s).toInteger();
        // An entry without a "user_id" is looked up as 0. The same user twice is refused even if
        // the shares would add up, so 3, 5, 3 fails at the third entry.
        if (context.data.user(userId).isEmpty() || seen.contains(userId))
            return Reply::json(422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Bénéficiaire inconnu ou en double."_s } });
        seen.append(userId);
        total += entry.value(u"percentage"_s).toDouble();
    }
    // Shares such as 33.3 have no exact double form, so a sum meant to be 100 can land a hair
    // above it. The margin lets that pass while 100.01 is refused. A sum below 100, such as 60 and
    // 30, is accepted.
    if (total > 100.0 + 1e-9)
        return Reply::json(422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"La somme des pourcentages ne peut pas dépasser 100 %."_s } });
    // ofShop() returns an array of its own, so removing records from the collection does not
    // disturb this loop.
    for (const QJsonValue& value : ofShop(context, kBeneficiaries))
        context.data.remove(kBeneficiaries, value.toObject().value(u"id"_s).toInteger());
    for (const QJsonValue& value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        // Built from the known keys only, so extra fields of an entry are not stored. An absent
        // "percentage" becomes 0 and an absent "is_founder" false.
        context.data.insert(kBeneficiaries,
            QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"user_id"_s, entry.value(u"user_id"_s) },
                { u"percentage"_s, entry.value(u"percentage"_s).toDouble() }, { u"is_founder"_s, entry.value(u"is_founder"_s).toBool() } });
    }
    return ok(u"Bénéficiaires enregistrés."_s);
}

Reply searchUsers(RouteContext& context)
{
    // Trimmed before its length is judged, so spaces alone count as an empty query and "a " as one
    // letter.
    const QString q = context.request.queryValue(u"q").trimmed();
    QJsonArray users;
    // An empty query lists every user (the add dialog's first list); one letter is too short to search.
    if (q.isEmpty() || q.size() >= 2) {
        for (const QJsonValue& value : context.data.list(u"users"_s)) {
            const QJsonObject user = context.data.user(value.toObject().value(u"id"_s).toInteger());
            // The names and the address are joined with spaces, so a query may run from the first
            // name into the last. An empty query is contained in any text, which is how the full
            // list comes out.
            const QString haystack
                = user.value(u"first_name"_s).toString() + u' ' + user.value(u"last_name"_s).toString() + u' ' + user.value(u"email"_s).toString();
            if (haystack.contains(q, Qt::CaseInsensitive))
                users.append(person(user));
        }
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"users"_s, users } });
}

// A shop without a record yet gives an empty object and so an empty list; callers need no special
// case.
QJsonArray contactIds(const RouteContext& context)
{
    return context.data.record(kAccountantContacts, context.currentShopId()).value(u"user_ids"_s).toArray();
}

Reply accountantContacts(RouteContext& context)
{
    const QJsonArray ids = contactIds(context);
    const qint64 shopId = context.currentShopId();
    QJsonArray users;
    for (const QJsonObject& user : usersOfShop(context, shopId)) {
        QJsonObject row = person(user);
        // Compares JSON values, type included: the ids are stored as numbers, and a text "3" in
        // the list would not match user 3.
        row.insert(u"is_accountant_contact"_s, ids.contains(user.value(u"id"_s)));
        row.insert(u"is_management"_s, user.value(u"id"_s).toInteger() == kOwnerId);
        users.append(row);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"users"_s, users } });
}

// The body names only the user, not the wanted state: the call adds the user when absent from the
// list and removes the user when present. With ids 2 and 5, toggling 5 leaves 2; toggling 5 again
// gives 2 and 5. The answer tells which of the two happened.
Reply toggleAccountantContact(RouteContext& context)
{
    const qint64 userId = context.body().value(u"user_id"_s).toInteger();
    const qint64 shopId = context.currentShopId();
    bool member = false;
    // Membership is checked before the list is touched, so a user of another shop cannot be added.
    for (const QJsonObject& user : usersOfShop(context, shopId))
        member = member || user.value(u"id"_s).toInteger() == userId;
    if (!member)
        return Reply::error(404, u"Utilisateur introuvable dans cette boutique."_s);
    QJsonArray ids = contactIds(context);
    bool now = true;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (ids.at(i).toInteger() == userId) {
            // Removing shifts the following entries, so the loop must stop here; going on would
            // skip one.
            ids.removeAt(i);
            now = false;
            break;
        }
    }
    if (now)
        ids.append(userId);
    // update() reports failure when the shop has no record yet, and the record is then created.
    // Its id is set to the shop's id, since contactIds() looks it up by that.
    if (!context.data.update(kAccountantContacts, shopId, { { u"user_ids"_s, ids } }))
        context.data.insert(kAccountantContacts, QJsonObject { { u"id"_s, shopId }, { u"user_ids"_s, ids } });
    return ok(now ? u"Contact comptable ajouté."_s : u"Contact comptable retiré."_s, { { u"is_accountant_contact"_s, now } });
}

// ---- documents ----

Reply documentSettings(RouteContext& context)
{
    // A copy of the shop's record. Its id is just the shop's id and is no part of the settings, so
    // it is taken off before answering; without a record the answer holds an empty object.
    QJsonObject reminder = context.data.record(kReminders, context.currentShopId());
    reminder.remove(u"id"_s);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"settings"_s, ofShop(context, kDocumentSettings) }, { u"reminder"_s, reminder } });
}

Reply updateDocumentSetting(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kDocumentSettings, id).isEmpty())
        return Reply::error(404, u"Réglage de document introuvable."_s);
    QJsonObject changes = context.body();
    if (changes.contains(u"prefix"_s)) {
        const QString prefix = changes.value(u"prefix"_s).toString();
        // Trimming serves only to detect a blank prefix. The length counts the text as sent,
        // spaces included, and it is stored that way.
        if (prefix.trimmed().isEmpty() || prefix.size() > 10) {
            FormErrors errors;
            errors.add(u"prefix"_s, u"Le préfixe doit compter de 1 à 10 caractères."_s);
            return errors.reply();
        }
    }
    // The document type and the shop are fixed for a record; only its settings can change.
    for (const QString& fixed : { u"id"_s, u"shop_id"_s, u"document_type_id"_s, u"document_type_name"_s })
        changes.remove(fixed);
    context.data.update(kDocumentSettings, id, changes);
    return ok(u"Réglages du document enregistrés."_s, { { u"id"_s, id } });
}

Reply updateReminders(RouteContext& context)
{
    QJsonObject changes = context.body();
    for (const QString& key : { u"delay_before_polite_reminder"_s, u"polite_repeat_count"_s, u"polite_interval_days"_s }) {
        // The fallback of -1 makes anything that is not a number fail the same test as a negative
        // one: "7" as text and null are refused, 0 passes. Keys that were not sent are skipped.
        if (changes.contains(key) && changes.value(key).toDouble(-1) < 0) {
            FormErrors errors;
            errors.add(key, u"La valeur doit être un nombre positif."_s);
            return errors.reply();
        }
    }
    // The record's id is the shop's id, so one from the body must not reach update(). It is put
    // back below only when the record has to be created.
    changes.remove(u"id"_s);
    const qint64 shopId = context.currentShopId();
    if (!context.data.update(kReminders, shopId, changes)) {
        changes.insert(u"id"_s, shopId);
        context.data.insert(kReminders, changes);
    }
    return ok(u"Réglages des rappels enregistrés."_s);
}

// ---- e-mail signature ----

/** The networks the signature editor offers, with the shop's own address where the demo shop has one. */
QJsonArray signatureCatalogue(const QJsonObject& shop)
{
    const QString site = shop.value(u"website"_s).toString();
    // Forms the last part of the network addresses: a shop named "Atelier Nord" gives
    // "ateliernord".
    const QString name = shop.value(u"name"_s).toString().toLower().remove(u' ');
    // Builds one network. The picture and the shop's own address are left out entirely when there
    // is none, rather than sent empty.
    auto entry = [](const QString& network, const QString& label, const QString& shopUrl, const QString& defaultUrl, bool withIcon = true) {
        QJsonObject item { { u"name"_s, label }, { u"icon"_s, network }, { u"default_url"_s, defaultUrl } };
        if (withIcon)
            item.insert(u"icon_url"_s, u"/storage/signature/social-%1.png"_s.arg(network));
        if (!shopUrl.isEmpty())
            item.insert(u"shop_url"_s, shopUrl);
        return item;
    };
    return QJsonArray { entry(u"linkedin"_s, u"LinkedIn"_s, u"https://www.linkedin.com/company/"_s + name, u"https://www.linkedin.com/"_s),
        entry(u"instagram"_s, u"Instagram"_s, u"https://www.instagram.com/"_s + name, u"https://www.instagram.com/"_s),
        entry(u"facebook"_s, u"Facebook"_s, QString(), u"https://www.facebook.com/"_s), entry(u"x"_s, u"X"_s, QString(), u"https://x.com/"_s),
        entry(u"youtube"_s, u"YouTube"_s, QString(), u"https://www.youtube.com/"_s, false), entry(u"website"_s, u"Site web"_s, site, u"https://"_s, false),
        // Not an object: a client leaves it out of the editor.
        u"tiktok"_s };
}

/** The assets of the signature: the user's photo and the shop's icon are served; the logo's address is broken. */
QJsonObject signatureAssets(qint64 shopId)
{
    return QJsonObject { { u"avatar"_s, u"/storage/signature/avatar.png"_s }, { u"logo"_s, u"/storage/signature/logo-%1-missing.png"_s.arg(shopId) },
        { u"icon"_s, u"/storage/signature/icon.png"_s } };
}

// Builds the common answer of reading, saving and resetting from the record passed in, so a caller
// that has just stored something must read the record again first.
QJsonObject signatureAnswer(const RouteContext& context, const QJsonObject& stored)
{
    const qint64 shopId = context.currentShopId();
    // The configuration sits inside this object and is repeated at the top level of the answer.
    // For a shop without a record the object is empty, and "template", "config" and "html" are
    // absent from the answer because their values are undefined.
    const QJsonObject signature = stored.value(u"signature"_s).toObject();
    QJsonObject answer { { u"success"_s, true }, { u"template"_s, stored.value(u"template"_s) }, { u"signature"_s, signature },
        { u"config"_s, signature.value(u"config"_s) }, { u"html"_s, stored.value(u"html"_s) }, { u"assets"_s, signatureAssets(shopId) },
        { u"socials"_s, signatureCatalogue(context.data.record(kShops, shopId)) },
        { u"view_url"_s, u"https://app.orvantis.test/signature/view/%1"_s.arg(shopId) } };
    return answer;
}

/** The backend's HTML of a signature: every configured text escaped. */
QString renderSignature(const QString& templateName, const QJsonObject& config)
{
    // Each text placed in the markup goes through here, so characters such as "<" in a name show
    // as text.
    auto text = [&config](const QString& key) { return config.value(key).toString().toHtmlEscaped(); };
    const QString colour = config.value(u"primary_color"_s).toString();
    // The colour lands inside a style attribute, so only "#" with six hexadecimal digits is
    // accepted. "red" or "#fff" falls back to the default colour.
    const QString accent = QRegularExpression(u"^#[0-9a-fA-F]{6}$"_s).match(colour).hasMatch() ? colour : u"#4f46e5"_s;
    QString lines;
    // A contact line appears only when it has a text, which avoids empty lines in the signature.
    for (const QString& key : { u"phone"_s, u"mobile"_s, u"email"_s, u"website"_s }) {
        if (!text(key).isEmpty())
            lines += u"<br>"_s + text(key);
    }
    // The values are given to a single arg() call, which replaces the placeholders in one pass.
    // With chained calls, a company name containing "%6" would itself be taken for a placeholder.
    // The template name is inserted unescaped, so it must come from the known templates.
    return u"<table class=\"sig-%1\" style=\"font-family:Arial,Helvetica,sans-serif\"><tr><td><strong style=\"color:%2\">%3</strong><br>%4 · %5%6</td></tr></table>"_s
        .arg(templateName, accent, text(u"full_name"_s), text(u"job_title"_s), text(u"company"_s), lines);
}

// Stores template, configuration and rendered HTML together, so the three stay in step. The HTML
// is produced here and not on reading; a later change of the shop does not alter it until the next
// save or reset.
void storeSignature(RouteContext& context, const QString& templateName, const QJsonObject& config)
{
    const qint64 shopId = context.currentShopId();
    // Starts from the stored object, so keys other than the two set below survive a save.
    QJsonObject signature = context.data.record(kSignatures, shopId).value(u"signature"_s).toObject();
    signature.insert(u"template"_s, templateName);
    signature.insert(u"config"_s, config);
    const QJsonObject changes { { u"template"_s, templateName }, { u"signature"_s, signature }, { u"html"_s, renderSignature(templateName, config) } };
    // The first save of a shop finds no record to update and creates one under the shop's id.
    if (!context.data.update(kSignatures, shopId, changes)) {
        QJsonObject record = changes;
        record.insert(u"id"_s, shopId);
        context.data.insert(kSignatures, record);
    }
}

Reply showSignature(RouteContext& context)
{
    return Reply::json(signatureAnswer(context, context.data.record(kSignatures, context.currentShopId())));
}

Reply saveSignature(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QString templateName = body.value(u"template"_s).toString();
    // Checked here because storeSignature() takes the name as given.
    if (!context.data.value(kSignatureTemplates).toArray().contains(templateName)) {
        FormErrors errors;
        errors.add(u"template"_s, u"Modèle de signature inconnu."_s);
        return errors.reply();
    }
    storeSignature(context, templateName, body.value(u"config"_s).toObject());
    // Read again after storing, so the answer shows the new HTML and configuration.
    QJsonObject answer = signatureAnswer(context, context.data.record(kSignatures, context.currentShopId()));
    answer.insert(u"message"_s, u"Signature enregistrée."_s);
    return Reply::json(answer);
}

Reply resetSignature(RouteContext& context)
{
    // Rebuilt from the user's profile and the shop.
    const qint64 shopId = context.currentShopId();
    const QJsonObject shop = context.data.record(kShops, shopId);
    const QJsonObject user = context.data.record(u"users"_s, context.userId);
    // Trimmed because the joining space stays when one name is missing. With both missing the
    // result is empty and the company's name is used instead.
    const QString fullName = QString(user.value(u"first_name"_s).toString() + u' ' + user.value(u"last_name"_s).toString()).trimmed();
    const QJsonObject config { { u"full_name"_s, fullName.isEmpty() ? shop.value(u"company"_s) : QJsonValue(fullName) },
        { u"job_title"_s, user.value(u"job_title"_s).toString() }, { u"company"_s, shop.value(u"name"_s) }, { u"email"_s, shop.value(u"email"_s) },
        { u"phone"_s, shop.value(u"phone"_s) }, { u"mobile"_s, shop.value(u"mobile"_s) }, { u"website"_s, shop.value(u"website"_s) },
        { u"show_profile_image"_s, true }, { u"show_address"_s, false }, { u"logo_variant"_s, u"logo"_s }, { u"social_style"_s, u"primary"_s },
        { u"primary_color"_s, u"#4f46e5"_s }, { u"text_color"_s, u"#333333"_s }, { u"socials"_s, QJsonArray() } };
    // Goes straight to storeSignature(), so any earlier configuration is replaced as a whole,
    // including the social links.
    storeSignature(context, u"modern"_s, config);
    QJsonObject answer = signatureAnswer(context, context.data.record(kSignatures, shopId));
    answer.insert(u"message"_s, u"Signature réinitialisée."_s);
    return Reply::json(answer);
}

/** The signature's pictures: a drawn disc for the photo, the icon and the networks; anything else is missing. */
Reply signatureImage(RouteContext& context)
{
    // The part of the path before ".png", as captured by the route.
    const QString name = context.args.value(0);
    QColor colour;
    if (name == u"avatar")
        colour = QColor(0xF5, 0x9E, 0x0B);
    else if (name == u"icon")
        colour = QColor(0x63, 0x66, 0xF1);
    else if (name.startsWith(u"social-"_s))
        colour = QColor(0x0E, 0x76, 0xA8);
    else
        return Reply::notFound();
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without this the corners around the disc would show
    // arbitrary colours.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is encoded below; an image should not
        // be read while a painter is still active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0, 0, 96, 96));
        // A head and shoulders in white: a circle centred on the disc, and an ellipse running from
        // 60 to 108, whose lower part is cut off by the 96-pixel edge.
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(30, 18, 36, 36));
        painter.drawEllipse(QRectF(16, 60, 64, 48));
    }
    return Reply::bytes(200, pngBytes(image), "image/png");
}

QJsonObject vcardAnswer(const RouteContext& context)
{
    QJsonObject card = context.data.record(kVcards, context.currentShopId());
    card.remove(u"id"_s);
    card.insert(u"success"_s, true);
    return card;
}

Reply showVcard(RouteContext& context)
{
    // Tested on the record itself, because the object from vcardAnswer() always holds "success"
    // and so is never empty.
    if (context.data.record(kVcards, context.currentShopId()).isEmpty())
        return Reply::error(404, u"Carte de visite introuvable."_s);
    return Reply::json(vcardAnswer(context));
}

Reply saveVcard(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    const QJsonObject stored = context.data.record(kVcards, shopId);
    if (stored.isEmpty())
        return Reply::error(404, u"Carte de visite introuvable."_s);
    const QJsonValue given = context.body().value(u"settings"_s);
    if (!given.isObject()) {
        FormErrors errors;
        errors.add(u"settings"_s, u"Les réglages de la carte sont obligatoires."_s);
        return errors.reply();
    }
    // The sent settings are laid over the stored ones key by key. Stored a=1, b=2 and sent b=3
    // gives a=1, b=3. This works on the top level only: a nested object that is sent replaces the
    // stored one whole.
    QJsonObject settings = stored.value(u"settings"_s).toObject();
    const QJsonObject changes = given.toObject();
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        settings.insert(it.key(), it.value());
    context.data.update(kVcards, shopId, { { u"settings"_s, settings } });
    QJsonObject answer = vcardAnswer(context);
    answer.insert(u"message"_s, u"Carte de visite enregistrée."_s);
    return Reply::json(answer);
}

// Adds, changes or removes one network's link on the card. The network must be among those the
// card offers; the list is then rebuilt in its order and written once at the end.
Reply saveVcardSocial(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    const QJsonObject stored = context.data.record(kVcards, shopId);
    if (stored.isEmpty())
        return Reply::error(404, u"Carte de visite introuvable."_s);
    const QJsonObject body = context.body();
    const qint64 socialId = body.value(u"social_media_id"_s).toInteger();
    bool known = false;
    QJsonObject network;
    for (const QJsonValue& value : stored.value(u"available_socials"_s).toArray()) {
        const QJsonObject offered = value.toObject();
        // An offered network may give its number under "social_media_id" or under "id"; the first
        // is preferred when both are there.
        const QJsonValue id = offered.contains(u"social_media_id"_s) ? offered.value(u"social_media_id"_s) : offered.value(u"id"_s);
        if (id.toInteger() == socialId) {
            known = true;
            // Kept for the name, icon and colour of a link added for the first time.
            network = offered;
        }
    }
    if (!known) {
        FormErrors errors;
        errors.add(u"social_media_id"_s, u"Réseau social inconnu."_s);
        return errors.reply();
    }
    const QString url = body.value(u"url"_s).toString().trimmed();
    // An empty link passes on purpose, since it means removal. Otherwise the scheme is required,
    // in lower case.
    if (!url.isEmpty() && !url.startsWith(u"https://"_s) && !url.startsWith(u"http://"_s)) {
        FormErrors errors;
        errors.add(u"url"_s, u"Le lien doit commencer par http:// ou https://."_s);
        return errors.reply();
    }
    QJsonArray socials;
    bool replaced = false;
    for (const QJsonValue& value : stored.value(u"socials"_s).toArray()) {
        QJsonObject social = value.toObject();
        // The links of other networks are copied unchanged and keep their place.
        if (social.value(u"social_media_id"_s).toInteger() != socialId) {
            socials.append(social);
            continue;
        }
        replaced = true;
        if (url.isEmpty())
            continue; // an empty link removes the network from the card
        social.insert(u"url"_s, url);
        // Without the flag in the body, a changed link keeps its present state.
        if (body.contains(u"is_enabled"_s))
            social.insert(u"is_enabled"_s, body.value(u"is_enabled"_s).toBool());
        socials.append(social);
    }
    // Only a network that is not yet on the card gets a new entry, at the end of the list and
    // enabled unless the body says otherwise. An empty link for a network that is not there
    // changes nothing.
    if (!replaced && !url.isEmpty())
        socials.append(QJsonObject { { u"social_media_id"_s, socialId }, { u"url"_s, url },
            { u"is_enabled"_s, body.contains(u"is_enabled"_s) ? body.value(u"is_enabled"_s).toBool() : true }, { u"name"_s, network.value(u"name"_s) },
            { u"icon"_s, network.value(u"icon"_s) }, { u"color"_s, network.value(u"color"_s) } });
    context.data.update(kVcards, shopId, { { u"socials"_s, socials } });
    // The backend acknowledges without the settings: the client reads them again.
    return ok(u"Réseau social enregistré."_s);
}

} // namespace SettingsRoutes
} // namespace

// Called with the router to add the routes of this area; the handlers themselves run later, once
// per request.
void registerRoutes_settings(BackendRouter& router)
{
    using namespace SettingsRoutes;
    router.get(u"/shop/show"_s, showShop);
    router.post(u"/shop/update"_s, updateShop);
    router.post(u"/shops"_s, createShop);
    router.get(u"/shop/options"_s, shopOptions);

    // Each call adds six routes under its base path; the descriptions are statics, which the kept
    // pointers rely on.
    registerPayments(router, u"/shop/bank-accounts"_s, accounts());
    registerPayments(router, u"/shop/bank-cards"_s, cards());

    router.get(u"/shop/beneficiaries"_s, listBeneficiaries);
    router.post(u"/shop/beneficiaries/sync"_s, syncBeneficiaries);
    router.get(u"/shop/beneficiaries/search-users"_s, searchUsers);
    router.get(u"/shop/accountant-contacts"_s, accountantContacts);
    router.post(u"/shop/accountant-contacts/toggle"_s, toggleAccountantContact);

    router.get(u"/document-settings"_s, documentSettings);
    router.put(u"/document-settings/(\\d+)"_s, updateDocumentSetting);
    router.put(u"/document-settings-reminder"_s, updateReminders);

    router.get(u"/signature"_s, showSignature);
    router.post(u"/signature"_s, saveSignature);
    router.post(u"/signature/reset"_s, resetSignature);
    // Registered with public access, unlike the other routes here, so a picture can be loaded
    // without signing in. The pattern also admits names such as "logo-3-missing", which
    // signatureImage() then answers as not found.
    router.add(u"GET"_s, u"/storage/signature/([A-Za-z0-9_-]+)\\.png"_s, signatureImage, BackendRouter::Access::Public);

    router.get(u"/vcard-settings"_s, showVcard);
    router.post(u"/vcard-settings"_s, saveVcard);
    router.post(u"/vcard-settings/socials"_s, saveVcardSocial);
}
