#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

#include <optional>

class QEvent;

/**
 * One press, one action, for every window of the application: a press that comes within the platform's double-click
 * interval of a press that started an action starts nothing. It does not reach the control pressed first, nor the one
 * that took its place (register → cancel), nor the backdrop or buttons of the dialog the first press opened.
 *
 * The gate watches the presses as they reach a window (mouse buttons, a touch's start, and the keys that press: Enter,
 * Return, Space and Ctrl or Meta combinations outside a text field, and shortcuts with Ctrl, Meta or Enter) and
 * remembers the last; text typed since forgets it.
 * What starts an action tells it, through actionStarted(): a page's write, a backend write request, an overlay that
 * opens or ends, a navigation. That marks the last press as one that started an action, and the presses of the same
 * kind (pointer or key) that follow it within the interval are dropped with their release, until a press of the other
 * kind. Pointer presses are timed by the platform's own event times, key presses by the wall clock (or the time a test
 * sets). Installed on the application as it starts.
 */
class ZvPressGate : public QObject {
    Q_OBJECT

public:
    /** The application's gate, installed on the application (made at its start); null without a GUI application. */
    static ZvPressGate* instance();
    /** Something that may follow from the last press started: the presses within the interval after it are dropped. */
    static void actionStarted();

    /** The interval: the platform's double-click interval. */
    [[nodiscard]] static int interval();
    /** How many presses the gate dropped since it was made (tests). */
    [[nodiscard]] int dropped() const { return m_dropped; }
    /** Whether the last press let through started an action (tests). */
    [[nodiscard]] bool lastPressStarted() const;
    /**
     * Tests: the wall clock's time in ms held at `ms` until set again (none: the clock runs), so that the keys' spacing is
     * the test's and not the machine's pace.
     */
    void setTime(std::optional<qint64> ms);
    /** The wall clock's time in ms, or the time a test set. */
    [[nodiscard]] qint64 now() const;
    /** What the gate holds, as one line (tests: a press it dropped that it should not have). */
    [[nodiscard]] QString describe() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ZvPressGate(QObject* parent);
    enum class Source { None, Pointer, Key };

    void arm();
    [[nodiscard]] bool pointerGated(quint64 timestamp) const;
    [[nodiscard]] bool keyGated() const;
    bool drop();
    /** A press let through, of that kind (a pointer's at the platform's `timestamp`). */
    void pressedBy(Source source, quint64 timestamp = 0);

    QElapsedTimer m_clock; // the keys' time
    std::optional<qint64> m_setTime; // a test's time in place of the clock's
    Source m_lastSource = Source::None;
    std::optional<quint64> m_lastPointer; // the platform's time of the last pointer press let through
    qint64 m_lastKey = 0; // the clock's time of the last key press let through
    qint64 m_lastPressWall = 0; // the clock's time of the last press let through, of either kind
    std::optional<quint64> m_pointerArmed; // the pointer press that started an action
    std::optional<qint64> m_keyArmed;
    QSet<int> m_heldButtons; // buttons whose press was dropped: their release goes too
    QSet<int> m_heldKeys;
    bool m_heldTouch = false;
    int m_dropped = 0;
};
