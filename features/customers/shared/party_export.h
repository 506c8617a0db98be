#pragma once

#include "data/models/party_records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <qcorotask.h>

#include <functional>
#include <optional>

class SaveFileDialog;

/** What an export needs of the page that starts it: where files are saved and whether the page is still shown. */
class ZvToasts;

struct PartyIoContext {
    SaveFileDialog* saveDialog = nullptr; // the page's save dialog (its context's); null: nothing is saved
    QPointer<QObject> page; // null once the page has left the screen
    ZvToasts* toasts = nullptr; // the page's toasts; none: nothing is said

    [[nodiscard]] bool alive() const { return !page.isNull(); }
};

/** The party exports and template downloads, reported through toasts. */
namespace PartyExport {

/** Saves through the action and reports: success when a path came back, nothing on cancel, "Export impossible." on failure. */
QCoro::Task<> save(PartyIoContext context, std::function<QCoro::Task<QString>(SaveFileDialog&)> action, QString successMessage);

/**
 * Writes the export rows as CSV or XLSX ("clients_<stamp>.<format>" unless a name is given), off the
 * UI thread, and saves them; a warning when there is nothing to export.
 */
QCoro::Task<> exportPartyRows(
    PartyIoContext context, std::optional<QString> fileName, QString format, QStringList headings, PartyKind kind, QList<QVariantList> rows);

/** Saves the empty import template of the kind as "csv" or "xlsx". */
QCoro::Task<> downloadPartyTemplate(PartyIoContext context, PartyKind kind, QString format);

/** The export's bytes as they are saved: the workbook, or the CSV text in UTF-8 (with its byte-order mark). Translates: UI thread. */
[[nodiscard]] QByteArray exportBytes(const QStringList& headings, PartyKind kind, const QString& format, const QList<QVariantList>& rows);

} // namespace PartyExport
