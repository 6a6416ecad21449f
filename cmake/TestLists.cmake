# Run by CTest as a test of its own, after it has gathered the tests: each test program's tests as CTest listed them
# against those that the program lists now, by name, since a park put in the place of another keeps their number. CTest
# lists a program's tests again only when the program is newer than its last list, so a program whose list is made from
# content keeps an old list after that content changes, until it is built again, and for good if it is not LISTED_FROM
# that content: a park added to the boot scene would go untried while every test still passed. The build writes a
# script that includes this one, checks each program, and then reports.

include(${CMAKE_CURRENT_LIST_DIR}/GTestListing.cmake)

set(stale)

# check(<name> <program> <filter> <list>): the list is the script in which CTest keeps the program's tests.
function(check name program filter list)
    if(NOT EXISTS "${program}")
        return() # A test of its own fails for a program that is not built.
    endif()
    if(NOT EXISTS "${list}")
        # CTest keeps its lists elsewhere than this expects, and no list could be checked.
        set(stale "${stale}\n  ${name}: there is no list of its tests at ${list}" PARENT_SCOPE)
        return()
    endif()
    set(arguments --gtest_list_tests)
    if(filter)
        list(APPEND arguments "--gtest_filter=${filter}")
    endif()
    execute_process(COMMAND "${program}" ${arguments} OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
    if(NOT status EQUAL 0)
        return() # Its listing fails CTest's own gathering, which says so.
    endif()
    gtest_listed("${listing}" now)
    # CTest runs each test as "program --gtest_filter=Suite.Name", one add_test( line each.
    file(STRINGS "${list}" lines REGEX "^add_test\\(")
    set(kept)
    foreach(line IN LISTS lines)
        if(line MATCHES "--gtest_filter=([^] ]+)")
            list(APPEND kept "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(missing ${now})
    set(extra ${kept})
    if(kept)
        list(REMOVE_ITEM missing ${kept})
    endif()
    if(now)
        list(REMOVE_ITEM extra ${now})
    endif()
    if(missing OR extra)
        list(LENGTH now count)
        set(found "\n  ${name}, which has ${count} tests:")
        foreach(test IN LISTS missing)
            string(APPEND found "\n    not run by CTest: ${test}")
        endforeach()
        foreach(test IN LISTS extra)
            string(APPEND found "\n    gone from the program, yet listed by CTest: ${test}")
        endforeach()
        set(stale "${stale}${found}" PARENT_SCOPE)
    endif()
endfunction()

function(report)
    if(stale)
        message(FATAL_ERROR "These programs' lists of tests are out of date:${stale}\nEach was listed before content that "
                            "it reads changed: build it again, and it is listed anew, as long as those files are in the "
                            "LISTED_FROM of its velmor_tests, in its CMakeLists.txt, as the boot scene's parks (parkList) "
                            "are for the programs that test every park.")
    endif()
endfunction()
