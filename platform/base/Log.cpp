/*
 * Sends each message first to stderr and then to the listeners of `OnMessage`. The formatting and
 * exception calls all end in `Write`, which applies the global switch and the escapes; the
 * terminal's level limits only what `Print` shows.
 */
#include "platform/base/Log.h"

#include "platform/base/Event.h"
#include "platform/base/LogEscapes.h"
#include "platform/base/TypeName.h"

#include <cstdio>

namespace Platform::Log {
namespace {

bool enabled = true;
bool raising = false;
Terminal terminal = Terminal::Warnings;

void Print(Kind kind, std::string_view text)
{
    if (terminal == Terminal::Nothing || (terminal == Terminal::Warnings && kind == Kind::Info))
        return;
    const std::string line = fmt::format("[{}] {}\n", NameOf(kind), WithoutColorTags(text));
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(Kind kind, std::string_view text)
{
    if (!enabled && kind != Kind::Exception)
        return;
    const std::optional<std::string> escaped = Escaped(text);
    // `text` becomes a view into `escaped`, which must therefore live until the message is built.
    if (escaped)
        text = *escaped;
    Print(kind, text);
    // A handler that logs comes back here while `raising` is set; stopping after the print keeps
    // it from calling the handlers without end.
    if (raising)
        return;
    const Message message{kind, std::string(text)};
    raising = true;
    OnMessage().Raise(message);
    raising = false;
}

Event<const Message&>& OnMessage()
{
    // Never destroyed, so that objects with static storage can log as they come and go.
    static auto& event = *new Event<const Message&>;
    return event;
}

void WriteFormatted(Kind kind, fmt::string_view format, fmt::format_args arguments)
{
    // Tested before formatting, so that a disabled log doesn't pay for it.
    if (enabled)
        Write(kind, fmt::vformat(format, arguments));
}

void Exception(const std::exception& exception)
{
    Write(Kind::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void CurrentException()
{
    // A bare `throw` with no exception in flight would end the program.
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (const std::exception& exception) {
        Exception(exception);
    } catch (...) {
        Write(Kind::Exception, "An exception of an unknown type");
    }
}

bool IsEnabled()
{
    return enabled;
}
void SetEnabled(bool value)
{
    enabled = value;
}
void SetTerminal(Terminal level)
{
    terminal = level;
}

std::string_view NameOf(Kind kind)
{
    // In the order of the enumerators of `Kind`, whose values are the indices.
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Info", "Exception"};
    return names[static_cast<int>(kind)];
}

std::string WithoutColorTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>");
        const size_t tagEnd = isTag ? text.find('>') : text.npos;
        // A tag without its '>' is kept as text, character by character; "<color=red>Hi</color>"
        // gives "Hi".
        if (tagEnd == text.npos)
            plain += text.front();
        text.remove_prefix(tagEnd == text.npos ? 1 : tagEnd + 1);
    }
    return plain;
}

} // namespace Platform::Log
