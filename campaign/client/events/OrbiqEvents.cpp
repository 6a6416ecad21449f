/*
 * Keeps the list of event frameworks and passes events on to them. SendEvent completes its own
 * copy of the event with the open popups, delivers it to the frameworks in the order they were
 * added, and logs it at the end.
 */
#include "campaign/client/events/OrbiqEvents.h"

#include "campaign/client/LogUtils.h"
#include "campaign/client/PresentationHooks.h"
#include "platform/base/Text.h"
#include "platform/base/TypeName.h"

namespace VantrixOrbiqSDK {
namespace {

void LogIf(OrbiqEventsLogFlags flag, std::string_view color, std::string_view content)
{
    LogUtils::ConditionalLog(OrbiqEvents::LogFlags, flag, color, "OrbiqEvents", content);
}

std::string ClassName(const IOrbiqEventFramework& framework)
{
    // Applied to a reference, typeid gives the class of the actual object and not the interface.
    return TypeName(typeid(framework));
}

std::string PopupContext()
{
    using PresentationHooks::GetOpenPopupNames;
    // The hook may be unset, which counts as no open popups. With "Campaign" and "Reward" open the
    // context is "Campaign > Reward".
    const auto popups = GetOpenPopupNames ? GetOpenPopupNames() : std::vector<std::string>();
    return popups.empty() ? OrbiqEvents::EmptyContextString : Text::Join(popups, " > ");
}

} // namespace

void OrbiqEvents::AddFramework(std::shared_ptr<IOrbiqEventFramework> framework)
{
    RequireArgument(framework, "framework");
    // Copied and not moved, because the log line below still needs `framework`.
    Frameworks.push_back(framework);
    LogIf(OrbiqEventsLogFlags::AddFramework, "#00FF00", "Added framework " + ClassName(*framework) + ".");
}

void OrbiqEvents::RemoveFramework(const std::shared_ptr<IOrbiqEventFramework>& framework)
{
    // Finds by identity and removes one entry, so a framework added twice must be removed twice.
    const auto registered = std::ranges::find(Frameworks, framework);
    if (registered == Frameworks.end())
        return;
    Frameworks.erase(registered);
    LogIf(OrbiqEventsLogFlags::RemoveFramework, "#0000FF", "Removed framework " + ClassName(*framework) + ".");
}

void OrbiqEvents::SendEvent(OrbiqEvent e)
{
    e.Parameters.try_emplace(OrbiqEventParameterType::Context, PopupContext());
    // A copy, so that a framework may add or remove frameworks while it handles the event without
    // upsetting the loop.
    const auto frameworks = Frameworks;
    for (const auto& framework : frameworks)
        framework->SendEvent(e);

    // Comes after delivery: the frameworks get the real code, and only the log gets the mask.
    if (auto* code = e.Parameters.Find(OrbiqEventParameterType::RedemptionCode))
        *code = std::string(LogUtils::Mask);
    LogIf(OrbiqEventsLogFlags::SendEvent, "#FFFFFF",
          fmt::format("Sent the following event to {0} framework(s): {1}", frameworks.size(), e.ToString()));
}

} // namespace VantrixOrbiqSDK
