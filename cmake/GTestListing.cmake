# gtest_listed(<listing> <out>): the full names, "Suite.Test", of the tests that a GoogleTest program prints with
# --gtest_list_tests. It prints a suite as "Suite." on a line of its own, perhaps followed by "  # TypeParam = ...", and
# each of its tests beneath it as "  Test", perhaps followed by "  # GetParam() = ...".
function(gtest_listed listing out)
    string(REPLACE "\n" ";" lines "${listing}")
    set(names)
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ ]+\\.)( |$)")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ]+)")
            list(APPEND names "${suite}${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()
