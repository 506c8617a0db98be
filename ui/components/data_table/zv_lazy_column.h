#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class ZvAncestorWatch;

/**
 * A column of rows of different heights, one a model row, that builds the delegates of the rows in view only (and of
 * a margin around them), whether it scrolls inside a page or stands in a scroller of its own. Its height is the rows'
 * height: each row's as measured once built, the mean of the measured ones for the others. A row out of view is
 * destroyed, unless it holds the keyboard focus; the focus arriving in a row out of view scrolls the nearest
 * scroller to it.
 *
 * A delegate is given, when it declares them, `index`, a property per role name of the model, and `entrance`: true
 * the first time a row is built after it was inserted, or when it is in view as the rows are first shown (a row
 * first built by scrolling to it gets false).
 */
class ZvLazyColumn : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
    /** The height of a row before any was measured. */
    Q_PROPERTY(qreal estimatedRowHeight READ estimatedRowHeight WRITE setEstimatedRowHeight NOTIFY estimatedRowHeightChanged)
    /** How far above and below the part in view rows are built, in pixels. */
    Q_PROPERTY(qreal cacheBuffer READ cacheBuffer WRITE setCacheBuffer NOTIFY cacheBufferChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /** The rows with a delegate now. */
    Q_PROPERTY(int builtCount READ builtCount NOTIFY builtCountChanged)

public:
    explicit ZvLazyColumn(QQuickItem* parent = nullptr);
    ~ZvLazyColumn() override;

    [[nodiscard]] QAbstractItemModel* model() const { return m_model; }
    void setModel(QAbstractItemModel* model);
    [[nodiscard]] QQmlComponent* delegate() const { return m_delegate; }
    void setDelegate(QQmlComponent* delegate);
    [[nodiscard]] qreal estimatedRowHeight() const { return m_estimatedRowHeight; }
    void setEstimatedRowHeight(qreal height);
    [[nodiscard]] qreal cacheBuffer() const { return m_cacheBuffer; }
    void setCacheBuffer(qreal buffer);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int builtCount() const;

    /** The delegate of a row, or null while it has none. */
    Q_INVOKABLE QQuickItem* itemAt(int index) const;
    /** The top of a row in the column (the column's height for count). */
    Q_INVOKABLE qreal rowY(int index) const;
    Q_INVOKABLE qreal rowHeight(int index) const;
    /** Where a row dropped at y goes: the first row whose middle is below y, or count. */
    Q_INVOKABLE int dropIndex(qreal y) const;
    /** Scrolls the nearest scroller so that the row shows, and builds it at once. */
    Q_INVOKABLE void positionViewAtIndex(int index);

Q_SIGNALS:
    void modelChanged();
    void delegateChanged();
    void estimatedRowHeightChanged();
    void cacheBufferChanged();
    void countChanged();
    void builtCountChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    struct Row {
        QQuickItem* item = nullptr;
        qreal height = -1; // as drawn; below 0 while never built
        qreal natural = -1; // its implicit height, once its entrance is over
        bool entrance = false;
    };

    void layoutLater();
    void layout();
    [[nodiscard]] qreal heightOf(const Row& row) const;
    [[nodiscard]] qreal extentOf(const Row& row) const;
    [[nodiscard]] qreal meanHeight() const;
    QQuickItem* build(int index);
    void release(Row& row);
    void releaseAll();
    void refreshIndexes(int from);
    void setRoleValues(QObject* item, int index, const QList<int>& roles);
    [[nodiscard]] int rowOfItem(const QQuickItem* item) const;
    [[nodiscard]] bool holdsFocus(const QQuickItem* item) const;
    void focusMoved();
    void scrollToShow(qreal top, qreal bottom);
    void watchWindow(QQuickWindow* window);

    void onReset();
    void onInserted(const QModelIndex& parent, int first, int last);
    void onRemoved(const QModelIndex& parent, int first, int last);
    void onMoved(const QModelIndex& parent, int first, int last, const QModelIndex& destination, int row);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QPointer<QAbstractItemModel> m_model;
    QPointer<QQmlComponent> m_delegate;
    QList<QMetaObject::Connection> m_modelConnections;
    QMetaObject::Connection m_focusConnection;
    QHash<int, QByteArray> m_roleNames;
    QList<Row> m_rows;
    ZvAncestorWatch* m_ancestors;
    qreal m_estimatedRowHeight = 56;
    qreal m_cacheBuffer = 320;
    qreal m_measuredSum = 0;
    int m_measuredCount = 0;
    int m_lastBuilt = 0;
    // Rows present when the rows are first shown play their entrance if they are in view then.
    bool m_firstShow = true;
    bool m_laying = false;
};
