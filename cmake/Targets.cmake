# How a layer, a program and a test program are declared. All share one precompiled header.

set(precompiledHeaders
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(velmor_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    # The compiled header holds this build folder's paths, so it is not cached, and ccache is told what it stands for.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${ARGN} ${fmt_VERSION} ${GTest_VERSION}")
endfunction()

velmor_precompiled_header(velmor_precompiled ${precompiledHeaders})
velmor_precompiled_header(velmor_precompiled_tests ${precompiledHeaders} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(velmor_precompiled_tests PRIVATE GTest::gtest GTest::gmock)

# velmor_layer(<name> [layers below it...]): a static library that its folders fill with target_sources.
function(velmor_layer name)
    add_library(${name} STATIC ${PROJECT_BINARY_DIR}/velmor_precompiled.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM velmor_precompiled)
endfunction()

if(VELMOR_SANITIZE)
    add_library(velmor_sanitizer_support OBJECT cmake/SanitizerSupport.cpp)
    set(programSupport velmor_sanitizer_support)
endif()

# velmor_program(<name> SOURCES ... LIBRARIES ...)
function(velmor_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${programSupport} ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM velmor_precompiled)
endfunction()

include(GoogleTest)

# velmor_tests(<name> [LONG] [TIMEOUT <seconds>] [WALKS <suite>...] [LISTED_FROM <file>...] SOURCES ... LIBRARIES ...):
# CTest runs each of its tests in a process of its own. LONG tests are left out under the sanitizers. TIMEOUT fails a
# test that runs longer, such as one whose fault is a wait without end; the sanitizers get four times as long. A WALKS
# suite is parameterised, and its fixture plays through the game once per process while each of its tests judges one
# rule of what was seen: its tests run in one process for each parameter, so that the game is played once for each and
# a failure still names the rule. LISTED_FROM names the content files that the program makes its list of tests from,
# such as the parks of the boot scene (`parkList`).
function(velmor_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LONG" "TIMEOUT" "SOURCES;LIBRARIES;WALKS;LISTED_FROM")
    add_executable(${name} ${arg_SOURCES})
    # CTest lists the tests again only when the program is newer than its last list, so a change to one of these files
    # links the program anew; else a park added to the content would go untried while the count still read 100%.
    if(arg_LISTED_FROM)
        set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${arg_LISTED_FROM})
    endif()
    target_link_libraries(${name} PRIVATE ${programSupport} ${arg_LIBRARIES} velmor_test_support)
    target_precompile_headers(${name} REUSE_FROM velmor_precompiled_tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    set(properties)
    if(arg_LONG)
        list(APPEND properties LABELS long)
    endif()
    if(arg_TIMEOUT)
        if(VELMOR_SANITIZE)
            math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * 4")
        endif()
        list(APPEND properties TIMEOUT ${arg_TIMEOUT})
    endif()
    set(filter)
    if(arg_WALKS)
        list(TRANSFORM arg_WALKS REPLACE "(.+)" "*/\\1.*" OUTPUT_VARIABLE walks)
        list(JOIN walks ":" walks)
        set(filter TEST_FILTER -${walks})
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_walks.cmake)
        file(GENERATE OUTPUT ${script} CONTENT "set(program [==[$<TARGET_FILE:${name}>]==])
set(prefix [==[${name}/]==])
set(filter [==[${walks}]==])
set(directory [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(properties [==[${properties}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/WalkTests.cmake]==])
")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
    if(properties)
        list(PREPEND properties PROPERTIES)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}/ ${filter} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         ${properties})
    # For the test that finds a list gone stale (cmake/TestLists.cmake). The list is where GoogleTest's module keeps it.
    get_property(counter TARGET ${name} PROPERTY CTEST_DISCOVERED_TEST_COUNTER)
    set(listed)
    if(arg_WALKS)
        set(listed -${walks})
    endif()
    string(CONCAT check "check([==[${name}]==] [==[$<TARGET_FILE:${name}>]==] [==[${listed}]==] "
                  "[==[${CMAKE_CURRENT_BINARY_DIR}/${name}[${counter}]_tests.cmake]==])\n")
    set_property(GLOBAL APPEND_STRING PROPERTY velmor_test_lists "${check}")
endfunction()

# velmor_fuzz_target(<name> SOURCES ... LIBRARIES ...): a libFuzzer program, and a test that runs it over its seeds in
# fuzz/corpus/<name> and then for a few seconds more. Only the fuzz build compiles with coverage, which steers the
# mutations; in the sanitizer build the test replays the seeds, and mutates them blindly. An input that fails is kept
# in fuzz/findings/ of the build folder.
function(velmor_fuzz_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    set(program velmor-fuzz-${name})
    add_executable(${program} ${arg_SOURCES})
    target_link_options(${program} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${program} PRIVATE ${programSupport} ${arg_LIBRARIES})
    target_precompile_headers(${program} REUSE_FROM velmor_precompiled)
    set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz-bin)

    # New inputs go to the first folder, which starts empty each time, so the seeds in the tree stay as they are.
    set(scratch ${PROJECT_BINARY_DIR}/fuzz/scratch/${name})
    set(findings ${PROJECT_BINARY_DIR}/fuzz/findings)
    file(MAKE_DIRECTORY ${findings})
    add_test(NAME fuzz/${name}
             COMMAND sh -c [[rm -rf "$1" && mkdir -p "$1" && exec "$0" -max_total_time=3 -timeout=10 "$2" "$1" "$3"]]
                     $<TARGET_FILE:${program}> ${scratch} -artifact_prefix=${findings}/${name}-
                     ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set_tests_properties(fuzz/${name} PROPERTIES LABELS fuzz)
endfunction()
