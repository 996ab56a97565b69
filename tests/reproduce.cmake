# Runs a generator of committed files into a fresh folder OUT and fails unless it writes each
# of FILES exactly as SOURCE holds it. GENERATOR is the program with any first arguments;
# OUT is given as its last. Lists are comma-separated.
foreach(_variable GENERATOR SOURCE OUT FILES)
    if(NOT ${_variable})
        message(FATAL_ERROR "reproduce.cmake needs ${_variable}")
    endif()
endforeach()
string(REPLACE "," ";" _generator "${GENERATOR}")
string(REPLACE "," ";" _files "${FILES}")

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND ${_generator} "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
set(_different)
foreach(_file IN LISTS _files)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE}/${_file}"
                            "${OUT}/${_file}" RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        list(APPEND _different "${_file}")
    endif()
endforeach()
if(_different)
    list(JOIN _different ", " _different)
    message(FATAL_ERROR "not what the generator writes: ${_different} (its output is in ${OUT}; "
                        "after a deliberate change, regenerate the committed files)")
endif()
