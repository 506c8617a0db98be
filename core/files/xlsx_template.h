#pragma once

#include "zip_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <utility>

/**
 * One cell write of a template fill: an A1 reference without sheet name and without "$" ("E6") and
 * its value: null (the cell is emptied and keeps its style), a text, an integer, a real number, or
 * anything else through its text form.
 */
struct XlsxWrite {
    QString ref;
    QVariant value;
};

/** The cells written into one row, in the order of the writes. */
using XlsxRowCells = QList<std::pair<QString, QVariant>>;

/**
 * Writes the values into the first worksheet ("xl/worksheets/sheet1.xml") of a template workbook and
 * returns the new workbook (stored, "[Content_Types].xml" first). The worksheet is edited as text:
 * what the writes do not touch stays byte for byte. The calculation chain is dropped and the
 * workbook recalculates on opening; a shared formula whose master cell is written is spelled out in
 * its other cells. The last write to a reference wins. Throws ZipFormatError ("Feuille introuvable
 * dans le modèle", "Modèle sans données", the ZIP reader's messages, or a decoding error for a part
 * that is not UTF-8). Pure and safe to call from any thread; the input is not changed.
 */
[[nodiscard]] QByteArray fillXlsxTemplate(QByteArrayView templateBytes, const QList<XlsxWrite>& writes);

/** The sheet text with row `row` holding the cells (created in row and column order when missing). */
[[nodiscard]] QString writeRow(QStringView sheet, qint64 row, const XlsxRowCells& cells);

/** One cell element: emptied (null or ""), a number, or an inline string; `style` is the old cell's ` s="N"` or empty. */
[[nodiscard]] QString cellXml(const QString& ref, const QString& style, const QVariant& value);

/** A number as a cell value: integers in decimal, whole reals below 10^15 without ".0", else the shortest round-trip form. */
[[nodiscard]] QString numText(const QVariant& number);

/** The pattern of a text a cell takes as a number: sign, digits with an optional point, an optional exponent. */
[[nodiscard]] const QRegularExpression& phpNumeric();

/** Replaces a part's text by edit(text) when the part exists (strict UTF-8 in, UTF-8 out); a missing part stays missing. */
void editText(ZipMembers& parts, const QString& name, const std::function<QString(QString)>& edit);

/** Shared formulas whose master cell is among `written`: their dependent cells get the formula moved to them. */
[[nodiscard]] QString expandBrokenSharedFormulas(QStringView sheet, const QSet<QString>& written);

/** The formula with its relative cell references moved by dr rows and dc columns; string literals (&quot;…&quot;) untouched. */
[[nodiscard]] QString shiftFormula(QStringView formula, qint64 dr, qint64 dc);

/** The first run of digits of a reference ("AB12" 12); 0 when there is none. */
[[nodiscard]] qint64 rowOf(QStringView ref);
/** The column number of a reference's leading letters, an optional "$" first: A 1, Z 26, AA 27; 0 without letters. */
[[nodiscard]] qint64 colOf(QStringView ref);
/** Column number to letters: 1 "A", 27 "AA"; the empty text for 0 or less. */
[[nodiscard]] QString colName(qint64 n);
