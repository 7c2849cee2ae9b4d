# Installs a build as a user would and builds an outside C program against
# the prefix both ways a user can: through the CMake packages and through
# pkg-config. Each program must run from the prefix alone: every library of
# the build that it loads comes from the prefix, none from the build tree.
#
# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder, emptied>
#       -DLIBDIR=<lib folder of the prefix> -DPROGRAM_DIR=<outside project>
#       -DPROGRAM=<its executable> -DSOURCES=<its C files, comma-separated>
#       -DPACKAGES=<pkg-config modules, comma-separated> -DGENERATOR=<generator>
#       -DC_COMPILER=<cc> [-DC_FLAGS=<flags>] -DPKG_CONFIG=<pkg-config>
#       -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var BUILD_DIR WORK_DIR LIBDIR PROGRAM_DIR PROGRAM SOURCES PACKAGES GENERATOR C_COMPILER)
  if("${${var}}" STREQUAL "")
    message(FATAL_ERROR "check_install: ${var} is not set")
  endif()
endforeach()
if(NOT PKG_CONFIG)
  message(FATAL_ERROR "check_install: pkg-config was not found")
endif()
string(REPLACE "," ";" SOURCES "${SOURCES}")
string(REPLACE "," ";" PACKAGES "${PACKAGES}")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${ARGN}\n${out}${err}")
  endif()
  string(STRIP "${out}" out)
  set(output "${out}" PARENT_SCOPE)
endfunction()

# The libraries that `program` loads must come from the prefix.
function(check_loaded program prefix)
  file(GLOB built RELATIVE ${BUILD_DIR}/lib ${BUILD_DIR}/lib/*.so)
  set(ENV{LD_TRACE_LOADED_OBJECTS} 1)
  run("listing what ${program} loads" ${program})
  unset(ENV{LD_TRACE_LOADED_OBJECTS})
  string(REPLACE "\n" ";" lines "${output}")
  foreach(line IN LISTS lines)
    if(line MATCHES "not found")
      message(FATAL_ERROR "${program}: ${line}")
    endif()
    if(line MATCHES "^[ \t]*([^ \t]+) => ([^ ]+)" AND CMAKE_MATCH_1 IN_LIST built)
      string(FIND "${CMAKE_MATCH_2}" "${prefix}/" at)
      if(NOT at EQUAL 0)
        message(FATAL_ERROR "${program} loads ${CMAKE_MATCH_1} from outside the prefix: ${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(staged ${WORK_DIR}/staged)
set(prefix ${WORK_DIR}/prefix)
run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged})
# A prefix that is moved keeps working: nothing may name where it was made.
file(RENAME ${staged} ${prefix})

# Through find_package.
set(build ${WORK_DIR}/cmake-build)
run("configuring ${PROGRAM_DIR}" ${CMAKE_COMMAND} -S ${PROGRAM_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=${C_FLAGS}" -DCMAKE_PREFIX_PATH=${prefix})
run("building ${PROGRAM_DIR}" ${CMAKE_COMMAND} --build ${build})
run("running the program built through find_package" ${build}/${PROGRAM})
message(STATUS "find_package: ${output}")
check_loaded(${build}/${PROGRAM} ${prefix})

# Through pkg-config.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run("pkg-config" ${PKG_CONFIG} --cflags --libs ${PACKAGES})
separate_arguments(pkgflags UNIX_COMMAND "${output}")
separate_arguments(cflags UNIX_COMMAND "${C_FLAGS}")
set(sources "")
foreach(src IN LISTS SOURCES)
  list(APPEND sources ${PROGRAM_DIR}/${src})
endforeach()
set(program ${WORK_DIR}/pkg-config-${PROGRAM})
# A prefix outside the loader's paths is named by the program's run path.
run("compiling with pkg-config flags" ${C_COMPILER} ${cflags} ${sources} -o ${program} ${pkgflags}
    -Wl,-rpath,${prefix}/${LIBDIR})
run("running the program built through pkg-config" ${program})
message(STATUS "pkg-config: ${output}")
check_loaded(${program} ${prefix})
