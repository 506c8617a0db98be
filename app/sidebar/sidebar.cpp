/*
 * Flattens the sidebar tree into list rows and keeps the view's open groups and flyout. Each
 * change of the tree runs rebuild(), which compares fresh rows with the old ones to choose between
 * updating in place and a full reset. The view state is independent of the model: hand-made
 * choices override the active flag, and one timer decides when the flyout goes.
 */
#include "sidebar.h"

#include <algorithm>

using namespace Qt::StringLiterals;

SidebarNavModel::SidebarNavModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void SidebarNavModel::setTree(SidebarTreeController* tree)
{
    if (m_tree == tree)
        return;
    if (m_tree)
        disconnect(m_tree, nullptr, this, nullptr);
    m_tree = tree;
    if (m_tree)
        connect(m_tree, &SidebarTreeController::changed, this, &SidebarNavModel::rebuild);
    rebuild();
    Q_EMIT treeChanged();
}

QList<SidebarNavModel::Row> SidebarNavModel::rowsOf(const SidebarModel& model)
{
    QList<Row> rows;
    for (const SidebarNode& node : model.topNodes)
        rows.append({ u"node"_s, node.slug, node, {} });
    // With 3 top nodes and 2 sections the list has 6 rows, the divider being the fourth; a
    // simplified model has 5.
    if (!model.simplified && !model.topNodes.isEmpty() && !model.sections.isEmpty())
        rows.append({ u"divider"_s, u"__divider__"_s, {}, {} });
    for (const SidebarSection& section : model.sections)
        rows.append({ u"section"_s, section.key, {}, section });
    return rows;
}

void SidebarNavModel::rebuild()
{
    QList<Row> rows = m_tree ? rowsOf(m_tree->model()) : QList<Row> {};
    // The shape is the sequence of kinds and keys, so two nodes changing places count as another
    // shape. Sizes are compared first because this form of std::equal() reads as many old rows as
    // there are new ones.
    const bool sameShape = rows.size() == m_rows.size()
        && std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(), [](const Row& a, const Row& b) { return a.kind == b.kind && a.key == b.key; });
    if (sameShape) {
        // Same rows: only what changed is told, so the views keep their delegates.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i) == m_rows.at(i))
                continue;
            m_rows[i] = rows.at(i);
            const QModelIndex at = index(int(i));
            // Kind and key are equal by the shape test, so only the other two roles can differ.
            Q_EMIT dataChanged(at, at, { NodeRole, SectionRole });
        }
        return;
    }
    const qsizetype before = m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (before != m_rows.size())
        Q_EMIT countChanged();
}

int SidebarNavModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SidebarNavModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind;
    case Qt::DisplayRole:
    case KeyRole:
        return row.key;
    case NodeRole:
        return QVariant::fromValue(row.node);
    case SectionRole:
        return QVariant::fromValue(row.section);
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarNavModel::roleNames() const
{
    return { { KindRole, "kind" }, { KeyRole, "key" }, { NodeRole, "node" }, { SectionRole, "section" } };
}

SidebarViewState::SidebarViewState(QObject* parent)
    : QObject(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(hideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, [this] {
        // With the pointer over the menu the timer ends without effect and is not started again
        // here; scheduleHide() has to be called once the pointer leaves.
        if (!m_pointerOverMenu)
            removeFlyout();
    });
}

void SidebarViewState::setPointerOverMenu(bool over)
{
    if (m_pointerOverMenu == over)
        return;
    m_pointerOverMenu = over;
    Q_EMIT pointerOverMenuChanged();
}

bool SidebarViewState::isOpen(const QString& slug, bool active) const
{
    if (m_closedByHand.contains(slug))
        return false;
    if (m_openedByHand.contains(slug))
        return true;
    return active;
}

void SidebarViewState::toggle(const QString& slug, bool active)
{
    // A slug is kept in at most one of the two sets. Closing an active group holds it closed, and
    // the next toggle holds it open even when inactive; it no longer follows the active flag.
    if (isOpen(slug, active)) {
        m_openedByHand.remove(slug);
        m_closedByHand.insert(slug);
    } else {
        m_closedByHand.remove(slug);
        m_openedByHand.insert(slug);
    }
    ++m_revision;
    Q_EMIT revisionChanged();
}

bool SidebarViewState::beginFlyout(const QString& slug)
{
    m_hideTimer.stop();
    if (!m_flyoutSlug.isEmpty() && m_flyoutSlug == slug)
        return false;
    removeFlyout();
    m_flyoutSlug = slug;
    Q_EMIT flyoutChanged();
    return true;
}

void SidebarViewState::scheduleHide()
{
    m_hideTimer.start();
}

void SidebarViewState::removeFlyout()
{
    m_hideTimer.stop();
    // Reset even when no flyout is shown, so an old hover cannot keep the next flyout open.
    setPointerOverMenu(false);
    if (m_flyoutSlug.isEmpty())
        return;
    m_flyoutSlug.clear();
    Q_EMIT flyoutChanged();
}

qreal SidebarViewState::flyoutMenuTop(qreal rowTop, qreal windowHeight)
{
    // From 428 up the upper bound is at least 8, as std::clamp() requires. In a window of 800, a
    // row at 500 gives 492, cut to 380.
    if (windowHeight < 428)
        return 8;
    return std::clamp(rowTop - 8, 8.0, windowHeight - 420);
}

qreal SidebarViewState::flyoutLabelTop(qreal rowTop, qreal rowHeight)
{
    return rowTop + rowHeight / 2 - 17;
}

#include "moc_sidebar.cpp"
