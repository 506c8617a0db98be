#pragma once

#include <QLatin1StringView>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class Prefs;

/** The user's shell preferences: the sidebar expanded or reduced, its collapsed sections, and this run's dismissed notice. */
class ShellPreferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool sidebarExpanded READ sidebarExpanded NOTIFY sidebarExpandedChanged)
    Q_PROPERTY(QStringList collapsedSections READ collapsedSectionList NOTIFY collapsedSectionsChanged)
    Q_PROPERTY(bool noticeDismissed READ noticeDismissed NOTIFY noticeDismissedChanged)

public:
    static constexpr QLatin1StringView sidebarExpandedKey { "orvantis_sidebar_tablet_expanded" };
    static constexpr QLatin1StringView sidebarSectionsKey { "orvantis_sidebar_sections" };

    explicit ShellPreferences(QObject* parent = nullptr);

    /** Reads the stored values from the store, which later toggles write to; before, toggles last this run only. */
    void load(Prefs* prefs);

    Q_INVOKABLE void toggleSidebar();
    Q_INVOKABLE void toggleSection(const QString& key);
    Q_INVOKABLE void dismissNotice();

    [[nodiscard]] bool sidebarExpanded() const { return m_sidebarExpanded; }
    [[nodiscard]] const QSet<QString>& collapsedSections() const { return m_collapsedSections; }
    /** The collapsed sections' keys, sorted. */
    [[nodiscard]] QStringList collapsedSectionList() const;
    [[nodiscard]] bool noticeDismissed() const { return m_noticeDismissed; }

Q_SIGNALS:
    void sidebarExpandedChanged();
    void collapsedSectionsChanged();
    void noticeDismissedChanged();

private:
    Prefs* m_prefs = nullptr;
    bool m_sidebarExpanded = true;
    bool m_noticeDismissed = false;
    QSet<QString> m_collapsedSections;
};
