// The campaign client's table of texts: rows as the table is cut into them, and each row into its cells. A cell holds
// no more than its row, and a row without quotes is cut at every comma.

#include "campaign/client/text/CSVUtils.h"
#include "campaign/client/text/StringUtils.h"
#include "fuzz/Fuzz.h"
#include "platform/base/Text.h"

using namespace VantrixOrbiqSDK;
using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string table = StringUtils::SimplifyNewlines(Text::WithoutByteOrderMark(Fuzz::Text(data, size)));
    for (const std::string& row : Text::Split(table, '\n')) {
        const std::vector<std::string> cells = CSVUtils::SplitRow(row);
        size_t length = 0;
        for (const std::string& cell : cells)
            length += cell.size();
        Fuzz::Require(length <= row.size(), "the cells hold more than their row");
        Fuzz::Require(cells.size() <= static_cast<size_t>(std::ranges::count(row, ',')) + 1, "more cells than commas");
        if (!row.empty() && row.find('"') == row.npos)
            Fuzz::Require(cells == Text::Split(row, ','), "a row without quotes is cut otherwise");
    }
    return 0;
}
