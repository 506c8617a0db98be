/*
 * Resolves tag colours against the palette and converts tags between C++ and QML values. The
 * singleton's methods keep no state and lean on the free functions: nextColor passes its argument
 * through tagsFromVariant and then nextTagColor, while textColorOf starts from the colour colorOf
 * gives.
 */
#include "features/tags/tag_colors.h"

#include "core/i18n.h"

#include <QJSValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QVariantMap>

using namespace Qt::StringLiterals;

QString nextTagColor(const QList<Tag>& tags)
{
    // Colours are compared by palette entry, not by raw text: a tag with a shade outside the
    // palette still marks its entry as taken, which its own text would never do in the loop below.
    QSet<QString> used;
    for (const Tag& tag : tags)
        used.insert(tagColorOf(tag.color).hex);
    for (const TagColor& entry : tagPalette()) {
        if (!used.contains(entry.hex))
            return entry.hex;
    }
    return QString(Tag::defaultColor);
}

QString kTagsSoonHint()
{
    return zvTr(u"Disponible prochainement"_s);
}

std::optional<Tag> tagFromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<Tag>())
        return value.value<Tag>();
    if (value.canConvert<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        if (map.isEmpty() || !map.contains(u"id"_s))
            return std::nullopt;
        return Tag::fromJson(QJsonObject::fromVariantMap(map));
    }
    return std::nullopt;
}

QList<Tag> tagsFromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QList<Tag>>())
        return value.value<QList<Tag>>();
    // A JavaScript array can arrive wrapped in a QJSValue; it is unwrapped and sent through the
    // same checks again.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return tagsFromVariant(value.value<QJSValue>().toVariant());
    const QVariantList entries = value.toList();
    // One Tag value is enough to choose the entry-by-entry path, where entries that yield no tag
    // are dropped. An empty list goes to Tag::listFrom.
    const bool values = std::any_of(entries.cbegin(), entries.cend(), [](const QVariant& entry) { return entry.metaType() == QMetaType::fromType<Tag>(); });
    if (!values) // a record's own "tags" as JSON: objects, and plain texts as local tags
        return Tag::listFrom(QJsonValue::fromVariant(value));
    QList<Tag> tags;
    for (const QVariant& entry : entries) {
        if (std::optional<Tag> tag = tagFromVariant(entry))
            tags.append(*tag);
    }
    return tags;
}

QVariantList tagsToVariant(const QList<Tag>& tags)
{
    QVariantList list;
    list.reserve(tags.size());
    for (const Tag& tag : tags)
        list.append(QVariant::fromValue(tag));
    return list;
}

QVariantList TagColors::palette()
{
    QVariantList entries;
    for (const TagColor& entry : tagPalette())
        entries.append(QVariantMap { { u"hex"_s, entry.hex }, { u"label"_s, entry.label } });
    return entries;
}

QColor TagColors::colorOf(const QString& hex)
{
    return QColor::fromRgba(tagColorFromHex(hex));
}

QString TagColors::paletteHexOf(const QString& hex)
{
    return tagColorOf(hex).hex;
}

QString TagColors::paletteNameOf(const QString& hex)
{
    return tagColorOf(hex).label;
}

QString TagColors::nextColor(const QVariant& tags)
{
    return nextTagColor(tagsFromVariant(tags));
}

QColor TagColors::textColorOf(const QString& hex, bool dark)
{
    const QColor base = colorOf(hex);
    const QColor target = dark ? QColor(Qt::white) : QColor(Qt::black);
    const qreal amount = dark ? 0.55 : 0.35;
    // Adding 0.5 before truncating rounds to the nearest step: a red of 200 in the light theme
    // gives 200 - 70 + 0.5 = 130.5, so 130.
    auto mix = [amount](int from, int to) { return int(from + (to - from) * amount + 0.5); };
    return QColor(mix(base.red(), target.red()), mix(base.green(), target.green()), mix(base.blue(), target.blue()));
}

QColor TagColors::withAlpha(const QColor& color, qreal alpha)
{
    QColor c = color;
    // Clamped first, so 1.4 gives full opacity and -0.2 full transparency.
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return c;
}

#include "moc_tag_colors.cpp"
