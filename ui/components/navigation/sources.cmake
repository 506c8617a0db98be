# Tab bars and the list pages' status links, the search bar and chip group, the pagination bar and the toolbar, the page loader, the page header, the feature pages' frame, the text link, the key cap and the scroll bar of every scrolling view.
orvantis_module_files(ui components/navigation
  QML
    components/navigation/OpsPage.qml
    components/navigation/SegmentedLinks.qml
    components/navigation/ZvChipGroup.qml
    components/navigation/ZvFlowRow.qml
    components/navigation/ZvKbd.qml
    components/navigation/ZvLink.qml
    components/navigation/ZvPageHeader.qml
    components/navigation/ZvPageLoader.qml
    components/navigation/ZvPagination.qml
    components/navigation/ZvScrollBar.qml
    components/navigation/ZvSearchBar.qml
    components/navigation/ZvTabs.qml
    components/navigation/ZvToolbar.qml
    components/navigation/ZvUnderlineTabs.qml
  SOURCES
    components/navigation/zv_chip_group.cpp components/navigation/zv_chip_group.h
    components/navigation/zv_link_style.cpp components/navigation/zv_link_style.h
    components/navigation/zv_pagination.cpp components/navigation/zv_pagination.h
    components/navigation/zv_search_bar.cpp components/navigation/zv_search_bar.h
    components/navigation/zv_tabs.cpp components/navigation/zv_tabs.h
)
