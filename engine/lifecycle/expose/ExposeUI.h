#pragma once

#include "engine/core/reflection/DataPath.h"
#include "engine/lifecycle/expose/Expose.h"

/// Walks an object's exposed members, recursively, and tells a handler of each. Every read follows its path from the
/// root again, so this is for settings and debug screens, not for every frame.
namespace BrellowEngine::ExposeUI {

constexpr int DEFAULT_MAX_DEPTH = 16;
constexpr int INFINITE_DEPTH = -1;

/// One place in a walk. A copy may be kept for as long as the root lives; once a root that is a component or an asset
/// is destroyed, it reads as null.
class ObjectData {
public:
    explicit ObjectData(Boxed targetObj);

    ObjectData GetFieldOrProperty(Expose::Kind kind, const MemberInfo& mi) const;
    template <class ExposeAttributeT>
    ObjectData GetFieldOrProperty(const MemberInfo& mi) const
    {
        return GetFieldOrProperty(Expose::KindOf<ExposeAttributeT>, mi);
    }
    ObjectData GetArrayOrListElement(int i) const;

    // Its own step, and all steps from the root, in member names and in display names.
    const DataPath& _pDataName() const { return _dataName; }
    const DataPath& _pDisplayName() const { return _displayName; }
    const DataPath& _pDataPath() const { return _dataPath; }
    const DataPath& _pDisplayPath() const { return _displayPath; }

    /// As declared, but seen through optionals. Null for a null root.
    const TypeInfo* _pType() const { return _type; }
    /// The member that holds this place: for an element, its list's. None for a root and the elements of one.
    const MemberInfo* _pMember() const { return _member; }
    Boxed _pValue() const;
    void _pValue(Ref value) const;
    /// "path=value(type)".
    std::string ToString() const;

private:
    ObjectData Child(DataPath dataName, DataPath displayName, const TypeInfo* type) const;
    Boxed Root() const;

    Boxed _rootObject;
    std::optional<Identity> _rootIdentity;
    DataPath _dataName, _displayName, _dataPath, _displayPath;
    const TypeInfo* _type = nullptr;
    const MemberInfo* _member = nullptr;
};

/// The `want...` answers start as true. After a false one, no end event follows.
class IBuilderEventHandler {
public:
    virtual ~IBuilderEventHandler() = default;

    virtual void OnValueField(const std::string& rootObjectName, const ObjectData& currFieldData) = 0;
    virtual void OnArrayField(const std::string&, const ObjectData&, bool& /*wantBuildElementsOut*/) {}
    virtual void OnArrayElementsEnd(const std::string&, const ObjectData&) {}
    virtual void OnObjectField(const std::string&, const ObjectData&, bool& /*wantBuildFieldsOut*/) {}
    virtual void OnObjectFieldsEnd(const std::string&, const ObjectData&) {}
};

using DBuilderFieldEvent = Callback<const std::string&, const ObjectData&>;
using DBuilderFieldEvent2 = Callback<const std::string&, const ObjectData&, bool&>;

/// A handler made of callbacks, any of which may be empty.
class BuilderEvents : public IBuilderEventHandler {
public:
    void OnValueField(const std::string& name, const ObjectData& data) override { _pOnValueField(name, data); }
    void OnArrayField(const std::string& name, const ObjectData& data, bool& want) override
    {
        _pOnArrayField(name, data, want);
    }
    void OnArrayElementsEnd(const std::string& name, const ObjectData& data) override
    {
        _pOnArrayElementsEnd(name, data);
    }
    void OnObjectField(const std::string& name, const ObjectData& data, bool& want) override
    {
        _pOnObjectField(name, data, want);
    }
    void OnObjectFieldsEnd(const std::string& name, const ObjectData& data) override
    {
        _pOnObjectFieldsEnd(name, data);
    }

    DBuilderFieldEvent _pOnValueField;
    DBuilderFieldEvent2 _pOnArrayField;
    DBuilderFieldEvent _pOnArrayElementsEnd;
    DBuilderFieldEvent2 _pOnObjectField;
    DBuilderFieldEvent _pOnObjectFieldsEnd;
};

void BuildObjectUI(Expose::Kind kind, const std::string& rootObjectName, Boxed rootObject,
                   IBuilderEventHandler& eventHandler, int maxDepth);
/// The elements of the root count as its members.
void BuildArrayUI(Expose::Kind kind, const std::string& rootArrayName, Boxed rootArray,
                  IBuilderEventHandler& eventHandler, int maxDepth);

template <class ExposeAttributeT>
void BuildObjectUI(const std::string& rootObjectName, Boxed rootObject, IBuilderEventHandler& eventHandler,
                   int maxDepth = DEFAULT_MAX_DEPTH)
{
    BuildObjectUI(Expose::KindOf<ExposeAttributeT>, rootObjectName, rootObject, eventHandler, maxDepth);
}

template <class ExposeAttributeT>
void BuildArrayUI(const std::string& rootArrayName, Boxed rootArray, IBuilderEventHandler& eventHandler,
                  int maxDepth = DEFAULT_MAX_DEPTH)
{
    BuildArrayUI(Expose::KindOf<ExposeAttributeT>, rootArrayName, rootArray, eventHandler, maxDepth);
}

} // namespace BrellowEngine::ExposeUI
