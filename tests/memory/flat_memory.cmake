# Runs CANDY headless on SCRIPT, whose `memory` lines log the resident memory, and fails when
# the last reading exceeds the first by more than MOST_GROWTH_KB.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CANDY} --headless --no-java --quiet --script ${SCRIPT} --storage ${WORK}/storage
                        --log ${WORK}/run.log
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "candy ended with status ${status} (log: ${WORK}/run.log)")
endif()
file(STRINGS ${WORK}/run.log readings REGEX "memory: resident [0-9]+ kB")
list(LENGTH readings count)
if(count LESS 2)
  message(FATAL_ERROR "fewer than two memory readings in ${WORK}/run.log")
endif()
list(GET readings 0 first)
list(GET readings -1 last)
string(REGEX REPLACE ".*memory: resident ([0-9]+) kB.*" "\\1" first_kb "${first}")
string(REGEX REPLACE ".*memory: resident ([0-9]+) kB.*" "\\1" last_kb "${last}")
math(EXPR growth "${last_kb} - ${first_kb}")
message(STATUS "resident memory: ${first_kb} kB at the first reading, ${last_kb} kB at the last (${growth} kB more)")
if(growth GREATER MOST_GROWTH_KB)
  message(FATAL_ERROR "resident memory grew by ${growth} kB (${first_kb} -> ${last_kb}), more than ${MOST_GROWTH_KB} kB")
endif()
