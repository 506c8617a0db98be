#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/**
 * The quiet delay of a search bar: push() (re)starts the wait with the newest text, and settled is
 * told that text once no newer push came for the delay. A zero delay still reports on a later turn
 * of the event loop, never within the push. cancel() and destruction drop a pending report.
 */
class ZvSearchDebounce : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /** Milliseconds; below 0 counts as 0. */
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(bool pending READ isPending NOTIFY pendingChanged)

public:
    explicit ZvSearchDebounce(QObject* parent = nullptr);

    [[nodiscard]] int delay() const { return m_delay; }
    void setDelay(int delay);
    [[nodiscard]] bool isPending() const { return m_timer.isActive(); }

    Q_INVOKABLE void push(const QString& text);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void delayChanged();
    void pendingChanged();
    void settled(const QString& text);

private:
    QTimer m_timer;
    QString m_text;
    int m_delay = 300;
};

/** How a search bar is drawn in one state. */
struct ZvSearchBarLook {
    Q_GADGET
    QML_VALUE_TYPE(zvSearchBarLook)
    Q_PROPERTY(QColor fill MEMBER fill)
    Q_PROPERTY(QColor border MEMBER border)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth)
    Q_PROPERTY(bool shadow MEMBER shadow)

public:
    QColor fill;
    QColor border;
    qreal borderWidth = 1;
    bool shadow = false;
};

/** The search bar's looks, for QML (ZvSearchBarStyle.look(focused, flat, isDark)). */
class ZvSearchBarStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** Accent border while focused; a flat bar is grey until it has the focus; a shadow only in the light set and not flat. */
    Q_INVOKABLE static ZvSearchBarLook look(bool focused, bool flat, bool isDark);
};
