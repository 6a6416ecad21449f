#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    LogCapture::FailOnUnexpectedExceptions();
    return RUN_ALL_TESTS();
}
