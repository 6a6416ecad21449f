#pragma once

#include "tests/support/TemporaryFolder.h"

#include <string>
#include <sys/types.h>
#include <vector>

/// Another program, with its output kept. It is killed if it outlives this.
class Process {
public:
    explicit Process(std::vector<std::string> command, const std::string& input = {});
    Process(const Process&) = delete;
    ~Process();

    std::string Output() const;
    std::string Errors() const;
    /// Waits until the output holds the text, and answers whether it came.
    bool Prints(std::string_view text) const;

    void Signal(int signal) const;
    /// Its exit status, or minus the signal that ended it.
    int Wait();

private:
    TemporaryFolder _folder;
    pid_t _id = 0;
};
