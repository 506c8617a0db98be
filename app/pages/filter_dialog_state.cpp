/*
 * Holds the filter dialog's edits in m_values, apart from the page's own filters, until result
 * hands them back. Edits emit the shared changed signal, on which the derived properties are read
 * again. Sections and initial filters may arrive in either order, since both setters call
 * ensureKeys. reset reads m_defaults, so the defaults must be set before it is called.
 */
#include "filter_dialog_state.h"

using namespace Qt::StringLiterals;

FilterDialogBodyState::FilterDialogBodyState(QObject* parent)
    : QObject(parent)
{
}

void FilterDialogBodyState::setSections(const QVariantList& sections)
{
    m_sections = sections;
    ensureKeys();
    Q_EMIT sectionsChanged();
    Q_EMIT changed();
}

void FilterDialogBodyState::setInitialFilters(const QVariantMap& filters)
{
    m_values = ListFilters::copyFilters(ListFilters::fromVariant(filters));
    ensureKeys();
    Q_EMIT changed();
}

void FilterDialogBodyState::ensureKeys()
{
    // operator[] inserts an empty list for a missing key and leaves existing values alone. Keys
    // that belong to no section stay in the map too.
    for (const QVariant& section : std::as_const(m_sections))
        m_values[section.toMap().value(u"key"_s).toString()];
}

void FilterDialogBodyState::setCurrent(int index)
{
    // An index out of range is ignored, which also keeps m_current from turning negative.
    if (index < 0 || index >= m_sections.size())
        return;
    m_current = index;
    // The search belongs to the section being left; kept, it would hide options of the new one.
    // Choosing the current section again clears it as well.
    m_search.clear();
    Q_EMIT changed();
}

void FilterDialogBodyState::setSearch(const QString& text)
{
    if (text == m_search)
        return;
    m_search = text;
    Q_EMIT changed();
}

QVariantMap FilterDialogBodyState::currentSection() const
{
    // setSections doesn't touch m_current, so a shorter list can leave it past the end; the
    // section is then an empty map without options.
    return m_current < m_sections.size() ? m_sections.at(m_current).toMap() : QVariantMap();
}

bool FilterDialogBodyState::searchable() const
{
    // Counts all options rather than the visible ones, so typing a search doesn't change the
    // answer: 5 options give false, 6 give true.
    return currentSection().value(u"options"_s).toList().size() > 5;
}

QVariantList FilterDialogBodyState::visibleOptions() const
{
    const QVariantList options = currentSection().value(u"options"_s).toList();
    if (m_search.isEmpty())
        return options;
    const QString needle = m_search.toLower();
    QVariantList out;
    for (const QVariant& option : options) {
        // Matches anywhere in the label, ignoring case: "ban" finds "Urbanisme".
        if (option.toMap().value(u"label"_s).toString().toLower().contains(needle))
            out.append(option);
    }
    return out;
}

QStringList FilterDialogBodyState::of(const QString& key)
{
    return m_values[key];
}

int FilterDialogBodyState::countOf(int index) const
{
    if (index < 0 || index >= m_sections.size())
        return 0;
    const QVariantMap section = m_sections.at(index).toMap();
    const QStringList set = m_values.value(section.value(u"key"_s).toString());
    // A range stores its bounds as prefixed texts, so only those that isRangeBound accepts are
    // counted.
    if (section.value(u"type"_s).toString() != "range"_L1)
        return int(set.size());
    return int(std::count_if(set.cbegin(), set.cend(), [](const QString& value) { return ListFilters::isRangeBound(value); }));
}

bool FilterDialogBodyState::isChosen(const QString& key, const QString& value) const
{
    return m_values.value(key).contains(value);
}

void FilterDialogBodyState::tapOption(const QString& key, const QString& value)
{
    // Stays empty for a key that no section has, and the tap then toggles as for a check box.
    QString type;
    for (const QVariant& section : std::as_const(m_sections)) {
        if (section.toMap().value(u"key"_s).toString() == key)
            type = section.toMap().value(u"type"_s).toString();
    }
    QStringList& set = m_values[key];
    if (type == "radio"_L1) {
        // Replaces the whole set, so tapping the chosen radio option keeps it chosen.
        set = QStringList { value };
    } else if (set.contains(value)) {
        set.removeAll(value);
    } else {
        set.append(value);
    }
    Q_EMIT changed();
}

void FilterDialogBodyState::setChecked(const QString& key, const QString& value, bool checked)
{
    QStringList& set = m_values[key];
    // Nothing is emitted when the state already fits, so a check box that reports back its bound
    // value causes no further update.
    if (checked == set.contains(value))
        return;
    if (checked)
        set.append(value);
    else
        set.removeAll(value);
    Q_EMIT changed();
}

QString FilterDialogBodyState::rangeText(const QString& key, const QString& bound) const
{
    // The colon is part of the prefix, so the bound "min" finds "min:10" and returns "10" but
    // skips a value such as "minimum:10".
    const QString prefix = bound + u':';
    for (const QString& value : m_values.value(key)) {
        if (value.startsWith(prefix))
            return value.mid(prefix.size());
    }
    return QString();
}

void FilterDialogBodyState::setRangeText(const QString& key, const QString& bound, const QString& text)
{
    const QString prefix = bound + u':';
    QStringList& set = m_values[key];
    // Kept to tell whether anything changed: clearing a bound that wasn't set emits nothing.
    const QStringList before = set;
    set.removeIf([&prefix](const QString& value) { return value.startsWith(prefix); });
    const QString trimmed = text.trimmed();
    // The new bound goes to the end: from "min:10", "max:50", setting min to " 20 " gives
    // "max:50", "min:20". Blank text only removes the old one.
    if (!trimmed.isEmpty())
        set.append(prefix + trimmed);
    if (set != before)
        Q_EMIT changed();
}

void FilterDialogBodyState::reset()
{
    m_values = ListFilters::copyFilters(ListFilters::fromVariant(m_defaults));
    ensureKeys();
    // A counter differs after each reset, so range fields notice a second reset in a row too. It
    // is raised before the signal so that listeners read the new number.
    ++m_resets;
    Q_EMIT changed();
}

QVariantMap FilterDialogBodyState::result()
{
    // Makes sections with nothing chosen appear as empty lists; this may add keys, hence the
    // method isn't const.
    ensureKeys();
    return ListFilters::toVariant(m_values);
}

#include "moc_filter_dialog_state.cpp"
