#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Tells an editor which texts a member allows, through a class-wide function that lists them.
class StringSetAttribute : public Marker {
public:
    using GetStringSet = std::vector<std::string> (*)();

    /// The two names serve only the exception that a missing method throws.
    StringSetAttribute(std::string_view getStringSetMethodClass, std::string_view getStringSetMethodName,
                       GetStringSet method)
        : _getStringSet(method)
    {
        if (!method) {
            throw std::invalid_argument(fmt::format("[StringSetAttribute] Invalid getStringSetMethod '{}' in type '{}'",
                                                    getStringSetMethodName, getStringSetMethodClass));
        }
    }

    std::vector<std::string> _pStringSet() const { return _getStringSet(); }

private:
    GetStringSet _getStringSet;
};

} // namespace BrellowEngine
