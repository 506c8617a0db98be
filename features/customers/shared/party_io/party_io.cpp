/*
 * Converts customers and suppliers to spreadsheet rows and turns the headings of an imported file
 * back into field keys. On the way out, a row builder fills a list of values in the order of the
 * matching heading list, and exportSheet styles those rows by position, with the id first and the
 * status last. On the way in, readPartyTable yields the cells, then mapHeadings slugs the headings
 * and looks them up in the synonym tables. The tables know the slugs of the export headings and of
 * the template keys, so both kinds of file can be read back. The sole state is constant tables
 * built on first use.
 */
#include "features/customers/shared/party_io/party_io.h"

#include "core/files/csv_writer.h"
#include "core/i18n.h"

#include <QJsonObject>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace PartyIo {

namespace {

// An absent value becomes an empty text instead of being left out, so the values after it stay
// under their headings.
QString text(const std::optional<QString>& value)
{
    return value.value_or(QString());
}

/** One field key and the heading slugs that stand for it. */
struct HeadingSynonyms {
    // The key that mapHeadings gives to a column; it is also one of the entry's own slugs, which
    // is how template headings are recognised.
    QString key;
    // Written as headingSlug produces them: lower case, without accents, with "_" between words. A
    // synonym typed as "Société" would never match.
    QStringList slugs;
};

// The order matters in one place: mapHeadings reads the first-name synonyms by index, as the third
// entry. "nom" is left out on purpose, since its meaning for a customer depends on the other
// columns.
const QList<HeadingSynonyms>& customerHeadingTable()
{
    static const QList<HeadingSynonyms> table {
        { u"id"_s, { u"id"_s } },
        { u"customer_code"_s, { u"customer_code"_s, u"code"_s, u"code_client"_s } },
        { u"first_name"_s, { u"first_name"_s, u"prenom"_s, u"t_a_v"_s, u"voornaam"_s } },
        { u"last_name"_s, { u"last_name"_s, u"achternaam"_s } },
        { u"company"_s, { u"company"_s, u"entreprise"_s, u"societe"_s, u"naam"_s, u"raison_sociale"_s, u"bedrijf"_s } },
        { u"company_identification"_s,
            { u"company_identification"_s, u"tax_identification"_s, u"vat_number"_s, u"tva"_s, u"numero_tva"_s, u"n_tva"_s, u"n0_tva"_s, u"no_tva"_s,
                u"ondernemingsnummer"_s, u"btw"_s, u"btw_nummer"_s } },
        { u"email"_s, { u"email"_s, u"default_email"_s, u"e_mail"_s, u"e_mailadres"_s, u"mail"_s, u"courriel"_s, u"adresse_email"_s } },
        { u"phone"_s, { u"phone"_s, u"default_phone"_s, u"telephone"_s, u"telefoonnummer"_s, u"tel"_s } },
        { u"mobile"_s, { u"mobile"_s, u"portable"_s, u"gsm"_s } },
        { u"fax"_s, { u"fax"_s } },
        { u"address"_s, { u"address"_s, u"adresse"_s, u"straat"_s, u"rue"_s } },
        { u"house_number"_s, { u"house_number"_s, u"huisnummer"_s } },
        { u"postal_code"_s, { u"postal_code"_s, u"code_postal"_s, u"postcode"_s, u"cp"_s, u"zip"_s } },
        { u"city"_s, { u"city"_s, u"ville"_s, u"stad"_s, u"gemeente"_s, u"localite"_s } },
        { u"country"_s, { u"country"_s, u"pays"_s, u"land"_s } },
        { u"birthdate"_s, { u"birthdate"_s, u"date_naissance"_s, u"date_de_naissance"_s } },
        { u"vat_reason"_s, { u"vat_reason"_s, u"regime_tva"_s } },
        { u"is_active"_s, { u"is_active"_s, u"actif"_s, u"status"_s, u"statut"_s } },
    };
    return table;
}

// Unlike for customers, "nom" is a plain synonym of the company here, because a supplier has no
// first and last name columns.
const QList<HeadingSynonyms>& supplierHeadingTable()
{
    static const QList<HeadingSynonyms> table {
        { u"id"_s, { u"id"_s } },
        { u"company"_s, { u"company"_s, u"entreprise"_s, u"societe"_s, u"naam"_s, u"nom"_s, u"raison_sociale"_s, u"bedrijf"_s } },
        { u"contact_person"_s, { u"contact_person"_s, u"contact_personne"_s, u"contact"_s, u"personne_de_contact"_s } },
        { u"vat_number"_s,
            { u"vat_number"_s, u"tva"_s, u"numero_tva"_s, u"n_tva"_s, u"n0_tva"_s, u"no_tva"_s, u"company_identification"_s, u"ondernemingsnummer"_s, u"btw"_s,
                u"btw_nummer"_s } },
        { u"email"_s, { u"email"_s, u"e_mail"_s, u"e_mailadres"_s, u"mail"_s, u"courriel"_s } },
        { u"phone"_s, { u"phone"_s, u"telephone"_s, u"telefoonnummer"_s, u"tel"_s } },
        { u"website"_s, { u"website"_s, u"site_web"_s, u"site"_s } },
        { u"address"_s, { u"address"_s, u"adresse"_s, u"straat"_s, u"rue"_s } },
        { u"house_number"_s, { u"house_number"_s, u"huisnummer"_s } },
        { u"postal_code"_s, { u"postal_code"_s, u"code_postal"_s, u"postcode"_s, u"cp"_s, u"zip"_s } },
        { u"city"_s, { u"city"_s, u"ville"_s, u"stad"_s, u"gemeente"_s, u"localite"_s } },
        { u"country"_s, { u"country"_s, u"pays"_s, u"land"_s } },
        { u"iban"_s, { u"iban"_s } },
        { u"bic"_s, { u"bic"_s, u"swift"_s } },
        { u"category"_s, { u"category"_s, u"categorie"_s } },
        { u"is_active"_s, { u"is_active"_s, u"actif"_s, u"status"_s, u"statut"_s } },
    };
    return table;
}

} // namespace

// The order is shared with customerExportRow, and the status must stay last for exportSheet. A
// reworded heading needs its slug in customerHeadingTable, or an export no longer imports that
// column.
QStringList customerExportHeadings()
{
    return { u"ID"_s, u"Code client"_s, u"Prénom"_s, u"Nom"_s, u"Entreprise"_s, u"N° TVA"_s, u"Email"_s, u"Téléphone"_s, u"Mobile"_s, u"Fax"_s, u"Adresse"_s,
        u"Code postal"_s, u"Ville"_s, u"Pays"_s, u"Date de naissance"_s, u"Régime TVA"_s, u"Statut"_s };
}

// Same contract with supplierExportRow and supplierHeadingTable: one value per heading, in this
// order, with the status at the end.
QStringList supplierExportHeadings()
{
    return { u"ID"_s, u"Entreprise"_s, u"Personne de contact"_s, u"N° TVA"_s, u"Email"_s, u"Téléphone"_s, u"Site web"_s, u"Adresse"_s, u"Code postal"_s,
        u"Ville"_s, u"Pays"_s, u"IBAN"_s, u"BIC"_s, u"Catégorie"_s, u"Statut"_s };
}

QVariantList customerExportRow(const Customer& customer, const QHash<qint64, QString>& vatReasonLabels)
{
    // The label carried by the customer wins. The map is asked when that label is absent or empty
    // and an id is set; an id that the map does not know leaves the cell empty.
    QString reason = text(customer.vatReasonLabel);
    if (reason.isEmpty() && customer.vatReasonId)
        reason = vatReasonLabels.value(*customer.vatReasonId);
    // The id stays an integer so that it is not written as text. The order follows
    // customerExportHeadings, 17 values for 17 headings; a value added here without its heading
    // would shift the columns after it.
    return { QVariant::fromValue<qint64>(customer.id), text(customer.customerCode), text(customer.firstName), text(customer.lastName), text(customer.company),
        text(customer.companyIdentification), text(customer.defaultEmail), text(customer.defaultPhone), text(customer.mobile), text(customer.fax),
        text(customer.address), text(customer.postalCode), text(customer.city), customer.country ? customer.country->name : QString(), date(customer.birthdate),
        reason, statusLabel(customer.isArchived) };
}

QVariantList supplierExportRow(const Supplier& supplier)
{
    // 15 values in the order of supplierExportHeadings. The company is a plain text in Supplier,
    // so it needs no fallback.
    return { QVariant::fromValue<qint64>(supplier.id), supplier.company, text(supplier.contactPersonne), text(supplier.vatNumber), text(supplier.email),
        text(supplier.phone), text(supplier.website), text(supplier.address), text(supplier.postalCode), text(supplier.city),
        supplier.country ? supplier.country->name : QString(), text(supplier.iban), text(supplier.bic), supplierCategoryName(supplier),
        statusLabel(supplier.isArchived) };
}

// Also the reference that exportSheet compares status cells with, so a change of wording reaches
// both the cell and its colour.
QString statusLabel(bool archived)
{
    return archived ? zvTr(u"Archivé"_s) : zvTr(u"Actif"_s);
}

QString supplierCategoryName(const Supplier& supplier)
{
    const QJsonValue category = supplier.raw.value(u"category"_s);
    // A category object settles the result: if its name is missing or not a text, the answer is
    // empty and "category_name" is not tried. That key is read when "category" is absent, null or
    // some other type.
    if (category.isObject()) {
        const QJsonValue name = category.toObject().value(u"name"_s);
        return name.isString() ? name.toString() : QString();
    }
    const QJsonValue name = supplier.raw.value(u"category_name"_s);
    return name.isString() ? name.toString() : QString();
}

QString date(const std::optional<QDateTime>& value)
{
    if (!value || !value->isValid())
        return {};
    // The calendar day is taken in the value's own time zone, without conversion. The parts are
    // padded with zeros by hand, so 5 March 2024 gives "2024-03-05" whatever the locale.
    const QDate day = value->date();
    return u"%1-%2-%3"_s.arg(day.year(), 4, 10, QChar(u'0')).arg(day.month(), 2, 10, QChar(u'0')).arg(day.day(), 2, 10, QChar(u'0'));
}

QString exportStamp(const QDateTime& at)
{
    // The default argument is an invalid QDateTime, which stands for the current time. Testing it
    // here also means date() below receives a valid value and the stamp has its day part.
    const QDateTime now = at.isValid() ? at : QDateTime::currentDateTime();
    return date(now) + u'_' + now.time().toString(u"HHmmss"_s);
}

XlsxSheet exportSheet(const QStringList& headings, const QString& accent, const QString& sheetName, const QList<QVariantList>& rows)
{
    XlsxSheet sheet;
    sheet.name = sheetName;
    sheet.headers = headings;
    sheet.accent = accent;
    sheet.striped = true;
    sheet.freezeHeader = true;
    sheet.autoFilter = true;
    // The status column is found by position, not by name: 17 customer headings give index 16.
    // Headings that do not end with the status would get another column coloured.
    const qsizetype statusColumn = headings.size() - 1;
    // Translated once for the whole sheet. The rows must have been built in the same interface
    // language, or active parties would get the neutral style.
    const QString active = statusLabel(false);
    sheet.rows.reserve(rows.size());
    for (const QVariantList& values : rows) {
        QVariantList row = values;
        // Rows are copied before styling, so the caller's values stay plain. An empty row has no
        // first cell to wrap and passes through unchanged.
        if (!row.isEmpty())
            row[0] = QVariant::fromValue(XlsxCell { row.at(0), XlsxStyle::Muted });
        // Index 0 is excluded because that cell was already wrapped as the id, and a row shorter
        // than the headings has no status cell to style.
        if (statusColumn > 0 && statusColumn < row.size()) {
            const QVariant status = row.at(statusColumn);
            row[statusColumn] = QVariant::fromValue(XlsxCell { status, status.toString() == active ? XlsxStyle::Success : XlsxStyle::Neutral });
        }
        sheet.rows.append(row);
    }
    return sheet;
}

QString exportAccent(PartyKind kind)
{
    return kind == PartyKind::customer ? u"10B981"_s : u"F59E0B"_s;
}

// For a customer export in "xlsx" made on 5 March 2024 at 09:15:02 the result is
// "clients_2024-03-05_091502.xlsx". The format is appended as given, so it must come without a
// dot.
QString exportFileName(PartyKind kind, const QString& format, const QDateTime& at)
{
    return (kind == PartyKind::customer ? u"clients"_s : u"fournisseurs"_s) + u'_' + exportStamp(at) + u'.' + format;
}

QString templateFilename(PartyKind kind, const QString& format)
{
    return (kind == PartyKind::customer ? u"clients_template."_s : u"fournisseurs_template."_s) + format;
}

// The first row holds field keys rather than French headings; they are their own slugs, so
// mapHeadings recognises them directly. Both rows need the same number of values (16 for
// customers, 15 for suppliers), with an empty text where the sample has nothing.
QList<QVariantList> templateRows(PartyKind kind)
{
    if (kind == PartyKind::customer) {
        return {
            { u"id"_s, u"first_name"_s, u"last_name"_s, u"company"_s, u"company_identification"_s, u"email"_s, u"phone"_s, u"mobile"_s, u"fax"_s, u"address"_s,
                // i18n-kept: the template's sample row
                u"postal_code"_s, u"city"_s, u"country"_s, u"birthdate"_s, u"vat_reason"_s, u"is_active"_s },
            { QString(), u"Marie"_s, u"Dupont"_s, u"Ma Société SPRL"_s, u"BE0123456789"_s, u"marie.dupont@example.com"_s, u"+32 2 123 45 67"_s,
                u"+32 470 12 34 56"_s, QString(), u"1 rue Example"_s, u"1000"_s, u"Bruxelles"_s, u"Belgium"_s, u"1990-01-15"_s, QString(), u"1"_s },
        };
    }
    return {
        { u"id"_s, u"company"_s, u"contact_person"_s, u"vat_number"_s, u"email"_s, u"phone"_s, u"website"_s, u"address"_s, u"postal_code"_s, u"city"_s,
            u"country"_s, u"iban"_s, u"bic"_s, u"category"_s, u"is_active"_s },
        { QString(), u"Fournisseur Example SPRL"_s, u"Jean Martin"_s, u"BE0987654321"_s, u"contact@fournisseur.example"_s, u"+32 2 987 65 43"_s,
            u"https://www.fournisseur.example"_s, u"10 avenue Commerce"_s, u"1000"_s, u"Bruxelles"_s, u"Belgium"_s, u"BE12 3456 7890 1234"_s, u"GEBABEBB"_s,
            QString(), u"1"_s },
    };
}

QString templateCsv(PartyKind kind)
{
    return encodeCsv(templateRows(kind), u"\n"_s);
}

QByteArray templateXlsx(PartyKind kind)
{
    const QList<QVariantList> rows = templateRows(kind);
    XlsxSheet sheet;
    sheet.name = u"Worksheet"_s;
    // The key row becomes the sheet's headings and the sample its single data row. Leaving the
    // keys in the rows as well would show them twice.
    for (const QVariant& key : rows.at(0))
        sheet.headers.append(key.toString());
    sheet.rows = { rows.at(1) };
    sheet.accent = exportAccent(kind);
    return buildXlsx(sheet);
}

QString headingSlug(const QString& heading)
{
    static const QString accented = u"àáâãäåèéêëìíîïòóôõöùúûüýÿçñœæÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÝÇÑ"_s;
    // Paired with the text above by position, one character for one, so an addition to either
    // needs its partner at the same index. Capitals are listed too because folding runs before
    // lower-casing.
    static const QString plain = u"aaaaaaeeeeiiiiooooouuuuyycnoeAAAAAAEEEEIIIIOOOOOUUUUYCN"_s;
    QString out = heading.trimmed();
    for (QChar& c : out) {
        const qsizetype at = accented.indexOf(c);
        if (at >= 0)
            c = plain.at(at);
    }
    out = out.toLower();
    QString slug;
    slug.reserve(out.size());
    // Remembers that other characters were passed. The "_" is written when the next letter or
    // digit arrives, so a run yields one and the end yields none; the empty check prevents one at
    // the start. "N° TVA" gives "n_tva": the sign and the space count as one gap.
    bool gap = false;
    for (const QChar c : std::as_const(out)) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            if (gap && !slug.isEmpty())
                slug.append(u'_');
            slug.append(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return slug;
}

QList<std::optional<QString>> mapHeadings(PartyKind kind, const QStringList& headings)
{
    const bool customer = kind == PartyKind::customer;
    const QList<HeadingSynonyms>& table = customer ? customerHeadingTable() : supplierHeadingTable();
    QStringList slugs;
    slugs.reserve(headings.size());
    for (const QString& heading : headings)
        slugs.append(headingSlug(heading));
    // Settled over all headings before any is mapped, so that "Nom" means the same whether it
    // stands before or after "Prénom".
    bool hasFirstName = false;
    if (customer) {
        const QStringList& firstNames = customerHeadingTable().at(2).slugs;
        for (const QString& slug : std::as_const(slugs))
            hasFirstName = hasFirstName || firstNames.contains(slug);
    }
    QList<std::optional<QString>> fields;
    fields.reserve(slugs.size());
    QStringList taken;
    for (const QString& slug : std::as_const(slugs)) {
        std::optional<QString> key;
        // With a first-name column present, "Nom" is the last name; without one it is the company.
        // "Prénom, Nom, Entreprise" gives first_name, last_name, company, while "Nom, Email" gives
        // company, email.
        if (customer && slug == u"nom"_s) {
            key = hasFirstName ? u"last_name"_s : u"company"_s;
        } else {
            for (const HeadingSynonyms& entry : table) {
                if (entry.slugs.contains(slug)) {
                    key = entry.key;
                    break;
                }
            }
        }
        // A later column for a key already taken is left unmapped, so it cannot overwrite the
        // first. Supplier headings "Entreprise, Nom" give company, then nothing.
        if (key && taken.contains(*key))
            key.reset();
        if (key)
            taken.append(*key);
        // Unrecognised columns are appended too, as nothing, which keeps the result's indexes
        // equal to the column indexes.
        fields.append(key);
    }
    return fields;
}

SheetTable readPartyTable(const QString& fileName, QByteArrayView bytes, const ZipProgress& progress)
{
    SheetTable table = parseSpreadsheet(fileName, bytes, progress);
    // The content decides, not the file name. A workbook is a zip archive, and its texts are kept
    // as read, so an apostrophe at the start of a workbook cell survives.
    if (!looksLikeZip(bytes)) {
        for (SheetRow& row : table) {
            for (qsizetype i = 0; i < row.heldCount(); ++i)
                row.setHeldText(i, csvFormulaUnguard(row.heldText(i)));
        }
    }
    return table;
}

} // namespace PartyIo
