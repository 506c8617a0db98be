#pragma once

#include "list_filters.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/**
 * The working state of the advanced filter dialog: a copy of the page's filters that the options and range fields
 * edit, the section shown and the option search. Handed back by `result` on "Appliquer" only.
 */
class FilterDialogBodyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** The sections as ListFilters::sectionToVariant gives them. */
    Q_PROPERTY(QVariantList sections READ sections WRITE setSections NOTIFY sectionsChanged)
    Q_PROPERTY(QVariantMap initialFilters WRITE setInitialFilters READ initialFilters NOTIFY changed)
    Q_PROPERTY(QVariantMap defaultFilters MEMBER m_defaults NOTIFY changed)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    /** The options of the current section that match the search. */
    Q_PROPERTY(QVariantList visibleOptions READ visibleOptions NOTIFY changed)
    /** The current section has more than five options. */
    Q_PROPERTY(bool searchable READ searchable NOTIFY changed)
    Q_PROPERTY(QVariantMap currentSection READ currentSection NOTIFY changed)
    /** Raised by reset: the range fields shown empty their text. */
    Q_PROPERTY(int resets READ resets NOTIFY changed)

public:
    explicit FilterDialogBodyState(QObject* parent = nullptr);

    [[nodiscard]] QVariantList sections() const { return m_sections; }
    void setSections(const QVariantList& sections);
    [[nodiscard]] QVariantMap initialFilters() const { return ListFilters::toVariant(m_values); }
    void setInitialFilters(const QVariantMap& filters);
    [[nodiscard]] int current() const { return m_current; }
    void setCurrent(int index);
    [[nodiscard]] const QString& search() const { return m_search; }
    void setSearch(const QString& text);
    [[nodiscard]] QVariantList visibleOptions() const;
    [[nodiscard]] bool searchable() const;
    [[nodiscard]] QVariantMap currentSection() const;
    [[nodiscard]] int resets() const { return m_resets; }

    /** The working set of a section, created empty when missing. */
    Q_INVOKABLE QStringList of(const QString& key);
    [[nodiscard]] const ListFilterMap& values() const { return m_values; }
    /** The navigation's number for a section: its values, or for a range its readable bounds. */
    Q_INVOKABLE int countOf(int index) const;
    Q_INVOKABLE bool isChosen(const QString& key, const QString& value) const;
    /** A tap on an option: a radio section takes exactly it; a check-box section toggles it. */
    Q_INVOKABLE void tapOption(const QString& key, const QString& value);
    Q_INVOKABLE void setChecked(const QString& key, const QString& value, bool checked);
    /** The text of a range field when first shown: what follows "min:" or "max:" in the first such value. */
    Q_INVOKABLE QString rangeText(const QString& key, const QString& bound) const;
    /** A range field changed: its bounds are replaced by the trimmed text (none when empty). */
    Q_INVOKABLE void setRangeText(const QString& key, const QString& bound, const QString& text);
    /** "Reinitialiser": the defaults' copy, every range field emptied. */
    Q_INVOKABLE void reset();
    /** What "Appliquer" hands back: every section's key (empty sets too) and the page's other keys. */
    Q_INVOKABLE QVariantMap result();

Q_SIGNALS:
    void sectionsChanged();
    void changed();

private:
    void ensureKeys();

    QVariantList m_sections;
    ListFilterMap m_values;
    QVariantMap m_defaults;
    int m_current = 0;
    QString m_search;
    int m_resets = 0;
};
