#include "platform/base/DevelopmentChecks.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <iostream>

namespace {

/// CTest runs each test by its name. A name that the program no longer has, such as that of a test of a park that the
/// boot scene lists no more, would run nothing and pass.
bool SelectedNone()
{
    if (GTEST_FLAG_GET(list_tests) || testing::UnitTest::GetInstance()->test_to_run_count() > 0)
        return false;
    std::cerr << "No test here is named " << GTEST_FLAG_GET(filter)
              << ". If CTest ran it, its list of this program's tests is out of date: build the program again, and "
                 "see test_lists/follow_the_content.\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    LogCapture::FailOnUnexpectedExceptions();
    Platform::DevelopmentChecks::Set(true);
    const int result = RUN_ALL_TESTS();
    return result == 0 && SelectedNone() ? 1 : result;
}
