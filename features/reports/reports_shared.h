#pragma once

#include "reports_snapshot.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <qcorotask.h>

#include <utility>

class PageContext;
class SaveFileDialog;

/** A report's file: the suggested name and the CSV text (starting with the byte-order mark). */
using ReportCsv = std::pair<QString, QString>;

/** The reports' CSV texts and the small number and text helpers the report sections share. */
namespace ReportsShared {

/** A cell holding ";", a double quote, a line feed or a space goes between double quotes, inner quotes doubled. */
[[nodiscard]] QString cell(const QString& value);
/** The cells through `cell`, joined by ";", ended by "\n". */
[[nodiscard]] QString row(const QStringList& cells);
/** A text cell from outside (a party, a reason, a number): guarded against being run as a formula. */
[[nodiscard]] QString text(const QString& value);
/** An amount of the files: opsPlainAmount ("1 234,50", 2.675 gives "2,68"); "0,00" for a number that is not finite. */
[[nodiscard]] QString amount(double value);
/** "dd/MM/yyyy"; empty without a date. */
[[nodiscard]] QString date(const std::optional<QDate>& value);
/** The year, month and day run together ("20250314"). */
[[nodiscard]] QString ymd(const QDate& value);

[[nodiscard]] ReportCsv csvTransactions(const ReportsSnapshot& snapshot);
[[nodiscard]] ReportCsv csvPurchasesVat(const ReportsSnapshot& snapshot);
[[nodiscard]] ReportCsv csvSalesVat(const ReportsSnapshot& snapshot);
[[nodiscard]] ReportCsv csvTurnover(const ReportsSnapshot& snapshot);

/** One decimal, an exact half going away from zero, a decimal comma, no "%" (33.333 gives "33,3"). */
[[nodiscard]] QString pct(double value);
/** The money text without its currency sign ("1 234,50"). */
[[nodiscard]] QString num(double value);
/** "Disponible uniquement sur la version web", translated. */
[[nodiscard]] QString webOnly();

/**
 * Saves the text through the dialog (the text carries its own byte-order mark): a success toast naming the suggested
 * file, nothing when cancelled or when `alive` says the page has gone, an error toast when writing fails.
 */
QCoro::Task<> saveCsv(PageContext* context, SaveFileDialog& dialog, ReportCsv csv, std::function<bool()> alive);

} // namespace ReportsShared
