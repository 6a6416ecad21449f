#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Lets code find its object, or one of that object's components, by name.
class SceneObjectReference : public Component {
public:
    static void Describe(Type<SceneObjectReference>& type);

    static Handle<SceneObject> FindGameObject(std::string_view name);

    /// The reference's own component when that is a T, or else any T on its object.
    template <class T>
    static Handle<T> FindComponent(std::string_view name)
    {
        const Handle<SceneObjectReference> reference = Find(name);
        if (!reference)
            return nullptr;
        const Handle<T> component = reference->_component.As<T>();
        return component ? component : reference->GetComponent<T>();
    }

    static bool DoesReferenceMatchType(const SceneObjectReference& ref, const TypeInfo& type)
    {
        return ref._type->Is(type);
    }
    static bool DoesReferenceExactlyMatchType(const SceneObjectReference& ref, const TypeInfo& type)
    {
        return ref._type == &type;
    }

    const std::string& _pName() const { return _nameOverride.empty() ? Name() : _nameOverride; }
    /// Works the reference's type out again.
    void Initialize();

private:
    static Handle<SceneObjectReference> Find(std::string_view name);

    void Created() override;
    void Destroyed() override;

    std::string _nameOverride;
    Handle<Component> _component;
    const TypeInfo* _type = &TypeOf<SceneObject>();
};

} // namespace BrellowEngine
