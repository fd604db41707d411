# Runs SCRIPT as successive builds do, on a program folder below SCRATCH that a user works in meanwhile.

function(ship version)
    foreach(name IN ITEMS untouched.ini edited.ini deleted.ini Project/own.vxpj)
        file(WRITE ${SCRATCH}/from/${name} ${version})
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -DFROM=${SCRATCH}/from -DTO=${SCRATCH}/bin -DSHIPPED=${SCRATCH}/shipped
                            -P ${SCRIPT} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

function(expect name wanted)
    file(READ ${SCRATCH}/bin/${name} found)
    if(NOT found STREQUAL wanted)
        message(SEND_ERROR "${name} holds '${found}' instead of '${wanted}'")
    endif()
endfunction()

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${SCRATCH}/bin/Project/own.vxpj "mine")
ship("first")
file(WRITE ${SCRATCH}/bin/edited.ini "mine")
file(REMOVE ${SCRATCH}/bin/deleted.ini)
ship("second")
ship("third")

expect(untouched.ini "third")
expect(deleted.ini "third")
expect(edited.ini "mine")
expect(Project/own.vxpj "mine")
