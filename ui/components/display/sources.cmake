# Banners and floating notices, badges and flags, skeletons and loaders, cards, empty and loading
# states, the clocks of decorations and of waits, the kit's text label, the feature pages'
# load-failure state, statistics pill and icon chip. The country flags (drawn by
# scripts/make_flags.py) are resources at flags/<code>.svg.
set(display_flag_codes
  ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi
  bj bl bm bn bo bq br bs bt bv bw by bz ca cc cd cf cg ch ci ck cl cm cn
  co cr cu cv cw cx cy cz de dj dk dm do dz ec ee eg eh er es et fi fj fk
  fm fo fr ga gb gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm
  hn hr ht hu id ie il im in io iq ir is it je jm jo jp ke kg kh ki km kn
  kp kr kw ky kz la lb lc li lk lr ls lt lu lv ly ma mc md me mf mg mh mk
  ml mm mn mo mp mq mr ms mt mu mv mw mx my mz na nc ne nf ng ni nl no np
  nr nu nz om pa pe pf pg ph pk pl pm pn pr ps pt pw py qa re ro rs ru rw
  sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st sv sx sy sz tc td tf
  tg th tj tk tl tm tn to tr tt tv tw tz ua ug um us uy uz va vc ve vg vi
  vn vu wf ws ye yt za zm zw en gb-eng gb-nir gb-sct gb-wls xk
)
list(TRANSFORM display_flag_codes PREPEND "flags/" OUTPUT_VARIABLE display_flags)
list(TRANSFORM display_flags APPEND ".svg")

orvantis_module_files(ui components/display
  QML
    components/display/OpsErrorState.qml
    components/display/OpsGradientStatPill.qml
    components/display/OpsIconChip.qml
    components/display/ZvBadge.qml
    components/display/ZvBanner.qml
    components/display/ZvCard.qml
    components/display/ZvCardHeader.qml
    components/display/ZvCountBadge.qml
    components/display/ZvDivider.qml
    components/display/ZvEmptyState.qml
    components/display/ZvFlag.qml
    components/display/ZvFloatingNotice.qml
    components/display/ZvFrameTicks.qml
    components/display/ZvLabel.qml
    components/display/ZvLoadingState.qml
    components/display/ZvSkeleton.qml
    components/display/ZvSkeletonLines.qml
    components/display/ZvSpinner.qml
    components/display/ZvStatusBadge.qml
  SOURCES
    components/display/zv_badges.cpp components/display/zv_badges.h
    components/display/zv_banner_style.cpp components/display/zv_banner_style.h
    components/display/zv_flags.cpp components/display/zv_flags.h
    components/display/zv_later.cpp components/display/zv_later.h
    components/display/zv_rounded_clip.cpp components/display/zv_rounded_clip.h
    components/display/zv_view_culling.cpp components/display/zv_view_culling.h
    components/display/zv_pulse.cpp components/display/zv_pulse.h
    components/display/zv_skeleton_fill.cpp components/display/zv_skeleton_fill.h
    components/display/zv_wall_timer.cpp components/display/zv_wall_timer.h
  ASSETS
    ${display_flags}
)
