# Every tests/flows/*.flow plays the real game headless with the built content pack. The flows in
# tests/flows/runner check the runner itself: how it fails and what it prints.
set(flow_env "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;PELLOWIN_DATA=")
set(flow_shots ${CMAKE_BINARY_DIR}/flow-screenshots)

file(GLOB flow_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/flows/*.flow)
# A flow with a tests/flows/stores/<name>.json starts from that store, encoded as the game writes it.
file(GLOB store_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/flows/stores/*.json)
foreach(flow ${flow_files})
  get_filename_component(name ${flow} NAME_WE)
  set(store ${CMAKE_SOURCE_DIR}/tests/flows/stores/${name}.json)
  if(store IN_LIST store_files)
    add_test(NAME flow.${name}
      COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:pellowin> -DDATA_TOOL=$<TARGET_FILE:pellowin-data>
        -DFLOW=${flow} -DSTORE=${store} -DDATA=${CMAKE_BINARY_DIR}/data -DSHOTS=${flow_shots}/${name}
        -DSAVE=${CMAKE_BINARY_DIR}/flow-saves/${name} -P ${CMAKE_SOURCE_DIR}/cmake/FlowWithStore.cmake)
  else()
    add_test(NAME flow.${name}
      COMMAND pellowin --flow ${flow} --data ${CMAKE_BINARY_DIR}/data --screenshot-dir ${flow_shots}/${name})
  endif()
  set_tests_properties(flow.${name} PROPERTIES ENVIRONMENT "${flow_env}" TIMEOUT 300)
endforeach()

# name, flow, picture left out of the pack ("" for none), expected exit code, then what
# CheckFlowRun.cmake must find in the output and among the screenshots.
function(pellowin_flow_runner_test name flow drop exit_code)
  add_test(NAME flow-runner.${name}
    COMMAND ${CMAKE_COMMAND}
      -DGAME=$<TARGET_FILE:pellowin> -DFLOW=${CMAKE_SOURCE_DIR}/tests/flows/runner/${flow}
      -DDATA=${CMAKE_BINARY_DIR}/data -DSHOTS=${flow_shots}/runner-${name} -DDROP=${drop}
      -DEXIT_CODE=${exit_code} "-DEXPECT=${ARGN}"
      -P ${CMAKE_SOURCE_DIR}/cmake/CheckFlowRun.cmake)
  set_tests_properties(flow-runner.${name} PROPERTIES ENVIRONMENT "${flow_env}" TIMEOUT 120)
endfunction()

pellowin_flow_runner_test(failing-step failing-step.flow "" 1
  "failing-step.flow:6: expect-text \"不在这里\": a visible text \"不在这里\" / none\n"
  "screenshot: [^\n]*/failed-line-6.png\n"
  "flow failed at line 6\n$"
  "SHOT:failed-line-6.png")
pellowin_flow_runner_test(syntax-error syntax-error.flow "" 2
  "syntax-error.flow:4: tap-at takes 2 arguments, not 1\n"
  "flow failed at line 4\n$"
  "NOSHOT:reached.png")
pellowin_flow_runner_test(missing-picture missing-picture.flow beganBg.png 1
  "missing-picture.flow:2: expect-music 1: no missing picture / missing picture: beganBg.png\n"
  "flow failed at line 2\n$")
pellowin_flow_runner_test(restart restart.flow "" 0
  "flow passed: 15 steps\n$")
pellowin_flow_runner_test(unwanted-log unwanted-log.flow "" 1
  "unwanted-log.flow:4: expect-no-log \"dosen't exist\": no log line with \"dosen't exist\" / \"Category:WUD_Default.bin dosen't exist, create file\"\n"
  "flow failed at line 4\n$")
pellowin_flow_runner_test(no-steps no-steps.flow "" 2
  "no-steps.flow:0: the flow has no steps\n"
  "flow failed at line 0\n$")
pellowin_flow_runner_test(directory "" "" 2
  "runner/:0: a directory, not a flow file\n"
  "flow failed at line 0\n$")
