# Compiles two probes the way a core file is compiled: the control probe must
# compile, the probe that includes a Qt header must not.
foreach(probe core_only_probe qt_include_probe)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${SOURCE_DIR} ${PROBES}/${probe}.cpp
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)
  set(${probe}_result ${result})
  set(${probe}_errors "${errors}")
endforeach()

if(NOT core_only_probe_result EQUAL 0)
  message(FATAL_ERROR "the core-only probe does not compile:\n${core_only_probe_errors}")
endif()
if(qt_include_probe_result EQUAL 0)
  message(FATAL_ERROR "a core file could include a Qt header")
endif()
if(NOT qt_include_probe_errors MATCHES "QString")
  message(FATAL_ERROR "the Qt probe failed for another reason:\n${qt_include_probe_errors}")
endif()
