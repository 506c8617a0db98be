# The feature pages' shared formatters, links, error report and debouncer, and their page
# building blocks.
orvantis_ui_sources(components/format
  QML
    components/format/OpsErrorState.qml
    components/format/OpsGradientStatPill.qml
    components/format/OpsIconChip.qml
    components/format/OpsPage.qml
    components/format/OpsRowReveal.qml
    components/format/OpsWhitePillButton.qml
  SOURCES
    components/format/ops.cpp components/format/ops.h
    components/format/ops_debouncer.cpp components/format/ops_debouncer.h
    components/format/ops_format.cpp components/format/ops_format.h
)
