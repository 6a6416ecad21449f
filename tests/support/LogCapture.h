#pragma once

#include "platform/base/Event.h"
#include "platform/base/Log.h"

/// Collects the log while it lives. A logged exception fails every test, unless the test expects it here.
class LogCapture {
public:
    LogCapture();

    /// How many lines, of any kind, hold this text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    const std::vector<std::string>& Lines() const { return _lines; }
    /// The lines of kind error, assert and exception.
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Warnings() const { return _warnings; }
    void Clear();

    /// From now on a logged exception that holds this text does not fail the test.
    static void AllowException(std::string text);
    /// Called once, by the test program's main.
    static void FailOnUnexpectedExceptions();

private:
    std::vector<std::string> _lines, _errors, _warnings;
    Platform::Subscription _subscription;
};
