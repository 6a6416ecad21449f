#pragma once

#include "campaign/presentation/widgets/OrbiqPooledUIList.h"

namespace Platform {
class ScrollView;
}

namespace VantrixOrbiqSDK {

/// Takes its scroll views back to their top left.
class OrbiqScrollRectReset : public Component {
public:
    static void Describe(Type<OrbiqScrollRectReset>& type);

    virtual void ResetPositions();

private:
    std::vector<Handle<ScrollView>> _scrollRects;
};

/// A pooled list that starts each new set of items at its top.
template <class ItemType, class DataType>
class OrbiqScrollingUIList : public OrbiqPooledUIList<ItemType, DataType> {
public:
    static void Describe(Type<OrbiqScrollingUIList>& type)
    {
        type.template Base<OrbiqPooledUIList<ItemType, DataType>>();
        type.Field("_scrollReset", &OrbiqScrollingUIList::_scrollReset);
    }

    void Configure(const std::vector<DataType>& data) override
    {
        OrbiqPooledUIList<ItemType, DataType>::Configure(data);
        if (_scrollReset)
            _scrollReset->ResetPositions();
    }

private:
    Handle<OrbiqScrollRectReset> _scrollReset;
};

} // namespace VantrixOrbiqSDK
