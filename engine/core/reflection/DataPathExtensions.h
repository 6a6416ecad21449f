#pragma once

#include "engine/core/Prelude.h"
#include "engine/core/reflection/DataPath.h"

/// Follows a path through described objects or types. One that leads nowhere gives null, or writes nothing; only an
/// index outside its list throws.
namespace BrellowEngine::DataPathExtensions {

// Both throw for the empty path.
const std::string& GetLastElement(const IDataPathReadOnly& dataPath);
std::optional<int> GetLastIndex(const IDataPathReadOnly& dataPath);

const TypeInfo* GetType(const IDataPathReadOnly& dataPath, const TypeInfo& rootType);
Boxed GetValue(const IDataPathReadOnly& dataPath, Boxed rootObject);
/// Below a property that returns a record by value, this changes only the copy.
void SetValue(const IDataPathReadOnly& dataPath, Ref rootObject, Ref newValue);

} // namespace BrellowEngine::DataPathExtensions
