# Runs the picture generator into OUT and checks that it draws exactly the committed files.
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(picture steam-jets.jpg steam-32.png steam-16.png)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SOURCE}/${picture}"
                            "${OUT}/${picture}" RESULT_VARIABLE different)
    if(NOT different EQUAL 0)
        message(FATAL_ERROR "${picture} is not what the generator draws")
    endif()
endforeach()
