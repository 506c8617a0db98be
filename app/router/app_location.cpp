/*
 * Splits a location into path and query, and looks parameters up in the query text. The query
 * stays encoded in the struct and is decoded piece by piece on each lookup, after the split at "&"
 * and "=", so an escaped separator stays inside its value.
 */
#include "app_location.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// A query piece decoded as a form value: "+" stands for a space, then percent escapes.
QString decodePiece(QStringView piece)
{
    QString text = piece.toString();
    // Must precede the percent decoding: "a%2Bb+c" becomes "a+b c", whereas the other order would
    // turn the escaped plus into a space as well.
    text.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(text.toUtf8());
}

} // namespace

AppLocation AppLocation::parse(const QString& location)
{
    QStringView rest(location);
    // The fragment goes first, so a "?" inside it starts no query: "/a#x?y=1" gives the path "/a"
    // and an empty query.
    const qsizetype hash = rest.indexOf(u'#');
    if (hash >= 0)
        rest = rest.left(hash);
    const qsizetype question = rest.indexOf(u'?');
    if (question < 0)
        return { rest.toString(), QString() };
    return { rest.left(question).toString(), rest.mid(question + 1).toString() };
}

QString AppLocation::toString() const
{
    return query.isEmpty() ? path : path + u'?' + query;
}

std::optional<QString> AppLocation::rawQueryValue(QStringView name) const
{
    for (QStringView pair : QStringView(query).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QStringView key = equals < 0 ? pair : pair.left(equals);
        // Names are compared decoded. "k" alone gives an empty value, unlike an absent name, and
        // only the first "=" splits, so "k=a=b" gives "a=b".
        if (decodePiece(key) == name)
            return equals < 0 ? QString() : pair.mid(equals + 1).toString();
    }
    return std::nullopt;
}

std::optional<QString> AppLocation::queryValue(QStringView name) const
{
    const std::optional<QString> raw = rawQueryValue(name);
    if (!raw)
        return std::nullopt;
    return decodePiece(*raw);
}

QMap<QString, QString> AppLocation::queryParameters() const
{
    QMap<QString, QString> parameters;
    for (QStringView pair : QStringView(query).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString key = decodePiece(equals < 0 ? pair : pair.left(equals));
        // QMap::insert would overwrite, so this check is what keeps "t=1&t=2" at 1, in line with
        // rawQueryValue.
        if (!parameters.contains(key))
            parameters.insert(key, equals < 0 ? QString() : decodePiece(pair.mid(equals + 1)));
    }
    return parameters;
}
