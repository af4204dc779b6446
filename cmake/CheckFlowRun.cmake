# Runs one flow and checks its exit code, its printed lines and its screenshots.
# -DGAME -DFLOW -DDATA -DSHOTS -DEXIT_CODE; -DDROP=NAME plays on the pack without that file;
# EXPECT: regular expressions the output must match, "SHOT:NAME" for a screenshot that must
# exist, "NOSHOT:NAME" for one that must not.
file(REMOVE_RECURSE ${SHOTS})
set(data ${DATA})
if(DROP)
  # The pack seen through links, all but one file.
  set(data ${SHOTS}-data)
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  file(GLOB entries RELATIVE ${DATA} ${DATA}/*)
  foreach(entry ${entries})
    if(NOT entry STREQUAL DROP)
      file(CREATE_LINK ${DATA}/${entry} ${data}/${entry} SYMBOLIC)
    endif()
  endforeach()
endif()
execute_process(
  COMMAND ${GAME} --flow ${FLOW} --data ${data} --screenshot-dir ${SHOTS}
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
