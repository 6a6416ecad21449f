#pragma once

#include "platform/base/Handle.h"

#include <string>

namespace Platform {

struct TypeInfo;

/// A scene object, component or asset: something that the platform owns and everyone else holds by handle.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const = 0;

    /// The description of its actual class.
    const TypeInfo& ActualType() const;

private:
    friend class Asset;
    friend class Destruction;
    friend class SceneObject;

    const TypeInfo* _actualType = nullptr;
};

/// Destroys it at the end of the frame: a scene object with all below it, a component alone, or an asset.
/// An empty or dead handle is harmless.
void Destroy(Handle<Object> object);

/// Runs its last hooks inside the call, after which its handles are dead. The memory stays until the frame ends.
void DestroyNow(Handle<Object> object);

} // namespace Platform
