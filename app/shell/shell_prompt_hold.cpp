/*
 * Shares one held flag between C++ and QML through a single instance, built on first use.
 */
#include "shell_prompt_hold.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace {
ShellPromptHold* s_hold = nullptr;
}

ShellPromptHold::ShellPromptHold(QObject* parent)
    : QObject(parent)
{
}

ShellPromptHold* ShellPromptHold::instance()
{
    if (!s_hold)
        s_hold = new ShellPromptHold(QCoreApplication::instance());
    return s_hold;
}

ShellPromptHold* ShellPromptHold::create(QQmlEngine*, QJSEngine*)
{
    ShellPromptHold* hold = instance();
    // Keeps the QML engine from deleting the instance, which s_hold and C++ callers go on using.
    QQmlEngine::setObjectOwnership(hold, QQmlEngine::CppOwnership);
    return hold;
}

void ShellPromptHold::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    Q_EMIT heldChanged();
}

#include "moc_shell_prompt_hold.cpp"
