#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <chrono>
#include <optional>

/**
 * Where the parts of the screen that tours point at are, by target id. Wrappers (ZvDemoTarget)
 * register the item they show; several items may carry one id, the latest registered that is laid
 * out wins. One registry for the application; all members are static.
 */
class DemoTargetRegistry {
public:
    static void registerTarget(const QString& id, QQuickItem* key);
    static void unregisterTarget(const QString& id, QQuickItem* key);

    /** The most recently registered item of the id that is in a window, visible and has a size. */
    [[nodiscard]] static QQuickItem* contextOf(const QString& id);
    /** That item's box in global screen coordinates; none below 2 logical pixels wide or high. */
    [[nodiscard]] static std::optional<QRectF> rectOf(const QString& id);
    /** The first id of the list that has a rectangle. */
    [[nodiscard]] static std::optional<QString> firstMounted(const QStringList& ids);

    /** Yes as soon as the id has a rectangle (checked at once, then every poll interval), no after the timeout. */
    static QCoro::Task<bool> waitFor(QString id, std::chrono::milliseconds timeout);
    /** Like waitFor over any id of the list; no at once for an empty list. */
    static QCoro::Task<bool> waitForAny(QStringList ids, std::chrono::milliseconds timeout);

    /** Scrolls every flickable around the id's item so that it is centred, animated; nothing when absent. */
    static QCoro::Task<> ensureVisible(QString id);

    /** The pause between two checks of a wait (100 ms; tests shorten it). */
    static void setPollInterval(std::chrono::milliseconds interval) { s_pollInterval = interval; }
    [[nodiscard]] static std::chrono::milliseconds pollInterval() { return s_pollInterval; }
    /** The number of registrations of the id (tests and diagnostics). */
    [[nodiscard]] static qsizetype registrationCount(const QString& id);

private:
    static QHash<QString, QList<QPointer<QQuickItem>>>& keys();
    static inline std::chrono::milliseconds s_pollInterval { 100 };
};

/**
 * Marks the part of a page a tour may spotlight: registers itself under `targetId` while it lives,
 * and follows a change of the id. It draws its children unchanged and takes the implicit size of
 * its first child, so that it can wrap content without changing the layout.
 */
class ZvDemoTarget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString targetId READ targetId WRITE setTargetId NOTIFY targetIdChanged)
public:
    explicit ZvDemoTarget(QQuickItem* parent = nullptr);
    ~ZvDemoTarget() override;

    [[nodiscard]] QString targetId() const { return m_targetId; }
    void setTargetId(const QString& id);

Q_SIGNALS:
    void targetIdChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void followChild();

    QString m_targetId;
    QPointer<QQuickItem> m_child;
    QMetaObject::Connection m_widthLink;
    QMetaObject::Connection m_heightLink;
};
