#pragma once

#include "platform/content/ContentNode.h"

/// A table written as a rule. `{count: 20, first: 10, growth: 1.15}` is twenty rising numbers;
/// `{count: 20, row: {_cost: {first: 10, growth: 1.15}, _boost: 1}}` is twenty records.
namespace Platform::Series {

bool Is(const ContentNode& node);
void AppendTo(std::vector<ContentNode>& items, const ContentNode& series);

} // namespace Platform::Series
