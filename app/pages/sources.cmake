orvantis_module_files(app pages
  SOURCES
    pages/page_context.cpp pages/page_context.h
    pages/page_state.cpp pages/page_state.h
)
