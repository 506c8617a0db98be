// The transactions: the listing's route in the page table, with its title and page builder.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_transactions(PageRegistry& registry)
{
    registry.addPage(u"/transactions/listing"_s, u"Transactions"_s, {}, [](const QVariantMap&) {
        return PageSpec { QUrl(u"qrc:/Orvantis/Transactions/TransactionsListingPage.qml"_s), {}, {} };
    });
}
