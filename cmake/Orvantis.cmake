# Helpers shared by the subdirectories.

# The precompiled header of our libraries and tests: the standard, Qt and QCoro headers that most
# units include. Named by angle brackets, so that the generated header holds no path of this
# checkout and compiles alike (and hits the compiler cache) in a clone in another folder.
set(ORVANTIS_PCH_HEADERS
  <QByteArray>
  <QColor>
  <QDate>
  <QDateTime>
  <QHash>
  <QJsonArray>
  <QJsonDocument>
  <QJsonObject>
  <QJsonValue>
  <QList>
  <QObject>
  <QPointer>
  <QQmlEngine>
  <QRegularExpression>
  <QString>
  <QStringList>
  <QTimer>
  <QUrl>
  <QVariant>
  <QVariantList>
  <QVariantMap>
  <QtQml/qqmlregistration.h>
  <algorithm>
  <cmath>
  <functional>
  <memory>
  <optional>
  <qcorotask.h>)
# The same without the QML headers, for the layers that do not use QML (core, data).
set(ORVANTIS_PCH_HEADERS_NO_QML ${ORVANTIS_PCH_HEADERS})
list(REMOVE_ITEM ORVANTIS_PCH_HEADERS_NO_QML <QQmlEngine> <QtQml/qqmlregistration.h>)
# And with the data layer's repositories, for what sits above that layer (the feature areas, the application library,
# the tests): most of their units include them, a second or more of parsing and instantiating each time.
set(ORVANTIS_PCH_HEADERS_AREAS ${ORVANTIS_PCH_HEADERS} <data/repositories/repositories.h>)

# One precompiled header per set, shared by every target that uses the set: each copy is about
# 27 MB and 7 s of CPU, and the feature areas, the kit and the application library compile with
# the same options. Clang takes a header built with fewer definitions than the unit's (the
# application library's Qt Svg and D-Bus, its <target>_EXPORTS), never one built with more, so
# the owner of the QML set is a target of its own that links only what every area links.
# orvantis_qml_pch_owner() makes it and the owner of the set with the repositories; orvantis_qml_pch(<target>),
# orvantis_area_pch(<target>) and orvantis_layer_pch(<target>) give a target the QML set, the QML set with the
# repositories, or the one without QML (owned by orvantis_core).
function(orvantis_qml_pch_owner)
  add_library(orvantis_qml_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch_owner.cpp")
  set_target_properties(orvantis_qml_pch PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
  target_link_libraries(orvantis_qml_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick QCoro6::Core QCoro6::Network QCoro6::Qml)
  target_precompile_headers(orvantis_qml_pch PRIVATE ${ORVANTIS_PCH_HEADERS})
  orvantis_pch_code(orvantis_qml_pch)
  # The one with the repositories, for the feature areas and the application library.
  add_library(orvantis_area_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch_owner.cpp")
  set_target_properties(orvantis_area_pch PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
  target_include_directories(orvantis_area_pch PRIVATE "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
  target_link_libraries(orvantis_area_pch PRIVATE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick QCoro6::Core QCoro6::Network QCoro6::Qml)
  target_precompile_headers(orvantis_area_pch PRIVATE ${ORVANTIS_PCH_HEADERS_AREAS})
  orvantis_pch_code(orvantis_area_pch)
  # And the header of Qt's loaders of compiled QML, one a module: what each of them includes.
  add_library(orvantis_qmlcache_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch_owner.cpp")
  set_target_properties(orvantis_qmlcache_pch PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
  target_link_libraries(orvantis_qmlcache_pch PRIVATE Qt6::Qml)
  target_precompile_headers(orvantis_qmlcache_pch PRIVATE <QtQml/qqmlprivate.h> <QtCore/qdir.h> <QtCore/qurl.h> <QtCore/qhash.h> <QtCore/qstring.h>)
endfunction()
function(orvantis_qml_pch target)
  target_precompile_headers(${target} REUSE_FROM orvantis_qml_pch)
  orvantis_pch_code_link(${target} orvantis_qml_pch)
endfunction()
function(orvantis_area_pch target)
  target_precompile_headers(${target} REUSE_FROM orvantis_area_pch)
  orvantis_pch_code_link(${target} orvantis_area_pch)
endfunction()
function(orvantis_layer_pch target)
  if(target STREQUAL "orvantis_core")
    target_precompile_headers(${target} PRIVATE ${ORVANTIS_PCH_HEADERS_NO_QML})
    orvantis_pch_code(${target})
  else()
    target_precompile_headers(${target} REUSE_FROM orvantis_core)
  endif()
  orvantis_pch_code_link(${target} orvantis_core)
endfunction()

# orvantis_pch_code(<owner>) and orvantis_pch_code_link(<target> <owner>)
# With Clang, a precompiled header also carries the code of its inline functions and of the
# templates it instantiates, compiled once into an object of its own, instead of once in every
# unit that uses them (about a fifth of an unoptimised unit's time). orvantis_pch_code() makes
# the owner's header so and compiles that object; orvantis_pch_code_link() links it into a target
# that uses the header (a static library passes it on to what links the library). Call it after
# target_precompile_headers() of the owner, in the owner's folder. The object's definitions are
# all weak, so a program may receive it through several libraries.
function(orvantis_pch_code owner)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  get_target_property(folder ${owner} BINARY_DIR)
  set(pch_dir "${folder}/CMakeFiles/${owner}.dir")
  set_source_files_properties("${pch_dir}/cmake_pch.hxx.cxx" TARGET_DIRECTORY ${owner}
    PROPERTIES COMPILE_OPTIONS "-fpch-codegen")
  # The object compiles with the options that shape code: the build type's, the folder's (the
  # sanitizers) and position independence, as every unit that uses the header does.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  get_directory_property(folder_options DIRECTORY "${CMAKE_SOURCE_DIR}" COMPILE_OPTIONS)
  list(FILTER folder_options EXCLUDE REGEX "^-W|pch-timestamp")
  set(object "${folder}/${owner}_pch_code.o")
  add_custom_command(OUTPUT "${object}"
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${folder_options} -fPIC -c "${pch_dir}/cmake_pch.hxx.pch" -o "${object}"
    DEPENDS "${pch_dir}/cmake_pch.hxx.pch"
    COMMENT "Compiling the code of ${owner}'s precompiled header"
    VERBATIM)
  add_custom_target(${owner}_pch_code DEPENDS "${object}")
  set_target_properties(${owner} PROPERTIES ORVANTIS_PCH_CODE "${object}")
endfunction()
function(orvantis_pch_code_link target owner)
  get_target_property(object ${owner} ORVANTIS_PCH_CODE)
  if(object)
    target_link_libraries(${target} PUBLIC "${object}")
  endif()
endfunction()

# orvantis_build_settings(<targets...>)
# How our libraries compile: QML to byte code only (the C++ that qmlcachegen would write for the
# bindings doubles what the QML costs to build, for no gain the tests or the run command see),
# and units in batches (one parse of the shared headers per batch).
#
# A batch of thirty-two: two batches of eight units that parse the same project headers cost about
# 25 s of CPU, one batch of their sixteen about 17 s; two batches of sixteen test files 26.2 and
# 22.1 s, merged 20.1 and 18.3 s. A change to one file rebuilds thirty-two.
set(ORVANTIS_UNITY_BATCH 32)
function(orvantis_build_settings)
  set_target_properties(${ARGN} PROPERTIES
    QT_QMLCACHEGEN_ARGUMENTS --only-bytecode
    UNITY_BUILD ON
    UNITY_BUILD_BATCH_SIZE ${ORVANTIS_UNITY_BATCH})
endfunction()

# The tests' fixed day: every test process, and every program a test starts, reads the wall clock from this moment
# (UTC) on, its clock running on from there (tests/support/fixed_clock.cpp, preloaded). The stand-in dates the rows
# that a page shows for "this month" or "this year" in the clock's month and year (tests/backend/fixture_clock.h), so any
# day gives the same verdict. Timers and timed waits keep the machine's monotonic clock. Empty: the machine's day.
set(ORVANTIS_TEST_CLOCK "2026-12-30 11:00:00" CACHE STRING "The moment (UTC, YYYY-MM-DD HH:MM:SS) the tests' wall clock starts from; empty for the machine's")

# orvantis_test_environment(<variable> [LEAK_CHECKED])
# What CTest sets for a test beside the test's own settings: the fixed day, and in a sanitized build the
# sanitizers' settings, which the programs a test starts inherit. LEAK_CHECKED keeps LeakSanitizer on, for a test
# whose program ends as the application does, nothing left in flight: what it leaves allocated at exit is a leak.
function(orvantis_test_environment out)
  cmake_parse_arguments(ENV_ARG "LEAK_CHECKED" "" "" ${ARGN})
  set(leaks 0)
  if(ENV_ARG_LEAK_CHECKED)
    set(leaks 1)
  endif()
  set(environment)
  if(NOT ORVANTIS_TEST_CLOCK STREQUAL "")
    list(APPEND environment "LD_PRELOAD=$<TARGET_FILE:orvantis_test_clock>" "ORVANTIS_TEST_CLOCK=${ORVANTIS_TEST_CLOCK}")
  endif()
  if(ORVANTIS_SANITIZE)
    # A test ends its process with requests and timers still in flight (their coroutine frames
    # live to the end) and Qt keeps its caches until exit: LeakSanitizer would report all of
    # them. The sanitized run checks memory errors and undefined behaviour.
    list(APPEND environment "ASAN_OPTIONS=detect_leaks=${leaks}:halt_on_error=1" "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endif()
  set(${out} "${environment}" PARENT_SCOPE)
endfunction()

# orvantis_add_test(<name> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <s>] [ROWS <suffix>=<function:tag>...])
# One Qt Test class, registered with CTest under its name and run offscreen with a pinned
# environment (time zone, locale, the day of orvantis_test_environment). With ROWS, each row is a CTest test of its own instead,
# <name>_<suffix> running that one row, so that a long class's rows run side by side. The classes of one folder of tests/ (data, ui, app, …) are
# linked into one executable, tests/<folder>_tests, which runs the class named first on its
# command line: `tests/data_tests tst_bank_records [functions]`. Call orvantis_add_test_executables()
# once every test is added. A QBENCHMARK runs its body once here (-iterations 1): Qt Test would otherwise run the
# whole test function again, its set-up with it, until the figure steadies, and the suite reads no figure; the
# figures are the benchmark scripts' own runs.
function(orvantis_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ROWS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX REPLACE "/.*" "" group "${folder}")
  set(sources)
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    list(APPEND sources "${source}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORVANTIS_TEST_GROUPS "${group}")
  set_property(GLOBAL APPEND PROPERTY ORVANTIS_TEST_SOURCES_${group} ${sources})
  set_property(GLOBAL APPEND PROPERTY ORVANTIS_TEST_LIBS_${group} ${ARG_LIBS})
  orvantis_test_environment(environment)
  list(PREPEND environment "QT_QPA_PLATFORM=offscreen" "TZ=Europe/Brussels" "LANG=C.UTF-8" "LC_ALL=C.UTF-8" "QT_QUICK_BACKEND=software")
  if(ARG_ROWS)
    foreach(row IN LISTS ARG_ROWS)
      string(REGEX MATCH "^[^=]+" suffix "${row}")
      string(REGEX REPLACE "^[^=]+=" "" selector "${row}")
      add_test(NAME ${name}_${suffix} COMMAND ${group}_tests ${name} -iterations 1 "${selector}")
      set_tests_properties(${name}_${suffix} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${ARG_TIMEOUT})
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${group}_tests ${name} -iterations 1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT ${ARG_TIMEOUT})
  endif()
endfunction()

# orvantis_add_test_executables()
# The test executables, one per folder of tests/, from what orvantis_add_test collected.
function(orvantis_add_test_executables)
  get_property(groups GLOBAL PROPERTY ORVANTIS_TEST_GROUPS)
  list(REMOVE_DUPLICATES groups)
  foreach(group IN LISTS groups)
    get_property(sources GLOBAL PROPERTY ORVANTIS_TEST_SOURCES_${group})
    get_property(libs GLOBAL PROPERTY ORVANTIS_TEST_LIBS_${group})
    list(REMOVE_DUPLICATES sources)
    list(REMOVE_DUPLICATES libs)
    set(target ${group}_tests)
    qt_add_executable(${target} ${sources} "${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    target_link_libraries(${target} PRIVATE app Qt6::Test orvantis_test_support ${libs})
    # The clock CTest preloads into the tests (orvantis_test_environment).
    add_dependencies(${target} orvantis_test_clock)
    target_precompile_headers(${target} REUSE_FROM orvantis_test_support)
    # Test units in batches as well, so no two test files of a folder may define the same helper
    # name at file scope (the repository tests keep theirs in a namespace of the file's).
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ORVANTIS_UNITY_BATCH})
    # The tests include their moc output themselves, so this unit is empty: no precompiled header for it.
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endforeach()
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

# orvantis_module_files(<module> <folder> QML <files...> SOURCES <files...> ASSETS <files...>
#                       [ASSET_PREFIX <prefix>])
# One folder's files of a QML module made of several folders (Orvantis.App, Orvantis.Ui), each
# listed in its <folder>/sources.cmake: its QML files (placed at the module's root), its C++ units
# (whose folder joins the include path of the generated type registrations, which include the
# headers by their bare names) and its files of assets/, given relative to assets/ and found in
# the module's resources at <prefix><file>. The module's CMakeLists.txt reads every folder's file
# before it makes the module, from the <module>_qml, _sources, _resources and _include_dirs lists.
macro(orvantis_module_files module folder)
  cmake_parse_arguments(MODULE_FOLDER "" "ASSET_PREFIX" "QML;SOURCES;ASSETS" ${ARGN})
  list(APPEND ${module}_qml ${MODULE_FOLDER_QML})
  list(APPEND ${module}_sources ${MODULE_FOLDER_SOURCES})
  foreach(module_asset IN LISTS MODULE_FOLDER_ASSETS)
    set_source_files_properties("${CMAKE_SOURCE_DIR}/assets/${module_asset}" PROPERTIES QT_RESOURCE_ALIAS "${MODULE_FOLDER_ASSET_PREFIX}${module_asset}")
    list(APPEND ${module}_resources "${CMAKE_SOURCE_DIR}/assets/${module_asset}")
  endforeach()
  list(APPEND ${module}_include_dirs "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
endmacro()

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
    NO_PLUGIN
    OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/${uri_path}"
    QML_FILES ${AREA_QML}
    SOURCES ${AREA_SOURCES}
    RESOURCES ${AREA_RESOURCES}
  )
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  set_target_properties(${target} PROPERTIES AUTOGEN_ORIGIN_DEPENDS OFF)
  orvantis_build_settings(${target})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
  target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick QCoro6::Core QCoro6::Network QCoro6::Qml)
  orvantis_area_pch(${target})
  orvantis_link_area_module(${target})
endfunction()

# orvantis_layer_library(<target>)
# One layer of the tree below the application (core, data): a static library, position
# independent, linked whole into the application library by orvantis_link_whole().
function(orvantis_layer_library target)
  add_library(${target} STATIC)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/generated")
  orvantis_layer_pch(${target})
  orvantis_build_settings(${target})
endfunction()

# orvantis_link_whole(<library> [<plugin target>])
# Links a static library whole into the application library, so that every unit is there
# whether or not the library itself names it (tests and QML reach them); a static application
# library hands that on to the program that links it.
function(orvantis_link_whole library)
  target_link_libraries(app PRIVATE ${library} ${ARGN})
  set(scope PRIVATE)
  if(ORVANTIS_STATIC_APP)
    set(scope INTERFACE)
  endif()
  # One option per library: CMake would fold repeated separate flags into one.
  target_link_options(app ${scope} "SHELL:-Wl,--whole-archive $<TARGET_FILE:${library}> -Wl,--no-whole-archive")
endfunction()

# orvantis_layer_check(<library>)
# A shared object made of the whole library and nothing but what it links: a unit that uses
# a layer above its own (a symbol of data/ from core/, of app/ from ui/) leaves a symbol
# undefined, and the link of <library>_layer_check fails the build.
function(orvantis_layer_check library)
  # A sanitized shared library leaves the sanitizers' runtime to the executable that loads it, so
  # --no-undefined cannot hold there; the plain build checks the layers.
  if(ORVANTIS_SANITIZE)
    return()
  endif()
  add_library(${library}_layer_check SHARED "${CMAKE_SOURCE_DIR}/cmake/layer_check.cpp")
  target_link_libraries(${library}_layer_check PRIVATE ${library})
  target_link_options(${library}_layer_check PRIVATE "SHELL:-Wl,--whole-archive $<TARGET_FILE:${library}> -Wl,--no-whole-archive" "LINKER:--no-undefined")
  set_target_properties(${library}_layer_check PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/layer_checks")
endfunction()

# orvantis_lean_automoc()
# Every automoc target below the top folder runs moc through cmake/moc_project_headers.sh, which
# leaves every include folder outside the source and build folders off moc's command line and
# has moc read the Qt headers of ORVANTIS_MOC_PRELUDE first instead (same output, a tenth of the
# time: moc no longer reads Qt's and the standard library's headers for each file it scans).
# Called once, after every target is declared.
function(orvantis_lean_automoc)
  if(NOT CMAKE_HOST_UNIX OR NOT TARGET Qt6::moc)
    return()
  endif()
  get_target_property(moc Qt6::moc IMPORTED_LOCATION)
  if(NOT moc)
    get_target_property(moc Qt6::moc LOCATION)
  endif()
  set(ORVANTIS_MOC "${moc}")
  set(ORVANTIS_MOC_KEPT_INCLUDES " \"${CMAKE_SOURCE_DIR}\" \"${CMAKE_BINARY_DIR}\"")
  # The Qt headers whose macros, interfaces and types our classes give moc: the QML registration
  # macros (QML_ELEMENT, …), the parser status interface, the QML plug-ins' interface, the Qt
  # classes our signals, slots and properties take (moc registers the argument types it knows),
  # and Qt Test's checks (moc loses its way in a test function's body that gives QVERIFY2 a raw
  # string it does not see as a macro's argument). Checked by comparing every moc output of the
  # tree with one of moc reading every header: the same but for a <QtNetwork/QSslError> include
  # that qnetworkreply.h asks of the outputs of classes that include it, none of which uses it.
  get_target_property(qml_dirs Qt6::Qml INTERFACE_INCLUDE_DIRECTORIES)
  set(ORVANTIS_MOC_PRELUDE "")
  foreach(header QtQmlIntegration/qqmlintegration.h QtQml/qqmlparserstatus.h QtQml/qqmlextensioninterface.h
      QtQml/qjsvalue.h QtQml/qqmlcomponent.h QtQuick/qquickitem.h QtTest/qtestcase.h)
    find_file(found NAMES "${header}" PATHS ${qml_dirs} NO_DEFAULT_PATH NO_CACHE)
    if(NOT found)
      message(FATAL_ERROR "moc's prelude: ${header} not found in ${qml_dirs}")
    endif()
    string(APPEND ORVANTIS_MOC_PRELUDE " \"${found}\"")
    unset(found)
  endforeach()
  set(wrapper "${CMAKE_BINARY_DIR}/moc_project_headers.sh")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/moc_project_headers.sh.in" "${wrapper}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(dirs "${CMAKE_SOURCE_DIR}")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      # Qt's helper libraries of a QML module (its resources, its compiled QML's loader, its
      # plug-in's initialiser) hold no class for moc: no scan and no empty moc unit for them.
      if(automoc AND target MATCHES "_(resources_[0-9]+|qmlcache|plugin_init)$")
        set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
        if(target MATCHES "_qmlcache$")
          target_precompile_headers(${target} REUSE_FROM orvantis_qmlcache_pch)
        endif()
      elseif(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${wrapper}")
      endif()
    endforeach()
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
  endwhile()
endfunction()
