# Plays one flow on a save directory that starts with a fixture store.
# -DGAME -DDATA_TOOL -DFLOW -DSTORE (the store's JSON) -DDATA -DSHOTS -DSAVE (wiped first).
file(REMOVE_RECURSE ${SAVE})
execute_process(COMMAND ${DATA_TOOL} store encode ${STORE} ${SAVE}/WUD_Default.bin RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cannot encode ${STORE}")
endif()
execute_process(
  COMMAND ${GAME} --flow ${FLOW} --data ${DATA} --save-dir ${SAVE} --screenshot-dir ${SHOTS}
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "flow exit code ${code}")
endif()
