# Qt's qt_target_qml_sources() copies every QML file and resource of a module into the build
# folder while configuring, one `cmake -E copy_if_different` process a file: about 1,400
# processes, most of a configure's minute of CPU. This execute_process() does that one copy in
# this process (the same copy: only when the contents differ) and hands every other call to
# CMake's own command unchanged: each argument as it was given, and the variables the call names
# set where the caller sees them.
function(execute_process)
  if(ARGC EQUAL 6 AND ARGV0 STREQUAL "COMMAND" AND ARGV1 STREQUAL CMAKE_COMMAND
     AND ARGV2 STREQUAL "-E" AND ARGV3 STREQUAL "copy_if_different"
     AND NOT IS_DIRECTORY "${ARGV4}" AND NOT IS_DIRECTORY "${ARGV5}")
    file(COPY_FILE "${ARGV4}" "${ARGV5}" ONLY_IF_DIFFERENT)
    return()
  endif()
  set(call "_execute_process(")
  set(outputs)
  set(next_is_output FALSE)
  math(EXPR last "${ARGC} - 1")
  foreach(i RANGE 0 ${last})
    set(argument "${ARGV${i}}")
    string(APPEND call " [==[${argument}]==]")
    if(next_is_output)
      list(APPEND outputs "${argument}")
    endif()
    set(next_is_output FALSE)
    if(argument MATCHES "^(RESULT_VARIABLE|RESULTS_VARIABLE|OUTPUT_VARIABLE|ERROR_VARIABLE)$")
      set(next_is_output TRUE)
    endif()
  endforeach()
  string(APPEND call ")")
  cmake_language(EVAL CODE "${call}")
  foreach(variable IN LISTS outputs)
    set(${variable} "${${variable}}" PARENT_SCOPE)
  endforeach()
endfunction()
