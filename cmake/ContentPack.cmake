# The content pack: artgen draws the pictures, atlases and sounds from content/art, pellowin-data
# encrypts the tables and copies the property lists; both write into <build>/data. It reruns when
# anything under content/ or either tool changes.
file(GLOB_RECURSE PELLOWIN_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(PELLOWIN_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(pack_stamp ${CMAKE_BINARY_DIR}/content-pack.stamp)
add_custom_command(OUTPUT ${pack_stamp}
  COMMAND artgen ${CMAKE_SOURCE_DIR}/content ${PELLOWIN_DATA_DIR}
  COMMAND pellowin-data pack ${CMAKE_SOURCE_DIR}/content ${PELLOWIN_DATA_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${pack_stamp}
  DEPENDS artgen pellowin-data ${PELLOWIN_CONTENT_FILES}
  COMMENT "Building the content pack in ${PELLOWIN_DATA_DIR}"
  VERBATIM)
add_custom_target(content_pack ALL DEPENDS ${pack_stamp})
