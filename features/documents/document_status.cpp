/*
 * Derives the label, colour and key that a document's status is shown with, and formats decimals.
 * statusOfSummary is where the parts meet: it normalises the row's status text with slugFromLabel,
 * lets the amounts override it, and falls back to hexColor for statuses outside its known set.
 */
#include "document_status.h"

#include "core/i18n.h"
#include "data/models/document_summary.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace DocumentStatus {

const QList<StatusPill>& statusPills()
{
    // Built once on first use, so the returned reference stays valid. "created" and "new" share
    // one label, so a label does not identify a single key.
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

QString statusPillLabel(const QString& key)
{
    for (const StatusPill& pill : statusPills()) {
        if (key == QStringView(pill.key))
            return QString::fromUtf16(pill.label);
    }
    return key;
}

QString slugFromLabel(const QString& text)
{
    const QString key = text.trimmed().toLower();
    // Accented spellings are compared as UTF-16 literals, because a Latin-1 view would read the
    // UTF-8 bytes of "é" as two characters.
    if (key == u"payé"_s || key == "paye"_L1 || key == "paid"_L1)
        return u"paid"_s;
    if (key == "en retard"_L1 || key == "overdue"_L1)
        return u"overdue"_s;
    if (key == u"envoyé"_s || key == "envoye"_L1 || key == "sent"_L1)
        return u"sent"_s;
    if (key == u"créé"_s || key == "cree"_L1 || key == "brouillon"_L1 || key == "created"_L1 || key == "draft"_L1)
        return u"created"_s;
    if (key == u"partiellement payé"_s || key == "partial_paid"_L1 || key == "partially_paid"_L1)
        return u"partial_paid"_s;
    if (key == u"annulé"_s || key == "annule"_L1 || key == "cancelled"_L1 || key == "canceled"_L1)
        return u"cancelled"_s;
    // An unrecognised text comes back trimmed and lower-cased, so "Refusé" gives "refusé", not the
    // pill key "refused".
    return key;
}

std::optional<QColor> hexColor(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString digits = text->trimmed();
    digits.remove(u'#');
    if (digits.size() == 3) {
        QString doubled;
        for (const QChar c : std::as_const(digits))
            doubled += QString(2, c);
        digits = doubled;
    }
    // Six digits get an opaque alpha in front, as fromRgba reads AARRGGBB: "#abc" becomes
    // "aabbcc", then "ffaabbcc". Eight digits keep their own alpha.
    if (digits.size() == 6)
        digits.prepend(u"ff"_s);
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok || digits.isEmpty())
        return std::nullopt;
    return QColor::fromRgba(value);
}

QString fmtDecimal(double value)
{
    static const QLocale locale(QLocale::French, QLocale::Belgium);
    QString text = locale.toString(value, 'f', 2);
    // The locale may group thousands with a no-break space (U+00A0) or a narrow one (U+202F); both
    // become plain spaces.
    text.replace(QChar(0x00A0), u' ');
    text.replace(QChar(0x202F), u' ');
    return text;
}

DocStatus statusOfSummary(const DocumentSummary& row)
{
    const QString slug = slugFromLabel(row.status);
    // Amounts outrank the status text: total 121 with remaining 0 shows as paid even if the row
    // says "sent". A zero total does not count as paid, and a cancelled document stays cancelled.
    if (row.remaining <= 0 && row.total > 0 && slug != "cancelled"_L1)
        return { zvTr(u"Payé"_s), QColor::fromRgba(0xFF22C55E), u"paid"_s };
    const QString label = row.status.isEmpty() ? u"-"_s : row.status;
    static const QStringList known { u"paid"_s, u"overdue"_s, u"sent"_s, u"created"_s, u"partial_paid"_s, u"cancelled"_s };
    QColor colour;
    // Known keys have a fixed colour; for others the row's own background is used, or grey when it
    // is absent or unreadable.
    if (known.contains(slug))
        colour = DocumentsCommon::statusColor(slug);
    else
        colour = hexColor(row.statusBackground).value_or(QColor::fromRgba(0xFF6B7280));
    return { zvTr(label), colour, slug };
}

} // namespace DocumentStatus
