# Configures the fixture FIXTURE for CASE in WORK_DIR and builds it. FAILS
# says which step must fail (configure, build, none) with EXPECT in its
# output.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK_DIR} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DSUITE_SOURCE_DIR=${SUITE_SOURCE_DIR} -DCASE=${CASE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
set(step configure)
if(rc EQUAL 0)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(step build)
  if(rc EQUAL 0)
    set(step none)
  endif()
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
if(NOT step STREQUAL FAILS)
  message(FATAL_ERROR "${CASE}: expected the ${FAILS} step to fail, the ${step} step did:\n${out}\n${err}")
endif()
if(EXPECT AND NOT said MATCHES "${EXPECT}")
  message(FATAL_ERROR "${CASE}: the ${step} step failed without saying \"${EXPECT}\":\n${out}\n${err}")
endif()
message(STATUS "${CASE}: ${FAILS} step failed as it must")
