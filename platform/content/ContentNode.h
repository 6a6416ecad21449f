#pragma once

#include "platform/content/Type.h"

#include <stdexcept>

namespace Platform {

/// A fault in a content file. Its text is one line: "scenes/OceanBay.yaml:12: Kiosk has no field '_popop'".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A node of a content file that knows where it was written. Immutable, and cheap to copy.
/// Whatever does not fit throws a `ContentError` with that place.
class ContentNode {
public:
    using Entry = std::pair<std::string, ContentNode>;

    /// The node that is not there.
    ContentNode() = default;

    static ContentNode Parse(std::string_view yaml, std::string fileName);
    /// A file of the content pack, named without ".yaml" and parsed once; "file#key" names one entry of its map.
    /// The result is absent when there is no such file or entry.
    static ContentNode Load(std::string_view path);
    /// Parses these files of the pack (named with ".yaml") side by side, so that `Load` then finds them. A fault is
    /// thrown as `Load` would throw it, and when several files have one, the first in `files` is.
    static void Preload(std::span<const std::string> files);

    /// Present, and not null.
    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    double Number() const;
    /// Reads any type that can be a field, asset references included: `node["colour"].As<Color>()`.
    template <class T>
    T As() const
    {
        T value{};
        ReadInto(Ref::To(value));
        return value;
    }
    template <class T>
    T Or(T fallback) const
    {
        return *this ? As<T>() : fallback;
    }
    void ReadInto(Ref value) const;

    /// An absent node has no items and no entries.
    std::span<const ContentNode> Items() const;
    std::span<const Entry> Entries() const;
    /// A map's entry, or an absent node.
    ContentNode operator[](std::string_view key) const;
    /// The same, but the entry must be there.
    ContentNode Required(std::string_view key) const;
    /// Fails on any other key, so that a misspelling is not silently ignored.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// New nodes that report this one's place.
    ContentNode WithText(std::string text) const;
    ContentNode WithItems(std::vector<ContentNode> items) const;
    ContentNode WithEntries(std::vector<Entry> entries) const;

    const std::string& FileName() const;
    /// "scenes/OceanBay.yaml:12", as a fault begins.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class YamlConverter;
    struct Data;

    std::shared_ptr<const Data> _data;
};

/// Sets a record's members from a map, or its fields in order from a list: what happens to a type without a `Reader`.
/// The keys in `except` are left to the caller.
void ReadMembers(Ref record, const ContentNode& node, std::initializer_list<std::string_view> except = {});

} // namespace Platform
