#include "engine/core/collections/CollectionExtensions.h"

namespace BrellowEngine::CollectionExtensions {

void RequireNonNegative(std::string_view name, int count)
{
    if (count < 0)
        throw std::out_of_range(fmt::format("{} is {}: expected non-negative value", name, count));
}

} // namespace BrellowEngine::CollectionExtensions
