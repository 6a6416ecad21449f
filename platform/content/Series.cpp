/*
 * Expands a table written as a rule into one node for each index from 0 to count - 1, made by
 * `Term` from a number rule or by `Row` from a record, which calls itself so that rules deeper in
 * the record see the same index.
 */
#include "platform/content/Series.h"

namespace Platform::Series {
namespace {

/// Prices that grow keep three significant digits, and stay whole when the first is.
double Tidy(double value, double first)
{
    if (value == 0)
        return 0;
    // The unit of the third digit: 1234 has unit 10 and gives 1230. With first 10, 13.225 has unit
    // 0.1, raised to 1, and gives 13.
    double unit = std::pow(10, std::floor(std::log10(std::abs(value))) - 2);
    if (first == std::floor(first))
        unit = std::max(unit, 1.0);
    return std::round(value / unit) * unit;
}

ContentNode Term(const ContentNode& rule, int index)
{
    rule.AllowKeys({"count", "first", "growth", "step"});
    const double first = rule["first"].Number();
    // The step is added before growth multiplies: first 10, step 5 and growth 2 give 80 at index
    // 2.
    double value = first + rule["step"].Or(0.0) * index;
    if (rule["growth"])
        value = Tidy(value * std::pow(rule["growth"].Number(), index), first);
    return rule.WithText(fmt::format("{:.14g}", value));
}

ContentNode Row(const ContentNode& row, int index)
{
    if (!row.IsMap())
        return row;
    if (row["first"])
        return Term(row, index);
    std::vector<ContentNode::Entry> entries;
    for (const auto& [key, value] : row.Entries())
        entries.emplace_back(key, Row(value, index));
    return row.WithEntries(std::move(entries));
}

} // namespace

bool Is(const ContentNode& node)
{
    return node.IsMap() && node["count"] && (node["first"] || node["row"]);
}

void AppendTo(std::vector<ContentNode>& items, const ContentNode& series)
{
    constexpr int MAX_COUNT = 10000;
    const int count = series["count"].As<int>();
    if (count > MAX_COUNT)
        series.Fail("the table is too long");
    if (series["row"])
        series.AllowKeys({"count", "row"});
    for (int i = 0; i < count; ++i)
        items.push_back(series["row"] ? Row(series["row"], i) : Term(series, i));
}

} // namespace Platform::Series
