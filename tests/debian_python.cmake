# satsteam_find_python(<variable> <module>): the python3 that imports <module> (one of Debian's
# python3-* packages), which need not be the first python3 on the PATH: tried in turn are the
# interpreter CMake found (Python3_EXECUTABLE), Debian's /usr/bin/python3 and every python3 on
# the PATH. Sets <variable> to its path, or to "" when none imports it and then
# <variable>_TRIED to the interpreters tried.
function(satsteam_find_python variable module)
    set(_candidates ${Python3_EXECUTABLE})
    find_program(_debian_python NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CACHE)
    if(_debian_python)
        list(APPEND _candidates ${_debian_python})
    endif()
    string(REPLACE ":" ";" _path "$ENV{PATH}")
    foreach(_directory IN LISTS _path)
        if(_directory AND EXISTS ${_directory}/python3)
            list(APPEND _candidates ${_directory}/python3)
        endif()
    endforeach()
    list(REMOVE_DUPLICATES _candidates)
    foreach(_candidate IN LISTS _candidates)
        execute_process(COMMAND ${_candidate} -c "import ${module}"
            RESULT_VARIABLE _imports OUTPUT_QUIET ERROR_QUIET)
        if(_imports EQUAL 0)
            set(${variable} ${_candidate} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    string(REPLACE ";" ", " _tried "${_candidates}")
    set(${variable} "" PARENT_SCOPE)
    set(${variable}_TRIED "${_tried}" PARENT_SCOPE)
endfunction()

# satsteam_find_iapws_python(<variable>): the python3 that imports iapws (python3-iapws).
macro(satsteam_find_iapws_python variable)
    satsteam_find_python(${variable} iapws)
endmacro()
