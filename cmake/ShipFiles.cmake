# Copies the files below FROM into TO, except those that the user has changed there.
# SHIPPED keeps what was copied last, to tell the user's changes from ours.

file(GLOB_RECURSE names RELATIVE ${FROM} ${FROM}/*)
foreach(name IN LISTS names)
    if(EXISTS ${TO}/${name})
        if(NOT EXISTS ${SHIPPED}/${name})
            continue()
        endif()
        file(SHA1 ${TO}/${name} present)
        file(SHA1 ${SHIPPED}/${name} shipped)
        if(NOT present STREQUAL shipped)
            continue()
        endif()
    endif()
    configure_file(${FROM}/${name} ${TO}/${name} COPYONLY)
    configure_file(${FROM}/${name} ${SHIPPED}/${name} COPYONLY)
endforeach()
