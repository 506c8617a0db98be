#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

/**
 * Semicolon-separated tables that begin with a byte-order mark (U+FEFF) and are saved as UTF-8.
 * encodeCsv writes rows of any values (null, texts, numbers, booleans), each row ended by `eol`;
 * a cell holding ";", a double quote, a line feed or a carriage return is quoted.
 */
[[nodiscard]] QString encodeCsv(const QList<QVariantList>& rows, const QString& eol = QStringLiteral("\r\n"));
/**
 * A text that spreadsheet programs would run as a formula (it starts with "=", "+", "-" or "@",
 * other than a plain signed number, a phone number or a structured communication "+++ddd/dddd/ddddd+++") gets an
 * apostrophe in front, which they show
 * as text; a text that already starts with apostrophes before such a character gets one more, so
 * csvFormulaUnguard gives back every text exactly. Both writers apply it to text cells.
 */
[[nodiscard]] QString csvFormulaGuard(const QString& text);
/** The text that csvFormulaGuard was given: one leading apostrophe dropped when it guards a formula. */
[[nodiscard]] QString csvFormulaUnguard(const QString& text);
/** A cell in double quotes, each inner double quote doubled. */
[[nodiscard]] QString csvQuoted(const QString& text);
/**
 * The text form of one encodeCsv value: empty for null, integers in decimal, reals in their shortest form keeping ".0",
 * a Decimal as its exact digits with a point ("65172.59").
 */
[[nodiscard]] QString csvValueText(const QVariant& value);

/**
 * A heading row then rows of texts, each line ended by a line feed; a cell holding ";", a double
 * quote, a line feed or a carriage return is quoted.
 */
[[nodiscard]] QString buildCsv(const QStringList& headings, const QList<QStringList>& rows);
