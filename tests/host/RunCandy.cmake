# Runs candy with ARGS (joined with |) and checks its exit status and that its standard error
# holds EXPECT_OUTPUT.
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${CANDY} ${ARGS} RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "candy ${ARGS}: exit ${status}, wanted ${EXPECT_STATUS}\n${errors}${output}")
endif()
if(DEFINED EXPECT_OUTPUT AND NOT errors MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "candy ${ARGS}: no '${EXPECT_OUTPUT}' in\n${errors}")
endif()
