# The browser build, played in headless Chromium: builds <build>-web from this build's content pack,
# serves it on 127.0.0.1 and plays every tests/flows/*.flow in the page, then the page itself.
# Skipped when emscripten or chromium is missing.
option(PELLOWIN_WEB_TEST "build the browser version and play it in headless Chromium as a test" ON)
if(NOT PELLOWIN_WEB_TEST)
  return()
endif()
file(GLOB flow_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/flows/*.flow)
set(web_flows)
foreach(flow ${flow_files})
  get_filename_component(name ${flow} NAME_WE)
  list(APPEND web_flows ${name})
endforeach()
add_test(NAME web.flows
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-test.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}-web ${web_flows})
set_tests_properties(web.flows PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1200)
