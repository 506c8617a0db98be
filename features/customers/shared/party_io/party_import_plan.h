#pragma once

#include "core/files/spreadsheet_reader.h"
#include "data/models/country.h"
#include "data/models/customer.h"
#include "data/models/party_records.h"
#include "data/models/supplier.h"
#include "data/models/vat_reason.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

/** What the import does with one data row of a file. */
enum class ImportAction { create, update, unchanged, skip, error };

/** One data row of an imported file, with its decision and the body of its write. */
struct ImportRow {
    int line = 0; // the heading row is line 1
    QMap<QString, QString> values; // field key -> cell text, trimmed; recognised columns only
    ImportAction action = ImportAction::create;
    QStringList errors;
    QStringList notices;
    std::optional<qint64> matchId;
    std::optional<QString> matchName;
    std::optional<QString> matchReason;
    QJsonObject payload;
    bool archiveAfterCreate = false;

    /** The value of a key, trimmed; empty when the row has none. */
    [[nodiscard]] QString v(const QString& key) const { return values.value(key).trimmed(); }
    /** The company, else first and last name, else "(sans nom)" translated. */
    [[nodiscard]] QString displayName() const;
};

/** The result of one analysis: the recognised columns and one decision per data row. */
struct ImportPlan {
    QList<std::optional<QString>> fields;
    QStringList headings;
    QList<ImportRow> rows;
    QStringList unknownHeadings;
    QStringList unsupportedHeadings;

    /** The rows of that decision, as tallied when the plan was built (the views read them often; the rows are many). */
    [[nodiscard]] int count(ImportAction action) const { return counts.at(std::size_t(action)); }
    /** Counts the rows of each decision again. */
    void tally();

    std::array<int, 5> counts {}; // by ImportAction
};

/** The reference lists that cells are matched against. */
struct ImportLookups {
    QList<Country> countries;
    QList<VatReason> vatReasons;

    /** The first country whose name, code, ISO code or translated name equals the text, ignoring case. */
    [[nodiscard]] std::optional<Country> country(const QString& text) const;
    /** The first VAT reason whose label or (non-empty) code equals the text, ignoring case. */
    [[nodiscard]] std::optional<VatReason> vatReason(const QString& text) const;
};

/**
 * What a plan built off the UI thread reports and hears: its progress in rows (called from the building thread every
 * few thousand rows, and at the end), and a flag that, once set, ends the building early with an incomplete plan.
 */
struct ImportPlanWatch {
    std::function<void(qint64 done, qint64 total)> progress;
    std::shared_ptr<const std::atomic<bool>> stop;
};

namespace PartyImport {

/**
 * Turns a table (first row the headings) into a plan against the existing parties of the kind;
 * pure. Matching looks parties up through indexes built once, so a file of thousands of rows
 * against a list of thousands of parties stays linear.
 */
[[nodiscard]] ImportPlan buildImportPlan(const SheetTable& table, PartyKind kind, const QList<Customer>& customers, const QList<Supplier>& suppliers,
    const std::optional<ImportLookups>& lookups, bool updateExisting, const ImportPlanWatch& watch = {});

/** Trimmed and lower-cased: empty, "1", "true", "yes", "oui", "o", "y" and the active label of every interface language are true. */
[[nodiscard]] bool parseActive(const QString& text);
[[nodiscard]] bool isValidEmail(const QString& text);
/**
 * A phone in international form: separators dropped; "0032", "032" and "0" become "+32", another
 * international prefix "00" becomes "+", and a number of 8 or 9 digits without prefix (a cell that
 * lost its leading 0 as a number) is a Belgian number; otherwise "+" is put in front.
 */
[[nodiscard]] QString formatPhoneBe(const QString& text);
/** A missing text or one that is blank after trimming. */
[[nodiscard]] bool empty(const std::optional<QString>& text);

} // namespace PartyImport
