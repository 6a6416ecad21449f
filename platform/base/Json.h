#pragma once

#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Malformed text, a node used as a kind that it is not, or writing that would not give JSON.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Well-formed text that holds more values than its reader was given leave to build.
class JsonTooLarge : public JsonError {
public:
    using JsonError::JsonError;
};

/// A shared reference to a node of a JSON document, or null. Copies refer to the same node; `Clone` makes a new tree.
/// JSON's own null is the null reference, which tests false. As with a pointer, a const reference's node is not const:
/// `Set`, `Add`, `Remove` and `RemoveAt` change it for every reference.
class Json {
public:
    /// `None` is a node that has no kind yet: its first `Set` or `Add` gives it one.
    enum class Kind { None, Object, Array, String, Int, Long, Double, Boolean, Null };
    using MemberMap = OrderedMap<std::string, Json>;

    /// How deep a document may nest, when it is read, written or cloned.
    static constexpr size_t MaxDepth = 200;
    /// A reader's leave when it is given none: the game's own files (saves, content, records) are never refused for
    /// their size.
    static constexpr size_t AnyNumberOfValues = std::numeric_limits<size_t>::max();
    /// The leave of text from outside, a server's reply or a file of the remote configuration: far more values than a
    /// real one holds. A document takes some 50 to 75 bytes a value in memory besides its long texts, 56 in a list of
    /// numbers and 72 in a list of objects of one member, so that one at the bound takes some 20 MB, where a few
    /// megabytes of text could hold ten times as many values.
    static constexpr size_t MostValuesFromOutside = size_t{1} << 18;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(std::string text);
    Json(int value);
    Json(int64_t value);
    Json(double value);
    /// Holds the double that is written with the same digits: 0.1f gives 0.1.
    Json(float value);
    Json(bool value);
    Json(const void*) = delete;
    Json(const Json& other) noexcept;
    Json(Json&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    Json& operator=(const Json& other) noexcept;
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object(std::initializer_list<std::pair<std::string, Json>> members = {});
    static Json Array(std::vector<Json> elements = {});
    /// A new node of that kind: empty, zero or false.
    static Json OfKind(Kind kind);
    /// Throws `JsonError` when the text is not one JSON value. Comments and single-quoted strings are accepted.
    /// Text from outside is given a number of values that it may hold, member names counted among them, and throws
    /// `JsonTooLarge` past it before it has built them.
    static Json Parse(std::string_view text, size_t mostValues = AnyNumberOfValues);
    static std::string_view NameOf(Kind kind);

    explicit operator bool() const { return _node != nullptr; }
    Kind GetKind() const;
    std::string_view KindName() const { return NameOf(GetKind()); }
    bool IsNull() const { return !_node; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsLong() const { return GetKind() == Kind::Long; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsBool() const { return GetKind() == Kind::Boolean; }
    bool IsNumber() const { return IsInt() || IsLong() || IsDouble(); }

    // These throw for a node of another kind, except that a narrower number serves for a wider one.
    const std::string& AsString() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    bool AsBool() const;

    /// The count of members or elements; 0 for the other kinds.
    size_t Size() const;
    /// The element, or the member's value, at a position. Throws when there is none.
    Json At(size_t position) const;
    void RemoveAt(size_t position) const;

    /// Tells a missing member from a null one. False when this is not an object.
    bool Has(std::string_view key) const;
    /// The member; null when it is missing or this is not an object, so look-ups can be chained.
    Json Get(std::string_view key) const;
    const Json operator[](std::string_view key) const { return Get(key); }
    /// A member that is there already keeps its place.
    void Set(std::string_view key, Json value) const;
    bool Remove(std::string_view key) const;
    void Add(Json element) const;

    /// Empty for null and for `None`; these throw for any other wrong kind.
    const MemberMap& Members() const;
    const std::vector<Json>& Elements() const;

    Json Clone() const;
    /// The JSON text, compact or indented.
    std::string Dump(bool pretty = false) const;
    /// A scalar's plain text ("abc", "5", "True"); a placeholder for the other kinds.
    std::string ToText() const;

    bool IsSameNode(const Json& other) const { return _node == other._node; }
    /// Compares contents, kinds and the order of members.
    bool operator==(const Json& other) const;

private:
    /// Shared by its references, which count themselves in it: a reference is one pointer and a number's node is
    /// 40 bytes, so that a long list of small values costs a few times its text.
    struct Node;

    template <class T>
    static Json Holding(T value);
    template <class T>
    T& Expect(Kind kind) const;
    /// Made with the first member.
    MemberMap& MutableMembers() const;
    Json CloneAtDepth(size_t depth) const;

    Node* _node = nullptr;
};

} // namespace Platform
