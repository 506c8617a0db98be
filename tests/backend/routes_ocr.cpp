// OCR routes: the upload of one purchase file for automatic reading (followed as a job), the poll of a reading job, and the
// document made from a verified reading. The reading is taken from the sample whose words appear in the file's name or first
// bytes (a supplier of the current shop), else a blank reading to be filled in by hand.
//
// Tests choose the backend's behaviour in the record 1 of "stand_in_options":
// - "ocr_job_polls": how many polls answer "processing" (with a rising percent) before the job ends (0 by default);
// - "ocr_job_outcome": "failed" makes the job end failed, anything else completed;
// - "ocr_jobs_route": "missing" makes the jobs route answer 404 while the upload makes the document itself;
// - "ocr_answer": "direct" answers the upload with the reading itself, without jobs;
// - "ocr_makes_no_document": true makes the upload without a jobs route make no document (the reading never lands);
// - "ocr_meanwhile_document": true stores, right after the upload's own document, another purchase made meanwhile by
//   someone else (another channel, another file), which the listing shows first;
// - "ocr_server_clock": "behind" runs the backend's clock two minutes behind, its upload answer then giving no time of
//   its own; "zoneless" writes the times of the documents it makes in UTC without a zone.

#include "backend_router.h"
#include "form_errors.h"
#include "purchase_document.h"
#include "route_helpers.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QStringList>
#include <QUrl>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace OcrRoutes {

const QString kSamples = u"ocr_reading_samples"_s;
const QString kFiles = u"ocr_files"_s;
const QString kJobs = u"ocr_jobs"_s;

const QStringList& acceptedExtensions()
{
    // Images and PDF are read; UBL XML and spreadsheets are taken as they are.
    static const QStringList extensions { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"webp"_s, u"heic"_s, u"xml"_s, u"xls"_s, u"xlsx"_s };
    return extensions;
}

// Only the part after the last dot counts, in lower case to suit acceptedExtensions():
// "Facture.05.PDF" gives "pdf". A name without a dot gives an empty text, which is not an accepted
// extension.
QString extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
}

// The order of the keys is their priority. A missing or null key is passed over, so { "quantity":
// null, "quantite": 3 } gives 3 when asked for both; the first key with another value ends the
// search.
std::optional<double> firstNumber(const QJsonObject& object, std::initializer_list<const char16_t*> keys)
{
    for (const char16_t* key : keys) {
        const QJsonValue value = object.value(QString::fromUtf16(key));
        if (!value.isUndefined() && !value.isNull())
            return numberOf(value);
    }
    return std::nullopt;
}

/** The reading of a file: the first sample of the shop one of whose words the name or the first bytes hold. */
QJsonObject readingOf(const RouteContext& context, const QString& fileName, const QByteArray& content)
{
    // Only the first 4096 bytes are searched. The text is put in lower case but the samples' words
    // are not, so a word has to be stored in lower case to match.
    const QString haystack = (fileName + u' ' + QString::fromUtf8(content.left(4096))).toLower();
    // When several samples match, the first in the store's order wins.
    for (const QJsonObject& sample : context.shopRecords(kSamples)) {
        for (const QJsonValue& word : sample.value(u"match"_s).toArray()) {
            if (haystack.contains(word.toString()))
                return sample;
        }
    }
    // The blank reading has an empty reference and a null supplier, so duplicateDocument finds
    // nothing for it and documentFromReading makes up a number.
    const QString today = todayIso();
    return QJsonObject {
        { u"supplier_id"_s, QJsonValue() },
        { u"gptData"_s,
            QJsonObject { { u"fournisseur_nom"_s, QString() }, { u"tva_fournisseur"_s, QString() }, { u"reference"_s, QString() }, { u"date"_s, today },
                { u"due_date"_s, QJsonValue() }, { u"description"_s, QString() }, { u"total_ht"_s, QJsonValue() }, { u"total_ttc"_s, QJsonValue() },
                { u"lignes"_s, QJsonArray() } } },
        { u"ocr_summary"_s, QJsonObject { { u"confidence"_s, 0.2 } } },
    };
}

/** The shop's document that the reading repeats: one of the same supplier with the same number. */
std::optional<qint64> duplicateDocument(const RouteContext& context, const QJsonObject& reading)
{
    const QString reference = reading.value(u"gptData"_s).toObject().value(u"reference"_s).toString();
    const qint64 supplierId = reading.value(u"supplier_id"_s).toInteger();
    // Both values are needed; a null supplier reads as 0 here. Without this stop, a blank reading
    // could match a document that also lacks a supplier and a number.
    if (reference.isEmpty() || supplierId == 0)
        return std::nullopt;
    for (const QJsonObject& document : context.shopRecords(u"documents"_s)) {
        if (document.value(u"supplier_id"_s).toInteger() == supplierId && document.value(u"document_number"_s).toString() == reference)
            return document.value(u"id"_s).toInteger();
    }
    return std::nullopt;
}

// Read afresh at each request, so a test can change the behaviour between an upload and its polls.
QJsonObject options(const RouteContext& context)
{
    return context.data.record(u"stand_in_options"_s, 1);
}

/** The document the backend makes itself from a reading when it offers no job to follow. */
qint64 documentFromReading(RouteContext& context, const QJsonObject& reading, std::optional<qint64> typeId, const QString& url)
{
    const QJsonObject g = reading.value(u"gptData"_s).toObject();
    StandInDocuments::NewDocument draft;
    draft.shopId = context.currentShopId();
    draft.typeId = typeId.value_or(7);
    // A null supplier leaves the draft's field as it was built, so the document is made without a
    // supplier from the reading.
    if (const std::optional<qint64> supplier = integerOf(reading.value(u"supplier_id"_s)))
        draft.supplierId = supplier;
    draft.number = g.value(u"reference"_s).toString();
    // The number comes from the length of the whole documents list, not just the shop's: with 14
    // documents stored, the next is "OCR-15".
    if (draft.number.isEmpty())
        draft.number = u"OCR-%1"_s.arg(context.data.list(u"documents"_s).size() + 1);
    const QDate date = QDate::fromString(g.value(u"date"_s).toString(), Qt::ISODate);
    // An unreadable date becomes today, while an unreadable due date is simply left out.
    draft.date = date.isValid() ? date : QDate::currentDate();
    const QDate due = QDate::fromString(g.value(u"due_date"_s).toString(), Qt::ISODate);
    if (due.isValid())
        draft.dueDate = due;
    draft.notes = g.value(u"description"_s).toString();
    for (const QJsonValue& value : g.value(u"lignes"_s).toArray()) {
        const QJsonObject line = value.toObject();
        // The French keys come before the English ones. Missing values become quantity 1, price 0
        // and tax rate 21, and the last 0 is the discount, so a line holding only
        // "prix_unitaire_ht": 50 is stored as 1 at 50 with 21 % tax.
        draft.lines.append({ line.value(u"description"_s).toString(), firstNumber(line, { u"quantite", u"quantity" }).value_or(1),
            firstNumber(line, { u"prix_unitaire_ht", u"unit_price" }).value_or(0), firstNumber(line, { u"taux_tva", u"tax_rate" }).value_or(21), 0 });
    }
    draft.originalUrl = url;
    return StandInDocuments::insert(context.data, draft);
}

// No error status is passed to the reply, so the caller has to look at "success" to see the
// refusal.
Reply refused(const QString& message)
{
    return Reply::json(QJsonObject { { u"success"_s, false }, { u"error"_s, message } });
}

// The checks come before the first write, so a refused upload leaves no record behind. After them
// the order matters: the duplicate search must precede the insertion of the file, and the file
// must exist before its address, the result and the job can name its id.
Reply upload(RouteContext& context)
{
    const RecordedPart* file = nullptr;
    QString typeText;
    for (const RecordedPart& part : context.request.parts) {
        // A "file" part without a file name is ignored and then reported as missing. If several
        // files are sent, the last one is used.
        if (part.name == "file"_L1 && !part.fileName.isEmpty())
            file = &part;
        else if (part.name == "document_type_id"_L1)
            typeText = QString::fromUtf8(part.content);
    }
    FormErrors errors;
    if (!file)
        errors.add(u"file"_s, u"Le fichier est obligatoire."_s);
    std::optional<qint64> typeId;
    // The type is optional. When it is given, it arrives as form text and must be both a number
    // and a known type.
    if (!typeText.isEmpty()) {
        typeId = integerOf(QJsonValue(typeText));
        if (!typeId || !StandInDocuments::typeById(*typeId))
            errors.add(u"document_type_id"_s, u"Le type de document choisi est inconnu."_s);
    }
    // Both form errors are reported together. Past this return, file cannot be null.
    if (!errors.isEmpty())
        return errors.reply();
    // Files the reading cannot take are answered as refused uploads, not as errors.
    if (file->content.isEmpty())
        return refused(u"Le fichier est vide."_s);
    if (!acceptedExtensions().contains(extensionOf(file->fileName)))
        return refused(u"Format non pris en charge : envoyez un PDF ou une image (JPEG, PNG)."_s);

    // The hash covers the content alone, so the same file sent under another name is still
    // recognised.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(file->content, QCryptographicHash::Sha256).toHex());
    const QJsonObject reading = readingOf(context, file->fileName, file->content);
    std::optional<qint64> duplicateOf;
    bool duplicate = false;
    // This runs before the new record is inserted, otherwise the upload would find itself. The
    // earlier file may never have become a document; duplicate is then true while duplicateOf
    // stays empty.
    for (const QJsonObject& earlier : context.shopRecords(kFiles)) {
        if (earlier.value(u"sha256"_s).toString() == hash) {
            duplicate = true;
            duplicateOf = integerOf(earlier.value(u"document_id"_s));
            break;
        }
    }
    // Only new bytes are compared by supplier and number, which catches another scan of the same
    // invoice.
    if (!duplicate) {
        duplicateOf = duplicateDocument(context, reading);
        duplicate = duplicateOf.has_value();
    }

    const QString now = nowUtc();
    // Inserted without an address because the address contains the id given here; the update below
    // adds it. The explicit null in "document_id" matters to createFromOcr, which takes anything
    // but null as already imported.
    const qint64 fileId = context.data.insert(kFiles,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"name"_s, file->fileName }, { u"status"_s, u"processing"_s },
            { u"document_id"_s, QJsonValue() }, { u"sha256"_s, hash }, { u"created_at"_s, now } });
    // The stored name is percent-encoded, so the address stays one path segment whatever the upload was called.
    const QString url = u"/storage/ocr/%1/"_s.arg(fileId) + QString::fromLatin1(QUrl::toPercentEncoding(file->fileName));
    context.data.update(kFiles, fileId, QJsonObject { { u"url"_s, url }, { u"status"_s, u"done"_s } });

    QJsonObject result {
        { u"gptData"_s, reading.value(u"gptData"_s) },
        { u"ocr_summary"_s, reading.value(u"ocr_summary"_s) },
        { u"file"_s, QJsonObject { { u"id"_s, fileId }, { u"name"_s, file->fileName }, { u"public_url"_s, url } } },
        { u"document"_s,
            QJsonObject { { u"document_type_id"_s, typeId ? QJsonValue(*typeId) : QJsonValue() }, { u"supplier_id"_s, reading.value(u"supplier_id"_s) } } },
    };
    const QJsonValue duplicateValue = duplicateOf ? QJsonValue(*duplicateOf) : QJsonValue();
    const QJsonObject settings = options(context);
    // The direct answer leaves before a job or a document is made. The file record stays with a
    // null "document_id", so createFromOcr can still import it.
    if (settings.value(u"ocr_answer"_s).toString() == "direct"_L1) {
        QJsonObject direct = result;
        direct.insert(u"success"_s, true);
        direct.insert(u"created_at"_s, now);
        direct.insert(u"is_duplicate"_s, duplicate);
        direct.insert(u"duplicate_of_document_id"_s, duplicateValue);
        return Reply::json(direct);
    }
    const QString clock = settings.value(u"ocr_server_clock"_s).toString();
    // Overwrites the creation time after the insertion, as the draft has no say in it here. With
    // "behind", a document made at 10:00:00 UTC says 09:58:00. With "zoneless" it says 10:00:00
    // with no zone, which a reader at UTC+2 taking it for local time would place two hours too
    // early. Any other setting leaves the time alone.
    const auto dateMade = [&](qint64 documentId) {
        if (clock == "behind"_L1)
            context.data.update(
                u"documents"_s, documentId, QJsonObject { { u"created_at"_s, QDateTime::currentDateTimeUtc().addSecs(-120).toString(Qt::ISODate) } });
        else if (clock == "zoneless"_L1)
            context.data.update(
                u"documents"_s, documentId, QJsonObject { { u"created_at"_s, QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd HH:mm:ss"_s) } });
    };
    // The file is marked as imported at once, so a later createFromOcr naming it gets the 409
    // answer.
    if (settings.value(u"ocr_jobs_route"_s).toString() == "missing"_L1 && !settings.value(u"ocr_makes_no_document"_s).toBool()) {
        const qint64 documentId = documentFromReading(context, reading, typeId, url);
        dateMade(documentId);
        context.data.update(kFiles, fileId, QJsonObject { { u"document_id"_s, documentId }, { u"status"_s, u"imported"_s } });
    }
    // Inserted after the upload's own document and dated by the same clock. Its supplier, line and
    // address are fixed values that do not come from the upload; only the type is shared.
    if (settings.value(u"ocr_meanwhile_document"_s).toBool()) {
        StandInDocuments::NewDocument other;
        other.shopId = context.currentShopId();
        other.typeId = typeId.value_or(7);
        other.supplierId = 202;
        other.number = u"AUTRE-%1"_s.arg(context.data.list(u"documents"_s).size() + 1);
        other.date = QDate::currentDate();
        other.notes = u"Achat encodé par une collègue"_s;
        other.lines.append({ u"Fournitures"_s, 1, 42, 21, 0 });
        other.originalUrl = u"/storage/documents/autre-achat.pdf"_s;
        dateMade(StandInDocuments::insert(context.data, other));
    }
    // A missing setting gives 0, and the first poll then already tells the outcome.
    const int polls = settings.value(u"ocr_job_polls"_s).toInt();
    // The outcome and the full result are settled now and kept in the record; job hides them until
    // the countdown ends. The record is also made when the jobs route is set to "missing", so the
    // answer then names a job whose polls get 404.
    const qint64 jobId = context.data.insert(kJobs,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"cloud_file_id"_s, fileId }, { u"status"_s, polls > 0 ? u"processing"_s : u"completed"_s },
            { u"percent"_s, polls > 0 ? 0 : 100 }, { u"polls_total"_s, polls }, { u"polls_left"_s, polls },
            { u"outcome"_s, settings.value(u"ocr_job_outcome"_s).toString() == "failed"_L1 ? u"failed"_s : u"completed"_s }, { u"is_duplicate"_s, duplicate },
            { u"duplicate_of_document_id"_s, duplicateValue }, { u"result"_s, result }, { u"created_at"_s, now } });

    // The answer speaks of a reading under way and gives a null "document_id" even when a document
    // was made above, so the caller has to poll or look in the listing to learn what happened.
    QJsonObject answer {
        { u"success"_s, true },
        { u"message"_s, u"Fichier reçu : lecture en cours."_s },
        { u"id"_s, fileId },
        { u"name"_s, file->fileName },
        { u"url"_s, url },
        { u"status"_s, u"processing"_s },
        { u"document_id"_s, QJsonValue() },
        { u"jobs"_s,
            QJsonArray { QJsonObject {
                { u"job_id"_s, jobId }, { u"status"_s, u"queued"_s }, { u"is_duplicate"_s, duplicate }, { u"duplicate_of_document_id"_s, duplicateValue } } } },
    };
    // now comes from the unshifted clock; sent along with "behind", it would reveal a time 120
    // seconds ahead of the documents'.
    if (clock != "behind"_L1)
        answer.insert(u"created_at"_s, now);
    // The duplicate is only a warning and does not stop the upload. Its "document_id" is null when
    // the earlier file was never imported.
    if (duplicate)
        answer.insert(u"duplicate_warning"_s, QJsonObject { { u"document_id"_s, duplicateValue }, { u"message"_s, u"Ce document semble déjà importé."_s } });
    return Reply::json(answer);
}

Reply job(RouteContext& context)
{
    if (options(context).value(u"ocr_jobs_route"_s).toString() == "missing"_L1)
        return Reply::error(404, u"Not Found"_s);
    const qint64 id = context.argId(0);
    QJsonObject found = context.data.record(kJobs, id);
    // A job of another shop gets the same answer as an unknown id.
    if (found.isEmpty() || found.value(u"shop_id"_s).toInteger() != context.currentShopId())
        return Reply::error(404, u"Lecture introuvable."_s, u"ocr_job_not_found"_s);
    // A job advances by one step at each poll: "processing" with a rising percent, then its outcome.
    const int total = found.value(u"polls_total"_s).toInt();
    const int left = found.value(u"polls_left"_s).toInt();
    QJsonObject changes;
    if (left > 0) {
        // The percent counts the polls answered before this one. With 3 polls in total, left goes
        // 3, 2, 1 and the answers say 0, 33 and 66; the fourth poll gives the outcome at 100. The
        // max() avoids a division by zero if the total is missing.
        changes = { { u"polls_left"_s, left - 1 }, { u"status"_s, u"processing"_s }, { u"percent"_s, 100 * (total - left) / std::max(total, 1) } };
    } else if (found.value(u"outcome"_s).toString() == "failed"_L1) {
        changes = { { u"status"_s, u"failed"_s }, { u"percent"_s, 100 }, { u"error"_s, u"Le document est illisible."_s } };
    } else {
        changes = { { u"status"_s, u"completed"_s }, { u"percent"_s, 100 } };
    }
    // found was read before this update, so the same changes are applied to it below for the
    // answer to show the new state. Once left is 0, further polls write the same outcome again.
    context.data.update(kJobs, id, changes);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        found.insert(it.key(), it.value());
    QJsonObject job = found;
    // The stored record holds the result from the start, so it has to be taken out while the job
    // is processing and when it failed.
    if (job.value(u"status"_s).toString() != "completed"_L1)
        job.remove(u"result"_s);
    // The countdown and the planned outcome are the backend's own bookkeeping; sent out, they
    // would give away the end of the job.
    job.remove(u"polls_total"_s);
    job.remove(u"polls_left"_s);
    job.remove(u"outcome"_s);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"job"_s, job } });
}

/** The party of the document: the given id when it is the shop's, else the shop's party of that name, else a new one. */
std::optional<qint64> partyFor(RouteContext& context, const QString& collection, const QJsonValue& idValue, const QString& name, const QString& vat)
{
    // A given id is decisive: if it is unknown or belongs to another shop, the answer is empty and
    // the name is not tried.
    if (const std::optional<qint64> id = integerOf(idValue)) {
        const QJsonObject party = context.data.record(collection, *id);
        if (!party.isEmpty() && party.value(u"shop_id"_s).toInteger() == context.currentShopId())
            return id;
        return std::nullopt;
    }
    if (name.isEmpty())
        return std::nullopt;
    // The name must be equal to "name" or "company" apart from letter case; a part of it is not
    // enough. The first match wins, and its stored VAT number is not touched.
    for (const QJsonObject& party : context.shopRecords(collection)) {
        if (party.value(u"name"_s).toString().compare(name, Qt::CaseInsensitive) == 0
            || party.value(u"company"_s).toString().compare(name, Qt::CaseInsensitive) == 0)
            return party.value(u"id"_s).toInteger();
    }
    // The one name fills both "name" and "company", so the next document with that name finds this
    // party instead of adding another. Details that the reading does not give are stored as null.
    return context.data.insert(collection,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"name"_s, name }, { u"company"_s, name },
            { u"company_identification"_s, vat.isEmpty() ? QJsonValue() : QJsonValue(vat) }, { u"email"_s, QJsonValue() }, { u"phone"_s, QJsonValue() },
            { u"address"_s, QJsonValue() }, { u"city"_s, QJsonValue() }, { u"zip"_s, QJsonValue() },
            { u"country"_s, QJsonObject { { u"id"_s, 22 }, { u"name"_s, u"Belgique"_s } } }, { u"logo_url"_s, QJsonValue() } });
}

// The form checks gather their errors and answer before anything is written. partyFor comes after
// them because it may insert a party, which a refused form must not leave behind.
Reply createFromOcr(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    const std::optional<qint64> typeId = integerOf(body.value(u"document_type_id"_s));
    if (!typeId)
        errors.add(u"document_type_id"_s, u"Le type de document est obligatoire."_s);
    else if (!StandInDocuments::typeById(*typeId))
        errors.add(u"document_type_id"_s, u"Le type de document choisi est inconnu."_s);

    // An explicit "party_kind" wins; otherwise types 7 and 5 take a supplier and the rest a
    // customer. An empty typeId equals neither number, so it falls on the customer side, but its
    // error is already noted.
    const QString kind = body.value(u"party_kind"_s).toString(typeId == 7 || typeId == 5 ? u"supplier"_s : u"customer"_s);
    const bool supplierSide = kind == "supplier"_L1;
    // The chosen side names the body's keys: "supplier" leads to "supplier_id" and "supplier_vat".
    // A kind other than "supplier" and "none" is handled as a customer.
    const QString partyKey = supplierSide ? u"supplier"_s : u"customer"_s;
    const QString partyIdKey = partyKey + u"_id"_s;
    const QString partyVatKey = partyKey + u"_vat"_s;
    const QString partyName = body.value(partyKey).toString().trimmed();
    // A name or an id is enough, and "none" needs neither.
    if (kind != "none"_L1 && partyName.isEmpty() && !integerOf(body.value(partyIdKey)))
        errors.add(partyKey, supplierSide ? u"Le fournisseur est obligatoire."_s : u"Le client est obligatoire."_s);

    QList<StandInDocuments::NewLine> lines;
    const QJsonArray lineValues = body.value(u"lines"_s).toArray();
    for (const QJsonValue& value : lineValues) {
        const QJsonObject line = value.toObject();
        const std::optional<double> price
            = firstNumber(line, { u"unit_price", u"amount_without_tax", u"prix_unitaire_ht", u"amount", u"sale_price", u"total_ht" });
        // Stops at the first line without a price, so the message is added once however many lines
        // lack one. The lines kept so far are not used, as the error ends the request.
        if (!price) {
            errors.add(u"lines"_s, u"Chaque ligne doit avoir un prix."_s);
            break;
        }
        QString description = line.value(u"description"_s).toString();
        if (description.isEmpty())
            description = line.value(u"product_name"_s).toString();
        lines.append({ description, firstNumber(line, { u"quantity", u"quantite" }).value_or(1), *price,
            firstNumber(line, { u"tax_rate", u"taux_tva" }).value_or(21), firstNumber(line, { u"discount" }).value_or(0) });
    }
    if (lineValues.isEmpty())
        errors.add(u"lines"_s, u"Le document doit avoir au moins une ligne."_s);

    const QString dateText = body.value(u"date"_s).toString();
    // A missing date means today, but a date that was given and cannot be read is an error, unlike
    // in documentFromReading.
    const QDate date = dateText.isEmpty() ? QDate::currentDate() : QDate::fromString(dateText, Qt::ISODate);
    if (!date.isValid())
        errors.add(u"date"_s, u"La date n'est pas valide."_s);

    QJsonObject cloudFile;
    // The file is optional; without it the document is made with no original attached and no file
    // record is updated.
    if (const std::optional<qint64> fileId = integerOf(body.value(u"cloud_file_id"_s))) {
        cloudFile = context.data.record(kFiles, *fileId);
        if (cloudFile.isEmpty() || cloudFile.value(u"shop_id"_s).toInteger() != context.currentShopId())
            errors.add(u"cloud_file_id"_s, u"Le fichier analysé est introuvable."_s);
    }
    if (!errors.isEmpty())
        return errors.reply();
    // Checked after the form errors, so a file of another shop has already been answered as not
    // found. A file without a document holds an explicit null, as upload stores it.
    if (!cloudFile.isEmpty() && !cloudFile.value(u"document_id"_s).isNull())
        return Reply::error(409, u"Ce fichier a déjà été importé."_s, u"ocr_file_already_imported"_s);

    StandInDocuments::NewDocument draft;
    draft.shopId = context.currentShopId();
    draft.typeId = *typeId;
    if (kind != "none"_L1) {
        const QString vat = body.value(partyVatKey).toString().trimmed();
        // For a named party the result is an existing or a new id; an empty result here means that
        // the given id is not one of the shop's.
        const std::optional<qint64> party = partyFor(context, supplierSide ? u"suppliers"_s : u"customers"_s, body.value(partyIdKey), partyName, vat);
        if (!party) {
            FormErrors unknown;
            unknown.add(partyIdKey, supplierSide ? u"Ce fournisseur est introuvable."_s : u"Ce client est introuvable."_s);
            return unknown.reply();
        }
        (supplierSide ? draft.supplierId : draft.customerId) = party;
    }
    draft.number = body.value(u"document_number"_s).toString().trimmed();
    // Uses the year of the document, not the current one, and pads the count to three digits: a
    // document dated in 2031 with 7 stored gives "OCR-2031-008". Above 999 the number just gets
    // longer.
    if (draft.number.isEmpty())
        draft.number = u"OCR-%1-%2"_s.arg(date.year()).arg(int(context.data.list(u"documents"_s).size() + 1), 3, 10, QChar(u'0'));
    draft.date = date;
    const QDate due = QDate::fromString(body.value(u"due_date"_s).toString(), Qt::ISODate);
    // An unreadable due date is dropped without an error.
    if (due.isValid())
        draft.dueDate = due;
    draft.notes = body.value(u"description"_s).toString().trimmed();
    draft.lines = lines;
    if (!cloudFile.isEmpty())
        draft.originalUrl = cloudFile.value(u"url"_s).toString();
    const qint64 id = StandInDocuments::insert(context.data, draft);
    // Done after the insertion because it needs the new id. From here on the file counts as
    // imported and a second request for it is refused.
    if (!cloudFile.isEmpty())
        context.data.update(kFiles, cloudFile.value(u"id"_s).toInteger(), QJsonObject { { u"document_id"_s, id }, { u"status"_s, u"imported"_s } });
    return Reply::json(201,
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Document créé."_s },
            { u"document"_s, QJsonObject { { u"id"_s, id }, { u"document_number"_s, draft.number }, { u"document_type_id"_s, *typeId } } } });
}

} // namespace OcrRoutes
} // namespace

void registerRoutes_ocr(BackendRouter& router)
{
    using namespace OcrRoutes;
    router.post(u"/ocr/upload"_s, upload);
    // The route is registered whatever the options say; when it is set to "missing", job itself
    // answers the 404.
    router.get(u"/ocr/jobs/(\\d+)"_s, job);
    router.post(u"/documents/create-from-ocr"_s, createFromOcr);
}
