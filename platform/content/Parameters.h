#pragma once

#include "platform/content/ContentNode.h"

#include <map>

namespace Platform {

/// The values that `$name` and `$(arithmetic)` stand for in a content file.
class Parameters {
public:
    /// Whether a name without a value is an error, or is left for a later substitution.
    enum class EUnknown { FAIL, KEEP };

    /// The `params` of a file, given the `with` of whoever uses it. A default may use earlier parameters.
    static Parameters ForUse(const ContentNode& params, const ContentNode& with, const ContentNode& user);

    void Set(std::string name, ContentNode value) { _values[std::move(name)] = std::move(value); }

    /// A scalar that is only "$name" becomes the value itself, which may be a list or a map.
    ContentNode Substitute(const ContentNode& node, EUnknown unknown = EUnknown::FAIL) const;

private:
    friend class Arithmetic;

    ContentNode SubstituteText(const ContentNode& node, EUnknown unknown) const;
    /// Arithmetic that must wait for a name, such as a copy's index, takes the values that are known by now along.
    std::string WithKnownNames(std::string_view term) const;
    const ContentNode* Find(std::string_view name) const;

    std::map<std::string, ContentNode, std::less<>> _values;
};

} // namespace Platform
