# Plays one screen script from launch on the real executable from a fresh storage folder:
# headless, or with WINDOW set in a window on a virtual display.
file(REMOVE_RECURSE ${STORAGE})
if(WINDOW)
  set(command ${XVFB_RUN} -a ${CANDY})
else()
  set(command ${CANDY} --headless --no-gl)
endif()
execute_process(COMMAND ${command} --no-java --quiet --seed 1 --script ${SCRIPT}
                        --storage ${STORAGE} --shots ${STORAGE}/shots
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screen script ${SCRIPT} ended with status ${status}")
endif()
