/*
 * Reads a row in one pass, taking a whole run of quotes or one other byte at a time.
 */
#include "campaign/client/text/CSVUtils.h"

#include <algorithm>

namespace VantrixOrbiqSDK::CSVUtils {

std::vector<std::string> SplitRow(std::string_view row)
{
    if (row.empty())
        return {};

    std::vector<std::string> cells(1);
    bool quoting = false;
    while (!row.empty()) {
        const size_t quotes = std::min(row.find_first_not_of('"'), row.size());
        // For `"a ""b"", c"` the single quotes toggle quoting and each pair adds one quote, giving
        // the one cell `a "b", c`.
        if (quotes > 0) {
            cells.back().append(quotes / 2, '"');
            quoting ^= quotes % 2 == 1;
        } else if (row.front() == ',' && !quoting) {
            cells.emplace_back();
        } else {
            cells.back() += row.front();
        }
        row.remove_prefix(std::max<size_t>(quotes, 1));
    }
    return cells;
}

} // namespace VantrixOrbiqSDK::CSVUtils
