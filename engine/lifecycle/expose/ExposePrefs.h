#pragma once

#include "engine/core/reflection/DataPath.h"
#include "engine/lifecycle/expose/Expose.h"

/// Keeps marked members in the key-value store, each as a text under a key such as "Audio_levels[2]".
namespace BrellowEngine::ExposePrefs {

class Attribute : public ExposeAttribute {};

/// Reads back only texts, ints, floats and bools; what is missing or does not parse stays as it is.
void LoadObject(const std::string& rootKey, Ref obj);
/// Does not flush the store.
void SaveObject(const std::string& rootKey, Ref obj);
std::string GetFullKey(const std::string& rootKey, const IDataPathReadOnly& dataKey);

} // namespace BrellowEngine::ExposePrefs
