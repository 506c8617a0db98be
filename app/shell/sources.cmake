orvantis_module_files(app shell
  QML
    shell/AppShell.qml
    shell/BankMissingBanner.qml
    shell/FloatingActionsBar.qml
    shell/NotificationRow.qml
    shell/NotificationsPanel.qml
    shell/NotificationsPanelBody.qml
    shell/ShellBottomNav.qml
    shell/ShellDrawer.qml
    shell/ShellMenuFab.qml
    shell/ShellMenus.qml
    shell/ShellPageTransition.qml
    shell/ShellLookPrimer.qml
    shell/ShopIconBox.qml
    shell/BankSetupModal.qml
  SOURCES
    shell/shell_links.cpp shell/shell_links.h
    shell/shell_ui.cpp shell/shell_ui.h
    shell/shell_prompt_hold.cpp shell/shell_prompt_hold.h
    shell/bank_setup_prompt.cpp shell/bank_setup_prompt.h
    shell/shell_calls.cpp shell/shell_calls.h shell/shell_values.h
    shell/shop_context.cpp shell/shop_context.h
    shell/bank_status.cpp shell/bank_status.h
    shell/notifications_feed.cpp shell/notifications_feed.h
    shell/notifications_filter.cpp shell/notifications_filter.h
    shell/shell_preferences.cpp shell/shell_preferences.h
    shell/shell_menu_model.cpp shell/shell_menu_model.h
    shell/shell_menus.cpp shell/shell_menus.h
    shell/shell_controller.cpp shell/shell_controller.h
    shell/shell_controller_qml.cpp shell/shell_controller_qml.h
)
