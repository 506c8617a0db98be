#pragma once

#include "build_config.h"
#include "core/web_base.h"
#include "data/models/country.h"
#include "data/models/language.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <limits>
#include <optional>

/** The shell's parts' conversions of their values: for QML, and from the backend's codes and paths to what the shell shows. */
namespace ShellValues {

template <class T> QVariantList gadgetList(const QList<T>& records)
{
    QVariantList out;
    out.reserve(records.size());
    for (const T& record : records)
        out.append(QVariant::fromValue(record));
    return out;
}

template <class T> QVariant optionalVariant(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

/** A backend count as a non-negative int. */
inline int clampedCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

/** The French source text of a role's label ("{roleId}" stands for the id); none for role 4 and for no role. */
inline std::optional<QString> roleLabelSource(std::optional<qint64> roleId)
{
    using namespace Qt::StringLiterals;
    if (!roleId)
        return std::nullopt;
    switch (*roleId) {
    case 1:
        return u"Super Admin"_s;
    case 2:
        return u"Admin"_s;
    case 3:
        return u"Manager"_s;
    case 4:
        return std::nullopt;
    case 5:
        return u"Comptable"_s;
    case 7:
    case 8:
        return u"Fiduciaire"_s;
    default:
        return u"Rôle {roleId}"_s;
    }
}

/** A stored file's path as an address: an absolute one as it is, any other under the web front end's storage. */
inline QString storageAddress(const QString& path)
{
    using namespace Qt::StringLiterals;
    if (path.startsWith("http"_L1))
        return path;
    const QString rest = path.startsWith(u'/') ? path.mid(1) : path;
    return WebBase::url() + u"/storage/"_s + rest;
}

/** A country of the list as the shell shows it: its ISO code, else its code, lower-cased; none when the list has no such country. */
inline std::optional<QString> countryCode(const QList<Country>& countries, qint64 id)
{
    const auto match = std::find_if(countries.begin(), countries.end(), [id](const Country& country) { return country.id == id; });
    if (match == countries.end())
        return std::nullopt;
    return match->isoCode.value_or(match->code).toLower();
}

/** The id of the list's language of a lower-case code; none when the list has no such language. */
inline std::optional<qint64> languageId(const QList<Language>& languages, const QString& code)
{
    const auto match = std::find_if(languages.begin(), languages.end(), [&code](const Language& language) { return language.code.toLower() == code; });
    if (match == languages.end())
        return std::nullopt;
    return match->id;
}

}
