# Plays the whole road, every segment joined in order, on the real executable from a fresh
# storage folder: headless, or with WINDOW set in a window on a virtual display (the script
# runs on the simulated clock there too, so both play the same road).
include(${CMAKE_CURRENT_LIST_DIR}/join_segments.cmake)
file(REMOVE_RECURSE ${STORAGE})
if(WINDOW)
  set(command ${XVFB_RUN} -a ${CANDY})
else()
  set(command ${CANDY} --headless)
endif()
execute_process(COMMAND ${command} --no-java --quiet --script ${OUT}
                        --storage ${STORAGE} --shots ${STORAGE}/shots
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the road script ${OUT} ended with status ${status}")
endif()
