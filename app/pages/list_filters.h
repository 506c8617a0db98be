#pragma once

#include "tag_filter.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/**
 * The filters of a list page: section key → the chosen values, each list a set kept in the order its values were
 * added. A range bound is stored as "min:<text>" or "max:<text>"; the key "sort" holds "<sort key>_asc|desc".
 * An absent key and an empty set both mean no restriction.
 */
using ListFilterMap = QMap<QString, QStringList>;

/** One active filter value as a removable chip of the list page. */
struct FilterTag {
    Q_GADGET
    Q_PROPERTY(QString sectionKey MEMBER sectionKey)
    Q_PROPERTY(QString sectionTitle MEMBER sectionTitle)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor textColor MEMBER textColor)
    Q_PROPERTY(QColor border MEMBER border)

public:
    QString sectionKey;
    QString sectionTitle;
    QString value; // as stored in the filter set
    QString label; // what the chip shows after the section's title
    QColor background;
    QColor textColor;
    QColor border;

    friend bool operator==(const FilterTag& a, const FilterTag& b)
    {
        return a.sectionKey == b.sectionKey && a.sectionTitle == b.sectionTitle && a.value == b.value && a.label == b.label;
    }
};

namespace ListFilters {

/** A map with the same keys and, for each, a new set with the same values in the same order. */
[[nodiscard]] ListFilterMap copyFilters(const ListFilterMap& filters);
/** Adds a value to a key's set unless it is there (the key is created when missing). */
void addValue(ListFilterMap& filters, const QString& key, const QString& value);
/** The range bound of a stored value: "min" or "max" with a non-empty text, else none. */
[[nodiscard]] bool isRangeBound(const QString& value);

/** The map for QML: key → list of texts. */
[[nodiscard]] QVariantMap toVariant(const ListFilterMap& filters);
/** A map from QML (key → array of texts, or one text); duplicates dropped, order kept. */
[[nodiscard]] ListFilterMap fromVariant(const QVariant& value);
/** The form the tag filter reads. */
[[nodiscard]] FilterValues toFilterValues(const ListFilterMap& filters);

/** A section for the filter dialog's view: key, title, icon (a code point), type ("checkbox", "radio", "range"),
 *  options (value, label, color, icon, count, hasCount), unit, minLabel, maxLabel, hint and the colours. */
[[nodiscard]] QVariantMap sectionToVariant(const FilterSection& section);
[[nodiscard]] QVariantList sectionsToVariant(const QList<FilterSection>& sections);

/** An option of a section: its value and label, nothing else set. */
[[nodiscard]] FilterOption option(const QString& value, const QString& label);
/** A section of the given type (a checkbox one takes several values) with its colours and options. */
[[nodiscard]] FilterSection section(
    const QString& key, const QString& title, char32_t icon, FilterSectionType type, FilterColor colors, QList<FilterOption> options = {});
/** A typed date bound: a year-month-day date (its local midnight), else an ISO date-time; none when unreadable. */
[[nodiscard]] std::optional<QDateTime> readDateBound(const QString& text);
/** The tags as a list for QML (Tag values). */
[[nodiscard]] QVariantList tagsToVariant(const QList<Tag>& tags);

/** The number shown beside a section in the dialog's navigation: the set's size, or for a range its readable bounds. */
[[nodiscard]] int sectionCount(const FilterSection& section, const ListFilterMap& filters);

} // namespace ListFilters

/**
 * The chips of the active filters, in the order of the sections and, within one, of the values: none for "sort" or an
 * empty set; a range value "min:100" gives "≥ 100 <unit>" (anything but "min" gives "≤"), a value that does not split
 * into two parts or has an empty bound gives none; another value shows its option's label, else the value itself.
 */
[[nodiscard]] QList<FilterTag> filterTags(const QList<FilterSection>& sections, const ListFilterMap& filters);
