# Builds CONTROL, which must compile, then PROBE, which must fail with an
# error matching EXPECTED: a probe that fails for another reason (a typo, a
# missing file) proves nothing.
cmake_minimum_required(VERSION 3.25)
function(build_target target result_out output_out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --config ${CONFIG} --target ${target}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  set(${result_out} ${result} PARENT_SCOPE)
  set(${output_out} "${output}" PARENT_SCOPE)
endfunction()

build_target(${CONTROL} result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the control probe ${CONTROL} does not build:\n${output}")
endif()

build_target(${PROBE} result output)
if(result EQUAL 0)
  message(FATAL_ERROR "the probe ${PROBE} builds, but must not")
endif()
if(NOT output MATCHES "${EXPECTED}")
  message(FATAL_ERROR "the probe ${PROBE} failed for another reason than \"${EXPECTED}\":\n${output}")
endif()
