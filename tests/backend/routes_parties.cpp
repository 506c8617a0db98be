// Parties routes: the current shop's customers and suppliers (list with search and paging, detail, creation,
// change, deletion, the detail page, the customer's Peppol check, the yearly client listing and its sending by
// e-mail) and its customer groups, addressed by their token (list, one group, writes, members, the customers
// that can join, adding and removing a member). A customer belongs to one group of its shop at most.
// DocumentAmounts are computed from the documents' lines and payments, as the documents routes do.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace PartiesRoutes {

// Serves the requests on customers, suppliers and customer groups from the records in the route
// context. registerRoutes_parties, at the end, binds the paths to handlers; customers and
// suppliers share one set of handlers, told apart by a PartyKind that carries the collection, the
// keys and the messages. A writing handler looks its target up first, checks the body next, then
// writes, and most read the stored record back for the answer. Membership is kept only in the
// "customer_ids" array of a group record, so deleting a customer or moving it to another group has
// to rewrite other groups.
const QString kCustomers = u"customers"_s;
const QString kSuppliers = u"suppliers"_s;
const QString kDocuments = u"documents"_s;
const QString kGroups = u"customer_groups"_s;
const QString kShops = u"shops"_s;

// Page sizes used when the request gives no "per_page".
constexpr qint64 kCustomersPerPage = 15;
constexpr qint64 kSuppliersPerPage = 25;
constexpr qint64 kGroupsPerPage = 10;
// The ceiling on a requested "per_page", unless the test data sets its own.
constexpr qint64 kMaxPerPage = 1000;
// How many customers the search for new group members returns at most; the rest is cut without a
// sign in the answer.
constexpr qsizetype kSearchLimit = 20;

// ---- shared reading ----

QString partyName(const QJsonObject& party)
{
    // The first filled source wins: "name", then "company", then first and last name. Blank counts
    // as missing, because each is trimmed before the test.
    const QString name = party.value(u"name"_s).toString().trimmed();
    if (!name.isEmpty())
        return name;
    const QString company = party.value(u"company"_s).toString().trimmed();
    if (!company.isEmpty())
        return company;
    // The outer trim removes the joining space when one half is missing: no first name and "Lee"
    // gives " Lee", then "Lee". With nothing filled the result is an empty string.
    return QString(party.value(u"first_name"_s).toString() + u' ' + party.value(u"last_name"_s).toString()).trimmed();
}

/** A party as the API sends it: the record with its "display_name". */
QJsonObject partyJson(QJsonObject party)
{
    // A "display_name" already in the record is kept, even an empty one; the name is worked out
    // only when the key is absent.
    if (!party.contains(u"display_name"_s))
        party.insert(u"display_name"_s, partyName(party));
    return party;
}

// Case-insensitive substring search; one matching key is enough. Values that are not JSON strings
// read as empty text, so a number stored under a searched key is not found.
bool matches(const QJsonObject& record, const QString& search, const QStringList& keys)
{
    // No search term means no filter: the lists then return all their records.
    if (search.isEmpty())
        return true;
    for (const QString& key : keys) {
        if (record.value(key).toString().contains(search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Sorts in place by the name partyName gives, ignoring case, so a supplier without "name" is
// placed by its company. It sorts light keys first and moves the records once at the end.
void sortByName(QList<QJsonObject>& records)
{
    // The names and ids are read once: a list of thousands sorts without reading its records again at each comparison.
    struct Keyed {
        QString name;
        qint64 id;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        keyed.push_back({ partyName(records.at(i)).toLower(), records.at(i).value(u"id"_s).toInteger(), i });
    // The id settles equal names. std::sort does not keep the order of equal entries, so without
    // it two namesakes could change places between requests and show up on two pages or on none.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int order = QString::localeAwareCompare(a.name, b.name);
        return order != 0 ? order < 0 : a.id < b.id;
    });
    QList<QJsonObject> sorted;
    sorted.reserve(records.size());
    // Each index occurs once in `keyed`, so each record is moved out once. `records` must stay
    // untouched until here, as the indexes refer to its first order.
    for (const Keyed& entry : keyed)
        sorted.append(std::move(records[entry.index]));
    records = std::move(sorted);
}

/** One page of records with its "meta" block, the rows under `rowsKey`. */
QJsonObject page(const RouteContext& context, const QList<QJsonObject>& all, const QString& rowsKey, qint64 defaultPerPage)
{
    // A test may lower the largest page the backend grants ("parties_max_per_page"), to page a small data set.
    const qint64 limit = context.data.value(u"parties_max_per_page"_s).toInteger(kMaxPerPage);
    // The cap works only downwards: "per_page=5000" becomes 1000 with the usual limit, while 40
    // stays 40. The slice is taken from the full list, so callers must filter and sort before
    // calling.
    const PageSlice slice = PageSlice::of(all.size(), context.queryNumber(u"page", 1), std::min(context.queryNumber(u"per_page", defaultPerPage), limit));
    return QJsonObject { { rowsKey, slice.rows(all) }, { u"meta"_s, slice.meta() } };
}

// ---- documents of a party ----

QList<QJsonObject> documentsOf(const RouteContext& context, const QString& partyKey, qint64 partyId)
{
    // Newest first. `partyKey` chooses the side of the document that is compared, "customer_id" or
    // "supplier_id", as the two collections number their records separately.
    QList<QJsonObject> out;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        if (document.value(partyKey).toInteger() == partyId)
            out.append(document);
    }
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString dateA = a.value(u"date"_s).toString();
        const QString dateB = b.value(u"date"_s).toString();
        // Dates are compared as text, which gives the order in time as long as they are written
        // year first, such as "2024-03-09" before "2024-11-01". On the same day the higher id
        // comes first.
        return dateA != dateB ? dateA > dateB : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

// The badge colour of a document's status in the detail page. An unknown or empty status falls
// through to the last, neutral colour.
QString statusColor(const QString& status)
{
    if (status == "paid"_L1)
        return u"#15803D"_s;
    if (status == "partial_paid"_L1)
        return u"#B45309"_s;
    if (status == "sent"_L1)
        return u"#1D4ED8"_s;
    if (status == "cancelled"_L1)
        return u"#6B7280"_s;
    return u"#475569"_s;
}

// Credit notes are stored with positive totals and told apart by this slug alone; the callers turn
// the sign when they add up.
bool isCredit(const QJsonObject& document)
{
    return document.value(u"type_slug"_s).toString() == "credit-notes"_L1;
}

/** Where the document's PDF can be read without signing in: the stand-in's stored PDF on the host the request came to. */
QJsonValue shareUrl(const RouteContext& context, const QJsonObject& document)
{
    // The link repeats the host the client used, so it works on whatever port the test server
    // listens to. Without a Host header the field is JSON null.
    const QString host = context.request.header(u"host");
    if (host.isEmpty())
        return QJsonValue();
    return QString(u"http://"_s + host + u"/storage/documents/"_s + QString::number(document.value(u"id"_s).toInteger()) + u"/view.pdf"_s);
}

/** The detail page of a party: spending over the documents that count as sales (or purchases), the documents themselves. */
QJsonObject partyDetail(const RouteContext& context, const QString& partyKey, qint64 partyId, const QStringList& countedSlugs)
{
    // One pass over the documents fills both the rows and the figures. The rows keep the
    // newest-first order of documentsOf.
    const QList<QJsonObject> documents = documentsOf(context, partyKey, partyId);
    double spent = 0.0;
    double unpaid = 0.0;
    qint64 purchases = 0;
    QString lastDate;
    const int year = QDate::currentDate().year();
    QJsonObject series;
    // All twelve months of the current year start at 0.0, so that a month without documents still
    // has its point. The keys look like "2024-03"; the loop below relies on them to recognise the
    // year.
    for (int month = 1; month <= 12; ++month)
        series.insert(QDate(year, month, 1).toString(u"yyyy-MM"_s), 0.0);
    QJsonArray rows;
    for (const QJsonObject& document : documents) {
        const DocumentAmounts amounts = documentAmounts(document);
        const QString slug = document.value(u"type_slug"_s).toString();
        const QString status = document.value(u"status"_s).toString();
        const QString date = document.value(u"date"_s).toString();
        // The row is added before the filter below, so cancelled documents and types that are not
        // counted are still listed, though they do not enter the figures.
        rows.append(QJsonObject {
            { u"id"_s, document.value(u"id"_s) },
            { u"document_number"_s, document.value(u"document_number"_s) },
            { u"date"_s, document.value(u"date"_s) },
            { u"due_date"_s, document.value(u"due_date"_s) },
            { u"total"_s, amounts.total },
            { u"remaining"_s, amounts.remaining },
            { u"status"_s, status },
            { u"status_color"_s, statusColor(status) },
            { u"type_name"_s, document.value(u"type_name"_s) },
            { u"type_id"_s, document.value(u"document_type_id"_s) },
            { u"share_url"_s, shareUrl(context, document) },
            { u"peppol_invoice_id"_s, document.value(u"peppol_invoice_id"_s) },
        });
        // A credit note passes whatever `countedSlugs` holds; the list only has to name the types
        // that add to the spending. Cancelled documents are left out, credit notes included.
        if (status == "cancelled"_L1 || (!countedSlugs.contains(slug) && !isCredit(document)))
            continue;
        // Credit notes lower the spending but are not purchases. Invoices of 121.00 and 60.50 with
        // a credit note of 21.50 give 160.00 spent over 2 purchases, an average basket of 80.00.
        const double signedTotal = isCredit(document) ? -amounts.total : amounts.total;
        spent += signedTotal;
        if (!isCredit(document)) {
            ++purchases;
            // An overpaid document counts as 0 here, so its surplus does not hide what is still
            // due on another one.
            unpaid += std::max(0.0, amounts.remaining);
            // A text comparison again; the empty starting value is lower than any date.
            lastDate = std::max(lastDate, date);
        }
        // The first seven characters are the year and month. A document of another year has no key
        // in the series: it counts in the totals above but not in the chart.
        const QString month = date.left(7);
        if (series.contains(month))
            series.insert(month, roundCents(series.value(month).toDouble() + signedTotal));
    }
    const QJsonObject shop = context.data.record(kShops, context.currentShopId());
    const QString shopAddress
        = QStringList { shop.value(u"address"_s).toString(), QString(shop.value(u"postcode"_s).toString() + u' ' + shop.value(u"city"_s).toString()).trimmed() }
              .join(u", "_s);
    // The average is divided only when there is a purchase: with credit notes alone it is 0.0
    // while the total spent is negative. The e-mail and SMS logs are always sent as empty lists,
    // and the last purchase date is null when no purchase counted.
    return QJsonObject {
        { u"stats"_s,
            QJsonObject {
                { u"total_spent"_s, roundCents(spent) },
                { u"average_basket"_s, purchases > 0 ? roundCents(spent / double(purchases)) : 0.0 },
                { u"purchases_count"_s, purchases },
                { u"total_unpaid"_s, roundCents(unpaid) },
                { u"last_purchase_date"_s, lastDate.isEmpty() ? QJsonValue() : QJsonValue(lastDate) },
            } },
        { u"documents"_s, rows },
        { u"emails"_s, QJsonArray() },
        { u"sms_logs"_s, QJsonArray() },
        { u"spending_series"_s, series },
        { u"shop_address"_s, shop.isEmpty() ? QJsonValue() : QJsonValue(shopAddress) },
    };
}

// ---- customers and suppliers alike ----

struct PartyKind {
    // The name of the record collection that the shared handlers read and write.
    QString collection;
    // Also the key of the record in the answers to a creation or change, and the stem of the code
    // field: "customer" gives "customer_code".
    QString single; // "customer" or "supplier"
    // The field by which a document names its party; it drives both the detail page and the check
    // before a deletion.
    QString documentKey; // "customer_id" or "supplier_id"
    // Put before the padded id when a code is generated on creation.
    QString codePrefix;
    QString notFound;
    QString nameMissing;
    QString created;
    QString updated;
    QString deleted;
    // The refusal given when documents still name the party.
    QString linked;
};

const PartyKind& customerKind()
{
    // One instance for the whole run. listParties and deleteParty recognise customers by comparing
    // addresses with this object, so pass the reference on; a copy of it would be treated as a
    // supplier.
    static const PartyKind kind { kCustomers, u"customer"_s, u"customer_id"_s, u"C-"_s, u"Client introuvable."_s, u"Le nom du client est obligatoire."_s,
        u"Client créé."_s, u"Client mis à jour."_s, u"Client supprimé."_s, u"Ce client est lié à des documents et ne peut pas être supprimé."_s };
    return kind;
}

const PartyKind& supplierKind()
{
    static const PartyKind kind { kSuppliers, u"supplier"_s, u"supplier_id"_s, u"F-"_s, u"Fournisseur introuvable."_s,
        u"Le nom du fournisseur est obligatoire."_s, u"Fournisseur créé."_s, u"Fournisseur mis à jour."_s, u"Fournisseur supprimé."_s,
        u"Ce fournisseur est lié à des documents et ne peut pas être supprimé."_s };
    return kind;
}

// The fields searched for both kinds of party and for the customers that can join a group. A
// supplier simply has no "customer_code", and a missing key reads as empty text that does not
// match.
const QStringList& searchedKeys()
{
    static const QStringList keys { u"name"_s, u"company"_s, u"first_name"_s, u"last_name"_s, u"email"_s, u"customer_code"_s, u"supplier_code"_s,
        u"company_identification"_s, u"city"_s };
    return keys;
}

/** The field errors of a party's body; `creating` asks for a name among "name", "company", "first_name", "last_name". */
FormErrors partyErrors(const PartyKind& kind, const QJsonObject& body, bool creating)
{
    FormErrors errors;
    const bool named = !FormChecks::missingText(body, u"name"_s) || !FormChecks::missingText(body, u"company"_s)
        || !FormChecks::missingText(body, u"first_name"_s) || !FormChecks::missingText(body, u"last_name"_s);
    // A creation needs one of the four names. A change is refused only if it blanks "name" and
    // fills none of the others: {"name": ""} fails, {"name": "", "company": "Acme"} passes, and so
    // does a body that leaves the names out.
    if ((creating && !named) || (body.contains(u"name"_s) && FormChecks::missingText(body, u"name"_s) && !named))
        errors.add(u"name"_s, kind.nameMissing);
    // Names are columns of 255 characters.
    for (const QString& key : { u"company"_s, u"first_name"_s, u"last_name"_s }) {
        // A missing key reads as an empty string and passes. The size counts UTF-16 units, so a
        // character outside the basic plane, such as an emoji, takes two.
        if (body.value(key).toString().size() > 255)
            errors.add(key, u"Ce champ ne peut pas dépasser 255 caractères."_s);
    }
    const QJsonValue email = body.value(u"email"_s);
    // The address is optional: null, an empty string or blanks raise no error, which lets a change
    // clear it.
    if (email.isString() && !email.toString().trimmed().isEmpty()) {
        static const QRegularExpression shape(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
        if (!shape.match(email.toString().trimmed()).hasMatch())
            errors.add(u"email"_s, u"L'adresse e-mail n'est pas valide."_s);
    }
    return errors;
}

/** The body's entries that a party may take: everything but the keys the backend owns. */
QJsonObject writable(QJsonObject body)
{
    // Without this a body could give a record another id or move it to another shop. createParty
    // sets "shop_id" and "created_at" itself after this step.
    for (const QString& key : { u"id"_s, u"shop_id"_s, u"created_at"_s })
        body.remove(key);
    return body;
}

Reply listParties(RouteContext& context, const PartyKind& kind)
{
    // Filters, sorts, then cuts the page, in that order, so the page numbers and the "meta" block
    // describe the filtered list.
    const QString search = context.request.queryValue(u"search").trimmed();
    const QString archived = context.request.queryValue(u"archived").trimmed();
    QList<QJsonObject> all;
    for (const QJsonObject& party : context.shopRecords(kind.collection)) {
        if (!matches(party, search, searchedKeys()))
            continue;
        // Without the parameter archived and active parties are both listed. "1" or "true" keeps
        // the archived ones, any other value such as "0" the active ones. A record without the
        // flag counts as active.
        if (!archived.isEmpty() && party.value(u"is_archived"_s).toBool() != (archived == "1"_L1 || archived == "true"_L1))
            continue;
        all.append(partyJson(party));
    }
    sortByName(all);
    // The default page size depends on which of the two shared PartyKind objects was passed, hence
    // the comparison of addresses.
    return Reply::json(page(context, all, u"data"_s, &kind == &customerKind() ? kCustomersPerPage : kSuppliersPerPage));
}

Reply showParty(RouteContext& context, const PartyKind& kind)
{
    // An empty record means that the lookup found nothing; the handlers below use the same test
    // before they read or write.
    const QJsonObject party = context.shopRecord(kind.collection, context.argId(0));
    if (party.isEmpty())
        return Reply::error(404, kind.notFound);
    return Reply::json(QJsonObject { { u"data"_s, partyJson(party) } });
}

Reply createParty(RouteContext& context, const PartyKind& kind)
{
    const QJsonObject body = context.body();
    if (const FormErrors errors = partyErrors(kind, body, true); !errors.isEmpty())
        return errors.reply();
    // The order matters: the keys the backend owns are stripped from the body first and then set
    // here, so the values sent by the client cannot win.
    QJsonObject party = writable(body);
    party.insert(u"shop_id"_s, context.currentShopId());
    // The name is always stored filled in, whichever field it came from: "Ann" and "Lee" without a
    // name store "Ann Lee".
    party.insert(u"name"_s, partyName(party));
    party.insert(u"created_at"_s, nowUtc());
    const qint64 id = context.data.insert(kind.collection, party);
    // The code is built from the id, which exists only after the insert, hence a second write. Id
    // 7 gives "C-0007" for a customer; four digits is a minimum, so 12345 gives "C-12345". A code
    // sent in the body is kept.
    const QString codeKey = kind.single + u"_code"_s;
    if (FormChecks::missingText(party, codeKey))
        context.data.update(kind.collection, id, QJsonObject { { codeKey, QString(kind.codePrefix + u"%1"_s.arg(id, 4, 10, QChar(u'0'))) } });
    // The record is read again for the answer, as `party` has neither its id nor the generated
    // code.
    QJsonObject answer = ack(kind.created);
    answer.insert(kind.single, partyJson(context.data.record(kind.collection, id)));
    return Reply::json(201, answer);
}

Reply updateParty(RouteContext& context, const PartyKind& kind)
{
    const qint64 id = context.argId(0);
    // The existence check comes before the body check, so an unknown id answers 404 even when the
    // body is wrong too.
    if (context.shopRecord(kind.collection, id).isEmpty())
        return Reply::error(404, kind.notFound);
    const QJsonObject body = context.body();
    if (const FormErrors errors = partyErrors(kind, body, false); !errors.isEmpty())
        return errors.reply();
    // Only the entries that were sent go to the store; the full record for the answer is read back
    // afterwards.
    context.data.update(kind.collection, id, writable(body));
    QJsonObject answer = ack(kind.updated);
    answer.insert(kind.single, partyJson(context.data.record(kind.collection, id)));
    return Reply::json(answer);
}

Reply deleteParty(RouteContext& context, const PartyKind& kind)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kind.collection, id).isEmpty())
        return Reply::error(404, kind.notFound);
    // A party that documents name stays: the documents would lose their addressee.
    if (!documentsOf(context, kind.documentKey, id).isEmpty())
        return Reply::json(nack(kind.linked));
    context.data.remove(kind.collection, id);
    // Only customers are in groups. The two kinds have their own ids, so without this test
    // deleting supplier 5 would take customer 5 out of its group.
    if (&kind == &customerKind()) {
        for (const QJsonValue& value : context.data.list(kGroups)) {
            const QJsonObject group = value.toObject();
            QJsonArray members = group.value(u"customer_ids"_s).toArray();
            // Runs from the end so that removing an entry does not shift the ones still to be
            // visited; all occurrences of the id go.
            for (qsizetype i = members.size() - 1; i >= 0; --i) {
                if (members.at(i).toInteger() == id)
                    members.removeAt(i);
            }
            context.data.update(kGroups, group.value(u"id"_s).toInteger(), QJsonObject { { u"customer_ids"_s, members } });
        }
    }
    return Reply::json(ack(kind.deleted));
}

// Checks that the party exists before the figures are computed; otherwise an unknown id would get
// a detail page full of zeros.
Reply partyDetailRoute(RouteContext& context, const PartyKind& kind, const QStringList& countedSlugs)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kind.collection, id).isEmpty())
        return Reply::error(404, kind.notFound);
    return Reply::json(partyDetail(context, kind.documentKey, id, countedSlugs));
}

// ---- customers only ----

Reply verifyPeppol(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject customer = context.shopRecord(kCustomers, id);
    if (customer.isEmpty())
        return Reply::error(404, customerKind().notFound);
    const QString number = customer.value(u"company_identification"_s).toString();
    // Dots, spaces and a country prefix are dropped before the length is checked: "BE
    // 0123.456.789" becomes "0123456789" and passes, "BE 123.456.789" leaves nine digits and is
    // refused.
    const QString digits = QString(number).remove(QRegularExpression(u"\\D"_s));
    if (digits.size() != 10)
        return Reply::json(nack(u"Ce client n'a pas de numéro d'entreprise : son identité Peppol ne peut pas être vérifiée."_s));
    // No directory is consulted: ten digits are enough for a positive answer, which keeps the
    // tests free of the network.
    const QJsonObject peppol {
        { u"enabled"_s, true },
        { u"scheme"_s, u"0208"_s },
        { u"identifier"_s, digits },
        { u"validated_at"_s, nowUtc() },
        { u"has_identity"_s, true },
    };
    // The same result is stored twice, as flat "peppol_" fields and as the nested "peppol" object,
    // so a change to one form has to be made in the other as well.
    context.data.update(kCustomers, id,
        QJsonObject { { u"peppol_enabled"_s, true }, { u"peppol_registered"_s, true }, { u"peppol_scheme"_s, u"0208"_s }, { u"peppol_identifier"_s, digits },
            { u"peppol"_s, peppol } });
    QJsonObject answer = ack(u"Identité Peppol vérifiée."_s);
    answer.insert(u"data"_s, partyJson(context.data.record(kCustomers, id)));
    return Reply::json(answer);
}

/** The year of the query or body; 0 when it is missing or not a plausible year. */
qint64 yearOf(const QJsonValue& value)
{
    // Both ends are included: 2000 and 2100 are accepted, 1999 gives 0. Callers treat 0 as missing
    // and answer with a field error on "year".
    const qint64 year = intOf(value);
    return year >= 2000 && year <= 2100 ? year : 0;
}

// Adds up the rows of one part of the listing. The rows are already rounded to cents; rounding the
// sums again removes the small remainders of binary addition. An empty part gives zeros and a
// count of 0.
QJsonObject listingSection(const QJsonArray& items)
{
    double totalHt = 0.0;
    double totalTva = 0.0;
    for (const QJsonValue& item : items) {
        totalHt += item.toObject().value(u"total_ht"_s).toDouble();
        totalTva += item.toObject().value(u"total_tva"_s).toDouble();
    }
    return QJsonObject { { u"items"_s, items }, { u"total_ht"_s, roundCents(totalHt) }, { u"total_tva"_s, roundCents(totalTva) },
        { u"count"_s, items.size() } };
}

Reply customerListing(RouteContext& context)
{
    // The query holds text; it is wrapped in a JSON value so that yearOf can serve both this route
    // and the e-mail route, whose year comes from a body.
    const qint64 year = yearOf(QJsonValue(context.request.queryValue(u"year")));
    if (year == 0) {
        FormErrors errors;
        errors.add(u"year"_s, u"L'année est obligatoire."_s);
        return errors.reply();
    }
    QList<QJsonObject> customers = context.shopRecords(kCustomers);
    // Sorted before the split, so both the national and the intracom rows come out by name.
    sortByName(customers);
    QJsonArray national;
    QJsonArray intracom;
    for (const QJsonObject& customer : customers) {
        // The listing counts the customers that are businesses: those with a VAT number.
        const QString vatNumber = customer.value(u"company_identification"_s).toString();
        if (vatNumber.isEmpty())
            continue;
        const qint64 customerId = customer.value(u"id"_s).toInteger();
        double totalHt = 0.0;
        double totalTva = 0.0;
        QJsonArray counted;
        for (const QJsonObject& document : documentsOf(context, u"customer_id"_s, customerId)) {
            const QString slug = document.value(u"type_slug"_s).toString();
            // Only invoices and credit notes that are not cancelled count here; receipts, which
            // the customer's detail page does count, are left out. The year is matched on the
            // start of the date text.
            if ((slug != "invoices"_L1 && slug != "credit-notes"_L1) || document.value(u"status"_s).toString() == "cancelled"_L1
                || !document.value(u"date"_s).toString().startsWith(QString::number(year)))
                continue;
            const DocumentAmounts amounts = documentAmounts(document);
            // Credit notes are taken off: an invoice of 1000.00 plus 210.00 tax and a credit note
            // of 200.00 plus 42.00 give 800.00 and 168.00. The documents under the row carry the
            // same signs.
            const double sign = isCredit(document) ? -1.0 : 1.0;
            totalHt += sign * amounts.totalHt;
            totalTva += sign * amounts.totalTax;
            counted.append(QJsonObject { { u"id"_s, document.value(u"id"_s) }, { u"document_number"_s, document.value(u"document_number"_s) },
                { u"date"_s, document.value(u"date"_s) }, { u"total_ht"_s, sign * amounts.totalHt }, { u"total_tva"_s, sign * amounts.totalTax } });
        }
        // The test is on the documents, not on the amount: a customer whose credit notes cancel
        // out its invoices stays in the listing with totals of 0.
        if (counted.isEmpty())
            continue;
        const QJsonObject country = customer.value(u"country"_s).toObject();
        // The country with id 22 is always sent as "BE", whatever code its record holds; for the
        // others the stored code is passed on as it is.
        const QJsonObject row {
            { u"customer_id"_s, customerId },
            { u"customer_code"_s, customer.value(u"customer_code"_s) },
            { u"customer_name"_s, partyName(customer) },
            { u"customer_logo"_s, customer.value(u"logo_url"_s) },
            { u"country"_s, country.value(u"id"_s).toInteger() == 22 ? QJsonValue(u"BE"_s) : country.value(u"code"_s) },
            { u"country_name"_s, country.value(u"name"_s) },
            { u"vat_number"_s, vatNumber },
            { u"total_ht"_s, roundCents(totalHt) },
            { u"total_tva"_s, roundCents(totalTva) },
            { u"doc_count"_s, counted.size() },
            { u"documents"_s, counted },
        };
        (customer.value(u"is_intracom"_s).toBool() ? intracom : national).append(row);
    }
    return Reply::json(QJsonObject { { u"year"_s, year }, { u"national"_s, listingSection(national) }, { u"intracom"_s, listingSection(intracom) } });
}

Reply exportListingByEmail(RouteContext& context)
{
    const QJsonObject body = context.body();
    const qint64 year = yearOf(body.value(u"year"_s));
    if (year == 0) {
        FormErrors errors;
        errors.add(u"year"_s, u"L'année est obligatoire."_s);
        return errors.reply();
    }
    // The recipient is the signed-in user's own address; the body only supplies the year. Nothing
    // is sent from here: the answer just reports the address for the client to show.
    const QString email = context.data.user(context.userId).value(u"email"_s).toString();
    return Reply::json(ack(u"Le listing clients %1 a été envoyé à %2."_s.arg(year).arg(email), QJsonObject { { u"recipient"_s, email } }));
}

// ---- customer groups ----

QList<qint64> memberIds(const QJsonObject& group)
{
    // A group without the array gives an empty list. The ids are returned as stored, without
    // checking that the customers exist.
    QList<qint64> ids;
    for (const QJsonValue& value : group.value(u"customer_ids"_s).toArray())
        ids.append(value.toInteger());
    return ids;
}

// The way back from memberIds, for storing a changed list.
QJsonArray idArray(const QList<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(id);
    return out;
}

/** A group as the API sends it: without its member list, with its member count. */
QJsonObject groupJson(QJsonObject group)
{
    // The count has to be taken before the list is removed on the next line. It counts the stored
    // ids.
    group.insert(u"customers_count"_s, memberIds(group).size());
    group.remove(u"customer_ids"_s);
    return group;
}

/** The group of the current shop with the token (compared exactly); empty when there is none. */
QJsonObject groupByToken(const RouteContext& context, const QString& token)
{
    // The group routes are addressed by token, so each handler starts here and takes the numeric
    // id, needed for writes, from the record it gets back.
    for (const QJsonObject& group : context.shopRecords(kGroups)) {
        if (group.value(u"token"_s).toString() == token)
            return group;
    }
    return {};
}

// One answer for all group routes, with a code that lets a client tell it from other 404 replies.
Reply groupNotFound()
{
    return Reply::error(404, u"Groupe introuvable."_s, u"group_not_found"_s);
}

FormErrors groupErrors(const RouteContext& context, const QJsonObject& body, bool creating, qint64 ownId)
{
    FormErrors errors;
    // A creation must have a name; a change is checked only if it sends one, so a body with just a
    // colour passes.
    if ((creating || body.contains(u"name"_s)) && FormChecks::missingText(body, u"name"_s)) {
        errors.add(u"name"_s, u"Le nom du groupe est obligatoire."_s);
    } else if (body.contains(u"name"_s)) {
        // Compared trimmed and without regard to case, so "vip " clashes with a stored "VIP".
        // groupFields trims in the same way before storing.
        const QString name = body.value(u"name"_s).toString().trimmed();
        for (const QJsonObject& group : context.shopRecords(kGroups)) {
            // `ownId` lets a group be saved under its present name; a creation has no id yet and
            // passes 0.
            if (group.value(u"id"_s).toInteger() != ownId && group.value(u"name"_s).toString().compare(name, Qt::CaseInsensitive) == 0) {
                errors.add(u"name"_s, u"Un groupe porte déjà ce nom."_s);
                break;
            }
        }
    }
    // Only a colour that was sent is checked. The short form "#fff" is refused, and so are null
    // and an empty string, since the key is present.
    if (body.contains(u"color"_s)) {
        static const QRegularExpression hex(u"^#[0-9A-Fa-f]{6}$"_s);
        if (!hex.match(body.value(u"color"_s).toString()).hasMatch())
            errors.add(u"color"_s, u"La couleur doit être au format #RRGGBB."_s);
    }
    return errors;
}

/** The entries of a group's body that the group takes. */
QJsonObject groupFields(const QJsonObject& body)
{
    // A fixed list of accepted keys: a body cannot set the token, the shop or the members. The
    // members change through changeMember, which keeps a customer in one group.
    QJsonObject out;
    for (const QString& key : { u"name"_s, u"color"_s, u"icon"_s, u"description"_s, u"is_active"_s }) {
        if (body.contains(key))
            out.insert(key, key == "name"_L1 ? QJsonValue(body.value(key).toString().trimmed()) : body.value(key));
    }
    return out;
}

Reply listGroups(RouteContext& context)
{
    const QString search = context.request.queryValue(u"search").trimmed();
    QList<QJsonObject> all;
    for (const QJsonObject& group : context.shopRecords(kGroups)) {
        // The search runs on the stored record; groupJson is applied only to the groups that are
        // kept.
        if (matches(group, search, { u"name"_s, u"description"_s }))
            all.append(groupJson(group));
    }
    sortByName(all);
    return Reply::json(page(context, all, u"groups"_s, kGroupsPerPage));
}

Reply showGroup(RouteContext& context)
{
    const QJsonObject group = groupByToken(context, context.args.value(0));
    if (group.isEmpty())
        return groupNotFound();
    return Reply::json(QJsonObject { { u"group"_s, groupJson(group) } });
}

Reply createGroup(RouteContext& context)
{
    const QJsonObject body = context.body();
    if (const FormErrors errors = groupErrors(context, body, true, 0); !errors.isEmpty())
        return errors.reply();
    QJsonObject group = groupFields(body);
    // The defaults apply only to keys that were not sent, so "is_active": false is respected.
    if (!group.contains(u"color"_s))
        group.insert(u"color"_s, u"#6366f1"_s);
    if (!group.contains(u"is_active"_s))
        group.insert(u"is_active"_s, true);
    group.insert(u"shop_id"_s, context.currentShopId());
    // The UUID is written as 32 hexadecimal digits without dashes or braces, and the first 16 are
    // kept. They contain no slash, which the route patterns for the token require.
    group.insert(u"token"_s, QUuid::createUuid().toString(QUuid::Id128).left(16));
    // The group starts empty whatever the body says; customers join through the add-member route.
    group.insert(u"customer_ids"_s, QJsonArray());
    group.insert(u"created_at"_s, nowUtc());
    const qint64 id = context.data.insert(kGroups, group);
    QJsonObject answer = ack(u"Groupe créé."_s);
    answer.insert(u"id"_s, id);
    answer.insert(u"group"_s, groupJson(context.data.record(kGroups, id)));
    return Reply::json(201, answer);
}

Reply updateGroup(RouteContext& context)
{
    const QJsonObject group = groupByToken(context, context.args.value(0));
    if (group.isEmpty())
        return groupNotFound();
    // The group's own id goes to the name check, so that saving it unchanged is not taken for a
    // duplicate. The token is not among the written fields, so the group's address survives a
    // renaming.
    const qint64 id = group.value(u"id"_s).toInteger();
    const QJsonObject body = context.body();
    if (const FormErrors errors = groupErrors(context, body, false, id); !errors.isEmpty())
        return errors.reply();
    context.data.update(kGroups, id, groupFields(body));
    QJsonObject answer = ack(u"Groupe mis à jour."_s);
    answer.insert(u"group"_s, groupJson(context.data.record(kGroups, id)));
    return Reply::json(answer);
}

Reply deleteGroup(RouteContext& context)
{
    const QJsonObject group = groupByToken(context, context.args.value(0));
    if (group.isEmpty())
        return groupNotFound();
    // Membership is stored in the group alone, so removing the record frees its customers and no
    // customer record needs a change.
    context.data.remove(kGroups, group.value(u"id"_s).toInteger());
    return Reply::json(ack(u"Groupe supprimé."_s));
}

/** A customer as a group lists it, with the other group of the shop it belongs to (null when none). */
QJsonObject memberJson(const RouteContext& context, const QJsonObject& customer, qint64 groupId)
{
    const qint64 customerId = customer.value(u"id"_s).toInteger();
    // A default QJsonValue is null, which is what the answer carries when no other group has the
    // customer.
    QJsonValue other;
    for (const QJsonObject& group : context.shopRecords(kGroups)) {
        if (group.value(u"id"_s).toInteger() != groupId && memberIds(group).contains(customerId)) {
            other = QJsonObject { { u"token"_s, group.value(u"token"_s) }, { u"name"_s, group.value(u"name"_s) }, { u"color"_s, group.value(u"color"_s) } };
            // The first match is enough, as changeMember leaves a customer in one group of the
            // shop.
            break;
        }
    }
    return QJsonObject {
        { u"id"_s, customerId },
        { u"name"_s, partyName(customer) },
        { u"company"_s, customer.value(u"company"_s) },
        { u"email"_s, customer.value(u"email"_s) },
        { u"code"_s, customer.value(u"customer_code"_s) },
        { u"avatar"_s, customer.value(u"logo_url"_s) },
        { u"other_group"_s, other },
    };
}

Reply groupMembers(RouteContext& context)
{
    const QJsonObject group = groupByToken(context, context.args.value(0));
    if (group.isEmpty())
        return groupNotFound();
    const qint64 groupId = group.value(u"id"_s).toInteger();
    QList<QJsonObject> customers;
    // An id whose customer is not found is skipped, so the rows can be fewer than the group's
    // "customers_count".
    for (qint64 id : memberIds(group)) {
        if (const QJsonObject customer = context.shopRecord(kCustomers, id); !customer.isEmpty())
            customers.append(customer);
    }
    // The stored order is the order of joining; the answer is sorted by name instead.
    sortByName(customers);
    QJsonArray rows;
    for (const QJsonObject& customer : customers)
        rows.append(memberJson(context, customer, groupId));
    return Reply::json(QJsonObject { { u"data"_s, rows } });
}

Reply searchGroupCustomers(RouteContext& context)
{
    const QJsonObject group = groupByToken(context, context.args.value(0));
    if (group.isEmpty())
        return groupNotFound();
    const qint64 groupId = group.value(u"id"_s).toInteger();
    const QList<qint64> members = memberIds(group);
    const QString search = context.request.queryValue(u"q").trimmed();
    QList<QJsonObject> found;
    // An empty search gives an empty list here, unlike in the list routes, where matches() would
    // let every customer through.
    if (!search.isEmpty()) {
        for (const QJsonObject& customer : context.shopRecords(kCustomers)) {
            // Only members of this group are left out. Members of another group are offered too,
            // and their row names that group in "other_group", since adding them will move them.
            if (!members.contains(customer.value(u"id"_s).toInteger()) && matches(customer, search, searchedKeys()))
                found.append(customer);
        }
    }
    sortByName(found);
    QJsonArray rows;
    // Cut after sorting, so the client gets the first names in alphabetical order and not the
    // first ones stored.
    for (const QJsonObject& customer : found.mid(0, kSearchLimit))
        rows.append(memberJson(context, customer, groupId));
    return Reply::json(QJsonObject { { u"data"_s, rows } });
}

// Adds or removes one customer. For example, customer 7 is in group A [3, 7] and joins group B
// [5]: A becomes [3], B becomes [5, 7], and the answer's count is 2.
Reply changeMember(RouteContext& context, bool adding)
{
    const QJsonObject group = groupByToken(context, context.args.value(0));
    if (group.isEmpty())
        return groupNotFound();
    const qint64 groupId = group.value(u"id"_s).toInteger();
    const qint64 customerId = intOf(context.body().value(u"customer_id"_s));
    // An unknown customer is a field error on "customer_id", as the id comes from the body; the
    // 404 is kept for the group in the path.
    if (context.shopRecord(kCustomers, customerId).isEmpty()) {
        FormErrors errors;
        errors.add(u"customer_id"_s, customerKind().notFound);
        return errors.reply();
    }
    QList<qint64> members = memberIds(group);
    QJsonObject answer;
    // Adding a member twice is acknowledged as a success, while removing a customer that is not a
    // member is refused; neither alters the list.
    if (adding && members.contains(customerId)) {
        answer = ack(u"Ce client fait déjà partie du groupe."_s);
    } else if (!adding && !members.contains(customerId)) {
        answer = nack(u"Ce client ne fait pas partie du groupe."_s);
    } else if (adding) {
        // One group per customer: joining this group leaves the other one.
        for (const QJsonObject& other : context.shopRecords(kGroups)) {
            // removeAll returns how many entries it removed, so a group without the customer is
            // skipped and not written. The test on the id comes first, so this group's own list is
            // not touched in the loop.
            QList<qint64> ids = memberIds(other);
            if (other.value(u"id"_s).toInteger() == groupId || !ids.removeAll(customerId))
                continue;
            context.data.update(kGroups, other.value(u"id"_s).toInteger(), QJsonObject { { u"customer_ids"_s, idArray(ids) } });
        }
        members.append(customerId);
        answer = ack(u"Client ajouté au groupe."_s);
    } else {
        members.removeAll(customerId);
        answer = ack(u"Client retiré du groupe."_s);
    }
    // Reached by all four branches; where nothing changed, the same list is written back. The
    // count is that of the list just stored.
    context.data.update(kGroups, groupId, QJsonObject { { u"customer_ids"_s, idArray(members) } });
    answer.insert(u"count"_s, members.size());
    return Reply::json(answer);
}

} // namespace PartiesRoutes
} // namespace

// Binds each path to its handler. The parts in brackets become the route arguments in order: the
// handlers read an id with argId(0) and a group token with args.value(0).
void registerRoutes_parties(BackendRouter& router)
{
    using namespace PartiesRoutes;
    // The types that count as spending on each detail page. The lambdas capture these lists by
    // copy, because they run after this function has returned and its locals are gone.
    const QStringList salesSlugs { u"invoices"_s, u"receipts"_s };
    const QStringList purchaseSlugs { u"purchases"_s };

    router.get(u"/customers"_s, [](RouteContext& c) { return listParties(c, customerKind()); });
    router.post(u"/customers"_s, [](RouteContext& c) { return createParty(c, customerKind()); });
    // "listing" cannot be taken for an id, as the id pattern accepts digits only.
    router.get(u"/customers/listing"_s, customerListing);
    router.post(u"/customers/listing/export-email"_s, exportListingByEmail);
    router.get(u"/customers/(\\d+)"_s, [](RouteContext& c) { return showParty(c, customerKind()); });
    router.put(u"/customers/(\\d+)"_s, [](RouteContext& c) { return updateParty(c, customerKind()); });
    router.del(u"/customers/(\\d+)"_s, [](RouteContext& c) { return deleteParty(c, customerKind()); });
    router.get(u"/customers/(\\d+)/detail"_s, [salesSlugs](RouteContext& c) { return partyDetailRoute(c, customerKind(), salesSlugs); });
    router.post(u"/customers/(\\d+)/peppol/verify"_s, verifyPeppol);

    router.get(u"/suppliers"_s, [](RouteContext& c) { return listParties(c, supplierKind()); });
    router.post(u"/suppliers"_s, [](RouteContext& c) { return createParty(c, supplierKind()); });
    router.get(u"/suppliers/(\\d+)"_s, [](RouteContext& c) { return showParty(c, supplierKind()); });
    router.put(u"/suppliers/(\\d+)"_s, [](RouteContext& c) { return updateParty(c, supplierKind()); });
    router.del(u"/suppliers/(\\d+)"_s, [](RouteContext& c) { return deleteParty(c, supplierKind()); });
    router.get(u"/suppliers/(\\d+)/detail"_s, [purchaseSlugs](RouteContext& c) { return partyDetailRoute(c, supplierKind(), purchaseSlugs); });

    router.get(u"/customer-groups"_s, listGroups);
    router.post(u"/customer-groups"_s, createGroup);
    // The token pattern stops at a slash, so it cannot swallow "/members" or another ending.
    router.get(u"/customer-groups/([^/]+)"_s, showGroup);
    router.put(u"/customer-groups/([^/]+)"_s, updateGroup);
    router.del(u"/customer-groups/([^/]+)"_s, deleteGroup);
    router.get(u"/customer-groups/([^/]+)/members"_s, groupMembers);
    router.get(u"/customer-groups/([^/]+)/search-customers"_s, searchGroupCustomers);
    // Both routes share changeMember; the flag chooses between joining and leaving.
    router.post(u"/customer-groups/([^/]+)/add-member"_s, [](RouteContext& c) { return changeMember(c, true); });
    router.post(u"/customer-groups/([^/]+)/remove-member"_s, [](RouteContext& c) { return changeMember(c, false); });
}
