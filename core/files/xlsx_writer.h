#pragma once

#include "zip_codec.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

/** The cell styles of a written workbook; each maps to a cell format, with a second one for striped rows. */
enum class XlsxStyle { Normal, Header, Muted, Success, Neutral };

/** A value with a chosen style; a plain value in a row is a cell without style (normal). */
struct XlsxCell {
    QVariant value;
    std::optional<XlsxStyle> style;
};
Q_DECLARE_METATYPE(XlsxCell)

/**
 * One table to write as a workbook with a single worksheet. A row's values are QVariants: null, a
 * text, an integer, a real number, a Decimal (an amount: written with its exact digits), an XlsxCell
 * (QVariant::fromValue) or anything with a text form.
 */
struct XlsxSheet {
    QString name;
    QStringList headers;
    QList<QVariantList> rows;
    QString accent = QStringLiteral("10B981"); // RGB of the heading row's fill, six hexadecimal digits
    bool striped = false;
    bool freezeHeader = false;
    bool autoFilter = false;
};

/**
 * The bytes of an XLSX workbook (a stored ZIP archive of eight XML parts) holding the sheet, with a
 * coloured heading row, thin borders, optional striping, frozen heading row and autofilter, and
 * fitted column widths. Never fails; safe to call from any thread. `progress` gets rows done out of
 * all rows.
 */
[[nodiscard]] QByteArray buildXlsx(const XlsxSheet& sheet, const ZipProgress& progress = {});

/** Zero-based column index to its letters: 0 "A", 25 "Z", 26 "AA", 702 "AAA". */
[[nodiscard]] QString xlsxColumn(int index);

/**
 * Text for XML content and attributes: &, <, > and the double quote as entities, and the characters
 * that XML 1.0 cannot hold (controls but tab, line feed and carriage return) removed.
 */
[[nodiscard]] QString xmlEscape(QStringView text);

/**
 * Text for a cell: as xmlEscape, but a character XML cannot carry as it is (the controls, a carriage
 * return that XML readers would turn into a line feed, U+FFFE and U+FFFF) is written in the
 * workbook's own escape _xHHHH_, and an underscore that would start such an escape as _x005F_, so
 * spreadsheet programs read back the text as it was. A lone surrogate becomes U+FFFD.
 */
[[nodiscard]] QString xlsxTextEscape(QStringView text);

/** A real number as the workbook writes it: shortest round-trip form, ".0" on whole values, exponent form from 1e21 and below 1e-6. */
[[nodiscard]] QString xlsxNumberText(double value);
