# Installs one component of a build tree into an emptied prefix, so that no file left by an
# earlier run stands in for one that the install rules no longer provide.
#   cmake -DBUILD_DIR=<build tree> -DCOMPONENT=<name> -DPREFIX=<dir> -P install_component.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --component "${COMPONENT}"
            --prefix "${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY)
