/*
 * Turns a transaction into label and value lines, then shows them in a modal. The lines are built
 * by a plain function that needs no page, and the modal task converts them to maps for QML, adds
 * the signed amount and waits for the modal's result. That result decides whether the page then
 * moves to the linked document. Sign and purchase or sale are both taken from the shared listing
 * helpers, so the detail agrees with the table.
 */
#include "tx_detail_row.h"

#include "transactions_listing_state.h"
#include "tx_listing_fields.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

void txAddFilled(QList<TxDetailRow>& rows, const QString& label, const std::optional<QString>& value)
{
    // An absent value and an empty one are treated alike: no line is added.
    if (value && !value->isEmpty())
        rows.append({ label, *value });
}

} // namespace

QList<TxDetailRow> txDetailRows(const Transaction& transaction)
{
    QList<TxDetailRow> rows;
    QString date;
    // Without a valid date the text stays empty, but the "Date" line is still added below.
    if (transaction.date && transaction.date->isValid()) {
        date = opsDateSlash(*transaction.date);
        // Midnight stands for a date without a time: 00:00 shows the date alone, 00:05 adds the
        // time. Seconds are not looked at.
        const QTime time = transaction.date->time();
        if (time.hour() != 0 || time.minute() != 0)
            date += u' ' + opsTime(*transaction.date);
    }
    rows.append({ zvTr(u"Date"_s), date });
    rows.append({ zvTr(u"Montant"_s), opsMoney(opsTxSigned(transaction)) });
    rows.append({ zvTr(u"Type de paiement"_s), transaction.paymentType ? transaction.paymentType->name : u"—"_s });
    rows.append({ zvTr(u"Source"_s), opsSourceLabel(transaction.source) });
    txAddFilled(rows, zvTr(u"Motif"_s), transaction.reason);
    txAddFilled(rows, zvTr(u"Contact"_s), transaction.customerName);
    txAddFilled(rows, zvTr(u"Banque"_s), transaction.bankName);
    if (transaction.ibanLast4 && !transaction.ibanLast4->isEmpty())
        rows.append({ u"IBAN"_s, u"•••• "_s + *transaction.ibanLast4 });
    // The brand decides whether the line exists; missing last digits leave just the brand and the
    // dot.
    if (transaction.cardBrand && !transaction.cardBrand->isEmpty())
        rows.append({ zvTr(u"Carte"_s), *transaction.cardBrand + u" •"_s + transaction.cardLastFour.value_or(QString()) });
    txAddFilled(rows, zvTr(u"Encodé par"_s), transaction.encodedBy);
    txAddFilled(rows, zvTr(u"Déclaration TVA"_s), transaction.vatDeclarationLabel);
    txAddFilled(rows, zvTr(u"Plan de paiement"_s), transaction.paymentPlanReference);
    return rows;
}

QCoro::Task<> showTransactionDetailModal(QPointer<PageContext> context, Transaction transaction)
{
    if (!context)
        co_return;
    QVariantList rows;
    for (const TxDetailRow& row : txDetailRows(transaction))
        rows.append(QVariantMap { { u"label"_s, row.label }, { u"value"_s, row.value } });
    const double signedAmount = opsTxSigned(transaction);
    const QString number = transaction.documentNumber.value_or(QString());

    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Transactions/DetailBody.qml"_s);
    // The braces are placeholders filled from textValues below, so their names must match its
    // keys.
    options.title = u"Transaction #{id}"_s;
    if (!number.isEmpty())
        options.subtitle = u"Pièce jointe {documentNumber}"_s;
    options.textValues = { { u"id"_s, QString::number(transaction.id) }, { u"documentNumber"_s, number } };
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xE528));
    options.size = ZvModalSize::Md;
    options.padding = QMarginsF();
    options.properties = {
        { u"amountText"_s, opsMoney(signedAmount) },
        { u"negative"_s, signedAmount < 0 },
        { u"rows"_s, rows },
        { u"hasDocument"_s, transaction.documentId.has_value() },
        { u"documentNumber"_s, number },
    };
    // The page can go away while the modal is open, which is why the context is tested again after
    // this wait. The transaction was taken by value and is still valid here.
    const QVariant result = co_await context->modal(options);
    // The link closes the modal with "document"; the document's page is a purchase's or a sale's, as the contact
    // cell's link.
    if (result.toString() == "document"_L1 && transaction.documentId && context)
        context->go(TransactionsListingPageState::docPath(*transaction.documentId, opsTxIsPurchase(transaction)));
}
