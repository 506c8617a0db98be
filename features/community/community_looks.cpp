/*
 * Gives QML static entry points to the tone, icon and text rules that the free functions hold.
 * Most calls only reorder arguments and forward them. The badge calls also unpack loosely typed
 * QML values first, so a missing or non-text value ends in a default colour or glyph. No state is
 * kept, so calls may come in any order.
 */
#include "community_looks.h"

#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// A value of another type, such as a number, counts as missing instead of being turned into text.
std::optional<QString> communityLooksText(const QVariant& value)
{
    if (value.isNull() || !value.isValid() || value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

CommunityTone CommunityLooks::badgeTone(const QVariant& iconColor, const QVariant& bgColor, bool dark)
{
    const QColor foreground = communityHex(communityLooksText(iconColor)).value_or(QColor::fromRgba(0xFF374151));
    if (!dark)
        return { communityHex(communityLooksText(bgColor)).value_or(QColor::fromRgba(0xFFF3F4F6)), foreground };
    // In the dark theme bgColor is not read at all: both halves of the tone come from the icon
    // colour.
    QColor background = foreground;
    background.setAlphaF(0.18f);
    return { background, communityTowardsWhite(foreground, 0.35) };
}

CommunityTone CommunityLooks::tone(const QColor& background, const QColor& foreground, bool dark)
{
    return communityTone(dark, background, foreground);
}

CommunityTone CommunityLooks::eventStatusTone(const QString& status, bool dark)
{
    // The leading :: selects the free function. Without it the name would find this member, whose
    // arguments are in the other order.
    return ::eventStatusTone(dark, status);
}

CommunityTone CommunityLooks::featureStatusTone(const QString& status, bool dark)
{
    return ::featureStatusTone(dark, status);
}

CommunityTone CommunityLooks::feedTypeTone(const QString& type, bool dark)
{
    return ::feedTypeTone(dark, type);
}

CommunityTone CommunityLooks::categoryTone(const QColor& background, const QColor& icon, bool dark)
{
    return communityCategoryTone(dark, background, icon);
}

QColor CommunityLooks::tile(const QColor& tint, const QColor& light, double opacity, bool dark)
{
    if (!dark)
        return light;
    QColor out = tint;
    out.setAlphaF(float(opacity));
    return out;
}

ZvGlyph CommunityLooks::badgeIcon(const QVariant& badge)
{
    // The exact type test keeps values that are merely convertible on the map path below.
    if (badge.canConvert<CommunityBadge>() && badge.metaType() == QMetaType::fromType<CommunityBadge>()) {
        const CommunityBadge record = badge.value<CommunityBadge>();
        return communityBadgeIcon(record.slug, record.icon);
    }
    // A value that is no map gives an empty one, and the lookup then ends in the default badge
    // glyph.
    const QVariantMap map = badge.toMap();
    return communityBadgeIcon(map.value(u"slug"_s).toString(), communityLooksText(map.value(u"icon"_s)));
}

QString CommunityLooks::richText(const QString& html, const QString& plain)
{
    return communityRichText(html, plain);
}

#include "moc_community_looks.cpp"
