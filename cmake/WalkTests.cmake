# Included by CTest as it gathers the tests: for each parameter of the suites that `filter` names, one test that runs
# all of that parameter's tests in one process. Set by the caller: program, prefix, filter, directory, properties.

if(NOT EXISTS "${program}")
    add_test("${prefix}NOT_BUILT" "${program}")
    return()
endif()
execute_process(COMMAND "${program}" --gtest_list_tests "--gtest_filter=${filter}" OUTPUT_VARIABLE listing
                RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    # A test that fails as the listing did, so that the suites are not left out unseen.
    add_test("${prefix}NOT_LISTED" "${program}" --gtest_list_tests "--gtest_filter=${filter}")
    return()
endif()

# A parameter's tests, such as "On/ScreenTour.TextsFit/540x960_en", are one group, "On/ScreenTour/540x960_en".
include(${CMAKE_CURRENT_LIST_DIR}/GTestListing.cmake)
gtest_listed("${listing}" listed)
set(groups)
foreach(test IN LISTS listed)
    if(test MATCHES "^([^.]+)\\.[^/]+/(.+)$")
        list(APPEND groups "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
    endif()
endforeach()
list(REMOVE_DUPLICATES groups)
foreach(group IN LISTS groups)
    string(REGEX REPLACE "^(.+)/([^/]+)$" "\\1.*/\\2" tests "${group}")
    add_test("${prefix}${group}" "${program}" "--gtest_filter=${tests}")
    set_tests_properties("${prefix}${group}" PROPERTIES WORKING_DIRECTORY "${directory}" ${properties})
endforeach()
