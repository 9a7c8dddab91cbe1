# Fails when a framework source includes a header of a layer above it beyond
# the one back edge the design allows: a part registers with its model and
# unit, so the framework may name those and nothing else of the model.
#
#   cmake -DFRAMEWORK_DIR=<folder> -P FrameworkIncludes.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT FRAMEWORK_DIR OR NOT IS_DIRECTORY "${FRAMEWORK_DIR}")
  message(FATAL_ERROR "FRAMEWORK_DIR \"${FRAMEWORK_DIR}\" is not a folder")
endif()

set(allowed model/Model.h model/Unit.h model/Block.h)

file(GLOB_RECURSE sources "${FRAMEWORK_DIR}/*.h" "${FRAMEWORK_DIR}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "no sources under ${FRAMEWORK_DIR}")
endif()
set(faults "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](model|parts|app)/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
    if(NOT header IN_LIST allowed)
      file(RELATIVE_PATH name "${FRAMEWORK_DIR}" "${source}")
      string(APPEND faults "  ${name}: ${header}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "framework sources include headers above their layer:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "${count} framework sources include only the allowed model headers")
