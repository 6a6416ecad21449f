/*
 * Makes real disk and permission errors happen by changing the process's file size limit, signal
 * handling and capabilities.
 */
#include "tests/support/DiskFaults.h"

#include <csignal>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void LimitFileSize(size_t bytes)
{
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so it can be raised again later.
    limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

void LiftFileSizeLimit()
{
    LimitFileSize(RLIM_INFINITY);
}

void KillWhenFileExceeds(size_t bytes)
{
    LimitFileSize(bytes);
    // Must follow LimitFileSize, which sets the signal to be ignored.
    std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
}

void ObeyPermissions()
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct noCapabilities[_LINUX_CAPABILITY_U32S_3]{};
    ASSERT_EQ(syscall(SYS_capset, &header, noCapabilities), 0);
}
