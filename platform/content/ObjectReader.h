#pragma once

#include "platform/content/ObjectPlan.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// Builds the objects, with every field and reference, and leaves them asleep. After an error nothing is left of them.
/// `onCreated` sees the roots before any field is read.
std::vector<SceneObject*> BuildObjects(std::span<const ObjectPlan> plans,
                                       const std::function<void(SceneObject&)>& onCreated = {});

/// The first object that a path means and that `accept` takes, seen from the object whose fields are being read.
/// A path that does not begin with a full stop begins with the name of the nearest object that has it.
SceneObject* FindReferenced(std::string_view path, const ContentNode& place,
                            const std::function<bool(SceneObject&)>& accept);

/// An asset written out in a field of the object whose fields are being read ends with that object, so that a scene
/// that is loaded again and again does not pile them up. Outside such reading it lives on.
void GiveToObjectBeingRead(Handle<Asset> asset);

/// While it lasts, what is read belongs to no object: a resource that a field names is shared, and outlives it.
class NoObjectBeingRead {
public:
    NoObjectBeingRead();
    ~NoObjectBeingRead();
    NoObjectBeingRead(const NoObjectBeingRead&) = delete;
    NoObjectBeingRead& operator=(const NoObjectBeingRead&) = delete;

private:
    void* _reader;
};

} // namespace Platform
