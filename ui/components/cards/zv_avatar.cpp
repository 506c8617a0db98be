/*
 * Derives how an avatar looks from a name and background value, and decides which remote image
 * addresses may be loaded. The attached methods turn loosely typed values into strings before
 * handing them to the style functions, which keep no state. Image addresses pass through a filter
 * that yields an empty URL for what it rejects, and a shared set remembers those reported as
 * failed until it is cleared.
 */
#include "ui/components/cards/zv_avatar.h"

#include "ui/theme/zv_tokens.h"

#include <QRegularExpression>
#include <QSet>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ZvAvatarPalette {
constexpr std::array<QRgb, 8> colours { 0xFF10B981, 0xFF3B82F6, 0xFF6366F1, 0xFFEC4899, 0xFFEF4444, 0xFFF97316, 0xFFA855F7, 0xFF06B6D4 };
constexpr QRgb missing = 0xFF9CA3AF;

// A number or null becomes an empty name, which ends as the grey colour and "?".
QString nameOf(const QVariant& name)
{
    return name.typeId() == QMetaType::QString ? name.toString() : QString();
}
}

QColor ZvAvatarStyle::colorFor(const QString& name)
{
    if (name.isEmpty())
        return QColor::fromRgba(ZvAvatarPalette::missing);
    // The same name gives the same colour on every run, so reordering or resizing the palette
    // recolours existing names. "Al" hashes to 65 * 31 + 108 = 2123, and 2123 % 8 picks entry 3.
    quint32 h = 0;
    for (QChar c : name)
        h = (h * 31u + c.unicode()) & 0x7FFFFFFFu;
    return QColor::fromRgba(ZvAvatarPalette::colours.at(h % 8));
}

QString ZvAvatarStyle::initialsOf(const QString& name)
{
    static const QRegularExpression spaces(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"?"_s;
    const QStringList words = trimmed.split(spaces, Qt::SkipEmptyParts);
    if (words.size() == 1)
        return words.first().left(2).toUpper();
    // The second word counts, not the last: "ana maria lopez" gives "AM".
    return (words.at(0).left(1) + words.at(1).left(1)).toUpper();
}

ZvAvatarLook ZvAvatarStyle::look(bool muted, const QVariant& background, bool dark)
{
    if (muted)
        return { QColor::fromRgba(dark ? 0xFF1E293B : 0xFFF3F4F6), QColor::fromRgba(dark ? 0xFFCBD5E1 : 0xFF6B7280), false };
    // Anything else, null included, falls through to the last return, with an invalid colour and
    // the flag set.
    const bool plain = background.metaType() == QMetaType::fromType<QColor>()
        || (background.typeId() == QMetaType::QString && QColor::isValidColorName(background.toString()));
    if (plain)
        return { background.value<QColor>(), Qt::white, false };
    return { QColor(), Qt::white, true };
}

qreal ZvAvatarStyle::statusDotSize(qreal size)
{
    // Size 40 gives 12; 20 is raised to 8 and 60 lowered to 14.
    return std::clamp(0.3 * size, 8.0, 14.0);
}

QColor ZvAvatarAttached::colorFor(const QVariant& name)
{
    return ZvAvatarStyle::colorFor(ZvAvatarPalette::nameOf(name));
}

QString ZvAvatarAttached::initialsOf(const QVariant& name)
{
    return ZvAvatarStyle::initialsOf(ZvAvatarPalette::nameOf(name));
}

QUrl ZvRemoteImages::source(const QVariant& path)
{
    const QVariant resolved = ZvMedia::resolveOrNull(path);
    if (!resolved.isValid())
        return {};
    const QUrl url(resolved.toString());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http"_L1 && scheme != "https"_L1))
        return {};
    return url;
}

bool ZvRemoteImages::isVector(const QUrl& address)
{
    QString text = address.toString().toLower();
    // Cut the query so that "a.svg?v=2" still counts as a vector.
    const qsizetype query = text.indexOf(u'?');
    if (query >= 0)
        text.truncate(query);
    return text.endsWith(".svg"_L1);
}

qreal ZvRemoteImages::luminance(const QColor& color)
{
    // Undoes the sRGB curve before weighting, so 0.5 grey gives about 0.21; alpha plays no part.
    const auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

namespace {
QSet<QUrl>& failedAddresses()
{
    static QSet<QUrl> failed;
    return failed;
}
} // namespace

void ZvRemoteImages::markFailed(const QUrl& address)
{
    if (!address.isEmpty())
        failedAddresses().insert(address);
}

bool ZvRemoteImages::hasFailed(const QUrl& address)
{
    return !address.isEmpty() && failedAddresses().contains(address);
}

void ZvRemoteImages::forgetFailures()
{
    failedAddresses().clear();
}

#include "moc_zv_avatar.cpp"
