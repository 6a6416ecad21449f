#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/base/Text.h"

/// Small operations on texts, lists and vectors. The namespace goes on, by subject, in `json/`, `reflection/`,
/// `scene/` and `io/`.
namespace BrellowEngine::Extensions {

template <class List>
std::string StringJoin(const List& list, std::string_view separator)
{
    return Text::Join(list, separator);
}
template <class List>
std::string StringJoin(List* array, std::string_view separator)
{
    return array ? Text::Join(*array, separator) : "NULL";
}

template <class Map, class Action>
void EnumerateDictionary(const Map& dict, Action action)
{
    for (const auto& [key, value] : dict)
        action(key, value);
}

/// Moves every element: the result is a random cycle, not any ordering.
template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[Random::Range(0, i)]);
}

template <class T>
void Add(std::vector<T>& list, std::type_identity_t<std::vector<T>> elements)
{
    list.insert(list.end(), elements.begin(), elements.end());
}

/// -1 when it is not found, or the start lies outside the text.
int SafeIndexOf(std::string_view str, std::string_view otherStr, int startIndex = 0);
inline bool SafeContains(std::string_view str, std::string_view otherStr, int startIndex = 0)
{
    return SafeIndexOf(str, otherStr, startIndex) >= 0;
}

inline Vec2 Divide(Vec2 targ, Vec2 other)
{
    return targ / other;
}
inline Vec2 Multiply(Vec2 targ, Vec2 other)
{
    return targ * other;
}

/// Escapes angle brackets, so that markup is shown and not obeyed.
std::string PrintFormatXML(std::string_view xml);

} // namespace BrellowEngine::Extensions
