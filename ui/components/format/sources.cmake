# The feature pages' shared formatters, links, error report and debouncer.
orvantis_module_files(ui components/format
  SOURCES
    components/format/ops.cpp components/format/ops.h
    components/format/ops_debouncer.cpp components/format/ops_debouncer.h
    components/format/ops_format.cpp components/format/ops_format.h
)
