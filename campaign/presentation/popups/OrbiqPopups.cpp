/*
 * Keeps the stack of open popups in one static vector, the last element being the topmost. Reads
 * go through `LivingPopups`, which first drops handles that have become null, so the loops here
 * can use each entry without a check. The stack decides which popup answers the back key and what
 * sorting order puts a new one above the rest.
 */
#include "campaign/presentation/popups/OrbiqPopups.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/LogUtils.h"
#include "platform/base/Text.h"
#include "platform/input/Input.h"

namespace VantrixOrbiqSDK {

std::vector<Handle<Component>>& OrbiqPopups::LivingPopups()
{
    std::erase(_popups, nullptr);
    return _popups;
}

std::vector<std::string> OrbiqPopups::GetPopupNames()
{
    std::vector<std::string> names;
    for (const Handle<Component>& popup : Popups())
        names.push_back(popup->ActualType().name);
    return names;
}

void OrbiqPopups::Push(Handle<Component> popup)
{
    RequireArgument(popup, "popup");
    // Erasing first keeps each popup on the stack once and moves a reopened one to the top.
    std::erase(_popups, popup);
    _popups.push_back(popup);
    LogChange(OrbiqPopupsLogFlags::Push, "Pushed", *popup);
}

void OrbiqPopups::Remove(Handle<Component> popup)
{
    RequireArgument(popup, "popup");
    std::erase(_popups, popup);
    LogChange(OrbiqPopupsLogFlags::Remove, "Removed", *popup);
}

bool OrbiqPopups::IsTopmostPopup(Handle<Component> popup)
{
    return IsAPopupActive() && Popups().back() == popup;
}

int OrbiqPopups::GetSortingOrderOverrideForNewPopup()
{
    using OrbiqPopupConstants::NoSortingOrder;
    // Popups at 5 and 12 give 13. With none open, or none that has an order, the result equals
    // `NoSortingOrderOverride`, so the new view keeps its canvas's default. The largest int is
    // passed on as it is, since adding one would overflow.
    int above = NoSortingOrder;
    for (const Handle<Component>& popup : Popups()) {
        const auto orderable = popup.As<IOrbiqSortingOrderable>();
        const int order = orderable ? orderable->GetSortingOrder() : NoSortingOrder;
        if (order != NoSortingOrder)
            above = std::max(above, order < std::numeric_limits<int>::max() ? order + 1 : order);
    }
    return above;
}

bool OrbiqPopups::TakeBackKeyPress(Handle<Component> popup)
{
    // The exchange stands last so that only the topmost popup marks the frame. If that popup hides
    // at once, the one below becomes topmost in the same frame with the key still down: in frame
    // 120 the first caller gets back an older number and answers, the second gets 120 and does
    // not.
    return Input::WasKeyPressed(Key::Escape) && IsTopmostPopup(popup) &&
           std::exchange(_lastBackKeyFrame, Clock::Frame()) != Clock::Frame();
}

void OrbiqPopups::LogChange(OrbiqPopupsLogFlags step, std::string_view verb, const Component& popup)
{
    if (!HasAnyFlag(LogFlags, step))
        return;
    std::vector<std::string> lines;
    // Inserting at the front lists the topmost popup first.
    for (const std::string& name : GetPopupNames())
        lines.insert(lines.begin(), "- " + name);
    LogUtils::Log("#66CCFF", "OrbiqPopups",
                  fmt::format("{} {}.\nCurrent stack:\n{}", verb, popup.ActualType().name, Text::Join(lines, "\n")));
}

} // namespace VantrixOrbiqSDK
