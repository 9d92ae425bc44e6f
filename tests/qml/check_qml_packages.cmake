# Every QML module that the program imports, in its QML files and in the QML it builds at run
# time, and every module those import in turn, comes with a Debian package that the program's
# package depends on. A module of the system is found by its qmldir under QML_DIR and mapped to
# its package with dpkg; a module of the program's own (compiled in, or registered from C++) has
# no package. Anything else fails: an import that no package and no part of the program provides
# would fail to load on a clean install. A QML module package that the program depends on and
# nothing imports fails too.
#
#   cmake -DSOURCE_DIR=<repository> -DQML_DIR=<Qt's QML folder> -DDEPENDS=<the Depends field>
#         -P check_qml_packages.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var SOURCE_DIR QML_DIR DEPENDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} is not set")
  endif()
endforeach()
find_program(DPKG dpkg-query dpkg)
if(NOT DPKG)
  message(FATAL_ERROR "dpkg is needed to find the package of a QML module")
endif()

# The package names of the Depends field ("a, b (>= 1), c | d").
string(REPLACE "," ";" _depends "${DEPENDS}")
string(REPLACE "|" ";" _depends "${_depends}")
set(declared)
foreach(entry IN LISTS _depends)
  string(REGEX REPLACE "\\(.*\\)" "" entry "${entry}")
  string(STRIP "${entry}" entry)
  if(entry)
    list(APPEND declared "${entry}")
  endif()
endforeach()

# The program's own modules: the QML modules it builds, and the names it registers types under.
set(own)
file(GLOB_RECURSE _qml_lists ${SOURCE_DIR}/qml/CMakeLists.txt ${SOURCE_DIR}/qml/*/CMakeLists.txt)
foreach(list_file IN LISTS _qml_lists)
  file(STRINGS ${list_file} _uris REGEX "URI[ \t]+[A-Za-z_][A-Za-z0-9_.]*")
  foreach(line IN LISTS _uris)
    string(REGEX MATCH "URI[ \t]+([A-Za-z_][A-Za-z0-9_.]*)" _ "${line}")
    list(APPEND own "${CMAKE_MATCH_1}")
  endforeach()
endforeach()
file(GLOB_RECURSE _sources ${SOURCE_DIR}/client/*.cpp)
# The text of the sources that register types: a module name stands there as a literal.
set(_registrations "")
foreach(source IN LISTS _sources)
  file(READ ${source} _text)
  if(_text MATCHES "(qmlRegister[A-Za-z]*|register_[a-z_]*qml_type)[<(]")
    string(APPEND _registrations "${_text}")
  endif()
endforeach()

# Imports of the program's QML files and of the QML text in its C++ sources, with the file.
file(GLOB_RECURSE _qml_files ${SOURCE_DIR}/qml/*.qml ${SOURCE_DIR}/qml/*.js ${SOURCE_DIR}/qml/*.mjs)
set(queue)
foreach(file IN LISTS _qml_files _sources)
  file(STRINGS ${file} _imports REGEX "^[ \t]*import[ \t]+[A-Za-z_][A-Za-z0-9_.]*")
  foreach(line IN LISTS _imports)
    string(REGEX MATCH "^[ \t]*import[ \t]+([A-Za-z_][A-Za-z0-9_.]*)" _ "${line}")
    set(module "${CMAKE_MATCH_1}")
    if(NOT DEFINED "_from_${module}")
      file(RELATIVE_PATH _relative ${SOURCE_DIR} ${file})
      set("_from_${module}" "${_relative}")
      list(APPEND queue "${module}")
    endif()
  endforeach()
endforeach()

# Each module, and what its qmldir imports, to its package. (A qmldir's "depends" lines are for
# tools; the engine loads only what "import" lines name.)
set(seen)
set(problems)
set(needed)
while(queue)
  list(POP_FRONT queue module)
  if(module IN_LIST seen)
    continue()
  endif()
  list(APPEND seen "${module}")
  string(REPLACE "." "/" _path "${module}")
  set(qmldir "${QML_DIR}/${_path}/qmldir")
  if(EXISTS ${qmldir})
    execute_process(COMMAND ${DPKG} -S ${qmldir} OUTPUT_VARIABLE _owner RESULT_VARIABLE _result
                    ERROR_QUIET)
    if(NOT _result EQUAL 0)
      list(APPEND problems "${module} (${_from_${module}}): ${qmldir} belongs to no package")
      continue()
    endif()
    string(REGEX MATCH "^[^:,]+" package "${_owner}")
    if(NOT package IN_LIST needed)
      list(APPEND needed "${package}")
    endif()
    if(NOT package IN_LIST declared)
      list(APPEND problems
           "${module} (${_from_${module}}): the package does not depend on ${package}")
    endif()
    file(STRINGS ${qmldir} _further REGEX "^import[ \t]+[A-Za-z_]")
    foreach(line IN LISTS _further)
      string(REGEX MATCH "^import[ \t]+([A-Za-z_][A-Za-z0-9_.]*)" _ "${line}")
      set(further "${CMAKE_MATCH_1}")
      if(NOT DEFINED "_from_${further}")
        set("_from_${further}" "imported by ${module}")
      endif()
      list(APPEND queue "${further}")
    endforeach()
  elseif(module IN_LIST own)
    continue()
  else()
    string(FIND "${_registrations}" "\"${module}\"" _at)
    if(_at EQUAL -1)
      list(APPEND problems "${module} (${_from_${module}}): neither a module under ${QML_DIR} "
                           "nor one of the program's own")
    endif()
  endif()
endwhile()

# And no QML module package stands in the Depends field that nothing imports: a user would
# install it for nothing.
foreach(package IN LISTS declared)
  if(package MATCHES "^qml6-module-" AND NOT package IN_LIST needed)
    list(APPEND problems "${package}: the package depends on it, and no import needs it")
  endif()
endforeach()

list(SORT needed)
list(JOIN needed ", " _needed_text)
message(STATUS "QML module packages: ${_needed_text}")
if(problems)
  list(JOIN problems "\n  " _text)
  message(FATAL_ERROR "QML imports and their packages:\n  ${_text}")
endif()
