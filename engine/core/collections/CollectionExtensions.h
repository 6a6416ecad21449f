#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

/// Picks, searches and resizing for lists. Where there is no element to give, they give the type's default.
namespace BrellowEngine::CollectionExtensions {

template <class List>
using Element = std::ranges::range_value_t<List>;
template <class List>
using Predicate = std::function<bool(const Element<List>&)>;
using IndexCallback = std::function<void(int index)>;

template <class List>
List& Required(List* list)
{
    if (!list)
        throw std::invalid_argument("list is null");
    return *list;
}

/// Throws for a negative count.
void RequireNonNegative(std::string_view name, int count);

template <class List>
int Count(const List& list)
{
    return static_cast<int>(std::size(list));
}

template <class List>
Element<List> First(const List& targ)
{
    return Count(targ) > 0 ? targ[0] : Element<List>();
}
template <class List>
Element<List> Last(const List& targ)
{
    return Count(targ) > 0 ? targ[Count(targ) - 1] : Element<List>();
}

template <class List>
int IndexOf(const List& targ, const Element<List>& item)
{
    const auto found = std::find(std::begin(targ), std::end(targ), item);
    return found != std::end(targ) ? static_cast<int>(found - std::begin(targ)) : -1;
}

template <class List>
bool Contains(const List& targ, const Element<List>& item)
{
    return IndexOf(targ, item) >= 0;
}

/// Without a predicate, every element matches.
template <class List>
std::vector<Element<List>> FindAll(const List& thisList, const Predicate<List>& elementMatch)
{
    std::vector<Element<List>> matches;
    for (const auto& element : thisList) {
        if (!elementMatch || elementMatch(element))
            matches.push_back(element);
    }
    return matches;
}

/// The action may grow or shrink the list.
template <class List>
void ForEach(const List& thisList, const std::function<void(Element<List>)>& elementAction)
{
    for (int i = 0; elementAction && i < Count(thisList); ++i)
        elementAction(thisList[i]);
}

template <class List>
Element<List> GetRandom(const List& list)
{
    return Count(list) > 0 ? list[Random::Range(0, Count(list))] : Element<List>();
}

/// A type of its own, so that the flag cannot be taken for an element to exclude.
struct DoRemove {
    bool doRemove = true;
};

template <class T>
T GetRandom(std::vector<T>& list, DoRemove removal)
{
    if (list.empty())
        return T();
    const auto chosen = list.begin() + Random::Range(0, Count(list));
    T element = *chosen;
    if (removal.doRemove)
        list.erase(chosen);
    return element;
}

/// Counts the matches first and then walks to the chosen one, so that it needs no list of them.
template <class List, std::predicate<const Element<List>&> Match>
Element<List> GetRandom(const List& targ, Match predicate)
{
    const int count = static_cast<int>(std::ranges::count_if(targ, predicate));
    if (count == 0)
        return Element<List>();
    for (int skipped = 0, chosen = Random::Range(0, count); const auto& element : targ) {
        if (predicate(element) && skipped++ == chosen)
            return element;
    }
    return Element<List>();
}

/// Any element but the first occurrence of `excluding`.
template <class List>
Element<List> GetRandom(const List& list, const Element<List>& excluding)
{
    const int excluded = IndexOf(list, excluding);
    if (excluded < 0)
        return GetRandom(list);
    const int count = Count(list);
    return count > 1 ? list[(excluded + 1 + Random::Range(0, count - 1)) % count] : Element<List>();
}

template <class T>
[[nodiscard]] std::vector<T> Push(std::vector<T> targ, std::type_identity_t<T> item)
{
    targ.push_back(std::move(item));
    return targ;
}

template <class T>
[[nodiscard]] std::vector<T> Concat(std::vector<T> targ, const std::vector<T>& other)
{
    targ.insert(targ.end(), other.begin(), other.end());
    return targ;
}

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> targ, const std::vector<T>& others)
{
    return Concat(std::move(targ), others);
}

/// Removes one occurrence for each of `items`.
template <class T>
void Remove(std::vector<T>& targ, std::type_identity_t<std::vector<T>> items)
{
    for (const auto& item : items) {
        if (const int index = IndexOf(targ, item); index >= 0)
            targ.erase(targ.begin() + index);
    }
}

template <class T>
void SafeClear(std::vector<T>* list)
{
    if (list)
        list->clear();
}

template <class T>
void CloneTo(const std::vector<T>& thisList, std::type_identity_t<std::vector<T>>* toList)
{
    if (toList)
        *toList = thisList;
}

/// Copies as much of the range as both sides have room for.
template <class List>
void SafeCopyTo(const List& thisList, int thisStartIdx, std::span<Element<List>> toArray, int toStartIdx, int count)
{
    if (thisStartIdx < 0 || toStartIdx < 0)
        return;
    count = std::min({count, Count(thisList) - thisStartIdx, Count(toArray) - toStartIdx});
    for (int i = 0; i < count; ++i)
        toArray[toStartIdx + i] = thisList[thisStartIdx + i];
}

/// New slots take `value`.
template <class T>
void SetLength(std::optional<std::vector<T>>& array, int length, const std::type_identity_t<T>& value = T(),
               bool instantiateIfNull = true)
{
    if (!array && !instantiateIfNull)
        return Log::Error("array is null");
    RequireNonNegative("length", length);
    (array ? *array : array.emplace()).resize(length, value);
}

template <class T>
void SetCountAtLeast(std::vector<T>& list, int countAtLeast, std::type_identity_t<T> value = T(),
                     const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {})
{
    while (Count(list) < countAtLeast) {
        if (onPreAdd)
            onPreAdd(Count(list));
        list.push_back(value);
        if (onAdded)
            onAdded(Count(list) - 1);
    }
}

template <class T>
void SetCountAtMost(std::vector<T>& list, int countAtMost, const IndexCallback& onPreRemove = {},
                    const IndexCallback& onRemoved = {})
{
    RequireNonNegative("countAtMost", countAtMost);
    while (Count(list) > countAtMost) {
        if (onPreRemove)
            onPreRemove(Count(list) - 1);
        list.pop_back();
        if (onRemoved)
            onRemoved(Count(list));
    }
}

template <class T>
void SetCount(std::vector<T>& list, int count, std::type_identity_t<T> defaultValue = T(),
              const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {},
              const IndexCallback& onPreRemove = {}, const IndexCallback& onRemoved = {})
{
    RequireNonNegative("count", count);
    SetCountAtLeast(list, count, std::move(defaultValue), onPreAdd, onAdded);
    SetCountAtMost(list, count, onPreRemove, onRemoved);
}

} // namespace BrellowEngine::CollectionExtensions
