#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BrellowEngine {

class DataPath;

class IDataPathReadOnly {
public:
    virtual ~IDataPathReadOnly() = default;

    virtual const std::vector<std::string>& _pElements() const = 0;
    /// For each step its index, or none when it is a name.
    virtual const std::vector<std::optional<int>>& _pIndices() const = 0;
    virtual const std::string& _pFullPath() const = 0;
    /// A negative `length` means all to the end.
    virtual DataPath Subpath(int startIndex, int length = -1) const = 0;
};

/// A place in a tree of objects or JSON nodes, as member names and array indices: `stats.levels[2].max`.
class DataPath : public IDataPathReadOnly {
public:
    DataPath() = default;
    /// Spaces are dropped, and a step that reads as a whole number is an index, with or without brackets.
    explicit DataPath(std::string_view pathStr) { ParsePathStr(pathStr); }
    explicit DataPath(int idx) { Add(idx); }

    static DataPath Combine(const IDataPathReadOnly& path, std::string_view newElements);
    static DataPath Combine(const IDataPathReadOnly& path, int newIndex);
    static DataPath Combine(const IDataPathReadOnly& path, const IDataPathReadOnly& otherPath);
    static DataPath GetParent(const IDataPathReadOnly& path);

    const std::vector<std::string>& _pElements() const override { return _elements; }
    const std::vector<std::optional<int>>& _pIndices() const override { return _indices; }
    const std::string& _pFullPath() const override { return _fullPath; }
    DataPath Subpath(int startIndex, int length = -1) const override;
    bool _pIsEmpty() const { return _elements.empty(); }
    const std::string& ToString() const { return _fullPath; }

private:
    void ParsePathStr(std::string_view pathStr);
    void Add(int index) { Add(std::to_string(index), index); }
    void Add(std::string elem, std::optional<int> index);

    std::vector<std::string> _elements;
    std::vector<std::optional<int>> _indices;
    std::string _fullPath;
};

} // namespace BrellowEngine
