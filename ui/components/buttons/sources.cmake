# Buttons (and the banners' white pill button), hover tracking, icons and icon names, country flag,
# count-up, reveal and dot loaders.
orvantis_module_files(ui components/buttons
  QML
    components/buttons/DotsLoader.qml
    components/buttons/OpsWhitePillButton.qml
    components/buttons/ZvAnimatedValue.qml
    components/buttons/ZvButton.qml
    components/buttons/ZvButtonSpinner.qml
    components/buttons/ZvCountUp.qml
    components/buttons/ZvCountryFlag.qml
    components/buttons/ZvCrossFade.qml
    components/buttons/ZvDotsLoader.qml
    components/buttons/ZvIcon.qml
    components/buttons/ZvIconBox.qml
    components/buttons/ZvIconButton.qml
    components/buttons/ZvReveal.qml
    components/buttons/ZvTooltip.qml
    components/buttons/ZvTooltipPopup.qml
  SOURCES
    components/buttons/fa_icons.cpp components/buttons/fa_icons.h
    components/buttons/zv_button_style.cpp components/buttons/zv_button_style.h
    components/buttons/zv_country_flag.cpp components/buttons/zv_country_flag.h
    components/buttons/zv_glyph.cpp components/buttons/zv_glyph.h
    components/buttons/zv_hover.cpp components/buttons/zv_hover.h
    components/buttons/zv_frame_upkeep.cpp components/buttons/zv_frame_upkeep.h
    components/buttons/zv_icon_base.cpp components/buttons/zv_icon_base.h
    components/buttons/zv_loaders.cpp components/buttons/zv_loaders.h
    components/buttons/zv_motion.cpp components/buttons/zv_motion.h
    components/buttons/zv_cached_paint.cpp components/buttons/zv_cached_paint.h
    components/buttons/zv_paint.cpp components/buttons/zv_paint.h
    components/buttons/zv_blur.cpp
    components/buttons/zv_press_gate.cpp components/buttons/zv_press_gate.h
    components/buttons/zv_gradient_mesh.cpp components/buttons/zv_gradient_mesh.h
)
