# Run by CTest as a test of its own, after it has gathered the tests: each test program's tests as CTest listed them
# against those that the program lists now. CTest lists a program's tests again only when the program is newer than
# its last list, so a program whose list is made from content that it is not LISTED_FROM keeps an old list after that
# content changes: a park added to the boot scene would go untried while every test still passed. The build writes a
# script that includes this one, checks each program, and then reports.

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
    # A test is listed as "  Name" beneath its suite, and kept as one add_test( line.
    string(REGEX MATCHALL "\n  [^ \n]+" now "\n${listing}")
    list(LENGTH now now)
    file(STRINGS "${list}" kept REGEX "^add_test\\(")
    list(LENGTH kept kept)
    if(NOT now EQUAL kept)
        set(stale "${stale}\n  ${name}: CTest runs ${kept} of its tests, but it has ${now}" PARENT_SCOPE)
    endif()
endfunction()

function(report)
    if(stale)
        message(FATAL_ERROR "These programs' lists of tests are out of date:${stale}\nEach is made from content that "
                            "changed since the program was built: name the files in the LISTED_FROM of its velmor_tests, "
                            "in its CMakeLists.txt, as for the parks of the boot scene (parkList).")
    endif()
endfunction()
