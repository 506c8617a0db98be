#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

/** Whether the platform asks for reduced motion; animated kit components then show their end state at once. */
class ZvMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced WRITE setReduced NOTIFY reducedChanged)

public:
    // Not default-constructible: Qt 6.4 would build a second instance for QML instead of calling create().
    explicit ZvMotion(QObject* parent);
    [[nodiscard]] static ZvMotion* instance();
    static ZvMotion* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);
    /** Whether some of the item lies in its window's area and inside every clipping ancestor (a scrolled view's
     *  viewport); an item not in a window yet counts as in view. An entrance animation out of view shows its end. */
    Q_INVOKABLE static bool inView(QQuickItem* item);

Q_SIGNALS:
    void reducedChanged();

private:
    bool m_reduced = false;
};

/**
 * A number that animates toward its target along the ease-out cubic curve: from the start value
 * at first, then from the value shown at the moment the target changes. Zero duration under
 * reduced motion, and when the item it belongs to is out of its window's view at that moment.
 */
class ZvAnimatedNumber : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(qreal startValue READ startValue WRITE setStartValue NOTIFY startValueChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
    /** The value, or the target itself once within 1e-9 of it. */
    Q_PROPERTY(qreal shownValue READ shownValue NOTIFY valueChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    explicit ZvAnimatedNumber(QObject* parent = nullptr);

    [[nodiscard]] qreal target() const { return m_target; }
    void setTarget(qreal target);
    [[nodiscard]] qreal startValue() const { return m_start; }
    void setStartValue(qreal value);
    [[nodiscard]] int duration() const { return m_duration; }
    void setDuration(int ms);
    [[nodiscard]] qreal value() const { return m_value; }
    [[nodiscard]] qreal shownValue() const;
    [[nodiscard]] bool running() const { return m_animation.state() == QAbstractAnimation::Running; }

Q_SIGNALS:
    void targetChanged();
    void startValueChanged();
    void durationChanged();
    void valueChanged();
    void runningChanged();

private:
    void animateTo(qreal from, qreal to);
    void setValue(qreal value);

    QVariantAnimation m_animation;
    qreal m_target = 0;
    qreal m_start = 0;
    qreal m_value = 0;
    int m_duration = 800;
    bool m_started = false;
};

class ZvRevealAttached;

/**
 * The clock of the entrance animation ZvReveal: after the delay (while still alive) it runs once
 * over the duration; progress is that run seen through the ease-out cubic curve. Under reduced
 * motion it is at its end at once.
 */
class ZvRevealBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ZvRevealAttached)
    Q_PROPERTY(int delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)

public:
    explicit ZvRevealBase(QQuickItem* parent = nullptr);

    [[nodiscard]] int delay() const { return m_delay; }
    void setDelay(int ms);
    [[nodiscard]] int duration() const { return m_duration; }
    void setDuration(int ms);
    [[nodiscard]] qreal progress() const { return m_progress; }
    [[nodiscard]] bool started() const { return m_started; }

    /** The delay of item index in a staggered list: index × step milliseconds. */
    [[nodiscard]] static int stagger(int index, int stepMs = 40);

    static ZvRevealAttached* qmlAttachedProperties(QObject* object);

Q_SIGNALS:
    void delayChanged();
    void durationChanged();
    void progressChanged();
    void startedChanged();

private:
    void schedule();
    void start();
    void setProgress(qreal progress);

    QTimer m_delayTimer;
    QVariantAnimation m_animation;
    int m_delay = 0;
    int m_duration = 400;
    qreal m_progress = 0;
    bool m_started = false;
};

/** What QML reaches as ZvReveal.stagger(index, stepMs). */
class ZvRevealAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    Q_INVOKABLE static int stagger(int index, int stepMs = 40) { return ZvRevealBase::stagger(index, stepMs); }
};
