/*
 * Keeps the sidebar's layout in memory and writes each toggle through to the store given to
 * load(). A change is made in the field before its signal is emitted, so listeners read the new
 * value. The dismissed notice is never stored.
 */
#include "app/shell/shell_preferences.h"

#include "core/platform/prefs.h"

using namespace Qt::StringLiterals;

ShellPreferences::ShellPreferences(QObject* parent)
    : QObject(parent)
{
}

void ShellPreferences::load(Prefs* prefs)
{
    m_prefs = prefs;
    // A null store keeps the present values and stops later toggles from being written.
    if (!m_prefs)
        return;
    // A missing value counts as expanded; only "0" reduces the sidebar.
    const bool expanded = m_prefs->getString(QString(sidebarExpandedKey)).value_or(u"1"_s) != "0"_L1;
    const QStringList sections = m_prefs->getStringList(QString(sidebarSectionsKey)).value_or(QStringList());
    const QSet<QString> collapsed(sections.begin(), sections.end());
    if (expanded != m_sidebarExpanded) {
        m_sidebarExpanded = expanded;
        Q_EMIT sidebarExpandedChanged();
    }
    if (collapsed != m_collapsedSections) {
        m_collapsedSections = collapsed;
        Q_EMIT collapsedSectionsChanged();
    }
}

void ShellPreferences::toggleSidebar()
{
    m_sidebarExpanded = !m_sidebarExpanded;
    if (m_prefs)
        m_prefs->setString(QString(sidebarExpandedKey), m_sidebarExpanded ? u"1"_s : u"0"_s);
    Q_EMIT sidebarExpandedChanged();
}

void ShellPreferences::toggleSection(const QString& key)
{
    // remove() returns false for an absent key, which makes this a toggle.
    if (!m_collapsedSections.remove(key))
        m_collapsedSections.insert(key);
    if (m_prefs)
        m_prefs->setStringList(QString(sidebarSectionsKey), collapsedSectionList());
    Q_EMIT collapsedSectionsChanged();
}

void ShellPreferences::dismissNotice()
{
    if (m_noticeDismissed)
        return;
    m_noticeDismissed = true;
    Q_EMIT noticeDismissedChanged();
}

QStringList ShellPreferences::collapsedSectionList() const
{
    QStringList keys(m_collapsedSections.begin(), m_collapsedSections.end());
    // A QSet has no fixed order, so sorting keeps the stored and published lists stable.
    keys.sort();
    return keys;
}

#include "moc_shell_preferences.cpp"
