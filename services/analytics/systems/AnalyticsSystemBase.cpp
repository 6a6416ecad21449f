#include "services/analytics/systems/AnalyticsSystemBase.h"

namespace BrellowEngine {

OrderedMap<std::string, std::string> AnalyticsSystemBase::CopyEventDataFrom(const AnalyticsData& eventData)
{
    OrderedMap<std::string, std::string> texts;
    for (const auto& [key, value] : eventData)
        texts[key] = TextOf(value);
    return texts;
}

Json AnalyticsSystemBase::ToJson(const AnalyticsValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, AnalyticsEnumerator>)
                return held.name;
            else if constexpr (std::is_same_v<T, long double>)
                return static_cast<double>(held);
            else
                return held;
        },
        value);
}

Json AnalyticsSystemBase::ToJson(const AnalyticsData& data)
{
    const Json object = Json::Object();
    for (const auto& [key, value] : data)
        object.Set(key, ToJson(value));
    return object;
}

std::string AnalyticsSystemBase::LogTag() const
{
    return fmt::format("[{}] ", TypeName(typeid(*this)));
}

} // namespace BrellowEngine
