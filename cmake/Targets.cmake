# The kinds of target in this project. Each function takes
#
#   NAME                the target
#   SOURCES item...     files, or folders that count with all below them; by default the calling folder
#   EXCLUDE item...     files, or sub-folders, that belong to other targets; VEXO_UNUSED belongs to vexo_unused
#   LINK library...     what it needs besides the layers
#   NEEDS target...     programs and libraries that it starts or loads at run time
#   USES folder...      for a target of a folder without a row in layers.txt, the folders that it uses; by
#                       default all of the core library
#
# A target links the targets of the folders that its folder's row in layers.txt names, publicly those that its
# headers use. The tests of a folder link its target and what it uses. Qt Widgets, and the precompiled header
# with widgets, come only to a target that has windows (see _vexo_has_windows).

include(GoogleTest)

# The complete program folder, without tests and benchmarks.
add_custom_target(vexo_suite)

# Qt Test would define two macros that hold the build folder, which would keep checkouts from sharing a cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

# Reads layers.txt into VEXO_LAYERS, the folders, and for each FOLDER the variables VEXO_TARGET_OF_FOLDER,
# VEXO_PUBLIC_USES_OF_FOLDER and VEXO_PRIVATE_USES_OF_FOLDER.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/layers.txt rows REGEX "^[^#]*[^ #]")
foreach(row IN LISTS rows)
    string(REGEX MATCH "^[^|]*" left "${row}")
    string(REGEX MATCH "[|].*" right "${row}")
    string(REPLACE "|" "" right "${right}")
    separate_arguments(left UNIX_COMMAND "${left}")
    separate_arguments(right UNIX_COMMAND "${right}")
    if(NOT row MATCHES "^[ \t]")
        list(POP_FRONT left folder target)
        list(APPEND VEXO_LAYERS ${folder})
        set(VEXO_TARGET_OF_${folder} ${target})
    endif()
    list(APPEND VEXO_PUBLIC_USES_OF_${folder} ${left})
    list(APPEND VEXO_PRIVATE_USES_OF_${folder} ${right})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/layers.txt)

# Sets `folder_out` to the row of layers.txt that holds `path`, or to nothing, and `tests_out` to whether the path
# lies under tests/ or benchmarks/ (whose folders mirror the others).
function(_vexo_layer_of folder_out tests_out path)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
    set(tests FALSE)
    if(path MATCHES "^(tests|benchmarks)/(.*)")
        set(path ${CMAKE_MATCH_2})
        set(tests TRUE)
    endif()
    set(best "")
    foreach(folder IN LISTS VEXO_LAYERS)
        string(LENGTH "${folder}" length)
        string(LENGTH "${best}" best_length)
        if((path STREQUAL folder OR path MATCHES "^${folder}/") AND length GREATER best_length)
            set(best ${folder})
        endif()
    endforeach()
    set(${folder_out} ${best} PARENT_SCOPE)
    set(${tests_out} ${tests} PARENT_SCOPE)
endfunction()

# Sets `out` to whether a target that uses the given folders, or Qt6::Widgets among them, has windows: it has
# when one of them is Qt6::Widgets, or a folder whose headers use a folder with windows.
function(_vexo_has_windows out)
    set(result FALSE)
    foreach(used IN LISTS ARGN)
        if(used STREQUAL "Qt6::Widgets")
            set(result TRUE)
        elseif(NOT used MATCHES "::")
            _vexo_has_windows(result_of_used ${VEXO_PUBLIC_USES_OF_${used}})
            if(result_of_used)
                set(result TRUE)
            endif()
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links `name` with the targets of the folders that the row `folder` uses; a test with the folder's own target too.
# Called once every target is known. Libraries loaded at run time are not linked with, but what their headers use.
function(_vexo_link_layer name folder tests)
    set(public ${VEXO_PUBLIC_USES_OF_${folder}})
    set(private ${VEXO_PRIVATE_USES_OF_${folder}})
    if(tests)
        list(APPEND private ${folder} ${public})
        set(public)
    endif()
    get_target_property(type ${name} TYPE)
    foreach(scope PUBLIC PRIVATE)
        string(TOLOWER ${scope} uses)
        while(${uses})
            list(POP_FRONT ${uses} used)
            set(target ${VEXO_TARGET_OF_${used}})
            if(used MATCHES "::")
                set(target ${used})
            endif()
            get_target_property(used_type ${target} TYPE)
            if(used_type STREQUAL MODULE_LIBRARY)
                list(APPEND ${uses} ${VEXO_PUBLIC_USES_OF_${used}})
            endif()
            if(target STREQUAL name OR used_type MATCHES "MODULE_LIBRARY|EXECUTABLE")
                continue()
            endif()
            # The layers of the core library are made of one another's objects, its users of the library.
            if(type STREQUAL OBJECT_LIBRARY AND TARGET ${target}_objects)
                set(target ${target}_objects)
            endif()
            target_link_libraries(${name} ${scope} ${target})
        endwhile()
    endforeach()
endfunction()

# Adds those of the given folders that are there; without arguments, every sub-folder with a CMakeLists.txt.
function(vexo_add_folders)
    set(folders ${ARGN})
    if(NOT folders)
        file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
        list(TRANSFORM lists REPLACE "/CMakeLists.txt" "" OUTPUT_VARIABLE folders)
    endif()
    foreach(folder IN LISTS folders)
        file(GLOB present CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(present)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# AUTOMOC watches only the files that it has seen, so it would miss a Q_OBJECT in a header that is new.
function(_vexo_rerun_moc_on_new_files name sources)
    string(MD5 digest "${sources}")
    if(NOT digest STREQUAL "${VEXO_SOURCES_OF_${name}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        set(VEXO_SOURCES_OF_${name} ${digest} CACHE INTERNAL "")
    endif()
endfunction()

function(_vexo_set_up name precompiled)
    cmake_parse_arguments(arg "" "" "SOURCES;EXCLUDE;LINK;NEEDS;USES" ${ARGN})
    if(NOT arg_SOURCES)
        set(arg_SOURCES .)
    endif()
    set(sources)
    foreach(item IN LISTS arg_SOURCES)
        get_filename_component(item ${item} ABSOLUTE)
        if(IS_DIRECTORY ${item})
            file(GLOB_RECURSE item CONFIGURE_DEPENDS ${item}/*.cpp ${item}/*.h)
        endif()
        list(APPEND sources ${item})
    endforeach()
    if(NOT name STREQUAL vexo_unused)
        list(TRANSFORM VEXO_UNUSED PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE unused)
        list(APPEND arg_EXCLUDE ${unused})
    endif()
    foreach(item IN LISTS arg_EXCLUDE)
        get_filename_component(item ${item} ABSOLUTE)
        set(excluded ${item})
        if(IS_DIRECTORY ${item})
            file(GLOB_RECURSE excluded ${item}/*)
        endif()
        list(REMOVE_ITEM sources ${excluded})
    endforeach()

    target_sources(${name} PRIVATE ${sources})
    _vexo_rerun_moc_on_new_files(${name} "${sources}")
    target_link_libraries(${name} PUBLIC ${arg_LINK})
    list(GET arg_SOURCES 0 first)
    get_filename_component(first ${first} ABSOLUTE)
    if(NOT IS_DIRECTORY ${first})
        get_filename_component(first ${first} DIRECTORY)
    endif()
    _vexo_layer_of(folder tests ${first})
    if(folder)
        _vexo_has_windows(windows ${VEXO_PUBLIC_USES_OF_${folder}} ${VEXO_PRIVATE_USES_OF_${folder}})
        cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \${PROJECT_SOURCE_DIR}
                                                  CALL _vexo_link_layer ${name} ${folder} ${tests})")
    elseif(arg_USES)
        _vexo_has_windows(windows ${arg_USES})
        foreach(used IN LISTS arg_USES)
            target_link_libraries(${name} PUBLIC ${VEXO_TARGET_OF_${used}})
        endforeach()
    else()
        # Tools and benchmarks without a row of their own may use all of the core library.
        set(windows TRUE)
        target_link_libraries(${name} PUBLIC vexo_core Qt6::Widgets)
    endif()
    # So has one that links a target with windows.
    foreach(library IN LISTS arg_LINK)
        if(library STREQUAL "Qt6::Widgets")
            set(windows TRUE)
        elseif(TARGET ${library} AND NOT library MATCHES "::")
            get_target_property(library_windows ${library} VEXO_WINDOWS)
            if(library_windows)
                set(windows TRUE)
            endif()
        endif()
    endforeach()
    set_target_properties(${name} PROPERTIES VEXO_WINDOWS ${windows})
    if(NOT windows)
        set(precompiled ${precompiled}_windowless)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${precompiled})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF DEFINE_SYMBOL "")
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()

# One layer of the core library: NAME_objects compiles it into Ganthorix, and NAME is what users link.
function(vexo_add_core_layer name)
    add_library(${name}_objects OBJECT)
    _vexo_set_up(${name}_objects vexo_precompiled ${ARGN})
    target_link_libraries(Ganthorix PRIVATE ${name}_objects)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE Ganthorix ${name}_objects)
    target_link_libraries(vexo_core INTERFACE ${name})
endfunction()

# Code that a program shares with its tests or with other programs.
function(vexo_add_library name)
    add_library(${name} STATIC)
    _vexo_set_up(${name} vexo_precompiled LINK Ganthorix ${ARGN})
endfunction()

# A library in the program folder that is loaded at run time and exports only its VEXO_EXPORT functions.
function(vexo_add_service name)
    add_library(${name} MODULE)
    _vexo_set_up(${name} vexo_precompiled LINK Ganthorix ${ARGN})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
    target_link_options(${name} PRIVATE LINKER:--exclude-libs,ALL)
    add_dependencies(vexo_suite ${name})
endfunction()

function(_vexo_add_executable name)
    add_executable(${name})
    _vexo_set_up(${name} vexo_precompiled LINK Ganthorix NEEDS vexo_program_files ${ARGN})
endfunction()

# A program in the program folder.
function(vexo_add_program name)
    _vexo_add_executable(${name} ${ARGN})
    add_dependencies(vexo_suite ${name})
endfunction()

# A program for developers, in build/tests.
function(vexo_add_driver name)
    _vexo_add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
endfunction()

# GoogleTest cases, in build/tests. CTest runs each in a process of its own and labels it with NAME.
# TIMEOUT gives each case other than 300 seconds.
function(vexo_add_tests name)
    cmake_parse_arguments(arg "" TIMEOUT "" ${ARGN})
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    add_executable(${name})
    _vexo_set_up(${name} vexo_precompiled_tests LINK vexo_test_support NEEDS vexo_program_files
                 ${arg_UNPARSED_ARGUMENTS})
    # A folder without windows is tested with a QGuiApplication, the others with a QApplication.
    get_target_property(windows ${name} VEXO_WINDOWS)
    if(windows)
        target_link_libraries(${name} PRIVATE vexo_test_main)
    else()
        target_link_libraries(${name} PRIVATE vexo_test_main_windowless)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    # A sanitizer's report fails a case even when it comes from a program whose exit code nobody sees.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${name} TIMEOUT ${arg_TIMEOUT}
                                    FAIL_REGULAR_EXPRESSION "SUMMARY:.[A-Za-z]+Sanitizer")
endfunction()

# A benchmark, in build/benchmarks. `./bench NAME` builds and runs the target NAME_bench.
function(vexo_add_benchmark name)
    _vexo_add_executable(${name} LINK vexo_bench_support ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
endfunction()

# A function LLVMFuzzerTestOneInput. Outside the "fuzz" preset it becomes a program that replays the given
# files, and a test that replays the folder tests/fuzz/NAME, where inputs that once failed are kept.
function(vexo_add_fuzzer name)
    vexo_add_driver(${name} ${ARGN})
    if(VEXO_FUZZERS)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        return()
    endif()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz/replay.cpp)
    file(GLOB cases CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}/*)
    if(cases)
        add_test(NAME Replay.${name} COMMAND ${name} ${cases})
    endif()
endfunction()

# Targets with windows use NAME, the others NAME_windowless, which has no header of Qt Widgets.
function(_vexo_add_precompiled name)
    foreach(kind IN ITEMS "" _windowless)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}${kind}.cpp CONTENT "")
        add_library(${name}${kind} OBJECT ${PROJECT_BINARY_DIR}/${name}${kind}.cpp)
        target_precompile_headers(${name}${kind} PRIVATE
            <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <span> <string>
            <thread> <unordered_map> <vector> <QDateTime> <QDir> <QHash> <QTimer> <QAction> <QPainter> ${ARGN})
    endforeach()
    target_link_libraries(${name}_windowless PRIVATE Qt6::Gui)
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
    target_precompile_headers(${name} PRIVATE
        <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPushButton>)
endfunction()
_vexo_add_precompiled(vexo_precompiled)
_vexo_add_precompiled(vexo_precompiled_tests <gtest/gtest.h>)
target_link_libraries(vexo_precompiled_tests PRIVATE GTest::gtest)
target_link_libraries(vexo_precompiled_tests_windowless PRIVATE GTest::gtest)

add_custom_target(vexo_program_files ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/resources/program -DTO=${VEXO_PROGRAM_FOLDER}
            -DSHIPPED=${PROJECT_BINARY_DIR}/shipped -P ${CMAKE_CURRENT_LIST_DIR}/ShipFiles.cmake
    COMMENT "Filling the program folder")
