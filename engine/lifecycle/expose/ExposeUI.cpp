#include "engine/lifecycle/expose/ExposeUI.h"

#include "engine/core/reflection/DataPathExtensions.h"
#include "engine/core/reflection/ReflectionExtensions.h"
#include "engine/lifecycle/expose/ExposeUtils.h"

namespace BrellowEngine::ExposeUI {

namespace {

struct Walk {
    void BuildExposedObjectMembersUI(const ObjectData& object, int maxDepth) const
    {
        Expose::ForEachExposedMember(kind, object._pValue(), [&](const MemberInfo& member) {
            BuildObjectFieldUI(object.GetFieldOrProperty(kind, member), maxDepth);
        });
    }

    void BuildElementsUI(const ObjectData& array, int maxDepth) const
    {
        for (int i = 0; i < Extensions::GetArrayOrListSize(array._pValue()); ++i)
            BuildObjectFieldUI(array.GetArrayOrListElement(i), maxDepth);
    }

    void BuildObjectFieldUI(const ObjectData& field, int maxDepth) const
    {
        if (maxDepth == 0)
            return;

        bool wantChildren = true;
        if (ExposeUtils::IsValueType(*field._pType())) {
            handler.OnValueField(rootName, field);
        } else if (Extensions::IsArrayOrList(*field._pType())) {
            handler.OnArrayField(rootName, field, wantChildren);
            if (!wantChildren)
                return;
            BuildElementsUI(field, maxDepth - 1);
            handler.OnArrayElementsEnd(rootName, field);
        } else {
            handler.OnObjectField(rootName, field, wantChildren);
            if (!wantChildren)
                return;
            BuildExposedObjectMembersUI(field, maxDepth - 1);
            handler.OnObjectFieldsEnd(rootName, field);
        }
    }

    Expose::Kind kind;
    const std::string& rootName;
    IBuilderEventHandler& handler;
};

} // namespace

ObjectData::ObjectData(Boxed targetObj) : _rootObject(Extensions::HeldValue(targetObj))
{
    if (!_rootObject)
        return;
    _type = &_rootObject.Type();
    if (_type->toObject)
        _rootIdentity = _type->toObject(_rootObject.Address())->TrackingId();
}

ObjectData ObjectData::GetFieldOrProperty(Expose::Kind kind, const MemberInfo& mi) const
{
    ObjectData child = Child(DataPath(mi.name), DataPath(ExposeUtils::GetDisplayName(kind, mi)), &mi.type());
    child._member = &mi;
    return child;
}

ObjectData ObjectData::GetArrayOrListElement(int i) const
{
    return Child(DataPath(i), DataPath(i), _type ? Extensions::GetArrayOrListElementType(*_type) : nullptr);
}

ObjectData ObjectData::Child(DataPath dataName, DataPath displayName, const TypeInfo* type) const
{
    ObjectData child = *this;
    child._dataPath = DataPath::Combine(_dataPath, dataName);
    child._displayPath = DataPath::Combine(_displayPath, displayName);
    child._dataName = std::move(dataName);
    child._displayName = std::move(displayName);
    child._type = type ? &Extensions::HeldType(*type) : nullptr;
    return child;
}

Boxed ObjectData::Root() const
{
    return !_rootIdentity || _rootIdentity->IsAlive() ? _rootObject : Boxed();
}

Boxed ObjectData::_pValue() const
{
    return DataPathExtensions::GetValue(_dataPath, Root());
}

void ObjectData::_pValue(Ref value) const
{
    ExposeUtils::SetFieldValue(Root(), _dataPath, value);
}

std::string ObjectData::ToString() const
{
    const Boxed value = _pValue();
    return fmt::format("{}={}({})", _dataPath.ToString(), value ? value.ToText() : "", _type ? _type->name : "");
}

void BuildObjectUI(Expose::Kind kind, const std::string& rootObjectName, Boxed rootObject,
                   IBuilderEventHandler& eventHandler, int maxDepth)
{
    Walk{kind, rootObjectName, eventHandler}.BuildExposedObjectMembersUI(ObjectData(rootObject), maxDepth);
}

void BuildArrayUI(Expose::Kind kind, const std::string& rootArrayName, Boxed rootArray,
                  IBuilderEventHandler& eventHandler, int maxDepth)
{
    Walk{kind, rootArrayName, eventHandler}.BuildElementsUI(ObjectData(rootArray), maxDepth);
}

} // namespace BrellowEngine::ExposeUI
