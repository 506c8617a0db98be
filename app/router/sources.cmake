orvantis_module_files(app router
  QML
    router/AppRouterView.qml
    router/ComingSoonPage.qml
  SOURCES
    router/app_location.cpp router/app_location.h
    router/app_router.cpp router/app_router.h
    router/app_routes.cpp router/app_routes.h
    router/page_registry.cpp router/page_registry.h
    router/page_release.cpp router/page_release.h
    router/page_spec.h
    router/splash_gate.cpp router/splash_gate.h
)
