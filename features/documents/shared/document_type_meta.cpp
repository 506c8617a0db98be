/*
 * Holds one constant table of document types and answers questions about its rows: translated
 * labels, paths, and which type a slug or id stands for. Labels stay in French in the table and
 * pass through zvTr at each read. The lookups differ in strictness: of falls back to the first
 * row, while byId and bySlugOrId return nothing for an unknown type. Slugs and ids come from
 * documentRoutes, so both tables must keep the same order.
 */
#include "document_type_meta.h"

#include "core/i18n.h"
#include "data/models/document_type.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

// Row n takes its slug and id from documentRoutes[n], and of picks rows 0, 1 and 2 by position.
// Reordering either table would pair labels with the wrong type. The initialisers are positional
// too, so they must follow the field order of the struct.
const QList<DocumentTypeMeta>& catalogue()
{
    static const QList<DocumentTypeMeta> rows {
        { u"Factures", u"Facture", u"N° Facture", u"Nouvelle facture", u"Modifier la facture", u"Chiffre d'affaires", documentRoutes[0].slug,
            documentRoutes[0].typeId, u"exit", 0xF571, true },
        { u"Achats", u"Achat", u"N° Achats", u"Nouvel achat", u"Modifier l'achat", u"Total des dépenses", documentRoutes[1].slug, documentRoutes[1].typeId,
            u"entry", 0xF290, false },
        { u"Devis", u"Devis", u"N° Devis", u"Nouveau devis", u"Modifier le devis", u"Total des devis", documentRoutes[2].slug, documentRoutes[2].typeId,
            u"none", 0xF31C, false },
        { u"Notes de crédit", u"Note de crédit", u"N° Note de crédit", u"Nouvelle note de crédit", u"Modifier la note de crédit", u"Total des notes de crédit",
            documentRoutes[3].slug, documentRoutes[3].typeId, u"entry", 0xE4ED, true },
        { u"Reçus", u"Reçu", u"N° Reçu", u"Nouveau reçu", u"Modifier le reçu", u"Chiffre d'affaires", documentRoutes[4].slug, documentRoutes[4].typeId, u"exit",
            0xF543, false },
        { u"Bons de commande", u"Bon de commande", u"N° Commande", u"Nouveau bon de commande", u"Modifier le bon de commande", u"Total des commandes",
            documentRoutes[5].slug, documentRoutes[5].typeId, u"none", 0xF07A, false },
    };
    return rows;
}

QString translated(const char16_t* text)
{
    return zvTr(QString::fromUtf16(text));
}

} // namespace

QString DocumentTypeMeta::title() const
{
    return translated(titleText);
}
QString DocumentTypeMeta::singular() const
{
    return translated(singularText);
}
QString DocumentTypeMeta::numberHeader() const
{
    return translated(numberHeaderText);
}
QString DocumentTypeMeta::createTitle() const
{
    return translated(createTitleText);
}
QString DocumentTypeMeta::editTitle() const
{
    return translated(editTitleText);
}
QString DocumentTypeMeta::revenueLabel() const
{
    return translated(revenueLabelText);
}

QString DocumentTypeMeta::partyHeader() const
{
    return slug() == "purchases"_L1 ? zvTr(u"Fournisseur"_s) : zvTr(u"Client"_s);
}

// The icon is a single code point without a terminator, hence the explicit length of 1.
QString DocumentTypeMeta::iconText() const
{
    const char32_t glyph[] = { icon };
    return QString::fromUcs4(glyph, 1);
}

bool DocumentTypeMeta::expectsCustomer() const
{
    return slug() != "purchases"_L1;
}

// Tests backend ids, whereas expectsCustomer and partyHeader test the slug; a change of either in
// documentRoutes has to be followed here.
bool DocumentTypeMeta::supportsSignature() const
{
    return typeId == 6 || typeId == 4;
}

// The base of the other paths: with slug "purchases" and id 42, editPath gives
// "/documents/purchases/42/edit" by way of showPath.
QString DocumentTypeMeta::listPath() const
{
    return u"/documents/"_s + slug();
}

QString DocumentTypeMeta::createPath() const
{
    return listPath() + u"/create"_s;
}

QString DocumentTypeMeta::showPath(qint64 documentId) const
{
    return listPath() + u'/' + QString::number(documentId);
}

QString DocumentTypeMeta::editPath(qint64 documentId) const
{
    return showPath(documentId) + u"/edit"_s;
}

const QList<DocumentTypeMeta>& DocumentTypeMeta::all()
{
    return catalogue();
}

// The reference points into the static table, so it stays valid after the call.
const DocumentTypeMeta& DocumentTypeMeta::of(const QString& text)
{
    // Underscores become hyphens before the comparison, so "Received_Invoices" is looked up as
    // "received-invoices".
    const QString key = text.trimmed().toLower().replace(u'_', u'-');
    for (const DocumentTypeMeta& row : catalogue()) {
        if (row.slug() == key)
            return row;
    }
    // Real slugs are tried first; these aliases are a second chance, and what is still unmatched,
    // empty text included, gets row 0.
    if (key == "quotes"_L1 || key == "devis"_L1)
        return catalogue().at(2);
    if (key == "received-invoices"_L1 || key == "expenses"_L1)
        return catalogue().at(1);
    return catalogue().at(0);
}

std::optional<DocumentTypeMeta> DocumentTypeMeta::byId(std::optional<qint64> typeId)
{
    if (!typeId)
        return std::nullopt;
    for (const DocumentTypeMeta& row : catalogue()) {
        if (row.typeId == *typeId)
            return row;
    }
    return std::nullopt;
}

// documentRouteOf does the matching, and its route is then mapped to a row by id. No route means
// no type, with no default as in of.
std::optional<DocumentTypeMeta> DocumentTypeMeta::bySlugOrId(std::optional<QString> slug, std::optional<qint64> typeId)
{
    const std::optional<DocumentRoute> route = documentRouteOf(slug, typeId);
    return route ? byId(route->typeId) : std::nullopt;
}

#include "moc_document_type_meta.cpp"
