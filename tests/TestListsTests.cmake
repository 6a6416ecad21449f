# The rules that keep CTest's lists of tests true to the programs, tried on a small program and on a real one.
# Run as: cmake -Dcase=<names|unknown_name> -Dfolder=<scratch folder> [-Dprogram=<a test program>] -P this file.

include(${CMAKE_CURRENT_LIST_DIR}/../cmake/TestLists.cmake)

# A program that lists these tests, as GoogleTest does, and CTest's list of those that it runs.
function(make_program file)
    string(REPLACE ";" "\n" listing "${ARGN}")
    file(WRITE ${file} "#!/bin/sh\ncat <<'LISTING'\n${listing}\nLISTING\n")
    file(CHMOD ${file} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
function(make_list file)
    set(lines)
    foreach(test IN LISTS ARGN)
        string(APPEND lines "add_test([=[every_park_tests/${test}  # GetParam() = 4-byte object <02-00 00-00>]=]  "
                            "program [==[--gtest_filter=${test}]==] --gtest_also_run_disabled_tests)\n"
                            "set_tests_properties([=[every_park_tests/${test}]=]  PROPERTIES WORKING_DIRECTORY x)\n")
    endforeach()
    file(WRITE ${file} "${lines}")
endfunction()

if(case STREQUAL "names")
    # A park put in the place of another keeps the number of tests, but not their names.
    file(MAKE_DIRECTORY ${folder})
    make_program(${folder}/every_park_tests
        "Each/NewPark."
        "  IsOneThatThePlayerHasBought/RAINFOREST  # GetParam() = 4-byte object <01-00 00-00>"
        "  IsOneThatThePlayerHasBought/FJORD  # GetParam() = 4-byte object <02-00 00-00>"
        "Lists."
        "  ReadEveryTest")
    make_list(${folder}/current.cmake Each/NewPark.IsOneThatThePlayerHasBought/RAINFOREST
              Each/NewPark.IsOneThatThePlayerHasBought/FJORD Lists.ReadEveryTest)
    make_list(${folder}/stale.cmake Each/NewPark.IsOneThatThePlayerHasBought/RAINFOREST
              Each/NewPark.IsOneThatThePlayerHasBought/ARCTIC_ICE Lists.ReadEveryTest)

    check(current ${folder}/every_park_tests "" ${folder}/current.cmake)
    if(stale)
        message(SEND_ERROR "a list that holds the program's tests is called out of date:${stale}")
    endif()
    set(stale)
    check(stale ${folder}/every_park_tests "" ${folder}/stale.cmake)
    if(NOT stale MATCHES "not run by CTest: Each/NewPark.IsOneThatThePlayerHasBought/FJORD\n")
        message(SEND_ERROR "the test that CTest does not run is not named:${stale}")
    endif()
    if(NOT stale MATCHES "listed by CTest: Each/NewPark.IsOneThatThePlayerHasBought/ARCTIC_ICE$")
        message(SEND_ERROR "the test that the program no longer has is not named:${stale}")
    endif()
    if(stale MATCHES "RAINFOREST|ReadEveryTest")
        message(SEND_ERROR "a test that both have is named:${stale}")
    endif()
elseif(case STREQUAL "unknown_name")
    # What CTest runs for a test of a park that the boot scene no longer lists.
    execute_process(COMMAND ${program} --gtest_filter=Each/NewPark.IsOneThatThePlayerHasBought/NOT_A_PARK
                            --gtest_also_run_disabled_tests
                    RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET TIMEOUT 60)
    if(status EQUAL 0)
        message(SEND_ERROR "a test that the program does not have passed")
    endif()
    if(NOT said MATCHES "No test here is named Each/NewPark.IsOneThatThePlayerHasBought/NOT_A_PARK")
        message(SEND_ERROR "the test that the program does not have is not named: ${said}")
    endif()
else()
    message(FATAL_ERROR "no case ${case}")
endif()
