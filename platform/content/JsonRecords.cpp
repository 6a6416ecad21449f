/*
 * Walks a described value and its JSON side by side, choosing by `ETypeKind` at each level.
 * `Write` and `Read` call themselves for members, items and entries, and `ReadScalar` ends the
 * descent for plain values. A value of the wrong shape throws a `JsonError`, which `ReadText`
 * turns into false.
 */
#include "platform/content/JsonRecords.h"

namespace Platform::JsonRecords {
namespace {

bool IsStored(const MemberInfo& member)
{
    return member.IsField() && member.type().kind != ETypeKind::HANDLE && member.type().kind != ETypeKind::LISTENERS;
}

void Expect(bool fits, Ref value, const Json& json)
{
    if (!fits)
        throw JsonError(fmt::format("A JSON {} cannot be read as {}", json.KindName(), value.Type().name));
}

void ReadScalar(Ref value, const Json& json)
{
    // A text field also takes a bare number or truth value, as its text.
    if (json.IsString() || (value.Kind() == ETypeKind::TEXT && (json.IsNumber() || json.IsBool())))
        Expect(value.SetFromText(json.ToText()), value, json);
    else if (json.IsBool())
        value.SetInteger(json.AsBool());
    else if (json.IsDouble())
        value.SetNumber(json.AsDouble());
    else
        value.SetInteger(json.AsLong());
}

void ReadList(Ref list, const Json& json)
{
    Expect(json.IsArray(), list, json);
    if (list.Type().resize) {
        // Emptied first, because a null item leaves what it finds: over an old {7, 8}, the array
        // [null, 3] would otherwise keep the 7.
        list.Resize(0);
        list.Resize(json.Size());
    }
    // A list of fixed size may differ from the array: of three places, two items leave the third
    // as it was, and a fourth item is ignored.
    for (size_t i = 0; i < std::min(list.Count(), json.Size()); ++i)
        Read(list.At(i), json.At(i));
}

void ReadMap(Ref map, const Json& json)
{
    Expect(json.IsObject(), map, json);
    map.Resize(0);
    for (const auto& [name, member] : json.Members()) {
        const Boxed key(map.Type().key());
        Expect(key.SetFromText(name), key, name);
        Read(map.Insert(key), member);
    }
}

} // namespace

Json Write(Ref value)
{
    switch (value.Kind()) {
    case ETypeKind::BOOL: return *value.As<bool>();
    case ETypeKind::INTEGER:
    case ETypeKind::UNSIGNED:
    case ETypeKind::ENUM:
        return std::in_range<int>(value.Integer()) ? Json(static_cast<int>(value.Integer())) : Json(value.Integer());
    case ETypeKind::FLOAT: return value.As<float>() ? Json(*value.As<float>()) : Json(value.Number());
    case ETypeKind::TEXT: return value.ToText();
    case ETypeKind::OPTIONAL: return value.Count() > 0 ? Write(value.At(0)) : Json();
    case ETypeKind::LIST: {
        const Json array = Json::Array();
        for (size_t i = 0; i < value.Count(); ++i)
            array.Add(Write(value.At(i)));
        return array;
    }
    case ETypeKind::MAP: {
        const Json object = Json::Object();
        for (size_t i = 0; i < value.Count(); ++i)
            object.Set(value.KeyAt(i).ToText(), Write(value.At(i)));
        return object;
    }
    case ETypeKind::RECORD: {
        const Json object = Json::Object();
        for (const MemberInfo* member : value.Type().AllMembers())
            if (IsStored(*member))
                object.Set(member->name, Write(value.Get(*member)));
        return object;
    }
    default: return {};
    }
}

void Read(Ref value, const Json& json)
{
    // Done before the null test below, since null empties an optional but leaves a value of
    // another kind as it was.
    if (value.Kind() == ETypeKind::OPTIONAL)
        value.Resize(json ? 1 : 0);
    if (!json)
        return;
    switch (value.Kind()) {
    case ETypeKind::OPTIONAL: return Read(value.At(0), json);
    case ETypeKind::LIST: return ReadList(value, json);
    case ETypeKind::MAP: return ReadMap(value, json);
    case ETypeKind::HANDLE:
    case ETypeKind::LISTENERS: return;
    case ETypeKind::RECORD:
        Expect(json.IsObject(), value, json);
        for (const MemberInfo* member : value.Type().AllMembers())
            if (IsStored(*member) && json.Has(member->name))
                Read(value.Get(*member), json[member->name]);
        return;
    default: return ReadScalar(value, json);
    }
}

bool ReadText(Ref value, std::string_view text)
{
    try {
        const Json json = Json::Parse(text);
        Read(value, json);
        // The text "null" parses but holds no record, so it gives false. After a throw, the fields
        // read before the fault keep their new values; `FromText` drops them with its own copy.
        return !json.IsNull();
    } catch (const JsonError&) {
        return false;
    }
}

} // namespace Platform::JsonRecords
