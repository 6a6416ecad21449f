#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Enum.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/TypeName.h"

#include <optional>
#include <variant>

namespace BrellowEngine {

/// A value of an enumeration, as analytics carries it.
struct AnalyticsEnumerator {
    template <class E>
    static AnalyticsEnumerator Of(E value)
    {
        return {std::string(TypeName(typeid(E))), EnumName(value)};
    }

    bool operator==(const AnalyticsEnumerator&) const = default;

    std::string typeName;
    std::string name;
};

/// `monostate` is none, and `long double` a decimal. Values of different types are never equal.
using AnalyticsValue =
    std::variant<std::monostate, std::string, int, int64_t, float, double, long double, bool, AnalyticsEnumerator>;
using AnalyticsData = OrderedMap<std::string, AnalyticsValue>;

inline bool IsNone(const AnalyticsValue& value)
{
    return std::holds_alternative<std::monostate>(value);
}
/// Empty for none.
std::string TextOf(const AnalyticsValue& value);

/// How a system wants the data that belongs to every event.
enum class EGlobalDataHandling {
    NONE,    ///< merged into each event
    SET_ONE, ///< value by value, as it changes
    SET_ALL, ///< all of it, before each event
    REQUEST, ///< it asks by itself
};

/// Lets the game take an event over from an adapter, by answering true.
using DCustomEventHandler = std::function<bool(const std::string& customEventID, const AnalyticsData& customEventData)>;

/// An adapter to one analytics service. Consent is absent while the player has not decided.
class IAnalyticsSystem {
public:
    virtual std::string _pSystemID() const = 0;
    virtual EGlobalDataHandling _pGlobalDataHandling() const = 0;
    /// False when `onComplete` will never be called.
    virtual bool Initialise(std::optional<bool> hasUserConsent, Callback<> onComplete) = 0;
    virtual void SetUserConsent(std::optional<bool> hasConsent) = 0;
    /// None means that the key was removed.
    virtual void SetGlobalData(const std::string& key, const AnalyticsValue& value) = 0;
    virtual void SetAllGlobalData(const AnalyticsData& dict) = 0;
    /// True when it processed the event.
    virtual bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) = 0;

protected:
    virtual ~IAnalyticsSystem() = default;
};

} // namespace BrellowEngine
