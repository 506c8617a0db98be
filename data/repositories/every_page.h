#pragma once

#include "data/models/paginated.h"

#include <QList>
#include <qcorotask.h>

#include <optional>

/**
 * The first page of a list as the backend gives it, then every further page up to `maxPages`, `perPage` rows a
 * page when given: a row on a later page counts as much as one on the first. The walk stops early on an empty page
 * or one that reports no more, so a backend that always reports more cannot hold it forever. `criteria` are the
 * list's other options (its filters), sent with every page.
 */
template <class T, class Options, class Repository>
QCoro::Task<QList<T>> readEveryPage(Repository& repository, qint64 maxPages, std::optional<qint64> perPage = std::nullopt, Options criteria = {})
{
    Options first = criteria;
    first.perPage = perPage;
    Paginated<T> page = co_await repository.list(first);
    QList<T> all = page.items;
    for (qint64 next = page.page + 1; page.hasMore && !page.items.isEmpty() && next <= maxPages; ++next) {
        Options options = criteria;
        options.perPage = perPage;
        options.page = next;
        page = co_await repository.list(options);
        all.append(page.items);
    }
    co_return all;
}
