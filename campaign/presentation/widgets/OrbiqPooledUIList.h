#pragma once

#include "campaign/client/objects/OrbiqGameObjectPool.h"

namespace VantrixOrbiqSDK {

template <class T>
class OrbiqUIListItem : public Component {
public:
    /// May come again without a `Release` in between.
    virtual void Configure(int index, const T& data) = 0;
    virtual void Release() = 0;
};

/// Shows one item for each element of its data. The items come from a pool, and stay in place from one list to the
/// next.
template <class ItemType, class DataType>
class OrbiqPooledUIList : public Component {
public:
    static void Describe(Type<OrbiqPooledUIList>& type)
    {
        type.Field("_itemPool", &OrbiqPooledUIList::_itemPool);
        type.Field("_onConfigure", &OrbiqPooledUIList::_onConfigure);
    }

    virtual void Configure(const std::vector<DataType>& data)
    {
        ConfigureItems(data);
        ReleaseItems(data.size());
        _onConfigure.Raise();
    }

    virtual void Release() { ReleaseItems(0); }

protected:
    void Destroyed() override { Release(); }

    virtual void ConfigureItems(const std::vector<DataType>& data)
    {
        for (size_t i = 0; i < data.size(); ++i)
            GetItem(i)->Configure(static_cast<int>(i), data[i]);
    }

    /// Grows the list as far as need be.
    virtual Handle<ItemType> GetItem(size_t i)
    {
        while (_items.size() <= i)
            AddItem();
        return _items[i];
    }

    virtual void AddItem() { _items.push_back(_itemPool->GetObjectComponent<ItemType>()); }

    /// The last one goes first.
    virtual void ReleaseItems(size_t start)
    {
        while (_items.size() > start)
            ReleaseItem(_items.size() - 1);
    }

    virtual void ReleaseItem(size_t i)
    {
        const Handle<ItemType> item = _items.at(i);
        _items.erase(_items.begin() + static_cast<ptrdiff_t>(i));
        if (!item)
            return;
        item->Release();
        if (_itemPool)
            _itemPool->ReleaseObjectComponent(item);
    }

private:
    Handle<OrbiqGameObjectPool> _itemPool;
    Listeners<> _onConfigure;
    std::vector<Handle<ItemType>> _items;
};

} // namespace VantrixOrbiqSDK
