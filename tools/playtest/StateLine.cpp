#include "tools/playtest/StateLine.h"

#include "platform/render/Screen.h"
#include "platform/ui/UiProbe.h"
#include "tools/playtest/Targets.h"

namespace Velmor::Playtest {
namespace {

Json Texts()
{
    const Json texts = Json::Array();
    for (const std::string& text : UiProbe::VisibleTexts())
        texts.Add(text);
    return texts;
}

Json Buttons()
{
    const Json buttons = Json::Array();
    for (const auto& [id, point] : Targets::Buttons())
        buttons.Add(Json::Object(
            {{"id", id}, {"x", Math::RoundToInt(point.x)}, {"y", Math::RoundToInt(Screen::Size().y - point.y)}}));
    return buttons;
}

} // namespace

Json StateLine(const Player& player)
{
    const Json state = Json::Object({{"seconds", Math::Round(player.Seconds(), 2)}});
    state.Set("texts", Texts());
    state.Set("buttons", Buttons());
    state.Set("errors", player.Errors());
    state.Set("exceptions", player.Exceptions());
    return state;
}

} // namespace Velmor::Playtest
