/*
 * Turns a report snapshot into semicolon-separated text and saves it through a dialog. Each export
 * pairs a file name built from the period with a body that starts with one byte-order mark. Values
 * are formatted first by `amount`, `date` or `text`, then `row` quotes them and ends the line, so
 * callers pass unquoted cells. The VAT files read amounts that the snapshot's detail pass fills
 * in, and until then an unset amount counts as zero.
 */
#include "reports_shared.h"

#include "app/pages/page_context.h"
#include "core/files/csv_writer.h"
#include "core/files/save_file.h"
#include "core/i18n.h"
#include "ui/components/format/ops_format.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QChar kBom(0xFEFF);

QString fileName(const QString& prefix, const ReportsSnapshot& snapshot)
{
    return prefix + ReportsShared::ymd(snapshot.from) + u'-' + ReportsShared::ymd(snapshot.to) + u".csv"_s;
}

// The totals come from the snapshot, which sums unrounded values, so the TOTAL line can differ
// from the sum of the printed rows: three taxes of 0.004 print "0,00" each, while their total of
// 0.012 prints "0,01".
QString vatCsv(const QList<ReportDocPtr>& docs, bool sales, double ht, double tax, double ttc)
{
    using namespace ReportsShared;
    QString out = kBom + row({ u"Date"_s, zvTr(u"Document"_s), u"HT"_s, u"TVA"_s, u"TTC"_s });
    for (const ReportDocPtr& doc : docs) {
        // Purchases go through `purchaseHt` and `purchaseTax`, as the snapshot's totals do, so a
        // purchase with a nature is treated the same in its row and in the TOTAL line.
        const double docHt = sales ? doc->ht.value_or(0.0) : doc->purchaseHt();
        const double docTax = sales ? doc->tax.value_or(0.0) : doc->purchaseTax();
        out += row({ date(doc->date), text(doc->number), amount(docHt), amount(docTax), amount(doc->total) });
    }
    out += u'\n';
    out += row({ u"TOTAL"_s, QString(), amount(ht), amount(tax), amount(ttc) });
    return out;
}

} // namespace

namespace ReportsShared {

QString cell(const QString& value)
{
    if (value.contains(u';') || value.contains(u'"') || value.contains(u'\n') || value.contains(u' '))
        return csvQuoted(value);
    return value;
}

QString row(const QStringList& cells)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& value : cells)
        out.append(cell(value));
    return out.join(u';') + u'\n';
}

QString text(const QString& value)
{
    return csvFormulaGuard(value);
}

QString amount(double value)
{
    const QString text = opsPlainAmount(value);
    return text.isEmpty() ? u"0,00"_s : text;
}

QString date(const std::optional<QDate>& value)
{
    if (!value || !value->isValid())
        return {};
    return opsDateSlash(*value, OpsYear::FourDigits);
}

QString ymd(const QDate& value)
{
    if (!value.isValid())
        return {};
    return u"%1%2%3"_s.arg(value.year(), 4, 10, QLatin1Char('0')).arg(value.month(), 2, 10, QLatin1Char('0')).arg(value.day(), 2, 10, QLatin1Char('0'));
}

ReportCsv csvTransactions(const ReportsSnapshot& snapshot)
{
    QString out = kBom + row({ u"Date"_s, zvTr(u"Type"_s), zvTr(u"Montant"_s), zvTr(u"Référence doc"_s) });
    for (const Transaction& tx : snapshot.transactions) {
        // The "-" placeholders are fixed text and skip `text`; only names and numbers that come
        // from the data are guarded.
        const QString type = tx.paymentType ? text(tx.paymentType->name) : u"-"_s;
        const QString number = tx.documentNumber ? tx.documentNumber->trimmed() : QString();
        std::optional<QDate> day;
        if (tx.date)
            day = tx.date->date();
        out += row({ date(day), type, amount(tx.amountPaid), number.isEmpty() ? u"-"_s : text(number) });
    }
    return { fileName(u"transactions_"_s, snapshot), out };
}

ReportCsv csvPurchasesVat(const ReportsSnapshot& snapshot)
{
    return { fileName(u"tva_achats_"_s, snapshot),
        vatCsv(snapshot.purchases, false, snapshot.purchasesHt(), snapshot.purchasesTax(), snapshot.purchasesTtc()) };
}

ReportCsv csvSalesVat(const ReportsSnapshot& snapshot)
{
    return { fileName(u"tva_ventes_"_s, snapshot), vatCsv(snapshot.sales, true, snapshot.salesHt(), snapshot.salesTax(), snapshot.salesTtc()) };
}

ReportCsv csvTurnover(const ReportsSnapshot& snapshot)
{
    // Keys "yyyy-MM" sort as text in calendar order.
    QMap<QString, double> sales;
    QMap<QString, double> purchases;
    for (const ReportDocPtr& doc : snapshot.docs) {
        if (!doc->date)
            continue;
        // The month is padded to two digits because, as text, "2025-10" would otherwise sort
        // before "2025-9".
        const QString key = u"%1-%2"_s.arg(doc->date->year()).arg(doc->date->month(), 2, 10, QLatin1Char('0'));
        if (doc->isSale)
            sales[key] += doc->total;
        if (doc->isPurchase)
            purchases[key] += doc->total;
    }
    // The union of both key sets gives two rows to a month that has only sales or only purchases.
    // A sale of 100 in March and a purchase of 40 in April give four rows, two of them "0,00"; a
    // month with neither gets no row.
    QMap<QString, bool> keys;
    for (auto it = sales.cbegin(); it != sales.cend(); ++it)
        keys.insert(it.key(), true);
    for (auto it = purchases.cbegin(); it != purchases.cend(); ++it)
        keys.insert(it.key(), true);
    QString out = kBom + row({ u"Période"_s, zvTr(u"Type"_s), zvTr(u"Montant TTC"_s) });
    const QString salesLabel = zvTr(u"Ventes"_s);
    const QString purchasesLabel = zvTr(u"Achats"_s);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        out += row({ it.key(), salesLabel, amount(sales.value(it.key(), 0.0)) });
        out += row({ it.key(), purchasesLabel, amount(purchases.value(it.key(), 0.0)) });
    }
    return { fileName(u"ca_"_s, snapshot), out };
}

QString pct(double value)
{
    if (!std::isfinite(value))
        return u"0,0"_s;
    const double tenths = std::round(value * 10.0); // std::round takes halves away from zero
    QString out = QString::number(std::abs(tenths) / 10.0, 'f', 1).replace(u'.', u',');
    // The sign is added from the rounded tenths, so -2.25 gives "-2,3", while -0.04 rounds to zero
    // and gives "0,0" without a minus.
    return (tenths < 0 ? u"-"_s : QString()) + out;
}

QString num(double value)
{
    return opsMoney(value).remove(u'€').trimmed();
}

QString webOnly()
{
    return zvTr(u"Disponible uniquement sur la version web"_s);
}

// `csv` is taken by value so that it lives across the wait for the dialog; `dialog` is a reference
// and must outlive the task. An empty `alive` means the page is never considered gone.
QCoro::Task<> saveCsv(PageContext* context, SaveFileDialog& dialog, ReportCsv csv, std::function<bool()> alive)
{
    const QString name = csv.first;
    try {
        const QString path = co_await saveTextFileImpl(dialog, csv.second, name, u"text/csv"_s);
        // `alive` is asked before `context` is used, since the page may have closed while the
        // dialog was open.
        if ((alive && !alive()) || path.isEmpty() || !context)
            co_return;
        context->toast(zvTr(u"Export CSV enregistré : {file}"_s, { { u"file"_s, name } }), ZvToasts::Success);
    } catch (...) {
        if ((alive && !alive()) || !context)
            co_return;
        context->toast(zvTr(u"Impossible d'enregistrer le fichier."_s), ZvToasts::Error);
    }
}

} // namespace ReportsShared
