#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VantrixOrbiqSDK::CSVUtils {

/// The untrimmed cells of one row; none for an empty row. A run of double quotes stands for half as many,
/// and an odd run also opens or closes quoting, inside which a comma is text.
std::vector<std::string> SplitRow(std::string_view row);

} // namespace VantrixOrbiqSDK::CSVUtils
