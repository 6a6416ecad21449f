/*
 * Fills one pooled row of the creature catalogue with a creature's name, icon, home area and
 * research progress. Configure sets the look for a discovered or undiscovered creature and then
 * hands the same data to ShowResearch, which reads the level and points from the research manager.
 * The row keeps no reference to the data, so what it shows is as old as its last Configure.
 */
#include "game/ui/screens/research/FishpediaSlot.h"

#include "game/park/areas/Area.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/screens/WidgetShowing.h"
#include "game/ui/screens/WidgetText.h"
#include "platform/base/Text.h"

namespace Velmor {

using Widgets::SetText;

void FishpediaSlot::Describe(Type<FishpediaSlot>& type)
{
    type.Field("_fishNameText", &FishpediaSlot::_fishNameText);
    type.Field("_tankNameText", &FishpediaSlot::_tankNameText);
    type.Field("_researchLevelText", &FishpediaSlot::_researchLevelText);
    type.Field("_progressText", &FishpediaSlot::_progressText);
    type.Field("_fishIcon", &FishpediaSlot::_fishIcon);
    type.Field("_progressBar", &FishpediaSlot::_progressBar);
    type.Field("_panelImg", &FishpediaSlot::_panelImg);
    type.Field("_lockedPanelColour", &FishpediaSlot::_lockedPanelColour);
}

void FishpediaSlot::Configure(Handle<AreaItemData> data, bool isResearched)
{
    SetText(_fishNameText, data->GetNameText());
    if (_fishIcon) {
        _fishIcon->SetSprite(data->_pIcon());
        _fishIcon->SetSilhouette(isResearched ? 0 : 1);
    }
    // The area belongs to the park's item and not to the catalogue data, so the item is looked up
    // by ID, and either of the two may be absent.
    if (const Handle<AreaItemBase> item = ParkManager::GetAreaItemById(data->ID); item && item->_pArea())
        SetText(_tankNameText, item->_pArea()->_pNameText());
    if (_panelImg)
        _panelImg->SetColor(isResearched ? Color::White : _lockedPanelColour);
    ShowResearch(*data);
}

void FishpediaSlot::ShowResearch(const AreaItemData& data)
{
    const ResearchManager& research = *ResearchManager::_pInstance();
    const int level = research.GetResearchLevelById(data.ID);
    const bool isComplete = level >= data._pMaxLevel();
    // At the top level there is no next step to price, so the cost of the last step taken is used.
    // With a maximum of 5, level 5 asks for the cost of leaving level 4, and the text then shows
    // that cost on both sides of the slash.
    const int needed = GameData::_pResearchData()->GetResearchPointsToLevelUp(isComplete ? level - 1 : level);
    const int points = isComplete ? needed : research.GetResearchPointsById(data.ID);

    SetText(_researchLevelText, Text::From(level));
    SetText(_progressText, fmt::format("{}/{}", points, needed));
    // A finished creature gets a full bar outright, whatever cost was looked up.
    if (isComplete)
        Widgets::SetProgress(_progressBar, 1);
    else
        Widgets::SetProgress(_progressBar, points, needed);
}

} // namespace Velmor
