#pragma once

#include "engine/core/NotImplementedError.h"
#include "engine/core/collections/CollectionExtensions.h"

namespace BrellowEngine {

/// A view of a list that someone else owns. Given a callback, it asks for the list again at every access.
template <class T>
class ReadOnlyListWrapperBase {
public:
    using value_type = T;
    using GetList = std::function<const std::vector<T>*()>;

    ReadOnlyListWrapperBase() = default;
    explicit ReadOnlyListWrapperBase(const std::vector<T>* wrappedList) : _wrappedList(wrappedList) {}
    explicit ReadOnlyListWrapperBase(GetList getWrappedList) : _getWrappedList(std::move(getWrappedList)) {}

    const std::vector<T>* _pWrappedList() const
    {
        return _wrappedList || !_getWrappedList ? _wrappedList : _getWrappedList();
    }

    decltype(auto) operator[](size_t index) const { return List().at(index); }
    size_t size() const { return List().size(); }
    auto begin() const { return List().begin(); }
    auto end() const { return List().end(); }
    int IndexOf(const T& item) const { return CollectionExtensions::IndexOf(List(), item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    bool IsReadOnly() const { return true; }

    void CopyTo(std::span<T> target, size_t index) const
    {
        const std::vector<T>& list = List();
        if (index > target.size() || list.size() > target.size() - index)
            throw std::out_of_range("The list does not fit the target");
        std::ranges::copy(list, target.begin() + index);
    }

    void Set(size_t, const T&) { throw NotImplementedError("Cannot set item in readonly list"); }
    void Add(const T&) { throw NotImplementedError("Cannot add item in readonly list"); }
    void Clear() { throw NotImplementedError("Cannot clear items in readonly list"); }
    void Insert(size_t, const T&) { throw NotImplementedError("Cannot insert item in readonly list"); }
    bool Remove(const T&) { throw NotImplementedError("Cannot remove item in readonly list"); }
    void RemoveAt(size_t) { throw NotImplementedError("Cannot remove item in readonly list"); }

private:
    const std::vector<T>& List() const { return CollectionExtensions::Required(_pWrappedList()); }

    const std::vector<T>* _wrappedList = nullptr;
    GetList _getWrappedList;
};

template <class T>
class ReadOnlyListWrapper : public ReadOnlyListWrapperBase<T> {
public:
    using ReadOnlyListWrapperBase<T>::ReadOnlyListWrapperBase;
};

namespace ReadOnlyListExtensions {

using CollectionExtensions::FindAll;
using CollectionExtensions::ForEach;

} // namespace ReadOnlyListExtensions

} // namespace BrellowEngine
