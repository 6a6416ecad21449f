/*
 * Keeps a file-local map from names to live references, which Created fills and Destroyed clears.
 * The static finders look names up there, and so see only references that have been created. Find
 * is the common way in, and gives null for a name nobody holds.
 */
#include "engine/boot/SceneObjectReference.h"

namespace BrellowEngine {
namespace {

constexpr std::string_view LOG_TAG = "[SceneObjectReference] ";

std::map<std::string, Handle<SceneObjectReference>, std::less<>> _sReferencesDict;

} // namespace

void SceneObjectReference::Describe(Type<SceneObjectReference>& type)
{
    type.Field("_nameOverride", &SceneObjectReference::_nameOverride);
    type.Field("_component", &SceneObjectReference::_component);
}

Handle<SceneObjectReference> SceneObjectReference::Find(std::string_view name)
{
    // The empty name finds nothing, even if a reference is registered under it.
    const auto found = _sReferencesDict.find(name);
    return name.empty() || found == _sReferencesDict.end() ? nullptr : found->second;
}

Handle<SceneObject> SceneObjectReference::FindGameObject(std::string_view name)
{
    const Handle<SceneObjectReference> reference = Find(name);
    return reference ? &reference->Owner() : nullptr;
}

void SceneObjectReference::Initialize()
{
    _type = _component ? &_component->ActualType() : &TypeOf<SceneObject>();
}

void SceneObjectReference::Created()
{
    Initialize();
    // emplace leaves an existing entry alone, so of two equal names the first created keeps the
    // entry.
    if (!_sReferencesDict.emplace(_pName(), this).second)
        Log::Error("{}Already registered reference named '{}'", LOG_TAG, _pName());
}

void SceneObjectReference::Destroyed()
{
    // A duplicate that never got the entry must not erase the one that the other reference holds,
    // hence the comparison below.
    const auto found = _sReferencesDict.find(_pName());
    if (found == _sReferencesDict.end())
        Log::Warning("{}Reference named '{}' not registered", LOG_TAG, _pName());
    else if (found->second == this)
        _sReferencesDict.erase(found);
}

} // namespace BrellowEngine
