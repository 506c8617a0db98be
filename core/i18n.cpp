/*
 * Resolves interface texts through the shared ZvI18n instance and writes values into their
 * placeholders. The instance is asked for its language code on each call that depends on it, so no
 * language is remembered here.
 */
#include "core/i18n.h"

#include "core/zv_i18n.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

QString zvFill(const QString& text, const QVariantMap& values)
{
    if (values.isEmpty() || !text.contains(u'{'))
        return text;
    static const QRegularExpression placeholder(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    // The matches run over the source text, not over `out`, so a value that itself contains
    // "{name}" is not filled again.
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        const auto value = values.constFind(name);
        // `last` stays where it is for an unknown name, so the placeholder is copied with the next
        // stretch: "{a} {b}" with only b = 2 gives "{a} 2".
        if (value == values.cend())
            continue;
        out += QStringView(text).mid(last, match.capturedStart() - last);
        if (value->metaType() == QMetaType::fromType<ZvTextLater>()) {
            const ZvTextLater later = value->value<ZvTextLater>();
            out += later.write ? later.write() : QString();
        } else {
            out += value->isNull() ? QString() : value->toString();
        }
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QVariant zvLater(std::function<QString()> write)
{
    return QVariant::fromValue(ZvTextLater { std::move(write) });
}

QString zvTr(const QString& source, const QVariantMap& values)
{
    return ZvI18n::instance()->translate(source, values);
}

bool zvCountIsOne(double count)
{
    // A count that is not finite is taken as 0, and the sign is dropped: -1 is singular, while 1.5
    // is singular in French only.
    const double size = std::isfinite(count) ? std::abs(count) : 0.0;
    return ZvI18n::instance()->code() == "fr"_L1 ? size < 2 : size == 1;
}

QString zvTrCount(double count, const QString& one, const QString& many, const QVariantMap& values)
{
    return zvTr(zvCountIsOne(count) ? one : many, values);
}

QString zvTrSent(const QString& sent, const QString& known)
{
    if (sent.isEmpty())
        return known;
    const ZvI18n* i18n = ZvI18n::instance();
    if (i18n->code() == QLatin1StringView("fr"))
        return sent;
    const QString translated = i18n->lookup(sent);
    if (!translated.isEmpty())
        return translated;
    return known.isEmpty() ? sent : known;
}
