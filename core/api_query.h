#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

/**
 * An ordered query map: the keys keep the order in which they were put, as the address shows
 * them. Values are variants, so that a real 1.0 still reads "1.0" (a QJsonValue would hold it
 * as the integer 1); a QJsonValue inside a variant is taken as it is.
 */
class ApiQuery {
public:
    using Entry = std::pair<QString, QVariant>;

    ApiQuery() = default;
    ApiQuery(std::initializer_list<Entry> entries);

    /** Sets a key's value in place, or appends the key when it is new. */
    void insert(const QString& key, const QVariant& value);
    void remove(const QString& key);
    [[nodiscard]] QVariant value(const QString& key) const;
    [[nodiscard]] bool contains(const QString& key) const;
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }

    /** The form-encoded query text: UTF-8 percent-encoding, a space as "+", pairs joined by "&". */
    [[nodiscard]] QString toFormEncoded() const;

    friend bool operator==(const ApiQuery&, const ApiQuery&) = default;

    /** The text form of a query value: as for JSON values, with "null" for a null or invalid variant. */
    [[nodiscard]] static QString textForm(const QVariant& value);
    /** Whether the value is absent (an invalid or null variant, or a JSON null). */
    [[nodiscard]] static bool isAbsent(const QVariant& value);

private:
    QList<Entry> m_entries;
};
