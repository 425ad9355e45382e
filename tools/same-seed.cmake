# Plays one seed twice on fresh data folders: the runs must match frame by
# frame, in what the save holds at every frame and commit, and in the save left.
# cmake -DAUTOPLAY=... -DSCRIPT=... -DSEED=... -DWORK=... -P same-seed.cmake
foreach(run 1 2)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(COMMAND ${AUTOPLAY} ${SCRIPT} --seed ${SEED} --data-dir ${WORK}/${run}/data
                          --save-trace ${WORK}/${run}/trace.txt
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} --seed ${SEED} did not reach its goal")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/1/trace.txt ${WORK}/2/trace.txt RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "two runs of ${SCRIPT} --seed ${SEED} went differently (see ${WORK}/1 and ${WORK}/2)")
endif()
file(STRINGS ${WORK}/1/trace.txt marks)
list(LENGTH marks count)
message(STATUS "${SCRIPT} --seed ${SEED}: two runs alike over ${count} frames and commits")
