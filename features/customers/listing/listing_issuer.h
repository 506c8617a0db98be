#pragma once

#include "core/files/save_file.h"
#include "core/files/xlsx_template.h"
#include "data/models/customer_listing.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <algorithm>
#include <utility>

/** The declaring company of a client listing; every text empty when the shop has no such value. */
struct ListingIssuer {
    QString shopName;
    QString companyName;
    QString vatNumber;
    QString street;
    QString postcode;
    QString city;
    QString email;
    QString phone;
    QString countryCode = QStringLiteral("BE");

    friend bool operator==(const ListingIssuer&, const ListingIssuer&) = default;
};

/** The row at which the customers of both listing templates start, below the header block (E6 to E25). */
inline constexpr int listingFirstRow = 29;

/** The template assets of the two listings. */
[[nodiscard]] QString listingTemplatePath(bool intracom);

/** Sorts in place; elements that compare equal keep their order. */
template <typename T, typename Less> void stableSort(QList<T>& list, Less less)
{
    QList<std::pair<T, qsizetype>> paired;
    paired.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        paired.append({ std::move(list[i]), i });
    std::sort(paired.begin(), paired.end(), [&less](const auto& a, const auto& b) {
        if (less(a.first, b.first))
            return true;
        if (less(b.first, a.first))
            return false;
        return a.second < b.second;
    });
    for (qsizetype i = 0; i < list.size(); ++i)
        list[i] = std::move(paired[i].first);
}

/** Text for the listing XML: "&", "<" and ">" as entities, quotes and apostrophes as they are. */
[[nodiscard]] QString x(const QString& text);

/** An amount of the listing XML: rounded to cents on its decimal text (halves away from zero), 0 to 2 decimals ("1250", "99.99"). */
[[nodiscard]] QString listingAmountText(double amount);

/** The national listing as XML: the shop, the year and one Client per row in the order given. */
[[nodiscard]] QString nationalListingXml(const ListingIssuer& issuer, int year, const QList<CustomerListingRow>& rows);
/** The intra-community listing as XML for Intervat: the representative and one Client per row in the order given. */
[[nodiscard]] QString intracomListingXml(const ListingIssuer& issuer, const QList<CustomerListingRow>& rows);

/** The cells the listing template gets: the issuer, year and totals in column E, then one row per customer from listingFirstRow. */
[[nodiscard]] QList<XlsxWrite> listingTemplateWrites(bool intracom, const ListingIssuer& issuer, const QList<CustomerListingRow>& rows, int year);

/** The filled template of the type; throws ZipFormatError or std::runtime_error when the template cannot be read or filled. */
[[nodiscard]] QByteArray listingWorkbook(bool intracom, const ListingIssuer& issuer, const QList<CustomerListingRow>& rows, int year);

/** "listing_intracom_2024" or "listing_national_2024". */
[[nodiscard]] QString listingBaseName(bool intracom, int year);

/** The success message of an export: "Listing exporté (2 clients)." translated. */
[[nodiscard]] QString listingExportedMessage(qsizetype count);

/**
 * Produces the listing as "xml" (any other format: XLSX), asks where to save it and writes it;
 * the chosen path, or the empty text when the user cancelled. Failures reach the caller.
 */
QCoro::Task<QString> saveListing(SaveFileDialog& dialog, QString format, bool intracom, ListingIssuer issuer, QList<CustomerListingRow> rows, int year);
