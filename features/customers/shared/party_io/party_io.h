#pragma once

#include "core/files/spreadsheet_reader.h"
#include "core/files/xlsx_writer.h"
#include "data/models/customer.h"
#include "data/models/party_records.h"
#include "data/models/supplier.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

/**
 * The party spreadsheet format: the columns of a customer or supplier export, the import templates
 * and the recognition of an imported file's headings as field keys. Pure functions, no state.
 */
namespace PartyIo {

/** The 17 headings of a customer export, French in every interface language. */
[[nodiscard]] QStringList customerExportHeadings();
/** The 15 headings of a supplier export. */
[[nodiscard]] QStringList supplierExportHeadings();

/** The values of a customer's export row: the id as an integer, texts otherwise (empty when absent). */
[[nodiscard]] QVariantList customerExportRow(const Customer& customer, const QHash<qint64, QString>& vatReasonLabels);
[[nodiscard]] QVariantList supplierExportRow(const Supplier& supplier);

/** "Archivé" when archived, "Actif" otherwise, translated. */
[[nodiscard]] QString statusLabel(bool archived);
/** The name of the supplier's category: "category"."name" in its raw JSON, else "category_name", else empty. */
[[nodiscard]] QString supplierCategoryName(const Supplier& supplier);
/** yyyy-MM-dd of the value, the empty text for nothing. */
[[nodiscard]] QString date(const std::optional<QDateTime>& value);
/** The local date and time as yyyy-MM-dd_HHmmss ("2024-03-05_091502"); now unless given. */
[[nodiscard]] QString exportStamp(const QDateTime& at = QDateTime());

/** The export rows as a striped sheet with a frozen, filtered heading row; ids muted, the status green when active, grey otherwise. */
[[nodiscard]] XlsxSheet exportSheet(const QStringList& headings, const QString& accent, const QString& sheetName, const QList<QVariantList>& rows);
/** "10B981" for customers, "F59E0B" for suppliers. */
[[nodiscard]] QString exportAccent(PartyKind kind);
/** "clients_<stamp>.<format>" or "fournisseurs_<stamp>.<format>". */
[[nodiscard]] QString exportFileName(PartyKind kind, const QString& format, const QDateTime& at = QDateTime());

/** "clients_template.<format>" or "fournisseurs_template.<format>". */
[[nodiscard]] QString templateFilename(PartyKind kind, const QString& format);
/** The template's two rows: the field keys, then one sample party. */
[[nodiscard]] QList<QVariantList> templateRows(PartyKind kind);
/** The template as CSV, each line ended by a line feed. */
[[nodiscard]] QString templateCsv(PartyKind kind);
/** The template as a workbook with one sheet "Worksheet". */
[[nodiscard]] QByteArray templateXlsx(PartyKind kind);

/** The heading trimmed, accents dropped, lower-cased, runs of other characters than a-z and 0-9 as one "_", no "_" at the ends. */
[[nodiscard]] QString headingSlug(const QString& heading);
/** Per column, the field key its heading stands for, or nothing; a key goes to its first column only. */
[[nodiscard]] QList<std::optional<QString>> mapHeadings(PartyKind kind, const QStringList& headings);

/**
 * The table of a file picked for an import (parseSpreadsheet), with the apostrophe that our CSV
 * exports put before formula-looking texts taken off again. Pure; any thread.
 */
[[nodiscard]] SheetTable readPartyTable(const QString& fileName, QByteArrayView bytes, const ZipProgress& progress = {});

} // namespace PartyIo
