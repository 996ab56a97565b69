# Run by cpack after it has built the packages (CPACK_POST_BUILD_SCRIPTS): marks the packages
# named in CPACK_SATSTEAM_MULTIARCH_SAME "Multi-Arch: same", a control field that cpack does
# not write, by unpacking each one and building it again with dpkg-deb.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    execute_process(COMMAND dpkg-deb --field "${deb}" Package
        OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT package IN_LIST CPACK_SATSTEAM_MULTIARCH_SAME)
        continue()
    endif()
    set(tree "${deb}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${tree}/DEBIAN/control" control)
    if(NOT control MATCHES "(^|\n)Multi-Arch:")
        string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n"
               marked "${control}")
        if(marked STREQUAL control)
            message(FATAL_ERROR "${deb}: no Architecture field to mark")
        endif()
        file(WRITE "${tree}/DEBIAN/control" "${marked}")
    endif()
    execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
    message(STATUS "${package}: Multi-Arch: same")
endforeach()
