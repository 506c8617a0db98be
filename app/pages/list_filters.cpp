/*
 * Converts a list page's filter map between its stored form and the forms that QML, the tag filter
 * and the filter dialog read, and derives chips and counts from it. Values come in from QML
 * through fromVariant and go out through toVariant and toFilterValues. isRangeBound is the shared
 * test for a usable range value: sectionCount and filterTags both call it, so the number beside a
 * range section agrees with its chips. The functions keep no state of their own, and addValue
 * alone changes its argument in place.
 */
#include "list_filters.h"

using namespace Qt::StringLiterals;

namespace ListFilters {

ListFilterMap copyFilters(const ListFilterMap& filters)
{
    ListFilterMap copy;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        copy.insert(it.key(), QStringList(it.value()));
    return copy;
}

void addValue(ListFilterMap& filters, const QString& key, const QString& value)
{
    QStringList& set = filters[key];
    if (!set.contains(value))
        set.append(value);
}

FilterOption option(const QString& value, const QString& label)
{
    FilterOption out;
    out.value = value;
    out.label = label;
    return out;
}

FilterSection section(const QString& key, const QString& title, char32_t icon, FilterSectionType type, FilterColor colors, QList<FilterOption> options)
{
    FilterSection out;
    out.key = key;
    out.title = title;
    out.icon = icon;
    out.type = type;
    // Derived from the type, so a radio or range section gets false.
    out.multiple = type == FilterSectionType::checkbox;
    out.colors = colors;
    out.options = std::move(options);
    return out;
}

std::optional<QDateTime> readDateBound(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    // Qt's ISO date parser also accepts a text that goes on with a time after the date. The length
    // test (a year-month-day text has 10 characters) sends such a text on to the date-time parse,
    // which keeps its time.
    if (date.isValid() && trimmed.size() == 10)
        return date.startOfDay();
    QDateTime moment = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QVariantList tagsToVariant(const QList<Tag>& tags)
{
    QVariantList out;
    out.reserve(tags.size());
    for (const Tag& tag : tags)
        out.append(QVariant::fromValue(tag));
    return out;
}

bool isRangeBound(const QString& value)
{
    // The bound must be the second of exactly two parts: "max:50" passes, while "50" (one part),
    // "max:" (empty bound) and "max:1:2" (three parts) do not. The bound stays text and is not
    // parsed as a number.
    const QStringList parts = value.split(u':');
    return parts.size() == 2 && !parts.at(1).isEmpty();
}

QVariantMap toVariant(const ListFilterMap& filters)
{
    QVariantMap out;
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        out.insert(it.key(), it.value());
    return out;
}

ListFilterMap fromVariant(const QVariant& value)
{
    ListFilterMap out;
    // A value that is not a map converts to an empty one, so the result is then an empty filter
    // map.
    const QVariantMap map = value.toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // The key is created before its texts are read, so an empty array from QML still leaves
        // the key with an empty set.
        QStringList& set = out[it.key()];
        const QVariant entry = it.value();
        // A string is kept out of the list branch by its type, so "abc" becomes the one-element
        // list with "abc". A number such as 5 takes the same branch and becomes "5".
        const QStringList texts
            = entry.canConvert<QVariantList>() && entry.typeId() != QMetaType::QString ? entry.toStringList() : QStringList { entry.toString() };
        for (const QString& text : texts) {
            if (!set.contains(text))
                set.append(text);
        }
    }
    return out;
}

FilterValues toFilterValues(const ListFilterMap& filters)
{
    FilterValues out;
    // The sets are unordered, so the order in which values were added does not reach the tag
    // filter.
    for (auto it = filters.cbegin(); it != filters.cend(); ++it)
        out.insert(it.key(), QSet<QString>(it.value().cbegin(), it.value().cend()));
    return out;
}

QVariantMap sectionToVariant(const FilterSection& section)
{
    QVariantList options;
    for (const FilterOption& option : section.options) {
        // A missing count is sent as 0, so the view needs hasCount to tell it from a real count of
        // 0. An invalid colour goes out as an empty variant and an icon of 0 as an empty text.
        // fromUcs4 is used because a code point above 0xFFFF takes two QChars.
        options.append(QVariantMap {
            { u"value"_s, option.value },
            { u"label"_s, option.label },
            { u"color"_s, option.color.isValid() ? QVariant(option.color) : QVariant() },
            { u"icon"_s, option.icon ? QString::fromUcs4(&option.icon, 1) : QString() },
            { u"count"_s, option.count.value_or(0) },
            { u"hasCount"_s, option.count.has_value() },
        });
    }
    const char* type = section.type == FilterSectionType::range ? "range" : section.type == FilterSectionType::radio ? "radio" : "checkbox";
    return QVariantMap {
        { u"key"_s, section.key },
        { u"title"_s, section.title },
        { u"icon"_s, section.icon ? QString::fromUcs4(&section.icon, 1) : QString() },
        { u"type"_s, QString::fromLatin1(type) },
        { u"options"_s, options },
        { u"unit"_s, section.unit },
        { u"minLabel"_s, section.minLabel },
        { u"maxLabel"_s, section.maxLabel },
        { u"hint"_s, section.hint.value_or(QString()) },
        { u"background"_s, section.colors.light },
        { u"textColor"_s, section.colors.dark },
        { u"border"_s, section.colors.soft },
        { u"accent"_s, section.colors.strong },
    };
}

QVariantList sectionsToVariant(const QList<FilterSection>& sections)
{
    QVariantList out;
    for (const FilterSection& section : sections)
        out.append(sectionToVariant(section));
    return out;
}

int sectionCount(const FilterSection& section, const ListFilterMap& filters)
{
    // A key that is not in the map gives an empty list, hence 0. For a range, "min:10" and "max:"
    // together count as 1.
    const QStringList set = filters.value(section.key);
    if (section.type != FilterSectionType::range)
        return int(set.size());
    return int(std::count_if(set.cbegin(), set.cend(), [](const QString& value) { return isRangeBound(value); }));
}

} // namespace ListFilters

QList<FilterTag> filterTags(const QList<FilterSection>& sections, const ListFilterMap& filters)
{
    QList<FilterTag> tags;
    for (const FilterSection& section : sections) {
        if (section.key == "sort"_L1)
            continue;
        const auto found = filters.constFind(section.key);
        if (found == filters.cend() || found->isEmpty())
            continue;
        for (const QString& value : *found) {
            // The fields are filled by position, in the order FilterTag declares them, with the
            // label left empty until below. The value stays as stored because removeFilterTag
            // compares it with the stored set.
            FilterTag tag { section.key, section.title, value, {}, section.colors.light, section.colors.dark, section.colors.soft };
            if (section.type == FilterSectionType::range) {
                if (!ListFilters::isRangeBound(value))
                    continue;
                // Both parts are sure to exist here, since isRangeBound has just accepted the
                // value. "max:50" with the unit "kg" gives "≤ 50 kg".
                const QStringList parts = value.split(u':');
                tag.label = (parts.at(0) == "min"_L1 ? u"≥"_s : u"≤"_s) + u' ' + parts.at(1) + u' ' + section.unit;
            } else {
                // The raw value is the label until an option matches; the first match wins.
                tag.label = value;
                for (const FilterOption& option : section.options) {
                    if (option.value == value) {
                        tag.label = option.label;
                        break;
                    }
                }
            }
            tags.append(tag);
        }
    }
    return tags;
}

#include "moc_list_filters.cpp"
