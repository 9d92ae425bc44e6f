# cmake -DLIBRARY_DIR=<source>/libvelquor -P check_layers.cmake
# The routing library's layers link only downward: a source includes headers of its own layer
# or of layers below it, and only the platform layer includes operating-system headers. Fails,
# naming each file and line, on an include that goes up or an OS header outside platform/.
cmake_minimum_required(VERSION 3.25)
if(NOT IS_DIRECTORY "${LIBRARY_DIR}")
  message(FATAL_ERROR "LIBRARY_DIR is not a folder: ${LIBRARY_DIR}")
endif()

# Folder (longest prefix wins) -> layer, lowest first.
set(layers
  "export.h=0" "base/=0" "platform/=0"
  "webservice/proto/=1"
  "wire/=2"
  "webservice/=3"
  "network_map/=4"
  "bridge/=5"
  "api/=6" "core/=6")

function(layer_of path out)
  set(best_length -1)
  set(best "")
  foreach(entry IN LISTS layers)
    string(REPLACE "=" ";" pair "${entry}")
    list(GET pair 0 prefix)
    list(GET pair 1 level)
    string(LENGTH "${prefix}" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL prefix AND length GREATER best_length)
      set(best_length ${length})
      set(best ${level})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(os_header_pattern
  "^[ \t]*#[ \t]*include[ \t]*<(sys/|arpa/|netinet/|linux/|net/|unistd\\.h|poll\\.h|fcntl\\.h|netdb\\.h|dlfcn\\.h|windows\\.h|ifaddrs\\.h|pwd\\.h|signal\\.h|spawn\\.h|errno\\.h|termios\\.h|winsock2\\.h|ws2tcpip\\.h)")

file(GLOB_RECURSE sources RELATIVE "${LIBRARY_DIR}"
  "${LIBRARY_DIR}/*.h" "${LIBRARY_DIR}/*.cpp")
set(offenders "")
set(checked 0)
foreach(source IN LISTS sources)
  layer_of("${source}" own)
  if(own STREQUAL "")
    list(APPEND offenders "libvelquor/${source}: in no layer (add its folder to the table)")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${LIBRARY_DIR}/${source}" lines REGEX "#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"libvelquor/([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      layer_of("${target}" other)
      if(other STREQUAL "")
        list(APPEND offenders "libvelquor/${source}: ${line} (in no layer)")
      elseif(other GREATER own)
        list(APPEND offenders "libvelquor/${source} (layer ${own}): ${line} (layer ${other})")
      endif()
    elseif(NOT source MATCHES "^platform/")
      string(TOLOWER "${line}" lowered)
      if(lowered MATCHES "${os_header_pattern}")
        list(APPEND offenders "libvelquor/${source}: ${line} (system header outside platform/)")
      endif()
    endif()
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "No library sources found under ${LIBRARY_DIR}")
endif()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Includes against the library's layers:\n  ${text}")
endif()
message(STATUS "${checked} library sources include only their own layer and the layers below")
