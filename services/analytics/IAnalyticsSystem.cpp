#include "services/analytics/IAnalyticsSystem.h"

#include "platform/base/Text.h"

namespace BrellowEngine {

std::string TextOf(const AnalyticsValue& value)
{
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, AnalyticsEnumerator>)
                return held.name;
            else if constexpr (std::is_same_v<T, long double>)
                return Text::From(static_cast<double>(held));
            else
                return Text::From(held);
        },
        value);
}

} // namespace BrellowEngine
