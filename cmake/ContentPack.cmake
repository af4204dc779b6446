# The content pack: artgen draws the pictures, atlases and sounds from content/art, pellowin-data
# encrypts the tables and copies the property lists; both write into <build>/data. It reruns when
# anything under content/ or either tool changes.
if(NOT TARGET artgen)
  return()
endif()

find_program(PELLOWIN_LAME lame)
if(NOT PELLOWIN_LAME)
  message(WARNING "lame not found: the content pack's sounds cannot be encoded (apt-get install lame)")
endif()

file(GLOB_RECURSE PELLOWIN_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(PELLOWIN_DATA_DIR ${CMAKE_BINARY_DIR}/data)
set(pack_stamp ${CMAKE_BINARY_DIR}/content-pack.stamp)
set(pack_commands COMMAND artgen ${CMAKE_SOURCE_DIR}/content ${PELLOWIN_DATA_DIR})
set(pack_tools artgen)
if(TARGET pellowin-data)
  list(APPEND pack_commands COMMAND pellowin-data pack ${CMAKE_SOURCE_DIR}/content ${PELLOWIN_DATA_DIR})
  list(APPEND pack_tools pellowin-data)
endif()

add_custom_command(OUTPUT ${pack_stamp}
  ${pack_commands}
  COMMAND ${CMAKE_COMMAND} -E touch ${pack_stamp}
  DEPENDS ${pack_tools} ${PELLOWIN_CONTENT_FILES}
  COMMENT "Building the content pack in ${PELLOWIN_DATA_DIR}"
  VERBATIM)
add_custom_target(content_pack ALL DEPENDS ${pack_stamp})

# The test target is declared after this file is included. The content tests regenerate the pack
# to check that it comes out byte for byte the same.
function(pellowin_content_tests)
  add_dependencies(pellowin_tests content_pack)
  target_compile_definitions(pellowin_tests PRIVATE PELLOWIN_ARTGEN="$<TARGET_FILE:artgen>"
    PELLOWIN_CONTENT="${CMAKE_SOURCE_DIR}/content")
endfunction()
cmake_language(DEFER CALL pellowin_content_tests)
