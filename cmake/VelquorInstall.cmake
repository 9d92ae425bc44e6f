# Installation of the program as Linux desktop programs are installed, and its Debian package.
#
#   <prefix>/bin/Velquor                                   the program
#   <prefix>/lib/velquor/                                  its private routing library, the web
#                                                          views' module and helper programs
#                                                          (VELQUOR_INSTALL_PRIVATEDIR)
#   <prefix>/share/applications/com.velquor.Velquor.desktop
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/com.velquor.Velquor.png
#   <prefix>/share/metainfo/com.velquor.Velquor.metainfo.xml
#   <prefix>/share/man/man1/Velquor.1.gz, <prefix>/share/doc/velquor/
#
# The program finds what it ships relative to its own file (client/common/install_paths.h): the
# QML, fonts and pictures are compiled into it. Another target installs a helper program with
#   install(TARGETS <helper> RUNTIME DESTINATION ${VELQUOR_INSTALL_PRIVATEDIR})
# `make package` (cpack -G DEB) builds the package; its dependencies are read from the binaries.
include(GNUInstallDirs)

set(VELQUOR_APP_ID com.velquor.Velquor)
set(VELQUOR_INSTALL_PRIVATEDIR lib/velquor)
file(STRINGS ${CMAKE_SOURCE_DIR}/client/common/program_version.h _vq_version_line
     REGEX "velquor_program_version\\[\\] = \"[0-9.]+\"")
string(REGEX REPLACE ".*\"([0-9.]+)\".*" "\\1" VELQUOR_PROGRAM_VERSION "${_vq_version_line}")

set(_vq_packaging ${CMAKE_SOURCE_DIR}/packaging/linux)
set(_vq_generated ${CMAKE_BINARY_DIR}/packaging)

# The program and its library. The installed program looks for the library beside its private
# folder; the build tree keeps its own run path.
set_target_properties(Velquor PROPERTIES
  INSTALL_RPATH "$ORIGIN/../${VELQUOR_INSTALL_PRIVATEDIR}")
install(TARGETS Velquor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS velquor LIBRARY DESTINATION ${VELQUOR_INSTALL_PRIVATEDIR} NAMELINK_SKIP)
# The web views' module, loaded with the first web view.
install(TARGETS velquor_web_engine_hooks LIBRARY DESTINATION ${VELQUOR_INSTALL_PRIVATEDIR})
# The runner of the service's alert programs, started for each alert.
install(TARGETS velquor-alert-script RUNTIME DESTINATION ${VELQUOR_INSTALL_PRIVATEDIR})

# The desktop entry, the metainfo and the icons at the sizes the icon themes use, drawn by
# tools/app_icon.
install(FILES ${_vq_packaging}/${VELQUOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_vq_packaging}/${VELQUOR_APP_ID}.metainfo.xml.in
               ${_vq_generated}/${VELQUOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_vq_generated}/${VELQUOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(VELQUOR_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(_vq_icon_files)
foreach(size IN LISTS VELQUOR_ICON_SIZES)
  list(APPEND _vq_icon_files ${_vq_generated}/icons/${size}x${size}/apps/${VELQUOR_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${_vq_icon_files}
  COMMAND velquor-app-icon ${_vq_generated}/icons ${VELQUOR_APP_ID} ${VELQUOR_ICON_SIZES}
  DEPENDS velquor-app-icon
  COMMENT "Drawing the program's icons")
add_custom_target(velquor_app_icons ALL DEPENDS ${_vq_icon_files})
install(DIRECTORY ${_vq_generated}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Documentation as Debian wants it: compressed reproducibly (no name, no time stamp).
configure_file(${_vq_packaging}/changelog ${_vq_generated}/changelog.Debian @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
  OUTPUT ${_vq_generated}/changelog.Debian.gz ${_vq_generated}/Velquor.1.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${_vq_generated}/changelog.Debian > ${_vq_generated}/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${_vq_packaging}/velquor.1 > ${_vq_generated}/Velquor.1.gz
  DEPENDS ${_vq_generated}/changelog.Debian ${_vq_packaging}/velquor.1
  COMMENT "Compressing the program's documentation")
add_custom_target(velquor_docs ALL
  DEPENDS ${_vq_generated}/changelog.Debian.gz ${_vq_generated}/Velquor.1.gz)
install(FILES ${_vq_generated}/Velquor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_vq_packaging}/copyright ${_vq_generated}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velquor)
file(SIZE ${_vq_packaging}/lintian-overrides _vq_overrides_size)
if(_vq_overrides_size GREATER 0)
  install(FILES ${_vq_packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME velquor)
endif()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velquor)
set(CPACK_PACKAGE_VERSION ${VELQUOR_PROGRAM_VERSION})
# The first package of this upstream version (the changelog names the same one).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Velquor <support@velquor.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lower and steady the latency of online games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Velquor is the desktop client of a subscription service for online games. It\n\
carries the traffic of the games you choose over the service's relay servers\n\
to the game's servers, choosing and switching routes from measured round-trip\n\
times, and offers a games library, connection monitoring and network tools.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The private library is found through the program's run path when dependencies are computed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/libvelquor)
# QML modules that the program loads at run time, which no binary names (the ctest
# qml_imports_have_their_packages maps every import of the program's QML to its package and fails
# for one missing here, or for one here that no import needs); the system faces that its font
# substitutions name (client/ui/font_substitutions.cpp: DejaVu Sans with its light cut, Noto Sans
# Arabic UI for Arabic, WenQuanYi Micro Hei for Simplified and Traditional Chinese); polkit's pkexec
# and daemon, through which the program starts its privileged helper (the helper's action and unit
# are installed with it).
set(VELQUOR_QML_MODULE_PACKAGES
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtcore
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtcharts
  qml6-module-qtwebengine qml6-module-qt-labs-platform qml6-module-qt-labs-qmlmodels)
set(_vq_run_time_packages fonts-dejavu-core fonts-dejavu-extra fonts-noto-ui-core fonts-wqy-microhei
  ${VELQUOR_QML_MODULE_PACKAGES} libqt6sql6-sqlite pkexec polkitd)
list(JOIN _vq_run_time_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
