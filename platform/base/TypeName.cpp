#include "platform/base/TypeName.h"

#include <cxxabi.h>
#include <memory>

namespace Platform {

std::string FullTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    for (size_t at; (at = name.find(ANONYMOUS)) != std::string::npos;)
        name.erase(at, ANONYMOUS.size());
    for (size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}

std::string TypeName(const std::type_info& type)
{
    std::string name;
    size_t wordStart = 0;
    for (const char letter : FullTypeName(type)) {
        if (letter == '.') {
            name.resize(wordStart);
            continue;
        }
        name += letter;
        if (letter == '<' || letter == ' ')
            wordStart = name.size();
    }
    return name;
}

} // namespace Platform
