orvantis_module_files(app demo
  QML demo/DemoOverlay.qml demo/DemoSpotlightRing.qml demo/TourBubble.qml demo/DemoBanner.qml demo/DemoBannerButton.qml
  SOURCES
    demo/demo_cleanup.cpp demo/demo_cleanup.h
    demo/demo_controller.cpp demo/demo_controller.h
    demo/demo_handle_registration.cpp demo/demo_handle_registration.h
    demo/demo_spotlight.cpp demo/demo_spotlight.h
    demo/demo_step_context.cpp demo/demo_step_context.h
    demo/page_demo_handle.cpp demo/page_demo_handle.h
    demo/peppol_demo_data.cpp demo/peppol_demo_data.h
    demo/spotlight_targets.cpp demo/spotlight_targets.h
    demo/tour_bubble_layout.cpp demo/tour_bubble_layout.h
    demo/tour_model.cpp demo/tour_model.h
    demo/tour_registry.cpp demo/tour_registry.h
)
