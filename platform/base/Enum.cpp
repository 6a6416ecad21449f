/*
 * Turns the compiler's spelling of a list of enumerators into a table of names and values, and
 * searches that table both ways. Parse walks the spelled items and the values in step, so both
 * must come in the same order. Name and Value search from the front and take the first match.
 */
#include "platform/base/Enum.h"

#include <algorithm>
#include <cctype>

namespace Platform::EnumDetail {

// The spelling ends in "<Scope::E::FIRST, (Scope::E)1, Scope::E::THIRD>]": a value without a name is written as a cast.
std::vector<Enumerator> Parse(std::string_view spelling, std::initializer_list<int64_t> values)
{
    spelling = spelling.substr(spelling.find("Values = ") + std::string_view("Values = <").size());
    spelling = spelling.substr(0, spelling.find_last_of(">}"));

    std::vector<Enumerator> enumerators;
    for (const int64_t value : values) {
        const std::string_view item = spelling.substr(0, spelling.find(", "));
        spelling.remove_prefix(std::min(spelling.size(), item.size() + 2));
        std::string_view name = item.substr(item.find_last_of(":)") + 1);
        // A cast leaves only its number: "(Scope::E)1" gives "1", which cannot start an
        // identifier, so that value gets no entry.
        if (name.empty() || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
            continue;
        if (name.ends_with('_'))
            name.remove_suffix(1);
        // The name is a view into the spelling, which must outlive the table.
        enumerators.push_back({name, value});
    }
    // Stable, so entries of equal value keep the order they were listed in.
    std::ranges::stable_sort(enumerators, {}, &Enumerator::value);
    return enumerators;
}

std::string Name(std::span<const Enumerator> enumerators, int64_t value)
{
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int64_t> Value(std::span<const Enumerator> enumerators, std::string_view name)
{
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found != enumerators.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace Platform::EnumDetail
