#include "platform/base/DevelopmentChecks.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    LogCapture::FailOnUnexpectedExceptions();
    Platform::DevelopmentChecks::Set(true);
    return RUN_ALL_TESTS();
}
