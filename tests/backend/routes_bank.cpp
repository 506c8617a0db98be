// Bank synchronisation routes: the synchronisation state of the signed-in user's current shop
// (the first demo shop has two synchronised accounts, the second none).

#include "backend_router.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

qint64 currentShop(const RouteContext& context)
{
    const QJsonObject user = context.data.user(context.userId);
    const qint64 shopId = user.value(u"default_shop_id"_s).toInteger();
    if (shopId != 0)
        return shopId;
    const QJsonArray shops = user.value(u"shops"_s).toArray();
    return shops.isEmpty() ? 0 : shops.first().toObject().value(u"id"_s).toInteger();
}

Reply status(RouteContext& context)
{
    QJsonObject state = context.data.record(u"bank_sync_shops"_s, currentShop(context));
    if (state.isEmpty()) {
        // A shop the data set says nothing about: synchronisation offered, nothing linked yet.
        state = QJsonObject { { u"installed"_s, true }, { u"available"_s, true }, { u"linked"_s, false }, { u"expired_banks"_s, QJsonArray() },
            { u"accounts"_s, QJsonArray() }, { u"balance_total"_s, QJsonValue::Null }, { u"balance_at"_s, QJsonValue::Null },
            { u"last_synced_at"_s, QJsonValue::Null }, { u"unread_count"_s, 0 } };
    }
    state.remove(u"id"_s);
    state.insert(u"success"_s, true);
    return Reply::json(state);
}

}

void registerRoutes_bank(BackendRouter& router)
{
    router.get(u"/bank-sync/status"_s, status);
}
