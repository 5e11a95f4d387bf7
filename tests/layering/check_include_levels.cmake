# Scans the core files for includes of a higher level or of platform/ or app/.
# The build already refuses such an include in a .cpp of a core library; the
# scan also covers headers, which compile inside the higher level that
# includes them and so could reach up unnoticed.
#
# SOURCE_ROOT is scanned and must be clean; PROBE_ROOT holds a deliberate
# upward include the scan must report, next to files it must leave alone.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" levels "${LEVELS}")
string(REPLACE "," ";" non_core "${NON_CORE}")

# Sets `out` to "<file> includes <path>" for every upward include under `root`.
function(find_upward_includes root out)
  set(found "")
  foreach(level IN LISTS levels)
    list(FIND levels ${level} rank)
    file(GLOB_RECURSE files RELATIVE ${root}
      ${root}/${level}/*.h ${root}/${level}/*.hpp ${root}/${level}/*.cpp ${root}/${level}/*.cc)
    list(SORT files)
    foreach(file IN LISTS files)
      if(file MATCHES "(^|/)ui/")
        continue()
      endif()
      file(STRINGS ${root}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z_]+/")
      foreach(line IN LISTS includes)
        string(REGEX MATCH "[\"<](([a-z_]+)/[^\">]*)" match "${line}")
        set(path ${CMAKE_MATCH_1})
        set(included ${CMAKE_MATCH_2})
        list(FIND levels ${included} included_rank)
        if(included_rank GREATER rank OR included IN_LIST non_core)
          list(APPEND found "${file} includes ${path}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

find_upward_includes(${SOURCE_ROOT} found)
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "core files include a higher level:\n  ${found}")
endif()

find_upward_includes(${PROBE_ROOT} found)
set(expected "grid/reaches_up.h includes register/teacher_register.h"
  "grid/reaches_up.h includes platform/qt_paths.h")
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the scan of the probe tree found [${found}], expected [${expected}]")
endif()
