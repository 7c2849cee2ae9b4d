# Checks the libraries a deliverable needs (cmake/Suite.cmake,
# suite_needed_libraries): every NEEDED entry of FILE's dynamic section is one
# of ALLOWED (file names, comma-separated) or the C and C++ runtime. NAME is
# the deliverable, LINKS the deliverables it may link (for the message),
# PLUGINS a file naming every plug-in file, one a line.
cmake_minimum_required(VERSION 3.25)

# The C and C++ runtime; the sanitizer build adds its own runtimes.
set(runtime "^((libc|libm|libdl|libpthread|librt|libstdc\\+\\+|libgcc_s|libasan|libubsan)\\.so|ld-linux[-a-z0-9_]*\\.so)(\\.[0-9]+)*$")

execute_process(COMMAND ${READELF} -d -W ${FILE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${READELF} -d ${FILE} failed: ${err}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" entries "${out}")
if(NOT entries)
  message(FATAL_ERROR "${FILE}: no NEEDED entry read from its dynamic section")
endif()

string(REPLACE "," ";" allowed "${ALLOWED}")
set(plugins "")
if(EXISTS ${PLUGINS})
  file(STRINGS ${PLUGINS} plugins)
endif()
set(wrong "")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^.*\\[(.*)\\].*$" "\\1" lib "${entry}")
  list(APPEND needed ${lib})
  if(lib IN_LIST allowed OR lib MATCHES "${runtime}")
    continue()
  endif()
  if(lib IN_LIST plugins)
    list(APPEND wrong "${lib} (a plug-in)")
  else()
    list(APPEND wrong "${lib}")
  endif()
endforeach()

if(wrong)
  if(LINKS)
    string(REPLACE "," ", " links "${LINKS}")
  else()
    set(links "none")
  endif()
  list(JOIN wrong ", " wrong)
  message(FATAL_ERROR "${NAME} needs ${wrong}: a deliverable needs only the stand-in platform's libraries, "
                      "the C and C++ runtime and the deliverables it may link (${links}); never another plug-in.")
endif()
list(JOIN needed " " needed)
message(STATUS "${NAME} needs ${needed}")
