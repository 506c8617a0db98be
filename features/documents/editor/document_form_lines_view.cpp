/*
 * Turns account codes, widths and record lists into the texts and rows that QML shows. One fixed
 * account table feeds both the name lookup and the suggestion list, and the help text goes through
 * that lookup. Nothing else is kept between calls, so the row builders work only from the lists
 * they are given.
 */
#include "features/documents/editor/document_form_lines_view.h"

#include "core/i18n.h"
#include "data/models/document_line_attribute.h"
#include "data/models/purchase_category.h"
#include "features/documents/editor/document_lines_model.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace DocumentFormLinesView {

const QList<CommonAccount>& commonAccounts()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const QList<CommonAccount> accounts {
        { u"700000"_s, u"Ventes de marchandises"_s },
        { u"701000"_s, u"Prestations de services"_s },
        { u"604000"_s, u"Achats de marchandises"_s },
        { u"610000"_s, u"Services et biens divers"_s },
        { u"611000"_s, u"Loyers et charges locatives"_s },
        { u"612000"_s, u"Fournitures de bureau"_s },
        { u"615000"_s, u"Honoraires"_s },
        { u"617000"_s, u"Personnel intérimaire"_s },
        { u"620000"_s, u"Rémunérations"_s },
    };
    return accounts;
}

QString accountName(const QString& code)
{
    // The match is exact, so callers trim first; an unknown code gives an empty string, which the
    // help text relies on.
    for (const CommonAccount& account : commonAccounts())
        if (account.code == code)
            return zvTr(account.name);
    return {};
}

QString accountingHelp(const QString& code)
{
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return zvTr(u"4 à 8 chiffres"_s);
    const QString name = accountName(trimmed);
    if (!name.isEmpty())
        return name;
    // A code outside the table is still accepted: "701000" shows its name, "701001" shows "Compte
    // 701001".
    return zvTr(u"Compte {trim}"_s, { { u"trim"_s, trimmed } });
}

QString accountingInput(const QString& typed)
{
    QString digits;
    for (const QChar c : typed) {
        // Counts kept digits, not typed characters, so separators use up no room: "701.000-12345"
        // becomes "70100012".
        if (digits.size() >= 8)
            break;
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    }
    return digits;
}

QString widthClass(double width)
{
    // The lower bounds are inclusive: 720 is already compact and 880 already wide.
    if (width < 720)
        return u"narrow"_s;
    if (width < 880)
        return u"compact"_s;
    return u"wide"_s;
}

} // namespace DocumentFormLinesView

QVariantList DocumentFormLinesViewQml::accountingSuggestions(const QStringList& recent)
{
    QVariantList out;
    QVariantList recentEntries;
    for (const QString& code : recent) {
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty())
            recentEntries.append(QVariantMap { { u"code"_s, trimmed }, { u"name"_s, DocumentFormLinesView::accountName(trimmed) }, { u"recent"_s, true } });
    }
    // The heading appears only when a non-blank recent code exists. A recent code that is also in
    // the table is listed in both sections.
    if (!recentEntries.isEmpty()) {
        out.append(QVariantMap { { u"section"_s, true }, { u"label"_s, zvTr(u"Récents"_s) } });
        out.append(recentEntries);
    }
    out.append(QVariantMap { { u"section"_s, true }, { u"label"_s, zvTr(u"Comptes courants (PCMN)"_s) } });
    for (const DocumentFormLinesView::CommonAccount& account : DocumentFormLinesView::commonAccounts())
        out.append(QVariantMap { { u"code"_s, account.code }, { u"name"_s, account.name }, { u"recent"_s, false } });
    return out;
}

QVariantList DocumentFormLinesViewQml::unitItems(const QVariantList& attributes, bool card)
{
    QVariantList out;
    for (const QVariant& value : attributes) {
        // Converting an entry of another type would yield a default record, and so a bogus row.
        if (!value.canConvert<DocumentLineAttribute>())
            continue;
        const DocumentLineAttribute unit = value.value<DocumentLineAttribute>();
        const QString abbreviation = unit.abbreviation.value_or(QString()).trimmed();
        // For a unit "Heure" with "h", a card shows "Heure" over "h" and the other layout the
        // reverse. Without an abbreviation the name serves as label in both.
        QString label = card ? unit.name : (abbreviation.isEmpty() ? unit.name : abbreviation);
        QString subtitle = card ? abbreviation : unit.name;
        // Keeps the same text from showing twice, as when the name stands in for a missing
        // abbreviation.
        if (subtitle == label)
            subtitle.clear();
        out.append(QVariantMap { { u"value"_s, unit.id }, { u"label"_s, label }, { u"subtitle"_s, subtitle } });
    }
    return out;
}

QVariantList DocumentFormLinesViewQml::categoryItems(const QVariantList& categories)
{
    QVariantList out;
    for (const QVariant& value : categories) {
        if (!value.canConvert<PurchaseCategory>())
            continue;
        const PurchaseCategory category = value.value<PurchaseCategory>();
        // A category without a code keeps its row, with an empty subtitle.
        out.append(QVariantMap { { u"value"_s, category.id }, { u"label"_s, category.name }, { u"subtitle"_s, category.code.value_or(QString()) } });
    }
    return out;
}

QVariantList DocumentFormLinesViewQml::taxItems(const QVariantList& shopRates, double current)
{
    // The rows come from the lines model, so the rate choices are defined in one place.
    return DocumentLinesModel::taxItems(shopRates, current);
}

#include "moc_document_form_lines_view.cpp"
