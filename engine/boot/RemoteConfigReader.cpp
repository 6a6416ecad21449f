/*
 * Copies values from configuration JSON into the marked members of records, which it finds by
 * reflection. The Configure methods walk a record or an array, pair each member or element with
 * its JSON and go down into nested records. ExposeJson does the walk for plain objects and arrays,
 * and ExposeUI builder events do it where a matcher or a key decides the pairing. Single values
 * end in SetFieldValue, which picks a RemoteConfigFacade setter by the member's type and writes
 * back only when that setter reports a change.
 */
#include "engine/boot/RemoteConfigReader.h"

#include "engine/boot/RemoteConfigFacade.h"
#include "engine/core/json/JsonExtensions.h"
#include "engine/core/reflection/ReflectionExtensions.h"
#include "engine/lifecycle/expose/ExposeJson.h"
#include "engine/lifecycle/expose/ExposeUtils.h"

namespace BrellowEngine {
namespace {

using ExposeUI::ObjectData;

constexpr std::string_view LOG_TAG = "[RemoteConfigReader] ";

/// In the names that the configuration uses.
std::string VarId(const std::string& rootObjectName, const ObjectData& field)
{
    // With root "Ticket" and display path "Price" this gives "Ticket.Price". Nested calls pass the
    // result on as their own targetId, so the name grows with each level.
    return rootObjectName + "." + field._pDisplayPath().ToString();
}

RemoteConfigRange RangeOf(const ObjectData& field)
{
    using Range = RemoteConfigReader::ConfigurableRangeAttribute;
    // Without a member or a marker the range is that of a whole double, which SetNumberInRange
    // narrows to the range of the variable's type.
    const Range* range = field._pMember() ? field._pMember()->FindMarker<Range>() : nullptr;
    return range ? range->_pRange() : RemoteConfigRange();
}

bool HoldsValues(const ObjectData& list)
{
    // A missing type or element type gives false, and the caller then falls back on
    // ConfigureArray.
    const TypeInfo* element = list._pType() ? Extensions::GetArrayOrListElementType(*list._pType()) : nullptr;
    return element && ExposeUtils::IsValueType(Extensions::HeldType(*element));
}

/// Element by element from the list's own member, so that each keeps the bounds that the member gives.
void ConfigureValues(const std::string& targetId, const ObjectData& list, const Json& values)
{
    // Three list elements against five JSON values set three; against two JSON values the third
    // element stays as it was.
    const size_t count = std::min(static_cast<size_t>(Extensions::GetArrayOrListSize(list._pValue())), values.Size());
    for (size_t i = 0; i < count; ++i)
        RemoteConfigReader::SetFieldValue(targetId, list.GetArrayOrListElement(static_cast<int>(i)), values.At(i));
}

/// False when the member is not a T. `set` changes a copy of its value, and says whether it did.
template <class T>
bool SetIfOfType(const ObjectData& field, Ref current, auto set)
{
    // The result tells whether the type fits, not whether the value was taken. A refused value of
    // a supported type therefore still ends the chain in SetFieldValue and is not reported as an
    // unsupported type.
    if (!current.As<T>())
        return false;
    // The member is written through the field only after `set` has changed the copy, so a refused
    // or equal value causes no write.
    if (T value = *current.As<T>(); set(value))
        field._pValue(Ref::To(value));
    return true;
}

} // namespace

void RemoteConfigReader::ConfigureObject(const std::string& targetId, Ref targetObj, const Json& objectData)
{
    ExposeJson::ReadJsonObject<ConfigurableFieldAttribute>(targetId, targetObj, objectData, SetFieldValue);
}

void RemoteConfigReader::ConfigureArray(const std::string& targetId, Ref targetArray, const Json& arrayData)
{
    ExposeJson::ReadJsonArray<ConfigurableFieldAttribute>(targetId, targetArray, arrayData, SetFieldValue);
}

void RemoteConfigReader::ConfigureObjectArray(const std::string& targetId, Ref targetArray, const Json& arrayData,
                                              const DObjectArrayElementMatcher& arrayElementMatcher)
{
    // Only logs. The element keeps its values, and the walk is not stopped from here.
    const auto refuse = [](std::string_view complaint, const ObjectData& element) {
        Log::Error("{}ObjectArrayReader.{}: {}", LOG_TAG, complaint, element._pDataPath().ToString());
    };

    ExposeUI::BuilderEvents events;
    events._pOnValueField = [&](const std::string&, const ObjectData& element) {
        refuse("OnValueField: Unexpected value field", element);
    };
    events._pOnArrayField = [&](const std::string&, const ObjectData& element, bool& wantElements) {
        wantElements = false;
        refuse("OnArrayField: Unexpected array field", element);
    };
    events._pOnObjectField = [&](const std::string&, const ObjectData& element, bool& wantFields) {
        // ConfigureObject walks the record itself. If the builder went down too, the record's
        // fields would reach the events above and be refused as unexpected.
        wantFields = false;
        // The last step of the path has an index only for an array element.
        const std::optional<int> index = element._pDisplayPath()._pIndices().back();
        if (!index) {
            refuse("OnObjectField: Unexpected field", element);
            return;
        }
        const auto matches = [&](const Json& elemData) { return arrayElementMatcher(*index, elemData); };
        // A record that no JSON element matches keeps its values.
        if (const Json elemData = Extensions::FindArrayElement(arrayData, matches))
            ConfigureObject(VarId(targetId, element), element._pValue(), elemData);
    };
    ExposeUI::BuildArrayUI<ConfigurableFieldAttribute>(targetId, targetArray, events);
}

void RemoteConfigReader::ConfigureObjectFromKeyValueArray(const std::string& targetId, Ref targetObj,
                                                          const Json& keyValueArray)
{
    const auto valueOf = [&](const ObjectData& member) {
        return GetKeyValueArrayValue(keyValueArray, member._pDisplayName().ToString());
    };
    const auto configureWith = [&](auto configure) {
        // `configure` is copied because it is a parameter of configureWith, which has returned by
        // the time the event fires. What is captured by reference lives until BuildObjectUI is
        // done.
        return [&, configure](const std::string&, const ObjectData& member, bool& wantChildren) {
            // A nested record is read by ConfigureObject, so its JSON is a plain object with named
            // members and not another key-value array.
            wantChildren = false;
            if (const Json value = valueOf(member))
                configure(VarId(targetId, member), member._pValue(), value);
        };
    };

    ExposeUI::BuilderEvents events;
    events._pOnValueField = [&](const std::string&, const ObjectData& member) {
        SetFieldValue(targetId, member, valueOf(member));
    };
    events._pOnArrayField = [&](const std::string&, const ObjectData& member, bool& wantElements) {
        wantElements = false;
        const Json value = valueOf(member);
        // ConfigureValues gets the bare targetId because SetFieldValue adds each element's display
        // path to it. Lists of records go to ConfigureArray instead.
        if (value.IsArray() && HoldsValues(member))
            ConfigureValues(targetId, member, value);
        else if (value)
            ConfigureArray(VarId(targetId, member), member._pValue(), value);
    };
    events._pOnObjectField = configureWith(ConfigureObject);
    ExposeUI::BuildObjectUI<ConfigurableKeyValueAttribute>(targetId, targetObj, events);
}

Json RemoteConfigReader::GetKeyValueArrayValue(const Json& keyValueArray, std::string_view key)
{
    return Extensions::FindObjectArrayElement(keyValueArray, "Key", key).Get("Value");
}

void RemoteConfigReader::SetFieldValue(const std::string& rootObjectName, const ObjectData& currFieldData,
                                       const Json& valueData)
{
    const Boxed current = currFieldData._pValue();
    // An empty value has no type by which to choose a setter.
    if (!current)
        return;
    const std::string varId = VarId(rootObjectName, currFieldData);

    // Enums come first, since the chain below tests for concrete C++ types. Their value travels as
    // an int64_t and is boxed again in the enum's own type before it is written.
    if (current.Kind() == ETypeKind::ENUM) {
        if (int64_t number = current.Integer();
            RemoteConfigFacade::SetEnumHelper(varId, current.Type(), number, valueData)) {
            const Boxed value(current.Type());
            value.SetInteger(number);
            currFieldData._pValue(value);
        }
        // Returns even when nothing was set, so that an enum never reaches the message about
        // unsupported types.
        return;
    }

    using Config = RemoteConfigFacade;
    const ObjectData& field = currFieldData;
    const RemoteConfigRange range = RangeOf(field);
    const auto setBool = [&](auto& var) { return Config::SetBoolHelper(varId, var, valueData); };
    // The empty key says that valueData is the value itself, not an object to look it up in.
    const auto setNumber = [&](auto& var) { return Config::SetNumberInRange(varId, var, valueData, {}, range); };
    const auto setText = [&](auto& var) { return Config::SetStringHelper(varId, var, valueData); };
    // Stops at the first type that fits. A further number type also needs a branch in TryGetNumber
    // and an instantiation of SetNumberInRange.
    const bool isSupported =
        SetIfOfType<bool>(field, current, setBool) || SetIfOfType<int>(field, current, setNumber) ||
        SetIfOfType<int64_t>(field, current, setNumber) || SetIfOfType<uint64_t>(field, current, setNumber) ||
        SetIfOfType<float>(field, current, setNumber) || SetIfOfType<double>(field, current, setNumber) ||
        SetIfOfType<std::string>(field, current, setText);
    if (!isSupported)
        Log::Error("{}SetFieldValue: Unsupported field type: {}", LOG_TAG, current.Type().name);
}

} // namespace BrellowEngine
