#pragma once

#include <QBasicTimer>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QVariantAnimation;

/**
 * The box of a table cell that takes part in the rows' staggered entrance (OpsRevealCell): it makes the content
 * component itself, as wide as the box, and fades itself in, a pure fade of 160 ms after 15 ms per row index (at most
 * 150 ms), eased out (at once under reduced motion). The entrance belongs to the reveal key (a list's load counter)
 * and the index: while they stay the content and its entrance stay; when either changes the content is made anew and
 * fades in again. Its implicit size is the content's implicit width and height.
 */
class ZvRevealCell : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // No other properties: the content's bindings see those of the cell's component root.
    Q_PROPERTY(int revealKey READ revealKey WRITE setRevealKey NOTIFY revealKeyChanged)
    Q_PROPERTY(int revealIndex READ revealIndex WRITE setRevealIndex NOTIFY revealIndexChanged)
    Q_PROPERTY(QQmlComponent* content READ content WRITE setContent NOTIFY contentChanged)

public:
    explicit ZvRevealCell(QQuickItem* parent = nullptr);
    ~ZvRevealCell() override;

    [[nodiscard]] int revealKey() const { return m_revealKey; }
    void setRevealKey(int key);
    [[nodiscard]] int revealIndex() const { return m_revealIndex; }
    void setRevealIndex(int index);
    [[nodiscard]] QQmlComponent* content() const { return m_component; }
    void setContent(QQmlComponent* component);

    /** The fade's length in ms. */
    static constexpr int kDuration = 160;

Q_SIGNALS:
    void revealKeyChanged();
    void revealIndexChanged();
    void contentChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void replay();
    void makeContent();
    void dropContent();
    void fit();
    void schedule(int generation);
    void startFade();
    void stopFade();

    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_object;
    QPointer<QQuickItem> m_item;
    int m_revealKey = 0;
    int m_revealIndex = 0;
    // Counts the replays: a schedule queued for an earlier one is dropped.
    int m_generation = 0;
    QBasicTimer m_delay;
    // Only while the fade runs.
    QVariantAnimation* m_fade = nullptr;
};
