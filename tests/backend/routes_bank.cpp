// Bank synchronisation routes: the synchronisation state of the signed-in user's current shop (the
// first demo shop has two synchronised accounts and their bank lines, the second none), the lines'
// justification, links to documents and attachments, bank connections, the bank directory and the
// backend's own identification of an IBAN's bank.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QJsonArray>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace BankRoutes {

const QString kLines = u"bank_sync_transactions"_s;
// A link is recorded twice, as a row here and as the document fields on the line, and the two must
// change together: linkLine writes both, while unlinkTransaction and deleteBankLink see to both
// when a link goes.
const QString kLinks = u"bank_links"_s;

Reply txNotFound()
{
    return Reply::error(404, u"Transaction bancaire introuvable."_s, u"bank_tx_not_found"_s);
}

Reply documentNotFound()
{
    return Reply::error(404, u"Document introuvable."_s, u"document_not_found"_s);
}

// A refusal by a rule of the bank area, for a request that is well formed. It is sent as an
// ordinary JSON answer with success false, unlike the 404 of a record that is not found.
Reply refused(const QString& message)
{
    return Reply::json(QJsonObject { { u"success"_s, false }, { u"message"_s, message } });
}

// One of three marks is enough: a linked document, a reason in label, or a VAT declaration. Null,
// absent and empty text count as no mark. Uploaded files and suggestions play no part.
bool isJustified(const QJsonObject& line)
{
    const auto present = [&line](const char16_t* key) {
        const QJsonValue value = line.value(QString::fromUtf16(key));
        return !value.isNull() && !value.isUndefined() && !(value.isString() && value.toString().isEmpty());
    };
    return present(u"document_id") || present(u"label") || present(u"vat_declaration_id");
}

QJsonObject lineJson(const QJsonObject& line)
{
    QJsonObject out = line;
    out.remove(u"shop_id"_s);
    // The flag is worked out from the stored line at each read, so it cannot drift from the fields
    // it rests on.
    out.insert(u"justified"_s, isJustified(line));
    return out;
}

// ---- documents, as the bank area sees them ----

QString partyName(RouteContext& context, const QJsonObject& document)
{
    // The customer is taken when the document has one, otherwise the supplier. A party without a
    // name gives an empty text.
    const qint64 customerId = document.value(u"customer_id"_s).toInteger();
    const qint64 supplierId = document.value(u"supplier_id"_s).toInteger();
    const QJsonObject party = customerId ? context.data.record(u"customers"_s, customerId) : context.data.record(u"suppliers"_s, supplierId);
    return party.value(u"name"_s).toString();
}

double documentTotal(const QJsonObject& document)
{
    double total = 0.0;
    for (const QJsonValue& value : document.value(u"items"_s).toArray()) {
        const QJsonObject item = value.toObject();
        // Discount and tax are percentages. A quantity of 2 at 50 with a discount of 10 and a tax
        // of 21 gives 90 net and 108.90 in total. The cents are rounded once, on the sum, and not
        // for each item.
        const double net = item.value(u"quantity"_s).toDouble() * item.value(u"sale_price"_s).toDouble() * (1.0 - item.value(u"discount"_s).toDouble() / 100.0);
        total += net * (1.0 + item.value(u"tax_rate"_s).toDouble() / 100.0);
    }
    return roundCents(total);
}

double documentRemaining(RouteContext& context, const QJsonObject& document)
{
    double paid = 0.0;
    for (const QJsonValue& value : document.value(u"transactions"_s).toArray())
        paid += value.toObject().value(u"amount_paid"_s).toDouble();
    // Bank links made here count as payments as well, but only those not already recorded as a payment.
    for (const QJsonObject& link : context.shopRecords(kLinks)) {
        // A link without the counted flag is taken as not counted. linkLine sets it, so each link
        // made here lowers what is owed: a total of 121 with 50 paid and a link of 40 leaves 31.
        if (link.value(u"document_id"_s).toInteger() == document.value(u"id"_s).toInteger() && link.value(u"counted"_s).toBool())
            paid += link.value(u"amount"_s).toDouble();
    }
    // An overpaid document owes 0 and never a negative amount, which the callers rely on when they
    // take the smaller of this and the line's amount.
    return std::max(0.0, roundCents(documentTotal(document) - paid));
}

QJsonObject documentBrief(RouteContext& context, const QJsonObject& document)
{
    return QJsonObject {
        { u"id"_s, document.value(u"id"_s) },
        { u"type"_s, u"document"_s },
        { u"document_number"_s, document.value(u"document_number"_s) },
        { u"document_type_id"_s, document.value(u"document_type_id"_s) },
        { u"date"_s, document.value(u"date"_s) },
        { u"party"_s, partyName(context, document) },
        { u"total"_s, documentTotal(document) },
        { u"remaining"_s, documentRemaining(context, document) },
    };
}

/** Whether a document can take a bank line of that sign: payments in for sales invoices and receipts, out for purchases. */
bool fitsLine(const QJsonObject& document, double amount)
{
    if (document.value(u"status"_s).toString() == u"cancelled"_s)
        return false;
    const qint64 type = document.value(u"document_type_id"_s).toInteger();
    // A negative line is money going out and takes a supplier's document of type 7. Zero or more
    // takes a customer's document of type 1 or 2. linkCandidate captions these types Achat, Ticket
    // and Facture.
    if (amount < 0)
        return document.value(u"supplier_id"_s).toInteger() != 0 && type == 7;
    return document.value(u"customer_id"_s).toInteger() != 0 && (type == 1 || type == 2);
}

/** Links the line to the document: a bank link, and the line's document fields. */
QJsonObject linkLine(RouteContext& context, QJsonObject line, const QJsonObject& document, double amount)
{
    QJsonObject link { { u"shop_id"_s, context.currentShopId() }, { u"tx_id"_s, line.value(u"id"_s) }, { u"document_id"_s, document.value(u"id"_s) },
        { u"amount"_s, roundCents(amount) }, { u"counted"_s, true }, { u"created_at"_s, u"2026-12-15T10:00:00.000000Z"_s } };
    // The id exists only after the insert, so it is added to the local copy for the answer.
    // shop_id and counted are removed from that copy further down, again after the insert, so the
    // stored row keeps them.
    const qint64 linkId = context.data.insert(kLinks, link);
    link.insert(u"id"_s, linkId);
    // Linking also drops the pending suggestion and marks the line as read. A second document
    // overwrites these fields, so the line names the last one linked while a link row remains for
    // each.
    context.data.update(kLines, line.value(u"id"_s).toInteger(),
        QJsonObject { { u"document_id"_s, document.value(u"id"_s) }, { u"document_number"_s, document.value(u"document_number"_s) },
            { u"suggested_document_id"_s, QJsonValue::Null }, { u"is_read"_s, true } });
    link.remove(u"shop_id"_s);
    link.remove(u"counted"_s);
    return link;
}

/** What the line's bank links already cover. */
double linkedAmount(RouteContext& context, const QJsonObject& line)
{
    double linked = 0.0;
    // The ids are compared as JSON values, type included. linkLine copies the line's id into tx_id
    // unchanged, which is what makes them match.
    for (const QJsonObject& link : context.shopRecords(kLinks))
        if (link.value(u"tx_id"_s) == line.value(u"id"_s))
            linked += link.value(u"amount"_s).toDouble();
    return roundCents(linked);
}

void clearLineLink(RouteContext& context, qint64 lineId)
{
    // Only the document fields are cleared. A reason or a VAT declaration on the line stays, and
    // the line then remains justified by it.
    context.data.update(kLines, lineId, QJsonObject { { u"document_id"_s, QJsonValue::Null }, { u"document_number"_s, QJsonValue::Null } });
}

/** A positive amount sent as a number or as a text with a decimal point; absent otherwise. */
std::optional<double> positiveAmount(const QJsonValue& value)
{
    double amount = 0.0;
    if (value.isDouble()) {
        amount = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        amount = value.toString().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Texts such as "inf" and "nan" are parsed without a failure, hence the isfinite test. Zero is
    // refused as well, so a result that is present is above 0.
    if (!std::isfinite(amount) || amount <= 0.0)
        return std::nullopt;
    return amount;
}

// ---- status and lines ----

/** The document type's name, as the bank screens caption a linked document. */
QString documentTypeName(RouteContext& context, const QJsonObject& document)
{
    const QJsonObject type = context.data.record(u"document_types"_s, document.value(u"document_type_id"_s).toInteger());
    // A type that is unknown or has no name is captioned "Document".
    return type.value(u"name"_s).toString(u"Document"_s);
}

/**
 * A line as the bank pages read it: the stored keys, then the counterpart, the remaining part, the read and suggested
 * marks, the links of the five kinds (uploaded files first, as documents), the operation and the account's bank.
 */
QJsonObject syncLineJson(RouteContext& context, const QJsonObject& line, const QJsonArray& accounts)
{
    // Starts from all the stored keys, so what follows either adds a key the pages read or
    // replaces a stored one such as attachments.
    QJsonObject out = lineJson(line);
    const qint64 id = line.value(u"id"_s).toInteger();
    const double amount = line.value(u"amount"_s).toDouble();
    // The stored names stay beside the added ones, with the same values: counterparty is also sent
    // as counterpart, and label as justification.
    out.insert(u"counterpart"_s, line.value(u"counterparty"_s));
    out.insert(u"counterpart_iban"_s, line.value(u"counterparty_iban"_s));
    // A line without an is_read flag counts as read. status, transactions and markRead use the
    // same default, and all four must agree or the unread counts would not fit the rows shown.
    out.insert(u"unread"_s, !line.value(u"is_read"_s).toBool(true));
    out.insert(u"justification"_s, line.value(u"label"_s));
    // The mark shows only while the line is unjustified. A line given a reason keeps its stored
    // suggestion, but the pages no longer see it as suggested.
    out.insert(u"suggested"_s, line.value(u"suggested_document_id"_s).toInteger() != 0 && !isJustified(line));
    // The bank's wording is composed only for a line that has none. An amount of -50 to "Garage"
    // with the communication "F12" gives "PAIEMENT EN FAVEUR DE GARAGE COMMUNICATION : F12".
    if (!line.contains(u"raw_label"_s)) {
        const QString communication = line.value(u"communication"_s).toString();
        out.insert(u"raw_label"_s,
            QString((amount < 0 ? u"PAIEMENT EN FAVEUR DE "_s : u"VIREMENT EN VOTRE FAVEUR DE "_s) + line.value(u"counterparty"_s).toString().toUpper()
                + (communication.isEmpty() ? QString() : u" COMMUNICATION : "_s + communication)));
    }
    // Operation and badge are added as a pair, so a line that stores its own operation is expected
    // to bring its own badge too. An amount of 0 is shown as incoming, in line with fitsLine.
    if (!line.contains(u"operation"_s)) {
        out.insert(u"operation"_s, amount < 0 ? u"Virement émis"_s : u"Virement reçu"_s);
        out.insert(u"operation_badge"_s,
            QJsonObject {
                { u"hex"_s, amount < 0 ? u"#EF4444"_s : u"#059669"_s }, { u"icon"_s, amount < 0 ? u"ri-arrow-up-line"_s : u"ri-arrow-down-line"_s } });
    }
    QJsonArray attachments;
    // Adds up what files, links and a declaration account for; the remaining part at the end is
    // the line's amount less this sum.
    double covered = 0.0;
    for (const QJsonValue& value : line.value(u"attachments"_s).toArray()) {
        QJsonObject file = value.toObject();
        // attachFile stores only an id, a name and a size. Such a file is given the shape of a
        // document link here, with the line's full amount, so one upload brings the remaining part
        // to 0 in this answer although isJustified does not count it.
        if (!file.contains(u"kind"_s)) {
            file.insert(u"kind"_s, u"document"_s);
            file.insert(u"label"_s, file.value(u"name"_s));
            file.insert(u"type"_s, u"Justificatif"_s);
            file.insert(u"amount"_s, std::abs(amount));
        }
        covered += file.value(u"amount"_s).toDouble();
        attachments.append(file);
    }
    for (const QJsonObject& link : context.shopRecords(kLinks)) {
        if (link.value(u"tx_id"_s).toInteger() != id)
            continue;
        // The link row holds only ids and an amount, so the number and the type are read from the
        // document. If that is not found, the link is still listed, with its own amount and the
        // caption "Document".
        const QJsonObject document = context.shopRecord(u"documents"_s, link.value(u"document_id"_s).toInteger());
        attachments.append(
            QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, link.value(u"document_id"_s) }, { u"label"_s, document.value(u"document_number"_s) },
                { u"type"_s, documentTypeName(context, document) }, { u"amount"_s, link.value(u"amount"_s) } });
        covered += link.value(u"amount"_s).toDouble();
    }
    const qint64 declarationId = line.value(u"vat_declaration_id"_s).toInteger();
    if (declarationId != 0) {
        const QJsonObject declaration = context.shopRecord(u"bank_vat_declarations"_s, declarationId);
        attachments.append(QJsonObject { { u"kind"_s, u"vat_declaration"_s }, { u"id"_s, declarationId }, { u"label"_s, declaration.value(u"period"_s) },
            { u"type"_s, u"Déclaration TVA"_s }, { u"amount"_s, std::abs(amount) } });
        // A line justified by a declaration counts as covered in full, whatever its vat_amount.
        covered += std::abs(amount);
    }
    // A document link made before the links were recorded (the line's own document fields) covers the whole line.
    if (attachments.isEmpty() && line.value(u"document_id"_s).toInteger() != 0) {
        attachments.append(QJsonObject { { u"kind"_s, u"document"_s }, { u"id"_s, line.value(u"document_id"_s) },
            { u"label"_s, line.value(u"document_number"_s) }, { u"type"_s, u"Document"_s }, { u"amount"_s, std::abs(amount) } });
        covered = std::abs(amount);
    }
    out.insert(u"attachments"_s, attachments);
    // The covered sum can exceed the line. An amount of 100 with an uploaded file and a link of 60
    // has 160 covered, and the floor turns the -60 into 0.
    out.insert(u"remaining"_s, std::max(0.0, roundCents(std::abs(amount) - covered)));
    const QString token = line.value(u"account_token"_s).toString();
    // The line finds its account by token; without a match the colour, logo and IBAN digits are
    // simply absent. The account's own colour and logo win over those of the bank, and a bank name
    // already on the line is kept.
    for (const QJsonValue& value : accounts) {
        const QJsonObject account = value.toObject();
        if (account.value(u"token"_s).toString() != token)
            continue;
        const QString iban = account.value(u"iban"_s).toString();
        out.insert(u"bank_bg"_s, account.value(u"bg_color"_s).isString() ? account.value(u"bg_color"_s) : account.value(u"bank_bg_color"_s));
        out.insert(u"bank_icon"_s, account.value(u"icon_png"_s).isString() ? account.value(u"icon_png"_s) : account.value(u"bank_image"_s));
        out.insert(u"iban_last4"_s, iban.right(4));
        if (!out.value(u"bank_name"_s).isString())
            out.insert(u"bank_name"_s, account.value(u"bank_name"_s));
    }
    return out;
}

Reply status(RouteContext& context)
{
    QJsonObject state = context.data.record(u"bank_sync_shops"_s, context.currentShopId());
    if (state.isEmpty()) {
        // A shop the data set says nothing about: synchronisation offered, nothing linked yet.
        state = QJsonObject { { u"installed"_s, true }, { u"available"_s, true }, { u"linked"_s, false }, { u"expired_banks"_s, QJsonArray() },
            { u"accounts"_s, QJsonArray() }, { u"balance_total"_s, QJsonValue::Null }, { u"balance_at"_s, QJsonValue::Null },
            { u"last_synced_at"_s, QJsonValue::Null }, { u"unread_count"_s, 0 } };
    }
    // The unread counts follow the lines, so that marking them read shows here.
    const QList<QJsonObject> lines = context.shopRecords(kLines);
    // A shop without lines keeps the counts stored in its state. With lines they are counted anew
    // for each account, and the shop's figure is the sum over the listed accounts.
    if (!lines.isEmpty()) {
        QJsonArray accounts;
        qint64 total = 0;
        for (const QJsonValue& value : state.value(u"accounts"_s).toArray()) {
            QJsonObject account = value.toObject();
            const qint64 unread = std::count_if(lines.begin(), lines.end(), [&account](const QJsonObject& line) {
                return line.value(u"account_id"_s) == account.value(u"id"_s) && !line.value(u"is_read"_s).toBool(true);
            });
            account.insert(u"unread"_s, unread);
            // The bank pages read the account's own colour and logo keys.
            if (!account.contains(u"bg_color"_s))
                account.insert(u"bg_color"_s, account.value(u"bank_bg_color"_s));
            if (!account.contains(u"icon_png"_s))
                account.insert(u"icon_png"_s, account.value(u"bank_image"_s));
            total += unread;
            accounts.append(account);
        }
        state.insert(u"accounts"_s, accounts);
        state.insert(u"unread_count"_s, total);
    }
    // The total is what the accounts listed add up to, an overdrawn one included.
    const std::optional<double> balance = accountsBalance(state);
    // When accountsBalance gives nothing the total is null and not 0, so an unknown balance stays
    // distinct from a balance of zero.
    state.insert(u"balance_total"_s, balance ? QJsonValue(*balance) : QJsonValue(QJsonValue::Null));
    state.remove(u"id"_s);
    state.insert(u"success"_s, true);
    return Reply::json(state);
}

Reply transactions(RouteContext& context)
{
    const RecordedRequest& request = context.request;
    const QString account = request.queryValue(u"account");
    const QString from = request.queryValue(u"from");
    const QString to = request.queryValue(u"to");
    const QString q = request.queryValue(u"q").trimmed();
    const bool unreadOnly = request.queryValue(u"unread") == u"1"_s;

    QList<QJsonObject> rows;
    for (const QJsonObject& line : context.shopRecords(kLines)) {
        const QString date = line.value(u"date"_s).toString();
        if (!account.isEmpty() && line.value(u"account_token"_s).toString() != account)
            continue;
        // Dates are compared as text, which gives the right order only while all are written year
        // first with a fixed width, as in 2026-12-15. Both bounds are included.
        if ((!from.isEmpty() && date < from) || (!to.isEmpty() && date > to))
            continue;
        if (unreadOnly && line.value(u"is_read"_s).toBool(true))
            continue;
        if (!q.isEmpty()) {
            // The amount joins the searched text with two decimals and a point, so "49.9" finds
            // 49.90 while "49,90" does not match the amount. The spaces keep the end of one field
            // from running into the next.
            const QString haystack = line.value(u"counterparty"_s).toString() + u' ' + line.value(u"communication"_s).toString() + u' '
                + line.value(u"document_number"_s).toString() + u' ' + QString::number(line.value(u"amount"_s).toDouble(), 'f', 2);
            if (!haystack.contains(q, Qt::CaseInsensitive))
                continue;
        }
        rows.append(line);
    }
    // Newest first, then the higher id: the keys read once and the dates ranked among the few distinct ones, so that
    // the sort of a year of lines compares numbers, not strings.
    QStringList dates;
    dates.reserve(rows.size());
    QHash<QString, qsizetype> rank;
    for (const QJsonObject& row : std::as_const(rows)) {
        dates.append(row.value(u"date"_s).toString());
        // The 0 is a placeholder: at this point the hash only serves to keep each date once. The
        // dates 2026-03-03, 2026-03-01 and 2026-03-03 leave two keys, and the loop below ranks
        // them 1 and 0.
        rank.insert(dates.last(), 0);
    }
    QStringList distinct = rank.keys();
    std::sort(distinct.begin(), distinct.end());
    for (qsizetype i = 0; i < distinct.size(); ++i)
        rank[distinct.at(i)] = i;
    struct Key {
        qsizetype date; // the date's rank among the distinct dates
        qint64 id;
        // Index into rows in their filtered order, which picks the full record once the keys are
        // sorted. rows must not change in between.
        qsizetype row;
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        keys.push_back({ rank.value(dates.at(i)), rows.at(i).value(u"id"_s).toInteger(), i });
    // Both comparisons go downwards. As long as ids are distinct no two keys are equal, so the
    // order is the same at each call and pages do not overlap, although std::sort is not stable.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.date != b.date ? a.date > b.date : a.id > b.id; });
    QList<QJsonObject> sorted;
    sorted.reserve(rows.size());
    for (const Key& key : keys)
        sorted.append(rows.at(key.row));
    rows = std::move(sorted);
    // The page size is 100 unless the client asks for another, and at most 500. The slice is made
    // from the filtered rows, so the totals describe the search and not the whole shop.
    const PageSlice slice = PageSlice::of(rows.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 100), 500));
    const QJsonArray accounts = context.data.record(u"bank_sync_shops"_s, context.currentShopId()).value(u"accounts"_s).toArray();
    const QJsonObject meta = slice.meta();
    return Reply::json(QJsonObject { { u"success"_s, true },
        { u"transactions"_s, slice.rows(rows, [&](const QJsonObject& line) { return syncLineJson(context, line, accounts); }) }, { u"meta"_s, meta },
        { u"last"_s, meta.value(u"last_page"_s) }, { u"total"_s, meta.value(u"total"_s) } });
}

// ---- justification ----

Reply vatOptions(RouteContext& context)
{
    QJsonObject balance = context.data.record(u"bank_vat_balances"_s, context.currentShopId());
    balance.remove(u"id"_s);
    QJsonArray declarations;
    for (const QJsonObject& declaration : context.shopRecords(u"bank_vat_declarations"_s)) {
        if (declaration.value(u"status"_s).toString() == u"paid"_s)
            continue;
        QJsonObject out = declaration;
        out.remove(u"shop_id"_s);
        // The keys the justification modal reads: the period's label, what is still owed and whether it is paid.
        out.insert(u"periode"_s, declaration.value(u"label"_s).toString(declaration.value(u"period"_s).toString()));
        // The full amount is given as owed, because a declaration is either paid or not:
        // justifyVat sets it to paid whatever sum was sent, and paid ones were skipped above.
        out.insert(u"reste"_s, declaration.value(u"amount"_s).toDouble());
        out.insert(u"payee"_s, false);
        declarations.append(out);
    }
    // A shop without a balance record gets the four figures as zeros.
    return Reply::json(QJsonObject { { u"success"_s, true },
        { u"solde"_s, balance.isEmpty() ? QJsonObject { { u"du"_s, 0 }, { u"credit"_s, 0 }, { u"regle"_s, 0 }, { u"solde"_s, 0 } } : balance },
        { u"declarations"_s, declarations } });
}

Reply justifyVat(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonObject line = context.shopRecord(kLines, intOf(body.value(u"tx_id"_s)));
    if (line.isEmpty())
        return txNotFound();
    FormErrors errors;
    const QString mode = body.value(u"mode"_s).toString();
    if (mode != u"solde"_s && mode != u"declaration"_s)
        errors.add(u"mode"_s, u"Le mode doit être « solde » ou « declaration »."_s);
    // The montant is read only when it comes as text; a JSON number is treated as missing.
    // amende_interets has no such condition and may be either.
    const std::optional<double> amount = body.value(u"montant"_s).isString() ? positiveAmount(body.value(u"montant"_s)) : std::nullopt;
    if (!amount)
        errors.add(u"montant"_s, u"Le montant est obligatoire."_s);
    QJsonObject declaration;
    if (mode == u"declaration"_s) {
        // The declaration is searched among those of the current shop, so one of another shop is
        // reported as not found. In "solde" mode the object stays empty, which the code below uses
        // to tell the modes apart.
        declaration = context.shopRecord(u"bank_vat_declarations"_s, intOf(body.value(u"declaration_id"_s)));
        if (declaration.isEmpty())
            errors.add(u"declaration_id"_s, u"La déclaration TVA est introuvable."_s);
    }
    // Penalties are optional but checked when sent, so a zero or an unreadable text is an error
    // and is not passed over.
    if (body.contains(u"amende_interets"_s) && !positiveAmount(body.value(u"amende_interets"_s)))
        errors.add(u"amende_interets"_s, u"Le montant des amendes et intérêts est invalide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    if (isJustified(line))
        return refused(u"Cette transaction est déjà justifiée."_s);

    // The amount can be dereferenced here: a missing one added an error, and the route has already
    // returned.
    QJsonObject changes { { u"vat_mode"_s, mode }, { u"vat_amount"_s, *amount }, { u"is_read"_s, true } };
    // With a declaration, its id justifies the line, and its paid status takes it out of
    // vatOptions. Without one there is no such id, so the label written in the other branch is
    // what makes isJustified true.
    if (!declaration.isEmpty()) {
        changes.insert(u"vat_declaration_id"_s, declaration.value(u"id"_s));
        context.data.update(u"bank_vat_declarations"_s, declaration.value(u"id"_s).toInteger(), QJsonObject { { u"status"_s, u"paid"_s } });
    } else {
        changes.insert(u"label"_s, u"Paiement TVA"_s);
    }
    if (const std::optional<double> penalties = positiveAmount(body.value(u"amende_interets"_s)))
        changes.insert(u"vat_penalties"_s, *penalties);
    context.data.update(kLines, line.value(u"id"_s).toInteger(), changes);
    return Reply::json(ack(u"Paiement TVA enregistré."_s));
}

Reply justify(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonObject line = context.shopRecord(kLines, intOf(body.value(u"tx_id"_s)));
    if (line.isEmpty())
        return txNotFound();
    // The empty label removes the line's reason.
    if (body.value(u"label"_s).isString() && body.value(u"label"_s).toString().isEmpty()) {
        // A line held only by a document or a declaration has no label and is refused here. Those
        // marks are removed through unlinkTransaction.
        if (line.value(u"label"_s).toString().isEmpty())
            return refused(u"Cette transaction n'a pas de motif."_s);
        context.data.update(kLines, line.value(u"id"_s).toInteger(), QJsonObject { { u"label"_s, QJsonValue::Null } });
        return Reply::json(ack(u"Justification retirée."_s));
    }
    // The exactly empty text was dealt with above, where it removes the reason. An absent label or
    // one made of spaces comes here instead.
    if (FormChecks::missingText(body, u"label"_s)) {
        FormErrors errors;
        errors.add(u"label"_s, u"Le libellé est obligatoire."_s);
        return errors.reply();
    }
    // A reason is not overwritten: the old one has to be removed first, with the empty label.
    if (isJustified(line))
        return refused(u"Cette transaction est déjà justifiée."_s);
    context.data.update(
        kLines, line.value(u"id"_s).toInteger(), QJsonObject { { u"label"_s, body.value(u"label"_s).toString().trimmed() }, { u"is_read"_s, true } });
    return Reply::json(ack(u"Transaction justifiée."_s));
}

// ---- linking and review ----

/** An amount as the link answers show it: two decimals with a comma, and the euro sign. */
QString bankMoneyText(double value)
{
    // Formats 1234.5 as "1234,50 €", without a thousands separator. The search in linkOptions runs
    // on this text, so a change of format also changes what users can find.
    return QString::number(value, 'f', 2).replace(u'.', u',') + u" €"_s;
}

/** A document as a link candidate: display texts, what it still owes, the exact amount mark, its colours and icon. */
QJsonObject linkCandidate(RouteContext& context, const QJsonObject& document, double lineAmount)
{
    const qint64 type = document.value(u"document_type_id"_s).toInteger();
    struct Look {
        QString label;
        QString color;
        QString icon;
    };
    // The table is static and so built once. A type not listed gets the caption "Document" and no
    // colour or icon.
    static const QHash<qint64, Look> looks {
        { 1, { u"Ticket"_s, u"bg-sky-100 text-sky-700"_s, u"ri-receipt-line"_s } },
        { 2, { u"Facture"_s, u"bg-indigo-100 text-indigo-700"_s, u"ri-file-list-3-line"_s } },
        { 4, { u"Bon de commande"_s, u"bg-emerald-100 text-emerald-700"_s, u"ri-draft-line"_s } },
        { 5, { u"Note de crédit"_s, u"bg-rose-100 text-rose-700"_s, u"ri-arrow-go-back-line"_s } },
        { 7, { u"Achat"_s, u"bg-amber-100 text-amber-700"_s, u"ri-shopping-cart-line"_s } },
    };
    const Look look = looks.value(type, { u"Document"_s, QString(), QString() });
    const double total = documentTotal(document);
    const double remaining = documentRemaining(context, document);
    // The total and the remaining part are texts for display; remaining_value keeps the number
    // that linkOptions sorts on. The match mark allows for half a cent, since the amounts are
    // doubles: a line of -121 matches a document that still owes 121.
    return QJsonObject {
        { u"id"_s, document.value(u"id"_s) },
        { u"label"_s, document.value(u"document_number"_s) },
        { u"type"_s, look.label },
        { u"document_type_id"_s, type },
        { u"party"_s, partyName(context, document) },
        { u"date"_s, document.value(u"date"_s) },
        { u"total"_s, bankMoneyText(total) },
        { u"remaining"_s, bankMoneyText(remaining) },
        { u"remaining_value"_s, remaining },
        { u"match"_s, std::abs(remaining - std::abs(lineAmount)) < 0.005 },
        { u"color"_s, look.color },
        { u"icon"_s, look.icon },
    };
}

Reply linkOptions(RouteContext& context)
{
    const qint64 lineId = context.request.queryValue(u"tx").toLongLong();
    // toLongLong gives 0 for an absent or non-numeric tx, so those cases and negative ids share
    // one error.
    if (lineId <= 0) {
        FormErrors errors;
        errors.add(u"tx"_s, u"La transaction est obligatoire."_s);
        return errors.reply();
    }
    const QJsonObject line = context.shopRecord(kLines, lineId);
    if (line.isEmpty())
        return txNotFound();
    const QString q = context.request.queryValue(u"q").trimmed();
    // An absent or unreadable dt gives 0, which stands for no filter on the type.
    const qint64 typeId = context.request.queryValue(u"dt").toLongLong();
    const double amount = line.value(u"amount"_s).toDouble();

    QList<QJsonObject> candidates;
    for (const QJsonObject& document : context.shopRecords(u"documents"_s)) {
        if (!fitsLine(document, amount) || (typeId != 0 && document.value(u"document_type_id"_s).toInteger() != typeId))
            continue;
        const QJsonObject candidate = linkCandidate(context, document, amount);
        // The number and the party are searched without regard to case, the total as it is
        // displayed: "121,0" finds "121,00 €" and "121.00" does not.
        if (!q.isEmpty() && !candidate.value(u"label"_s).toString().contains(q, Qt::CaseInsensitive)
            && !candidate.value(u"party"_s).toString().contains(q, Qt::CaseInsensitive) && !candidate.value(u"total"_s).toString().contains(q))
            continue;
        candidates.append(candidate);
    }
    // The closest amounts first; settled documents last.
    std::stable_sort(candidates.begin(), candidates.end(), [amount](const QJsonObject& a, const QJsonObject& b) {
        const double ra = a.value(u"remaining_value"_s).toDouble();
        const double rb = b.value(u"remaining_value"_s).toDouble();
        // When just one of the two is settled, the other goes first. Otherwise the distance to the
        // line's amount decides: for a line of 100, a document owing 98 comes before one owing
        // 105, with distances 2 and 5. Equal distances keep the order in which the documents were
        // found.
        if ((ra < 0.005) != (rb < 0.005))
            return rb < 0.005;
        return std::abs(ra - std::abs(amount)) < std::abs(rb - std::abs(amount));
    });
    QJsonArray documents;
    // The cut comes after the sort, so the 20 kept are the closest ones and not the first found.
    for (const QJsonObject& candidate : candidates.mid(0, 20))
        documents.append(candidate);
    // Lines of the opposite sign and the same amount, still to justify, offset this one.
    QJsonArray opposite;
    for (const QJsonObject& other : context.shopRecords(kLines)) {
        if (opposite.size() >= 5)
            break;
        const double otherAmount = other.value(u"amount"_s).toDouble();
        // Two lines offset each other when their sum is about 0, as with -80 and 80. The line
        // itself is skipped by its id, which matters for an amount of 0, since it would then
        // offset itself.
        if (other.value(u"id"_s) == line.value(u"id"_s) || isJustified(other) || std::abs(otherAmount + amount) > 0.005)
            continue;
        opposite.append(QJsonObject { { u"id"_s, other.value(u"id"_s) }, { u"label"_s, other.value(u"counterparty"_s) }, { u"type"_s, u"Transaction"_s },
            { u"party"_s, other.value(u"communication"_s) }, { u"date"_s, other.value(u"date"_s) }, { u"total"_s, bankMoneyText(otherAmount) },
            { u"match"_s, true }, { u"color"_s, u"bg-teal-100 text-teal-700"_s }, { u"icon"_s, u"ri-arrow-left-right-line"_s } });
    }
    const double linked = linkedAmount(context, line);
    // The remaining part given here subtracts the link rows only, so an uploaded file does not
    // lower it.
    const QJsonObject tx { { u"date"_s, line.value(u"date"_s) }, { u"amount"_s, bankMoneyText(amount) }, { u"counterpart"_s, line.value(u"counterparty"_s) },
        { u"remaining"_s, bankMoneyText(std::max(0.0, roundCents(std::abs(amount) - linked))) } };
    return Reply::json(QJsonObject {
        { u"success"_s, true }, { u"tx"_s, tx }, { u"documents"_s, documents }, { u"credits"_s, QJsonArray() }, { u"transactions"_s, opposite } });
}

Reply linkManual(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonObject line = context.shopRecord(kLines, intOf(body.value(u"tx_id"_s)));
    if (line.isEmpty())
        return txNotFound();
    const QString type = body.value(u"target_type"_s).toString();
    static const QSet<QString> types { u"document"_s, u"credit"_s, u"transaction"_s };
    if (!types.contains(type)) {
        FormErrors errors;
        errors.add(u"target_type"_s, u"Le type de cible est invalide."_s);
        return errors.reply();
    }
    const double lineAmount = std::abs(line.value(u"amount"_s).toDouble());
    // What the links do not cover yet: a line of -100 with links worth 60 leaves 40. This is the
    // test for adding another document to a line that is already justified.
    const double open = roundCents(lineAmount - linkedAmount(context, line));
    // A line partly covered by its documents takes more of them.
    if (isJustified(line) && (type != u"document"_s || line.value(u"document_id"_s).isNull() || open <= 0.005))
        return refused(u"Cette transaction est déjà justifiée."_s);
    if (type == u"credit"_s)
        return Reply::error(404, u"Élément introuvable."_s); // the demo data holds no credits to link
    if (type == u"transaction"_s) {
        const QJsonObject other = context.shopRecord(kLines, intOf(body.value(u"target_id"_s)));
        if (other.isEmpty())
            return txNotFound();
        const QString reason = u"Compensation"_s;
        // Both lines get the same label, and that alone justifies them: no link row is made
        // between the two.
        context.data.update(kLines, line.value(u"id"_s).toInteger(), QJsonObject { { u"label"_s, reason }, { u"is_read"_s, true } });
        context.data.update(kLines, other.value(u"id"_s).toInteger(), QJsonObject { { u"label"_s, reason }, { u"is_read"_s, true } });
        return Reply::json(ack(u"Transactions compensées."_s, QJsonObject { { u"remaining"_s, 0 } }));
    }
    const QJsonObject document = context.shopRecord(u"documents"_s, intOf(body.value(u"target_id"_s)));
    if (document.isEmpty())
        return documentNotFound();
    // Links as much as both sides allow: with 100 open and 70 owed, 70 is linked and 30 left. When
    // the document owes nothing the amount is 0, and the whole open part is linked instead, which
    // leaves 0.
    const double amount = std::min(open, documentRemaining(context, document));
    const QJsonObject link = linkLine(context, line, document, amount > 0 ? amount : open);
    const double left = std::max(0.0, roundCents(open - (amount > 0 ? amount : open)));
    return Reply::json(ack(u"Transaction liée."_s, QJsonObject { { u"link"_s, link }, { u"remaining"_s, left } }));
}

Reply unlinkTransaction(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonObject line = context.shopRecord(kLines, intOf(body.value(u"tx_id"_s)));
    if (line.isEmpty())
        return txNotFound();
    if (!isJustified(line))
        return refused(u"Cette transaction n'est pas justifiée."_s);
    // The link rows have to go as well as the line's fields, or they would still lower the
    // documents' remaining amounts and count in linkedAmount.
    for (const QJsonObject& link : context.shopRecords(kLinks)) {
        if (link.value(u"tx_id"_s) == line.value(u"id"_s))
            context.data.remove(kLinks, link.value(u"id"_s).toInteger());
    }
    // Clears all the fields that isJustified reads, so the line is open again whichever of them
    // had justified it.
    context.data.update(kLines, line.value(u"id"_s).toInteger(),
        QJsonObject { { u"document_id"_s, QJsonValue::Null }, { u"document_number"_s, QJsonValue::Null }, { u"label"_s, QJsonValue::Null },
            { u"vat_declaration_id"_s, QJsonValue::Null }, { u"vat_mode"_s, QJsonValue::Null } });
    return Reply::json(ack(u"Justification retirée."_s));
}

Reply review(RouteContext& context)
{
    QJsonArray items;
    for (const QJsonObject& line : context.shopRecords(kLines)) {
        const qint64 suggested = line.value(u"suggested_document_id"_s).toInteger();
        // linkLine sets the suggestion to null, which reads as 0, so a linked line drops out of
        // the review. One justified in another way is skipped by the second test.
        if (suggested == 0 || isJustified(line))
            continue;
        const QJsonObject document = context.shopRecord(u"documents"_s, suggested);
        if (document.isEmpty())
            continue;
        const double amount = line.value(u"amount"_s).toDouble();
        const double remaining = documentRemaining(context, document);
        const double total = documentTotal(document);
        // Starts with "close" and replaces it when the amounts agree within half a cent, so
        // exactly one of the two amount reasons is given.
        QJsonArray reasons { u"Montant proche"_s };
        if (std::abs(remaining - std::abs(amount)) < 0.005)
            reasons = QJsonArray { u"Montant identique"_s };
        const QString party = partyName(context, document);
        // Only the first word of the party's name is looked for: "Garage Central" is recognised in
        // "GARAGE DU NORD". The empty name is ruled out first, since an empty text is contained in
        // any other.
        if (!party.isEmpty() && line.value(u"counterparty"_s).toString().contains(party.section(u' ', 0, 0), Qt::CaseInsensitive))
            reasons.append(u"Contrepartie"_s);
        // The proposed amount exceeds neither side: a line of 100 against 70 still owed proposes
        // 70.
        const QJsonObject suggestion { { u"document_id"_s, suggested }, { u"document_number"_s, document.value(u"document_number"_s) },
            { u"type"_s, linkCandidate(context, document, amount).value(u"type"_s) }, { u"amount_ttc"_s, total },
            { u"suggested_amount"_s, roundCents(std::min(std::abs(amount), remaining)) }, { u"reasons"_s, reasons } };
        const QJsonObject tx { { u"id"_s, line.value(u"id"_s) }, { u"amount"_s, amount }, { u"counterpart"_s, line.value(u"counterparty"_s) },
            { u"date"_s, line.value(u"date"_s) }, { u"communication"_s, line.value(u"communication"_s) } };
        items.append(QJsonObject { { u"tx"_s, tx }, { u"suggestions"_s, QJsonArray { suggestion } } });
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"items"_s, items }, { u"count"_s, items.size() } });
}

Reply reviewLink(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonObject line = context.shopRecord(kLines, intOf(body.value(u"tx_id"_s)));
    if (line.isEmpty())
        return txNotFound();
    const QJsonObject document = context.shopRecord(u"documents"_s, intOf(body.value(u"document_id"_s)));
    if (document.isEmpty())
        return documentNotFound();
    const std::optional<double> amount = positiveAmount(body.value(u"amount"_s));
    if (!amount) {
        FormErrors errors;
        errors.add(u"amount"_s, u"Le montant est invalide."_s);
        return errors.reply();
    }
    // Unlike linkManual, this refuses any justified line, even one that its documents cover only
    // in part.
    if (isJustified(line))
        return refused(u"Cette transaction est déjà justifiée."_s);
    const QJsonObject link = linkLine(context, line, document, *amount);
    return Reply::json(ack(u"Transaction liée."_s, QJsonObject { { u"link"_s, link } }));
}

Reply markRead(RouteContext& context)
{
    const QJsonValue all = context.body().value(u"all"_s);
    // Either the number 1 or true is accepted. The text "1" reads as 0 and as false, so it is
    // refused.
    if (!(all.toInt() == 1 || all.toBool())) {
        FormErrors errors;
        errors.add(u"all"_s, u"Précisez les transactions à marquer comme lues."_s);
        return errors.reply();
    }
    qint64 updated = 0;
    for (const QJsonObject& line : context.shopRecords(kLines)) {
        // Only unread lines are written and counted, so a second call in a row answers 0.
        if (!line.value(u"is_read"_s).toBool(true)) {
            context.data.update(kLines, line.value(u"id"_s).toInteger(), QJsonObject { { u"is_read"_s, true } });
            ++updated;
        }
    }
    return Reply::json(ack(u"Toutes les transactions sont marquées comme lues."_s, QJsonObject { { u"updated"_s, updated } }));
}

Reply attachFile(RouteContext& context)
{
    const RecordedPart* file = nullptr;
    QString txText;
    // The parts may come in any order, so both are collected before either is checked. The pointer
    // refers to an element of context.request.parts, which must stay unchanged until the end of
    // the route. With several files, the last one is used.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name == u"file"_s && !part.fileName.isEmpty())
            file = &part;
        else if (part.name == u"tx_id"_s)
            txText = QString::fromUtf8(part.content);
    }
    const QJsonObject line = context.shopRecord(kLines, txText.toLongLong());
    if (line.isEmpty())
        return txNotFound();
    if (!file || file->content.isEmpty()) {
        FormErrors errors;
        errors.add(u"file"_s, u"Le fichier est obligatoire."_s);
        return errors.reply();
    }
    QJsonArray attachments = line.value(u"attachments"_s).toArray();
    const QJsonObject attached { { u"id"_s, line.value(u"id"_s).toInteger() * 100 + attachments.size() + 1 }, { u"name"_s, file->fileName },
        { u"size"_s, file->content.size() } };
    attachments.append(attached);
    context.data.update(kLines, line.value(u"id"_s).toInteger(), QJsonObject { { u"attachments"_s, attachments } });
    return Reply::json(ack(u"Fichier joint à la transaction."_s, QJsonObject { { u"file"_s, attached } }));
}

// ---- bank connections ----

Reply syncBanks(RouteContext& context)
{
    // Each bank with the tile the connection sheet draws: its colour and initials.
    static const QStringList colours { u"#00915A"_s, u"#C30045"_s, u"#FF6200"_s, u"#00AEEF"_s, u"#1E3A8A"_s, u"#7C3AED"_s };
    QJsonArray banks;
    for (const QJsonValue& value : context.data.list(u"bank_sync_banks"_s)) {
        QJsonObject bank = value.toObject();
        const QStringList words = bank.value(u"name"_s).toString().split(u' ', Qt::SkipEmptyParts);
        QString initials;
        // One letter from each of the first two words at most: "Banque du Nord" gives "BD".
        // Splitting with SkipEmptyParts leaves no empty word, so at(0) is valid even after a
        // double space.
        for (const QString& word : words.mid(0, 2))
            initials += word.at(0).toUpper();
        if (!bank.contains(u"initials"_s))
            bank.insert(u"initials"_s, initials);
        // The colour follows from the id, so a bank looks the same at each call: with six colours,
        // id 8 takes index 2. A colour from the data set is kept.
        if (!bank.contains(u"bg_color"_s))
            bank.insert(u"bg_color"_s, colours.at(bank.value(u"id"_s).toInt() % colours.size()));
        banks.append(bank);
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"banks"_s, banks } });
}

Reply connectBank(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QString name = body.value(u"aspsp"_s).toString().trimmed();
    const QString country = body.value(u"country"_s).toString();
    const QString psuType = body.value(u"psu_type"_s).toString();
    QJsonObject bank;
    for (const QJsonValue& value : context.data.list(u"bank_sync_banks"_s)) {
        const QJsonObject candidate = value.toObject();
        // The name is compared without regard to case and the country exactly, so the same name in
        // another country is a different bank.
        if (candidate.value(u"name"_s).toString().compare(name, Qt::CaseInsensitive) == 0 && candidate.value(u"country"_s).toString() == country)
            bank = candidate;
    }
    FormErrors errors;
    // The account type can be judged only against a known bank, so an unknown one gives a single
    // error.
    if (bank.isEmpty())
        errors.add(u"aspsp"_s, u"Cette banque n'est pas disponible."_s);
    else if (!bank.value(u"psu_types"_s).toArray().contains(QJsonValue(psuType)))
        errors.add(u"psu_type"_s, u"Ce type de compte n'est pas proposé par cette banque."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // Stored without its token, because that is worked out from the id insert returns; the update
    // below completes the row. Id 7 gives a token that starts with "cx_0007".
    const qint64 id = context.data.insert(u"bank_sync_connections"_s,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"aspsp"_s, bank.value(u"name"_s) }, { u"psu_type"_s, psuType }, { u"polls"_s, 0 } });
    const QString token = u"cx_"_s + QString::number(id).rightJustified(4, u'0') + QString::number(id * 2654435761LL % 0xFFFFFF, 16);
    context.data.update(u"bank_sync_connections"_s, id, QJsonObject { { u"token"_s, token } });
    // Built from the Host header of this request, so the link leads back to the address under
    // which the client reached this backend.
    const QString url = u"http://"_s + context.request.header(u"host") + u"/bank-sync/consent/"_s + token;
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"url"_s, url }, { u"mobile_url"_s, url }, { u"token"_s, token } });
}

Reply connectStatus(RouteContext& context)
{
    const QString token = context.args.value(0);
    // Only the current shop's connections are searched, so a token started in another shop is
    // answered with 404.
    for (const QJsonObject& connection : context.shopRecords(u"bank_sync_connections"_s)) {
        if (connection.value(u"token"_s).toString() != token)
            continue;
        // Pending until the bank's consent page ("Autoriser" or "Refuser") has been answered.
        const QString decision = connection.value(u"decision"_s).toString();
        // Each poll is counted before the answer, but the count has no influence on it: the status
        // changes only when consentDecision stores a decision.
        context.data.update(
            u"bank_sync_connections"_s, connection.value(u"id"_s).toInteger(), QJsonObject { { u"polls"_s, connection.value(u"polls"_s).toInteger() + 1 } });
        if (decision == u"allow"_s)
            return Reply::json(QJsonObject { { u"success"_s, true }, { u"status"_s, u"linked"_s }, { u"message"_s, u"Banque connectée."_s } });
        if (decision == u"deny"_s)
            return Reply::json(QJsonObject { { u"success"_s, true }, { u"status"_s, u"failed"_s }, { u"message"_s, u"Accès refusé à la banque."_s } });
        return Reply::json(
            QJsonObject { { u"success"_s, true }, { u"status"_s, u"pending"_s }, { u"message"_s, u"En attente de l'autorisation de la banque."_s } });
    }
    return Reply::error(404, u"Connexion introuvable."_s);
}

/** The connection of a consent token, whichever shop started it; empty when none. */
QJsonObject consentConnection(RouteContext& context, const QString& token)
{
    // Reads the whole list and not shopRecords, because the consent routes are public and cannot
    // rely on a signed-in user's shop.
    for (const QJsonValue& value : context.data.list(u"bank_sync_connections"_s))
        if (value.toObject().value(u"token"_s).toString() == token)
            return value.toObject();
    return {};
}

// The title is escaped here but the body is inserted as it is, since callers pass markup. They
// must escape any data in it themselves, as consentPage does with the bank's name.
QByteArray consentHtml(const QString& title, const QString& body)
{
    return (u"<!doctype html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>"_s + title.toHtmlEscaped()
        + u"</title><style>body{font-family:sans-serif;max-width:420px;margin:60px auto;text-align:center}"
          "a{display:inline-block;margin:8px;padding:10px 22px;border-radius:8px;text-decoration:none;color:#fff}"
          ".ok{background:#0d9488}.no{background:#e11d48}</style></head><body>"_s
        + body + u"</body></html>"_s)
        .toUtf8();
}

/** The bank's consent page the connect answer points to: the bank's name and the two answers a bank offers. */
Reply consentPage(RouteContext& context)
{
    const QString token = context.args.value(0);
    const QJsonObject connection = consentConnection(context, token);
    if (connection.isEmpty())
        return Reply::bytes(404, consentHtml(u"Lien inconnu"_s, u"<p>Ce lien de consentement est inconnu.</p>"_s), "text/html; charset=utf-8");
    const QString bank = connection.value(u"aspsp"_s).toString().toHtmlEscaped();
    // The token comes from the address, so it is percent-encoded: a slash or a quote in it cannot
    // break the path or the href attribute.
    const QString base = u"/bank-sync/consent/"_s + QString::fromUtf8(QUrl::toPercentEncoding(token));
    return Reply::bytes(200,
        consentHtml(u"Consentement PSD2"_s,
            u"<h1>"_s + bank + u"</h1><p>Autorisez-vous l'accès en lecture à vos comptes et transactions ?</p><a class=\"ok\" href=\""_s + base
                + u"/allow\">Autoriser</a><a class=\"no\" href=\""_s + base + u"/deny\">Refuser</a>"_s),
        "text/html; charset=utf-8");
}

/** "Autoriser" or "Refuser" on the consent page: the answer the status poll gives from now on. */
Reply consentDecision(RouteContext& context)
{
    const QString token = context.args.value(0);
    // The route's pattern admits only "allow" and "deny", the two words connectStatus compares
    // with, so the value is stored without a further check.
    const QString decision = context.args.value(1);
    const QJsonObject connection = consentConnection(context, token);
    if (connection.isEmpty())
        return Reply::bytes(404, consentHtml(u"Lien inconnu"_s, u"<p>Ce lien de consentement est inconnu.</p>"_s), "text/html; charset=utf-8");
    context.data.update(u"bank_sync_connections"_s, connection.value(u"id"_s).toInteger(), QJsonObject { { u"decision"_s, decision } });
    const QString text
        = decision == u"allow"_s ? u"Accès autorisé. Vous pouvez revenir à l'application."_s : u"Accès refusé. Vous pouvez revenir à l'application."_s;
    return Reply::bytes(200, consentHtml(u"Consentement PSD2"_s, u"<p>"_s + text + u"</p>"_s), "text/html; charset=utf-8");
}

// ---- bank directory and IBAN detection ----

Reply banks(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"banks"_s, context.data.list(u"bank_directory"_s) } });
}

/** Whether the text is an IBAN: two letters, two check digits and up to 30 letters or digits, with the mod-97 check. */
bool validIban(const QString& iban)
{
    // The length is tested first, so that the characters 0 to 3 exist. isLetter also accepts
    // letters outside A to Z; the loop below refuses those.
    if (iban.size() < 15 || iban.size() > 34 || !iban.at(0).isLetter() || !iban.at(1).isLetter() || !iban.at(2).isDigit() || !iban.at(3).isDigit())
        return false;
    const QString moved = iban.mid(4) + iban.left(4);
    // The remainder is carried along character by character, because the whole number would not
    // fit an integer. A digit shifts it by 10. A letter stands for 10 to 35, B being 11 for
    // instance, so it takes two places and shifts by 100.
    int remainder = 0;
    for (QChar c : moved) {
        if (c >= u'0' && c <= u'9')
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        else if (c >= u'A' && c <= u'Z')
            remainder = (remainder * 100 + (c.unicode() - u'A' + 10)) % 97;
        else
            return false;
    }
    return remainder == 1;
}

Reply detectIban(RouteContext& context)
{
    // Brought to capitals and stripped of spaces before the check, because validIban refuses both
    // small letters and spaces.
    QString iban = context.request.queryValue(u"iban").toUpper();
    iban.remove(u' ');
    if (!validIban(iban)) {
        FormErrors errors;
        errors.add(u"iban"_s, u"IBAN invalide."_s);
        return errors.reply();
    }
    // Only Belgian accounts are matched to a bank. A valid IBAN from another country is no form
    // error: it gets an answer without a bank.
    if (!iban.startsWith(u"BE"_s))
        return Reply::json(QJsonObject {
            { u"success"_s, false }, { u"message"_s, u"Banque non reconnue."_s }, { u"bank"_s, QJsonValue::Null }, { u"bank_code"_s, QJsonValue::Null } });
    // The three characters after the country and the check digits. They are kept as text for the
    // answer, so that "001" is compared as 1 but returned with its zeros.
    const QString code = iban.mid(4, 3);
    const int number = code.toInt();
    for (const QJsonValue& value : context.data.list(u"bank_detect_codes"_s)) {
        const QJsonObject range = value.toObject();
        // Both ends of a range belong to it, and the first range that fits decides.
        if (range.value(u"code_from"_s).toInt() <= number && number <= range.value(u"code_to"_s).toInt()) {
            const QJsonObject bank = context.data.record(u"bank_directory"_s, range.value(u"bank_id"_s).toInteger());
            return Reply::json(QJsonObject { { u"success"_s, true }, { u"bank_code"_s, code }, { u"bank"_s, bank } });
        }
    }
    return Reply::json(
        QJsonObject { { u"success"_s, false }, { u"message"_s, u"Banque non reconnue."_s }, { u"bank"_s, QJsonValue::Null }, { u"bank_code"_s, code } });
}

// ---- bank links of documents ----

Reply documentSuggestions(RouteContext& context)
{
    const QJsonObject document = context.shopRecord(u"documents"_s, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    const qint64 id = document.value(u"id"_s).toInteger();
    const double remaining = documentRemaining(context, document);
    QJsonArray suggestions;
    QJsonArray links;
    for (const QJsonObject& line : context.shopRecords(kLines)) {
        if (isJustified(line))
            continue;
        const double amount = line.value(u"amount"_s).toDouble();
        const bool proposed = line.value(u"suggested_document_id"_s).toInteger() == id;
        // A line gets in by one of two ways: it names this document as its suggestion, whatever
        // the amount, or its sign fits and its amount equals what is owed within half a cent. A
        // settled document is left with the first way only.
        if (proposed || (fitsLine(document, amount) && remaining > 0.005 && std::abs(std::abs(amount) - remaining) < 0.005)) {
            // The editor's bank card reads a suggestion by these keys: its score, the reasons and the amount to link.
            QJsonObject suggestion = lineJson(line);
            const bool exact = std::abs(std::abs(amount) - remaining) < 0.005;
            QJsonArray reasons;
            if (exact)
                reasons.append(u"Montant identique"_s);
            if (proposed)
                reasons.append(u"Communication reconnue"_s);
            suggestion.insert(u"tx_id"_s, line.value(u"id"_s));
            // Both signs together give 96, the equal amount alone 78 and the stored suggestion
            // alone 55. At least one holds here because of the test above.
            suggestion.insert(u"score"_s, exact && proposed ? 96 : (exact ? 78 : 55));
            suggestion.insert(u"counterpart"_s, line.value(u"counterparty"_s));
            suggestion.insert(u"bank"_s, line.value(u"bank_name"_s));
            suggestion.insert(u"reasons"_s, reasons);
            suggestion.insert(u"suggested_raw"_s, std::min(std::abs(amount), remaining));
            suggestions.append(suggestion);
        }
    }
    for (const QJsonObject& link : context.shopRecords(kLinks)) {
        if (link.value(u"document_id"_s).toInteger() != id)
            continue;
        const QJsonObject line = context.data.record(kLines, link.value(u"tx_id"_s).toInteger());
        links.append(QJsonObject { { u"id"_s, link.value(u"id"_s) }, { u"tx_id"_s, link.value(u"tx_id"_s) }, { u"amount"_s, link.value(u"amount"_s) },
            { u"date"_s, line.value(u"date"_s) }, { u"counterparty"_s, line.value(u"counterparty"_s) }, { u"bank_name"_s, line.value(u"bank_name"_s) },
            { u"counterpart"_s, line.value(u"counterparty"_s) }, { u"communication"_s, line.value(u"communication"_s) } });
    }
    // payment_detected says that at least one bank link exists, not that the document is settled;
    // remaining_raw tells that.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"document"_s, documentBrief(context, document) }, { u"suggestions"_s, suggestions },
        { u"links"_s, links }, { u"remaining_raw"_s, remaining }, { u"payment_detected"_s, !links.isEmpty() } });
}

Reply documentBankLink(RouteContext& context)
{
    const QJsonObject document = context.shopRecord(u"documents"_s, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    const QJsonObject body = context.body();
    if (!body.contains(u"tx_id"_s)) {
        FormErrors errors;
        errors.add(u"tx_id"_s, u"La transaction est obligatoire."_s);
        return errors.reply();
    }
    const QJsonObject line = context.shopRecord(kLines, intOf(body.value(u"tx_id"_s)));
    if (line.isEmpty())
        return txNotFound();
    // Stays empty when the client sends no amount, and a default is then worked out below. An
    // amount that is sent but invalid is an error and does not fall back to the default.
    std::optional<double> amount;
    if (body.contains(u"amount"_s)) {
        amount = positiveAmount(body.value(u"amount"_s));
        if (!amount) {
            FormErrors errors;
            errors.add(u"amount"_s, u"Le montant est invalide."_s);
            return errors.reply();
        }
    }
    if (isJustified(line))
        return refused(u"Cette transaction est déjà liée à un document."_s);
    const double lineAmount = std::abs(line.value(u"amount"_s).toDouble());
    const double remaining = documentRemaining(context, document);
    // Without an amount, the smaller of the line and the remaining part is linked: 100 against 70
    // owed gives 70. A settled document takes the line's whole amount.
    const QJsonObject link = linkLine(context, line, document, amount.value_or(remaining > 0.005 ? std::min(lineAmount, remaining) : lineAmount));
    return Reply::json(ack(u"Transaction liée au document."_s, QJsonObject { { u"id"_s, link.value(u"id"_s) }, { u"link"_s, link } }));
}

Reply deleteBankLink(RouteContext& context)
{
    const QJsonObject link = context.shopRecord(kLinks, context.argId(0));
    if (link.isEmpty())
        return Reply::error(404, u"Lien introuvable."_s);
    // Removed before the loop below, which would otherwise find this same link and take the line
    // as still linked.
    context.data.remove(kLinks, link.value(u"id"_s).toInteger());
    const qint64 lineId = link.value(u"tx_id"_s).toInteger();
    bool stillLinked = false;
    for (const QJsonObject& other : context.shopRecords(kLinks))
        stillLinked = stillLinked || other.value(u"tx_id"_s).toInteger() == lineId;
    // The document fields stay while another link covers the line and go with the last one; left
    // in place, they would keep the line justified.
    if (!stillLinked)
        clearLineLink(context, lineId);
    return Reply::json(ack(u"Lien supprimé."_s));
}

} // namespace BankRoutes
} // namespace

void registerRoutes_bank(BackendRouter& router)
{
    using namespace BankRoutes;
    router.get(u"/bank-sync/status"_s, status);
    router.get(u"/bank-sync/transactions"_s, transactions);
    router.get(u"/bank-sync/vat-options"_s, vatOptions);
    router.post(u"/bank-sync/justify-vat"_s, justifyVat);
    router.post(u"/bank-sync/justify"_s, justify);
    router.get(u"/bank-sync/link-options"_s, linkOptions);
    router.post(u"/bank-sync/link-manual"_s, linkManual);
    router.post(u"/bank-sync/unlink-tx"_s, unlinkTransaction);
    router.get(u"/bank-sync/review"_s, review);
    router.post(u"/bank-sync/review/link"_s, reviewLink);
    router.post(u"/bank-sync/mark-read"_s, markRead);
    router.post(u"/bank-sync/attach-file"_s, attachFile);
    router.get(u"/bank-sync/banks"_s, syncBanks);
    router.post(u"/bank-sync/connect"_s, connectBank);
    router.get(u"/bank-sync/connect-status/([^/]+)"_s, connectStatus);
    // The consent pages are opened from a plain link that carries no session, hence the public
    // access.
    router.add(u"GET"_s, u"/bank-sync/consent/([^/]+)"_s, consentPage, BackendRouter::Access::Public);
    router.add(u"GET"_s, u"/bank-sync/consent/([^/]+)/(allow|deny)"_s, consentDecision, BackendRouter::Access::Public);
    // Asked by the onboarding questionnaire too, before the account exists.
    router.get(u"/bank-sync/detect-iban"_s, detectIban, BackendRouter::Access::Public);
    router.get(u"/banks"_s, banks);
    router.get(u"/documents/(\\d+)/bank-suggestions"_s, documentSuggestions);
    router.post(u"/documents/(\\d+)/bank-link"_s, documentBankLink);
    router.del(u"/bank-links/(\\d+)"_s, deleteBankLink);
}
