/*
 * Implements JSON values as counted references to shared nodes, whose variant holds both the
 * content and, by its index, the kind. Typed access goes through `Expect`, which throws on a wrong
 * kind, and changes are made in place, so that every reference to the node sees them. Parsing and
 * dumping are left to `JsonReader` and `JsonWriter`. Objects stay without a member map until one
 * is needed, which code that touches the map's pointer directly must allow for.
 */
#include "platform/base/Json.h"

#include "platform/base/JsonReader.h"
#include "platform/base/JsonWriter.h"
#include "platform/base/Text.h"

#include <atomic>
#include <memory>
#include <variant>

namespace Platform {

struct Json::Node {
    /// In the order of `Kind`. An object's members are made with its first one, so that an empty object costs no
    /// more than a number.
    using Value = std::variant<std::monostate, std::unique_ptr<MemberMap>, std::vector<Json>, std::string, int, int64_t,
                               double, bool>;

    /// The count lies in what the variant leaves unused at its end. Each document is made, used and dropped on one
    /// thread, the game's on its main thread and a test server's on the thread that answers: the count is atomic only
    /// so that a finished document may be handed to another thread. Nothing else is guarded, and two threads never use
    /// one tree while either changes it.
    [[no_unique_address]] Value value;
    std::atomic<uint32_t> references = 1;
};

Json::Json(const Json& other) noexcept : _node(other._node)
{
    // Relaxed is enough: `other` holds a reference during the call, so the node cannot go away
    // meanwhile.
    if (_node)
        _node->references.fetch_add(1, std::memory_order_relaxed);
}

Json& Json::operator=(const Json& other) noexcept
{
    // The new node is counted before the old one is released, which happens when `copy` dies. This
    // keeps self-assignment working, and also assignment from an element that lies inside the tree
    // being released.
    Json copy(other);
    std::swap(_node, copy._node);
    return *this;
}

Json& Json::operator=(Json&& other) noexcept
{
    Json moved(std::move(other));
    std::swap(_node, moved._node);
    return *this;
}

Json::~Json()
{
    // Whoever takes the count from 1 to 0 deletes the node; the ordering makes what other threads
    // did before their release visible first. Deleting a container releases its children in turn.
    if (_node && _node->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete _node;
}

template <class T>
Json Json::Holding(T value)
{
    static_assert(sizeof(Json) == sizeof(void*));
    static_assert(sizeof(Node) <= 40, "glibc gives a node of 40 bytes 48, and one of 48 its 64");
    Json json;
    // Naming the alternative by its exact type keeps an int, an int64_t, a double and a bool
    // apart, with no conversion between them. The count starts at 1, which is the reference
    // returned here.
    json._node = new Node{.value = Node::Value(std::in_place_type<T>, std::move(value))};
    return json;
}

template <class T>
T& Json::Expect(Kind kind) const
{
    // No caller expects `Null`, so a null reference throws here, before `_node` is read.
    if (GetKind() != kind)
        throw JsonError(fmt::format("Expected a JSON {}, but found {}", NameOf(kind), KindName()));
    return std::get<T>(_node->value);
}

Json::Json(std::string text) : Json(Holding(std::move(text))) {}
Json::Json(int value) : Json(Holding(value)) {}
Json::Json(int64_t value) : Json(Holding(value)) {}
Json::Json(double value) : Json(Holding(value)) {}
// Widening 0.1f directly would give 0.10000000149011612. Going through its shortest text gives
// 0.1, and the widened value serves only if that text does not parse.
Json::Json(float value) : Json(Text::ParseDouble(Text::RoundTrip(value)).value_or(value)) {}
Json::Json(bool value) : Json(Holding(value)) {}

Json Json::Object(std::initializer_list<std::pair<std::string, Json>> members)
{
    return Holding(members.size() == 0 ? nullptr : std::make_unique<MemberMap>(members));
}

Json Json::Array(std::vector<Json> elements)
{
    return Holding(std::move(elements));
}

Json Json::OfKind(Kind kind)
{
    switch (kind) {
    case Kind::None: return Holding(std::monostate());
    case Kind::Object: return Object();
    case Kind::Array: return Array();
    case Kind::String: return "";
    case Kind::Int: return 0;
    case Kind::Long: return int64_t{0};
    case Kind::Double: return 0.0;
    case Kind::Boolean: return false;
    case Kind::Null: break;
    }
    return nullptr;
}

Json Json::Parse(std::string_view text, size_t mostValues)
{
    JsonReader reader{std::string(text), mostValues};
    // `ReadTree` starts from a token already read and stops on the value's last one. The second
    // `Read` must therefore find the end: for "1 2" it finds the 2, and the text is refused.
    if (!reader.Read())
        throw JsonError("The JSON text is empty");
    Json root = reader.ReadTree();
    if (reader.Read())
        throw JsonError("The JSON text goes on after its value");
    return root;
}

std::string_view Json::NameOf(Kind kind)
{
    constexpr std::string_view names[] = {"None", "Object", "Array",   "String", "Int",
                                          "Long", "Double", "Boolean", "Null"};
    return names[static_cast<int>(kind)];
}

Json::Kind Json::GetKind() const
{
    // `Null` has no alternative in the variant: it stands last in `Kind`, and a missing node means
    // it.
    return _node ? static_cast<Kind>(_node->value.index()) : Kind::Null;
}

const std::string& Json::AsString() const
{
    return Expect<std::string>(Kind::String);
}
int Json::AsInt() const
{
    return Expect<int>(Kind::Int);
}
int64_t Json::AsLong() const
{
    return IsInt() ? AsInt() : Expect<int64_t>(Kind::Long);
}
double Json::AsDouble() const
{
    return IsInt() || IsLong() ? static_cast<double>(AsLong()) : Expect<double>(Kind::Double);
}
bool Json::AsBool() const
{
    return Expect<bool>(Kind::Boolean);
}

size_t Json::Size() const
{
    return IsObject() ? Members().size() : IsArray() ? Elements().size() : 0;
}

Json Json::At(size_t position) const
{
    // `Size` is 0 for scalars and null, so those throw here for every position, and the line below
    // sees only objects and arrays.
    if (position >= Size())
        throw JsonError(fmt::format("This JSON {} has nothing at position {}", KindName(), position));
    return IsObject() ? (Members().begin() + position)->second : Elements()[position];
}

void Json::RemoveAt(size_t position) const
{
    // Keeps the element until the end of the call: this reference may lie within it, and would go with it.
    const Json removed = At(position);
    if (IsObject())
        MutableMembers().erase(Members().begin() + position);
    else
        Expect<std::vector<Json>>(Kind::Array).erase(Elements().begin() + position);
}

bool Json::Has(std::string_view key) const
{
    return IsObject() && Members().contains(key);
}

Json Json::Get(std::string_view key) const
{
    const Json* member = IsObject() ? Members().Find(key) : nullptr;
    return member ? *member : Json();
}

void Json::Set(std::string_view key, Json value) const
{
    // A node without a kind becomes an object in place, so that its other references see the
    // member too. The map's pointer is still null then, and `MutableMembers` fills it. A null
    // reference has no node to change, and throws there.
    if (GetKind() == Kind::None)
        _node->value.emplace<std::unique_ptr<MemberMap>>();
    MutableMembers().insert_or_assign(key, std::move(value));
}

bool Json::Remove(std::string_view key) const
{
    // An object without a map has nothing to remove, and `MutableMembers` would make a map just to
    // find that out. A wrong kind throws rather than returning false.
    if (!Expect<std::unique_ptr<MemberMap>>(Kind::Object))
        return false;
    // Keeps the member until the end of the call, as `RemoveAt` does.
    const Json removed = Get(key);
    return MutableMembers().erase(key) > 0;
}

void Json::Add(Json element) const
{
    if (GetKind() == Kind::None)
        _node->value.emplace<std::vector<Json>>();
    Expect<std::vector<Json>>(Kind::Array).push_back(std::move(element));
}

const Json::MemberMap& Json::Members() const
{
    static const MemberMap none;
    if (IsNull() || GetKind() == Kind::None)
        return none;
    const std::unique_ptr<MemberMap>& members = Expect<std::unique_ptr<MemberMap>>(Kind::Object);
    return members ? *members : none;
}

Json::MemberMap& Json::MutableMembers() const
{
    std::unique_ptr<MemberMap>& members = Expect<std::unique_ptr<MemberMap>>(Kind::Object);
    if (!members)
        members = std::make_unique<MemberMap>();
    return *members;
}

const std::vector<Json>& Json::Elements() const
{
    static const std::vector<Json> none;
    return IsNull() || GetKind() == Kind::None ? none : Expect<std::vector<Json>>(Kind::Array);
}

Json Json::Clone() const
{
    return CloneAtDepth(0);
}

Json Json::CloneAtDepth(size_t depth) const
{
    // The root is at depth 0, so a scalar inside 200 nested arrays is at depth 200 and still
    // passes. As nodes are shared, a container can be added to itself; cloning it ends here
    // instead of recursing without end.
    if (depth > MaxDepth)
        throw JsonError("The JSON document nests too deeply");
    if (!_node)
        return nullptr;

    if (IsObject()) {
        Json copy = Object();
        for (const auto& [key, value] : Members())
            copy.Set(key, value.CloneAtDepth(depth + 1));
        return copy;
    }
    if (IsArray()) {
        std::vector<Json> elements;
        elements.reserve(Size());
        for (const Json& element : Elements())
            elements.push_back(element.CloneAtDepth(depth + 1));
        return Array(std::move(elements));
    }
    return std::visit(
        []<class T>(const T& value) {
            if constexpr (std::is_copy_constructible_v<T>)
                return Holding(value);
            else
                return Json(); // Never: an object's members are cloned above.
        },
        _node->value);
}

std::string Json::Dump(bool pretty) const
{
    JsonWriter writer({.pretty = pretty, .validate = true});
    writer.Value(*this);
    return writer.Text();
}

std::string Json::ToText() const
{
    switch (GetKind()) {
    case Kind::String: return AsString();
    case Kind::Int:
    case Kind::Long: return Text::From(AsLong());
    case Kind::Double: return Text::From(AsDouble());
    case Kind::Boolean: return Text::From(AsBool());
    default: return fmt::format("JSON {}", KindName());
    }
}

bool Json::operator==(const Json& other) const
{
    if (IsSameNode(other))
        return true;
    // Two nulls are the same node and were equal above, so null equals nothing else. Kinds must
    // match too: the int 5 differs from the long 5.
    if (!_node || !other._node || GetKind() != other.GetKind())
        return false;
    // The variant would compare the members' addresses.
    return IsObject() ? Members() == other.Members() : _node->value == other._node->value;
}

} // namespace Platform
