#pragma once

#include "engine/core/collections/CollectionExtensions.h"
#include "platform/base/Math.h"

#include <string>
#include <string_view>

namespace Platform {
class Texture;
}

namespace BrellowEngine::Utils {

constexpr char DEFAULT_WILD_CARD_CHAR = '*';

/// Replaces everything but ASCII letters, digits and underscores with underscores. Save keys are made this way.
std::string MakeSafeIDStr(std::string_view unsafeIDStr, int maxLength = -1);
/// Such as "1.5 KB".
std::string MemSizeToString(int64_t bytes, std::string_view numberFormat = "0.0", int minSuffixLength = 0);
/// "_myFieldName" gives "My Field Name".
std::string FormatLikeInspectorVariable(std::string_view fieldName);

/// The texts around the wildcards, empty ones included.
std::vector<std::string> GetWildcardPatternParts(std::string_view pattern, char wildcard = DEFAULT_WILD_CARD_CHAR);
bool TextMatchesWildcardPattern(std::string_view text, std::span<const std::string> patternParts);
bool TextMatchesWildcardPattern(std::string_view text, std::string_view pattern,
                                char wildcard = DEFAULT_WILD_CARD_CHAR);

/// The first element of A that B has too.
template <class T>
bool TryGetCommonListElement(const std::vector<T>& listA, const std::vector<T>& listB, T& elemOut)
{
    const auto common =
        std::ranges::find_if(listA, [&](const T& element) { return CollectionExtensions::Contains(listB, element); });
    elemOut = common != listA.end() ? *common : T();
    return common != listA.end();
}

Handle<Texture> GetSolidTexture(Color colour, int width = 1, int height = 1);

} // namespace BrellowEngine::Utils
