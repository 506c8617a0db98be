/*
 * Derives what is displayed for a Peppol document: its status with label, colours and glyph, its
 * party, amounts, dates and import result. The static functions of PeppolStatus classify a
 * document, while PeppolRow pairs one document with a direction and reads further details from its
 * raw JSON, with the model's own fields as fallbacks. PeppolStatus::of() settles the status by
 * precedence, and PeppolRow::status() starts from that result before letting a server badge or a
 * wider import test replace it. A row keeps a pointer to the document it was built from, so that
 * document must outlive it. Results are not cached: each getter reads the document again, and
 * labels are translated at each call.
 */
#include "peppol_status.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "ui/theme/zv_tokens.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
namespace PeppolStatusParts {

// An absent text becomes JSON null, which firstText() skips, so model fields and raw JSON values
// can stand in the same priority list.
QJsonValue textValue(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue();
}

/** The first value whose text form is non-blank, trimmed. */
std::optional<QString> firstText(std::initializer_list<QJsonValue> values)
{
    // The order of the arguments is the priority: callers put the preferred source first, and a
    // blank text counts as missing, so "  " gives way to the next value.
    for (const QJsonValue& value : values) {
        if (value.isNull() || value.isUndefined())
            continue;
        const std::optional<QString> text = asTextOrNull(value);
        if (!text)
            continue;
        const QString trimmed = text->trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return std::nullopt;
}

ZvGlyph solid(char32_t codepoint)
{
    return ZvGlyph::fa(ZvGlyph::FaSolid, codepoint);
}

ZvGlyph regular(char32_t codepoint)
{
    return ZvGlyph::fa(ZvGlyph::FaRegular, codepoint);
}

PeppolStatus make(const QString& key, const QString& label, QRgb background, QRgb foreground, QColor accent, ZvGlyph icon)
{
    // QColor ignores the alpha of a QRgb and makes the colour opaque, so the tables can write
    // plain 0xRRGGBB values.
    return PeppolStatus { key, label, QColor(background), QColor(foreground), accent, icon };
}

// Shared by both directions. PeppolRow::status() compares against the key "error", so renaming it
// here would let an import hide an error.
PeppolStatus errorStatus()
{
    return make(u"error"_s, zvTr(u"Erreur"_s), 0xFEE2E2, 0xB91C1C, QColor(0xDC2626), solid(0xF06A));
}

struct OutgoingEntry {
    const char* key;
    QRgb background;
    QRgb foreground;
    ZvGlyph icon;
};

// Each key of outgoingTable() needs a branch here; a key added to the table alone would show with
// an empty label.
QString outgoingLabel(const QString& key)
{
    if (key == "new"_L1)
        return zvTr(u"Nouveau"_s);
    if (key == "sending"_L1)
        return zvTr(u"Envoi en cours"_s);
    if (key == "sent"_L1)
        return zvTr(u"Envoyé"_s);
    if (key == "accepted"_L1)
        return zvTr(u"Accepté"_s);
    if (key == "registered"_L1)
        return zvTr(u"Enregistré"_s);
    if (key == "refused"_L1)
        return zvTr(u"Refusé"_s);
    if (key == "paid"_L1)
        return zvTr(u"Payé"_s);
    if (key == "allegedly_paid"_L1)
        return zvTr(u"Paiement annoncé"_s);
    if (key == "annulled"_L1 || key == "closed"_L1)
        return zvTr(u"Annulé"_s);
    if (key == "billed"_L1)
        return zvTr(u"Comptabilisé"_s);
    if (key == "annotated"_L1)
        return zvTr(u"Annoté"_s);
    if (key == "draft"_L1)
        return zvTr(u"Brouillon"_s);
    return {};
}

// Holds no label on purpose: the table is built once and kept for the whole run, so a translated
// text stored in it would stay in the language of the first call. Labels come from outgoingLabel()
// instead.
const QList<OutgoingEntry>& outgoingTable()
{
    static const QList<OutgoingEntry> table {
        { "new", 0xE0E7FF, 0x4338CA, regular(0xF0E0) },
        { "sending", 0xFEF3C7, 0xB45309, solid(0xF110) },
        { "sent", 0xEDE9FE, 0x6D28D9, regular(0xF1D8) },
        { "accepted", 0xDCFCE7, 0x15803D, solid(0xF560) },
        { "registered", 0xE0E7FF, 0x4338CA, solid(0xF66F) },
        { "refused", 0xFEE2E2, 0xB91C1C, regular(0xF057) },
        { "paid", 0xD1FAE5, 0x047857, solid(0xF153) },
        { "allegedly_paid", 0xFEF3C7, 0xB45309, regular(0xF017) },
        { "annulled", 0xF3F4F6, 0x4B5563, solid(0xF05E) },
        { "closed", 0xF3F4F6, 0x4B5563, solid(0xF05E) },
        { "billed", 0xEDE9FE, 0x6D28D9, solid(0xF570) },
        { "annotated", 0xDBEAFE, 0x1D4ED8, regular(0xF249) },
        { "draft", 0xF3F4F6, 0x4B5563, regular(0xF044) },
    };
    return table;
}

struct ManualEntry {
    const char* key;
    ZvGlyph icon;
    QRgb color;
};

// These label the choices offered to the user, so the wording can differ from the status shown:
// "annotated" reads "Annoter" here but "Annoté" in outgoingLabel(). A key without a branch is
// returned as it is.
QString manualLabel(const QString& key)
{
    if (key == "accepted"_L1)
        return zvTr(u"Accepté"_s);
    if (key == "refused"_L1)
        return zvTr(u"Refusé"_s);
    if (key == "registered"_L1)
        return zvTr(u"Enregistré"_s);
    if (key == "allegedly_paid"_L1)
        return zvTr(u"Paiement annoncé"_s);
    if (key == "paid"_L1)
        return zvTr(u"Payé"_s);
    if (key == "annulled"_L1)
        return zvTr(u"Annulé"_s);
    if (key == "annotated"_L1)
        return zvTr(u"Annoter"_s);
    if (key == "billed"_L1)
        return zvTr(u"Comptabilisé"_s);
    return key;
}

// The order of the entries is the order in which manualStates() offers them, and a state absent
// from this table is never offered.
const QList<ManualEntry>& manualTable()
{
    static const QList<ManualEntry> table {
        { "accepted", solid(0xF00C), 0x047857 },
        { "refused", regular(0xF057), 0xB91C1C },
        { "registered", solid(0xF66F), 0x4338CA },
        { "allegedly_paid", regular(0xF017), 0xB45309 },
        { "paid", solid(0xF153), 0x047857 },
        { "annulled", solid(0xF05E), 0x374151 },
        { "annotated", regular(0xF249), 0x1D4ED8 },
        { "billed", solid(0xF570), 0x6D28D9 },
    };
    return table;
}

} // namespace PeppolStatusParts
} // namespace

using namespace PeppolStatusParts;

// ---- PeppolStatus ----

QString PeppolStatus::stateOf(const PeppolDocument& doc)
{
    // The status wins whenever it is present, even if blank; networkStatus serves only when there
    // is no status at all. The result is trimmed and lower-cased, so " Paid " compares equal to
    // "paid".
    return doc.status.value_or(doc.networkStatus.value_or(QString())).trimmed().toLower();
}

bool PeppolStatus::isError(const PeppolDocument& doc)
{
    const QString state = stateOf(doc);
    if (state == "error"_L1 || state == "invalid"_L1 || state == "failed"_L1)
        return true;
    // The network status is searched even when the document's own status looks fine, and by
    // fragment: "sent" with a network status of "DELIVERY_FAILED" is an error, because it contains
    // "fail".
    const QString network = doc.networkStatus.value_or(QString()).toLower();
    return network.contains("error"_L1) || network.contains("fail"_L1);
}

bool PeppolStatus::isCreditNote(const PeppolDocument& doc)
{
    // Lower-casing first lets "CreditNote" match by fragment, while "381" must be the whole type.
    const QString type = doc.documentType.value_or(QString()).toLower();
    if (type.contains("credit"_L1) || type == "381"_L1)
        return true;
    // A negative total is enough on its own, whatever the type says; a missing total counts as 0
    // and decides nothing.
    if (doc.total.value_or(0.0) < 0)
        return true;
    return asBool(doc.raw.value("is_credit_note"_L1));
}

int PeppolStatus::duplicatesOf(const PeppolDocument& doc)
{
    // A missing or unreadable count becomes 0, which of() takes as no duplicate.
    return int(asIntOrNull(doc.raw.value("duplicates_count"_L1)).value_or(0));
}

// Used by of() and by PeppolRow::status(), so an import looks the same whichever of them detects
// it.
PeppolStatus PeppolStatus::importedStatus()
{
    return make(u"imported"_s, zvTr(u"Importé"_s), 0xDCFCE7, 0x15803D, QColor(0x16A34A), solid(0xF019));
}

PeppolStatus PeppolStatus::of(const PeppolDocument& doc, bool incoming)
{
    // Errors are tested before everything else, so a document that was imported but failed on the
    // network still shows the error.
    if (isError(doc))
        return errorStatus();
    const QString state = stateOf(doc);
    if (incoming) {
        // For incoming documents the order decides: an imported one stays "imported" even with
        // duplicates, and an ignored one is not reported as a duplicate. What remains is waiting
        // to be imported.
        if (doc.imported)
            return importedStatus();
        if (state == "duplicate_ignored"_L1 || state == "annulled"_L1)
            return make(u"ignored"_s, zvTr(u"Ignoré"_s), 0xF3F4F6, 0x4B5563, glyphColor(state), solid(0xF05E));
        if (duplicatesOf(doc) >= 1)
            return make(u"duplicate"_s, zvTr(u"Doublon"_s), 0xFEF9C3, 0x854D0E, QColor(0xF59E0B), solid(0xF071));
        return make(u"pending"_s, zvTr(u"À importer"_s), 0xFEF3C7, 0xB45309, QColor(0x4F46E5), regular(0xF017));
    }
    // An outgoing document without any state is shown as sent.
    const QString key = state.isEmpty() ? u"sent"_s : state;
    for (const OutgoingEntry& entry : outgoingTable()) {
        if (key == QLatin1StringView(entry.key))
            return make(key, outgoingLabel(key), entry.background, entry.foreground, glyphColor(key), entry.icon);
    }
    // A state of the network that this client does not know: the server's words, untranslated.
    const QString label = doc.status && !doc.status->isEmpty() ? *doc.status : state;
    // The key stays the normalized state while the label keeps the server's own spelling. The
    // default glyph means that no icon is chosen for it.
    return make(state, label, 0xF3F4F6, 0x4B5563, glyphColor(state), ZvGlyph());
}

// The accent colour is separate from the background and foreground pair of the tables. States
// without a branch, such as "new", "sending" and "sent", get the last colour.
QColor PeppolStatus::glyphColor(const QString& state)
{
    if (state == "error"_L1 || state == "invalid"_L1)
        return QColor(0xDC2626);
    if (state == "refused"_L1)
        return QColor(0xEF4444);
    if (state == "paid"_L1)
        return QColor(0x16A34A);
    if (state == "allegedly_paid"_L1)
        return QColor(0x22C55E);
    if (state == "accepted"_L1 || state == "registered"_L1)
        return QColor(0x10B981);
    if (state == "closed"_L1)
        return QColor(0x374151);
    if (state == "draft"_L1 || state == "duplicate_ignored"_L1)
        return QColor(0x9CA3AF);
    return QColor(0x4F46E5);
}

QList<PeppolStatus::Choice> PeppolStatus::manualStates(const PeppolDocument& doc, bool incoming)
{
    const QString current = stateOf(doc);
    QSet<QString> allowed;
    // A missing or non-array value yields an empty array, which leads to the defaults below.
    const QJsonArray listed = doc.raw.value("available_states"_L1).toArray();
    for (const QJsonValue& item : listed) {
        if (const std::optional<QString> text = asTextOrNull(item))
            allowed.insert(*text);
    }
    // The defaults depend on the direction and apply only when the server lists nothing. A list
    // holding only states unknown to manualTable() is not empty, so it ends in no choices rather
    // than in the defaults.
    if (allowed.isEmpty()) {
        if (incoming)
            allowed = { u"accepted"_s, u"refused"_s, u"registered"_s, u"allegedly_paid"_s, u"paid"_s, u"annulled"_s };
        else
            allowed = { u"annotated"_s, u"billed"_s, u"annulled"_s };
    }
    QList<Choice> out;
    for (const ManualEntry& entry : manualTable()) {
        const QString key = QString::fromLatin1(entry.key);
        // The current state is left out, since choosing it would change nothing. An incoming
        // "Accepted" document without a server list is thus offered refused, registered,
        // allegedly_paid, paid and annulled, in that order.
        if (allowed.contains(key) && key != current)
            out.append({ key, manualLabel(key), entry.icon, QColor(entry.color) });
    }
    return out;
}

QList<PeppolStatus::Choice> PeppolStatus::filterOptions()
{
    // Built at each call: the labels follow the interface's language.
    return {
        { u"new"_s, zvTr(u"Nouveau"_s), regular(0xF0E0), QColor(0x4F46E5) },
        { u"sending"_s, zvTr(u"Envoi en cours"_s), solid(0xF110), QColor(0xD97706) },
        { u"sent"_s, zvTr(u"Envoyé"_s), regular(0xF1D8), QColor(0x7C3AED) },
        { u"accepted"_s, zvTr(u"Accepté"_s), solid(0xF560), QColor(0x16A34A) },
        { u"refused"_s, zvTr(u"Refusé"_s), regular(0xF057), QColor(0xDC2626) },
        { u"error"_s, zvTr(u"Erreur"_s), solid(0xF06A), QColor(0xDC2626) },
        { u"paid"_s, zvTr(u"Payé"_s), solid(0xF153), QColor(0x059669) },
        { u"imported"_s, zvTr(u"Importé"_s), solid(0xF019), QColor(0x16A34A) },
    };
}

// Reduces a raw party name, which may carry an address or tax details, to the name alone. "North
// Bakery VAT 12" becomes "North Bakery": the text is cut before the marker, then runs of blanks
// collapse to one space.
QString PeppolStatus::cleanName(const QString& raw, bool incoming)
{
    // The word boundaries keep a marker inside a longer word from cutting the name, so "Vatel"
    // survives although it starts with "vat".
    static const QRegularExpression cut(uR"(\s*(?:\r?\n|\bTVA\b|\bBTW\b|\bVAT\b|\bIBAN\b|\bBIC\b))"_s, QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blanks(uR"(\s+)"_s);
    const QString trimmed = raw.trimmed();
    QString text = trimmed;
    // Of a text divided by "|", the first non-blank part is kept: "| North Bakery | Ghent" gives
    // "North Bakery". If all parts are blank, the trimmed text stays.
    if (text.contains(u'|')) {
        text = trimmed;
        for (const QString& part : trimmed.split(u'|')) {
            if (!part.trimmed().isEmpty()) {
                text = part.trimmed();
                break;
            }
        }
    }
    const QString piece = text.split(cut).value(0).trimmed();
    // A text that starts with a marker, such as "VAT 12", leaves an empty first piece; the uncut
    // text is then kept, so that something identifies the party.
    QString result = piece.isEmpty() ? text : QString(piece).replace(blanks, u" "_s);
    if (!result.isEmpty())
        return result;
    return incoming ? zvTr(u"Fournisseur inconnu"_s) : zvTr(u"Client inconnu"_s);
}

// Two letters at most: "north sea bakery" gives "NS" from its first two words, the single word
// "bakery" gives "BA", and a blank name gives "?".
QString PeppolStatus::initials(const QString& name)
{
    const QStringList pieces = name.trimmed().split(QRegularExpression(uR"(\s+)"_s), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return u"?"_s;
    if (pieces.size() == 1)
        return pieces.first().left(2).toUpper();
    return (pieces.at(0).left(1) + pieces.at(1).left(1)).toUpper();
}

// The colour depends only on the characters of the name, so a party keeps its colour between runs.
// "AB" gives 65 * 31 + 66 = 2081, and 2081 % 8 = 1 picks the second colour; an empty name picks
// the first.
QColor PeppolStatus::avatarColor(const QString& name)
{
    static const QRgb palette[] = { 0x6366F1, 0x8B5CF6, 0x10B981, 0xF59E0B, 0xF43F5E, 0x06B6D4, 0xD946EF, 0x65A30D };
    quint64 h = 0;
    for (const QChar c : name)
        h = (h * 31 + c.unicode()) & 0x7FFFFFFFu;
    // The divisor must equal the number of palette entries; a larger one would read past the
    // array.
    return QColor(palette[h % 8]);
}

// ---- PeppolRow ----

PeppolRow::PeppolRow(const PeppolDocument& doc, bool incoming)
    : m_doc(&doc)
    , m_incoming(incoming && !isOutgoingRaw(doc.raw))
{
}

bool PeppolRow::isOutgoingRaw(const QJsonObject& raw)
{
    // The constructor uses this to correct the caller: raw data marked as outgoing overrides
    // incoming = true, but nothing turns an outgoing row into an incoming one.
    return asText(raw.value("direction"_L1)) == "outgoing"_L1 || asText(raw.value("type"_L1)) == "IssuedInvoice"_L1;
}

QJsonObject PeppolRow::invoice() const
{
    const QJsonObject& raw = m_doc->raw;
    // "payload" is read only when "raw_payload" is null or absent. An invoice embedded in the
    // chosen payload then wins over the "invoice" at the top level of the raw data.
    const QJsonValue payload
        = raw.value("raw_payload"_L1).isNull() || raw.value("raw_payload"_L1).isUndefined() ? raw.value("payload"_L1) : raw.value("raw_payload"_L1);
    const QJsonValue embedded = asMap(payload).value("invoice"_L1);
    if (!embedded.isNull() && !embedded.isUndefined())
        return asMap(embedded);
    return asMap(raw.value("invoice"_L1));
}

bool PeppolRow::isCreditNote() const
{
    return asBool(m_doc->raw.value("is_credit_note"_L1)) || PeppolStatus::isCreditNote(*m_doc);
}

double PeppolRow::amount() const
{
    const double value = asDoubleOrNull(m_doc->raw.value("amount"_L1)).value_or(m_doc->total.value_or(0.0));
    // Credit notes are negative whether the source sends 120 or -120: both give -120. Negating
    // without the absolute value would turn the second into a positive amount.
    return isCreditNote() ? -std::abs(value) : value;
}

std::optional<double> PeppolRow::subtotal() const
{
    const QJsonObject& raw = m_doc->raw;
    std::optional<double> value;
    // The first candidate that is present ends the search even if it cannot be read as a number;
    // the model's totalHt then fills in, not the next candidate.
    for (const QJsonValue& candidate : { raw.value("total_ht"_L1), raw.value("amount_ht"_L1), invoice().value("subtotal"_L1) }) {
        if (!candidate.isNull() && !candidate.isUndefined()) {
            value = asDoubleOrNull(candidate);
            break;
        }
    }
    if (!value)
        value = m_doc->totalHt;
    // Same sign rule as amount(), so that the subtotal and the total of a credit note agree.
    if (value && isCreditNote())
        value = -std::abs(*value);
    return value;
}

QString PeppolRow::currency() const
{
    return firstText({ m_doc->raw.value("currency"_L1), textValue(m_doc->currency) }).value_or(u"EUR"_s);
}

std::optional<QDateTime> PeppolRow::date() const
{
    // The document's own date comes first and the issue date second; the creation date is the last
    // resort, and the result can still be empty.
    if (auto value = asDateTime(m_doc->raw.value("date"_L1)))
        return value;
    if (auto value = asDateTime(m_doc->raw.value("issued_at"_L1)))
        return value;
    return m_doc->date ? m_doc->date : m_doc->createdAt;
}

std::optional<QDateTime> PeppolRow::dueDate() const
{
    if (auto value = asDateTime(m_doc->raw.value("due_date"_L1)))
        return value;
    return m_doc->dueDate;
}

std::optional<QDateTime> PeppolRow::receivedAt() const
{
    // Unlike date(), this prefers the time of issue or creation and never reads the document's
    // date.
    if (auto value = asDateTime(m_doc->raw.value("issued_at"_L1)))
        return value;
    if (auto value = asDateTime(m_doc->raw.value("created_at"_L1)))
        return value;
    return m_doc->createdAt;
}

std::optional<QString> PeppolRow::number() const
{
    return firstText({ m_doc->raw.value("number"_L1), m_doc->raw.value("document_number"_L1), textValue(m_doc->documentNumber) });
}

QJsonObject PeppolRow::party() const
{
    // Each direction looks for the other side of the exchange: the recipient of an outgoing
    // document, the sender of an incoming one. The last two keys are common to both.
    static const QStringList outgoingKeys { u"recipient"_s, u"receiver"_s, u"customer"_s, u"counterparty"_s, u"resolved_supplier"_s };
    static const QStringList incomingKeys { u"sender"_s, u"supplier"_s, u"counterparty"_s, u"resolved_supplier"_s };
    for (const QString& key : m_incoming ? incomingKeys : outgoingKeys) {
        const QJsonValue value = m_doc->raw.value(key);
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        // An object counts only if it identifies the party by a name, logo or VAT number. A sender
        // holding just an email is passed over, so that a fuller "supplier" can be found.
        if (firstText({ object.value("name"_L1), object.value("company"_L1), object.value("display_name"_L1), object.value("logo_url"_L1),
                object.value("vat_number"_L1) }))
            return object;
    }
    return {};
}

std::optional<QString> PeppolRow::vat() const
{
    const QJsonObject p = party();
    const QJsonObject& raw = m_doc->raw;
    // The party's own identifiers come before the model's, and the sender and receiver numbers of
    // the raw data come last, in that order for both directions.
    return firstText({ p.value("vat_number"_L1), p.value("vat"_L1), p.value("tin"_L1), textValue(m_doc->partyIdentifier), raw.value("sender_vat"_L1),
        raw.value("receiver_vat"_L1) });
}

std::optional<QString> PeppolRow::rawName() const
{
    const QJsonObject p = party();
    const QJsonObject& raw = m_doc->raw;
    const QJsonObject inv = invoice();
    const QJsonObject contact = asMap(inv.value("contact"_L1));
    const std::optional<QString> vatNumber = vat();
    // From the most specific source to the least: the party, the raw names for the direction, the
    // invoice's contact and company, the model. Identifiers close the list, so a party without a
    // name shows its number. The null QJsonValue stands where an outgoing row has no candidate and
    // is skipped.
    return firstText({ p.value("name"_L1), p.value("company"_L1), p.value("display_name"_L1), asMap(p.value("enterprise"_L1)).value("name"_L1),
        m_incoming ? raw.value("supplier_name"_L1) : raw.value("customer_name"_L1), m_incoming ? raw.value("sender_name"_L1) : raw.value("receiver_name"_L1),
        contact.value("name"_L1), contact.value("company"_L1), m_incoming ? asMap(inv.value("company"_L1)).value("name"_L1) : QJsonValue(),
        textValue(m_doc->partyName), contact.value("tin_value"_L1), textValue(vatNumber) });
}

QString PeppolRow::name() const
{
    const std::optional<QString> raw = rawName();
    if (!raw)
        return m_incoming ? zvTr(u"Expéditeur inconnu"_s) : zvTr(u"Destinataire inconnu"_s);
    return PeppolStatus::cleanName(*raw, m_incoming);
}

std::optional<QString> PeppolRow::logo() const
{
    const QJsonObject p = party();
    // The party's own enterprise is preferred; the one at the top level of the raw data serves
    // only when the party has no such object.
    const QJsonValue enterpriseValue = p.value("enterprise"_L1).isObject() ? p.value("enterprise"_L1) : m_doc->raw.value("enterprise"_L1);
    const QJsonObject enterprise = asMap(enterpriseValue);
    const std::optional<QString> path = firstText({ p.value("logo_url"_L1), p.value("logo_thumb_url"_L1), p.value("icon_url"_L1), p.value("display_logo"_L1),
        enterprise.value("logo_thumb_url"_L1), enterprise.value("logo_url"_L1), enterprise.value("display_logo"_L1), textValue(m_doc->partyLogo) });
    if (!path)
        return std::nullopt;
    const QVariant resolved = ZvMedia::resolveOrNull(*path);
    // A path that does not resolve is reported as no logo, so callers never receive an empty text.
    if (!resolved.isValid() || resolved.isNull() || resolved.toString().isEmpty())
        return std::nullopt;
    return resolved.toString();
}

std::optional<QString> PeppolRow::email() const
{
    return firstText({ party().value("email"_L1), asMap(invoice().value("contact"_L1)).value("email"_L1) });
}

int PeppolRow::duplicates() const
{
    return PeppolStatus::duplicatesOf(*m_doc);
}

std::optional<QJsonObject> PeppolRow::importedDocument() const
{
    return asMapOrNull(m_doc->raw.value("imported_document"_L1));
}

bool PeppolRow::imported() const
{
    if (importedDocument())
        return true;
    // Only the presence of "validated_at" matters; its value is not parsed. This makes the test
    // wider than the imported flag that PeppolStatus::of() reads.
    const QJsonValue validated = m_doc->raw.value("validated_at"_L1);
    if (!validated.isNull() && !validated.isUndefined())
        return true;
    return m_doc->imported;
}

std::optional<qint64> PeppolRow::importedDocumentId() const
{
    if (const std::optional<QJsonObject> created = importedDocument()) {
        // If the created document has no readable id, the model's documentId is used instead.
        if (const std::optional<qint64> id = asIntOrNull(created->value("id"_L1)))
            return id;
    }
    return m_doc->documentId;
}

std::optional<QString> PeppolRow::importedNumber() const
{
    if (const std::optional<QJsonObject> created = importedDocument())
        return asTextOrNull(created->value("document_number"_L1));
    return std::nullopt;
}

QString PeppolRow::state() const
{
    // Unlike PeppolStatus::stateOf(), this reads the raw "state" first and passes over blank
    // values, so an empty status still gives way to the network status.
    return firstText({ m_doc->raw.value("state"_L1), textValue(m_doc->status), textValue(m_doc->networkStatus) }).value_or(QString()).toLower();
}

std::optional<QJsonObject> PeppolRow::statusBadge() const
{
    return asMapOrNull(m_doc->raw.value("status_badge"_L1));
}

bool PeppolRow::isError() const
{
    const QString s = state();
    // Both tests are needed: the row's state may come from the raw "state", which
    // PeppolStatus::isError() does not read.
    return s == "error"_L1 || s == "invalid"_L1 || s == "failed"_L1 || PeppolStatus::isError(*m_doc);
}

std::pair<QColor, QColor> PeppolRow::badgeColors(const QString& classes)
{
    static const struct {
        const char* word;
        QRgb background;
        QRgb foreground;
    } words[] = {
        { "green", 0xDCFCE7, 0x15803D },
        { "emerald", 0xD1FAE5, 0x047857 },
        { "indigo", 0xE0E7FF, 0x4338CA },
        { "blue", 0xDBEAFE, 0x1D4ED8 },
        { "teal", 0xCCFBF1, 0x0F766E },
        { "red", 0xFEE2E2, 0xB91C1C },
        { "amber", 0xFEF3C7, 0xB45309 },
        { "violet", 0xEDE9FE, 0x6D28D9 },
    };
    // The first word found in table order wins, not the first in the text: "text-red-700
    // bg-green-100" gives the green pair because "green" is tested first. Without a match the pair
    // is grey.
    for (const auto& entry : words) {
        if (classes.contains(QLatin1StringView(entry.word)))
            return { QColor(entry.background), QColor(entry.foreground) };
    }
    return { QColor(0xF3F4F6), QColor(0x4B5563) };
}

PeppolStatus PeppolRow::status() const
{
    const PeppolStatus resolved = PeppolStatus::of(*m_doc, m_incoming);
    if (const std::optional<QJsonObject> badge = statusBadge()) {
        const QString badgeKey = asText(badge->value("key"_L1));
        // A badge with a key replaces the computed status, errors included; one without a key is
        // ignored. Only the icon is kept from the computed status, and the accent follows state().
        if (!badgeKey.isEmpty()) {
            const bool validated = badgeKey == "validated"_L1;
            const auto [background, foreground] = badgeColors(asText(badge->value("class"_L1)));
            // The server's "validated" is renamed to "imported", the key and label used by
            // importedStatus(). Other badges keep their key, which also serves as label when they
            // bring none.
            return PeppolStatus { validated ? u"imported"_s : badgeKey, validated ? zvTr(u"Importé"_s) : asText(badge->value("label"_L1), badgeKey), background,
                foreground, PeppolStatus::glyphColor(state()), resolved.icon };
        }
    }
    // Catches imports that PeppolStatus::of() missed, such as an incoming document with only
    // "validated_at" set, which would otherwise show as pending. An error still comes first.
    if (m_incoming && imported() && resolved.key != "error"_L1)
        return PeppolStatus::importedStatus();
    return resolved;
}

#include "moc_peppol_status.cpp"
