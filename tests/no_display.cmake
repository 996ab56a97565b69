# The program started with an empty environment, as from a text console or a service: one
# line on standard error and status 1, where Qt would abort. Given a platform of Qt's, by
# its option or its variable, it starts as before, and is still running when stopped.
# Beside an X display of XVFB_RUN's, a Wayland display that is gone is passed over.
find_program(ENV_PROGRAM env REQUIRED)
find_program(TIMEOUT_PROGRAM timeout REQUIRED)

# Runs the program with only the variables given after `line` set, and the program's own
# arguments after ARGUMENTS: status 1 and one line on standard error that matches `line`,
# where Qt would abort.
function(expect_refused what line)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "ARGUMENTS")
    execute_process(COMMAND ${ENV_PROGRAM} -i ${ARG_UNPARSED_ARGUMENTS} ${PROGRAM} ${ARG_ARGUMENTS}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    if(NOT status STREQUAL "1")
        message(FATAL_ERROR "${what}: status ${status}, expected 1; stderr:\n${err}")
    endif()
    if(NOT err MATCHES "^satsteam: [^\n]*desktop program[^\n]*\n$" OR NOT err MATCHES "${line}"
       OR out)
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

# A Wayland display that is gone, or could not be found: no folder holds its socket. Left to
# itself, Qt would try it and then the X display; named as the platform, it is all there is.
set(runtime /nonexistent-runtime-folder)
expect_refused("a Wayland display by a name alone" "\"no-such-socket\" \\(named by WAYLAND_DISPLAY\\)"
    WAYLAND_DISPLAY=no-such-socket)
expect_refused("a Wayland display that is gone"
    "DISPLAY is not set, and [^\n]*\"${runtime}/no-such-socket\""
    WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR=${runtime})
expect_refused("a Wayland display that is gone, and DISPLAY=:${number}" "\":${number}\""
    WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR=${runtime} DISPLAY=:${number})
expect_refused("QT_QPA_PLATFORM=wayland, with DISPLAY=:${number} beside it"
    "^satsteam: no Wayland display answers at \"${runtime}/no-such-socket\" \\(named by WAYLAND_DISPLAY\\);"
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-socket XDG_RUNTIME_DIR=${runtime}
    DISPLAY=:${number})
expect_refused("-platform wayland" "\"${runtime}/wayland-0\" \\(the default"
    XDG_RUNTIME_DIR=${runtime} ARGUMENTS -platform wayland)

foreach(start IN ITEMS "${PROGRAM};-platform;offscreen" "QT_QPA_PLATFORM=offscreen;${PROGRAM}")
    execute_process(COMMAND ${ENV_PROGRAM} -i ${start}
        RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 3)
    if(NOT status MATCHES "timeout")
        message(FATAL_ERROR "${start}: ended with ${status} instead of running; stderr:\n${err}")
    endif()
endforeach()

# On an X display that answers, a Wayland display that Qt would try first but that is gone
# is passed over: the program starts on X, and Qt says nothing of Wayland (it would, were
# it left to try: its plugin is missing, or connects to nothing).
if(XVFB_RUN)
    # A runtime folder of its own, which Qt would otherwise make where XDG_RUNTIME_DIR names.
    set(runtime ${CMAKE_CURRENT_BINARY_DIR}/no_display_runtime)
    file(MAKE_DIRECTORY ${runtime})
    file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    foreach(variables IN ITEMS "WAYLAND_DISPLAY=no-such-socket" "XDG_SESSION_TYPE=wayland")
        execute_process(
            COMMAND ${XVFB_RUN} --auto-servernum --server-args "-screen 0 1024x768x24"
                    ${ENV_PROGRAM} -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET
                    XDG_RUNTIME_DIR=${runtime} ${variables}
                    ${TIMEOUT_PROGRAM} 3 ${PROGRAM}
            RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
        if(NOT status STREQUAL "124")
            message(FATAL_ERROR "${variables} on X: ended with ${status} instead of running; "
                "stderr:\n${err}")
        endif()
        string(TOLOWER "${err}" err_lower)
        if(err_lower MATCHES "wayland")
            message(FATAL_ERROR "${variables} on X: Qt tried Wayland; stderr:\n${err}")
        endif()
    endforeach()
endif()
