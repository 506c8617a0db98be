/*
 * Turns the options given by QML into typed values and works out how each chip looks and where its
 * corners, padding and separators go. Colours depend on the chip's state and the theme, geometry
 * on its position in the group, and the two are computed apart.
 */
#include "zv_chip_group.h"

#include "zv_theme.h"

#include <QJSValue>
#include <QVariantMap>

namespace {

QVariant plainVariant(const QVariant& value)
{
    if (value.canConvert<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

} // namespace

ZvChipOption ZvChipOption::fromVariant(const QVariant& value)
{
    const QVariantMap map = plainVariant(value).toMap();
    ZvChipOption option;
    option.value = map.value(QStringLiteral("value"));
    option.label = map.value(QStringLiteral("label")).toString();
    option.icon = map.value(QStringLiteral("icon"));
    return option;
}

// Keeps order and length: an entry that is not an object becomes an option with no value and an
// empty label.
QVariantList ZvChipGroupStyle::options(const QVariant& list)
{
    QVariantList out;
    const QVariantList items = plainVariant(list).toList();
    out.reserve(items.size());
    for (const QVariant& item : items)
        out.append(QVariant::fromValue(ZvChipOption::fromVariant(item)));
    return out;
}

bool ZvChipGroupStyle::isSelected(const QVariant& value, const QVariant& selected)
{
    const QVariant a = plainVariant(value);
    const QVariant b = plainVariant(selected);
    // Two invalid variants would compare equal, so without this test a chip with no value would
    // look selected while nothing is.
    if (!a.isValid() || !b.isValid())
        return false;
    return a == b;
}

ZvChipLook ZvChipGroupStyle::look(bool selected, bool hovered, bool segmented, bool isDark)
{
    const ZvTheme* t = ZvTheme::instance();
    ZvChipLook look;
    look.borderWidth = segmented ? 0 : 1;
    look.shadow = Qt::transparent;
    // Selection wins over hovering, so a selected chip looks the same under the pointer.
    if (selected) {
        look.gradient = true;
        look.background = QColor::fromRgba(0xFF6366F1);
        look.content = Qt::white;
        look.border = Qt::transparent;
        // The top byte is the alpha: 0x59 is about 35 % opaque, 0x40 about 25 %.
        look.shadow = QColor::fromRgba(isDark ? 0x596366F1 : 0x406366F1);
    } else if (hovered) {
        look.background = isDark ? t->hover() : QColor::fromRgba(0xFFEEF2FF);
        look.content = QColor::fromRgba(0xFF4F46E5);
        look.border = QColor::fromRgba(0xFFA5B4FC);
    } else {
        look.background = t->surface();
        look.content = t->textSecondary();
        look.border = t->border();
    }
    return look;
}

ZvChipPlace ZvChipGroupStyle::place(int index, int count, bool segmented, bool compact)
{
    ZvChipPlace place;
    place.paddingH = compact ? 12 : 16;
    place.paddingV = compact ? 7 : 10;
    if (segmented) {
        // Only the outer ends of the joined strip are rounded. Of three chips, the first is round
        // on the left, the last on the right, and separators precede the second and third; a
        // single chip is round on both sides.
        place.leftRadius = index == 0 ? kSegmentRadius : 0;
        place.rightRadius = index == count - 1 ? kSegmentRadius : 0;
        place.separatorBefore = index > 0;
    } else {
        place.leftRadius = kPillRadius;
        place.rightRadius = kPillRadius;
        // The index is not consulted here, so the last chip has this margin too.
        place.marginRight = 8;
    }
    return place;
}

#include "moc_zv_chip_group.cpp"
