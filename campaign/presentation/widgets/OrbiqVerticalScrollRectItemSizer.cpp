/*
 * Gives the items of a scroll view one common height, so that a target number of them fits into
 * the viewport. A resize of the box calls `RefreshSizes`, which derives the height from the
 * prefab, the viewport, the spacing and the number of children. Nothing here watches the children,
 * so code that adds or removes items has to call `RefreshSizes` itself.
 */
#include "campaign/presentation/widgets/OrbiqVerticalScrollRectItemSizer.h"

#include "platform/ui/Layouts.h"
#include "platform/ui/ScrollView.h"

namespace VantrixOrbiqSDK {

void OrbiqVerticalScrollRectItemSizer::Describe(Type<OrbiqVerticalScrollRectItemSizer>& type)
{
    type.Field("_itemPrefabLayoutElement", &OrbiqVerticalScrollRectItemSizer::_itemPrefabLayoutElement);
    type.Field("_targetItemsInViewport", &OrbiqVerticalScrollRectItemSizer::_targetItemsInViewport);
    type.Field("_scrollRect", &OrbiqVerticalScrollRectItemSizer::_scrollRect);
    type.Field("_layoutGroup", &OrbiqVerticalScrollRectItemSizer::_layoutGroup);
    type.Method("RefreshSizes", &OrbiqVerticalScrollRectItemSizer::RefreshSizes);
}

void OrbiqVerticalScrollRectItemSizer::Created()
{
    GetBox().OnResized.Add(this, &OrbiqVerticalScrollRectItemSizer::RefreshSizes);
}

void OrbiqVerticalScrollRectItemSizer::RefreshSizes()
{
    if (!_itemPrefabLayoutElement || !_scrollRect || !_layoutGroup)
        return Log::Warning(Name() + "'s OrbiqVerticalScrollRectItemSizer missing fields.");

    const float height = CalculatePreferredHeight();
    // The prefab's minimum may be above the reduced height, so it is capped to keep it from
    // holding the items taller.
    const float minHeight = std::min(_itemPrefabLayoutElement->MinSize().y, height);
    for (const Handle<SceneObject>& child : _scrollRect->Content()->Owner().Children()) {
        const Handle<LayoutItem> item = child->GetComponent<LayoutItem>();
        if (!item) {
            Log::Warning("Object doesn't have a LayoutElement component. Ignoring.");
            continue;
        }
        item->SetPreferredSize({item->PreferredSize().x, height});
        item->SetMinSize({item->MinSize().x, minHeight});
    }
}

float OrbiqVerticalScrollRectItemSizer::CalculatePreferredHeight() const
{
    const float itemHeight = _itemPrefabLayoutElement->PreferredSize().y;
    // With two children and a target of 3, the height is worked out for two.
    const float count =
        std::min(static_cast<float>(_scrollRect->Content()->Owner().ChildCount()), _targetItemsInViewport);
    const float room = _scrollRect->Viewport()->Size().y;
    const float spacing = _layoutGroup->Spacing();
    // Three items of 100 with a spacing of 10 need 320. In a viewport of 270 each becomes 270 / 3
    // - 10 = 80; from 320 upwards they stay at 100. The test for a count above 0 also guards the
    // division.
    return count > 0 && room < CalculateHeightWithSpacings(count, itemHeight, spacing) ? room / count - spacing
                                                                                       : itemHeight;
}

float OrbiqVerticalScrollRectItemSizer::CalculateHeightWithSpacings(float itemCount, float itemHeight,
                                                                    float itemSpacing) const
{
    // The maximum keeps a count below 1 from subtracting a spacing.
    return itemCount * itemHeight + std::max(std::floor(itemCount) - 1, 0.f) * itemSpacing;
}

} // namespace VantrixOrbiqSDK
