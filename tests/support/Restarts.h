#pragma once

#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <source_location>

/// Runs steps one after another on one data folder, each in a child process of its own, so that each starts with
/// fresh class-wide state. The test itself must leave that state alone, and learns nothing from a step but through
/// files.
///
///     Restarts restarts;
///     restarts.Run([&] { World world(restarts.Folder()); Store::SetInt("gems", 5); });
///     restarts.Run([&] { World world(restarts.Folder()); EXPECT_EQ(Store::GetInt("gems"), 5); });
class Restarts {
public:
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// A failed expectation, an exception or a crash in the step fails the test.
    void Run(const std::function<void()>& step, std::source_location caller = std::source_location::current());
    /// The same for a step that must end in `Kill`.
    void RunUntilKilled(const std::function<void()>& step,
                        std::source_location caller = std::source_location::current());

    /// Ends a step as `kill -9` does: nothing is told, flushed or destroyed.
    [[noreturn]] static void Kill();

    /// The failed expectations of the running test so far, in this process.
    static int CountFailures();

private:
    TemporaryFolder _folder;
    /// The temporary folders of the steps: one that is killed leaves its own behind, and they go with this.
    TemporaryFolder _stepsTemporary;
};
