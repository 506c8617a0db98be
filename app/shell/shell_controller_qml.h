#pragma once

#include "shell_controller.h"
#include "shell_menu_model.h"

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

/** The QML face of the shell controller's views glue: the singleton ShellUi of Orvantis.App. */
struct ShellUiForeign {
    Q_GADGET
    QML_FOREIGN(ShellUi)
    QML_NAMED_ELEMENT(ShellUi)
    QML_SINGLETON

public:
    /** The start-up's one (C++ owned); without start-up, one of its own without services. */
    static ShellUi* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
};

// The shell's parts, reached through the controller's properties.
struct ShopContextForeign {
    Q_GADGET
    QML_FOREIGN(ShopContext)
    QML_NAMED_ELEMENT(ShopContext)
    QML_UNCREATABLE("the shell controller's part")
};

struct NotificationsFeedForeign {
    Q_GADGET
    QML_FOREIGN(NotificationsFeed)
    QML_NAMED_ELEMENT(NotificationsFeed)
    QML_UNCREATABLE("the shell controller's part")
};

struct BankStatusForeign {
    Q_GADGET
    QML_FOREIGN(BankStatus)
    QML_NAMED_ELEMENT(BankStatus)
    QML_UNCREATABLE("the shell controller's part")
};

struct ShellPreferencesForeign {
    Q_GADGET
    QML_FOREIGN(ShellPreferences)
    QML_NAMED_ELEMENT(ShellPreferences)
    QML_UNCREATABLE("the shell controller's part")
};

struct ShellMenuModelForeign {
    Q_GADGET
    QML_FOREIGN(ShellMenuModel)
    QML_NAMED_ELEMENT(ShellMenuModel)
    QML_UNCREATABLE("the shell menus' entries")
};
