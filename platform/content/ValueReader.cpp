/*
 * Turns content nodes into C++ values. `ReadInto` picks a reader by the kind of the value, and the
 * readers of lists, maps and records call it again for their parts, so the work goes down the node
 * and the value together. An empty node changes nothing, which lets defaults stand. Handles and
 * listeners look their targets up by path, through `Resources` or `FindReferenced`. Text that does
 * not fit ends in `Fail` on the node concerned.
 */
#include "platform/base/Text.h"
#include "platform/content/AssetLoader.h"
#include "platform/content/ObjectReader.h"
#include "platform/content/Overrides.h"
#include "platform/content/Resources.h"
#include "platform/content/Series.h"
#include "platform/scene/Component.h"
#include "platform/scene/Listeners.h"

namespace Platform {
namespace {

void ReadScalar(Ref value, const ContentNode& node)
{
    // Enumerations are matched by name only when the value does not accept the text itself. Other
    // types have no enumerators, so the message then lists no names.
    if (value.SetFromText(node.Text()))
        return;
    std::vector<std::string_view> names;
    for (const Enumerator& enumerator : value.Type().enumerators) {
        // "top-left" stands for TopLeft.
        if (Text::EqualsIgnoreCase(Text::Replace(node.Text(), "-", ""), enumerator.name))
            return value.SetInteger(enumerator.value);
        names.push_back(enumerator.name);
    }
    node.Fail(fmt::format("'{}' is not a value of type {}{}", node.Text(), value.Type().name,
                          names.empty() ? "" : fmt::format(" ({})", fmt::join(names, ", "))));
}

/// Points the handle at the object, or at the first of its components that is of the right class.
bool PointInto(Ref handle, SceneObject& object)
{
    // A refused `PointAt` changes nothing, so candidates can be tried in turn until one fits.
    return handle.PointAt(&object) ||
           std::ranges::any_of(object.Components(), [&](const auto& each) { return handle.PointAt(each.get()); });
}

bool IsTemplatePath(std::string_view path)
{
    // "seats/chair" is a template if such content exists; "Seats/Chair" is a path to an object.
    // The caller has dealt with empty text, so there is a first character. The cast is needed
    // because `islower` is undefined for negative values.
    return std::islower(static_cast<unsigned char>(path[0])) && Text::Contains(path, '/') && ContentNode::Load(path);
}

void ReadHandle(Ref handle, const ContentNode& node)
{
    const TypeGetter assetType = handle.Type().element;
    // A map or list under an asset handle is the asset itself, written in place instead of named
    // by its path.
    if (assetType && !node.IsScalar()) {
        Asset& made = AssetLoader::Read(node, assetType(), assetType().name);
        GiveToObjectBeingRead(&made);
        if (!handle.PointAt(&made))
            node.Fail(fmt::format("expected a {}", assetType().name));
        return;
    }

    const std::string& path = node.Text();
    bool isFound = false;
    // Empty text is a valid value that clears the handle.
    if (path.empty()) {
        isFound = handle.PointAt(nullptr);
    } else if (assetType) {
        const Handle<Asset> asset = Resources::LoadAsset(path, assetType());
        isFound = asset && handle.PointAt(asset.Get());
    } else if (IsTemplatePath(path)) {
        isFound = PointInto(handle, *Resources::LoadTemplate(path));
    } else {
        isFound = FindReferenced(path, node, [&](SceneObject& object) { return PointInto(handle, object); });
    }
    if (!isFound)
        node.Fail(fmt::format("nothing at '{}' fits a {}", path, handle.Type().name));
}

/// "Seats/*" is every child of Seats that fits.
void AppendChildren(Ref list, const ContentNode& node)
{
    const std::string_view path = std::string_view(node.Text()).substr(0, node.Text().size() - 2);
    const SceneObject* parent = FindReferenced(path, node, [](SceneObject&) { return true; });
    if (!parent)
        node.Fail(fmt::format("there is no object '{}'", path));
    for (const Handle<SceneObject>& child : parent->Children()) {
        // `PointInto` needs a handle to write to, so one is added first and taken off again if the
        // child does not fit. With three children of which the second does not fit, the count goes
        // 1, 2, back to 1, then 2.
        const size_t count = list.Count();
        list.Resize(count + 1);
        if (!PointInto(list.At(count), *child))
            list.Resize(count);
    }
}

void ReadList(Ref list, const ContentNode& node)
{
    std::vector<ContentNode> items;
    // A value that is not a list counts as a list of one.
    for (const ContentNode& item : node.IsList() ? node.Items() : std::span(&node, 1)) {
        // When the elements are lists themselves, a series belongs to the inner list and is
        // expanded when that is read. `[{count: 3, first: 1, step: 1}]` gives three numbers in a
        // list of numbers, but one item holding 1, 2, 3 in a list of lists.
        if (Series::Is(item) && list.Type().element().kind != ETypeKind::LIST)
            Series::AppendTo(items, item);
        else
            items.push_back(item);
    }

    // The length of an array is compared after series are expanded, so a rule with count 4 fits an
    // array of four.
    if (!list.Type().resize) {
        if (items.size() != list.Count())
            node.Fail(fmt::format("expected {} items", list.Count()));
        for (size_t i = 0; i < items.size(); ++i)
            items[i].ReadInto(list.At(i));
        return;
    }
    // Content replaces what the list held and does not add to it.
    list.Resize(0);
    for (const ContentNode& item : items) {
        if (list.Type().element().kind == ETypeKind::HANDLE && item.IsScalar() && item.Text().ends_with("/*")) {
            AppendChildren(list, item);
        } else {
            list.Resize(list.Count() + 1);
            // The address is asked for after the resize, because growth may move a vector's
            // elements.
            item.ReadInto(list.At(list.Count() - 1));
        }
    }
}

void ReadMap(Ref map, const ContentNode& node)
{
    // Unlike a list, the map is not emptied first, so entries that content does not name stay.
    for (const auto& [keyText, value] : node.Entries()) {
        const Boxed key(map.Type().key());
        // The key goes through the same reading as a value, so numbers and enumerations can be
        // keys too.
        value.WithText(keyText).ReadInto(key);
        value.ReadInto(map.Insert(key));
    }
}

/// "Shop.OnBuyPressed", "../Panel.SetActive(false)", or "OnPressed" for a method on the same object.
ListenersBase::Binding ReadBinding(const ContentNode& node)
{
    const std::string_view text = node.Text();
    // The argument is cut off before the last dot is sought, so the dot in "SetSize(0.5)" is not
    // taken for the end of a path.
    const std::string_view call = text.substr(0, text.find('('));
    const size_t dot = call.rfind('.');
    // "../Panel.SetActive" splits into "../Panel" and "SetActive". Without a dot, `npos + 1` wraps
    // to 0 and the whole call is the method.
    const std::string_view path = dot == call.npos ? "" : call.substr(0, dot), method = call.substr(dot + 1);

    ListenersBase::Binding binding;
    const auto bindTo = [&](Object& target) {
        binding = {&target, target.ActualType().FindMethod(method)};
        return binding.method != nullptr;
    };
    const auto bindInto = [&](SceneObject& object) {
        // Components are asked before their object, so a component's method wins over one of the
        // same name on the object. The search stops at the first hit, which leaves `binding`
        // holding it.
        return std::ranges::any_of(object.Components(), [&](const auto& each) { return bindTo(*each); }) ||
               bindTo(object);
    };
    if (!FindReferenced(path, node, bindInto))
        node.Fail(fmt::format("nothing at '{}' has a method '{}'", path.empty() ? "." : path, method));

    // The call is shorter than the text only if there is a bracket. In "../Panel.SetActive(false)"
    // the sizes are 18 and 25, so the argument starts at 19 and has 25 - 18 - 2 = 5 characters.
    // Even "()" needs a method with a parameter.
    if (call.size() < text.size()) {
        if (!binding.method->parameter || !text.ends_with(')'))
            node.Fail(fmt::format("'{}' takes no such argument", method));
        binding.argument = Boxed(binding.method->parameter());
        node.WithText(std::string(text.substr(call.size() + 1, text.size() - call.size() - 2)))
            .ReadInto(binding.argument);
    }
    return binding;
}

void ReadListeners(Ref listeners, const ContentNode& node)
{
    // The bindings are gathered first and assigned together, so a failure on the way leaves the
    // old ones in place.
    std::vector<ListenersBase::Binding> bindings;
    for (const ContentNode& item : node.IsList() ? node.Items() : std::span(&node, 1))
        if (item)
            bindings.push_back(ReadBinding(item));
    listeners.As<ListenersBase>()->bindings = std::move(bindings);
}

/// A class that only inherits its description is read as its base is.
void ReadRecord(Ref record, const ContentNode& node)
{
    // The climb stops at the first class with a reader or members of its own, so a class that adds
    // members does not use its base's reader. Without a reader the whole record is read, and
    // messages name its own class.
    Ref part = record;
    while (!part.Type().reader && part.Type().base && part.Type().members.empty())
        part = {part.Type().toBase(part.Address()), *part.Type().base};
    if (part.Type().reader)
        part.Type().reader(part.Address(), node);
    else
        ReadMembers(record, node);
    // Overrides come after the content, so that their values win.
    Overrides::Apply(record);
}

void ReadMember(Ref record, const MemberInfo& member, const ContentNode& node)
{
    if (!node)
        return;
    if (!member.IsField() && !member.set)
        node.Fail(fmt::format("'{}' cannot be set", member.name));
    // A field is read in place and needs no `Set`. A property starts from its present value, so a
    // map that names only some parts keeps the rest; one without a getter starts from a new value.
    const Boxed value = member.IsField() || member.get ? record.Get(member) : Boxed(member.type());
    node.ReadInto(value);
    if (member.IsField())
        return;
    // A setter may refuse a value with `logic_error`, which is turned into a failure of the node
    // that gave it.
    try {
        record.Set(member, value);
    } catch (const std::logic_error& refusal) {
        node.Fail(refusal.what());
    }
}

} // namespace

void ContentNode::ReadInto(Ref value) const
{
    if (!*this)
        return;
    switch (value.Kind()) {
    case ETypeKind::LIST: return ReadList(value, *this);
    // Makes a value if there is none and keeps one that is there. An empty node has returned
    // above, so it does not fill an empty optional.
    case ETypeKind::OPTIONAL: value.Resize(1); return ReadInto(value.At(0));
    case ETypeKind::MAP: return ReadMap(value, *this);
    case ETypeKind::HANDLE: return ReadHandle(value, *this);
    case ETypeKind::LISTENERS: return ReadListeners(value, *this);
    case ETypeKind::RECORD: return ReadRecord(value, *this);
    default: return ReadScalar(value, *this);
    }
}

void ReadMembers(Ref record, const ContentNode& node, std::initializer_list<std::string_view> except)
{
    const TypeInfo& type = record.Type();
    if (node && !node.IsMap()) {
        // A single value is for the class's own first member, not for one that it inherits.
        const std::span<const ContentNode> values = node.IsList() ? node.Items() : std::span(&node, 1);
        // A list fills the members by position, the base's first. If a base has `a` and the class
        // adds `b`, then [1, 2] sets both, while a plain 5 sets `b`. A shorter list leaves the
        // remaining members alone.
        std::vector<const MemberInfo*> members = type.AllMembers();
        if (node.IsScalar() && !type.members.empty())
            members = {&type.members.front()};
        if (values.size() > members.size())
            node.Fail(fmt::format("{} has only {} fields", type.name, members.size()));
        for (size_t i = 0; i < values.size(); ++i)
            ReadMember(record, *members[i], values[i]);
        return;
    }

    for (const auto& [name, value] : node.Entries()) {
        // These names are left to the caller; any other unknown name is an error, so that
        // misspellings do not pass unnoticed.
        if (std::ranges::count(except, name) > 0)
            continue;
        const MemberInfo* member = type.FindMember(name);
        if (!member)
            value.Fail(fmt::format("{} has no field '{}'", type.name, name));
        ReadMember(record, *member, value);
    }
}

void ReadMembersNotingWhere(Ref record, const ContentNode& node, std::string_view field, std::string& place)
{
    ReadMembers(record, node);
    const std::vector<MemberInfo>& own = record.Type().members;
    // A single value is for the class's own first member.
    const bool isFirst = !own.empty() && own.front().name == field;
    // Only a scalar value is noted. For a list, a map or a missing value, `place` keeps what it
    // held.
    if (const ContentNode written = node.IsMap() ? node[field] : (isFirst ? node : ContentNode());
        written && written.IsScalar())
        place = written.Where();
}

} // namespace Platform
