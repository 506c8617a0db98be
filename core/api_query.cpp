/*
 * Keeps query parameters as an insertion-ordered list with unique keys and writes them out as
 * form-encoded text. Lookups scan the list. On output each value goes through textForm(), which
 * settles how nulls, reals, lists and JSON values read, and then through percent-encoding.
 */
#include "core/api_query.h"

#include "core/json_values.h"

#include <QUrl>

ApiQuery::ApiQuery(std::initializer_list<Entry> entries)
{
    // Going through insert() keeps the keys unique: a key repeated in the list keeps its first
    // place and takes its last value.
    for (const auto& [key, value] : entries)
        insert(key, value);
}

void ApiQuery::insert(const QString& key, const QVariant& value)
{
    for (auto& entry : m_entries) {
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    }
    m_entries.append({ key, value });
}

void ApiQuery::remove(const QString& key)
{
    m_entries.removeIf([&key](const Entry& entry) { return entry.first == key; });
}

// Gives an invalid variant for an unknown key, so only contains() tells that from a key stored
// with an invalid value.
QVariant ApiQuery::value(const QString& key) const
{
    for (const auto& entry : m_entries) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

bool ApiQuery::isAbsent(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    // A variant holding a JSON null is itself valid and not null, so the value inside has to be
    // asked.
    if (value.metaType() == QMetaType::fromType<QJsonValue>()) {
        const QJsonValue json = value.toJsonValue();
        return json.isNull() || json.isUndefined();
    }
    return false;
}

QString ApiQuery::textForm(const QVariant& value)
{
    if (isAbsent(value))
        return QStringLiteral("null");
    switch (value.typeId()) {
    // Reals are handled before the JSON conversion at the end, which would turn 1.0 into the
    // integer 1.
    case QMetaType::Double:
    case QMetaType::Float:
        return realTextForm(value.toDouble());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QString out = QStringLiteral("[");
        const QVariantList items = value.toList();
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += QLatin1StringView(", ");
            out += textForm(items.at(i));
        }
        return out + u']';
    }
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<QJsonValue>())
        return jsonTextForm(value.toJsonValue());
    return jsonTextForm(QJsonValue::fromVariant(value));
}

bool ApiQuery::contains(const QString& key) const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(), [&key](const Entry& entry) { return entry.first == key; });
}

namespace {
QByteArray formEncode(const QString& text)
{
    // Everything but the unreserved characters is escaped; a space travels as "+".
    QByteArray encoded = QUrl::toPercentEncoding(text, QByteArrayLiteral(" "));
    // A literal "+" is already "%2B" here, so "a+b c" becomes "a%2Bb+c".
    encoded.replace(' ', '+');
    return encoded;
}
}

QString ApiQuery::toFormEncoded() const
{
    QByteArray out;
    for (const auto& [key, value] : m_entries) {
        if (!out.isEmpty())
            out += '&';
        out += formEncode(key) + '=' + formEncode(textForm(value));
    }
    return QString::fromLatin1(out);
}
