/*
 * Turns raw row data into the texts, widths, fractions and look choices that the dashboard's list
 * rows draw. The functions are free or static and keep no state between calls, so they can be
 * called in whatever order bindings run. Numbers that arrive as doubles are checked for NaN and
 * infinity before they are cast or clamped. Missing values fall back to a plain result: the
 * fallback image, or the initials of an empty string.
 */
#include "zv_dashboard_lists.h"

#include "core/i18n.h"
#include "ui/components/cards/zv_avatar.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

ZvRankLook::Value ZvRankLook::of(int index, bool highlight)
{
    if (highlight && index == 0)
        return Medal;
    // Index 0 has already left as the medal, so this takes the second and third ranks; a negative
    // index ends up faint.
    if (highlight && index >= 0 && index < 3)
        return Gold;
    return Faint;
}

ZvRemoteImageKind::Value ZvRemoteImageKind::of(const QVariant& address)
{
    if (address.isNull() || !address.isValid())
        return Fallback;
    const QString text = address.toString();
    if (text.isEmpty())
        return Fallback;
    // The query is cut off before the extension is tested: "logo.SVG?v=2" becomes "logo.svg" and
    // counts as an SVG.
    const QString path = text.section(u'?', 0, 0).toLower();
    return path.endsWith(".svg"_L1) ? Svg : Bitmap;
}

QString ZvDashboardLists::rankText(int index)
{
    // Widened to 64 bits before the addition, so the largest int does not overflow.
    return u'#' + QString::number(qint64(index) + 1);
}

QString ZvDashboardLists::countText(double count, const QString& singular, const QString& plural)
{
    // NaN and infinity have no integer value to cast to, so they count as 0.
    const double rounded = std::isfinite(count) ? std::round(count) : 0.0;
    return QString::number(qint64(rounded)) + u' ' + (zvCountIsOne(rounded) ? singular : plural);
}

QString ZvDashboardLists::salesText(double count)
{
    const double rounded = std::isfinite(count) ? std::round(count) : 0.0;
    const QVariantMap values { { u"count"_s, QString::number(qint64(rounded)) } };
    // French keeps the singular below two: 1.4 rounds to 1 and gives "1 vente", 1.5 rounds to 2
    // and gives "2 ventes", and 0 gives "0 vente".
    return rounded < 2 ? zvTr(u"{count} vente"_s, values) : zvTr(u"{count} ventes"_s, values);
}

QString ZvDashboardLists::documentsText(int count)
{
    const QVariantMap values { { u"count"_s, QString::number(count) } };
    return count < 2 ? zvTr(u"{count} document"_s, values) : zvTr(u"{count} documents"_s, values);
}

QString ZvDashboardLists::signedAmount(const QString& formattedMagnitude, bool expense)
{
    return (expense ? u'-' : u'+') + formattedMagnitude;
}

double ZvDashboardLists::stockFraction(double percent)
{
    // Tested first because clamping lets NaN through; infinity therefore gives an empty bar, not a
    // full one.
    if (!std::isfinite(percent))
        return 0.0;
    return std::clamp(percent, 0.0, 100.0) / 100.0;
}

QString ZvDashboardLists::stockQuantityText(double value)
{
    if (!std::isfinite(value))
        return u"0"_s;
    if (value == std::floor(value))
        return QString::number(value, 'f', 0);
    return QString::number(value, 'f', 1).replace(u'.', u',');
}

int ZvDashboardLists::skeletonPrimaryWidth(int row)
{
    // The remainder makes the lines look uneven yet the same at each run: rows 0, 1 and 2 give 90,
    // 127 and 94.
    return 90 + (37 * row) % 70;
}

int ZvDashboardLists::skeletonSecondaryWidth(int row)
{
    return 60 + (23 * row) % 40;
}

QString ZvDashboardLists::initialsOf(const QVariant& name)
{
    // The avatars' rule, so that a row's initials and an avatar's agree.
    return ZvAvatarStyle::initialsOf(name.isNull() || !name.isValid() ? QString() : name.toString());
}

ZvGradient ZvDashboardLists::brandGradient()
{
    return ZvGradients::linear({ QColor::fromRgba(0xFF6366F1), QColor::fromRgba(0xFF8B5CF6) }, {}, { -1, -1 }, { 1, 1 });
}

#include "moc_zv_dashboard_lists.cpp"
