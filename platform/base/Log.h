#pragma once

#include <exception>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace Platform {

template <class... Args>
class Event;

/// The log. Messages go to whoever listens and, without their colour tags, to the terminal. Main thread only.
namespace Log {

enum class Kind { Error, Assert, Warning, Info, Exception };

struct Message {
    Kind kind = Kind::Info;
    std::string text;
};

void Write(Kind kind, std::string_view text);
void WriteFormatted(Kind kind, fmt::string_view format, fmt::format_args arguments);

inline void Info(std::string_view text)
{
    Write(Kind::Info, text);
}
inline void Warning(std::string_view text)
{
    Write(Kind::Warning, text);
}
inline void Error(std::string_view text)
{
    Write(Kind::Error, text);
}
/// Reports a broken assumption. The caller has tested the condition, and goes on.
inline void Assert(std::string_view text)
{
    Write(Kind::Assert, text);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(Kind::Info, format, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(Kind::Warning, format, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(Kind::Error, format, fmt::make_format_args(first, rest...));
}

template <class First, class... Rest>
void Assert(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    WriteFormatted(Kind::Assert, format, fmt::make_format_args(first, rest...));
}

/// A text that came from outside (a server's message, a name, an id, a URL), made fit to stand inside one line of the
/// log: cut to about `mostBytes`, saying how long it was, with line breaks, escapes, NUL, other control characters,
/// Unicode's invisible format characters (those that turn the text's direction among them), runs of more than four
/// combining marks (or code points that Unicode has yet to assign), bytes that are not UTF-8 and backslashes written as
/// visible escapes. So no server can begin a line of the log, reorder one on the screen, pile marks over the lines
/// around it or send the terminal a byte that the game did not write, however long or strange its text. Compose any
/// text that quotes such a thing, an error's above all, with this, so that whoever logs it later may log it as it
/// stands.
std::string Outside(std::string_view text, size_t mostBytes = 160);

/// Logs the exception's type and message.
void Exception(const std::exception& exception);
/// The same for whatever is being handled; for use inside `catch (...)`.
void CurrentException();

/// The global switch. While it is off, only exceptions get through.
bool IsEnabled();
void SetEnabled(bool enabled);

/// What the terminal shows; `Warnings` means warnings and worse, and is the default.
enum class Terminal { Nothing, Warnings, Everything };
void SetTerminal(Terminal level);

/// Raised for each message. What a handler itself logs reaches only the terminal.
Event<const Message&>& OnMessage();

/// "Error", "Assert", "Warning", "Info" or "Exception".
std::string_view NameOf(Kind kind);
std::string WithoutColorTags(std::string_view text);

} // namespace Log
} // namespace Platform
