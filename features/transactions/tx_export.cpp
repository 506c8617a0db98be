/*
 * Builds the listing's CSV text and file name, and asks for confirmation of the address a PDF
 * statement is mailed to. The CSV goes row by row through one line builder, which quotes the
 * cells, while amounts and outside texts are prepared before they reach it. Nothing is written or
 * sent here: the functions return the text, the name or the chosen address to their caller.
 */
#include "tx_export.h"

#include "tx_listing_fields.h"

#include "app/pages/page_context.h"
#include "core/files/csv_writer.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString txCsvLine(const QStringList& cells)
{
    QStringList quoted;
    for (const QString& cell : cells)
        quoted.append(csvQuoted(cell));
    return quoted.join(u';') + u'\n';
}

QString txCsvAmount(double value)
{
    // Adding 0.0 turns -0 into 0, so no "-0,00" appears for a zero purchase. -1234.5 becomes
    // "-1234,50", without a thousands separator.
    return QString::number(value + 0.0, 'f', 2).replace(u'.', u',');
}

} // namespace

QString txCsv(const QList<Transaction>& rows)
{
    QString out = txCsvLine(
        { u"Date"_s, zvTr(u"Montant"_s), zvTr(u"Type de paiement"_s), zvTr(u"Pièce jointe"_s), zvTr(u"Contact"_s), zvTr(u"Motif"_s), zvTr(u"Source"_s) });
    for (const Transaction& row : rows) {
        // The cells follow the header's order, and a new column must be added to both. The guard
        // runs on the raw text, before quoting; date, amount and source label are produced by the
        // application and go in as they are.
        out += txCsvLine({
            row.date ? opsDateSlash(*row.date) : QString(),
            txCsvAmount(opsTxSigned(row)),
            csvFormulaGuard(row.paymentType ? row.paymentType->name : QString()),
            csvFormulaGuard(row.documentNumber.value_or(QString())),
            csvFormulaGuard(row.customerName.value_or(QString())),
            csvFormulaGuard(row.reason.value_or(QString())),
            opsSourceLabel(row.source),
        });
    }
    return out;
}

QString txCsvFileName(const QDate& day)
{
    return u"transactions_"_s + opsApiDate(day) + u".csv"_s;
}

QCoro::Task<std::optional<QString>> showExportEmailModal(QPointer<PageContext> context, std::optional<QString> email, QString webHost)
{
    if (!context)
        co_return std::nullopt;
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Transactions/ExportEmailBody.qml"_s);
    options.title = u"Relevé des transactions (PDF)"_s;
    options.subtitle = u"Le relevé PDF des transactions filtrées est généré sur le serveur et envoyé par e-mail."_s;
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaRegular, 0xF1C1));
    options.size = ZvModalSize::Sm;
    options.padding = QMarginsF();
    options.properties = { { u"email"_s, email.value_or(QString()) }, { u"webHost"_s, webHost } };
    const QVariant result = co_await context->modal(options);
    // An invalid or null result means the modal ended without an address, which callers must tell
    // apart from a text.
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    co_return result.toString().trimmed();
}
