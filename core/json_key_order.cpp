#include "core/json_key_order.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <deque>
#include <utility>

namespace {

qsizetype skipSpace(const QByteArray& json, qsizetype at)
{
    while (at < json.size() && (json[at] == ' ' || json[at] == '\t' || json[at] == '\n' || json[at] == '\r'))
        ++at;
    return at;
}

// The end (one past the closing quote) of the string opening at `at`.
qsizetype stringEnd(const QByteArray& json, qsizetype at)
{
    for (++at; at < json.size(); ++at) {
        if (json[at] == '\\')
            ++at;
        else if (json[at] == '"')
            return at + 1;
    }
    return json.size();
}

// The end of the value opening at `at`: strings and nested lists and objects are stepped over whole.
qsizetype valueEnd(const QByteArray& json, qsizetype at)
{
    int depth = 0;
    while (at < json.size()) {
        const char c = json[at];
        if (c == '"') {
            at = stringEnd(json, at);
            if (depth == 0)
                return at;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0)
                return at;
            if (--depth == 0)
                return at + 1;
        } else if (depth == 0 && c == ',') {
            return at;
        }
        ++at;
    }
    return at;
}

// A key's text with its escapes read by the JSON parser itself.
QString keyText(const QByteArray& quoted)
{
    return QJsonDocument::fromJson('[' + quoted + ']').array().first().toString();
}

// Identifies an answer by its key set and the size of each list: two answers that agree on both
// came from the same kind of request, and so in the same key order.
QString fingerprint(const QJsonObject& object)
{
    QString out;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        out += it.key();
        out += QChar(u'\x1f');
        if (it.value().isArray())
            out += QString::number(it.value().toArray().size());
        out += QChar(u'\x1e');
    }
    return out;
}

// How many lists the object holds, counted up to two: with fewer, no order can change a reading.
int listCount(const QJsonObject& object)
{
    int lists = 0;
    for (auto it = object.constBegin(); it != object.constEnd() && lists < 2; ++it)
        lists += it.value().isArray() ? 1 : 0;
    return lists;
}

// The recent orders, newest last. A few dozen cover every answer still being read.
constexpr std::size_t kRemembered = 32;
thread_local std::deque<std::pair<QString, QStringList>> recorded;

}

namespace JsonKeyOrder {

QStringList topLevelKeys(const QByteArray& json)
{
    QStringList keys;
    qsizetype at = skipSpace(json, 0);
    if (at >= json.size() || json[at] != '{')
        return keys;
    at = skipSpace(json, at + 1);
    while (at < json.size() && json[at] == '"') {
        const qsizetype end = stringEnd(json, at);
        const QString key = keyText(json.mid(at, end - at));
        if (!keys.contains(key))
            keys.append(key);
        at = skipSpace(json, end);
        if (at >= json.size() || json[at] != ':')
            break;
        at = valueEnd(json, skipSpace(json, at + 1));
        at = skipSpace(json, at);
        if (at >= json.size() || json[at] != ',')
            break;
        at = skipSpace(json, at + 1);
    }
    return keys;
}

void remember(const QJsonObject& object, const QByteArray& json)
{
    if (listCount(object) < 2)
        return;
    QStringList order = topLevelKeys(json);
    if (order.size() != object.size())
        return;
    QString print = fingerprint(object);
    std::erase_if(recorded, [&](const auto& entry) { return entry.first == print; });
    if (recorded.size() == kRemembered)
        recorded.pop_front();
    recorded.emplace_back(std::move(print), std::move(order));
}

QStringList keys(const QJsonObject& object)
{
    if (!recorded.empty() && listCount(object) >= 2) {
        const QString print = fingerprint(object);
        for (auto it = recorded.rbegin(); it != recorded.rend(); ++it) {
            if (it->first == print)
                return it->second;
        }
    }
    return object.keys();
}

}
