#pragma once

#include "zip_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

/** A table read from a file: rows of cell texts, column A first; rows may differ in length and blank rows are dropped. */
using SheetTable = QList<QStringList>;

/**
 * Reads a file picked for an import: an XLSX workbook (its first worksheet) when the bytes are a ZIP
 * archive, whatever the name; a refusal of the Excel 97-2003 format; CSV otherwise. Throws
 * ZipFormatError (its French message is for the user) or another exception for a damaged file.
 * Pure and safe to call from any thread (QtConcurrent::run); `progress` gets per-mille steps (total 1000).
 */
[[nodiscard]] SheetTable parseSpreadsheet(const QString& fileName, QByteArrayView bytes, const ZipProgress& progress = {});

/**
 * Bytes of a text file to text: UTF-16 when it starts with its byte-order mark (either order);
 * otherwise strict UTF-8 without its byte-order mark, and Windows-1252 when the bytes are not UTF-8.
 */
[[nodiscard]] QString decodeTextBytes(QByteArrayView bytes);

/** The delimiter of a CSV text: ";", "," or tab, whichever occurs most outside quotes on the first line (";" on a tie). */
[[nodiscard]] QChar detectCsvDelimiter(QStringView text);

/** CSV text to a table (quoted fields, doubled quotes, any line ends); never fails. */
[[nodiscard]] SheetTable parseCsv(QStringView text, const ZipProgress& progress = {});

/** The first worksheet of an XLSX workbook; throws like readZip, or "Feuille de calcul introuvable". */
[[nodiscard]] SheetTable parseXlsx(QByteArrayView bytes, const ZipProgress& progress = {});

/** The concatenated, unescaped contents of all `t` elements of an XML text (a shared or inline string). */
[[nodiscard]] QString xlsxTexts(QStringView xml);

/** XML character references and the five predefined entities replaced; throws std::out_of_range beyond U+10FFFF. */
[[nodiscard]] QString xmlUnescape(QStringView text);
