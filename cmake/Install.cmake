# Installing the desktop game: the game in bin/, the pack in share/pellowin, the menu entry, the
# icons artgen draws, the AppStream metainfo and the man page; CPack makes a .deb of the same.
# The game finds its installed pack through a path relative to itself, so an installed tree moved
# elsewhere (a package unpacked anywhere, a DESTDIR) still plays.
include(GNUInstallDirs)
set(PELLOWIN_APP_ID org.pellowin.Pellowin)
file(RELATIVE_PATH installed_data ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/pellowin)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/game/app/GamePaths.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS PELLOWIN_INSTALLED_DATA="${installed_data}")

set(icons_dir ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icons_dir}/hicolor/scalable/apps/pellowin.svg
  COMMAND artgen icons ${CMAKE_SOURCE_DIR}/content ${icons_dir}
  DEPENDS artgen ${PELLOWIN_CONTENT_FILES}
  COMMENT "Drawing the desktop icons in ${icons_dir}"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${icons_dir}/hicolor/scalable/apps/pellowin.svg)

install(TARGETS pellowin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pellowin
  PATTERN ".artgen-*" EXCLUDE)
install(FILES packaging/${PELLOWIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${PELLOWIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${icons_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES packaging/pellowin.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME pellowin)
set(CPACK_PACKAGE_VENDOR "The Pellowin developers")
set(CPACK_PACKAGE_CONTACT "The Pellowin developers <pellowin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dress-up and life-simulation game in Chinese")
set(CPACK_PACKAGE_DESCRIPTION "Pellowin is a single-player dress-up and life-simulation game in Chinese, \
played in a portrait window with the mouse: dress a heroine up, send her to work and on missions, \
play her story, date six friends and play four mini-games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The texts are Chinese: a font that has the characters, found through fontconfig. The libraries
# are added when the package is made (cmake/PackageDepends.cmake.in).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei | fonts-noto-cjk")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/PackageDepends.cmake INPUT ${CMAKE_SOURCE_DIR}/cmake/PackageDepends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageDepends.cmake)
include(CPack)
