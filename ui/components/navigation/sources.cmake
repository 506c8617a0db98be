# Tab bars, the page loader, the page header, the feature pages' frame, the text link and the key cap.
orvantis_module_files(ui components/navigation
  QML
    components/navigation/OpsPage.qml
    components/navigation/ZvFlowRow.qml
    components/navigation/ZvKbd.qml
    components/navigation/ZvLink.qml
    components/navigation/ZvPageHeader.qml
    components/navigation/ZvPageLoader.qml
    components/navigation/ZvTabs.qml
    components/navigation/ZvUnderlineTabs.qml
  SOURCES
    components/navigation/zv_link_style.cpp components/navigation/zv_link_style.h
    components/navigation/zv_tabs.cpp components/navigation/zv_tabs.h
)
