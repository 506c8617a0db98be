orvantis_module_files(app services
  SOURCES
    services/app_services_qml.cpp services/app_services_qml.h
)
