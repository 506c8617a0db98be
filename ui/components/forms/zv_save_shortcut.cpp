#include "zv_save_shortcut.h"

#include <QKeyEvent>
#include <QQuickItem>

ZvSaveShortcut::ZvSaveShortcut(QObject* parent)
    : QObject(parent)
{
}

void ZvSaveShortcut::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

void ZvSaveShortcut::componentComplete()
{
    // Declared inside an item, the key's QML parent is that item: the key presses that reach it are its form's.
    m_item = qobject_cast<QQuickItem*>(parent());
    if (m_item)
        m_item->installEventFilter(this);
}

bool ZvSaveShortcut::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_item || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Save))
        return false;
    // The key is the form's even when it cannot save now (a save running, a locked document): nothing else takes it.
    key->accept();
    if (m_enabled && !key->isAutoRepeat() && m_item->isVisible())
        Q_EMIT activated();
    return true;
}

#include "moc_zv_save_shortcut.cpp"
