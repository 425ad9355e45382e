# Plays one seed twice on fresh data folders: the runs must match frame by
# frame, in what the save holds at every frame and commit, and in the save left.
# With -DDRAWN=ON the second run takes its pictures, so draws the frames they
# need: what is drawn must not change what is played.
# cmake -DAUTOPLAY=... -DSCRIPT=... -DSEED=... -DWORK=... [-DDRAWN=ON] -P same-seed.cmake
foreach(run 1 2)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  set(shots)
  if(DRAWN AND run EQUAL 2)
    set(shots --shots ${WORK}/${run}/shots)
  endif()
  execute_process(COMMAND ${AUTOPLAY} ${SCRIPT} --seed ${SEED} --data-dir ${WORK}/${run}/data
                          --save-trace ${WORK}/${run}/trace.txt ${shots}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCRIPT} --seed ${SEED} did not reach its goal")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/1/trace.txt ${WORK}/2/trace.txt RESULT_VARIABLE differ)
if(differ)
  set(how)
  if(DRAWN)
    set(how ", the second drawn for its pictures,")
  endif()
  message(FATAL_ERROR "two runs of ${SCRIPT} --seed ${SEED}${how} went differently (see ${WORK}/1 and ${WORK}/2)")
endif()
file(STRINGS ${WORK}/1/trace.txt marks)
list(LENGTH marks count)
message(STATUS "${SCRIPT} --seed ${SEED}: two runs alike over ${count} frames and commits")
