// The bank synchronisation: "/bank-sync" and "/integrations/bank-sync" (the bank sync page, with the account to show
// and the connect flag) and the treasury page under both prefixes (account and period), with their titles and builders;
// the shell's bank prompt gets this area's connection sheet.
#include "bank_connect_sheet.h"

#include "app/router/page_registry.h"
#include "app/router/page_spec.h"
#include "app/shell/bank_setup_prompt.h"
#include "app/shell/shell_controller.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_bank(PageRegistry& registry)
{
    BankSetupPrompt::setConnectSheet([](QPointer<PageContext> context) { return showBankConnectSheet(context); });
    using namespace PageArguments;
    const auto sync = [](const QVariantMap& arguments) { return PageSpec { QUrl(u"qrc:/Orvantis/Bank/BankSyncPage.qml"_s), arguments, {} }; };
    const auto treasury = [](const QVariantMap& arguments) { return PageSpec { QUrl(u"qrc:/Orvantis/Bank/BankTreasuryPage.qml"_s), arguments, {} }; };
    registry.addPage(u"/bank-sync"_s, u"CODA"_s, { text(u"account"_s), flag(u"connect"_s) }, sync);
    registry.addAlias(u"/integrations/bank-sync"_s, u"Bank Sync"_s, u"/bank-sync"_s, { text(u"account"_s), flag(u"connect"_s) });
    registry.addPage(u"/integrations/bank-sync/treasury"_s, u"Mouvements de trésorerie"_s, { text(u"account"_s), text(u"from"_s), text(u"to"_s) }, treasury);
    registry.addAlias(
        u"/bank-sync/treasury"_s, u"Mouvements de trésorerie"_s, u"/integrations/bank-sync/treasury"_s, { text(u"account"_s), text(u"from"_s), text(u"to"_s) });
}
