/*
 * Turns files picked by the user into editable document drafts, by way of a backend that reads
 * them. Added files join a queue handled three at a time: a snapshot of the listed document ids is
 * taken, the file is uploaded, and the draft comes from the upload answer itself, from a polled
 * job, or from the document the backend made out of the upload. Entries hold the status, progress,
 * duplicate mark and draft of one file; the session holds the reference lists, the chosen type,
 * the ids already claimed by a file and the flag for a missing jobs route. The coroutines share
 * that state on one thread and test a guard after their waits, because the session may be gone or
 * the entry removed by then. The order of snapshot, upload and search matters: a snapshot taken
 * later would already contain the document being looked for.
 */
#include "ocr_session.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "data/models/document_detail.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/customers/shared/duplicate_guard/duplicate_guard.h"
#include "features/documents/preview/pdf_pages_view.h"
#include "ui/components/overlays/zv_file_dialogs.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QLocale>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <qcorofuture.h>
#include <qcorotimer.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kOcrMaxFileBytes = 20971520; // 20 MiB; exactly 20 MiB is accepted

// Takes what follows the last dot, in lower case: "Scan.PDF" gives "pdf" and "a.tar.gz" gives
// "gz". A name without a dot, or ending in one, gives an empty string.
QString ocrSessionExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

// Default for m_sleep; setTiming can put another sleep in its place, so the waits need not take
// real time.
QCoro::Task<> ocrSessionRealSleep(std::chrono::milliseconds duration)
{
    co_await QCoro::sleepFor(duration);
}

// Rethrows the stored failure to learn its type, so the pointer must hold an exception. A failure
// that is not an ApiException, such as a broken connection, counts as something other than a
// refused sign-in.
bool ocrSessionIsUnauthorized(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ApiException& error) {
        return error.statusCode() == 401;
    } catch (...) {
        return false;
    }
}

// Flattens a type for QML. A missing partyKind becomes an empty string, so the view need not tell
// null from absent.
QVariantMap ocrSessionTypeValue(const DocumentType& type)
{
    return QVariantMap { { u"id"_s, type.id }, { u"name"_s, type.name }, { u"slug"_s, type.slug }, { u"partyKind"_s, type.partyKind.value_or(QString()) },
        { u"expectsSupplier"_s, type.expectsSupplier() } };
}

/** The server's time of a listed document or an upload answer; none when it sends none. */
std::optional<QDateTime> ocrSessionCreatedAt(const QJsonObject& raw)
{
    return asDateTime(raw.value("created_at"_L1));
}

/** The path of a file's address, decoded, whether the backend wrote it whole or from its root; empty for none. */
QString ocrSessionFilePath(const std::optional<QString>& address)
{
    const QString text = address.value_or(QString()).trimmed();
    if (text.isEmpty())
        return {};
    // Scheme, host and query are dropped and escapes decoded: a full address and a root-relative
    // one that both end in /files/a%20b.pdf give /files/a b.pdf and so compare equal.
    return QUrl(text).path(QUrl::FullyDecoded);
}

/** Whether the backend, by its own clock, dates the document a while before the upload (a time without a zone taken in the other's). */
bool ocrSessionServerDatesBefore(const std::optional<QDateTime>& document, const std::optional<QDateTime>& upload)
{
    // Without two valid dates there is nothing to compare, and the answer false lets the digest
    // decide alone in ocrSessionTiedToUpload.
    if (!document || !upload || !document->isValid() || !upload->isValid())
        return false;
    QDateTime made = *document;
    QDateTime sent = *upload;
    // The digits of the time are kept and only the offset is borrowed: 10:00 without a zone
    // against 10:00+02:00 becomes the same moment. Converting from the local zone of this machine
    // instead could shift it by hours and make a fresh document look old.
    if (made.timeSpec() == Qt::LocalTime && sent.timeSpec() != Qt::LocalTime)
        made = QDateTime(made.date(), made.time(), Qt::OffsetFromUTC, sent.offsetFromUtc());
    else if (sent.timeSpec() == Qt::LocalTime && made.timeSpec() != Qt::LocalTime)
        sent = QDateTime(sent.date(), sent.time(), Qt::OffsetFromUTC, made.offsetFromUtc());
    // A minute of slack: the backend dates its records to the second, and not always in the same step.
    return made.secsTo(sent) > 60;
}

/** What the upload's answer and the bytes sent give to find the document made from them. */
OcrUploadTrace ocrSessionUploadTrace(const OcrFile& file, const QByteArray& bytes)
{
    OcrUploadTrace trace;
    const QJsonObject& answer = file.raw;
    const QJsonObject stored = asMap(answer.value("file"_L1));
    trace.documentId = file.documentId;
    // The file's id may stand at the top of the answer or inside its "file" object; the nested one
    // is asked only when the top gives none. The address below follows the same order.
    trace.fileId = asIntOrNull(firstOf(answer, { "cloud_file_id"_L1, "file_id"_L1, "id"_L1 }));
    if (!trace.fileId)
        trace.fileId = asIntOrNull(stored.value("id"_L1));
    trace.fileAddress = ocrSessionFilePath(file.url);
    if (trace.fileAddress.isEmpty())
        trace.fileAddress = ocrSessionFilePath(asTextOrNull(firstOf(stored, { "public_url"_L1, "url"_L1 })));
    // Computed from the bytes held here, not taken from the answer. toHex writes lower case, which
    // is why the listed digest is lowered before the two are compared.
    trace.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    // The id of the repeated document comes either as a plain field or inside the warning object;
    // it later keeps the digest match from choosing that older document.
    trace.duplicateOf = asIntOrNull(answer.value("duplicate_of_document_id"_L1));
    if (!trace.duplicateOf)
        trace.duplicateOf = asIntOrNull(asMap(answer.value("duplicate_warning"_L1)).value("document_id"_L1));
    trace.serverTime = file.createdAt;
    return trace;
}

/**
 * Whether a listed document is the one the backend made from the upload: it names the stored file, by its id or its
 * address, or the digest of the bytes sent. A document that came meanwhile by another way names none of them, and no
 * clock decides it, so a backend whose clock runs behind ours still finds its own document.
 */
bool ocrSessionTiedToUpload(const DocumentSummary& document, const OcrUploadTrace& trace)
{
    // The ties are tried from the most direct to the least: the document's own id, the stored
    // file's id, the file's address, then the digest. One that matches is enough.
    if (trace.documentId && document.id == *trace.documentId)
        return true;
    const QJsonObject& raw = document.raw;
    // A different file id does not rule the document out; the address and the digest still get
    // their turn.
    if (trace.fileId) {
        const std::optional<qint64> fileId = asIntOrNull(firstOf(raw, { "cloud_file_id"_L1, "ocr_file_id"_L1 }));
        if (fileId && *fileId == *trace.fileId)
            return true;
    }
    // Without this test an upload that gave no address would match the listed documents that have
    // none either, since both paths would be empty.
    if (!trace.fileAddress.isEmpty()) {
        std::optional<QString> address = document.files.originalUrl;
        if (!address || address->isEmpty())
            address = asTextOrNull(firstOf(raw, { "original_url"_L1, "file_url"_L1 }));
        if (ocrSessionFilePath(address) == trace.fileAddress)
            return true;
    }
    // The same bytes also tie the document the file repeats: that one is older, by the backend's own dates.
    const QString digest = asText(firstOf(raw, { "sha256"_L1, "file_hash"_L1 })).trimmed().toLower();
    // duplicateOf is optional, and comparing an id with an empty optional counts as different, so
    // an upload without a known original excludes nothing here. A listed document without a digest
    // is not tied by this last test.
    return !digest.isEmpty() && digest == trace.sha256 && document.id != trace.duplicateOf
        && !ocrSessionServerDatesBefore(ocrSessionCreatedAt(raw), trace.serverTime);
}

} // namespace

// ---- formatting ----------------------------------------------------------------------------------

QString formatOcrFileSize(qint64 bytes)
{
    // Steps are powers of 1024 with one decimal: 1023 gives "1023 o", 1536 gives "1.5 Ko" and
    // 2621440 gives "2.5 Mo".
    if (bytes < 1024)
        return QString::number(bytes) + u" o"_s;
    if (bytes < 1048576)
        return zvTr(u"{bytes} Ko"_s, { { u"bytes"_s, QString::number(double(bytes) / 1024, 'f', 1) } });
    return zvTr(u"{bytes} Mo"_s, { { u"bytes"_s, QString::number(double(bytes) / 1048576, 'f', 1) } });
}

// Writes a number for an edit field with at most four decimals and no trailing zeros: 2 gives "2"
// and 15.7 goes through "15.7000" to "15.7".
QString ocrNumberText(double value)
{
    if (value == std::trunc(value))
        return QString::number(value, 'f', 0);
    QString fixed = QString::number(value, 'f', 4);
    while (fixed.endsWith(u'0'))
        fixed.chop(1);
    const qsizetype dot = fixed.indexOf(u'.');
    const int places = dot < 0 ? 0 : int(fixed.size() - dot - 1);
    // The lower bound of one decimal is met by values that round to a whole number without being
    // one: 1.00001 becomes "1.0000", is cut to "1.", counts zero places and is written "1.0".
    return QString::number(value, 'f', std::clamp(places, 1, 4));
}

// ---- the demo's reading --------------------------------------------------------------------------

OcrDraft DemoOcrFixture::draftFor(std::optional<qint64> typeId, const QDate& today)
{
    // The document is dated three days before the day given, which must be valid: an invalid date
    // has month 0, and the month table below is indexed with month - 1.
    const QDate date = today.addDays(-3);
    static const char16_t* const months[]
        = { u"janvier", u"février", u"mars", u"avril", u"mai", u"juin", u"juillet", u"août", u"septembre", u"octobre", u"novembre", u"décembre" };
    QString month = QString::fromUtf16(months[date.month() - 1]);
    if (date.month() == 2)
        month = zvTr(u"février"_s);
    else if (date.month() == 8)
        month = zvTr(u"août"_s);
    else if (date.month() == 12)
        month = zvTr(u"décembre"_s);

    OcrDraft draft;
    draft.source = OcrDraftSource::jobResult;
    draft.documentTypeId = typeId;
    draft.date = QDateTime(date, QTime(0, 0));
    draft.dueDate = QDateTime(date.addDays(30), QTime(0, 0));
    draft.documentNumber = zvTr(u"OM-{year}-04871 (démo)"_s, { { u"year"_s, QString::number(today.year()) } });
    draft.supplierName = zvTr(u"Opérateur Mobile Démo"_s);
    draft.supplierVat = u"BE0000000097"_s;
    draft.customerName = zvTr(u"Boulangerie Démo"_s);
    draft.customerVat = u"BE0000000196"_s;
    // Month and year both come from the shifted date, so on 2 January the period names December of
    // the year before.
    const QString period = month + u' ' + QString::number(date.year());
    draft.description = zvTr(u"Abonnement mobile + data, période {date} (démo)"_s, { { u"date"_s, period } });
    OcrLineDraft first;
    first.description = zvTr(u"Abonnement mobile, 2 lignes"_s);
    first.unitPrice = 32.23;
    first.quantity = 2;
    OcrLineDraft second;
    second.description = zvTr(u"Data Europe 20 Go"_s);
    second.unitPrice = 15.70;
    draft.lines = { first, second };
    // Agrees with the lines above, counting the second one once: 2 x 32.23 + 15.70 = 80.16. A
    // changed price or quantity has to be carried over here by hand.
    draft.readTotalHt = 80.16;
    draft.readTotalTtc = 97.00;
    return draft;
}

// ---- one file ------------------------------------------------------------------------------------

OcrFileEntry::OcrFileEntry(QString id, QString name, QByteArray bytes, QObject* parent)
    : QObject(parent)
    , m_id(std::move(id))
    , m_name(std::move(name))
    , m_bytes(std::move(bytes))
{
}

QString OcrFileEntry::sizeText() const
{
    return formatOcrFileSize(size());
}

QString OcrFileEntry::extension() const
{
    return ocrSessionExtension(m_name);
}

bool OcrFileEntry::isPdf() const
{
    return extension() == "pdf"_L1;
}

// Judges by the name, not by the bytes. A file with a wrong extension therefore passes, and
// thumbnailUrl has to cope with content it cannot decode.
bool OcrFileEntry::isImage() const
{
    static const QStringList images { u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s, u"webp"_s, u"heic"_s };
    return images.contains(extension());
}

// Gives the view a stable text for each status. The switch has no default, so a compiler can warn
// when a new status lacks its key; the last return serves a value outside the enumeration.
QString OcrFileEntry::statusKey() const
{
    switch (m_status) {
    case OcrFileStatus::pending:
        return u"pending"_s;
    case OcrFileStatus::uploading:
        return u"uploading"_s;
    case OcrFileStatus::analyzing:
        return u"analyzing"_s;
    case OcrFileStatus::done:
        return u"done"_s;
    case OcrFileStatus::background:
        return u"background"_s;
    case OcrFileStatus::error:
        return u"error"_s;
    }
    return u"pending"_s;
}

// Decodes the picture on first request and keeps the outcome, so a view may ask on each repaint
// without paying for the decoding again.
QString OcrFileEntry::thumbnailUrl() const
{
    if (m_thumbnail)
        return *m_thumbnail;
    // An empty text is stored before anything is tried: a file that is no image, or cannot be
    // decoded, returns it from then on instead of being tried again.
    m_thumbnail = QString();
    if (!isImage())
        return *m_thumbnail;
    // QBuffer wants a byte array it may write to, and this method is const. The copy shares its
    // data with m_bytes, so it costs next to nothing.
    QByteArray source = m_bytes;
    QBuffer buffer(&source);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A decompression bomb (a tiny file announcing a huge picture) is refused before any pixel is decoded.
    reader.setAllocationLimit(64);
    // Asks for the size ahead of decoding. A picture whose size cannot be told in advance gets no
    // thumbnail.
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty())
        return *m_thumbnail;
    // Expanding makes the shorter side 96 and lets the longer one exceed it: 4000 x 3000 becomes
    // 128 x 96, enough to fill a square tile with no empty band.
    const QSize small = full.scaled(QSize(96, 96), Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(small);
    const QImage image = reader.read();
    if (image.isNull())
        return *m_thumbnail;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    image.save(&out, "PNG");
    // The picture travels as text inside the address itself, so no temporary file or image
    // provider is needed.
    m_thumbnail = u"data:image/png;base64,"_s + QString::fromLatin1(png.toBase64());
    return *m_thumbnail;
}

// Created on first demand and kept. The entry is its parent, so the loader goes when the entry
// does and callers must not delete it.
PdfBytesLoader* OcrFileEntry::pdfLoader()
{
    if (!m_pdfLoader) {
        // The loader's function captures this copy rather than the entry, so producing the bytes
        // does not depend on the entry's members.
        const QByteArray bytes = m_bytes;
        m_pdfLoader = new PdfBytesLoader([bytes]() -> QCoro::Task<QByteArray> { co_return QByteArray(bytes); }, this);
    }
    return m_pdfLoader;
}

// Builds a copy of the draft for QML, or an empty map when there is none. Changing the map changes
// nothing in the draft; edits go back through setDraftField, setLineField and the other setters.
QVariantMap OcrFileEntry::draftValue() const
{
    if (!m_draft)
        return {};
    const OcrDraft& d = *m_draft;
    QVariantList lines;
    for (const OcrLineDraft& line : d.lines) {
        // Each line carries raw values and ready texts. A line without a unit price has a null
        // price and empty price and total texts, so the view shows a blank rather than a zero; its
        // quantity text is still given.
        lines.append(QVariantMap { { u"unitPrice"_s, line.unitPrice ? QVariant(*line.unitPrice) : QVariant() }, { u"quantity"_s, line.quantity },
            { u"taxRate"_s, line.taxRate }, { u"discount"_s, line.discount }, { u"description"_s, line.description }, { u"totalTtc"_s, line.totalTtc() },
            { u"unitPriceText"_s, line.unitPrice ? ocrNumberText(*line.unitPrice) : QString() }, { u"quantityText"_s, ocrNumberText(line.quantity) },
            { u"totalTtcText"_s, line.unitPrice ? QString::number(line.totalTtc(), 'f', 2) : QString() } });
    }
    QVariantList tags;
    for (const Tag& tag : d.tags)
        tags.append(QVariant::fromValue(tag));
    // A missing id becomes a null value, which QML can tell from a real number.
    const auto optionalId = [](const std::optional<qint64>& id) { return id ? QVariant(*id) : QVariant(); };
    return QVariantMap {
        { u"source"_s, d.source == OcrDraftSource::createdDocument ? u"createdDocument"_s : u"jobResult"_s },
        { u"cloudFileId"_s, optionalId(d.cloudFileId) },
        { u"documentId"_s, optionalId(d.documentId) },
        { u"documentTypeId"_s, optionalId(d.documentTypeId) },
        { u"documentNumber"_s, d.documentNumber },
        { u"supplierName"_s, d.supplierName },
        { u"supplierId"_s, optionalId(d.supplierId) },
        { u"supplierVat"_s, d.supplierVat },
        { u"customerName"_s, d.customerName },
        { u"customerId"_s, optionalId(d.customerId) },
        { u"customerVat"_s, d.customerVat },
        { u"purchaseCategoryId"_s, optionalId(d.purchaseCategoryId) },
        { u"date"_s, d.date ? QVariant(d.date->date()) : QVariant() },
        { u"dueDate"_s, d.dueDate ? QVariant(d.dueDate->date()) : QVariant() },
        { u"description"_s, d.description },
        { u"lines"_s, lines },
        { u"tags"_s, tags },
        { u"readTotalHt"_s, d.readTotalHt ? QVariant(*d.readTotalHt) : QVariant() },
        { u"readTotalTtc"_s, d.readTotalTtc ? QVariant(*d.readTotalTtc) : QVariant() },
        { u"totalHt"_s, d.totalHt() },
        { u"totalTax"_s, d.totalTax() },
        { u"totalTtc"_s, d.totalTtc() },
    };
}

// Writes one field named by its key, using the names draftValue gives out. An unknown key, or an
// entry without a draft, returns without a signal.
void OcrFileEntry::setDraftField(const QString& key, const QVariant& value)
{
    if (!m_draft)
        return;
    OcrDraft& d = *m_draft;
    // A null, a text that is no number, zero and a negative number all clear the id, so the view
    // can undo a choice by passing 0.
    const auto id = [&value]() -> std::optional<qint64> {
        bool ok = false;
        const qint64 n = value.toLongLong(&ok);
        return ok && value.isValid() && !value.isNull() && n > 0 ? std::optional(n) : std::nullopt;
    };
    // Keeps the day at midnight; a value that gives no valid day clears the date.
    const auto date = [&value]() -> std::optional<QDateTime> {
        const QDate day = value.toDate();
        return day.isValid() ? std::optional(QDateTime(day, QTime(0, 0))) : std::nullopt;
    };
    if (key == "documentTypeId"_L1)
        d.documentTypeId = id();
    else if (key == "documentNumber"_L1)
        d.documentNumber = value.toString();
    else if (key == "supplierName"_L1)
        d.supplierName = value.toString();
    else if (key == "supplierId"_L1)
        d.supplierId = id();
    else if (key == "supplierVat"_L1)
        d.supplierVat = value.toString();
    else if (key == "customerVat"_L1)
        d.customerVat = value.toString();
    else if (key == "customerName"_L1)
        d.customerName = value.toString();
    else if (key == "customerId"_L1)
        d.customerId = id();
    else if (key == "purchaseCategoryId"_L1)
        d.purchaseCategoryId = id();
    else if (key == "description"_L1)
        d.description = value.toString();
    else if (key == "dueDate"_L1)
        d.dueDate = date();
    else if (key == "date"_L1) {
        // A document date picked on a draft without due date gives the due date too.
        d.date = date();
        // Only a missing due date is filled: one read from the document or typed earlier stays
        // when the document date changes. Clearing the date leaves a missing due date missing.
        if (!d.dueDate)
            d.dueDate = d.date;
    } else
        return;
    Q_EMIT changed();
}

// Writes one value of one line. The totals are not stored here: draftValue computes them from the
// line when it is next asked.
void OcrFileEntry::setLineField(int index, const QString& key, const QVariant& value)
{
    if (!m_draft || index < 0 || index >= m_draft->lines.size())
        return;
    OcrLineDraft& line = m_draft->lines[index];
    // Parsed through Decimal before the key is looked at; the price and the quantity use it, while
    // the tax rate reads the value directly.
    const std::optional<Decimal> number = Decimal::parse(value.toString().trimmed());
    // An unreadable price becomes "no price", while an unreadable quantity falls back to 1, so
    // emptying the quantity field does not bring the line's total to zero.
    if (key == "unitPrice"_L1)
        line.unitPrice = number ? std::optional(number->toDouble()) : std::nullopt;
    else if (key == "quantity"_L1)
        line.quantity = number ? number->toDouble() : 1;
    else if (key == "taxRate"_L1)
        line.taxRate = value.toDouble();
    else
        return;
    Q_EMIT changed();
}

// Adds a line with a tax rate picked from those offered: 21 when the list holds it or is empty,
// otherwise the highest. Rates 0, 6 and 12 give 12; rates 6, 21 and 25 give 21.
void OcrFileEntry::addLine(const QVariantList& rates)
{
    if (!m_draft)
        return;
    OcrLineDraft line;
    double largest = 21;
    bool has21 = rates.isEmpty();
    for (const QVariant& rate : rates) {
        if (rate.toDouble() == 21)
            has21 = true;
    }
    if (!has21 && !rates.isEmpty()) {
        // The search starts again from the first rate: left at its initial 21, the maximum could
        // settle on a rate the list does not offer.
        largest = rates.constFirst().toDouble();
        for (const QVariant& rate : rates)
            largest = std::max(largest, rate.toDouble());
    }
    line.taxRate = has21 ? 21 : largest;
    m_draft->lines.append(line);
    Q_EMIT changed();
}

void OcrFileEntry::removeLine(int index)
{
    if (!m_draft || index < 0 || index >= m_draft->lines.size())
        return;
    m_draft->lines.removeAt(index);
    Q_EMIT changed();
}

// Works back from a total with tax to the unit price. False means the line or the text could not
// be used; the draft is then unchanged and no signal is sent.
bool OcrFileEntry::setLineTotal(int index, const QString& totalText)
{
    if (!m_draft || index < 0 || index >= m_draft->lines.size())
        return false;
    OcrLineDraft& line = m_draft->lines[index];
    const std::optional<Decimal> total = Decimal::parse(totalText.trimmed());
    if (!total)
        return false;
    // The total is price x quantity x (1 - discount/100) x (1 + tax/100), so dividing by the last
    // three gives the price: a total of 121 for 2 pieces, no discount and 21 % tax is 121 / 2.42 =
    // 50.
    const double divisor = line.quantity * (1 - line.discount / 100) * (1 + line.taxRate / 100);
    // Reached with a quantity of 0 or a discount of 100 %: no price can give the total asked for.
    if (divisor == 0)
        return false;
    // Rounded to four decimals by way of text, the precision ocrNumberText shows: 100 / 1.21 =
    // 82.64462... is kept as 82.6446.
    line.unitPrice = QString::number(total->toDouble() / divisor, 'f', 4).toDouble();
    Q_EMIT changed();
    return true;
}

// Replaces the whole list rather than adding to it; values that cannot be turned into a Tag are
// left out.
void OcrFileEntry::setDraftTags(const QVariantList& tags)
{
    if (!m_draft)
        return;
    QList<Tag> out;
    for (const QVariant& tag : tags) {
        if (tag.canConvert<Tag>())
            out.append(tag.value<Tag>());
    }
    m_draft->tags = out;
    Q_EMIT changed();
}

// This setter and those below store without a signal. The session sets status, progress and draft
// together and then calls notify() once, so a view does not see a finished file that has no draft
// yet.
void OcrFileEntry::setStatus(OcrFileStatus status)
{
    m_status = status;
}

void OcrFileEntry::setProgress(double progress)
{
    m_progress = progress;
}

void OcrFileEntry::setError(std::optional<QString> error)
{
    m_error = std::move(error);
}

// Replaces both values. A caller that wants to keep an earlier mark has to merge it first, as
// processFile does with the job's result.
void OcrFileEntry::setDuplicate(bool duplicate, std::optional<qint64> of)
{
    m_isDuplicate = duplicate;
    m_duplicateOf = of;
}

void OcrFileEntry::setDuplicateDismissed(bool dismissed)
{
    m_duplicateDismissed = dismissed;
}

void OcrFileEntry::setDraft(std::optional<OcrDraft> draft)
{
    m_draft = std::move(draft);
}

// ---- the session ---------------------------------------------------------------------------------

OcrSession::OcrSession(QObject* parent)
    : PageState(parent)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_sleep(ocrSessionRealSleep)
{
}

OcrSession::~OcrSession() = default;

// Replaces the clock and sleep set by the constructor, along with the limits. The clock must count
// in milliseconds, because elapsed times are compared with the limits' millisecond counts.
void OcrSession::setTiming(Clock clock, Sleep sleep, OcrTimings timings)
{
    m_clock = std::move(clock);
    m_sleep = std::move(sleep);
    m_timings = timings;
}

// Goes quiet after dispose(), so a coroutine that ends late does not wake views of a closed page.
void OcrSession::notifyChanged()
{
    if (!m_disposed)
        Q_EMIT changed();
}

// A file already being read keeps its path: processFile looks at this flag once, when it starts.
void OcrSession::setDemoMode(bool demo)
{
    if (m_demo == demo)
        return;
    m_demo = demo;
    notifyChanged();
}

// Being in the list is what counts, not merely being alive: removeFile takes the entry out at
// once, while deleteLater destroys it later.
bool OcrSession::queued(const QPointer<OcrFileEntry>& entry) const
{
    return entry && m_files.contains(entry.data());
}

// Ends the file's reading with a text for the user. Both signals are needed: the entry's for its
// own row, the session's for what is derived from all files, such as anyBusy. The entry must not
// be null.
void OcrSession::fail(OcrFileEntry* entry, const QString& text)
{
    entry->setStatus(OcrFileStatus::error);
    entry->setError(text);
    entry->notify();
    notifyChanged();
}

// More than a lookup of text: the call to report() has an effect of its own, so
// documentIdsSnapshot and waitForCreatedDocument call this even where they drop the text.
QString OcrSession::failureText(std::exception_ptr failure, const QString& fallback)
{
    // A refused sign-in ends the session, whichever call of the reading met it; the text is the backend's or the fallback.
    (void)report(failure, fallback, PageContext::Report::Quiet);
    const QString message = readApiFailure(failure, fallback).message;
    return message.isEmpty() ? fallback : message;
}

// ---- reference lists and types ----

void OcrSession::startLoadReference()
{
    (void)loadReference();
}

namespace {

/** What the reading assistant reads before it reads files: the document types, and the lists its fields offer. */
struct OcrReference {
    QList<DocumentType> types;
    // Empty means the call failed, which differs from a page that holds no items.
    std::optional<Paginated<Supplier>> suppliers;
    std::optional<Paginated<Customer>> customers;
    QList<Tax> taxes;
    QList<PurchaseCategory> categories;
};

/** The value of a call whose failure is nobody's: nothing when it fails. */
template <typename T> QCoro::Task<std::optional<T>> orNothing(QCoro::Task<T> call)
{
    // A refused sign-in is swallowed here like any other failure, which leaves the types' failure
    // as the one readOcrReference passes on.
    try {
        co_return co_await std::move(call);
    } catch (...) {
        co_return std::nullopt;
    }
}

/** The five read side by side: the types' failure is the read's (once all have ended); a list that fails is empty. */
QCoro::Task<OcrReference> readOcrReference(Repositories* repos)
{
    SupplierListOptions supplierOptions;
    supplierOptions.perPage = 500;
    CustomerListOptions customerOptions;
    customerOptions.perPage = 500;
    // QCoro tasks start running when they are created, so the five requests are already under way
    // before the first co_await below. Awaiting each call where it is made would put them one
    // after the other.
    QCoro::Task<QList<DocumentType>> types = repos->reference.documentTypes();
    QCoro::Task<std::optional<Paginated<Supplier>>> suppliers = orNothing(repos->suppliers.list(supplierOptions));
    QCoro::Task<std::optional<Paginated<Customer>>> customers = orNothing(repos->customers.list(customerOptions));
    QCoro::Task<std::optional<QList<Tax>>> taxes = orNothing(repos->reference.taxes());
    QCoro::Task<std::optional<QList<PurchaseCategory>>> categories = orNothing(repos->products.purchaseCategoriesDropdown());
    OcrReference read;
    std::exception_ptr typesFailure;
    try {
        read.types = co_await std::move(types);
    } catch (...) {
        // Kept instead of handled on the spot: the four other tasks are still to be awaited, and
        // C++ does not allow co_await inside a catch block.
        typesFailure = std::current_exception();
    }
    read.suppliers = co_await std::move(suppliers);
    read.customers = co_await std::move(customers);
    read.taxes = (co_await std::move(taxes)).value_or(QList<Tax>());
    read.categories = (co_await std::move(categories)).value_or(QList<PurchaseCategory>());
    if (typesFailure)
        std::rethrow_exception(typesFailure);
    co_return read;
}

} // namespace

// Loads the types and lists and repairs the chosen type. When nothing comes back, the lists of an
// earlier load stay as they were.
QCoro::Task<> OcrSession::loadReference()
{
    Repositories* repos = repositories();
    if (!repos) {
        setLoading(false);
        setError(zvTr(u"Impossible de charger les types de documents."_s));
        notifyChanged();
        co_return;
    }
    // A refused sign-in ends the session; any other failure of the types is the assistant's error.
    QCoro::Task<std::optional<OcrReference>> pending = load(readOcrReference(repos), zvTr(u"Impossible de charger les types de documents."_s));
    // Taken once load() has begun and before the wait. If it no longer holds afterwards, the
    // answer is dropped, so a late reply does not overwrite newer state.
    const Guard current = currentGeneration();
    notifyChanged();
    std::optional<OcrReference> answer = co_await std::move(pending);
    if (!current || m_disposed)
        co_return;
    if (answer) {
        // Inactive types are left out here, so the methods that read m_documentTypes need not test
        // for them.
        m_documentTypes.clear();
        for (const DocumentType& type : std::as_const(answer->types)) {
            if (type.isActive)
                m_documentTypes.append(type);
        }
        const std::optional<Paginated<Supplier>>& supplierPage = answer->suppliers;
        const std::optional<Paginated<Customer>>& customerPage = answer->customers;
        m_suppliers = supplierPage ? supplierPage->items : QList<Supplier>();
        // Complete means no further page is announced: page 1 of 3 is incomplete even though its
        // items are kept. A list that failed to load is empty and counts as complete. The
        // customers follow the same rule.
        m_suppliersComplete = !supplierPage || (!supplierPage->hasMore && supplierPage->lastPage <= supplierPage->page);
        m_customers = customerPage ? customerPage->items : QList<Customer>();
        m_customersComplete = !customerPage || (!customerPage->hasMore && customerPage->lastPage <= customerPage->page);
        m_taxes = std::move(answer->taxes);
        m_categories = std::move(answer->categories);
        const QList<DocumentType> offered = offeredTypes();
        const bool chosenOffered
            = std::any_of(offered.begin(), offered.end(), [this](const DocumentType& type) { return m_documentTypeId && type.id == *m_documentTypeId; });
        // A choice that is still offered survives a reload. Otherwise the first supplier type is
        // chosen, or the first type offered when none is a supplier's; with nothing offered, the
        // choice is left alone.
        if (!offered.isEmpty() && !chosenOffered) {
            m_documentTypeId = offered.constFirst().id;
            for (const DocumentType& type : offered) {
                if (type.partyKind == u"supplier"_s) {
                    m_documentTypeId = type.id;
                    break;
                }
            }
        }
    }
    notifyChanged();
}

// Picks the types worth reading a file into, by looking for words inside the slug and the name. A
// match anywhere counts, so "purchase-invoice" passes on either of two words.
QList<DocumentType> OcrSession::offeredTypes() const
{
    static const QStringList dropped { u"receipt"_s, u"recu"_s };
    static const QStringList offeredWords { u"invoice"_s, u"purchase"_s, u"facture"_s, u"achat"_s, u"bill"_s, u"expense"_s, u"credit-note"_s, u"credit_note"_s,
        u"note-de-credit"_s, u"creditnota"_s };
    QStringList droppedWords = dropped;
    // Type names may come in the user's language, so the translated word is dropped as well,
    // lowered like the names it is compared with.
    droppedWords.append(zvTr(u"reçu"_s).toLower());
    QList<DocumentType> suppliersFirst;
    QList<DocumentType> others;
    for (const DocumentType& type : m_documentTypes) {
        const QString slug = type.slug.toLower();
        const QString name = type.name.toLower();
        const auto holds = [&](const QStringList& words) {
            return std::any_of(words.begin(), words.end(), [&](const QString& word) { return slug.contains(word) || name.contains(word); });
        };
        // Tested before the offered words, so a receipt type is left out even when its name also
        // contains "purchase".
        if (holds(droppedWords))
            continue;
        // Types with these three ids pass without a matching word, unless a dropped word has
        // already excluded them.
        if (!holds(offeredWords) && type.id != 2 && type.id != 5 && type.id != 7)
            continue;
        (type.partyKind == u"supplier"_s ? suppliersFirst : others).append(type);
    }
    // Each group keeps the order the backend gave; loadReference relies on this list for its
    // default.
    return suppliersFirst + others;
}

// Searches all active types, not just the offered ones. An id that is no longer in the list gives
// nothing, even though it stays chosen.
std::optional<DocumentType> OcrSession::selectedType() const
{
    for (const DocumentType& type : m_documentTypes) {
        if (m_documentTypeId && type.id == *m_documentTypeId)
            return type;
    }
    return std::nullopt;
}

// Zero or a negative id clears the choice. Files already under way keep the type they started
// with, because processFile and processDemo copy it.
void OcrSession::selectType(qint64 typeId)
{
    m_documentTypeId = typeId > 0 ? std::optional(typeId) : std::nullopt;
    notifyChanged();
}

void OcrSession::goTo(int step)
{
    m_step = step;
    notifyChanged();
}

// Both conditions are needed: a file in the background has ended its reading here without a draft
// to review.
QList<OcrFileEntry*> OcrSession::readyFiles() const
{
    QList<OcrFileEntry*> out;
    for (OcrFileEntry* entry : m_files) {
        if (entry->status() == OcrFileStatus::done && entry->hasDraft())
            out.append(entry);
    }
    return out;
}

bool OcrSession::anyReady() const
{
    return !readyFiles().isEmpty();
}

// Counts files being worked on now; those still pending between two batches do not make the
// session busy, nor do those left in the background.
bool OcrSession::anyBusy() const
{
    return std::any_of(m_files.begin(), m_files.end(),
        [](const OcrFileEntry* entry) { return entry->status() == OcrFileStatus::uploading || entry->status() == OcrFileStatus::analyzing; });
}

// Only raises the flag. Running coroutines notice it after their next wait and return; nothing is
// cancelled or deleted here.
void OcrSession::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
}

// ---- adding files ----

QStringList OcrSession::addFiles(QList<std::pair<QString, QByteArray>> files)
{
    // Checked against the name's extension, not the content. Refused files give one message each
    // in the returned list, and the rest of the selection still goes through.
    static const QStringList accepted { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"xml"_s, u"xls"_s, u"xlsx"_s };
    QStringList messages;
    QList<QPointer<OcrFileEntry>> added;
    for (auto& [name, bytes] : files) {
        // Side files that macOS leaves in folders are skipped without a message, since the user
        // did not knowingly choose them.
        const QString lower = name.toLower();
        if (lower.startsWith("._"_L1) || lower == ".ds_store"_L1)
            continue;
        const QString extension = ocrSessionExtension(lower);
        if (!accepted.contains(extension)) {
            messages.append(zvTr(u"{name} : format non supporté ({ext})"_s, { { u"name"_s, name }, { u"ext"_s, extension } }));
            continue;
        }
        if (bytes.size() > kOcrMaxFileBytes) {
            messages.append(zvTr(u"{name} : fichier trop volumineux (max 20 Mo)"_s, { { u"name"_s, name } }));
            continue;
        }
        // Files added in one call often share the same millisecond; the counter is what keeps
        // their ids apart.
        const QString id = QString::number(now() * 1000) + u'_' + QString::number(m_entryCounter++);
        auto* entry = new OcrFileEntry(id, name, bytes, this);
        m_files.append(entry);
        // Held by QPointer because a file may be removed and destroyed while it waits for its
        // batch; the pointer then reads as null.
        added.append(entry);
    }
    // Sent before the queue starts, so the new rows appear as pending. The queue runs at once up
    // to its first wait and may already change their status.
    notifyChanged();
    if (!added.isEmpty())
        processQueue(added);
    return messages;
}

// Entry point for files that arrive as name and content from QML. The messages are both returned
// and sent as a signal, so a caller should show just one of the two.
QStringList OcrSession::addFileRecords(const QVariantList& records)
{
    QList<std::pair<QString, QByteArray>> files;
    for (const QVariant& record : records) {
        const QVariantMap map = record.toMap();
        const QVariant bytes = map.value(u"bytes"_s);
        // Content given as text is sent as UTF-8; anything else is taken as raw bytes.
        files.append({ map.value(u"name"_s).toString(), bytes.typeId() == QMetaType::QString ? bytes.toString().toUtf8() : bytes.toByteArray() });
    }
    const QStringList messages = addFiles(files);
    if (!messages.isEmpty())
        Q_EMIT filesRejected(messages);
    return messages;
}

void OcrSession::addLocalFiles(const QList<QUrl>& urls)
{
    // The lambda captures nothing and receives all it needs as parameters: those are copied into
    // the coroutine's frame, whereas captures would vanish with the temporary lambda at the first
    // wait.
    [](OcrSession* self, Guard alive, QList<QUrl> urls) -> QCoro::Task<> {
        // Lives in the coroutine's frame, so the pointer handed to readLocalFiles stays valid
        // across the wait.
        QStringList rejected;
        QList<std::pair<QString, QByteArray>> files = co_await self->readLocalFiles(urls, &rejected);
        if (!alive || self->m_disposed)
            co_return;
        // Messages about size and about format are joined, so the user gets one notice for the
        // whole selection.
        rejected.append(self->addFiles(files));
        if (!rejected.isEmpty())
            Q_EMIT self->filesRejected(rejected);
    }(this, PageState::guard(), urls);
}

void OcrSession::browse()
{
    // Takes its arguments as parameters for the same lifetime reason as addLocalFiles.
    [](OcrSession* self, Guard alive, OpenFileDialog* dialog) -> QCoro::Task<> {
        const QStringList paths
            = co_await dialog->chooseOpenPaths(zvTr(u"Documents"_s), { u"pdf"_s, u"jpg"_s, u"jpeg"_s, u"png"_s, u"xml"_s, u"xls"_s, u"xlsx"_s });
        // A cancelled dialog arrives as an empty list of paths.
        if (!alive || self->m_disposed || paths.isEmpty())
            co_return;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        self->addLocalFiles(urls);
    }(this, PageState::guard(), &openFileDialog());
}

// Reads the chosen files into memory and keeps their order. The caller owns the list behind
// "rejected" and must keep it alive until the task ends.
QCoro::Task<QList<std::pair<QString, QByteArray>>> OcrSession::readLocalFiles(QList<QUrl> urls, QStringList* rejected)
{
    // The size is checked before anything is read, and the reading runs off the UI thread.
    QList<std::pair<QString, QString>> toRead;
    QList<std::pair<QString, QByteArray>> tooLarge;
    for (const QUrl& url : std::as_const(urls)) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
        const QFileInfo info(path);
        // The base name only: the backend receives no local folder.
        const QString name = info.fileName();
        // A side file starting with "._" gets no message about its size; it goes on to addFiles,
        // which drops it quietly.
        if (info.size() > kOcrMaxFileBytes && !name.toLower().startsWith("._"_L1)) {
            rejected->append(zvTr(u"{name} : fichier trop volumineux (max 20 Mo)"_s, { { u"name"_s, name } }));
            continue;
        }
        toRead.append({ name, path });
    }
    // The work runs on a pool thread, so it captures its own copy of the names and paths and
    // touches nothing of the session.
    QFuture<QList<std::pair<QString, QByteArray>>> reading = QtConcurrent::run([toRead] {
        QList<std::pair<QString, QByteArray>> out;
        for (const auto& [name, path] : toRead) {
            QFile file(path);
            // A file that cannot be opened is left out of the result; the others are still read.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // One byte more than allowed is requested: a file that grew after the size check
            // arrives with 20971521 bytes and is refused by addFiles, instead of being cut to a
            // length that looks acceptable.
            out.append({ name, file.read(kOcrMaxFileBytes + 1) });
        }
        return out;
    });
    co_return co_await reading;
}

// Leaving the list is what stops the reading, at its next check. Deletion waits for the event
// loop, so a handler still running on the entry can finish. An unknown or already removed entry is
// ignored.
void OcrSession::removeFile(OcrFileEntry* entry)
{
    if (!entry || !m_files.removeOne(entry))
        return;
    entry->deleteLater();
    notifyChanged();
}

// ---- the queue ----

QCoro::Task<OcrSession::Snapshot> OcrSession::documentIdsSnapshot(std::optional<qint64> typeId)
{
    // The result has three meanings: ids found, an empty set when the list was read and holds
    // nothing, and no set at all when the list could not be read.
    const Guard self = PageState::guard();
    // At least one attempt is made even if the setting is zero or negative; the pause comes
    // between attempts, not before the first.
    for (int attempt = 0; attempt < std::max(1, m_timings.snapshotAttempts); ++attempt) {
        if (attempt > 0) {
            co_await wait(m_timings.jobPoll);
            if (!self || m_disposed)
                co_return Snapshot {};
        }
        Repositories* repos = repositories();
        if (!repos)
            co_return Snapshot {};
        DocumentListOptions options;
        // Type, limit and offset match the listing in waitForCreatedDocument. If the two differed,
        // older documents could show up there that this snapshot had not seen.
        options.documentTypeId = typeId;
        options.limit = 40;
        options.offset = 0;
        try {
            const Paginated<DocumentSummary> page = co_await repos->documents.list(options);
            if (!self)
                co_return Snapshot {};
            QSet<qint64> ids;
            for (const DocumentSummary& document : page.items)
                ids.insert(document.id);
            co_return Snapshot { ids };
        } catch (...) {
            // A refused sign-in will not get better by trying again, so it is reported at once.
            // Other failures fall through to the next attempt.
            if (!self || ocrSessionIsUnauthorized(std::current_exception())) {
                if (self)
                    failureText(std::current_exception(), QString());
                co_return Snapshot {};
            }
        }
    }
    // Every attempt failed: unknown, never empty, so no existing document can be taken for a new one.
    co_return Snapshot {};
}

// Works through the added files in groups. Each call to addFiles starts a queue of its own, so two
// selections made in a row are read side by side.
QCoro::Task<> OcrSession::processQueue(QList<QPointer<OcrFileEntry>> entries)
{
    const Guard self = PageState::guard();
    std::optional<Snapshot> shared;
    // Once the jobs route is known to be missing, each file will need the listing, so one snapshot
    // taken before the first upload serves them all.
    if (m_jobsUnsupported && !m_demo) {
        shared = co_await documentIdsSnapshot(m_documentTypeId);
        if (!self || m_disposed)
            co_return;
    }
    // Seven files make groups of 3, 3 and 1, with a pause before the second and the third group.
    for (qsizetype start = 0; start < entries.size(); start += 3) {
        if (start > 0) {
            co_await wait(m_timings.batchGap);
            if (!self || m_disposed)
                co_return;
        }
        // The uploads of a group overlap, since each task starts as it is put in the vector;
        // awaiting them in turn below merely waits until the slowest has ended.
        std::vector<QCoro::Task<>> batch;
        for (qsizetype i = start; i < std::min(start + 3, entries.size()); ++i)
            batch.push_back(processFile(entries.at(i), shared ? *shared : Snapshot { .ids = std::nullopt }));
        for (QCoro::Task<>& task : batch)
            co_await std::move(task);
        if (!self || m_disposed)
            co_return;
    }
}

// Takes one file from pending to done, background or error. Failures of its calls are turned into
// the entry's error text, so one bad file does not break the loop of processQueue.
QCoro::Task<> OcrSession::processFile(QPointer<OcrFileEntry> entry, Snapshot snapshot)
{
    const Guard self = PageState::guard();
    if (stopped(entry))
        co_return;
    if (m_demo) {
        co_await processDemo(entry);
        co_return;
    }
    // Copied once, so the upload, the snapshot and the draft agree on the type even if the user
    // picks another one meanwhile.
    const std::optional<qint64> typeId = m_documentTypeId;
    entry->setStatus(OcrFileStatus::uploading);
    entry->setProgress(0.1);
    entry->setError(std::nullopt);
    entry->notify();
    notifyChanged();

    // A queue started after the jobs route went missing brings one snapshot for all its files.
    const bool sharedSnapshot = snapshot.ids.has_value();
    if (!sharedSnapshot) {
        // Must come before the upload: taken afterwards, it could already hold the new document,
        // and waitForCreatedDocument would skip it as known.
        snapshot = co_await documentIdsSnapshot(typeId);
        if (!self || stopped(entry))
            co_return;
    }
    // The time allowed for finding the document counts from here, so it includes the upload and
    // any polling of the job.
    const qint64 startedAt = now();

    Repositories* repos = repositories();
    if (!repos) {
        fail(entry, zvTr(u"Erreur réseau - vérifiez votre connexion"_s));
        co_return;
    }
    QJsonObject answer;
    OcrUploadTrace trace;
    try {
        std::optional<QMap<QString, QString>> fields;
        if (typeId)
            fields = QMap<QString, QString> { { u"document_type_id"_s, QString::number(*typeId) } };
        const OcrFile file = co_await repos->ocr.upload(entry->bytes(), entry->name(), fields);
        answer = file.raw;
        if (!self || stopped(entry))
            co_return;
        // The trace is made while the bytes are at hand; it lets the later search recognise the
        // document without relying on when it appeared.
        trace = ocrSessionUploadTrace(file, entry->bytes());
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self || stopped(entry))
            co_return;
        fail(entry, failureText(failure, zvTr(u"Erreur réseau - vérifiez votre connexion"_s)));
        co_return;
    }
    if (!self || stopped(entry))
        co_return;
    // An upload that went through can still carry a refusal: "success" set to false, or an "error"
    // that is not null. The error text is preferred, then the message, then a general one.
    if (answer.value("success"_L1) == QJsonValue(false) || (answer.contains("error"_L1) && !answer.value("error"_L1).isNull())) {
        QString text = asText(answer.value("error"_L1));
        if (text.isEmpty())
            text = asText(answer.value("message"_L1));
        fail(entry, text.isEmpty() ? zvTr(u"L'analyse OCR a échoué"_s) : text);
        co_return;
    }
    entry->setProgress(0.3);
    entry->setStatus(OcrFileStatus::analyzing);
    // An answer without "jobs" but with "gptData", "file" or "document" already is the result. An
    // empty object has none of these, counts as a jobs answer and ends below with the message
    // about the missing job.
    const bool jobsAnswer = answer.contains("jobs"_L1) || (!answer.contains("gptData"_L1) && !answer.contains("file"_L1) && !answer.contains("document"_L1));
    if (!jobsAnswer) {
        entry->setDraft(OcrDraft::fromJobResult(answer, typeId));
        std::optional<qint64> of = asIntOrNull(answer.value("duplicate_of_document_id"_L1));
        if (!of)
            of = asIntOrNull(asMap(answer.value("duplicate_warning"_L1)).value("document_id"_L1));
        // The mere presence of a warning marks the file as a duplicate, even if "is_duplicate" is
        // absent.
        entry->setDuplicate(asBool(answer.value("is_duplicate"_L1)) || answer.contains("duplicate_warning"_L1), of);
        entry->setProgress(1);
        entry->setStatus(OcrFileStatus::done);
        entry->notify();
        notifyChanged();
        co_return;
    }

    const QList<QJsonObject> jobs = asMapList(answer.value("jobs"_L1));
    if (jobs.isEmpty()) {
        fail(entry, zvTr(u"Réponse invalide du serveur (job manquant)"_s));
        co_return;
    }
    // One file was sent, so the first job is the one that is followed.
    const QJsonObject& firstJob = jobs.constFirst();
    entry->setJobId(asIntOrNull(firstJob.value("job_id"_L1)));
    entry->setDuplicate(asBool(firstJob.value("is_duplicate"_L1)), asIntOrNull(firstJob.value("duplicate_of_document_id"_L1)));
    entry->notify();
    notifyChanged();

    // Without a job id, or once the route is known to be missing, polling is skipped and the
    // search for the created document starts right away.
    if (!m_jobsUnsupported && entry->jobId()) {
        // An object means the job ended, well or badly. Nothing means no answer was had, and
        // m_jobsUnsupported then tells a missing route from the other reasons.
        const std::optional<QJsonObject> result = co_await pollJob(entry, *entry->jobId());
        if (!self || stopped(entry))
            co_return;
        if (result && asBool(result->value("failed"_L1))) {
            const QString text = asText(result->value("error"_L1));
            fail(entry, text.isEmpty() ? zvTr(u"L'analyse OCR a échoué"_s) : text);
            co_return;
        }
        if (result) {
            entry->setDraft(OcrDraft::fromJobResult(asMap(result->value("result"_L1)), typeId));
            // The job may add a duplicate mark but not clear the one from the upload answer;
            // likewise the first original id received is kept.
            const bool duplicate = entry->isDuplicate() || asBool(result->value("is_duplicate"_L1));
            std::optional<qint64> of = entry->duplicateOfDocumentId();
            if (!of)
                of = asIntOrNull(result->value("duplicate_of_document_id"_L1));
            entry->setDuplicate(duplicate, of);
            entry->setProgress(1);
            entry->setStatus(OcrFileStatus::done);
            entry->notify();
            notifyChanged();
            co_return;
        }
        // No result although the route exists, as when the time limit has passed: the file leaves
        // the busy state without a draft and is not reported as failed.
        if (!m_jobsUnsupported) {
            entry->setStatus(OcrFileStatus::background);
            entry->notify();
            notifyChanged();
            co_return;
        }
        // The jobs route is missing: the file of this answer looks for its document with the snapshot taken before its upload.
    }

    const std::optional<qint64> documentId = co_await waitForCreatedDocument(entry, typeId, snapshot, startedAt, trace);
    if (!self || stopped(entry))
        co_return;
    if (!documentId) {
        // No listed document can be tied to this upload: the user is told, and no other document is taken for it.
        fail(entry, zvTr(u"Document créé introuvable : vérifiez vos documents avant de renvoyer ce fichier."_s));
        co_return;
    }
    try {
        const DocumentDetail document = co_await repos->documents.show(*documentId);
        if (!self || stopped(entry))
            co_return;
        OcrDraft draft = OcrDraft::fromDocument(document);
        // A document that names no type takes the one chosen at the upload, so the form does not
        // open without a type.
        if (!draft.documentTypeId)
            draft.documentTypeId = typeId;
        entry->setDraft(draft);
        entry->setProgress(1);
        entry->setStatus(OcrFileStatus::done);
        entry->notify();
        notifyChanged();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        if (!self || stopped(entry))
            co_return;
        fail(entry, failureText(failure, zvTr(u"Lecture du document impossible"_s)));
    }
}

// Asks for the job until it ends, fails for good or runs out of time. A failure comes back as an
// object with "failed" and "error", whichever way it arose, so processFile has one shape to read.
QCoro::Task<std::optional<QJsonObject>> OcrSession::pollJob(QPointer<OcrFileEntry> entry, qint64 jobId)
{
    const Guard self = PageState::guard();
    const qint64 start = now();
    int failures = 0;
    while (true) {
        // Tested before each request, which also covers the waits at the end of the loop. The
        // limit runs on the session's clock, from the first poll.
        if (!self || stopped(entry) || now() - start > m_timings.jobLimit.count())
            co_return std::nullopt;
        Repositories* repos = repositories();
        if (!repos)
            co_return std::nullopt;
        QJsonObject answer;
        std::exception_ptr failure;
        try {
            answer = co_await repos->ocr.job(jobId);
        } catch (...) {
            // The failure is carried out of the handler because the pause it may call for needs a
            // co_await, which a catch block cannot contain.
            failure = std::current_exception();
        }
        if (!self || stopped(entry))
            co_return std::nullopt;
        if (failure) {
            // What the failure asks for: stop with a result, or wait and poll again.
            std::optional<QJsonObject> stop;
            std::chrono::milliseconds pause { 0 };
            bool unsupported = false;
            try {
                std::rethrow_exception(failure);
            } catch (const ApiException& error) {
                const int status = error.statusCode();
                // Taken to mean that the route itself does not exist, not that this one job is
                // unknown.
                if (status == 404 || status == 405) {
                    unsupported = true;
                } else if (status == 429 || status >= 500) {
                    // The pause doubles with each failure in a row: 3, 6, 12, 24 seconds and on,
                    // up to backoffMax, which must be at least 3 seconds for the clamp to be
                    // valid. Ten failures are waited out; the next one ends the polling.
                    if (failures < 10)
                        pause = std::chrono::seconds(std::clamp<qint64>(qint64(3) << failures, 3, m_timings.backoffMax.count() / 1000));
                    else
                        stop = QJsonObject { { u"failed"_s, true }, { u"error"_s, error.message() } };
                } else {
                    // Any other status is final. failureText also reports a refused sign-in to the
                    // page.
                    stop = QJsonObject { { u"failed"_s, true }, { u"error"_s, failureText(failure, error.message()) } };
                }
            } catch (...) {
                // Failures without a status, such as a lost connection, are allowed the same ten
                // tries but with the ordinary pause.
                if (failures + 1 > 10)
                    stop = QJsonObject { { u"failed"_s, true }, { u"error"_s, zvTr(u"Erreur réseau - vérifiez votre connexion"_s) } };
                else
                    pause = m_timings.jobPoll;
            }
            if (unsupported) {
                // Shared by the whole session: other files being polled move on to the document
                // search when they get no result, and later queues take a common snapshot.
                m_jobsUnsupported = true;
                co_return std::nullopt;
            }
            if (stop)
                co_return stop;
            co_await wait(pause);
            ++failures;
            continue;
        }
        // The job may be wrapped in "job" or be the answer itself.
        QJsonObject job = answer.value("job"_L1).isObject() ? answer.value("job"_L1).toObject() : answer;
        const QString status = asText(job.value("status"_L1)).toLower();
        const double percent = asDoubleOrNull(job.value("percent"_L1)).value_or(0);
        // Maps the job's percentage onto the part of the bar after the upload: 0 gives 0.30, 50
        // gives 0.625 and 100 gives 0.95. The rest is kept for the moment the draft is there.
        entry->setProgress(std::clamp(0.3 + std::clamp(percent, 0.0, 100.0) / 100 * 0.65, 0.0, 0.95));
        entry->notify();
        notifyChanged();
        if (status == "completed"_L1 || status == "done"_L1) {
            // A result placed beside the job is moved into it, so processFile finds it in the same
            // spot either way.
            if (!job.contains("result"_L1) && answer.contains("result"_L1))
                job.insert(u"result"_s, answer.value("result"_L1));
            co_return job;
        }
        if (status == "failed"_L1 || status == "error"_L1) {
            QString text = asText(job.value("error"_L1));
            if (text.isEmpty())
                text = asText(job.value("message"_L1));
            co_return QJsonObject { { u"failed"_s, true }, { u"error"_s, text.isEmpty() ? zvTr(u"L'analyse OCR a échoué"_s) : text } };
        }
        // Only failures in a row count; one good answer starts the count again. A status not known
        // here is treated as still running and polled until the time limit.
        failures = 0;
        co_await wait(m_timings.jobPoll);
    }
}

// Finds the document the backend made from this upload and claims it for this file. Nothing is
// returned when time runs out, the file is stopped or the sign-in is refused.
QCoro::Task<std::optional<qint64>> OcrSession::waitForCreatedDocument(
    QPointer<OcrFileEntry> entry, std::optional<qint64> typeId, Snapshot snapshot, qint64 startedAt, OcrUploadTrace trace)
{
    const Guard self = PageState::guard();
    // The answer that names the document it made needs no listing.
    if (trace.documentId && !m_claimedDocumentIds.contains(*trace.documentId)) {
        // Claiming follows the check with no wait in between, so two files of a group on the same
        // thread cannot both take the document.
        m_claimedDocumentIds.insert(*trace.documentId);
        co_return trace.documentId;
    }
    // Counted from the upload: if polling the job has already used up the time, the loop below
    // does not run and the answer is nothing.
    const qint64 deadline = startedAt + m_timings.documentLimit.count();
    int attempts = 0;
    while (self && !stopped(entry) && now() < deadline) {
        co_await wait(m_timings.documentPoll);
        if (!self || stopped(entry))
            co_return std::nullopt;
        ++attempts;
        // The total number of tries is unknown, so the bar creeps: try 1 gives 0.32, try 10 gives
        // 0.50, and from try 30 it rests at 0.90.
        entry->setProgress(std::clamp(0.3 + attempts * 0.02, 0.3, 0.9));
        entry->notify();
        notifyChanged();
        Repositories* repos = repositories();
        if (!repos)
            co_return std::nullopt;
        DocumentListOptions options;
        options.documentTypeId = typeId;
        options.limit = 40;
        options.offset = 0;
        Paginated<DocumentSummary> page;
        try {
            page = co_await repos->documents.list(options);
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            if (!self)
                co_return std::nullopt;
            // Ends the search, since later listings would be refused too. Other failures just use
            // up a try, until the deadline.
            if (ocrSessionIsUnauthorized(failure)) {
                failureText(failure, QString());
                co_return std::nullopt;
            }
            continue;
        }
        if (!self || stopped(entry))
            co_return std::nullopt;
        for (const DocumentSummary& document : std::as_const(page.items)) {
            // When the snapshot is unknown this filter is skipped, and the tie to the upload alone
            // decides.
            if (snapshot.ids && snapshot.ids->contains(document.id))
                continue;
            // Being new is not enough: a colleague's document may have arrived meanwhile, and one
            // claimed by another file of this session is taken. Both are passed over.
            if (m_claimedDocumentIds.contains(document.id) || !ocrSessionTiedToUpload(document, trace))
                continue;
            m_claimedDocumentIds.insert(document.id);
            co_return document.id;
        }
    }
    co_return std::nullopt;
}

// Plays a reading without calling the backend: it goes through the same statuses as a real one, so
// the views need no special case.
QCoro::Task<> OcrSession::processDemo(QPointer<OcrFileEntry> entry)
{
    const Guard self = PageState::guard();
    const std::optional<qint64> typeId = m_documentTypeId;
    entry->setStatus(OcrFileStatus::uploading);
    entry->setProgress(0.1);
    entry->setError(std::nullopt);
    entry->notify();
    notifyChanged();
    // The steps stop short of 1, which is set together with the draft and the done status.
    static const std::pair<double, OcrFileStatus> steps[] = { { 0.18, OcrFileStatus::uploading }, { 0.3, OcrFileStatus::uploading },
        { 0.45, OcrFileStatus::analyzing }, { 0.62, OcrFileStatus::analyzing }, { 0.8, OcrFileStatus::analyzing }, { 0.93, OcrFileStatus::analyzing } };
    for (const auto& [progress, status] : steps) {
        co_await wait(m_timings.demoStep);
        if (!self || stopped(entry))
            co_return;
        entry->setProgress(progress);
        entry->setStatus(status);
        entry->notify();
        notifyChanged();
    }
    // Dated by the session's clock, so a clock given to setTiming also fixes the dates of the
    // draft.
    entry->setDraft(DemoOcrFixture::draftFor(typeId, QDateTime::fromMSecsSinceEpoch(now()).date()));
    entry->setProgress(1);
    entry->setStatus(OcrFileStatus::done);
    entry->notify();
    notifyChanged();
}

// ---- QML views of the lists ----

QVariantList OcrSession::offeredTypesValue() const
{
    QVariantList out;
    for (const DocumentType& type : offeredTypes())
        out.append(ocrSessionTypeValue(type));
    return out;
}

QVariantList OcrSession::documentTypesValue() const
{
    QVariantList out;
    for (const DocumentType& type : m_documentTypes)
        out.append(ocrSessionTypeValue(type));
    return out;
}

QVariantMap OcrSession::selectedTypeValue() const
{
    const std::optional<DocumentType> type = selectedType();
    // No chosen type gives an empty map, not a map of empty fields.
    return type ? ocrSessionTypeValue(*type) : QVariantMap();
}

QVariantList OcrSession::filesValue() const
{
    QVariantList out;
    // Passed as QObject pointers, the form QML can bind to. The session remains their parent, so
    // the QML engine does not take ownership of them.
    for (OcrFileEntry* entry : m_files)
        out.append(QVariant::fromValue(static_cast<QObject*>(entry)));
    return out;
}

QVariantList OcrSession::readyFilesValue() const
{
    QVariantList out;
    for (OcrFileEntry* entry : readyFiles())
        out.append(QVariant::fromValue(static_cast<QObject*>(entry)));
    return out;
}

QVariantList OcrSession::supplierOptions() const
{
    QVariantList out;
    for (const Supplier& supplier : m_suppliers) {
        // The display name comes first, the company when that is empty; the VAT number serves as
        // the hint that tells two equal names apart.
        const QString label = supplier.displayName.isEmpty() ? supplier.company : supplier.displayName;
        out.append(QVariantMap { { u"label"_s, label }, { u"hint"_s, supplier.vatNumber.value_or(QString()) }, { u"id"_s, supplier.id } });
    }
    return out;
}

QVariantList OcrSession::customerOptions() const
{
    QVariantList out;
    for (const Customer& customer : m_customers) {
        // Same order as for suppliers, but a customer's company may be missing, in which case the
        // label is empty.
        const QString label = customer.displayName.isEmpty() ? customer.company.value_or(QString()) : customer.displayName;
        out.append(QVariantMap { { u"label"_s, label }, { u"hint"_s, customer.companyIdentification.value_or(QString()) }, { u"id"_s, customer.id } });
    }
    return out;
}

// Plain rates in the form addLine expects. If the taxes failed to load, the list is empty and
// addLine falls back to 21.
QVariantList OcrSession::taxRates() const
{
    QVariantList out;
    for (const Tax& tax : m_taxes)
        out.append(tax.rate);
    return out;
}

QVariantList OcrSession::purchaseCategoriesValue() const
{
    QVariantList out;
    for (const PurchaseCategory& category : m_categories)
        out.append(QVariant::fromValue(category));
    return out;
}

#include "moc_ocr_session.cpp"
