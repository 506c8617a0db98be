orvantis_module_files(app sidebar
  QML
    sidebar/AppSidebar.qml sidebar/SidebarBetaBadge.qml sidebar/SidebarBottomRow.qml sidebar/SidebarBrand.qml sidebar/SidebarCollapsible.qml sidebar/SidebarCountPill.qml sidebar/SidebarDivider.qml sidebar/SidebarFadingText.qml sidebar/SidebarFlyoutLabel.qml sidebar/SidebarFlyoutMenu.qml sidebar/SidebarNavItem.qml sidebar/SidebarSectionHeader.qml sidebar/SidebarShopBlock.qml sidebar/SidebarSubItem.qml sidebar/SidebarUserBlock.qml
  SOURCES
    sidebar/sidebar.cpp sidebar/sidebar.h
    sidebar/sidebar_customization.cpp sidebar/sidebar_customization.h
    sidebar/sidebar_items.cpp sidebar/sidebar_items.h
    sidebar/sidebar_rules.cpp sidebar/sidebar_rules.h
    sidebar/sidebar_tree.cpp sidebar/sidebar_tree.h
)
# The sidebar's definition, read at start-up from ":/assets/data/sidebar_tree.json".
qt_add_resources(app app_sidebar_tree PREFIX / BASE "${CMAKE_SOURCE_DIR}" FILES "${CMAKE_SOURCE_DIR}/assets/data/sidebar_tree.json")
