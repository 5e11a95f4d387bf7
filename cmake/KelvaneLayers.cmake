# The core libraries are standard C++ only. They are declared through
# kelvane_core_library() so that the configure step can refuse any of them
# that ends up linking Qt; a Qt include in a core file already fails to
# compile because no Qt include path reaches these targets.
set_property(GLOBAL PROPERTY KELVANE_CORE_TARGETS "")

function(kelvane_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set_property(GLOBAL APPEND PROPERTY KELVANE_CORE_TARGETS ${name})
endfunction()

function(kelvane_check_core_layering)
  get_property(core_targets GLOBAL PROPERTY KELVANE_CORE_TARGETS)
  foreach(target IN LISTS core_targets)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${target} ${property})
      if(libraries)
        foreach(library IN LISTS libraries)
          if(library MATCHES "Qt")
            message(FATAL_ERROR "core library ${target} must not link ${library}")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
endfunction()
