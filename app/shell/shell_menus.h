#pragma once

#include "app/shell/shell_menu_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

Q_MOC_INCLUDE("app/shell/shell_controller.h")

class ShellController;

/**
 * The shop menu and the user menu of the sidebar's bottom blocks: their entries, built from the
 * shell's state at each opening, and the flows their items run (switch shop, sign out, go to a
 * page, open a page of the web front end).
 */
class ShellMenuState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShellController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(ShellMenuModel* shopMenu READ shopMenu CONSTANT)
    Q_PROPERTY(ShellMenuModel* userMenu READ userMenu CONSTANT)

public:
    explicit ShellMenuState(QObject* parent = nullptr);

    [[nodiscard]] ShellController* controller() const { return m_controller; }
    void setController(ShellController* controller);
    [[nodiscard]] ShellMenuModel* shopMenu() const { return m_shopMenu; }
    [[nodiscard]] ShellMenuModel* userMenu() const { return m_userMenu; }

    /** Fills the shop menu: the profile's shops (the current one selected), then creating a shop and its settings. */
    Q_INVOKABLE void buildShopMenu();
    /** Fills the user menu: profile, settings, support, the IP row when known, sign-out and the mode and language rows. */
    Q_INVOKABLE void buildUserMenu();
    /** Runs an entry's action ("shop:<id>", "logout", "go:<location>", "web:<path>[?<query>]"). */
    Q_INVOKABLE void trigger(const QString& action);

    /** Switches shop (the current one: nothing on the backend), then goes to the dashboard. */
    QCoro::Task<> switchShop(qint64 shopId);
    /** Signs out, then goes to the sign-in screen. */
    QCoro::Task<> logout();

Q_SIGNALS:
    void controllerChanged();

private:
    void go(const QString& location) const;

    QPointer<ShellController> m_controller;
    ShellMenuModel* m_shopMenu;
    ShellMenuModel* m_userMenu;
};
