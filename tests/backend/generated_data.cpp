/*
 * Assembles the run command's data by calling each generator on the same DemoData, then rewrites
 * the dashboard's VAT figures from the documents stored there. The VAT step reads what the
 * generators inserted, so it has to come last. Several generators may be called once only, which
 * makes this a function to call once per DemoData as well.
 */
#include "generated_data.h"

#include "demo_data.h"
#include "generated_banking.h"
#include "generated_cash_receipts.h"
#include "generated_community.h"
#include "generated_financing.h"
#include "generated_route_sheets.h"
#include "generated_social_contributions.h"
#include "generated_supporting_documents.h"
#include "generated_transactions.h"
#include "ledger_data.h"
#include "route_helpers.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

/**
 * The dashboard's VAT of the quarter of `today` for each shop outside the franchise, from its documents as the dashboard
 * counts them: the VAT collected on its sales and receipts less its credit notes, and that of its purchases.
 */
void fitDashboardVat(DemoData& data, QDate today)
{
    // The integer division finds the first month of the quarter: August gives 7 / 3 * 3 + 1 = 7,
    // so the quarter runs from 1 July to 30 September.
    const QDate start(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
    const QDate end = start.addMonths(3).addDays(-1);
    const QJsonArray documents = data.list(LedgerData::kDocuments);
    for (const QJsonValue& value : data.list(LedgerData::kDashboard)) {
        const QJsonObject dashboard = value.toObject();
        // Starts from the stored object because the whole "vat" value is written back below: keys
        // not set here, such as "advance_total", would otherwise be lost.
        QJsonObject vat = dashboard.value(u"vat"_s).toObject();
        if (vat.value(u"franchise"_s).toBool())
            continue;
        const qint64 shopId = dashboard.value(u"id"_s).toInteger();
        double collected = 0;
        double deductible = 0;
        for (const QJsonValue& item : documents) {
            const QJsonObject document = item.toObject();
            // Only the first ten characters are parsed, so a date followed by a time is read too.
            const QDate date = QDate::fromString(document.value(u"date"_s).toString().left(10), Qt::ISODate);
            if (document.value(u"shop_id"_s).toInteger() != shopId || !LedgerData::counts(document) || date < start || date > end)
                continue;
            const double tax = documentAmounts(document).totalTax;
            // A credit note with a supplier changes neither sum, and nor do types not named here,
            // such as estimates. A null or missing supplier_id reads as 0, which marks a
            // customer's credit note.
            const QString type = LedgerData::typeOf(document);
            if (type == "invoices"_L1 || type == "receipts"_L1)
                collected += tax;
            else if (type == "credit-notes"_L1 && document.value(u"supplier_id"_s).toInteger() == 0)
                collected -= tax;
            else if (type == "purchases"_L1)
                deductible += tax;
        }
        // With 2100 collected, 800 deductible and 500 in advances, 1300 is due and 800 remains. At
        // exactly zero, neither "due_to_state" nor "recoverable" is set.
        const double due = roundCents(collected - deductible);
        vat.insert(u"collected"_s, roundCents(collected));
        vat.insert(u"deductible"_s, roundCents(deductible));
        vat.insert(u"due"_s, due);
        vat.insert(u"remaining_due"_s, roundCents(due - vat.value(u"advance_total"_s).toDouble()));
        vat.insert(u"due_to_state"_s, due > 0);
        vat.insert(u"recoverable"_s, due < 0);
        vat.insert(u"period"_s, u"T%1 %2"_s.arg((start.month() - 1) / 3 + 1).arg(start.year()));
        vat.insert(u"end_date"_s, end.toString(Qt::ISODate));
        // Twenty days after a quarter's end is the 20th of the next month: 30 September gives 20
        // October.
        vat.insert(u"payment_deadline"_s, end.addDays(20).toString(Qt::ISODate));
        data.update(LedgerData::kDashboard, shopId, QJsonObject { { u"vat"_s, vat } });
    }
}

} // namespace

void addRunCommandData(DemoData& data, QDate today)
{
    // Only this call and the VAT step receive `today`; the cash receipts below keep their own
    // default, the current date.
    data.addGeneratedDocuments(today);
    data.addGeneratedBankLines();
    data.addGeneratedCustomers(1);
    data.addGeneratedCustomers(2);
    addGeneratedRouteSheets(data);
    addGeneratedFinancing(data);
    addGeneratedCashReceipts(data);
    addGeneratedCommunity(data);
    addGeneratedSupportingDocuments(data);
    addGeneratedTransactions(data);
    addGeneratedSocialContributions(data);
    addBankingSettingsDemo(data);
    fitDashboardVat(data, today);
}
