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

// A map of named figures: an object of two keys or more whose values are all texts, numbers,
// booleans or nulls (a breakdown of counts). Its keys are data a view lists, so their order counts.
bool isFigureMap(const QJsonObject& object)
{
    if (object.size() < 2)
        return false;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isArray() || it.value().isObject())
            return false;
    }
    return true;
}

// Identifies a map of figures by its content: keys and values.
QString figuresFingerprint(const QJsonObject& object)
{
    QString out;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        out += it.key();
        out += QChar(u'\x1f');
        out += QString::number(int(it.value().type()));
        out += it.value().toVariant().toString();
        out += QChar(u'\x1e');
    }
    return out;
}

// The recent orders, newest last. A few dozen cover every answer still being read.
constexpr std::size_t kRemembered = 32;
using Recorded = std::deque<std::pair<QString, QStringList>>;
thread_local Recorded recorded;
thread_local Recorded recordedFigures; // the maps of figures inside an answer

void record(Recorded& into, QString print, QStringList order)
{
    std::erase_if(into, [&](const auto& entry) { return entry.first == print; });
    if (into.size() == kRemembered)
        into.pop_front();
    into.emplace_back(std::move(print), std::move(order));
}

QStringList lookUp(const Recorded& in, const QString& print)
{
    for (auto it = in.rbegin(); it != in.rend(); ++it) {
        if (it->first == print)
            return it->second;
    }
    return {};
}

// Calls `visit(key, valueStart, valueEnd)` for each member of the top-level object of `json`, in order.
template <typename Visit> void walkTopLevel(const QByteArray& json, Visit visit)
{
    qsizetype at = skipSpace(json, 0);
    if (at >= json.size() || json[at] != '{')
        return;
    at = skipSpace(json, at + 1);
    while (at < json.size() && json[at] == '"') {
        const qsizetype end = stringEnd(json, at);
        const QString key = keyText(json.mid(at, end - at));
        at = skipSpace(json, end);
        if (at >= json.size() || json[at] != ':')
            break;
        const qsizetype valueStart = skipSpace(json, at + 1);
        at = valueEnd(json, valueStart);
        visit(key, valueStart, at);
        at = skipSpace(json, at);
        if (at >= json.size() || json[at] != ',')
            break;
        at = skipSpace(json, at + 1);
    }
}

// Whether a map of figures sits among the object's members or further down through members that are objects (lists
// are not entered: their rows are records, read by their fields).
bool holdsFigureMap(const QJsonObject& object)
{
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject member = it.value().toObject();
        if (isFigureMap(member) || holdsFigureMap(member))
            return true;
    }
    return false;
}

// Records the key order of each map of figures among the members of `object` (whose text is `json`), and further down
// through the members that are objects.
void rememberFigures(const QJsonObject& object, const QByteArray& json)
{
    walkTopLevel(json, [&](const QString& key, qsizetype start, qsizetype end) {
        const QJsonValue value = object.value(key);
        if (!value.isObject())
            return;
        const QJsonObject member = value.toObject();
        const QByteArray text = json.mid(start, end - start);
        if (isFigureMap(member)) {
            QStringList order = JsonKeyOrder::topLevelKeys(text);
            if (order.size() == member.size())
                record(recordedFigures, figuresFingerprint(member), std::move(order));
        } else if (holdsFigureMap(member)) {
            rememberFigures(member, text);
        }
    });
}

}

namespace JsonKeyOrder {

QStringList topLevelKeys(const QByteArray& json)
{
    QStringList keys;
    walkTopLevel(json, [&](const QString& key, qsizetype, qsizetype) {
        if (!keys.contains(key))
            keys.append(key);
    });
    return keys;
}

void remember(const QJsonObject& object, const QByteArray& json)
{
    if (holdsFigureMap(object))
        rememberFigures(object, json);
    if (listCount(object) < 2)
        return;
    QStringList order = topLevelKeys(json);
    if (order.size() != object.size())
        return;
    record(recorded, fingerprint(object), std::move(order));
}

QStringList keys(const QJsonObject& object)
{
    QStringList order;
    if (!recorded.empty() && listCount(object) >= 2)
        order = lookUp(recorded, fingerprint(object));
    else if (!recordedFigures.empty() && isFigureMap(object))
        order = lookUp(recordedFigures, figuresFingerprint(object));
    return order.isEmpty() ? object.keys() : order;
}

}
