/*
 * Reads one Peppol document again from the API and turns it into the values, facts, invoice lines,
 * history and duplicates that its detail drawer shows. The document and its direction have to be
 * set before the context is ready, because the first contextReady() starts the load with them and
 * neither setter starts one. Each changed() rebuilds the line and history models, so a row handed
 * over shows at once and is refined as answers arrive. The document is read first, then its
 * events, and a failure of either leaves the drawer usable with what it already has. The API's
 * JSON is read leniently: several key names are tried in order, and missing text becomes a dash.
 */
#include "peppol_detail_drawer.h"

#include "core/api_exception.h"
#include "core/i18n.h"
#include "core/zv_i18n.h"
#include "data/models/json_helpers.h"
#include "data/repositories/repositories.h"
#include "features/documents/shared/documents_common.h"
#include "peppol_status.h"

#include <QJsonArray>
#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
namespace PeppolDrawerParts {

// Gives an empty list for a value that is not an array, and drops entries that are not objects, so
// callers can loop without checking.
QList<QJsonObject> peppolDrawerObjects(const QJsonValue& value)
{
    QList<QJsonObject> out;
    for (const QJsonValue& item : value.toArray()) {
        if (item.isObject())
            out.append(item.toObject());
    }
    return out;
}

// The first key that is neither absent nor null wins, even when it holds an empty string: later
// keys are then not tried, which is why callers test the result for emptiness before showing "-".
QString peppolDrawerText(const QJsonObject& object, std::initializer_list<QLatin1StringView> keys)
{
    for (const QLatin1StringView key : keys) {
        const QJsonValue value = object.value(key);
        if (!value.isNull() && !value.isUndefined())
            return asText(value);
    }
    return {};
}

// Only null and absent count as missing here: 0, false and "" are kept and hide the second value.
QJsonValue peppolDrawerPresent(const QJsonValue& first, const QJsonValue& second)
{
    return first.isNull() || first.isUndefined() ? second : first;
}

} // namespace PeppolDrawerParts
} // namespace

using namespace PeppolDrawerParts;

// The column names given to the models are the keys that lineRows() and eventRows() write into
// their maps, so a renamed key has to change in both places.
PeppolDetailDrawerState::PeppolDetailDrawerState(QObject* parent)
    : PageState(parent)
    , m_lines(new ZvRowsModel({ "description", "quantity", "unitPrice", "total" }, QByteArray(), this))
    , m_eventRows(new ZvRowsModel({ "dateText", "title", "message", "notes" }, QByteArray(), this))
{
    connect(this, &PeppolDetailDrawerState::changed, this, &PeppolDetailDrawerState::refreshRows);
}

// Runs on every changed() and must not emit that signal itself, or it would call itself without
// end.
void PeppolDetailDrawerState::refreshRows()
{
    m_lines->replace(lineRows());
    m_eventRows->replace(eventRows());
}

void PeppolDetailDrawerState::setDocument(const PeppolDocument& document)
{
    m_document = document;
    Q_EMIT changed();
}

// The direction picks the endpoint, the labels and how PeppolRow reads the document, so a real
// change refreshes everything derived from it; an equal value emits nothing.
void PeppolDetailDrawerState::setIncoming(bool incoming)
{
    if (m_incoming == incoming)
        return;
    m_incoming = incoming;
    Q_EMIT changed();
}

void PeppolDetailDrawerState::contextReady()
{
    // The rows' amounts, dates and titles are written in the language of the moment: they follow a change of it.
    disconnect(m_languageFollower);
    // The previous connection is dropped first because this method may run again, and a second
    // connection would rebuild the rows twice for each language change.
    m_languageFollower = connect(&context()->i18n(), &ZvI18n::changed, this, &PeppolDetailDrawerState::refreshRows);
    // A later call only renews the language connection; the document is not loaded again.
    if (m_started)
        return;
    m_started = true;
    load();
}

QCoro::Task<> PeppolDetailDrawerState::load()
{
    Repositories* repos = repositories();
    if (!repos)
        co_return;
    const Guard alive = newGeneration(); // the page's load: an older one's answer is dropped
    // Copied before the first suspension, so the events asked for belong to the same document even
    // if setDocument() is called while the first request runs.
    const qint64 id = m_document.id;
    try {
        PeppolDocument fresh = m_incoming ? co_await repos->peppol.inboxItem(id) : co_await repos->peppol.outboxItem(id);
        if (!alive)
            co_return;
        m_fresh = std::move(fresh);
    } catch (...) {
        if (!alive)
            co_return;
        const std::exception_ptr failure = std::current_exception();
        // A 401 ends the session here as everywhere; a 404 or a network failure leaves the row as handed over, without a banner.
        const std::optional<QString> message = report(failure, QString(), PageContext::Report::Quiet);
        try {
            // Rethrown only to find its type: an ApiException other than a 404 shows its message
            // if report() gave one, while any other exception ends in the empty handler and sets
            // no error.
            std::rethrow_exception(failure);
        } catch (const ApiException& error) {
            if (error.statusCode() != 404 && message)
                setError(message);
        } catch (...) {
        }
    }
    // Reached after success and failure alike, and before the events are asked for, so the details
    // do not wait for the history.
    setLoading(false);
    Q_EMIT changed();
    try {
        QList<QJsonObject> events = co_await repos->peppol.events(id);
        if (!alive)
            co_return;
        m_events = std::move(events);
    } catch (...) {
        if (!alive)
            co_return;
        report(std::current_exception(), QString(), PageContext::Report::Quiet);
    }
    // Also cleared when the events could not be read; m_events then keeps its earlier content, and
    // if that is empty eventRows() builds a history from the document.
    m_eventsLoading = false;
    Q_EMIT changed();
}

QVariantMap PeppolDetailDrawerState::view() const
{
    const PeppolDocument& doc = shown();
    const PeppolRow row(doc, m_incoming);
    const PeppolStatus status = row.status();
    const QString name = row.name();
    const std::optional<QString> vat = row.vat();
    // Subtotal and tax are worked out on absolute values, so a negative amount does not turn the
    // tax line negative.
    const double total = std::abs(row.amount());
    double subtotal = total;
    if (const std::optional<double> known = row.subtotal()) {
        subtotal = std::abs(*known);
    } else {
        const QJsonObject& raw = doc.raw;
        // The first of the three keys that is present is the one used. With a total of 121 and a
        // tax of 21 the subtotal becomes 100 and the tax shown 21; with no tax known the subtotal
        // stays equal to the total and the tax shows as 0.
        const QJsonValue taxValue = peppolDrawerPresent(peppolDrawerPresent(raw.value("taxes"_L1), raw.value("tax_amount"_L1)), raw.value("total_tax"_L1));
        if (const std::optional<double> tax = asDoubleOrNull(taxValue))
            subtotal = total - *tax;
    }
    // Counts the extra receptions, not the first one: 2 duplicates are announced as 3 receptions,
    // hence the + 1 in both texts.
    const int duplicates = row.duplicates();
    return {
        { u"name"_s, name },
        { u"vat"_s, vat.value_or(QString()) },
        { u"logo"_s, row.logo().value_or(QString()) },
        { u"initials"_s, PeppolStatus::initials(name) },
        { u"avatarColor"_s, PeppolStatus::avatarColor(vat.value_or(name)) },
        { u"statusLabel"_s, status.label },
        { u"statusKey"_s, status.key },
        { u"statusBackground"_s, status.background },
        { u"statusForeground"_s, status.foreground },
        { u"subtotalText"_s, DocumentsCommon::fmtMoney(subtotal) },
        { u"vatText"_s, DocumentsCommon::fmtMoney(std::max(0.0, total - subtotal)) },
        { u"totalText"_s, DocumentsCommon::fmtMoney(row.amount()) },
        { u"duplicates"_s, duplicates },
        { u"duplicateMessage"_s,
            zvTr(u"Ce fournisseur a envoyé {count} fois la même facture via Peppol. Un seul import sera créé."_s, { { u"count"_s, duplicates + 1 } }) },
        { u"duplicateNoDetail"_s, zvTr(u"{count} réceptions · identifiants non détaillés par l'API."_s, { { u"count"_s, duplicates + 1 } }) },
        { u"imported"_s, row.imported() },
        { u"hasImportedDocument"_s, row.importedDocumentId().has_value() },
    };
}

// The first five facts are listed for every document, whereas the e-mail and the linked document
// get a row only when they are known.
QVariantList PeppolDetailDrawerState::facts() const
{
    const PeppolRow row(shown(), m_incoming);
    QVariantList out;
    auto add = [&out](const QString& label, const QString& value) { out.append(QVariantMap { { u"label"_s, label }, { u"value"_s, value } }); };
    add(zvTr(u"Numéro"_s), row.number().value_or(u"-"_s));
    add(zvTr(u"Type"_s), row.isCreditNote() ? zvTr(u"Note de crédit"_s) : zvTr(u"Facture"_s));
    add(zvTr(u"Date d'émission"_s), DocumentsCommon::fmtDate(row.date()));
    add(zvTr(u"Date d'échéance"_s), DocumentsCommon::fmtDate(row.dueDate()));
    add(m_incoming ? zvTr(u"Reçu le"_s) : zvTr(u"Envoyé le"_s), DocumentsCommon::fmtDateTime(row.receivedAt()));
    if (const std::optional<QString> email = row.email())
        add(zvTr(u"E-mail"_s), *email);
    if (const std::optional<QString> linked = row.importedNumber())
        add(zvTr(u"Document lié"_s), *linked);
    return out;
}

// Lines directly on the document win over those of an embedded invoice. An empty array does not
// stop the search, so "lines": [] with a filled "items" gives the items; a non-empty array does,
// even if none of its entries is an object.
QList<QJsonObject> PeppolDetailDrawerState::linesOf(const QJsonObject& raw)
{
    for (const QLatin1StringView key : { "lines"_L1, "items"_L1, "invoice_lines"_L1 }) {
        const QList<QJsonObject> found = peppolDrawerObjects(raw.value(key));
        if (raw.value(key).isArray() && !raw.value(key).toArray().isEmpty())
            return found;
    }
    const QJsonValue payload = peppolDrawerPresent(raw.value("raw_payload"_L1), raw.value("payload"_L1));
    // The invoice inside the payload is preferred, and the one at the document's top level serves
    // only when the payload has none.
    const QJsonValue embedded = asMap(payload).value("invoice"_L1);
    const QJsonObject invoice = asMap(peppolDrawerPresent(embedded, raw.value("invoice"_L1)));
    for (const QLatin1StringView key : { "lines"_L1, "invoice_lines"_L1, "items"_L1 }) {
        if (invoice.value(key).isArray() && !invoice.value(key).toArray().isEmpty())
            return peppolDrawerObjects(invoice.value(key));
    }
    return {};
}

std::optional<double> PeppolDetailDrawerState::lineNumber(const QJsonObject& line, std::initializer_list<QLatin1StringView> keys)
{
    for (const QLatin1StringView key : keys) {
        const QJsonValue value = line.value(key);
        if (value.isDouble())
            return value.toDouble();
        if (value.isString()) {
            bool ok = false;
            // A decimal comma is accepted: "12,50" reads as 12.5. Text with both separators, such
            // as "1.234,50", becomes "1.234.50", fails to parse and lets the next key be tried.
            const double parsed = value.toString().trimmed().replace(u',', u'.').toDouble(&ok);
            if (ok)
                return parsed;
        }
    }
    return std::nullopt;
}

QString PeppolDetailDrawerState::quantityText(double quantity)
{
    // Whole quantities lose their decimals (3.0 gives "3") and others take a comma (2.5 gives
    // "2,5"). The bound keeps the conversion to qint64 in range, and infinity and NaN fail the
    // test too.
    if (std::floor(quantity) == quantity && std::abs(quantity) < 1e15)
        return QString::number(qint64(quantity));
    return QString::number(quantity, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// A quantity, price or total found under none of its keys is shown as 0, not as a dash.
QVariantList PeppolDetailDrawerState::lineRows() const
{
    QVariantList out;
    for (const QJsonObject& line : linesOf(shown().raw)) {
        QString description = peppolDrawerText(line, { "name"_L1, "description"_L1, "product_name"_L1 });
        if (description.isEmpty())
            description = u"-"_s;
        out.append(QVariantMap {
            { u"description"_s, description },
            { u"quantity"_s, quantityText(lineNumber(line, { "quantity"_L1, "qty"_L1 }).value_or(0.0)) },
            { u"unitPrice"_s, DocumentsCommon::fmtMoney(lineNumber(line, { "price"_L1, "unit_price"_L1, "sale_price"_L1 }).value_or(0.0)) },
            { u"total"_s,
                DocumentsCommon::fmtMoney(
                    lineNumber(line, { "total"_L1, "total_cost"_L1, "extension_amount"_L1, "line_extension_amount"_L1, "total_ht"_L1 }).value_or(0.0)) },
        });
    }
    return out;
}

QVariantList PeppolDetailDrawerState::eventRows() const
{
    QVariantList out;
    // Events from the API replace the derived history entirely; the two are never mixed.
    if (!m_events.isEmpty()) {
        for (const QJsonObject& event : m_events) {
            // A "date" is shown as the API wrote it; only the timestamps used in its absence are
            // formatted here.
            QString date = asText(event.value("date"_L1));
            if (date.isEmpty()) {
                const std::optional<QDateTime> at = asDateTime(peppolDrawerPresent(event.value("created_at"_L1), event.value("at"_L1)));
                date = DocumentsCommon::fmtDateTime(at);
            }
            QString title = peppolDrawerText(event, { "type"_L1, "name"_L1, "event"_L1 });
            out.append(QVariantMap { { u"dateText"_s, date }, { u"title"_s, title.isEmpty() ? u"-"_s : title },
                { u"message"_s, peppolDrawerText(event, { "text"_L1, "message"_L1, "description"_L1 }) }, { u"notes"_s, asText(event.value("notes"_L1)) } });
        }
        return out;
    }
    const PeppolDocument& doc = shown();
    const PeppolRow row(doc, m_incoming);
    if (const std::optional<QDateTime> received = row.receivedAt()) {
        out.append(QVariantMap { { u"dateText"_s, DocumentsCommon::fmtDateTime(received) },
            { u"title"_s, m_incoming ? zvTr(u"Reçu via Peppol"_s) : zvTr(u"Envoyé via Peppol"_s) }, { u"message"_s, row.vat().value_or(QString()) },
            { u"notes"_s, QString() } });
    }
    if (row.imported()) {
        // The validation time is preferred to the import time as the date of this step.
        std::optional<QDateTime> at = asDateTime(doc.raw.value("validated_at"_L1));
        if (!at)
            at = asDateTime(doc.raw.value("imported_at"_L1));
        QString message = row.importedNumber().value_or(QString());
        // Without a document number the message falls back to the id, for example "Document #42",
        // and stays empty when neither is known.
        if (message.isEmpty() && row.importedDocumentId())
            message = zvTr(u"Document #{importedDocumentId}"_s, { { u"importedDocumentId"_s, *row.importedDocumentId() } });
        out.append(QVariantMap {
            { u"dateText"_s, DocumentsCommon::fmtDateTime(at) }, { u"title"_s, zvTr(u"Importé"_s) }, { u"message"_s, message }, { u"notes"_s, QString() } });
    }
    return out;
}

// Lists only the receptions the API details under "duplicates"; the count in view() comes from
// PeppolRow, so this list can be empty while that count is not.
QVariantList PeppolDetailDrawerState::duplicateEntries() const
{
    QVariantList out;
    for (const QJsonObject& entry : peppolDrawerObjects(shown().raw.value("duplicates"_L1))) {
        const std::optional<QDateTime> at = asDateTime(peppolDrawerPresent(entry.value("received_at"_L1), entry.value("created_at"_L1)));
        QString identifier = peppolDrawerText(entry, { "b2br_invoice_id"_L1, "id"_L1 });
        QString state = peppolDrawerText(entry, { "state_label"_L1, "state"_L1 });
        out.append(QVariantMap { { u"dateText"_s, DocumentsCommon::fmtDateTime(at) }, { u"identifier"_s, identifier.isEmpty() ? u"-"_s : identifier },
            { u"state"_s, state.isEmpty() ? u"-"_s : state } });
    }
    return out;
}

#include "moc_peppol_detail_drawer.cpp"
