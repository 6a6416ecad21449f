/*
 * Runs a program as a forked child whose standard streams are files in a temporary folder, so that
 * its output can be read while it runs and after it ends. The process id is above zero only until
 * Wait has collected the child.
 */
#include "tests/app/Process.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Platform;
using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, const std::string& input)
{
    Files::Write(_folder / "input", input);
    // Else the child would inherit unwritten text and print it a second time.
    std::fflush(nullptr);
    _id = fork();
    if (_id != 0)
        return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (std::freopen((_folder / "input").c_str(), "r", stdin) &&
        std::freopen((_folder / "output").c_str(), "w", stdout) &&
        std::freopen((_folder / "errors").c_str(), "w", stderr))
        execvp(arguments[0], arguments.data());
    // Reached when a stream or the program cannot be opened. _exit skips the exit handlers copied
    // from the parent.
    _exit(127);
}

Process::~Process()
{
    if (_id > 0) {
        Signal(SIGKILL);
        Wait();
    }
}

std::string Process::Output() const
{
    return Files::TryRead(_folder / "output").value_or("");
}

std::string Process::Errors() const
{
    return Files::TryRead(_folder / "errors").value_or("");
}

bool Process::Prints(std::string_view text) const
{
    // Only a failure takes this long, however busy the machine is.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (; !Text::Contains(Output(), text); std::this_thread::sleep_for(20ms))
        if (std::chrono::steady_clock::now() > deadline)
            return false;
    return true;
}

void Process::Signal(int signal) const
{
    if (_id > 0)
        kill(_id, signal);
}

int Process::Wait()
{
    int status = 0;
    // The id is cleared first, so that neither Signal nor the destructor acts on a number the
    // system may have given away.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}
