#include "engine/lifecycle/flow/BooleanStateRequests.h"
#include "platform/base/Text.h"
#include "tools/debug/menu/BrellowDebugMenu.h"

namespace BrellowEngine {

std::shared_ptr<BrellowDebugMenu> BooleanStateRequests::CreateDebugMenu(std::string_view menuName)
{
    const auto page = std::make_shared<BrellowDebugMenu>(std::string(menuName), true);
    page->AddInfoTextFunction({this, &BooleanStateRequests::GetDebugText});
    page->AddButton("Reset State", {this, &BooleanStateRequests::Clear});
    return page;
}

std::string BooleanStateRequests::GetDebugText()
{
    std::string text =
        Text::Format("Current State: {0}\nDesired State: {1}\nRequests:\n", _getState(), GetDesiredState());
    for (const Request& request : _requests)
        text += Text::Format("{0}: {1} ({2})\n", request._source.ToString(), request._state, request._priority);
    return text;
}

} // namespace BrellowEngine
