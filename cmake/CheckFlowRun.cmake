# Runs one flow and checks its exit code, its printed lines and its screenshots.
# -DGAME -DFLOW -DDATA -DSHOTS -DEXIT_CODE; EXPECT: regular expressions the output must match in
# turn, "SHOT:NAME" for a screenshot that must exist, "NOSHOT:NAME" for one that must not.
file(REMOVE_RECURSE ${SHOTS})
execute_process(
  COMMAND ${GAME} --flow ${FLOW} --data ${DATA} --screenshot-dir ${SHOTS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
message("${out}")
if(NOT code STREQUAL "${EXIT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}")
endif()
foreach(expect ${EXPECT})
  if(expect MATCHES "^SHOT:(.*)")
    if(NOT EXISTS ${SHOTS}/${CMAKE_MATCH_1})
      message(FATAL_ERROR "no screenshot ${SHOTS}/${CMAKE_MATCH_1}")
    endif()
  elseif(expect MATCHES "^NOSHOT:(.*)")
    if(EXISTS ${SHOTS}/${CMAKE_MATCH_1})
      message(FATAL_ERROR "screenshot ${SHOTS}/${CMAKE_MATCH_1} should not exist")
    endif()
  elseif(NOT out MATCHES "${expect}")
    message(FATAL_ERROR "the output does not match: ${expect}")
  endif()
endforeach()
