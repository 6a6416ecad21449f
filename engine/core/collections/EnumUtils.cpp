#include "engine/core/collections/EnumUtils.h"

namespace BrellowEngine::EnumUtils {

std::optional<int64_t> ParseValue(std::span<const Enumerator> enumerators, std::string_view text)
{
    if (const auto number = Text::ParseLong(text))
        return number;

    int64_t combined = 0;
    for (const std::string& name : Text::Split(text, ',')) {
        const auto found = std::ranges::find(enumerators, Text::Trim(name), &Enumerator::name);
        if (found == enumerators.end())
            return std::nullopt;
        combined |= found->value;
    }
    return combined;
}

} // namespace BrellowEngine::EnumUtils
