/*
 * Builds paths step by step, with parsing, joining and cutting all going through Add. Add alone
 * keeps names, indices and full text in line with each other, so `a.3` and `a[3]` both end up with
 * the text `a[3]`.
 */
#include "engine/core/reflection/DataPath.h"

#include "engine/core/Prelude.h"
#include "platform/base/Text.h"

namespace BrellowEngine {

DataPath DataPath::Combine(const IDataPathReadOnly& path, std::string_view newElements)
{
    return Combine(path, DataPath(newElements));
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, int newIndex)
{
    return Combine(path, DataPath(newIndex));
}

DataPath DataPath::Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath)
{
    DataPath combined = path.Subpath(0);
    for (size_t i = 0; i < otherPath._pElements().size(); ++i)
        combined.Add(otherPath._pElements()[i], otherPath._pIndices()[i]);
    return combined;
}

DataPath DataPath::GetParent(const IDataPathReadOnly& path)
{
    // The empty path gives length -1, which means everything, so its parent is again the empty
    // path.
    return path.Subpath(0, static_cast<int>(path._pElements().size()) - 1);
}

DataPath DataPath::Subpath(int startIndex, int length) const
{
    DataPath part;
    for (int i = startIndex; i < std::ssize(_elements) && std::ssize(part._elements) != length; ++i)
        part.Add(_elements.at(i), _indices.at(i));
    return part;
}

void DataPath::ParsePathStr(std::string_view pathStr)
{
    // `stats.levels[2].max` splits into `stats`, `levels`, `2]` and `max`.
    for (std::string& part : Text::SplitAny(Text::Replace(pathStr, " ", ""), ".[", Text::Empty::Drop)) {
        if (part.ends_with(']'))
            part.pop_back();
        Add(part, Text::ParseInt(part));
    }
}

void DataPath::Add(std::string elem, std::optional<int> index)
{
    if (index)
        _fullPath += fmt::format("[{}]", *index);
    else
        _fullPath += _fullPath.empty() ? elem : "." + elem;
    // Moved only now, since building the text above still needed it.
    _elements.push_back(std::move(elem));
    _indices.push_back(index);
}

} // namespace BrellowEngine
