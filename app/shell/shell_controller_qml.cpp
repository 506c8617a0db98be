/*
 * Hands QML the shell objects that the application services already own.
 */
#include "shell_controller_qml.h"

#include "app/app_services.h"

#include <QQmlEngine>

ShellController* ShellControllerForeign::create(QQmlEngine*, QJSEngine*)
{
    AppServices* services = AppServices::instance();
    if (!services)
        return nullptr;
    ShellController* shell = &services->shell();
    // Without this the QML engine would take ownership and delete an object that the services
    // still hold.
    QQmlEngine::setObjectOwnership(shell, QQmlEngine::CppOwnership);
    return shell;
}

ShellUi* ShellUiForeign::create(QQmlEngine*, QJSEngine*)
{
    AppServices* services = AppServices::instance();
    // No ownership is set here, so the engine owns this one and deletes it.
    if (!services)
        return new ShellUi(nullptr);
    ShellUi* ui = &services->shell().ui();
    QQmlEngine::setObjectOwnership(ui, QQmlEngine::CppOwnership);
    return ui;
}

#include "moc_shell_controller_qml.cpp"
