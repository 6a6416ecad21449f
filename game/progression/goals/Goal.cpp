/*
 * Describes goals and their containers to the type system, and builds the text that a goal shows.
 * GameGoalData leads from a park to its GoalData, whose list gives a goal its index.
 */
#include "game/progression/goals/Goal.h"

#include "engine/core/collections/CollectionExtensions.h"
#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/localisation/TextKey.h"
#include "engine/ui/widgets/UIData.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "platform/base/Text.h"

namespace Velmor {

void Goal::Describe(Type<Goal>& type)
{
    type.Base<ScriptableObjectWithId>();
    type.Field("_action", &Goal::_action);
    type.Field("_accumulate", &Goal::_accumulate);
    type.Field("_area", &Goal::_area);
    type.Field("_areaItem", &Goal::_areaItem);
    type.Field("_target", &Goal::_target);
    type.Field("_description", &Goal::_description);
    type.Field("_descriptionNode", &Goal::_descriptionNode).Mark(TextKey());
    type.Field("_icon", &Goal::_icon);
    type.Field("_money", &Goal::_money);
    type.Field("_gems", &Goal::_gems);
    type.Field("_giveExtraReward", &Goal::_giveExtraReward);
    type.Field("_extraReward", &Goal::_extraReward);
}

std::string Goal::GetDescription() const
{
    std::string text = _description;
    if (!_descriptionNode.empty()) {
        text = LocalisationFacade::Instance()->GetString(_descriptionNode);
        // A missing translation shows the node's key, not the plain description.
        if (text.empty())
            text = _descriptionNode;
    }

    text = Text::Replace(text, "{X}", GlobalDefines::DoubleToFormattedString(_target, Color::White));
    if (_area)
        text = Text::Replace(text, "{A}", _area->_pNameText());
    if (_areaItem) {
        text = Text::Replace(text, "{B}", _areaItem->GetNameText());
        // Fills {A} only if the goal names no area, as the step above has replaced it otherwise.
        // The area comes from the item found in the park; if there is none, {A} stays in the text.
        if (const Handle<AreaItemBase> item = ParkManager::GetAreaItemById(_areaItem->ID); item && item->_pArea())
            text = Text::Replace(text, "{A}", item->_pArea()->_pNameText());
    }
    // The texts mark a highlight with <blue>, which becomes a rich text tag in the current area
    // text colour. The closing tag must change with it to match.
    text = Text::Replace(text, "<blue>", fmt::format("<#{}>", UIData::_pAreaTextColour().ToHexRgba()));
    return Text::Replace(text, "</blue>", "</color>");
}

void GoalData::Describe(Type<GoalData>& type)
{
    type.Field("_goals", &GoalData::_goals);
}

int GoalData::GetGoalIndex(Handle<Goal> goal) const
{
    // A goal that is not in the list gives 0, the same as the first goal, so the result does not
    // prove that it was found.
    return std::max(CollectionExtensions::IndexOf(_goals, goal), 0);
}

void GameGoalData::ParkGoals::Describe(Type<ParkGoals>& type)
{
    type.Field("_park", &ParkGoals::_park);
    type.Field("_goalData", &ParkGoals::_goalData);
}

void GameGoalData::Describe(Type<GameGoalData>& type)
{
    type.Field("_parkGoals", &GameGoalData::_parkGoals);
}

Handle<GoalData> GameGoalData::GetParkGoalData(EPark park) const
{
    // The first row for the park counts. A park without a row gives null, which callers have to
    // expect.
    const auto row = std::ranges::find(_parkGoals, park, &ParkGoals::_park);
    return row != _parkGoals.end() ? row->_goalData : nullptr;
}

} // namespace Velmor
