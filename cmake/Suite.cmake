# Build helpers shared by every folder. See docs/conventions.md.
include_guard(GLOBAL)

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/Deliverables.cmake)

# The deliverables are checked once the project is configured, with every link
# in place (see cmake/Deliverables.cmake).
cmake_language(DEFER CALL suite_check_deliverables)

# Adds dir when it has a CMakeLists.txt, else each of its child folders in turn.
function(suite_discover dir)
  if(NOT IS_DIRECTORY ${dir})
    return()
  endif()
  if(EXISTS ${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child})
      suite_discover(${child})
    endif()
  endforeach()
endfunction()

# suite_library(<name> [STATIC] SOURCES ... [LINKS ...] [INCLUDE dir])
# A shared library (a static one with STATIC) whose public headers are in
# include/ beside its CMakeLists.txt. A deliverable's library (named in
# cmake/Deliverables.cmake) may not reach a testing target.
function(suite_library name)
  cmake_parse_arguments(A "STATIC" "" "SOURCES;LINKS;INCLUDE" ${ARGN})
  if(A_STATIC)
    add_library(${name} STATIC ${A_SOURCES})
  else()
    add_library(${name} SHARED ${A_SOURCES})
  endif()
  set(inc ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(A_INCLUDE)
    set(inc ${A_INCLUDE})
  endif()
  if(EXISTS ${inc})
    target_include_directories(${name} PUBLIC ${inc})
  endif()
  target_link_libraries(${name} PUBLIC ${A_LINKS})
endfunction()

# suite_sources(<name> SOURCES ... [LINKS ...] [INCLUDE dir])
# Shared source: the one way to compile source into several plug-ins. An
# INTERFACE library that carries its sources, headers (include/ beside its
# CMakeLists.txt) and links; whatever links it, directly or through another
# suite_sources library, compiles the sources itself, each file once.
function(suite_sources name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS;INCLUDE" ${ARGN})
  add_library(${name} INTERFACE)
  set(sources "")
  foreach(src IN LISTS A_SOURCES)
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE src)
    list(APPEND sources ${src})
  endforeach()
  target_sources(${name} INTERFACE ${sources})
  set(inc ${CMAKE_CURRENT_SOURCE_DIR}/include)
  if(A_INCLUDE)
    set(inc ${A_INCLUDE})
  endif()
  if(EXISTS ${inc})
    target_include_directories(${name} INTERFACE ${inc})
  endif()
  target_link_libraries(${name} INTERFACE ${A_LINKS})
endfunction()

# suite_testing(<Lib> [LINKS ...])
# The test controls of a stand-in library (scripting, failure on demand, reset,
# records): the header testing/<Lib>/testing.h beside its CMakeLists.txt,
# reached only through the target <Lib>_testing (LINKS: the testing targets
# its header builds on; the library links them too). The functions are
# defined in the library itself, which sees its own header. Only the headless
# host, tests, benchmarks, fuzzers, demos and stand-ins (whose controls build
# on another's, or that add to another's records) link a testing target; a
# deliverable that does fails to configure (see cmake/Deliverables.cmake).
function(suite_testing lib)
  cmake_parse_arguments(A "" "" "LINKS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/testing)
  add_library(${lib}_testing INTERFACE)
  target_include_directories(${lib}_testing INTERFACE ${dir})
  target_link_libraries(${lib}_testing INTERFACE ${lib} ${A_LINKS})
  set_property(TARGET ${lib}_testing PROPERTY SUITE_TESTING_OF ${lib})
  set_property(GLOBAL APPEND PROPERTY SUITE_TESTING_DIRS ${dir})
  target_include_directories(${lib} PRIVATE ${dir})
  target_link_libraries(${lib} PRIVATE ${A_LINKS})
endfunction()

# suite_test(<name> SOURCES ... [LINKS ...])
# A GoogleTest program registered with CTest, one test per case.
function(suite_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
                       PROPERTIES ENVIRONMENT "SUITE_BUILD_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# suite_bench(<name> SOURCES ... [LINKS ...]): a Google Benchmark program,
# built with the rest and run by hand, never as a test.
function(suite_bench name)
  if(NOT SUITE_BENCH)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINKS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# suite_fuzz(<name> SOURCES ... [LINKS ...] CORPUS <dir>)
# The sources define LLVMFuzzerTestOneInput. <name> replays every file of the
# corpus through it as a test; a fuzzing engine can link the same sources.
function(suite_fuzz name)
  cmake_parse_arguments(A "" "CORPUS" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${A_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
  target_link_libraries(${name} PRIVATE ${A_LINKS})
  add_test(NAME ${name}.corpus COMMAND ${name} ${A_CORPUS})
endfunction()

# suite_plugin(<Name> SOURCES ... [LINKS ...])
# A command plug-in as the host frame loads it: lib<Name>.so in the build's
# lib folder, linked against the frame's libraries (Bormel and what it
# builds on). Its exports are fixed with suite_exports.
# The headless host loads it by path (platform/host, host::Session).
# A deliverable's plug-in (named in cmake/Deliverables.cmake) may not reach a
# testing target; a plug-in made only for tests may.
function(suite_plugin name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Bormel ${A_LINKS})
  set_property(GLOBAL APPEND PROPERTY SUITE_PLUGINS ${name})
endfunction()

# suite_command_plugin(<Name> SOURCES ... [LINKS ...])
# A command plug-in built on the skeleton of commands/common (chief header
# command/command_plugin.h): suite_plugin with the skeleton's objects compiled
# in, and exactly the skeleton's three exports (suite_exports).
function(suite_command_plugin name)
  cmake_parse_arguments(A "" "" "SOURCES;LINKS" ${ARGN})
  suite_plugin(${name} SOURCES ${A_SOURCES} LINKS CommandSkeleton ${A_LINKS})
  suite_exports(${name} ${PROJECT_SOURCE_DIR}/commands/common/exports.txt)
endfunction()

# suite_exports(<target> <list file>)
# The dynamic symbols of a deliverable are exactly the names of the list (one
# mangled name a line; '#' starts a comment): a version script made from the
# list keeps everything else local (the standard library's template code
# would otherwise be exported weak), and a test checks `nm -D` against it.
function(suite_exports target list)
  file(STRINGS ${list} lines)
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line)
      list(APPEND names "${line}")
    endif()
  endforeach()
  list(JOIN names ";\n    " globals)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global:\n    ${globals};\n  local: *;\n};\n")
  list(JOIN names "\n" lines)
  set(namesFile ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  file(CONFIGURE OUTPUT ${namesFile} CONTENT "${lines}\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${map})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  add_test(NAME ${target}.exports
           COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${target}> -DNAMES=${namesFile}
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
endfunction()

# The stand-in platform libraries that <target> needs at run time: the shared
# library targets of the build reached through its link lists and those of
# everything it links (static and interface libraries passed through).
function(_suite_runtime_libraries target out)
  set(seen ${target})
  set(todo ${target})
  set(found "")
  while(todo)
    list(POP_FRONT todo t)
    get_target_property(direct ${t} LINK_LIBRARIES)
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(item IN LISTS direct interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
      if(NOT TARGET "${item}" OR item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      get_target_property(imported ${item} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(type ${item} TYPE)
      if(type STREQUAL "SHARED_LIBRARY")
        list(APPEND found ${item})
      endif()
      list(APPEND todo ${item})
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# suite_install_library(<Name> HEADERS <file>... DESCRIPTION <text>)
# A deliverable that outside programs build against. `cmake --install` puts
# into the prefix:
#   lib/lib<Name>.so                 run path $ORIGIN/suite
#   lib/suite/lib<platform>.so       the stand-in platform libraries it needs
#                                    at run time (run path $ORIGIN), shared
#                                    by every installed library
#   include/<Name>/                  its headers
#   include/suite/win/export.h       the export macros its headers include
#   lib/cmake/<Name>/                find_package(<Name>): target <Name>::<Name>
#   lib/pkgconfig/<Name>.pc          pkg-config --cflags --libs <Name>
# The package files find the prefix from where they lie, so the prefix may be
# moved. Only these deliverables install; nothing else of the build does.
function(suite_install_library name)
  cmake_parse_arguments(A "" "DESCRIPTION" "HEADERS" ${ARGN})
  set(libdir ${CMAKE_INSTALL_LIBDIR})
  set(includedir ${CMAKE_INSTALL_INCLUDEDIR})
  set(platform ${libdir}/suite)

  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/suite")
  install(TARGETS ${name} LIBRARY DESTINATION ${libdir})
  install(FILES ${A_HEADERS} DESTINATION ${includedir}/${name})

  # What the platform contributes is installed once for all such libraries.
  get_property(headers GLOBAL PROPERTY SUITE_INSTALLED_PLATFORM_HEADERS)
  if(NOT headers)
    install(FILES ${PROJECT_SOURCE_DIR}/platform/win/include/win/export.h DESTINATION ${includedir}/suite/win)
    set_property(GLOBAL PROPERTY SUITE_INSTALLED_PLATFORM_HEADERS TRUE)
  endif()
  _suite_runtime_libraries(${name} runtime)
  get_property(installed GLOBAL PROPERTY SUITE_INSTALLED_PLATFORM_LIBRARIES)
  foreach(lib IN LISTS runtime)
    if(NOT lib IN_LIST installed)
      set_target_properties(${lib} PROPERTIES INSTALL_RPATH "$ORIGIN")
      install(TARGETS ${lib} LIBRARY DESTINATION ${platform})
      set_property(GLOBAL APPEND PROPERTY SUITE_INSTALLED_PLATFORM_LIBRARIES ${lib})
    endif()
  endforeach()

  set(file ${CMAKE_SHARED_LIBRARY_PREFIX}${name}${CMAKE_SHARED_LIBRARY_SUFFIX})
  set(description "${A_DESCRIPTION}")
  set(version ${PROJECT_VERSION})
  set(package ${CMAKE_CURRENT_BINARY_DIR}/package)

  file(RELATIVE_PATH up /prefix/${libdir}/cmake/${name} /prefix)
  string(REGEX REPLACE "/$" "" up "${up}")
  file(CONFIGURE OUTPUT ${package}/${name}Config.cmake @ONLY CONTENT [=[
# @name@: @description@.
# Defines the imported target @name@::@name@: the shared library with its
# headers (include/@name@/) and the platform headers they include.
get_filename_component(_@name@_prefix "${CMAKE_CURRENT_LIST_DIR}/@up@" ABSOLUTE)
if(NOT TARGET @name@::@name@)
  add_library(@name@::@name@ SHARED IMPORTED)
  set_target_properties(@name@::@name@ PROPERTIES
    IMPORTED_LOCATION "${_@name@_prefix}/@libdir@/@file@"
    IMPORTED_SONAME "@file@"
    INTERFACE_INCLUDE_DIRECTORIES "${_@name@_prefix}/@includedir@;${_@name@_prefix}/@includedir@/suite")
endif()
unset(_@name@_prefix)
]=])
  write_basic_package_version_file(${package}/${name}ConfigVersion.cmake
                                   VERSION ${version} COMPATIBILITY SameMajorVersion)
  install(FILES ${package}/${name}Config.cmake ${package}/${name}ConfigVersion.cmake
          DESTINATION ${libdir}/cmake/${name})

  file(RELATIVE_PATH up /prefix/${libdir}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" up "${up}")
  file(CONFIGURE OUTPUT ${package}/${name}.pc @ONLY CONTENT [=[
prefix=${pcfiledir}/@up@
libdir=${prefix}/@libdir@
includedir=${prefix}/@includedir@

Name: @name@
Description: @description@
Version: @version@
Cflags: -I${includedir} -I${includedir}/suite
Libs: -L${libdir} -l@name@
]=])
  install(FILES ${package}/${name}.pc DESTINATION ${libdir}/pkgconfig)
endfunction()

# suite_check_deliverables()
# Runs at the end of the configure step for every row of SUITE_DELIVERABLES
# whose target is built (cmake/Deliverables.cmake): a deliverable that links
# a testing target or has a testing header folder on its include path fails
# the configure step, and each gets its test <Name>.needed.
function(suite_check_deliverables)
  get_property(plugins GLOBAL PROPERTY SUITE_PLUGINS)
  foreach(row IN LISTS SUITE_DELIVERABLES)
    string(REGEX REPLACE " +" ";" row "${row}")
    list(POP_FRONT row name kind)
    if(kind STREQUAL "plugin")
      list(APPEND plugins ${name})
    endif()
    if(TARGET ${name})
      _suite_refuse_testing(${name})
      suite_needed_libraries(${name} ALLOW ${row})
    endif()
  endforeach()
  # What the needed-libraries checks call a plug-in.
  list(REMOVE_DUPLICATES plugins)
  list(TRANSFORM plugins PREPEND ${CMAKE_SHARED_LIBRARY_PREFIX})
  list(TRANSFORM plugins APPEND ${CMAKE_SHARED_LIBRARY_SUFFIX})
  list(JOIN plugins "\n" lines)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/suite_plugins.txt CONTENT "${lines}\n")
endfunction()

# Fails the configure step when the deliverable `target` reaches the test
# controls: a testing target in what it links (directly, through the
# interface of what it links, or a static library's own links), or a testing
# header folder on its include path.
function(_suite_refuse_testing target)
  get_property(testingDirs GLOBAL PROPERTY SUITE_TESTING_DIRS)
  get_target_property(todo ${target} LINK_LIBRARIES)
  get_target_property(dirs ${target} INCLUDE_DIRECTORIES)
  if(NOT todo)
    set(todo "")
  endif()
  if(NOT dirs)
    set(dirs "")
  endif()
  set(seen "")
  while(todo)
    list(POP_FRONT todo item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(NOT TARGET "${item}")
      continue()
    endif()
    get_target_property(aliased ${item} ALIASED_TARGET)
    if(aliased)
      set(item ${aliased})
    endif()
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    get_target_property(of ${item} SUITE_TESTING_OF)
    if(of)
      message(SEND_ERROR "${target} is a deliverable and links ${item}, the test controls of ${of}: "
                         "only the headless host, tests, benchmarks, fuzzers and demos may link them.")
      continue()
    endif()
    get_target_property(more ${item} INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND todo ${more})
    endif()
    get_target_property(inc ${item} INTERFACE_INCLUDE_DIRECTORIES)
    if(inc)
      list(APPEND dirs ${inc})
    endif()
  endwhile()
  foreach(dir IN LISTS dirs)
    if(dir IN_LIST testingDirs)
      message(SEND_ERROR "${target} is a deliverable and has ${dir} on its include path: "
                         "a deliverable never includes a testing.h.")
    endif()
  endforeach()
endfunction()

# suite_needed_libraries(<target> [ALLOW <deliverable>...])
# The test <target>.needed: the built file needs (its dynamic section's NEEDED
# entries) only the stand-in platform's libraries (the library of each folder
# of platform/, the headless host excepted), the C and C++ runtime and the
# deliverables ALLOW names. suite_check_deliverables gives it to every
# deliverable with the links its row allows.
function(suite_needed_libraries target)
  cmake_parse_arguments(A "" "" "ALLOW" ${ARGN})
  set(allowed "")
  file(GLOB folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/platform/*)
  foreach(folder IN LISTS folders)
    cmake_path(GET folder FILENAME lib)
    if(IS_DIRECTORY ${folder} AND NOT lib STREQUAL "host")
      list(APPEND allowed ${lib})
    endif()
  endforeach()
  list(APPEND allowed ${A_ALLOW})
  list(TRANSFORM allowed PREPEND ${CMAKE_SHARED_LIBRARY_PREFIX})
  list(TRANSFORM allowed APPEND ${CMAKE_SHARED_LIBRARY_SUFFIX})
  list(JOIN allowed "," allowed)
  list(JOIN A_ALLOW "," links)
  add_test(NAME ${target}.needed
           COMMAND ${CMAKE_COMMAND} -DNAME=${target} -DFILE=$<TARGET_FILE:${target}> -DALLOWED=${allowed}
                   -DLINKS=${links} -DPLUGINS=${CMAKE_BINARY_DIR}/suite_plugins.txt -DREADELF=${CMAKE_READELF}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_needed.cmake)
endfunction()

# suite_install_test(<name> PROGRAM <exe> SOURCES <c files> PACKAGES <modules>)
# A test that installs the build into a fresh prefix, moves it, and builds the
# outside C project in program/ beside the calling CMakeLists.txt against it,
# through find_package and through pkg-config, then runs it
# (cmake/check_install.cmake).
function(suite_install_test name)
  cmake_parse_arguments(A "" "PROGRAM" "SOURCES;PACKAGES" ${ARGN})
  find_program(SUITE_PKG_CONFIG pkg-config)
  set(flags "")
  if(SUITE_SANITIZE)
    set(flags "-fsanitize=address,undefined")
  endif()
  list(JOIN A_SOURCES "," sources)
  list(JOIN A_PACKAGES "," packages)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND}
                   -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/install
                   -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                   -DPROGRAM_DIR=${CMAKE_CURRENT_SOURCE_DIR}/program
                   -DPROGRAM=${A_PROGRAM}
                   -DSOURCES=${sources}
                   -DPACKAGES=${packages}
                   -DGENERATOR=${CMAKE_GENERATOR}
                   -DC_COMPILER=${CMAKE_C_COMPILER}
                   -DC_FLAGS=${flags}
                   -DPKG_CONFIG=${SUITE_PKG_CONFIG}
                   -P ${PROJECT_SOURCE_DIR}/cmake/check_install.cmake)
endfunction()
