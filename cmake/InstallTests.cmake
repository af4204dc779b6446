# The game installed into a DESTDIR and packaged as a .deb, each played on a flow with no --data
# (cmake/CheckInstall.cmake).
foreach(mode tree deb)
  add_test(NAME install.${mode}
    COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DBUILD=${CMAKE_BINARY_DIR}
      -DWORK=${CMAKE_BINARY_DIR}/install-test/${mode} -DFLOW=${CMAKE_SOURCE_DIR}/tests/flows/launch.flow
      -DVERSION=${PROJECT_VERSION} -DAPP_ID=${PELLOWIN_APP_ID} -DCPACK=${CMAKE_CPACK_COMMAND}
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
  set_tests_properties(install.${mode} PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "skipped: "
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;PELLOWIN_DATA=")
endforeach()
