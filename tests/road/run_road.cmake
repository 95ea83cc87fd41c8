# Plays the whole road, every segment joined in order, on the real executable from a fresh
# storage folder.
include(${CMAKE_CURRENT_LIST_DIR}/join_segments.cmake)
file(REMOVE_RECURSE ${STORAGE})
execute_process(COMMAND ${CANDY} --headless --no-java --quiet --script ${OUT}
                        --storage ${STORAGE} --shots ${STORAGE}/shots
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the road script ${OUT} ended with status ${status}")
endif()
