#include "engine/lifecycle/expose/ExposeJson.h"

#include "engine/core/json/JsonExtensions.h"
#include "platform/base/TypeName.h"

namespace BrellowEngine::ExposeJson {

using ExposeUI::ObjectData;

namespace {

bool Fail(std::string_view event, std::string_view problem)
{
    Log::Error("[ExposeJson] Reader.{}: {}", event, problem);
    return false;
}

/// Answers whether the member is a T, whether or not the JSON value could be read as one.
template <class T, class... Flags>
bool SetAs(const ObjectData& field, Ref current, const Json& valueData, bool (*read)(const Json&, T&, Flags...),
           Flags... flags)
{
    const T* currentValue = current.As<T>();
    T value{};
    if (currentValue && read(valueData, value, flags...) && value != *currentValue)
        field._pValue(Ref::To(value));
    return currentValue != nullptr;
}

} // namespace

void DefaultSetFieldValue(const std::string&, const ObjectData& currFieldData, const Json& valueData)
{
    const Boxed current = currFieldData._pValue();
    if (!current)
        return;

    using namespace Extensions;
    const auto set = [&](auto read, auto... flags) { return SetAs(currFieldData, current, valueData, read, flags...); };
    const bool isSupported = set(TryGetBoolValue, false, false) || set(TryGetIntValue, true, false, false) ||
                             set(TryGetLongValue, true, false, false) || set(TryGetULongValue, true, false, false) ||
                             set(TryGetFloatValue, false) || set(TryGetDoubleValue, false) ||
                             set(TryGetStringValue, false);
    if (!isSupported)
        Log::Error("[ExposeJson] DefaultSetFieldValue: Unsupported field type: {}", FullTypeName(*current.Type().id));
}

Reader::Reader(Json document, DSetFieldValue customSetFieldValue)
    : _setFieldValue(customSetFieldValue ? std::move(customSetFieldValue) : DefaultSetFieldValue), _nodes{document}
{}

void Reader::OnValueField(const std::string& rootObjectName, const ObjectData& currFieldData)
{
    if (!HasCurrent("OnValueField"))
        return;
    if (const Json value = Extensions::TryGet(_nodes.back(), currFieldData._pDisplayName()))
        _setFieldValue(rootObjectName, currFieldData, value);
}

void Reader::OnArrayField(const std::string&, const ObjectData& currFieldData, bool& wantBuildElementsOut)
{
    wantBuildElementsOut = CanEnter("OnArrayField", currFieldData) &&
                           (Enter(currFieldData, Json::Kind::Array) || Fail("OnArrayField", "Array data is null"));
}

void Reader::OnArrayElementsEnd(const std::string&, const ObjectData&)
{
    Leave("OnArrayElementsEnd", Json::Kind::Array, "Current data is not array: ");
}

void Reader::OnObjectField(const std::string&, const ObjectData& currFieldData, bool& wantBuildFieldsOut)
{
    wantBuildFieldsOut = CanEnter("OnObjectField", currFieldData) && Enter(currFieldData, Json::Kind::Object);
}

void Reader::OnObjectFieldsEnd(const std::string&, const ObjectData&)
{
    Leave("OnObjectFieldsEnd", Json::Kind::Object, "Current data is not object: ");
}

bool Reader::HasCurrent(std::string_view event) const
{
    return (!_nodes.empty() && _nodes.back()) || Fail(event, "Current data is null");
}

bool Reader::CanEnter(std::string_view event, const ObjectData& field) const
{
    return field._pDisplayName().ToString().empty() ? Fail(event, "Null or empty field name") : HasCurrent(event);
}

bool Reader::Enter(const ObjectData& field, Json::Kind kind)
{
    const Json child = Extensions::TryGet(_nodes.back(), field._pDisplayName(), kind);
    if (child)
        _nodes.push_back(child);
    return !child.IsNull();
}

void Reader::Leave(std::string_view event, Json::Kind kind, std::string_view complaint)
{
    if (!HasCurrent(event))
        return;
    if (_nodes.back().GetKind() == kind)
        _nodes.pop_back();
    else
        Fail(event, fmt::format("{}{}", complaint, _nodes.back().KindName()));
}

} // namespace BrellowEngine::ExposeJson
