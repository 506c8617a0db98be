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
/** The text form of one encodeCsv value: empty for null, integers in decimal, reals in their shortest form keeping ".0". */
[[nodiscard]] QString csvValueText(const QVariant& value);

/**
 * A heading row then rows of texts, each line ended by a line feed; a cell holding ";", a double
 * quote or a line feed is quoted (a carriage return alone is not).
 */
[[nodiscard]] QString buildCsv(const QStringList& headings, const QList<QStringList>& rows);
