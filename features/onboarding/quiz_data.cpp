/*
 * Turns loosely typed QML values into optionals and builds the starting answers, where the
 * language id is derived from the code.
 */
#include "quiz_data.h"

using namespace Qt::StringLiterals;

namespace QuizValues {

std::optional<qint64> optionalInt(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        // " 42 " gives 42, while "" or "12a" gives none, so unusable text never passes for a real
        // 0.
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QString> optionalText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // An empty string stays a present answer; only an invalid or null variant is none.
    return value.toString();
}

std::optional<bool> optionalBool(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toBool();
}

} // namespace QuizValues

QuizData QuizData::create(const QString& languageCode)
{
    QuizData data;
    if (!languageCode.isEmpty())
        data.languageCode = languageCode;
    // Comes after the code is settled: an empty argument keeps "fr" and so yields 2.
    data.languageId = languageIdOf(data.languageCode);
    return data;
}

int QuizData::languageIdOf(const QString& code)
{
    if (code == "en"_L1)
        return 1;
    if (code == "de"_L1)
        return 3;
    if (code == "nl"_L1)
        return 4;
    return 2;
}

QVariantList QuizData::tagIdsValue() const
{
    QVariantList ids;
    for (const qint64 id : tagIds)
        ids.append(id);
    return ids;
}

#include "moc_quiz_data.cpp"
