# The program started with an empty environment, as from a text console or a service: one
# line on standard error and status 1, where Qt would abort. Given a platform of Qt's, by
# its option or its variable, it starts as before, and is still running when stopped.
find_program(ENV_PROGRAM env REQUIRED)

# Runs the program with only the variables given after `line` set: status 1 and one line on
# standard error that matches `line`, where Qt would abort.
function(expect_refused what line)
    execute_process(COMMAND ${ENV_PROGRAM} -i ${ARGN} ${PROGRAM}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT status STREQUAL "1")
        message(FATAL_ERROR "${what}: status ${status}, expected 1; stderr:\n${err}")
    endif()
    if(NOT err MATCHES "^satsteam: [^\n]*${line}[^\n]*desktop program[^\n]*\n$" OR out)
        message(FATAL_ERROR "${what}: expected one line naming ${line}; got:\n${err}${out}")
    endif()
endfunction()

expect_refused("without a display" "DISPLAY")

# A display named that does not answer, nor could: no X server holds that number, or the
# name is none at all. The same line and status, naming the display.
set(number 77)
while(EXISTS /tmp/.X11-unix/X${number} OR EXISTS /tmp/.X${number}-lock)
    math(EXPR number "${number} + 1")
endwhile()
foreach(name IN ITEMS ":${number}" "not a display")
    expect_refused("DISPLAY=${name}" "\"${name}\"" "DISPLAY=${name}")
endforeach()

foreach(start IN ITEMS "${PROGRAM};-platform;offscreen" "QT_QPA_PLATFORM=offscreen;${PROGRAM}")
    execute_process(COMMAND ${ENV_PROGRAM} -i ${start}
        RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 3)
    if(NOT status MATCHES "timeout")
        message(FATAL_ERROR "${start}: ended with ${status} instead of running; stderr:\n${err}")
    endif()
endforeach()
