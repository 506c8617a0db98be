#pragma once

#include "data/models/json_helpers.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

/** The rows of a list answer: under the first of the keys that holds a list (or an object with a
 *  "data" list), else the first list in the answer that is empty or starts with an object. */
[[nodiscard]] QList<QJsonObject> findRows(const QJsonObject& answer, const QStringList& keys);

/** The paging numbers of a list answer, read from its "meta" block, its "pagination" block or its top level. */
struct PagingNumbers {
    qint64 page = 1;
    qint64 perPage = 0;
    qint64 total = 0;
    qint64 lastPage = 1;
    bool hasMore = false;
};

/** Reads the paging numbers; itemCount is the number of items read, the total when the answer gives none. */
[[nodiscard]] PagingNumbers readPaging(const QJsonObject& answer, qsizetype itemCount);

/** One page of a list answer: its records, its paging numbers and the whole answer. */
template <class T> struct Paginated {
    QList<T> items;
    qint64 page = 1;
    qint64 perPage = 0;
    qint64 total = 0;
    qint64 lastPage = 1;
    bool hasMore = false;
    QJsonObject raw;

    /** Reads a page; rows that are not objects or whose reader throws are left out. Never fails. */
    template <class Reader> static Paginated fromResponse(const QJsonObject& answer, Reader reader, const QStringList& rowKeys)
    {
        Paginated out;
        out.items = JsonHelpers::readRows<T>(findRows(answer, rowKeys), reader);
        const PagingNumbers numbers = readPaging(answer, out.items.size());
        out.page = numbers.page;
        out.perPage = numbers.perPage;
        out.total = numbers.total;
        out.lastPage = numbers.lastPage;
        out.hasMore = numbers.hasMore;
        out.raw = answer;
        return out;
    }
};
