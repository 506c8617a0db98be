/*
 * Holds the demo rows as raw JSON parsed into Peppol documents, and plays an import on them
 * without a Peppol service. The rows are built at the first read and replaced as a whole by a
 * reset or a finished import, each of which raises changed(). An import first looks for a
 * supplier, then creates a purchase through the repositories if demo mode is on, and finally
 * rewrites the row. It suspends while the backend answers, so the set of running ids guards
 * against a second start and the object's survival is checked on resuming.
 */
#include "app/demo/peppol_demo_data.h"

#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"

#include <QDebug>
#include <QJsonArray>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
namespace PeppolDemoParts {

QString peppolDemoIso(const QDateTime& instant)
{
    return instant.toString(Qt::ISODate);
}

QJsonObject peppolDemoBadge(const QString& key, const QString& label, const QString& classes)
{
    return { { u"key"_s, key }, { u"label"_s, label }, { u"class"_s, classes } };
}

/** The counterparty object of a demo row (under "sender" for a received one, "recipient" for the sent one). */
QJsonObject peppolDemoParty(const QJsonObject& raw)
{
    // A sender object wins over a recipient; with neither, the result is an empty object whose VAT
    // number reads as an empty string.
    return raw.value("sender"_L1).isObject() ? raw.value("sender"_L1).toObject() : raw.value("recipient"_L1).toObject();
}

// The signed amount: the raw amount, else the parsed total, else 0. A credit note comes out
// negative whichever sign it was stored with, so 72.6 flagged as a credit note and -72.6 both give
// -72.6.
double peppolDemoAmount(const PeppolDocument& document)
{
    const double amount = asDoubleOrNull(document.raw.value("amount"_L1)).value_or(document.total.value_or(0.0));
    const bool credit = asBool(document.raw.value("is_credit_note"_L1)) || amount < 0;
    return credit ? -std::abs(amount) : amount;
}

// Reduces a VAT number to upper-case ASCII letters and digits so that differently typed ones
// compare equal: "be 0000.000.097" becomes "BE0000000097". Text without such characters gives an
// empty key.
QString peppolDemoKey(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            out += c.toUpper();
    }
    return out;
}

} // namespace PeppolDemoParts
} // namespace

using namespace PeppolDemoParts;

PeppolDemoData::PeppolDemoData(IsDemoActive isDemoActive, OnCreated onCreated, QObject* parent)
    : QObject(parent)
    , m_isDemoActive(std::move(isDemoActive))
    , m_onCreated(std::move(onCreated))
{
}

void PeppolDemoData::reportCreated(qint64 id, const QString& label) const
{
    // Calling an empty std::function throws, so this test is what makes the callback optional.
    if (m_onCreated)
        m_onCreated(id, label);
}

QString PeppolDemoData::ymd(const QDate& date)
{
    // Month and day are padded to two digits, so 7 March 2031 gives "2031-03-07".
    return u"%1-%2-%3"_s.arg(date.year()).arg(date.month(), 2, 10, QChar(u'0')).arg(date.day(), 2, 10, QChar(u'0'));
}

QList<PeppolDocument> PeppolDemoData::initialRows(const QDateTime& now)
{
    const int year = now.date().year();
    const QString y = QString::number(year);
    // The id must equal kPendingId, or pending() finds no row. The due date, 29 days ahead, is 30
    // days after the invoice date of yesterday. The two lines add up to total_ht: 64.46 + 15.70 =
    // 80.16.
    const QJsonObject row1 {
        { u"id"_s, 9101 },
        { u"type"_s, u"ReceivedInvoice"_s },
        { u"state"_s, u"new"_s },
        { u"issued_at"_s, peppolDemoIso(now.addSecs(-3 * 3600)) },
        { u"date"_s, ymd(now.date().addDays(-1)) },
        { u"due_date"_s, ymd(now.date().addDays(29)) },
        { u"number"_s, u"OM-%1-00871"_s.arg(y) },
        { u"is_credit_note"_s, false },
        { u"currency"_s, u"EUR"_s },
        { u"amount"_s, 97.0 },
        { u"total_ht"_s, 80.16 },
        { u"sender"_s,
            QJsonObject { { u"name"_s, u"Opérateur Mobile Démo"_s }, { u"email"_s, u"facturation@operateur-mobile.example"_s },
                { u"vat_number"_s, u"BE0000000097"_s }, { u"logo_url"_s, QJsonValue() } } },
        { u"status_badge"_s, peppolDemoBadge(u"new"_s, u"Nouveau"_s, u"bg-indigo-100 text-indigo-700"_s) },
        { u"imported_document"_s, QJsonValue() },
        { u"lines"_s,
            QJsonArray { QJsonObject { { u"description"_s, u"Abonnement mobile, 2 lignes"_s }, { u"quantity"_s, 2 }, { u"unit_price"_s, 32.23 },
                             { u"tax_rate"_s, 21 }, { u"total"_s, 64.46 } },
                QJsonObject { { u"description"_s, u"Data Europe 20 Go"_s }, { u"quantity"_s, 1 }, { u"unit_price"_s, 15.7 }, { u"tax_rate"_s, 21 },
                    { u"total"_s, 15.7 } } } },
    };
    // Already imported from the start: it carries a document number but a null id, so there is no
    // purchase record behind it. It has no lines of its own, so linesOf derives one from the
    // amount.
    const QJsonObject row2 {
        { u"id"_s, 9102 },
        { u"type"_s, u"ReceivedInvoice"_s },
        { u"state"_s, u"accepted"_s },
        { u"issued_at"_s, peppolDemoIso(now.addDays(-4)) },
        { u"date"_s, ymd(now.date().addDays(-4)) },
        { u"due_date"_s, QJsonValue() },
        { u"number"_s, u"CN-55120"_s },
        { u"is_credit_note"_s, true },
        { u"currency"_s, u"EUR"_s },
        { u"amount"_s, -72.6 },
        { u"sender"_s,
            QJsonObject { { u"name"_s, u"Service Postal Démo"_s }, { u"email"_s, QJsonValue() }, { u"vat_number"_s, u"BE0000000295"_s },
                { u"logo_url"_s, QJsonValue() } } },
        { u"status_badge"_s, peppolDemoBadge(u"validated"_s, u"Importé"_s, u"bg-green-100 text-green-700"_s) },
        { u"imported_document"_s, QJsonObject { { u"id"_s, QJsonValue() }, { u"document_number"_s, u"A-%1-0008"_s.arg(y) } } },
    };
    const QJsonObject row3 {
        { u"id"_s, 9103 },
        { u"type"_s, u"ReceivedInvoice"_s },
        { u"state"_s, u"error"_s },
        { u"issued_at"_s, peppolDemoIso(now.addDays(-9)) },
        { u"date"_s, ymd(now.date().addDays(-9)) },
        { u"number"_s, u"%1/08/00123"_s.arg(y) },
        { u"is_credit_note"_s, false },
        { u"currency"_s, u"EUR"_s },
        { u"amount"_s, 145.2 },
        { u"sender"_s, QJsonObject { { u"name"_s, u"Leasing Démo SA"_s }, { u"vat_number"_s, u"BE0000000394"_s }, { u"logo_url"_s, QJsonValue() } } },
        { u"status_badge"_s, peppolDemoBadge(u"error"_s, u"Erreur"_s, u"bg-red-100 text-red-700"_s) },
        { u"imported_document"_s, QJsonValue() },
    };
    // The sent row names its counterparty under "recipient", which is why peppolDemoParty looks in
    // both places.
    const QJsonObject row4 {
        { u"id"_s, 9201 },
        { u"type"_s, u"IssuedInvoice"_s },
        { u"direction"_s, u"outgoing"_s },
        { u"state"_s, u"accepted"_s },
        { u"issued_at"_s, peppolDemoIso(now.addDays(-2)) },
        { u"date"_s, ymd(now.date().addDays(-2)) },
        { u"number"_s, u"F-%1-045"_s.arg(y) },
        { u"is_credit_note"_s, false },
        { u"currency"_s, u"EUR"_s },
        { u"amount"_s, 193.12 },
        { u"recipient"_s,
            QJsonObject { { u"name"_s, u"Garage Démo SRL"_s }, { u"email"_s, u"compta@garage-demo.example"_s }, { u"vat_number"_s, u"BE0000000493"_s },
                { u"logo_url"_s, QJsonValue() } } },
        { u"status_badge"_s, peppolDemoBadge(u"accepted"_s, u"Accepté"_s, u"bg-green-100 text-green-700"_s) },
        { u"available_states"_s, QJsonArray { u"annotated"_s, u"billed"_s, u"annulled"_s } },
    };
    return { PeppolDocument::fromJson(row1), PeppolDocument::fromJson(row2), PeppolDocument::fromJson(row3), PeppolDocument::fromJson(row4) };
}

QList<PeppolDocument> PeppolDemoData::rows()
{
    // The dates count from this first read and stay fixed until reset() builds the rows anew.
    if (!m_rows)
        m_rows = initialRows(QDateTime::currentDateTime());
    return *m_rows;
}

std::optional<PeppolDocument> PeppolDemoData::pending()
{
    for (const PeppolDocument& row : rows()) {
        if (row.id == kPendingId)
            return row;
    }
    return std::nullopt;
}

void PeppolDemoData::reset()
{
    m_rows = initialRows(QDateTime::currentDateTime());
    // Forgets the id only; a purchase already created stays in the backend until whoever received
    // the creation callback removes it.
    m_lastImportedId.reset();
    m_importing.clear();
    Q_EMIT changed();
}

QList<QJsonObject> PeppolDemoData::linesOf(const PeppolDocument& document)
{
    QList<QJsonObject> out;
    // A missing or non-array value yields an empty array, and entries that are not objects are
    // skipped, so both cases can end in the fallback line below.
    for (const QJsonValue& line : document.raw.value("lines"_L1).toArray()) {
        if (line.isObject())
            out.append(line.toObject());
    }
    if (!out.isEmpty())
        return out;
    // Takes 21 % VAT out of the signed amount and rounds to cents: 145.2 / 1.21 = 120.00, and the
    // credit note's -72.6 gives -60.00.
    const double unitPrice = std::round(peppolDemoAmount(document) / 1.21 * 100.0) / 100.0;
    out.append(QJsonObject { { u"description"_s, u"Prestation Peppol"_s }, { u"quantity"_s, 1 }, { u"unit_price"_s, unitPrice }, { u"tax_rate"_s, 21 } });
    return out;
}

// Picks the supplier whose VAT number matches, else the first one listed, else none. It uses no
// member of this object, so it can resume and finish even if the object was destroyed while the
// list was loading.
QCoro::Task<std::optional<qint64>> PeppolDemoData::supplierIdFor(Repositories* repositories, QString vat)
{
    // A failed listing is swallowed and ends as "none": the caller then creates the purchase
    // without a supplier.
    try {
        SupplierListOptions options;
        // One page is requested, so a matching supplier beyond its 100 entries is not found and
        // the first entry is used instead.
        options.perPage = 100;
        const auto page = co_await repositories->suppliers.list(options);
        const QString target = peppolDemoKey(vat);
        for (const auto& supplier : page.items) {
            // Suppliers without a VAT number have an empty key; without the isEmpty test, a row
            // lacking a VAT number would match the first of them.
            if (!target.isEmpty() && peppolDemoKey(supplier.vatNumber.value_or(QString())) == target)
                co_return supplier.id;
        }
        if (!page.items.isEmpty())
            co_return page.items.first().id;
    } catch (...) {
    }
    co_return std::nullopt;
}

// The document is taken by value because the coroutine outlives the call and needs its own copy.
// Outside demo mode, or without repositories, the backend part is skipped and the row is still
// marked imported.
QCoro::Task<std::optional<qint64>> PeppolDemoData::simulateImport(PeppolDocument document, Repositories* repositories)
{
    const qint64 id = document.id;
    if (m_importing.contains(id))
        co_return std::nullopt;
    // Entered before the first suspension, so a second call for the same row made while this one
    // waits returns none.
    m_importing.insert(id);
    Q_EMIT changed();
    // The object can be destroyed during any co_await below. After each one this pointer is tested
    // before a member is touched.
    QPointer<PeppolDemoData> self(this);
    const QJsonObject raw = document.raw;
    const QString number = asTextOrNull(raw.value("number"_L1)).value_or(document.documentNumber.value_or(QString()));
    std::optional<qint64> created;
    // Only the demo account gets a purchase: on another account nothing would delete it at the tour's end.
    if (isDemoActive() && repositories) {
        try {
            const QJsonObject party = peppolDemoParty(raw);
            const std::optional<qint64> supplier = co_await supplierIdFor(repositories, party.value("vat_number"_L1).toString());
            if (!self)
                co_return std::nullopt;
            QJsonObject body;
            body.insert(u"document_type_id"_s, 7);
            if (supplier)
                body.insert(u"supplier_id"_s, *supplier);
            const std::optional<QDateTime> date = asDateTime(raw.value("date"_L1));
            // Without a readable date the purchase is dated today; a missing due date, by
            // contrast, is left out of the body.
            body.insert(u"date"_s, ymd(date ? date->date() : QDate::currentDate()));
            if (const std::optional<QDateTime> due = asDateTime(raw.value("due_date"_L1)))
                body.insert(u"due_date"_s, ymd(due->date()));
            // Row 9101 gives "OM-2031-00871 (démo)" in 2031; had it no number, it would be
            // "PEPPOL-9101 (démo)".
            body.insert(u"document_number"_s, QString((number.isEmpty() ? u"PEPPOL-%1"_s.arg(id) : number) + u" (démo)"_s));
            body.insert(u"object"_s, u"Import Peppol simulé (démo)"_s);
            body.insert(u"notes"_s, u"Document créé par la démo guidée depuis la boîte Peppol. (démo)"_s);
            body.insert(u"currency"_s, asTextOrNull(raw.value("currency"_L1)).value_or(u"EUR"_s));
            QJsonArray lines;
            for (const QJsonObject& line : linesOf(document)) {
                const QString description = line.value("description"_L1).toString() + u" (démo)"_s;
                // The row's line has one text and one price, so each fills two fields of the
                // purchase line.
                lines.append(QJsonObject { { u"description"_s, description }, { u"product_name"_s, description }, { u"quantity"_s, line.value("quantity"_L1) },
                    { u"unit_price"_s, line.value("unit_price"_L1) }, { u"sale_price"_s, line.value("unit_price"_L1) },
                    { u"tax_rate"_s, line.value("tax_rate"_L1) }, { u"discount"_s, 0 } });
            }
            body.insert(u"lines"_s, lines);
            const ApiAck ack = co_await repositories->documents.create(body);
            if (!self)
                co_return std::nullopt;
            // Both a success and an id are needed; otherwise the result stays none and
            // m_lastImportedId keeps the value of an earlier import.
            if (ack.success && ack.id()) {
                created = ack.id();
                m_lastImportedId = created;
                reportCreated(*created, u"Achat Peppol (démo)"_s);
            }
        } catch (const std::exception& error) {
            // The failure is logged and goes no further, so the steps below still mark the row
            // imported, without a document id.
            qDebug().noquote() << "peppol demo import: " << error.what();
            created.reset();
        } catch (...) {
            qDebug().noquote() << "peppol demo import: unknown error";
            created.reset();
        }
    }
    // An exception from an awaited call jumps past the tests inside the try block, so survival is
    // tested again here.
    if (!self)
        co_return std::nullopt;
    // Released on failure too, or the row could not be imported again until a reset.
    m_importing.remove(id);
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
    QList<PeppolDocument> next;
    for (const PeppolDocument& row : rows()) {
        if (row.id != id) {
            next.append(row);
            continue;
        }
        // The raw JSON is edited and parsed again rather than setting fields on the model, so that
        // the parsed values and the raw object cannot drift apart.
        QJsonObject changedRaw = row.raw;
        changedRaw.insert(u"state"_s, u"accepted"_s);
        changedRaw.insert(u"validated_at"_s, now);
        changedRaw.insert(u"status_badge"_s, peppolDemoBadge(u"validated"_s, u"Importé"_s, u"bg-green-100 text-green-700"_s));
        // The id is null when no purchase was created.
        changedRaw.insert(u"imported_document"_s,
            QJsonObject { { u"id"_s, created ? QJsonValue(*created) : QJsonValue() }, { u"document_number"_s, QString(number + u" (démo)"_s) } });
        next.append(PeppolDocument::fromJson(changedRaw));
    }
    m_rows = next;
    Q_EMIT changed();
    co_return created;
}

#include "moc_peppol_demo_data.cpp"
