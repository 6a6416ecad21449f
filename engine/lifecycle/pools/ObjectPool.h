#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace BrellowEngine {

/// A fixed number of reusable items, handed out in the order in which they were freed. It never grows by itself.
template <class T>
class ObjectPool {
public:
    using Item = std::shared_ptr<T>;
    using List = std::list<Item>;
    using DInternalAlloc = std::function<Item()>;
    using DInternalFree = std::function<void(const Item&)>;

    /// Makes `size` items at once. Without `internalAllocFn` they are all null.
    explicit ObjectPool(int size, DInternalAlloc internalAllocFn = {}, DInternalFree internalFreeFn = {})
        : _internalAlloc(std::move(internalAllocFn)), _internalFree(std::move(internalFreeFn))
    {
        Size(size);
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    virtual ~ObjectPool() = default;

    int Size() const { return FreeCount() + ActiveCount(); }
    int FreeCount() const { return static_cast<int>(_freeList.size()); }
    int ActiveCount() const { return static_cast<int>(_activeList.size()); }

    /// Shrinking disposes of the free items first, then of those handed out most recently.
    void Size(int newSize)
    {
        while (Size() < newSize)
            InitListNode(_freeList.insert(_freeList.end(), _internalAlloc ? _internalAlloc() : nullptr));

        while (Size() > std::max(newSize, 0)) {
            List& list = _freeList.empty() ? _activeList : _freeList;
            if (_internalFree)
                _internalFree(list.back());
            OnNodeMoved(std::prev(list.end()), false);
            list.pop_back();
        }
    }

    /// The items handed out, oldest first.
    const List& ActiveList() const { return _activeList; }
    /// A copy of that list, for walks that free items.
    std::vector<Item> ActiveObjects() const { return {_activeList.begin(), _activeList.end()}; }

    /// Null when no item is free.
    Item Allocate()
    {
        if (_freeList.empty())
            return nullptr;
        const Node node = _freeList.begin();
        _activeList.splice(_activeList.end(), _freeList, node);
        OnNodeMoved(node, true);
        return *node;
    }

    /// An item that is not handed out is ignored.
    void Free(const T* obj)
    {
        if (const auto node = obj ? GetActiveListNode(*obj) : std::nullopt)
            FreeNode(*node);
    }
    void Free(const Item& obj) { Free(obj.get()); }

    void FreeOldest(int count)
    {
        for (; count > 0 && !_activeList.empty(); --count)
            FreeNode(_activeList.begin());
    }

    void FreeSome(const std::function<bool(const Item&)>& wantFreePred)
    {
        if (!wantFreePred)
            return;
        for (Node next = _activeList.begin(); next != _activeList.end();) {
            const Node node = next++;
            if (wantFreePred(*node))
                FreeNode(node);
        }
    }

    void FreeAll() { FreeOldest(ActiveCount()); }

protected:
    using Node = typename List::iterator;

    virtual void InitListNode(Node) {}
    virtual void OnNodeMoved(Node, bool /*isActive*/) {}

    virtual std::optional<Node> GetActiveListNode(const T& obj)
    {
        const Node node = std::ranges::find(_activeList, &obj, &Item::get);
        return node == _activeList.end() ? std::nullopt : std::optional(node);
    }

private:
    void FreeNode(Node node)
    {
        _freeList.splice(_freeList.end(), _activeList, node);
        OnNodeMoved(node, false);
    }

    List _freeList;
    List _activeList;
    DInternalAlloc _internalAlloc;
    DInternalFree _internalFree;
};

template <class T>
class ObjectPoolFF;

/// The base of an item of `ObjectPoolFF`: it remembers its own place in the pool's lists.
template <class T>
class IObjectPoolFFItem {
public:
    auto _pObjectPoolListNode() const { return _listNode; }

private:
    friend class ObjectPoolFF<T>;

    typename std::list<std::shared_ptr<T>>::iterator _listNode;
    bool _isHandedOut = false;
};

/// The "fast free" pool: freeing an item needs no search.
template <class T>
class ObjectPoolFF : public ObjectPool<T> {
    using Base = ObjectPool<T>;
    using typename Base::Node;

public:
    explicit ObjectPoolFF(int size, typename Base::DInternalAlloc internalAllocFn = {},
                          typename Base::DInternalFree internalFreeFn = {})
        : Base(0, std::move(internalAllocFn), std::move(internalFreeFn))
    {
        // Filled only now, since the base's constructor would not reach the overrides.
        this->Size(size);
    }

private:
    void InitListNode(Node node) override
    {
        if (IObjectPoolFFItem<T>* item = node->get())
            item->_listNode = node;
    }

    void OnNodeMoved(Node node, bool isActive) override
    {
        if (IObjectPoolFFItem<T>* item = node->get())
            item->_isHandedOut = isActive;
    }

    std::optional<Node> GetActiveListNode(const T& obj) override
    {
        const IObjectPoolFFItem<T>& item = obj;
        return item._isHandedOut ? std::optional(item._pObjectPoolListNode()) : std::nullopt;
    }
};

} // namespace BrellowEngine
