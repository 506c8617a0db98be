#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

/**
 * The amounts excluding VAT of documents, fetched one document at a time by the list pages and shared by all of them
 * for the running session. An entry is kept with the document total it was read for: a row whose total has changed
 * since is treated as missing. Entries go when a document is saved or deleted, all of them when the shop or the
 * signed-in user changes and at sign-out.
 */
class DocumentsHtCache {
public:
    /** The application's one cache. */
    [[nodiscard]] static DocumentsHtCache& shared();

    /** The amount of the document while its total is still the one it was read for. */
    [[nodiscard]] std::optional<double> value(qint64 documentId, double total) const;
    [[nodiscard]] bool contains(qint64 documentId, double total) const { return value(documentId, total).has_value(); }
    void insert(qint64 documentId, double total, double amountExclVat);
    /** Forgets one document (saved or deleted). */
    void evict(qint64 documentId);
    void clear();
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }

    /** The shop and user the entries belong to; a different scope empties the cache first. */
    void setScope(const QString& scope);
    [[nodiscard]] const QString& scope() const { return m_scope; }

private:
    struct Entry {
        double total = 0;
        double amount = 0;
    };
    QHash<qint64, Entry> m_entries;
    QString m_scope;
};
