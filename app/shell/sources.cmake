orvantis_app_sources(shell
  SOURCES shell/shell_controller.cpp shell/shell_controller.h
)
