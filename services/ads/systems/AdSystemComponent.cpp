/*
 * Supplies a default revenue event and a log tag taken from the object's dynamic type, so that
 * messages name the subclass.
 */
#include "services/ads/systems/AdSystemComponent.h"

#include "platform/base/TypeName.h"

namespace BrellowEngine {

AdRevenueEvent& AdSystemComponent::_pOnAdRevenue()
{
    Log::Warning("{}_pOnAdImpression not implemented", LogTag());
    return _onAdRevenue;
}

std::string AdSystemComponent::LogTag() const
{
    return fmt::format("[{}] ", TypeName(typeid(*this)));
}

} // namespace BrellowEngine
