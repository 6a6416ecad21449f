#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Json.h"

#include <functional>
#include <span>

namespace BrellowEngine {
class IDataPathReadOnly;
}

// How the game reads JSON. Documents come from outside, so a node of the wrong shape reads as absent and never throws.
// Nodes that are returned are those inside the tree, not copies.
namespace BrellowEngine::Extensions {

/// Null for the empty text, and, with a logged error, for one that does not parse.
Json LoadJson(std::string_view json);

Json TryGet(const Json& data, std::string_view key);
Json TryGet(const Json& data, std::string_view key, Json::Kind type);
/// Logs an error where the path asks for an array or object and finds something else.
Json TryGet(const Json& data, const IDataPathReadOnly& path);
Json TryGet(const Json& data, const IDataPathReadOnly& path, Json::Kind type);

// A member of exactly that kind, or the default: `TryGetDouble` refuses 1, and `TryGetInt` 1.0.
std::string TryGetString(const Json& data, std::string_view key, std::string_view defaultValue = "");
int TryGetInt(const Json& data, std::string_view key, int defaultValue = 0);
double TryGetDouble(const Json& data, std::string_view key, double defaultValue = 0);
bool TryGetBool(const Json& data, std::string_view key, bool defaultValue = false);

/// Walks member names, separated by '/' or '.'.
Json JsonAtPath(const Json& root, std::string_view path);
Json JsonAtPath(const Json& root, std::span<const std::string> nodes, size_t startIndex);

// One value, converted from the neighbouring kinds that the flags allow. On failure the result is zero or empty.
bool TryGetBoolValue(const Json& data, bool& result, bool allowString = false, bool allowInt = false);
bool TryGetIntValue(const Json& data, int& result, bool allowDouble = true, bool allowString = false,
                    bool allowBool = false);
bool TryGetLongValue(const Json& data, int64_t& result, bool allowDouble = true, bool allowString = false,
                     bool allowBool = false);
/// A negative whole number wraps around.
bool TryGetULongValue(const Json& data, uint64_t& result, bool allowDouble = true, bool allowString = false,
                      bool allowBool = false);
bool TryGetFloatValue(const Json& data, float& result, bool allowString = false);
bool TryGetDoubleValue(const Json& data, double& result, bool allowString = false);
bool TryGetStringValue(const Json& data, std::string& result, bool allowNonString = false);

// The same for a member of an object.
bool TryGetBoolChildValue(const Json& parentData, std::string_view childKey, bool& result, bool allowString = false,
                          bool allowInt = false);
bool TryGetIntChildValue(const Json& parentData, std::string_view childKey, int& result, bool allowDouble = true,
                         bool allowString = false, bool allowBool = false);
bool TryGetLongChildValue(const Json& parentData, std::string_view childKey, int64_t& result, bool allowDouble = true,
                          bool allowString = false, bool allowBool = false);
bool TryGetULongChildValue(const Json& parentData, std::string_view childKey, uint64_t& result, bool allowDouble = true,
                           bool allowString = false, bool allowBool = false);
bool TryGetFloatChildValue(const Json& parentData, std::string_view childKey, float& result, bool allowString = false);
bool TryGetDoubleChildValue(const Json& parentData, std::string_view childKey, double& result,
                            bool allowString = false);
bool TryGetStringChildValue(const Json& parentData, std::string_view childKey, std::string& result,
                            bool allowNonString = false);

Json DeepCopyJson(const Json& src);
/// A new object. Objects merge member by member; in every other clash, arrays included, B wins.
Json MergeJsonObjects(const Json& objA, const Json& objB);
/// The same within `objA`; false unless both are objects.
bool MergeJsonObjectChildren(const Json& objA, const Json& objB);
/// Gives `data` the members of `root`, shared and not copied.
void AddChildren(const Json& data, const Json& root);
void Enumerate(const Json& data, const std::function<void(const std::string& key, const Json& value)>& action);

void TryRemove(const Json& thisData, std::string_view key);
/// Removes that very node, not one equal to it. A template only so that a key is never taken for a node.
template <std::same_as<Json> Node>
void TryRemove(const Json& thisData, const Node& childData)
{
    for (size_t i = 0; i < thisData.Size(); ++i) {
        if (thisData.At(i).IsSameNode(childData))
            return thisData.RemoveAt(i);
    }
}

using JsonPredicate = std::function<bool(const Json&)>;
Json FindArrayElement(const Json& arrayData, const JsonPredicate& matchElement);
Json FindObjectArrayElement(const Json& arrayData, std::string_view elementIdKey, const JsonPredicate& matchElementId);
Json FindObjectArrayElement(const Json& arrayData, std::string_view elementIdKey, std::string_view elementId);
/// 7, 7.0 and "7" all match 7.
Json FindObjectArrayElement(const Json& arrayData, std::string_view elementIdKey, int elementId);

} // namespace BrellowEngine::Extensions
