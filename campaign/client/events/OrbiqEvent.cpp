/*
 * Builds events and turns them into text. The factory functions make an event of one type with its
 * one parameter, and further parameters can be chained on with AddParameter.
 */
#include "campaign/client/events/OrbiqEvent.h"

#include "campaign/client/objects/GameObjectUtils.h"
#include "platform/base/Enum.h"

namespace VantrixOrbiqSDK {

using enum OrbiqEventType;
using enum OrbiqEventParameterType;

OrbiqEvent OrbiqEvent::PressButtonEvent(Handle<SceneObject> buttonObject)
{
    return OrbiqEvent(PressButton).AddParameter(UIElementPath, GameObjectUtils::GetGameObjectPath(buttonObject));
}

OrbiqEvent OrbiqEvent::OpenPopupContentEvent(std::string popupName)
{
    return OrbiqEvent(OpenPopupContent).AddParameter(Popup, std::move(popupName));
}

OrbiqEvent OrbiqEvent::ClosePopupContentEvent(std::string popupName)
{
    return OrbiqEvent(ClosePopupContent).AddParameter(Popup, std::move(popupName));
}

OrbiqEvent OrbiqEvent::RequestDataEvent(std::string dataDescriptor)
{
    return OrbiqEvent(RequestData).AddParameter(RequestDataDescriptor, std::move(dataDescriptor));
}

// Returns the event itself. The factories call this on a temporary, so they must return by value,
// which copies the event before the temporary ends.
OrbiqEvent& OrbiqEvent::AddParameter(OrbiqEventParameterType type, Value value)
{
    Parameters.Add(type, std::move(value));
    return *this;
}

// Gives the type, then one indented line per parameter between braces. Values are written as they
// stand, so a redemption code has to be masked beforehand.
std::string OrbiqEvent::ToString() const
{
    std::string text = EnumName(Type) + "\n{";
    for (const auto& [type, value] : Parameters) {
        text += "\n\t" + EnumName(type) + ": ";
        StringUtils::AppendObject(text, value);
    }
    return text + "\n}";
}

} // namespace VantrixOrbiqSDK
