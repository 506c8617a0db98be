#pragma once

#include "data/models/paginated.h"

#include <QList>
#include <QPointer>
#include <qcorotask.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

/** The largest "per_page" the backend grants a list: the fewest answers to wait for when every row is needed. */
inline constexpr qint64 kLargestPage = 500;
/** How many pages of one list are asked for at once. */
inline constexpr int kParallelPages = 4;

/**
 * Every page of a list from `listPage` (1-based), in the backend's order: the first one, handed to `firstPage` when
 * more follow (a view draws it while the others come), then the pages the first answer announces, at most `parallel`
 * on their way at a time. A backend that says only that more follow (no last page) is read one page after the other.
 * Stops at the last page, at an empty page or at `maxPages` (against an answer that never ends). A failure of any page
 * fails the whole read once the pages under way have ended. When `alive` is given and turns null meanwhile, the rows
 * read so far are returned at once.
 */
template <class T>
QCoro::Task<QList<T>> readPages(std::function<QCoro::Task<Paginated<T>>(qint64 page)> listPage, qint64 maxPages, int parallel = kParallelPages,
    std::function<void(const QList<T>&)> firstPage = {}, std::optional<QPointer<const QObject>> alive = std::nullopt)
{
    const auto gone = [&alive] { return alive && !*alive; };
    parallel = std::max(1, parallel);
    Paginated<T> first = co_await listPage(1);
    QList<T> all = std::move(first.items);
    const bool more = first.lastPage > 1 || first.hasMore;
    if (gone() || first.raw.isEmpty() || all.isEmpty() || !more || maxPages <= 1)
        co_return all;
    if (firstPage)
        firstPage(all);
    if (first.lastPage <= 1) {
        // No last page given: one page after the other while the backend says more follow.
        bool hasMore = first.hasMore;
        for (qint64 next = 2; hasMore && next <= maxPages; ++next) {
            Paginated<T> answer = co_await listPage(next);
            if (gone())
                co_return all;
            hasMore = answer.hasMore && !answer.raw.isEmpty() && !answer.items.isEmpty();
            all.append(std::move(answer.items));
        }
        co_return all;
    }
    const qint64 last = std::min(first.lastPage, maxPages);
    bool ended = false;
    for (qint64 from = 2; from <= last && !ended; from += parallel) {
        std::vector<QCoro::Task<Paginated<T>>> batch;
        for (qint64 page = from; page <= last && page < from + parallel; ++page)
            batch.push_back(listPage(page));
        std::exception_ptr failure;
        for (QCoro::Task<Paginated<T>>& pending : batch) {
            try {
                Paginated<T> answer = co_await std::move(pending);
                if (ended || failure)
                    continue;
                ended = answer.raw.isEmpty() || answer.items.isEmpty();
                all.append(std::move(answer.items));
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (gone())
            co_return all;
        if (failure)
            std::rethrow_exception(failure);
    }
    co_return all;
}

/**
 * Every page of a repository's list, `perPage` rows a page when given (see readPages): a row on a later page counts as
 * much as one on the first. `criteria` are the list's other options (its filters), sent with every page; the first
 * page is asked for without a page number.
 */
template <class T, class Options, class Repository>
QCoro::Task<QList<T>> readEveryPage(
    Repository& repository, qint64 maxPages, std::optional<qint64> perPage = std::nullopt, Options criteria = {}, int parallel = kParallelPages)
{
    co_return co_await readPages<T>(
        [&repository, perPage, criteria](qint64 page) {
            Options options = criteria;
            options.perPage = perPage;
            if (page > 1)
                options.page = page;
            return repository.list(options);
        },
        maxPages, parallel);
}
