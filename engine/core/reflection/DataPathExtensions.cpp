/*
 * Walks a path one step at a time, an index leading to a list element and a name to a member, and
 * stops at the first null. Writing walks to the parent and sets only the last step there.
 */
#include "engine/core/reflection/DataPathExtensions.h"

#include "engine/core/reflection/ReflectionExtensions.h"

namespace BrellowEngine::DataPathExtensions {

const std::string& GetLastElement(const IDataPathReadOnly& dataPath)
{
    // For an empty path the size minus one wraps round to the largest size_t, which `at` rejects
    // by throwing.
    return dataPath._pElements().at(dataPath._pElements().size() - 1);
}

std::optional<int> GetLastIndex(const IDataPathReadOnly& dataPath)
{
    return dataPath._pIndices().at(dataPath._pIndices().size() - 1);
}

const TypeInfo* GetType(const IDataPathReadOnly& dataPath, const TypeInfo& rootType)
{
    const TypeInfo* current = &rootType;
    for (size_t i = 0; current && i < dataPath._pElements().size(); ++i) {
        current = dataPath._pIndices()[i]
                      ? Extensions::GetArrayOrListElementType(*current)
                      : Extensions::GetFieldOrPropertyType(*current, dataPath._pElements()[i], false);
    }
    return current;
}

Boxed GetValue(const IDataPathReadOnly& dataPath, Boxed rootObject)
{
    Boxed current = Extensions::HeldValue(rootObject);
    for (size_t i = 0; current && i < dataPath._pElements().size(); ++i) {
        const std::optional<int> index = dataPath._pIndices()[i];
        current = index ? Extensions::GetArrayOrListElement(current, *index)
                        : Extensions::GetFieldOrProperty(current, dataPath._pElements()[i], false);
    }
    return current;
}

void SetValue(const IDataPathReadOnly& dataPath, Ref rootObject, Ref newValue)
{
    // Without this, GetLastIndex would throw on a path that has no steps.
    if (dataPath._pElements().empty())
        return;
    // For `stats.levels[2].max` this is `stats.levels[2]`. When it is null, both setters below do
    // nothing.
    const Boxed parent = GetValue(DataPath::GetParent(dataPath), rootObject);
    if (const std::optional<int> index = GetLastIndex(dataPath))
        Extensions::SetArrayOrListElement(parent, *index, newValue);
    else
        Extensions::SetFieldOrProperty(parent, GetLastElement(dataPath), newValue, false);
}

} // namespace BrellowEngine::DataPathExtensions
