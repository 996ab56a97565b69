# The Python package installed (stripped, as packaged) into an empty prefix imports and
# computes from another folder, with nothing on its path but the prefix (-I: no PYTHONPATH,
# no user site).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component Python --strip
                        --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${PREFIX}/elsewhere)
execute_process(
    COMMAND ${PYTHON} -I -c [[
import pydoc
import sys
sys.path.insert(0, sys.argv[1])
import satsteam
assert satsteam.__file__.startswith(sys.argv[1]), satsteam.__file__
state = satsteam.if97.state(p=0.1, T=300.0)
assert state.region == 1 and satsteam.PHASES[state.phase] == "liquid", state
assert abs(state.h - 112.65) < 0.1, state
assert "p [MPa]" in pydoc.render_doc(satsteam.if97.state)
]] ${PREFIX}/${PACKAGES}
    WORKING_DIRECTORY ${PREFIX}/elsewhere
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "satsteam does not import from ${PREFIX}/${PACKAGES}")
endif()
