/*
 * Sorts log messages into lists for one capture, and separately turns unexpected logged exceptions
 * into test failures for the whole process.
 */
#include "tests/support/LogCapture.h"

#include "platform/base/Text.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

// Shared by all captures and never emptied, so an allowed text stays allowed for later tests in
// the same process.
std::vector<std::string> allowedExceptions;

} // namespace

LogCapture::LogCapture()
{
    _subscription = Log::OnMessage().Subscribe([this](const Log::Message& message) {
        // Every message is kept here, and warnings and errors a second time in their own list.
        _lines.push_back(message.text);
        if (message.kind == Log::Kind::Warning)
            _warnings.push_back(message.text);
        else if (message.kind != Log::Kind::Info)
            _errors.push_back(message.text);
    });
}

int LogCapture::Count(std::string_view text) const
{
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const auto& line) { return Text::Contains(line, text); }));
}

void LogCapture::Clear()
{
    _lines.clear();
    _errors.clear();
    _warnings.clear();
}

void LogCapture::AllowException(std::string text)
{
    allowedExceptions.push_back(std::move(text));
}

void LogCapture::FailOnUnexpectedExceptions()
{
    Log::OnMessage().Add([](const Log::Message& message) {
        const auto isInMessage = [&](const std::string& text) { return Text::Contains(message.text, text); };
        // The list is read when the message arrives, so an exception must be allowed before it is
        // logged.
        if (message.kind == Log::Kind::Exception && std::ranges::none_of(allowedExceptions, isInMessage))
            ADD_FAILURE() << "An exception was logged: " << message.text;
    });
}
