#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// An object's name and class, for the log: "Visitor (SceneObject)". Empty when there is none.
std::string TextOf(Handle<Object> object);

} // namespace BrellowEngine
