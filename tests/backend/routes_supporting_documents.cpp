// Supporting documents routes: the supporting documents with their links and assignments, and the current accounts.

#include "ledger_data.h"

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace SupportingDocumentsRoutes {

using namespace LedgerData;

// ---- supporting documents ----

QJsonObject supportingJson(const QJsonObject& document)
{
    // Works on a copy, so the stored record keeps its shop_id. The two file fields are derived
    // from file_path: "supporting/7/facture.pdf" gives has_file true and file_url
    // "/storage/supporting/7/facture.pdf", while a missing or empty path gives false and null.
    QJsonObject out = document;
    out.remove(u"shop_id"_s);
    const QString path = document.value(u"file_path"_s).toString();
    out.insert(u"has_file"_s, !path.isEmpty());
    out.insert(u"file_url"_s, path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(u"/storage/"_s + path));
    return out;
}

// One reply carries the page of documents, the accounts, the pending lines and the totals. The q
// and category parameters narrow only the page of documents; the other parts cover the whole shop.
Reply supportingFeed(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q").trimmed();
    const QString category = context.request.queryValue(u"category");
    QList<QJsonObject> all = context.shopRecords(kSupporting);
    // Newest first. The dates are ISO texts, so comparing them as text follows the calendar, and a
    // document without a date reads as an empty text and comes last. The higher id wins on equal
    // dates; without that tie-break std::sort could order them differently between requests, and a
    // row could show on two pages.
    std::sort(all.begin(), all.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString da = a.value(u"doc_date"_s).toString();
        const QString db = b.value(u"doc_date"_s).toString();
        return da != db ? da > db : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    QList<QJsonObject> rows;
    double documentsTotal = 0.0;
    for (const QJsonObject& document : all) {
        // Added before the filters are applied, so documents_total does not change with the
        // search. A null amount counts as 0.
        documentsTotal += document.value(u"amount"_s).toDouble();
        if (!category.isEmpty() && document.value(u"category"_s).toString() != category)
            continue;
        // The spaces keep the end of one field from running into the start of the next, which
        // would make a search match a word that is in neither.
        const QString haystack
            = document.value(u"label"_s).toString() + u' ' + document.value(u"counterparty_name"_s).toString() + u' ' + document.value(u"notes"_s).toString();
        if (!q.isEmpty() && !haystack.contains(q, Qt::CaseInsensitive))
            continue;
        rows.append(document);
    }
    // Built from the filtered rows, so the paging figures describe the search result, unlike
    // documents_count below, which uses the unfiltered list. A per_page of 500 is cut to 100.
    const PageSlice slice = PageSlice::of(rows.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 25), 100));
    QJsonObject documents = slice.meta();
    documents.insert(u"data"_s, slice.rows(rows, supportingJson));

    QJsonArray accounts;
    double receivable = 0.0;
    for (const QJsonObject& account : context.shopRecords(kAccounts)) {
        QJsonObject out = account;
        out.remove(u"shop_id"_s);
        accounts.append(out);
        // Only positive balances count, and a negative one does not reduce the sum: balances of
        // 120, -50 and 30 give 150, not 100.
        receivable += std::max(0.0, account.value(u"balance"_s).toDouble());
    }
    QJsonArray pending;
    for (QJsonObject line : context.shopRecords(kPending)) {
        line.remove(u"shop_id"_s);
        pending.append(line);
    }
    return Reply::json(QJsonObject {
        { u"documents"_s, documents },
        { u"accounts"_s, accounts },
        { u"pending"_s, pending },
        { u"stats"_s,
            QJsonObject { { u"documents_count"_s, all.size() }, { u"documents_total"_s, roundCents(documentsTotal) }, { u"accounts_count"_s, accounts.size() },
                { u"receivable"_s, roundCents(receivable) }, { u"pending_count"_s, pending.size() } } },
    });
}

// Reads the parts of a form with a file instead of a JSON body. All the checks run before anything
// is inserted, so a refused form leaves no record and reports its errors together.
Reply storeSupporting(RouteContext& context)
{
    QHash<QString, QString> fields;
    const RecordedPart* file = nullptr;
    // A file name tells an upload from a text field. The last part named "file" that has a file
    // name wins, file parts under another name are ignored, and a repeated text field keeps its
    // last value. The pointer refers into request.parts and is used again after the insert, so the
    // parts must stay unchanged until then.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name == "file"_L1 && !part.fileName.isEmpty())
            file = &part;
        else if (part.fileName.isEmpty())
            fields.insert(part.name, QString::fromUtf8(part.content));
    }
    FormErrors errors;
    if (fields.value(u"label"_s).trimmed().isEmpty())
        errors.add(u"label"_s, u"Le libellé est obligatoire."_s);
    // An upload with no bytes is refused like a missing one. The null test has to come first,
    // since the second test reads through the pointer.
    if (!file || file->content.isEmpty())
        errors.add(u"file"_s, u"Le fichier est obligatoire."_s);
    std::optional<double> amount;
    if (fields.contains(u"amount"_s)) {
        bool ok = false;
        amount = fields.value(u"amount"_s).toDouble(&ok);
        if (!ok)
            errors.add(u"amount"_s, u"Le montant doit être un nombre."_s);
    }
    const QString date = fields.value(u"doc_date"_s);
    if (!date.isEmpty() && !QDate::fromString(date, Qt::ISODate).isValid())
        errors.add(u"doc_date"_s, u"La date n'est pas valide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // Keeps absent and empty apart: a field that was not sent becomes null, one sent empty stays
    // an empty text.
    const auto textOrNull = [&fields](const QString& key) { return fields.contains(key) ? QJsonValue(fields.value(key)) : QJsonValue(QJsonValue::Null); };
    QJsonObject record {
        { u"shop_id"_s, context.currentShopId() },
        { u"label"_s, fields.value(u"label"_s) },
        { u"category"_s, fields.value(u"category"_s).isEmpty() ? u"other"_s : fields.value(u"category"_s) },
        { u"purchase_category_id"_s,
            fields.contains(u"purchase_category_id"_s) ? QJsonValue(fields.value(u"purchase_category_id"_s).toLongLong()) : QJsonValue() },
        { u"amount"_s, amount ? QJsonValue(*amount) : QJsonValue(QJsonValue::Null) },
        { u"doc_date"_s, textOrNull(u"doc_date"_s) },
        { u"counterparty_name"_s, textOrNull(u"counterparty_name"_s) },
        { u"notes"_s, textOrNull(u"notes"_s) },
        { u"links"_s, QJsonArray {} },
    };
    // The path contains the record's id, which exists only after the insert, hence the second
    // write. With id 7, "ma facture.pdf" becomes "supporting/7/ma%20facture.pdf"; a slash in the
    // name is encoded too, so the name stays one path segment. Only the path is recorded here, not
    // the content.
    const qint64 id = context.data.insert(kSupporting, record);
    context.data.update(
        kSupporting, id, QJsonObject { { u"file_path"_s, QString(u"supporting/%1/"_s.arg(id) + QString::fromUtf8(QUrl::toPercentEncoding(file->fileName))) } });
    // The record is read again because the local one has no file_path, from which supportingJson
    // derives the file fields.
    return Reply::json(201,
        QJsonObject {
            { u"success"_s, true }, { u"message"_s, u"Justificatif enregistré."_s }, { u"data"_s, supportingJson(context.data.record(kSupporting, id)) } });
}

// Adds a bank transaction to the document's own list of links. It changes neither an account
// balance nor the pending lines; assignLine does that.
Reply linkSupporting(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject document = context.shopRecord(kSupporting, id);
    if (document.isEmpty())
        return Reply::error(404, u"Justificatif introuvable."_s);
    const QJsonObject body = context.body();
    const QString classification = body.value(u"classification"_s).toString();
    FormErrors errors;
    // Only a JSON number passes, so the text "12" is refused. This check comes before the lookup,
    // so a missing tx_id is a 422 form error and a number that finds no line is a 404.
    if (!body.value(u"tx_id"_s).isDouble())
        errors.add(u"tx_id"_s, u"La transaction bancaire est obligatoire."_s);
    if (classification != "purchase"_L1 && classification != "current_account"_L1)
        errors.add(u"classification"_s, u"La classification doit être « purchase » ou « current_account »."_s);
    // The account is looked up only for the classification that needs one. An absent
    // current_account_id reads as 0 in this lookup.
    if (classification == "current_account"_L1 && context.shopRecord(kAccounts, body.value(u"current_account_id"_s).toInteger()).isEmpty())
        errors.add(u"current_account_id"_s, u"Choisissez un compte courant."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const QJsonObject line = context.shopRecord(kBankLines, body.value(u"tx_id"_s).toInteger());
    if (line.isEmpty())
        return Reply::error(404, u"Transaction bancaire introuvable."_s);
    QJsonArray links = document.value(u"links"_s).toArray();
    // The line's date, amount and bank name are copied into the link, so a later change to the
    // bank line does not reach it. For a purchase the account is stored as null even when the body
    // names one.
    links.append(QJsonObject { { u"transaction_id"_s, line.value(u"id"_s) }, { u"date"_s, line.value(u"date"_s) }, { u"amount"_s, line.value(u"amount"_s) },
        { u"bank_name"_s, line.value(u"bank_name"_s) }, { u"classification"_s, classification },
        { u"current_account_id"_s, classification == "current_account"_L1 ? body.value(u"current_account_id"_s) : QJsonValue(QJsonValue::Null) } });
    context.data.update(kSupporting, id, QJsonObject { { u"links"_s, links } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Justificatif lié à la transaction."_s } });
}

// The links are stored inside the document, so they go with it and need no separate removal.
Reply destroySupporting(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kSupporting, id).isEmpty())
        return Reply::error(404, u"Justificatif introuvable."_s);
    context.data.remove(kSupporting, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Justificatif supprimé."_s } });
}

Reply storeAccount(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    if (FormChecks::missingText(body, u"label"_s))
        errors.add(u"label"_s, u"Le libellé est obligatoire."_s);
    if (FormChecks::missingText(body, u"counterparty_name"_s))
        errors.add(u"counterparty_name"_s, u"Le nom de la contrepartie est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // A new account starts at zero, and assignLine is what moves its balance. Notes that are not
    // text are stored as null instead of being refused.
    const qint64 id = context.data.insert(kAccounts,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"label"_s, body.value(u"label"_s).toString().trimmed() },
            { u"counterparty_name"_s, body.value(u"counterparty_name"_s).toString().trimmed() },
            { u"notes"_s, body.value(u"notes"_s).isString() ? body.value(u"notes"_s) : QJsonValue(QJsonValue::Null) }, { u"balance"_s, 0.0 } });
    return Reply::json(
        201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Compte courant créé."_s }, { u"data"_s, QJsonObject { { u"id"_s, id } } } });
}

Reply destroyAccount(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject account = context.shopRecord(kAccounts, id);
    if (account.isEmpty())
        return Reply::error(404, u"Compte courant introuvable."_s);
    // The limit is half a cent, so a floating-point residue such as 0.004 counts as empty. The
    // absolute value makes a negative balance block the removal too: -12.00 is refused just like
    // 12.00.
    if (std::abs(account.value(u"balance"_s).toDouble()) >= 0.005)
        return Reply::error(422, u"Ce compte courant a encore un solde : il ne peut pas être supprimé."_s, u"account_not_empty"_s);
    context.data.remove(kAccounts, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Compte courant supprimé."_s } });
}

// Moves one pending bank line into an account: the line leaves the pending list and its amount,
// with its sign, goes into the balance. Both records are looked up before either is changed.
Reply assignLine(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonObject account = context.shopRecord(kAccounts, body.value(u"current_account_id"_s).toInteger());
    if (account.isEmpty())
        return Reply::error(404, u"Compte courant introuvable."_s);
    const qint64 lineId = body.value(u"transaction_id"_s).toInteger();
    // An assigned line is no longer pending, so sending the same request twice gets this refusal
    // and the amount is not counted twice.
    const QJsonObject line = context.shopRecord(kPending, lineId);
    if (line.isEmpty())
        return Reply::error(422, u"Cette ligne bancaire n'attend pas de compte courant."_s, u"not_pending"_s);
    context.data.remove(kPending, lineId);
    // The account and the line are local copies, so the amount is still readable after the removal
    // above. A balance of 100.00 and a line of -30.25 give 69.75; rounding at each step keeps
    // floating-point errors from piling up.
    context.data.update(kAccounts, account.value(u"id"_s).toInteger(),
        QJsonObject { { u"balance"_s, roundCents(account.value(u"balance"_s).toDouble() + line.value(u"amount"_s).toDouble()) } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Ligne attribuée au compte courant."_s } });
}

} // namespace SupportingDocumentsRoutes
} // namespace

void registerRoutes_supporting_documents(BackendRouter& router)
{
    using namespace SupportingDocumentsRoutes;
    // The id patterns accept digits only, so "assign" and "accounts" cannot be taken for a
    // document id. The handlers read the captured number with argId(0).
    router.get(u"/supporting-documents"_s, supportingFeed);
    router.post(u"/supporting-documents"_s, storeSupporting);
    router.post(u"/supporting-documents/assign"_s, assignLine);
    router.post(u"/supporting-documents/accounts"_s, storeAccount);
    router.del(u"/supporting-documents/accounts/(\\d+)"_s, destroyAccount);
    router.post(u"/supporting-documents/(\\d+)/link"_s, linkSupporting);
    router.del(u"/supporting-documents/(\\d+)"_s, destroySupporting);
}
