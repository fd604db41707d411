# How everything is compiled and linked, and where it goes.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-fPIC -fno-semantic-interposition -fvisibility-inlines-hidden
                    -Wall -Wextra -Wno-missing-field-initializers -Wnon-virtual-dtor -Wsuggest-override)
add_link_options(LINKER:--as-needed)
include_directories(${PROJECT_SOURCE_DIR})

# Every target passes -fPIC itself; with -fPIE, programs could not share the precompiled header.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE "")
set(CMAKE_CXX_COMPILE_OPTIONS_PIC "")

option(VEXO_FUZZERS "Link the fuzzers with libFuzzer" OFF)
set(VEXO_SANITIZERS "" CACHE STRING "The argument of -fsanitize")
if(VEXO_SANITIZERS)
    add_compile_options(-fsanitize=${VEXO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VEXO_SANITIZERS})
endif()

find_program(VEXO_MOLD mold)
if(VEXO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# These settings let checkouts in different folders share one cache, precompiled headers included.
find_program(VEXO_CCACHE ccache)
if(VEXO_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VEXO_CCACHE})
endif()

# The program folder can be copied anywhere.
set(VEXO_PROGRAM_FOLDER ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${VEXO_PROGRAM_FOLDER})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${VEXO_PROGRAM_FOLDER})
