# Helpers shared by the subdirectories.

# orvantis_add_test(<name> SOURCES <files...> [LIBS <targets...>])
# One Qt Test executable registered with CTest, run offscreen with a pinned
# environment (time zone, locale).
function(orvantis_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  qt_add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_link_libraries(${name} PRIVATE app Qt6::Test orvantis_test_support ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE
    ORVANTIS_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  # Qt's per-directory QT_TESTCASE_BUILDDIR would make the shared precompiled header unusable.
  target_compile_options(${name} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  target_precompile_headers(${name} REUSE_FROM orvantis_test_support)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=Europe/Brussels;LANG=C.UTF-8;LC_ALL=C.UTF-8;QT_QUICK_BACKEND=software"
    TIMEOUT 300)
endfunction()

# orvantis_flat_qml(<files...>)
# QML files kept in subfolders of an area (components/, private/) are placed at the module's
# root in the resources, so each file sees its own module's types through the implicit import.
function(orvantis_flat_qml)
  foreach(file IN LISTS ARGN)
    get_filename_component(name "${file}" NAME)
    set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
  endforeach()
endfunction()

# orvantis_area_module(<target> URI <uri> QML <files...> SOURCES <files...> RESOURCES <files...>)
# A feature area's QML module: a static library whose QML files sit at the module's root, linked
# whole into the application library by the caller (orvantis_link_area_module).
function(orvantis_area_module target)
  cmake_parse_arguments(AREA "" "URI" "QML;SOURCES;RESOURCES" ${ARGN})
  orvantis_flat_qml(${AREA_QML})
  string(REPLACE "." "/" uri_path "${AREA_URI}")
  qt_add_library(${target} STATIC)
  qt_add_qml_module(${target}
    URI ${AREA_URI}
    VERSION 1.0
    OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/${uri_path}"
    QML_FILES ${AREA_QML}
    SOURCES ${AREA_SOURCES}
    RESOURCES ${AREA_RESOURCES}
  )
  set_target_properties(${target} ${target}plugin PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set_target_properties(${target} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick QCoro6::Core QCoro6::Network QCoro6::Qml)
  target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch.h")
  set_property(GLOBAL APPEND PROPERTY ORVANTIS_AREA_URIS "${AREA_URI}")
  orvantis_link_area_module(${target})
endfunction()
