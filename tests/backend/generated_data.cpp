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

void addRunCommandData(DemoData& data)
{
    data.addGeneratedDocuments();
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
}
