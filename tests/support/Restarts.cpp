/*
 * Forks a child for each step and turns the way it ended into a failure of the parent's test. The
 * child compares its failures with those it started with, and answers by its exit status or by a
 * signal. The parent waits for it before going on.
 */
#include "tests/support/Restarts.h"

#include "platform/base/Log.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Present only in a build with coverage counters.
extern "C" int __llvm_profile_write_file() __attribute__((weak));

namespace {

// The child inherits the failures that the test had before the fork. Without this baseline, one
// early failure would make the later steps fail as well.
int failuresBeforeStep = 0;

/// A child leaves by `_exit`, which skips the exit handlers, and with them the writing of what the child ran.
void EndChild()
{
    std::fflush(nullptr);
    if (__llvm_profile_write_file)
        __llvm_profile_write_file();
}

bool StepFailed()
{
    return Restarts::CountFailures() > failuresBeforeStep;
}

// Must not return or let an exception out: the child would go on with its copy of the test, and
// its copies of the temporary folders would delete those that the parent still uses.
[[noreturn]] void RunAsChild(const std::function<void()>& step, const std::filesystem::path& temporary)
{
    // A step that hangs must not outlive its test.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Temporary folders that the step makes land in here. Only the child's environment changes.
    setenv("TMPDIR", temporary.c_str(), 1);
    failuresBeforeStep = Restarts::CountFailures();
    try {
        step();
    } catch (...) {
        Platform::Log::CurrentException();
        ADD_FAILURE() << "The step threw";
    }
    EndChild();
    _exit(StepFailed() ? EXIT_FAILURE : EXIT_SUCCESS);
}

/// The status that `waitpid` gives.
int RunInChild(const std::function<void()>& step, const std::filesystem::path& temporary)
{
    // Text still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0)
        RunAsChild(step, temporary);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        throw std::system_error(errno, std::generic_category(), "running a child process");
    return status;
}

std::string Describe(int status)
{
    if (WIFSIGNALED(status))
        return fmt::format("ended by signal {}", WTERMSIG(status));
    return status == 0 ? "ran to its end" : "failed; see above";
}

} // namespace

void Restarts::Run(const std::function<void()>& step, std::source_location caller)
{
    if (const int status = RunInChild(step, _stepsTemporary.Path()); status != 0)
        ADD_FAILURE_AT(caller.file_name(), caller.line()) << "The step " << Describe(status);
}

void Restarts::RunUntilKilled(const std::function<void()>& step, std::source_location caller)
{
    // A normal end is a failure here even with status 0, since the step never got to `Kill`.
    // `WTERMSIG` has a meaning only once `WIFSIGNALED` holds, hence the order.
    if (const int status = RunInChild(step, _stepsTemporary.Path());
        !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        ADD_FAILURE_AT(caller.file_name(), caller.line()) << "The step was to be killed, but " << Describe(status);
}

// Needs a running test, as there is no current test info outside one. The parts include successes,
// which add 0.
int Restarts::CountFailures()
{
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    int count = 0;
    for (int i = 0; i < result.total_part_count(); ++i)
        count += result.GetTestPartResult(i).failed();
    return count;
}

// SIGKILL cannot be handled, so output and coverage are written first. After a failed expectation
// the child exits normally instead, which `RunUntilKilled` reports as a failure.
void Restarts::Kill()
{
    EndChild();
    if (!StepFailed())
        raise(SIGKILL);
    _exit(EXIT_FAILURE);
}
