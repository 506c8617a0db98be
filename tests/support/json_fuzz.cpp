/*
 * Builds malformed copies of a sample JSON object and hands them one by one to a reader, failing
 * the running Qt test at the first that throws. A recursive walk swaps one value at a time and
 * passes each result to a callback; on the way back up, every level puts the changed child into a
 * copy of itself, so the outermost callback receives whole objects. The empty object and the
 * all-null sample come first, outside that walk.
 */
#include "json_fuzz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <exception>

using namespace Qt::StringLiterals;

namespace {

QList<QJsonValue> hostileValues()
{
    QJsonValue nested = QJsonArray { 1 };
    // Each turn adds an object and a list, so 40 turns put 80 levels around the innermost list.
    for (int i = 0; i < 40; ++i)
        nested = QJsonObject { { u"a"_s, QJsonArray { nested } } };
    return {
        QJsonValue(QJsonValue::Null),
        true,
        false,
        u""_s,
        u"abc"_s,
        u"1.234,56"_s,
        0,
        -1,
        9007199254740993.0,
        1e300,
        -1e300,
        9.2e18,
        1.5,
        QJsonArray {},
        QJsonObject {},
        QJsonArray { QJsonValue::Null, u"x"_s, 3, QJsonObject { { u"id"_s, u"y"_s } } },
        nested,
    };
}

// Goes one level deep: a nested object or list becomes null as a whole.
QJsonValue withAllNull(const QJsonValue& value)
{
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            *it = QJsonValue::Null;
        return object;
    }
    return value;
}

// Every value of `value` (an object or list, to `depth` levels) replaced in turn by `replace`.
void mutate(const QJsonValue& value, int depth, const std::function<void(const QJsonValue&)>& emit)
{
    // With the starting depth of 3, {"a":{"b":{"c":{"d":1}}}} has a, b and c replaced, but not d.
    if (depth <= 0)
        return;
    const QList<QJsonValue> replacements = hostileValues();
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            for (const QJsonValue& replacement : replacements) {
                // A fresh copy for each replacement keeps the changes from piling up.
                QJsonObject copy = object;
                copy.insert(key, replacement);
                emit(copy);
            }
            mutate(it.value(), depth - 1, [&](const QJsonValue& inner) {
                QJsonObject copy = object;
                copy.insert(key, inner);
                emit(copy);
            });
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            for (const QJsonValue& replacement : replacements) {
                QJsonArray copy = array;
                copy.replace(i, replacement);
                emit(copy);
            }
            mutate(array.at(i), depth - 1, [&](const QJsonValue& inner) {
                QJsonArray copy = array;
                copy.replace(i, inner);
                emit(copy);
            });
        }
    }
}

} // namespace

QList<QJsonObject> hostileVariants(const QJsonObject& sample)
{
    QList<QJsonObject> variants { QJsonObject {}, withAllNull(sample).toObject() };
    // {"id":1} gives 19 variants: the two above and one for each of the 17 replacements.
    mutate(sample, 3, [&](const QJsonValue& variant) { variants.append(variant.toObject()); });
    return variants;
}

void feedHostile(const QJsonObject& sample, const std::function<void(const QJsonObject&)>& read)
{
    for (const QJsonObject& variant : hostileVariants(sample)) {
        try {
            read(variant);
        } catch (const std::exception& error) {
            // QFAIL returns from this function alone; the calling test goes on unless it checks
            // for the failure.
            QFAIL(qPrintable(
                u"reader threw %1 on %2"_s.arg(QString::fromUtf8(error.what()), QString::fromUtf8(QJsonDocument(variant).toJson(QJsonDocument::Compact)))));
        } catch (...) {
            QFAIL(qPrintable(u"reader threw on "_s + QString::fromUtf8(QJsonDocument(variant).toJson(QJsonDocument::Compact))));
        }
    }
}
