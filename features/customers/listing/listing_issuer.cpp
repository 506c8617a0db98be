#include "listing_issuer.h"

#include "core/decimal.h"
#include "core/i18n.h"

#include <QFile>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString lfListingXmlPrologue = u"<?xml version=\"1.0\"?>\n"_s;

QVariant lfTextOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant lfOptionalOrNull(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
}

/** The exact sum of the amounts as written (their shortest decimal forms), so that the total carries no binary drift. */
double lfExactSum(const QList<CustomerListingRow>& rows, double CustomerListingRow::*field)
{
    Decimal sum;
    for (const CustomerListingRow& row : rows)
        sum += Decimal::fromDouble(row.*field).value_or(Decimal());
    return sum.toDouble();
}

} // namespace

QString listingTemplatePath(bool intracom)
{
    return intracom ? u":/assets/listing/165-excel-ico.xlsx"_s : u":/assets/listing/165-excel-lc.xlsx"_s;
}

QString x(const QString& text)
{
    QString out = text;
    out.replace(u'&', u"&amp;"_s);
    out.replace(u'<', u"&lt;"_s);
    out.replace(u'>', u"&gt;"_s);
    return out;
}

QString listingAmountText(double amount)
{
    const std::optional<Decimal> value = Decimal::fromDouble(amount);
    return value ? value->roundedMoney().toString() : u"0"_s;
}

QString nationalListingXml(const ListingIssuer& issuer, int year, const QList<CustomerListingRow>& rows)
{
    QString xml = lfListingXmlPrologue + u"<NationalListing><Header><ShopName>"_s + x(issuer.shopName) + u"</ShopName><Year>"_s + QString::number(year)
        + u"</Year><Country>"_s + x(issuer.countryCode) + u"</Country></Header><Body>"_s;
    for (const CustomerListingRow& row : rows) {
        xml += u"<Client><Name>"_s + x(row.customerName) + u"</Name><Country>"_s + x(row.country.value_or(QString())) + u"</Country><VATNumber>"_s
            + x(row.vatNumber.value_or(QString())) + u"</VATNumber><TotalAmount>"_s + listingAmountText(row.totalHt) + u"</TotalAmount></Client>"_s;
    }
    xml += u"</Body></NationalListing>\n"_s;
    return xml;
}

QString intracomListingXml(const ListingIssuer& issuer, const QList<CustomerListingRow>& rows)
{
    QString xml = lfListingXmlPrologue + u"<Intervat><Header><RepresentativeId><VATNumber>"_s + x(issuer.vatNumber) + u"</VATNumber><Name>"_s
        + x(issuer.companyName) + u"</Name><Street>"_s + x(issuer.street) + u"</Street><PostCode>"_s + x(issuer.postcode) + u"</PostCode><City>"_s
        + x(issuer.city) + u"</City><Country>"_s + x(issuer.countryCode) + u"</Country></RepresentativeId></Header><Body><Listing>"_s;
    for (const CustomerListingRow& row : rows) {
        xml += u"<Client><Country>"_s + x(row.country.value_or(QString())) + u"</Country><VATNumber>"_s + x(row.vatNumber.value_or(QString()))
            + u"</VATNumber><TotalAmount>"_s + listingAmountText(row.totalHt) + u"</TotalAmount><Name>"_s + x(row.customerName) + u"</Name></Client>"_s;
    }
    xml += u"</Listing></Body></Intervat>\n"_s;
    return xml;
}

QList<XlsxWrite> listingTemplateWrites(bool intracom, const ListingIssuer& issuer, const QList<CustomerListingRow>& rows, int year)
{
    QList<CustomerListingRow> sorted = rows;
    // Texts compare by their UTF-16 code units (upper case before lower case), a missing value as the empty text.
    if (intracom)
        stableSort(
            sorted, [](const CustomerListingRow& a, const CustomerListingRow& b) { return a.country.value_or(QString()) < b.country.value_or(QString()); });
    else
        stableSort(sorted,
            [](const CustomerListingRow& a, const CustomerListingRow& b) { return a.customerCode.value_or(QString()) < b.customerCode.value_or(QString()); });
    const double totalHt = lfExactSum(sorted, &CustomerListingRow::totalHt);
    const double totalTva = lfExactSum(sorted, &CustomerListingRow::totalTva);

    QList<XlsxWrite> writes {
        { u"E6"_s, lfTextOrNull(issuer.vatNumber) },
        { u"E7"_s, lfTextOrNull(issuer.companyName) },
        { u"E8"_s, lfTextOrNull(issuer.street) },
        { u"E9"_s, lfTextOrNull(issuer.postcode) },
        { u"E10"_s, lfTextOrNull(issuer.city) },
        { u"E11"_s, lfTextOrNull(issuer.email) },
        { u"E12"_s, lfTextOrNull(issuer.phone) },
        { u"E15"_s, year },
        { u"E21"_s, totalHt },
        { u"E23"_s, qint64(sorted.size()) },
        { u"E24"_s, intracom ? QVariant(0) : QVariant(totalTva) },
        { u"E25"_s, totalHt },
    };
    writes.reserve(writes.size() + 5 * sorted.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const CustomerListingRow& row = sorted[i];
        const QString n = QString::number(listingFirstRow + i);
        if (intracom) {
            writes.append({ u'A' + n, lfOptionalOrNull(row.country) });
            writes.append({ u'B' + n, lfOptionalOrNull(row.vatNumber) });
            writes.append({ u'C' + n, row.totalHt });
            writes.append({ u'D' + n, 0 });
            writes.append({ u'E' + n, 0 });
        } else {
            writes.append({ u'A' + n, row.customerCode.value_or(QString()) });
            writes.append({ u'B' + n, row.country.value_or(issuer.countryCode) });
            writes.append({ u'C' + n, lfOptionalOrNull(row.vatNumber) });
            writes.append({ u'D' + n, row.totalHt });
            writes.append({ u'E' + n, row.totalTva });
        }
    }
    return writes;
}

QByteArray listingWorkbook(bool intracom, const ListingIssuer& issuer, const QList<CustomerListingRow>& rows, int year)
{
    QFile file(listingTemplatePath(intracom));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("listing template missing");
    return fillXlsxTemplate(file.readAll(), listingTemplateWrites(intracom, issuer, rows, year));
}

QString listingBaseName(bool intracom, int year)
{
    return (intracom ? u"listing_intracom_"_s : u"listing_national_"_s) + QString::number(year);
}

QString listingExportedMessage(qsizetype count)
{
    return zvTrCount(count, u"Listing exporté ({itemsCount} client)."_s, u"Listing exporté ({itemsCount} clients)."_s, { { u"itemsCount"_s, count } });
}

QCoro::Task<QString> saveListing(SaveFileDialog& dialog, QString format, bool intracom, ListingIssuer issuer, QList<CustomerListingRow> rows, int year)
{
    const QString base = listingBaseName(intracom, year);
    if (format == "xml"_L1) {
        const QString xml = intracom ? intracomListingXml(issuer, rows) : nationalListingXml(issuer, year, rows);
        co_return co_await saveTextFileImpl(dialog, xml, base + u".xml"_s, u"application/xml"_s);
    }
    const QByteArray workbook = listingWorkbook(intracom, issuer, rows, year);
    co_return co_await saveBytesFileImpl(dialog, workbook, base + u".xlsx"_s, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s);
}
