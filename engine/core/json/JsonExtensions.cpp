/*
 * Looks up, merges and searches nodes of a parsed JSON tree. Lookups come down to Get or At on one
 * node, and the path walks repeat that step until the path ends or a step yields null. The
 * variants with a kind or a default check the found node afterwards. Merging recurses through
 * Enumerate, and the object searches wrap their test in a predicate for FindArrayElement. In-place
 * merging, adding and removing change the tree behind the handle, even though it arrives as a
 * const reference.
 */
#include "engine/core/json/JsonExtensions.h"

#include "engine/core/reflection/DataPath.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace BrellowEngine::Extensions {

namespace {

constexpr std::string_view LOG_TAG = "[JsonExtensions] ";

// The kinds must be equal, without conversion between number kinds. A mismatch gives null, the
// same answer as a missing node.
Json OnlyOfKind(Json node, Json::Kind type)
{
    return node.GetKind() == type ? node : nullptr;
}

} // namespace

Json LoadJson(std::string_view json)
{
    // Returns before the parser runs, so empty input leaves no error in the log.
    if (json.empty())
        return nullptr;
    try {
        return Json::Parse(json);
    } catch (const JsonError& error) {
        Log::Error("{}LoadJson: Exception:\n{}", LOG_TAG, error.what());
        return nullptr;
    }
}

Json TryGet(const Json& data, std::string_view key)
{
    return data.Get(key);
}

Json TryGet(const Json& data, std::string_view key, Json::Kind type)
{
    return OnlyOfKind(data.Get(key), type);
}

Json TryGet(const Json& data, const IDataPathReadOnly& path)
{
    Json current = data;
    // A null ends the walk and is returned, so a missing step is not logged; only a node of the
    // wrong shape is. An empty path returns data itself.
    for (size_t i = 0; current && i < path._pElements().size(); ++i) {
        // The two lists run in parallel: an element with an index steps into an array, one without
        // steps into an object by name.
        const std::optional<int> index = path._pIndices()[i];
        if (index && !current.IsArray()) {
            Log::Error("{}TryGet: Current data is not array: {}", LOG_TAG, current.KindName());
            return nullptr;
        }
        if (!index && !current.IsObject()) {
            Log::Error("{}TryGet: Current data is not object: {}", LOG_TAG, current.KindName());
            return nullptr;
        }
        // The cast covers negative indices too: -1 becomes the largest size_t, fails this test and
        // yields null.
        if (index && static_cast<size_t>(*index) >= current.Size())
            return nullptr;
        current = index ? current.At(*index) : current.Get(path._pElements()[i]);
    }
    return current;
}

Json TryGet(const Json& data, const IDataPathReadOnly& path, Json::Kind type)
{
    return OnlyOfKind(TryGet(data, path), type);
}

std::string TryGetString(const Json& data, std::string_view key, std::string_view defaultValue)
{
    const Json member = data.Get(key);
    return member.IsString() ? member.AsString() : std::string(defaultValue);
}

int TryGetInt(const Json& data, std::string_view key, int defaultValue)
{
    const Json member = data.Get(key);
    return member.IsInt() ? member.AsInt() : defaultValue;
}

double TryGetDouble(const Json& data, std::string_view key, double defaultValue)
{
    const Json member = data.Get(key);
    return member.IsDouble() ? member.AsDouble() : defaultValue;
}

bool TryGetBool(const Json& data, std::string_view key, bool defaultValue)
{
    const Json member = data.Get(key);
    return member.IsBool() ? member.AsBool() : defaultValue;
}

Json JsonAtPath(const Json& root, std::string_view path)
{
    // The separators may be mixed: "a/b.c" walks a, then b, then c.
    return JsonAtPath(root, Text::SplitAny(path, "./"), 0);
}

Json JsonAtPath(const Json& root, std::span<const std::string> nodes, size_t startIndex)
{
    Json current = root;
    // Nodes before startIndex are skipped, and a startIndex at or past the end returns root
    // itself.
    for (size_t i = startIndex; current && i < nodes.size(); ++i)
        current = current.Get(nodes[i]);
    return current;
}

Json DeepCopyJson(const Json& src)
{
    return src.Clone();
}

Json MergeJsonObjects(const Json& objA, const Json& objB)
{
    // A is cloned so that neither input changes. If B is not an object, the call below returns
    // false and the clone stands as the result.
    Json merged = objA.IsObject() ? objA.Clone() : Json::Object();
    MergeJsonObjectChildren(merged, objB);
    return merged;
}

bool MergeJsonObjectChildren(const Json& objA, const Json& objB)
{
    if (!objA.IsObject() || !objB.IsObject())
        return false;
    Enumerate(objB, [&](const std::string& key, const Json& value) {
        // The recursion doubles as the test: it is true only if both sides were objects and are
        // now merged. Otherwise B's value is set, cloned so that the trees share no node.
        // {"a":{"x":1}} with {"a":{"y":2},"b":3} gives {"a":{"x":1,"y":2},"b":3}.
        if (!MergeJsonObjectChildren(objA.Get(key), value))
            objA.Set(key, value.Clone());
    });
    return true;
}

void AddChildren(const Json& data, const Json& root)
{
    Enumerate(root, [&](const std::string& key, const Json& value) { data.Set(key, value); });
}

void Enumerate(const Json& data, const std::function<void(const std::string&, const Json&)>& action)
{
    if (!data.IsObject())
        return;
    // A copy, as the action may add or remove members.
    for (const auto& [key, value] : Json::MemberMap(data.Members()))
        action(key, value);
}

void TryRemove(const Json& thisData, std::string_view key)
{
    if (thisData.IsObject())
        thisData.Remove(key);
}

Json FindArrayElement(const Json& arrayData, const JsonPredicate& matchElement)
{
    // Calling an empty std::function throws, so a missing predicate counts as no match.
    if (!arrayData.IsArray() || !matchElement)
        return nullptr;
    for (size_t i = 0; i < arrayData.Size(); ++i) {
        if (Json element = arrayData.At(i); matchElement(element))
            return element;
    }
    return nullptr;
}

Json FindObjectArrayElement(const Json& arrayData, std::string_view elementIdKey, const JsonPredicate& matchElementId)
{
    // Tested here because the lambda below is never empty, so FindArrayElement could not notice
    // the missing predicate.
    if (!matchElementId)
        return nullptr;
    return FindArrayElement(arrayData, [&](const Json& element) {
        const Json id = element.Get(elementIdKey);
        // Elements without the id are passed over, so the predicate never receives a null.
        return id && matchElementId(id);
    });
}

Json FindObjectArrayElement(const Json& arrayData, std::string_view elementIdKey, std::string_view elementId)
{
    return FindObjectArrayElement(arrayData, elementIdKey,
                                  [&](const Json& id) { return id.IsString() && id.AsString() == elementId; });
}

Json FindObjectArrayElement(const Json& arrayData, std::string_view elementIdKey, int elementId)
{
    return FindObjectArrayElement(arrayData, elementIdKey, [&](const Json& id) {
        int value;
        // Doubles and strings are converted but booleans are not, so true does not match 1. An
        // unreadable id leaves value at 0, and the returned flag keeps it from matching an
        // elementId of 0.
        return TryGetIntValue(id, value, true, true, false) && value == elementId;
    });
}

} // namespace BrellowEngine::Extensions
