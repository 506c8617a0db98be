/*
 * Keeps each amount in a hash by document id, next to the total it was read for. value() answers
 * only while that total still matches, and setScope() empties the hash when the scope changes.
 */
#include "documents_ht_cache.h"

#include <cmath>

DocumentsHtCache& DocumentsHtCache::shared()
{
    static DocumentsHtCache cache;
    return cache;
}

std::optional<double> DocumentsHtCache::value(qint64 documentId, double total) const
{
    const auto found = m_entries.constFind(documentId);
    // Totals 100.00 and 100.01 differ by more than 0.0049, so the entry is refused.
    if (found == m_entries.cend() || std::abs(found->total - total) > 0.0049)
        return std::nullopt;
    return found->amount;
}

void DocumentsHtCache::insert(qint64 documentId, double total, double amountExclVat)
{
    m_entries.insert(documentId, { total, amountExclVat });
}

void DocumentsHtCache::evict(qint64 documentId)
{
    m_entries.remove(documentId);
}

void DocumentsHtCache::clear()
{
    m_entries.clear();
}

void DocumentsHtCache::setScope(const QString& scope)
{
    if (scope == m_scope)
        return;
    m_entries.clear();
    m_scope = scope;
}
