#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Platform::Log {
namespace {

bool enabled = true;
Terminal terminal = Terminal::Warnings;

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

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
    Print(kind, text);
}

void WriteFormatted(Kind kind, fmt::string_view format, fmt::format_args arguments)
{
    if (enabled)
        Write(kind, fmt::vformat(format, arguments));
}

void Exception(const std::exception& exception)
{
    Write(Kind::Exception, fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void CurrentException()
{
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
    constexpr std::string_view names[] = {"Error", "Assert", "Warning", "Info", "Exception"};
    return names[static_cast<int>(kind)];
}

std::string WithoutColorTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const bool isTag = text.starts_with("<color=") || text.starts_with("</color>");
        const size_t tagEnd = isTag ? text.find('>') : text.npos;
        if (tagEnd == text.npos)
            plain += text.front();
        text.remove_prefix(tagEnd == text.npos ? 1 : tagEnd + 1);
    }
    return plain;
}

} // namespace Platform::Log
