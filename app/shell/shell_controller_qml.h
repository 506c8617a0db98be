#pragma once

#include "shell_controller.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/** The QML face of the application's one ShellController: the singleton ShellController of Orvantis.App. */
struct ShellControllerForeign {
    Q_GADGET
    QML_FOREIGN(ShellController)
    QML_NAMED_ELEMENT(ShellController)
    QML_SINGLETON

public:
    /** The start-up's controller (C++ owned), or null before start-up built the services. */
    static ShellController* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};
