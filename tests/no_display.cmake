# The program started with an empty environment, as from a text console or a service: one
# line on standard error and status 1, where Qt would abort. Given a platform of Qt's, by
# its option or its variable, it starts as before, and is still running when stopped.
find_program(ENV_PROGRAM env REQUIRED)

execute_process(COMMAND ${ENV_PROGRAM} -i ${PROGRAM}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "without a display: status ${status}, expected 1; stderr:\n${err}")
endif()
if(NOT err MATCHES "^satsteam: [^\n]*DISPLAY[^\n]*desktop program[^\n]*\n$" OR out)
    message(FATAL_ERROR "without a display, expected one line naming DISPLAY; got:\n${err}${out}")
endif()

# A display named that does not answer, nor could: no X server holds that number, or the
# name is none at all. The same line and status, naming the display, where Qt would abort.
set(number 77)
while(EXISTS /tmp/.X11-unix/X${number} OR EXISTS /tmp/.X${number}-lock)
    math(EXPR number "${number} + 1")
endwhile()
foreach(name IN ITEMS ":${number}" "not a display")
    execute_process(COMMAND ${ENV_PROGRAM} -i "DISPLAY=${name}" ${PROGRAM}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT status STREQUAL "1")
        message(FATAL_ERROR "DISPLAY=${name}: status ${status}, expected 1; stderr:\n${err}")
    endif()
    if(NOT err MATCHES "^satsteam: [^\n]*\"${name}\"[^\n]*desktop program[^\n]*\n$" OR out)
        message(FATAL_ERROR "DISPLAY=${name}: expected one line naming it; got:\n${err}${out}")
    endif()
endforeach()

foreach(start IN ITEMS "${PROGRAM};-platform;offscreen" "QT_QPA_PLATFORM=offscreen;${PROGRAM}")
    execute_process(COMMAND ${ENV_PROGRAM} -i ${start}
        RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 3)
    if(NOT status MATCHES "timeout")
        message(FATAL_ERROR "${start}: ended with ${status} instead of running; stderr:\n${err}")
    endif()
endforeach()
