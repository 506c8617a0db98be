/*
 * Turns what a list row says about itself into a pill: a translated text, a colour and a slug.
 * statusOfSummary is the centre: it normalises the status with slugFromLabel, lets the amounts
 * override it when nothing remains to be paid, then takes the colour from the slug or from the
 * background the row carries. The DocStatuses methods at the end unwrap QVariants and hand them to
 * these functions. The only shared state is constant tables built on first use, so calls need no
 * particular order.
 */
#include "document_status.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "documents_common.h"

#include <QHash>
#include <QJsonObject>
#include <QLocale>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace DocumentStatus {

namespace {

// Callers pass 0xRRGGBB values, whose alpha byte is 0. fromRgba honours alpha, so without the
// added 0xFF the colour would be fully transparent.
QColor opaque(QRgb rgb)
{
    return QColor::fromRgba(0xFF000000u | rgb);
}

// The amount of a row as the server sent it, when it sent a number (or a number as text); the
// record's own field for a row built without its JSON.
std::optional<double> rawAmount(const DocumentSummary& row, std::initializer_list<QLatin1StringView> keys, double field)
{
    // With JSON present the record's field is passed over, so that a missing amount stays distinct
    // from a real 0 in statusOfSummary.
    if (row.raw.isEmpty())
        return field;
    for (const QLatin1StringView key : keys) {
        const QJsonValue value = row.raw.value(key);
        // The first key holding a value decides: with "total" null and "amount_ttc" 121, the
        // result is 121.
        if (!value.isUndefined() && !value.isNull())
            return asDoubleOrNull(value);
    }
    return std::nullopt;
}

std::optional<QColor> colourOfSlug(const QString& slug)
{
    static const QList<std::pair<QString, QRgb>> table = {
        { u"paid"_s, 0x22C55E },
        { u"overdue"_s, 0xEF4444 },
        { u"sent"_s, 0x3B82F6 },
        { u"created"_s, 0x9CA3AF },
        { u"partial_paid"_s, 0xF59E0B },
        { u"cancelled"_s, 0x6B7280 },
    };
    for (const auto& [key, rgb] : table) {
        if (key == slug)
            return opaque(rgb);
    }
    return std::nullopt;
}

} // namespace

QString statusText(const QString& status)
{
    if (status.isEmpty())
        return u"-"_s;
    // The backend mostly sends a machine value ("created", "partial_paid"): it is shown by its label.
    // A French label it sent instead is translated as it stands.
    const QString key = status.trimmed().toLower();
    if (const std::optional<QString> label = DocumentsCommon::statusLabel(key))
        return *label;
    // Reached by keys that statusLabel lacks: "overpaid" becomes "Trop payé". An unknown key comes
    // back unchanged, so pill == key means there is no label, and the text then goes to zvTr with
    // its own case.
    const QString pill = statusPillLabel(key);
    return zvTr(pill != key ? pill : status);
}

QString peppolStateText(const QString& state)
{
    static const QHash<QString, QString> labels {
        { u"sent"_s, u"Envoyé"_s },
        { u"delivered"_s, u"Livré"_s },
        { u"accepted"_s, u"Accepté"_s },
        { u"registered"_s, u"Enregistré"_s },
        { u"refused"_s, u"Refusé"_s },
        { u"paid"_s, u"Payé"_s },
        { u"pending"_s, u"En attente"_s },
        { u"error"_s, u"Erreur"_s },
    };
    // The lookup ignores case and outer blanks, yet an unmatched state is passed on exactly as
    // received.
    const auto found = labels.constFind(state.trimmed().toLower());
    return zvTr(found == labels.cend() ? state : found.value());
}

DocStatus statusOfSummary(const DocumentSummary& row)
{
    const QString slug = slugFromLabel(row.status);
    const std::optional<double> remaining = rawAmount(row, { "remaining"_L1 }, row.remaining);
    const std::optional<double> total = rawAmount(row, { "total"_L1, "amount_ttc"_L1 }, row.total);
    // The amounts win over the status text: total 121 with remaining 0 gives paid even when the
    // status says sent. A total of 0 or less, or a missing amount, leaves the status alone.
    // Cancelled rows stay cancelled, and since the slug is tested, "Annulé" counts too.
    if (remaining && total && *remaining <= 0 && *total > 0 && slug != "cancelled"_L1)
        return { zvTr(u"Payé"_s), opaque(0x22C55E), u"paid"_s };

    // A slug with a fixed colour ignores the row's background. Another slug, such as "validated",
    // uses that background, or grey when it is absent or unreadable.
    QColor colour;
    if (const std::optional<QColor> known = colourOfSlug(slug))
        colour = *known;
    else
        colour = hexColor(row.statusBackground).value_or(opaque(0x6B7280));
    // The text comes from the status as sent, not from the slug: "draft" reads "Brouillon" while
    // its slug and colour are those of "created".
    return { statusText(row.status), colour, slug };
}

// A text found in no group is returned trimmed and lower-cased, so callers must expect slugs
// outside the table.
QString slugFromLabel(const QString& text)
{
    const QString key = text.trimmed().toLower();
    // i18n-kept: the spellings of the status labels matched
    static const QList<std::pair<QStringList, QString>> table = {
        { { u"payé"_s, u"paye"_s, u"paid"_s }, u"paid"_s },
        { { u"en retard"_s, u"overdue"_s }, u"overdue"_s },
        { { u"envoyé"_s, u"envoye"_s, u"sent"_s }, u"sent"_s },
        { { u"créé"_s, u"cree"_s, u"brouillon"_s, u"created"_s, u"draft"_s }, u"created"_s },
        { { u"partiellement payé"_s, u"partial_paid"_s, u"partially_paid"_s }, u"partial_paid"_s },
        { { u"annulé"_s, u"annule"_s, u"cancelled"_s, u"canceled"_s }, u"cancelled"_s },
    };
    for (const auto& [spellings, slug] : table) {
        if (spellings.contains(key))
            return slug;
    }
    return key;
}

std::optional<QColor> hexColor(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString digits = text->trimmed().remove(u'#');
    // The short form doubles each digit: "abc" becomes "aabbcc".
    if (digits.size() == 3) {
        QString doubled;
        for (const QChar c : std::as_const(digits))
            doubled.append(c).append(c);
        digits = doubled;
    }
    // Six digits carry no alpha, so an opaque ff goes in front. The number is read as AARRGGBB,
    // which means that eight digits start with their alpha.
    if (digits.size() == 6)
        digits.prepend(u"ff"_s);
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok || digits.isEmpty())
        return std::nullopt;
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFu));
}

QString fmtDecimal(double value)
{
    // The locale may group thousands with a no-break or a narrow no-break space; both become plain
    // spaces, so 1234567.891 gives "1 234 567,89".
    QString text = QLocale(QLocale::French, QLocale::Belgium).toString(value, 'f', 2);
    text.replace(QChar(0x00A0), u' ');
    text.replace(QChar(0x202F), u' ');
    return text;
}

// These colours are separate from those of colourOfSlug: "created" is violet here and grey on a
// row, so a change to one table does not reach the other.
const QList<StatusPill>& statusPills()
{
    static const QList<StatusPill> pills {
        { u"created", u"Créé", 0xFF6103D6 },
        { u"sent", u"Envoyé", 0xFF0D8DD6 },
        { u"paid", u"Payé", 0xFF1FC127 },
        { u"partial_paid", u"Partiellement payé", 0xFFE88300 },
        { u"overpaid", u"Trop payé", 0xFF00896E },
        { u"new", u"Créé", 0xFF6B7280 },
        { u"peppol_sent", u"Envoyé via Peppol", 0xFF2563EB },
        { u"accepted", u"Accepté", 0xFF16A34A },
        { u"registered", u"Enregistré", 0xFF0D9488 },
        { u"refused", u"Refusé", 0xFFDC2626 },
        { u"closed", u"Clôturé", 0xFF111827 },
        { u"overdue", u"En retard", 0xFF6B7280 },
    };
    return pills;
}

// Returning the key itself when nothing matches is relied on by statusText to detect a missing
// label.
QString statusPillLabel(const QString& key)
{
    for (const StatusPill& pill : statusPills()) {
        if (QStringView(pill.key) == key)
            return QString::fromUtf16(pill.label);
    }
    return key;
}

} // namespace DocumentStatus

QVariantList DocStatuses::pills()
{
    QVariantList out;
    for (const StatusPill& pill : DocumentStatus::statusPills())
        out.append(QVariantMap {
            { u"key"_s, QString::fromUtf16(pill.key) }, { u"label"_s, QString::fromUtf16(pill.label) }, { u"color"_s, QColor::fromRgba(pill.color) } });
    return out;
}

DocStatus DocStatuses::ofSummary(const QVariant& row)
{
    // Only a variant holding exactly a DocumentSummary is used directly; a type that merely
    // converts to one goes through the JSON path below.
    if (row.canConvert<DocumentSummary>() && row.metaType() == QMetaType::fromType<DocumentSummary>())
        return DocumentStatus::statusOfSummary(row.value<DocumentSummary>());
    const QJsonObject json = row.metaType() == QMetaType::fromType<QJsonObject>() ? row.toJsonObject() : QJsonObject::fromVariantMap(row.toMap());
    return DocumentStatus::statusOfSummary(DocumentSummary::fromJson(json));
}

QVariant DocStatuses::hexColor(const QVariant& text)
{
    if (text.isNull() || !text.isValid())
        return {};
    const std::optional<QColor> colour = DocumentStatus::hexColor(text.toString());
    return colour ? QVariant(*colour) : QVariant();
}

#include "moc_document_status.cpp"
