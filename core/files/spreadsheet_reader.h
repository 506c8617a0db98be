#pragma once

#include "zip_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

/**
 * One row of a table read from a file: the texts of the cells it holds, by column (A = 0). A column it does not hold
 * reads as empty, so a row of one cell far to the right holds one text, not the empty cells before it. Compared as the
 * texts of its columns from A to its last, a held empty cell and a missing one alike.
 */
class SheetRow {
public:
    SheetRow() = default;
    /** The texts of columns A, B, … in order. */
    SheetRow(std::initializer_list<QString> cells)
        : m_texts(cells)
    {
    }
    /** The texts of columns A, B, … in order: a list of texts is such a row, so it converts. */
    SheetRow(QStringList cells)
        : m_texts(std::move(cells))
    {
    }

    /** One past the last column it holds: 0 for a row of nothing. */
    [[nodiscard]] qsizetype size() const { return m_columns.isEmpty() ? m_texts.size() : m_columns.constLast() + 1; }
    [[nodiscard]] bool isEmpty() const { return m_texts.isEmpty(); }
    /** The text of a column; empty when the row holds none there. */
    [[nodiscard]] QString value(qsizetype column) const;
    [[nodiscard]] QString at(qsizetype column) const { return value(column); }
    [[nodiscard]] QString constFirst() const { return value(0); }
    [[nodiscard]] QString constLast() const { return value(size() - 1); }
    /** How many cells it holds (at most its size). */
    [[nodiscard]] qsizetype heldCount() const { return m_texts.size(); }
    /** The column of the i-th held cell, and its text; held cells run left to right. */
    [[nodiscard]] qsizetype heldColumn(qsizetype i) const { return m_columns.isEmpty() ? i : m_columns.at(i); }
    [[nodiscard]] const QString& heldText(qsizetype i) const { return m_texts.at(i); }
    /** Sets the text of a held cell in place (a cleaning of every text). */
    void setHeldText(qsizetype i, QString text) { m_texts[i] = std::move(text); }
    /** Sets the text of a column, replacing what the row held there. */
    void set(qsizetype column, QString text);
    /** The texts of every column from A to its last, the missing ones empty. */
    [[nodiscard]] QStringList toList() const;

    friend bool operator==(const SheetRow& a, const SheetRow& b);
    friend bool operator!=(const SheetRow& a, const SheetRow& b) { return !(a == b); }
    friend bool operator==(const SheetRow& a, const QStringList& b) { return a == SheetRow(b); }
    friend bool operator==(const QStringList& a, const SheetRow& b) { return SheetRow(a) == b; }

private:
    QStringList m_texts; // the held cells, left to right
    QList<qsizetype> m_columns; // their columns, ascending; empty while the row holds columns 0 to n - 1 in order
};

/** A table read from a file: its rows, blank rows dropped; rows may differ in length. */
using SheetTable = QList<SheetRow>;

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
