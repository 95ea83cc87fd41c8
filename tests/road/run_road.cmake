# Plays the whole road, every segment joined in order, on the real executable from a fresh
# storage folder: without the Java side, or with it when JAVA is on. CHECKS, script lines
# separated by "|", is played after the road.
include(${CMAKE_CURRENT_LIST_DIR}/join_segments.cmake)
if(DEFINED CHECKS)
  string(REPLACE "|" "\n" checks "${CHECKS}")
  file(APPEND ${OUT} "# ---- after the road\n${checks}\n")
endif()
set(java_option --no-java)
if(JAVA)
  set(java_option "")
endif()
file(REMOVE_RECURSE ${STORAGE})
execute_process(COMMAND ${CANDY} --headless ${java_option} --quiet --script ${OUT}
                        --storage ${STORAGE} --shots ${STORAGE}/shots
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the road script ${OUT} ended with status ${status}")
endif()
