// The cash receipts register: its three routes in the page table, with their titles and page builders; the create
// and edit routes open the receipt form once the register's first page has loaded.
#include "app/router/page_registry.h"
#include "app/router/page_spec.h"

#include <QUrl>

using namespace Qt::StringLiterals;

void registerPages_cash_receipts(PageRegistry& registry)
{
    using namespace PageArguments;
    const QUrl page(u"qrc:/Orvantis/CashReceipts/CashReceiptsPage.qml"_s);
    registry.addPage(u"/cash-receipts"_s, u"Reçus"_s, {}, [page](const QVariantMap&) { return PageSpec { page, { { u"create"_s, false } }, {} }; });
    registry.addPage(u"/cash-receipts/create"_s, u"Créer un reçu"_s, {}, [page](const QVariantMap&) {
        return PageSpec { page, { { u"create"_s, true } }, {} };
    });
    registry.addPage(u"/cash-receipts/:id/edit"_s, u"Modifier le reçu"_s, { idNumber() }, [page](const QVariantMap& arguments) {
        return PageSpec { page, { { u"create"_s, false }, { u"receiptId"_s, arguments.value(u"id"_s).toInt() } }, {} };
    });
}
