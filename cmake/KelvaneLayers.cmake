# The core levels and how the build holds them.
#
# The core is standard C++ in levels, each using only itself and the levels
# below it. The order lives in one place, the "Order:" line of src/README.md;
# the build reads it from there so the document and the checks cannot drift.
#
# - Every folder of src/ is a level on that line, or platform/ or app/.
# - A core library is declared with kelvane_core_library() in src/<level>/.
#   Its only include path is a tree of links under the build folder that holds
#   its own level and the lower ones, so an include of a higher level or of Qt
#   does not compile.
# - kelvane_check_core_layering() refuses to configure when a core library
#   links Qt or a core library of a higher level (that would hand it the
#   higher level's include tree).
# - Core test programs are declared with kelvane_core_gtest() (tests/) so the
#   test that no core program loads Qt knows every one of them.

set(KELVANE_SOURCE_ROOT ${PROJECT_SOURCE_DIR}/src)
set(KELVANE_LEVEL_TREES ${CMAKE_BINARY_DIR}/levels)
set(KELVANE_NON_CORE_FOLDERS platform app)

set_property(GLOBAL PROPERTY KELVANE_CORE_TARGETS "")
set_property(GLOBAL PROPERTY KELVANE_CORE_TEST_PROGRAMS "")

# Sets KELVANE_LEVELS to the core levels, lowest first.
function(kelvane_read_level_order)
  set(readme ${KELVANE_SOURCE_ROOT}/README.md)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})
  file(STRINGS ${readme} lines REGEX "^Order: ")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "src/README.md must hold exactly one line \"Order: lowest < ... < highest\"")
  endif()
  string(REGEX REPLACE "^Order: " "" levels "${lines}")
  string(REPLACE " < " ";" levels "${levels}")
  foreach(level IN LISTS levels)
    if(NOT level MATCHES "^[a-z]+$" OR level IN_LIST KELVANE_NON_CORE_FOLDERS)
      message(FATAL_ERROR "src/README.md: \"${level}\" on the Order line is not a core level name")
    endif()
  endforeach()
  set(unique ${levels})
  list(REMOVE_DUPLICATES unique)
  if(NOT unique STREQUAL levels)
    message(FATAL_ERROR "src/README.md: a level appears twice on the Order line")
  endif()
  set(KELVANE_LEVELS ${levels} PARENT_SCOPE)
endfunction()

# A folder of src/ that is missing from the order would escape every check.
function(kelvane_check_source_folders)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${KELVANE_SOURCE_ROOT} ${KELVANE_SOURCE_ROOT}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${KELVANE_SOURCE_ROOT}/${entry}
        AND NOT entry IN_LIST KELVANE_NON_CORE_FOLDERS AND NOT entry IN_LIST KELVANE_LEVELS)
      message(FATAL_ERROR "src/${entry} is not on the Order line of src/README.md "
        "(every folder of src/ is a core level, or platform/ or app/)")
    endif()
  endforeach()
endfunction()

# levels/<level>/<lower> links to src/<lower> for the level itself and every
# level below it. Rebuilt on every configure so a changed order leaves no
# stale link behind.
function(kelvane_make_level_trees)
  file(REMOVE_RECURSE ${KELVANE_LEVEL_TREES})
  set(visible "")
  foreach(level IN LISTS KELVANE_LEVELS)
    list(APPEND visible ${level})
    file(MAKE_DIRECTORY ${KELVANE_LEVEL_TREES}/${level})
    foreach(folder IN LISTS visible)
      if(IS_DIRECTORY ${KELVANE_SOURCE_ROOT}/${folder})
        file(CREATE_LINK ${KELVANE_SOURCE_ROOT}/${folder} ${KELVANE_LEVEL_TREES}/${level}/${folder}
          SYMBOLIC)
      endif()
    endforeach()
  endforeach()
endfunction()

# The compile settings of every core file of `level`: its level's include
# tree and nothing of Qt. Core libraries and the layering probes share them.
function(kelvane_core_compile_settings target level)
  if(NOT level IN_LIST KELVANE_LEVELS)
    message(FATAL_ERROR "${target}: \"${level}\" is not on the Order line of src/README.md")
  endif()
  target_include_directories(${target} PUBLIC ${KELVANE_LEVEL_TREES}/${level})
  set_target_properties(${target} PROPERTIES
    AUTOMOC OFF AUTOUIC OFF AUTORCC OFF
    KELVANE_LEVEL ${level})
endfunction()

# A core library of the level whose folder declares it.
function(kelvane_core_library name)
  file(RELATIVE_PATH folder ${KELVANE_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^\\.\\." OR folder MATCHES "(^|/)ui(/|$)")
    message(FATAL_ERROR "${name}: a core library lives in src/<level>/, outside every ui/ folder")
  endif()
  string(REGEX MATCH "^[^/]+" level "${folder}")
  add_library(${name} STATIC ${ARGN})
  kelvane_core_compile_settings(${name} ${level})
  set_property(GLOBAL APPEND PROPERTY KELVANE_CORE_TARGETS ${name})
endfunction()

# A file compiled exactly as a core file of `level` is, built only when a
# test asks for it: the layering tests prove with it that the holds work.
function(kelvane_core_probe name level source)
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  kelvane_core_compile_settings(${name} ${level})
endfunction()

function(kelvane_check_core_layering)
  get_property(core_targets GLOBAL PROPERTY KELVANE_CORE_TARGETS)
  foreach(target IN LISTS core_targets)
    get_target_property(level ${target} KELVANE_LEVEL)
    list(FIND KELVANE_LEVELS ${level} rank)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${target} ${property})
      if(NOT libraries)
        continue()
      endif()
      foreach(library IN LISTS libraries)
        if(library MATCHES "Qt")
          message(FATAL_ERROR "core library ${target} must not link ${library}")
        endif()
        if(NOT TARGET ${library})
          continue()
        endif()
        get_target_property(imported ${library} IMPORTED)
        if(imported)
          continue()
        endif()
        get_target_property(library_level ${library} KELVANE_LEVEL)
        if(NOT library_level)
          message(FATAL_ERROR "core library ${target} links ${library}, which is not a core library")
        endif()
        list(FIND KELVANE_LEVELS ${library_level} library_rank)
        if(library_rank GREATER rank)
          message(FATAL_ERROR "core library ${target} (${level}) must not link ${library} "
            "of the higher level ${library_level}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

kelvane_read_level_order()
kelvane_check_source_folders()
kelvane_make_level_trees()
