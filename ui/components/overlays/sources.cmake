# Toasts, modals, bottom sheets, confirmations, popovers and dropdown menus, the hero modal, and
# the overlay host that draws them above the pages.
orvantis_module_files(ui components/overlays
  QML
    components/overlays/ZvActionsRow.qml
    components/overlays/ZvBackdropBlur.qml
    components/overlays/ZvLayerBlur.qml
    components/overlays/ZvBottomSheet.qml
    components/overlays/ZvComponentSlot.qml
    components/overlays/ZvConfirmPanel.qml
    components/overlays/ZvDropdownMenu.qml
    components/overlays/ZvHeroFeature.qml
    components/overlays/ZvHeroModal.qml
    components/overlays/ZvLayer.qml
    components/overlays/ZvMenuPanel.qml
    components/overlays/ZvMenuRow.qml
    components/overlays/ZvModalLayer.qml
    components/overlays/ZvModalPanel.qml
    components/overlays/ZvOverlayHost.qml
    components/overlays/ZvPopoverLayer.qml
    components/overlays/ZvPopoverPanel.qml
    components/overlays/ZvSheetLayer.qml
    components/overlays/ZvToastCard.qml
    components/overlays/ZvToastStack.qml
  SOURCES
    components/overlays/zv_confirm_presets.cpp components/overlays/zv_confirm_presets.h
    components/overlays/zv_menu.cpp components/overlays/zv_menu.h
    components/overlays/zv_overlays.cpp components/overlays/zv_overlays.h
    components/overlays/zv_popover_geometry.cpp components/overlays/zv_popover_geometry.h
    components/overlays/zv_render_caps.cpp components/overlays/zv_render_caps.h
    components/overlays/zv_renderer_renewal.cpp components/overlays/zv_renderer_renewal.h
    components/overlays/zv_file_dialogs.cpp components/overlays/zv_file_dialogs.h
    components/overlays/zv_toasts.cpp components/overlays/zv_toasts.h
)
