#include "zv_press_gate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTouchEvent>

namespace {

/** Whether the focus is in a text field (`multiLine`: one that takes new lines). */
bool focusInText(bool multiLine)
{
    QObject* focus = QGuiApplication::focusObject();
    return focus && (focus->inherits("QQuickTextEdit") || (!multiLine && focus->inherits("QQuickTextInput")));
}

/**
 * Whether Enter and Return type a new line where the focus is: in a multi-line editor, unless it says that they submit
 * (a one-line field built on one, through its `returnSubmits` property).
 */
bool returnTypes()
{
    QObject* focus = QGuiApplication::focusObject();
    return focus && focus->inherits("QQuickTextEdit") && !focus->property("returnSubmits").toBool();
}

/**
 * Whether a key press presses what has the focus rather than edits text: Enter and Return (but a new line in a
 * multi-line field), Space outside a text field, a form's send keys (Ctrl+Enter, Ctrl+S) wherever the focus is, and the
 * other Ctrl or Meta combinations outside a text field (there they select, copy and undo).
 */
bool pressingKey(const QKeyEvent* key)
{
    const int code = key->key();
    if (code == Qt::Key_Control || code == Qt::Key_Meta || code == Qt::Key_Shift || code == Qt::Key_Alt || code == Qt::Key_AltGr)
        return false;
    const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return enter || key->matches(QKeySequence::Save) || !focusInText(false);
    if (enter)
        return !returnTypes();
    if (code == Qt::Key_Space)
        return !focusInText(false);
    return false;
}

/** Whether a shortcut presses (Ctrl+S, Ctrl+Enter, Enter) rather than leaves (Escape) or moves. */
bool pressingShortcut(const QKeySequence& sequence)
{
    if (sequence.isEmpty())
        return false;
    const QKeyCombination first = sequence[0];
    return (first.keyboardModifiers() & (Qt::ControlModifier | Qt::MetaModifier)) || first.key() == Qt::Key_Return || first.key() == Qt::Key_Enter;
}

/** The gate watches from the application's start, so that the first press is known when an action follows it. */
void installPressGate()
{
    (void)ZvPressGate::instance();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installPressGate)

ZvPressGate::ZvPressGate(QObject* parent)
    : QObject(parent)
{
    m_clock.start();
}

ZvPressGate* ZvPressGate::instance()
{
    static QPointer<ZvPressGate> gate;
    if (!gate && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        gate = new ZvPressGate(qApp);
        qApp->installEventFilter(gate);
    }
    return gate;
}

qint64 ZvPressGate::now() const
{
    return m_setTime ? *m_setTime : m_clock.elapsed();
}

QString ZvPressGate::describe() const
{
    const auto text = [](const auto& value) { return value ? QString::number(*value) : QStringLiteral("none"); };
    const char* source = m_lastSource == Source::Pointer ? "pointer" : m_lastSource == Source::Key ? "key" : "none";
    return QStringLiteral("now %1, last %2, pointer %3 (armed %4), key %5 (armed %6), held buttons %7, held keys %8")
        .arg(now())
        .arg(QLatin1StringView(source))
        .arg(text(m_lastPointer), text(m_pointerArmed))
        .arg(m_lastKey)
        .arg(text(m_keyArmed))
        .arg(m_heldButtons.size())
        .arg(m_heldKeys.size());
}

void ZvPressGate::setTime(std::optional<qint64> ms)
{
    m_setTime = ms;
}

void ZvPressGate::actionStarted()
{
    if (ZvPressGate* gate = instance())
        gate->arm();
}

int ZvPressGate::interval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void ZvPressGate::arm()
{
    // Only a press still fresh started what starts now: an action of a timer long after the last press is nobody's.
    const qint64 since = now() - m_lastPressWall;
    if (m_lastSource == Source::None || since < 0 || since >= interval())
        return;
    if (m_lastSource == Source::Pointer)
        m_pointerArmed = m_lastPointer;
    else
        m_keyArmed = m_lastKey;
}

bool ZvPressGate::lastPressStarted() const
{
    if (m_lastSource == Source::Pointer)
        return m_pointerArmed && m_pointerArmed == m_lastPointer;
    return m_lastSource == Source::Key && m_keyArmed && *m_keyArmed == m_lastKey;
}

bool ZvPressGate::pointerGated(quint64 timestamp) const
{
    return m_pointerArmed && timestamp >= *m_pointerArmed && timestamp - *m_pointerArmed < quint64(interval());
}

bool ZvPressGate::keyGated() const
{
    if (!m_keyArmed)
        return false;
    // A time before the armed press (the clock a test set, given back) is no press within the interval.
    const qint64 since = now() - *m_keyArmed;
    return since >= 0 && since < interval();
}

void ZvPressGate::pressedBy(Source source, quint64 timestamp)
{
    // A press of the other kind is the hand moving on: what the last one of this kind started holds back no press now.
    m_lastSource = source;
    m_lastPressWall = now();
    if (source == Source::Pointer) {
        m_lastPointer = timestamp;
        m_keyArmed.reset();
    } else {
        m_lastKey = m_lastPressWall;
        m_pointerArmed.reset();
    }
}

bool ZvPressGate::drop()
{
    ++m_dropped;
    return true;
}

bool ZvPressGate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!watched->isWindowType())
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (pointerGated(mouse->timestamp())) {
            m_heldButtons.insert(int(mouse->button()));
            return drop();
        }
        if (event->type() == QEvent::MouseButtonPress)
            pressedBy(Source::Pointer, mouse->timestamp());
        return false;
    }
    case QEvent::MouseButtonRelease:
        return watched->isWindowType() && m_heldButtons.remove(int(static_cast<QMouseEvent*>(event)->button()));
    case QEvent::TouchBegin: {
        if (!watched->isWindowType())
            return false;
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (pointerGated(touch->timestamp())) {
            m_heldTouch = true;
            return drop();
        }
        pressedBy(Source::Pointer, touch->timestamp());
        return false;
    }
    case QEvent::TouchUpdate:
        return watched->isWindowType() && m_heldTouch;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        if (!watched->isWindowType() || !m_heldTouch)
            return false;
        m_heldTouch = false;
        return true;
    }
    case QEvent::KeyPress: {
        if (!watched->isWindowType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!pressingKey(key)) {
            // Text typed since the last press: what starts now follows the typing, not that press.
            if (!key->isAutoRepeat() && !m_heldKeys.contains(key->key()))
                m_lastSource = Source::None;
            return false;
        }
        if (key->isAutoRepeat())
            return m_heldKeys.contains(key->key());
        if (keyGated()) {
            m_heldKeys.insert(key->key());
            return drop();
        }
        pressedBy(Source::Key);
        return false;
    }
    case QEvent::KeyRelease: {
        if (!watched->isWindowType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return !key->isAutoRepeat() && m_heldKeys.remove(key->key());
    }
    case QEvent::Shortcut:
        // A shortcut's key press goes to the shortcut, never to the window.
        if (!pressingShortcut(static_cast<QShortcutEvent*>(event)->key()))
            return false;
        if (keyGated())
            return drop();
        pressedBy(Source::Key);
        return false;
    default:
        return false;
    }
}

#include "moc_zv_press_gate.cpp"
