#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Box.h"

namespace Platform {
class Column;
class LayoutItem;
class ScrollView;
} // namespace Platform

namespace VantrixOrbiqSDK {

/// Makes the items of a scrolling column lower when too few of them would fit into its viewport.
class OrbiqVerticalScrollRectItemSizer : public Widget {
public:
    static void Describe(Type<OrbiqVerticalScrollRectItemSizer>& type);

    /// Runs by itself whenever its box changes size.
    virtual void RefreshSizes();

protected:
    void Created() override;
    virtual float CalculatePreferredHeight() const;
    virtual float CalculateHeightWithSpacings(float itemCount, float itemHeight, float itemSpacing) const;

private:
    Handle<LayoutItem> _itemPrefabLayoutElement;
    float _targetItemsInViewport = 3;
    Handle<ScrollView> _scrollRect;
    Handle<Column> _layoutGroup;
};

} // namespace VantrixOrbiqSDK
