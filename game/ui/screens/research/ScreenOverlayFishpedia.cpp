/*
 * Shows the researchable creatures as a scrolling list of pooled rows over a sliding background.
 * Registering prepares the pool, each showing sorts the creatures and takes rows for them, and
 * leaving returns the rows, so a reopened list is built from the current research.
 */
#include "game/ui/screens/research/ScreenOverlayFishpedia.h"

#include "game/park/areas/items/AreaItemBase.h"
#include "game/progression/research/ResearchManager.h"
#include "game/ui/screens/PoolRows.h"
#include "game/ui/screens/research/FishpediaSlot.h"
#include "platform/ui/ScrollView.h"

namespace Velmor {

void ScreenOverlayFishpedia::Describe(Type<ScreenOverlayFishpedia>& type)
{
    type.Base<ScreenBase>();
    type.Field("_scollingBg", &ScreenOverlayFishpedia::_scollingBg);
    type.Field("_scollSpeed", &ScreenOverlayFishpedia::_scollSpeed);
    type.Field("_slotPool", &ScreenOverlayFishpedia::_slotPool);
    type.Field("_slotRoot", &ScreenOverlayFishpedia::_slotRoot);
    type.Field("_scrollRect", &ScreenOverlayFishpedia::_scrollRect);
    type.Method("OnBtnClose", &ScreenOverlayFishpedia::OnBtnClose);
}

void ScreenOverlayFishpedia::OnRegisterScreen()
{
    Overlay::OnRegisterScreen();
    if (_slotPool)
        _slotPool->Initialize();
}

void ScreenOverlayFishpedia::OnShowOverlay()
{
    // While the list is empty, either end of it is the top.
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition({1, 0});
    PopulateSlots();
}

void ScreenOverlayFishpedia::OnExitScreen()
{
    Overlay::OnExitScreen();
    // Without this the next showing would add its rows to the old ones.
    if (_slotPool)
        _slotPool->ReturnAllToPool();
}

void ScreenOverlayFishpedia::PopulateSlots()
{
    const Handle<ResearchManager> research = ResearchManager::_pInstance();
    if (!_slotPool || !_slotRoot || !research)
        return;

    const auto isResearched = [&](Handle<AreaItemBase> item) {
        return research->IsResearched(item->_pRuntimeData()->ID);
    };
    std::vector<Handle<AreaItemBase>> items;
    ResearchManager::GetAllResearchableItems(items);
    // False sorts before true, so the negated flag puts the discovered creatures first, and names
    // decide within each group. Equal keys keep the order in which the manager listed them.
    std::ranges::stable_sort(items, {}, [&](Handle<AreaItemBase> item) {
        return std::pair(!isResearched(item), item->_pRuntimeData()->GetNameText());
    });

    for (const Handle<AreaItemBase>& item : items) {
        if (const Handle<SceneObject> row = Widgets::TakeRow(*_slotPool, _slotRoot))
            row->GetComponent<FishpediaSlot>()->Configure(item->_pRuntimeData(), isResearched(item));
    }
}

void ScreenOverlayFishpedia::Tick()
{
    Overlay::Tick();
    if (!_scollingBg)
        return;
    Box& box = _scollingBg->GetBox();
    const float tile = box.ExtraSize().x;
    // Wraps after one tile, where the picture repeats and the jump is not seen. With a tile of
    // 200, a step of 5 from -198 gives -203, which becomes -3. A width of zero is kept out because
    // fmod by zero is not a number.
    if (tile > 0)
        box.SetAnchoredPosition(
            {std::fmod(box.AnchoredPosition().x - tile * _scollSpeed * Clock::DeltaTime(), tile), 0});
}

} // namespace Velmor
