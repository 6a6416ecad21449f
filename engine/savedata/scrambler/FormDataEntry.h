#pragma once

#include <optional>
#include <string>

namespace BrellowEngine {

/// One form field of a download request.
struct FormDataEntry {
    /// An absent value is logged as an error.
    FormDataEntry(std::string key, std::optional<std::string> value, bool doEncrypt = false);

    bool operator==(const FormDataEntry&) const = default;

    std::string key;
    std::optional<std::string> value;
    /// Marks the field for `FormDataEncryption`.
    bool doEncrypt;
};

} // namespace BrellowEngine
