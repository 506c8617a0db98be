#pragma once

#include "sidebar_tree.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/**
 * The sidebar's navigation list as rows for a view: each top-level node, a divider between the
 * top nodes and the sections (full tree with both), then one row per section carrying its nodes.
 * Follows its tree: a rebuild of the same shape updates the rows in place, another shape resets.
 */
class SidebarNavModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SidebarTreeController* tree READ tree WRITE setTree NOTIFY treeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        KindRole = Qt::UserRole, // "node", "divider" or "section"
        KeyRole, // the node's slug, the section's key, "__divider__"
        NodeRole, // SidebarNode (node rows)
        SectionRole, // SidebarSection (section rows)
    };
    Q_ENUM(Role)

    explicit SidebarNavModel(QObject* parent = nullptr);

    [[nodiscard]] SidebarTreeController* tree() const { return m_tree; }
    void setTree(SidebarTreeController* tree);
    [[nodiscard]] int count() const { return int(m_rows.size()); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /** The rows of a built sidebar model, in display order. */
    struct Row {
        QString kind;
        QString key;
        SidebarNode node;
        SidebarSection section;
        friend bool operator==(const Row& a, const Row& b) = default;
    };
    [[nodiscard]] static QList<Row> rowsOf(const SidebarModel& model);

Q_SIGNALS:
    void treeChanged();
    void countChanged();

private:
    void rebuild();

    QPointer<SidebarTreeController> m_tree;
    QList<Row> m_rows;
};

/**
 * The sidebar view's own state: the groups opened and closed by hand (kept while the sidebar
 * lives, never stored), and the flyout shown beside a collapsed sidebar with its hide delay.
 */
class SidebarViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** Raised whenever a group is opened or closed by hand, so bindings on isOpen() re-run. */
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    /** The slug of the node whose flyout is shown; empty when none. */
    Q_PROPERTY(QString flyoutSlug READ flyoutSlug NOTIFY flyoutChanged)
    /** Whether the pointer is over the flyout menu (kept shown past the hide delay). */
    Q_PROPERTY(bool pointerOverMenu READ pointerOverMenu WRITE setPointerOverMenu NOTIFY pointerOverMenuChanged)
    /** The delay before a flyout goes once the pointer left its row or menu, in ms. */
    Q_PROPERTY(int hideDelay READ hideDelay CONSTANT)

public:
    static constexpr int hideDelayMs = 160;

    explicit SidebarViewState(QObject* parent = nullptr);

    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] const QString& flyoutSlug() const { return m_flyoutSlug; }
    [[nodiscard]] bool pointerOverMenu() const { return m_pointerOverMenu; }
    void setPointerOverMenu(bool over);
    [[nodiscard]] int hideDelay() const { return hideDelayMs; }

    /** Closed by hand: closed; else opened by hand: open; else open exactly when active. */
    Q_INVOKABLE [[nodiscard]] bool isOpen(const QString& slug, bool active) const;
    /** Moves the group to the other hand-set: an open group becomes closed by hand, a closed one opened. */
    Q_INVOKABLE void toggle(const QString& slug, bool active);

    /** Cancels the hide delay; answers false when the flyout shown already belongs to the slug. */
    Q_INVOKABLE bool beginFlyout(const QString& slug);
    /** Cancels any pending hide and starts the delay; when it ends off the menu, the flyout goes. */
    Q_INVOKABLE void scheduleHide();
    Q_INVOKABLE void removeFlyout();

    /** Top of a group's flyout menu: the row's top less 8, kept in [8, window height − 420]; 8 in windows under 428. */
    Q_INVOKABLE [[nodiscard]] static qreal flyoutMenuTop(qreal rowTop, qreal windowHeight);
    /** Top of an entry's flyout label: centred on the row for a 34-high bubble. */
    Q_INVOKABLE [[nodiscard]] static qreal flyoutLabelTop(qreal rowTop, qreal rowHeight);

Q_SIGNALS:
    void revisionChanged();
    void flyoutChanged();
    void pointerOverMenuChanged();

private:
    QSet<QString> m_openedByHand;
    QSet<QString> m_closedByHand;
    int m_revision = 0;
    QString m_flyoutSlug;
    bool m_pointerOverMenu = false;
    QTimer m_hideTimer;
};
