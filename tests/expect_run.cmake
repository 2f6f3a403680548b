# cmake -DCOMMAND="prog;args" -DEXIT_CODE=n -DOUTPUT=regex [-DONE_LINE_ERROR=ON] -P expect_run.cmake
# Runs a program and checks its exit code and what it printed.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}")
endif()
if(NOT "${out}${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match '${OUTPUT}'")
endif()
if(ONE_LINE_ERROR AND NOT err MATCHES "^[^\n]+\n$")
  message(FATAL_ERROR "expected exactly one line of error, got '${err}'")
endif()
