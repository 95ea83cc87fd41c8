# Plays the whole road, every segment joined in order, on the real executable from a fresh
# storage folder: headless, or with WINDOW set in a window on a virtual display (the script
# runs on the simulated clock there too, so both play the same road); without the Java side,
# or with it when JAVA is on. CHECKS, script lines separated by "|", is played after the road.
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
if(WINDOW)
  set(command ${XVFB_RUN} -a ${CANDY})
else()
  set(command ${CANDY} --headless)
endif()
execute_process(COMMAND ${command} ${java_option} --quiet --script ${OUT}
                        --storage ${STORAGE} --shots ${STORAGE}/shots
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the road script ${OUT} ended with status ${status}")
endif()
