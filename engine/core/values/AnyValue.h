/*
 * Keeps a tree whose nodes are shared pointers, each tagged with a kind that selects which of its
 * three stores counts. Reading a simple value, object field, array length or array element through
 * its Try method answers false on the wrong kind, while the list and map operations go through
 * Elements or Fields, whose Expect throws. Those checks keep the element and field stores empty in
 * values of another kind. The derived class passes itself as the template argument, so links and
 * factories yield that class.
 */
#pragma once

#include "engine/core/NotImplementedError.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace BrellowEngine {

// A default-constructed value is NULL_; the factories make the other three.
enum class EAnyValueType { NULL_, SIMPLE, ARRAY, OBJECT };

namespace AnyValueExtensions {

constexpr bool IsSimple(EAnyValueType type)
{
    return type == EAnyValueType::SIMPLE;
}
constexpr bool IsArray(EAnyValueType type)
{
    return type == EAnyValueType::ARRAY;
}
constexpr bool IsObject(EAnyValueType type)
{
    return type == EAnyValueType::OBJECT;
}

} // namespace AnyValueExtensions

/// A dynamic tree of texts, arrays and objects, free of any text format. The factory fixes a value's kind.
/// The list operations throw unless it is an array, and the map operations unless it is an object.
template <class AnyValueT>
class AnyValueBase {
public:
    using Ref = std::shared_ptr<AnyValueT>;
    using Field = std::pair<std::string, Ref>;

    static constexpr std::string_view LOG_TAG = "[AnyValue] ";

    static Ref NewSimple(std::optional<std::string> simpleValue)
    {
        Ref value = New(EAnyValueType::SIMPLE);
        value->_simpleValue = std::move(simpleValue);
        return value;
    }
    static Ref NewArray() { return New(EAnyValueType::ARRAY); }
    static Ref NewObject() { return New(EAnyValueType::OBJECT); }

    EAnyValueType _pType() const { return _type; }
    const std::optional<std::string>& _pSimpleValue() const { return _simpleValue; }
    // Stores the text whatever the kind, but TryGetSimpleValue still answers false unless the kind
    // is SIMPLE.
    void _pSimpleValue(std::optional<std::string> value) { _simpleValue = std::move(value); }

    // True tells only that the kind is SIMPLE; the result can still be nullopt, as after
    // NewSimple(std::nullopt).
    bool TryGetSimpleValue(std::optional<std::string>& value) const
    {
        value = _type == EAnyValueType::SIMPLE ? _simpleValue : std::nullopt;
        return _type == EAnyValueType::SIMPLE;
    }

    // Needs no kind check, since only an object can have fields. A field stored with a null Ref
    // returns true with a null result.
    bool TryGetObjectField(const std::string& fieldKey, Ref& fieldValueOut) const
    {
        const auto field = _objectFields.find(fieldKey);
        fieldValueOut = field != _objectFields.end() ? field->second : nullptr;
        return field != _objectFields.end();
    }

    bool TryGetArrayLength(int& length) const
    {
        length = static_cast<int>(_arrayElements.size());
        return _type == EAnyValueType::ARRAY;
    }

    bool TryGetArrayElement(int index, Ref& arrayElemOut) const
    {
        const bool exists = index >= 0 && index < std::ssize(_arrayElements);
        arrayElemOut = exists ? _arrayElements[index] : nullptr;
        return exists;
    }

    int Count() const
    {
        // A value that is neither object nor array throws here, through Elements().
        return static_cast<int>(_type == EAnyValueType::OBJECT ? _objectFields.size() : Elements().size());
    }
    bool IsReadOnly() const { return false; }
    void Clear() { _type == EAnyValueType::OBJECT ? _objectFields.clear() : Elements().clear(); }

    /// The fields of an object or the elements of an array.
    std::vector<std::variant<Field, Ref>> Enumerate() const
    {
        // The order of the fields is that of the hash map, thus unspecified. The entries are
        // copies, but their Refs point to the same children.
        if (_type == EAnyValueType::OBJECT)
            return {_objectFields.begin(), _objectFields.end()};
        return {Elements().begin(), Elements().end()};
    }

    const std::vector<Ref>& Elements() const { return Expect(EAnyValueType::ARRAY, _arrayElements); }
    std::vector<Ref>& Elements() { return Expect(EAnyValueType::ARRAY, _arrayElements); }
    // A negative index becomes a huge unsigned number, so at() throws for it too.
    Ref& operator[](int index) { return Elements().at(index); }
    void Add(Ref element) { Elements().push_back(std::move(element)); }
    bool Contains(const Ref& element) const { return IndexOf(element) >= 0; }
    void CopyTo(std::span<Ref> target, int index) const { Copy(Elements(), target, index); }

    // Compares pointers, not contents: two separate values with the same text do not match. The
    // first match wins, and -1 means none.
    int IndexOf(const Ref& element) const
    {
        const auto found = std::ranges::find(Elements(), element);
        return found != _arrayElements.end() ? static_cast<int>(found - _arrayElements.begin()) : -1;
    }

    void Insert(int index, Ref element)
    {
        // The extra one allows an index equal to the size, which appends. The call to Elements()
        // also checks the kind before _arrayElements is used directly.
        CheckIndex(index, Elements().size() + 1);
        _arrayElements.insert(_arrayElements.begin() + index, std::move(element));
    }

    void RemoveAt(int index)
    {
        CheckIndex(index, Elements().size());
        _arrayElements.erase(_arrayElements.begin() + index);
    }

    bool Remove(const Ref& element)
    {
        const int index = IndexOf(element);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    const std::unordered_map<std::string, Ref>& Fields() const { return Expect(EAnyValueType::OBJECT, _objectFields); }
    std::unordered_map<std::string, Ref>& Fields() { return Expect(EAnyValueType::OBJECT, _objectFields); }
    const Ref& Get(const std::string& key) const { return Fields().at(key); }
    void Set(const std::string& key, Ref value) { Fields()[key] = std::move(value); }
    bool ContainsKey(const std::string& key) const { return Fields().contains(key); }
    // The key is tested first because Get throws on a missing one.
    bool Contains(const Field& field) const { return ContainsKey(field.first) && Get(field.first) == field.second; }
    void Add(const Field& field) { Add(field.first, field.second); }
    bool Remove(const std::string& key) { return Fields().erase(key) > 0; }
    bool Remove(const Field& field) { return Contains(field) && Remove(field.first); }
    void CopyTo(std::span<Field> target, int index) const { Copy(Fields(), target, index); }

    // A duplicate key throws and leaves the existing field as it was, whereas Set overwrites it.
    void Add(const std::string& key, Ref value)
    {
        if (!Fields().emplace(key, std::move(value)).second)
            throw std::invalid_argument(std::string(LOG_TAG) + "Key already present: " + key);
    }

    // Unlike TryGetObjectField, this throws if the value is not an object.
    bool TryGetValue(const std::string& key, Ref& value) const
    {
        value = ContainsKey(key) ? Get(key) : nullptr;
        return ContainsKey(key);
    }

    std::vector<std::string> Keys() const { return Column(&Field::first); }
    std::vector<Ref> Values() const { return Column(&Field::second); }

private:
    static Ref New(EAnyValueType type)
    {
        Ref value = std::make_shared<AnyValueT>();
        value->_type = type;
        return value;
    }

    static void CheckIndex(int index, size_t limit)
    {
        if (index < 0 || static_cast<size_t>(index) >= limit)
            throw std::out_of_range(std::string(LOG_TAG) + "Index out of range");
    }

    static void Copy(const auto& source, auto target, int index)
    {
        // The whole source must fit from index on. With 3 items and a target of 5 the limit is 3,
        // so 0 to 2 pass. A target that is too small gets limit 0, which rejects every index and
        // avoids unsigned wrap-around.
        CheckIndex(index, target.size() >= source.size() ? target.size() - source.size() + 1 : 0);
        std::copy(source.begin(), source.end(), target.begin() + index);
    }

    // The container comes in as an argument so that it keeps the constness of the calling
    // overload, although this method is const.
    auto& Expect(EAnyValueType type, auto& container) const
    {
        if (_type != type)
            throw NotImplementedError(std::string(LOG_TAG) + "Not available for this kind of value");
        return container;
    }

    template <class T>
    std::vector<T> Column(T Field::* part) const
    {
        std::vector<T> column;
        // The copy is needed: the map stores pairs with a const key, a different type from Field,
        // to which part could not be applied.
        for (const Field field : Fields())
            column.push_back(field.*part);
        return column;
    }

    EAnyValueType _type = EAnyValueType::NULL_;
    std::optional<std::string> _simpleValue;
    std::vector<Ref> _arrayElements;
    std::unordered_map<std::string, Ref> _objectFields;
};

class AnyValue : public AnyValueBase<AnyValue> {};

} // namespace BrellowEngine
