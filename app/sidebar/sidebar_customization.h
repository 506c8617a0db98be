#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

/** How one sidebar entry was customised by the user: hidden, renamed, re-iconed, recoloured, reordered, moved. */
struct SidebarItemCustomization {
    Q_GADGET
    Q_PROPERTY(bool hidden MEMBER hidden)
    Q_PROPERTY(bool hiddenBySection MEMBER hiddenBySection)
    Q_PROPERTY(QVariant label READ labelValue)
    Q_PROPERTY(QVariant icon READ iconValue)
    Q_PROPERTY(QVariant color READ colorValue)
    Q_PROPERTY(QVariant order READ orderValue)
    Q_PROPERTY(QVariant sectionKey READ sectionKeyValue)

public:
    bool hidden = false;
    bool hiddenBySection = false;
    std::optional<QString> label;
    std::optional<QString> icon; // icon class string
    std::optional<QString> color; // colour text
    std::optional<int> order;
    std::optional<QString> sectionKey; // standard key or "custom_<id>"; none: the default section

    /**
     * The changes of copyWith: a field left out (the outer optional empty) keeps its value; a
     * field given as none (an empty inner optional) is cleared. The two flags are never cleared.
     */
    struct Changes {
        std::optional<bool> hidden {};
        std::optional<bool> hiddenBySection {};
        std::optional<std::optional<QString>> label {};
        std::optional<std::optional<QString>> icon {};
        std::optional<std::optional<QString>> color {};
        std::optional<std::optional<int>> order {};
        std::optional<std::optional<QString>> sectionKey {};
    };

    [[nodiscard]] SidebarItemCustomization copyWith(const Changes& changes) const;
    [[nodiscard]] SidebarItemCustomization copyWith() const { return *this; }
    /** Both flags false and none of the five optional fields set. */
    [[nodiscard]] bool isEmpty() const;

    [[nodiscard]] QVariant labelValue() const;
    [[nodiscard]] QVariant iconValue() const;
    [[nodiscard]] QVariant colorValue() const;
    [[nodiscard]] QVariant orderValue() const;
    [[nodiscard]] QVariant sectionKeyValue() const;

    friend bool operator==(const SidebarItemCustomization& a, const SidebarItemCustomization& b) = default;
};

[[nodiscard]] size_t qHash(const SidebarItemCustomization& item, size_t seed = 0);

/** A sidebar section created by the user; its key is "custom_" followed by its id. */
struct SidebarCustomSection {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString key READ key)

public:
    int id = 0;
    QString name;
    std::optional<QString> icon; // icon class string
    std::optional<QString> color; // colour text
    int position = 0;

    [[nodiscard]] QString key() const;
    friend bool operator==(const SidebarCustomSection& a, const SidebarCustomSection& b) = default;
};

/** The user's whole sidebar customisation: item customisations by slug, custom sections and backend ids. Immutable value. */
class SidebarCustomization {
public:
    SidebarCustomization() = default;
    SidebarCustomization(QMap<QString, SidebarItemCustomization> items, QList<SidebarCustomSection> sections, QMap<QString, int> ids = {});

    [[nodiscard]] const QMap<QString, SidebarItemCustomization>& items() const { return m_items; }
    [[nodiscard]] const QList<SidebarCustomSection>& sections() const { return m_sections; }
    [[nodiscard]] const QMap<QString, int>& ids() const { return m_ids; }

    /** The slug's item customisation, else the default one. */
    [[nodiscard]] SidebarItemCustomization item(const QString& slug) const;
    /** The first custom section in stored order whose key is the given one. */
    [[nodiscard]] std::optional<SidebarCustomSection> section(const QString& key) const;
    /** The custom sections by ascending position (ties keep stored order). */
    [[nodiscard]] QList<SidebarCustomSection> sortedSections() const;
    /** The entry's backend id: from ids(), else from the built-in table, else none. */
    [[nodiscard]] std::optional<int> idOf(const QString& slug) const;

    /** A copy in which the slug maps to the item customisation, or is removed when that one is empty. */
    [[nodiscard]] SidebarCustomization withItem(const QString& slug, const SidebarItemCustomization& item) const;
    [[nodiscard]] SidebarCustomization withSections(QList<SidebarCustomSection> sections) const;

    /** The built-in table of the entries' backend identifiers. */
    [[nodiscard]] static const QHash<QString, int>& builtInIds();

    friend bool operator==(const SidebarCustomization& a, const SidebarCustomization& b) = default;

private:
    QMap<QString, SidebarItemCustomization> m_items;
    QList<SidebarCustomSection> m_sections;
    QMap<QString, int> m_ids;
};

/** One row of the sidebar editor. */
struct SidebarEditorItem {
    Q_GADGET
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString defaultLabel MEMBER defaultLabel)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QVariant color READ colorValue)
    Q_PROPERTY(bool hidden MEMBER hidden)
    Q_PROPERTY(QVariant defaultSection READ defaultSectionValue)
    Q_PROPERTY(bool lockIcon MEMBER lockIcon)
    Q_PROPERTY(bool lockColor MEMBER lockColor)
    Q_PROPERTY(bool lockLabel MEMBER lockLabel)
    Q_PROPERTY(bool lockSection MEMBER lockSection)
    Q_PROPERTY(bool lockHide MEMBER lockHide)
    Q_PROPERTY(bool shortcut MEMBER shortcut)

public:
    QString slug;
    QString label;
    QString defaultLabel;
    QString icon;
    std::optional<QString> color;
    bool hidden = false;
    std::optional<QString> defaultSection;
    bool lockIcon = false;
    bool lockColor = false;
    bool lockLabel = false;
    bool lockSection = false;
    bool lockHide = false;
    bool shortcut = false;

    [[nodiscard]] QVariant colorValue() const;
    [[nodiscard]] QVariant defaultSectionValue() const;
};

/** One section of the sidebar editor: the top list, a standard section or a custom section. */
struct SidebarEditorSection {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(bool custom MEMBER custom)
    Q_PROPERTY(QVariantList items READ itemList)
    Q_PROPERTY(bool allHidden READ allHidden)
    Q_PROPERTY(bool hasLockedItem READ hasLockedItem)
    Q_PROPERTY(bool isTop READ isTop)

public:
    QString key;
    QString label;
    QList<SidebarEditorItem> items;
    bool custom = false;

    /** For a custom section, the integer after "custom_"; none when it is not one or for other sections. */
    [[nodiscard]] std::optional<int> customId() const;
    /** At least one item, and every item hidden or hide-locked. */
    [[nodiscard]] bool allHidden() const;
    [[nodiscard]] bool hasLockedItem() const;
    [[nodiscard]] bool isTop() const { return key == QLatin1String("__top__"); }
    [[nodiscard]] QVariantList itemList() const;
};
