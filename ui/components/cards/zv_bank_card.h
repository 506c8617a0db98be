#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/** The bank cards' colours, share bar and grid. */
class ZvBankCardStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /** The card's colour: indigo for the highlighted card, else the bank's colour. */
    Q_INVOKABLE static QColor accent(bool highlighted, const QColor& colour);
    /** Light red for a balance below 0, else white. */
    Q_INVOKABLE static QColor balanceColor(double balance);
    /** The share clamped to 0 to 100. */
    Q_INVOKABLE static double clampShare(double share);
    /** The share rounded to the nearest whole number, halves away from zero. */
    Q_INVOKABLE static int roundShare(double share);
    /** 4 cards per row from 710 wide, else 2. */
    Q_INVOKABLE static int perRow(qreal width);
    /** The rows the cards need. */
    Q_INVOKABLE static int rowCount(int cards, qreal width);
};

/**
 * The clock of a bank card's drifting light: from the phase (0 to 1) it runs to 1 and back to 0
 * over 9 s each way, without end, while running; eased is the value through the in-out curve.
 * The light moves some 5 px a second, so the clock steps every 100 ms rather than at every frame.
 */
class ZvDriftClock : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(qreal phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)
    Q_PROPERTY(qreal eased READ eased NOTIFY valueChanged)

public:
    explicit ZvDriftClock(QObject* parent = nullptr);

    [[nodiscard]] qreal phase() const { return m_phase; }
    void setPhase(qreal phase);
    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] static int duration() { return 9000; }
    /** The time between two steps of the value, in ms. */
    static constexpr int stepMs = 100;
    [[nodiscard]] qreal value() const { return m_value; }
    [[nodiscard]] qreal eased() const;

    /** The value after the elapsed time from the phase, going forwards first. */
    [[nodiscard]] static qreal valueAt(qreal phase, qint64 elapsedMs);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void phaseChanged();
    void runningChanged();
    void valueChanged();

private:
    void apply();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qreal m_phase = 0;
    qreal m_value = 0;
    bool m_running = true;
    bool m_complete = false;
};
