/*
 * Turns party rows or an import template into a file and reports the outcome in a toast.
 * exportPartyRows and downloadPartyTemplate wrap their work in an action and hand it to save,
 * which runs it, catches its failure and picks the message. An empty path from the action means
 * nothing was saved and stays silent. Translated texts are fetched before the worker thread
 * starts, so the worker only turns ready data into bytes.
 */
#include "features/customers/shared/party_export.h"

#include "core/files/csv_writer.h"
#include "core/files/save_file.h"
#include "core/files/xlsx_writer.h"
#include "core/i18n.h"
#include "core/off_thread.h"
#include "features/customers/shared/party_io/party_io.h"
#include "ui/components/overlays/zv_toasts.h"

#include <qcorofuture.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace PartyExport {

namespace {

const QString xlsxMime = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s;

void toast(const PartyIoContext& context, const QString& message, int type)
{
    if (context.toasts)
        context.toasts->show(message, ZvToasts::Type(type));
}

QByteArray csvBytes(const QStringList& headings, const QList<QVariantList>& rows)
{
    QList<QVariantList> table;
    table.reserve(rows.size() + 1);
    table.append(QVariantList(headings.cbegin(), headings.cend()));
    // Appending a list of rows adds each row as its own line after the headings: 3 rows give a
    // table of 4.
    table.append(rows);
    return encodeCsv(table).toUtf8();
}

} // namespace

QCoro::Task<> save(PartyIoContext context, std::function<QCoro::Task<QString>(SaveFileDialog&)> action, QString successMessage)
{
    SaveFileDialog* dialog = context.saveDialog;
    if (!dialog)
        co_return;
    bool failed = false;
    QString path;
    try {
        // The by-value parameter keeps the closure in this coroutine's frame while the action is
        // suspended. The actions below read their captures after a wait, so a reference to a
        // temporary closure could dangle here.
        path = co_await action(*dialog);
    } catch (...) {
        // Only noted here, so that the page check below covers failure as well as success.
        failed = true;
    }
    // The page may have gone during the wait. The toasts pointer is a plain one that does not turn
    // null by itself, so this check has to come before any toast.
    if (!context.alive())
        co_return;
    if (failed)
        toast(context, zvTr(u"Export impossible."_s), ZvToasts::Error);
    else if (!path.isEmpty())
        toast(context, successMessage, ZvToasts::Success);
}

QByteArray exportBytes(const QStringList& headings, PartyKind kind, const QString& format, const QList<QVariantList>& rows)
{
    const bool customer = kind == PartyKind::customer;
    if (format == u"xlsx"_s) {
        const QString sheetName = customer ? zvTr(u"Clients"_s) : zvTr(u"Fournisseurs"_s);
        return buildXlsx(PartyIo::exportSheet(headings, PartyIo::exportAccent(kind), sheetName, rows));
    }
    // Any format other than "xlsx" ends up as CSV.
    return csvBytes(headings, rows);
}

QCoro::Task<> exportPartyRows(
    PartyIoContext context, std::optional<QString> fileName, QString format, QStringList headings, PartyKind kind, QList<QVariantList> rows)
{
    if (rows.isEmpty()) {
        toast(context, zvTr(u"Aucune ligne à exporter."_s), ZvToasts::Warning);
        co_return;
    }
    // A given name is used as it stands; no extension is added to match the format.
    const QString name = fileName ? *fileName : PartyIo::exportFileName(kind, format);
    const QString message = zvTr(u"{rowsCount} ligne(s) exportée(s)."_s, { { u"rowsCount"_s, rows.size() } });
    const bool xlsx = format == u"xlsx"_s;
    const QString mime = xlsx ? xlsxMime : u"text/csv"_s;
    // The translated texts are read here, on the UI thread; thousands of rows then take a moment to
    // write, which happens off the UI thread.
    std::function<QByteArray()> write;
    if (xlsx) {
        const QString sheetName = kind == PartyKind::customer ? zvTr(u"Clients"_s) : zvTr(u"Fournisseurs"_s);
        XlsxSheet sheet = PartyIo::exportSheet(headings, PartyIo::exportAccent(kind), sheetName, rows);
        write = [sheet = std::move(sheet)]() { return buildXlsx(sheet); };
    } else {
        // Copies are captured, so the worker thread does not reach into this coroutine's
        // parameters.
        write = [headings, rows]() { return csvBytes(headings, rows); };
    }
    co_await save(
        context,
        [write, name, mime](SaveFileDialog& dialog) -> QCoro::Task<QString> {
            const QByteArray bytes = co_await runOffUiThread(write);
            co_return co_await saveBytesFileImpl(dialog, bytes, name, mime);
        },
        message);
}

QCoro::Task<> downloadPartyTemplate(PartyIoContext context, PartyKind kind, QString format)
{
    const QString name = PartyIo::templateFilename(kind, format);
    const bool xlsx = format == u"xlsx"_s;
    co_await save(
        context,
        [kind, name, xlsx](SaveFileDialog& dialog) -> QCoro::Task<QString> {
            if (xlsx)
                co_return co_await saveBytesFileImpl(dialog, PartyIo::templateXlsx(kind), name, xlsxMime);
            co_return co_await saveTextFileImpl(dialog, PartyIo::templateCsv(kind), name);
        },
        zvTr(u"Modèle téléchargé."_s));
}

} // namespace PartyExport
