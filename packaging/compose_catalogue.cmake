# Composes the software-centre catalogue from an installed tree, as a distribution does, and
# checks that it lists the program with a cached icon.
#   cmake -DAPPSTREAMCLI=<appstreamcli> -DTREE=<tree> -DOUT=<dir> -DID=<component id>
#         -P compose_catalogue.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(
    COMMAND "${APPSTREAMCLI}" compose --no-net --no-color --origin satsteam
            --result-root "${OUT}" --prefix /usr "${TREE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
# Errors fail the run; warnings drop parts of the entry, so they fail here as well.
if(NOT result EQUAL 0 OR output MATCHES "(^|\n) *[EW]: ")
    message(FATAL_ERROR "appstreamcli compose reported problems")
endif()
file(GLOB_RECURSE catalogues "${OUT}/*.xml.gz")
list(LENGTH catalogues count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one catalogue, found: ${catalogues}")
endif()
execute_process(COMMAND gzip -dc "${catalogues}" OUTPUT_VARIABLE catalogue
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT catalogue MATCHES "<id>${ID}</id>")
    message(FATAL_ERROR "the catalogue has no entry ${ID}:\n${catalogue}")
endif()
if(NOT catalogue MATCHES "<icon type=\"cached\"[^>]*>[^<]+</icon>")
    message(FATAL_ERROR "the catalogue entry has no icon:\n${catalogue}")
endif()
message(STATUS "catalogue entry ${ID} with its icon")
