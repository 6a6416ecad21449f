/*
 * Keeps an ordered list in memory and hands it to the save data as one text. The base class owns
 * the stored string, the separator and the two facade subscriptions; the template holds the items
 * and converts them to text and back through the caller's functions. A load calls those functions,
 * so the public constructor sets them first and loads last.
 */
#pragma once

#include "engine/savedata/SaveDataValue.h"
#include "engine/savedata/StoredText.h"

#include <algorithm>

namespace BrellowEngine {

/// What all saved lists share: one text under one key, written at every save and read at every load.
class SaveDataListBase {
public:
    static constexpr char DEFAULT_ITEM_SEPARATOR = ';';
    static constexpr std::string_view DEFAULT_NULL_STR = "null";

    // Both subscriptions capture this, so a copied list would hold callbacks that point at another
    // object.
    SaveDataListBase(const SaveDataListBase&) = delete;
    SaveDataListBase& operator=(const SaveDataListBase&) = delete;
    virtual ~SaveDataListBase() = default;

    virtual void Clear() = 0;
    /// Empties the list and removes its key, until the next save.
    void Delete();
    bool IsReadOnly() const { return false; }

protected:
    SaveDataListBase(std::string_view key, SaveDataGroupRef group, char separator, std::string_view nullStr);

    const std::string& _pNullStr() const { return _nullStr; }

    /// The last step of the most derived constructor.
    void LoadIfFacadeHasLoaded();

    /// The text of a value for which the owner gave no function.
    template <class T>
    std::string OwnText(const T& value) const
    {
        // The first form that fits wins: stored text, then an optional's content or the null
        // string, then ToString. The throw comes at run time, when an item is saved, so a list
        // with none of these compiles and saves while it is empty.
        if constexpr (HasStoredText<T>)
            return StoredText(value);
        else if constexpr (requires { value.has_value(); })
            return value ? OwnText(*value) : _pNullStr();
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else
            throw std::logic_error("A saved list of this type needs a function that makes its items' text");
    }

private:
    virtual std::vector<std::string> ItemTexts() const = 0;
    /// Adds the item that the text stands for, or else the zero value, and tells which.
    virtual bool LoadItem(std::string_view text) = 0;

    void SaveList();
    void LoadList();

    SaveDataValue<std::string> _saveDataString;
    char _itemSeparator;
    std::string _nullStr;
    bool _hasLoaded = false;
    Subscription _onLoaded;
    Subscription _onSave;
};

/// An ordered list that is kept in the save data as `item;item;`. Nothing is escaped, and no operation but `Delete`
/// touches the save data before the next save.
template <class ItemT>
class SaveDataList : public SaveDataListBase {
public:
    using DTryParseItem = std::function<bool(std::string_view, ItemT&)>;
    using DItemToString = std::function<std::string(const ItemT&)>;

    SaveDataList(std::string_view key, DTryParseItem tryParseItem, DItemToString itemToString = {},
                 char separator = DEFAULT_ITEM_SEPARATOR, std::string_view nullStr = DEFAULT_NULL_STR,
                 SaveDataGroupRef group = {})
        : SaveDataListBase(key, std::move(group), separator, nullStr)
    {
        // LoadItem calls the parser, so it has to be in place before a load. An empty itemToString
        // is allowed and makes ItemTexts fall back on OwnText.
        SetItemStringFunctions(std::move(tryParseItem), std::move(itemToString));
        LoadIfFacadeHasLoaded();
    }

    SaveDataList(std::string_view key, std::string_view groupID, DTryParseItem tryParseItem,
                 DItemToString itemToString = {}, char separator = DEFAULT_ITEM_SEPARATOR,
                 std::string_view nullStr = DEFAULT_NULL_STR)
        : SaveDataList(key, std::move(tryParseItem), std::move(itemToString), separator, nullStr, groupID)
    {}

    virtual int Count() const { return static_cast<int>(_listImpl.size()); }
    virtual void Add(const ItemT& item) { _listImpl.push_back(item); }
    void Clear() override { _listImpl.clear(); }
    virtual bool Contains(const ItemT& item) const { return IndexOf(item) >= 0; }

    // Takes out the first equal item only: removing 5 from 5, 7, 5 leaves 7, 5.
    virtual bool Remove(const ItemT& item)
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void CopyTo(std::span<ItemT> array, int arrayIndex) const
    {
        // The sign is tested first, because adding a negative int to a size_t wraps around. Three
        // items fit into five places at index 2 but not at 3.
        if (arrayIndex < 0 || arrayIndex + _listImpl.size() > array.size())
            throw std::out_of_range("The list does not fit into the array");
        std::ranges::copy(_listImpl, array.begin() + arrayIndex);
    }

    // A negative index becomes a huge size_t, which at() rejects with out_of_range.
    decltype(auto) operator[](int index) { return _listImpl.at(index); }
    decltype(auto) operator[](int index) const { return _listImpl.at(index); }
    auto begin() const { return _listImpl.begin(); }
    auto end() const { return _listImpl.end(); }

    int IndexOf(const ItemT& item) const
    {
        const auto found = std::ranges::find(_listImpl, item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    // The extra place lets Insert append: with three items it takes 0 to 3, while RemoveAt takes 0
    // to 2.
    void Insert(int index, const ItemT& item) { _listImpl.insert(Position(index, _listImpl.size() + 1), item); }
    void RemoveAt(int index) { _listImpl.erase(Position(index, _listImpl.size())); }

protected:
    // Sets no functions and loads nothing: a subclass constructor calls SetItemStringFunctions and
    // then LoadIfFacadeHasLoaded itself.
    SaveDataList(std::string_view key, char separator, std::string_view nullStr, SaveDataGroupRef group)
        : SaveDataListBase(key, std::move(group), separator, nullStr)
    {}

    void SetItemStringFunctions(DTryParseItem tryParseItem, DItemToString itemToString)
    {
        _tryParseItem = std::move(tryParseItem);
        _itemToString = std::move(itemToString);
    }

    // Lets a subclass tell a parsed item from the zero value that replaces an unreadable one.
    // Going through Add means that an override of Add sees loaded items too.
    virtual void AddLoaded(const ItemT& item, bool /*isParsed*/) { Add(item); }

private:
    auto Position(int index, size_t limit) const
    {
        if (index < 0 || static_cast<size_t>(index) >= limit)
            throw std::out_of_range("The index is outside the list");
        return begin() + index;
    }

    std::vector<std::string> ItemTexts() const override
    {
        std::vector<std::string> texts;
        for (const ItemT& item : _listImpl)
            texts.push_back(_itemToString ? _itemToString(item) : OwnText(item));
        return texts;
    }

    bool LoadItem(std::string_view text) override
    {
        // A parser that fails halfway may have changed item, so a fresh ItemT{} is added instead.
        // The later items keep their index that way.
        ItemT item{};
        const bool isParsed = _tryParseItem(text, item);
        AddLoaded(isParsed ? item : ItemT{}, isParsed);
        return isParsed;
    }

    std::vector<ItemT> _listImpl;
    DItemToString _itemToString;
    DTryParseItem _tryParseItem;
};

} // namespace BrellowEngine
