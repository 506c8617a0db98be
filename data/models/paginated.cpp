#include "data/models/paginated.h"

#include "core/json_key_order.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QList<QJsonObject> findRows(const QJsonObject& answer, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QJsonValue value = answer.value(key);
        if (value.isArray())
            return asMapList(value);
        if (value.isObject() && value.toObject().value("data"_L1).isArray())
            return asMapList(value);
    }
    // No given key: the first list, in the order the keys arrived, that is empty or starts with an
    // object (lists of numbers or texts are passed over).
    for (const QString& key : JsonKeyOrder::keys(answer)) {
        const QJsonValue value = answer.value(key);
        if (!value.isArray())
            continue;
        const QJsonArray list = value.toArray();
        if (list.isEmpty())
            return {};
        if (list.first().isObject())
            return asMapList(value);
    }
    return {};
}

PagingNumbers readPaging(const QJsonObject& answer, qsizetype itemCount)
{
    const QJsonObject meta = asMap(answer.value("meta"_L1));
    const QJsonObject pagination = asMap(answer.value("pagination"_L1));
    // Each number is the first present, non-null value along its chain, converted only then:
    // a present but unreadable value gives the default rather than falling through.
    const auto pick = [](std::initializer_list<QJsonValue> chain) {
        for (const QJsonValue& value : chain) {
            if (!value.isUndefined())
                return value;
        }
        return QJsonValue(QJsonValue::Undefined);
    };

    PagingNumbers out;
    out.page = asInt(pick({ firstOf(meta, { "current_page"_L1, "page"_L1 }), firstOf(answer, { "current_page"_L1, "page"_L1 }) }), 1);
    out.perPage = asInt(
        pick({ firstOf(meta, { "per_page"_L1 }), firstOf(pagination, { "limit"_L1, "per_page"_L1 }), firstOf(answer, { "per_page"_L1, "limit"_L1 }) }), 0);
    out.total = asInt(pick({ firstOf(meta, { "total"_L1 }), firstOf(pagination, { "total"_L1 }), firstOf(answer, { "total"_L1, "count"_L1 }) }), itemCount);
    out.lastPage = asInt(pick({ firstOf(meta, { "last_page"_L1, "last"_L1 }), firstOf(answer, { "last_page"_L1, "last"_L1 }) }), 1);

    if (pagination.contains("has_more"_L1)) {
        out.hasMore = asBool(pagination.value("has_more"_L1), false);
    } else if (out.lastPage <= 1 && out.page <= 1) {
        if (out.perPage < 1 || out.total < 1) {
            out.hasMore = false;
        } else {
            // Worked in 128 bits: the backend's numbers may be anything, and their sums must not wrap.
            const __int128 offsetDefault = static_cast<__int128>(out.perPage) * (static_cast<__int128>(out.page) - 1);
            const QJsonValue offsetValue = pagination.value("offset"_L1);
            const std::optional<qint64> offset = asIntOrNull(offsetValue);
            const __int128 start = offset ? static_cast<__int128>(*offset) : offsetDefault;
            out.hasMore = start + itemCount < out.total;
        }
    } else {
        out.hasMore = out.page < out.lastPage;
    }
    return out;
}
