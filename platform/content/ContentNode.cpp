#include "platform/content/ContentNode.h"

#include "platform/base/Text.h"
#include "platform/content/ContentPack.h"

#include <atomic>
#include <exception>
#include <map>
#include <thread>
#include <yaml-cpp/yaml.h>

namespace Platform {

struct ContentNode::Data {
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::variant<std::monostate, std::string, std::vector<ContentNode>, std::vector<Entry>> value;
};

class YamlConverter {
public:
    explicit YamlConverter(std::string file) : _file(std::make_shared<std::string>(std::move(file))) {}

    ContentNode Place(const YAML::Mark& mark) const
    {
        ContentNode node;
        node._data = std::make_shared<ContentNode::Data>(_file, mark.line + 1);
        return node;
    }

    /// A map's value reports the line of its key.
    ContentNode Convert(const YAML::Node& yaml, const YAML::Mark& mark, int depth = 0) const
    {
        const ContentNode place = Place(mark);
        if (depth > MAX_DEPTH)
            place.Fail("nested too deeply");
        if (yaml.IsScalar())
            return place.WithText(yaml.Scalar());
        if (yaml.IsSequence()) {
            std::vector<ContentNode> items;
            for (const YAML::Node& item : yaml)
                items.push_back(Convert(item, item.Mark(), depth + 1));
            return place.WithItems(std::move(items));
        }
        if (!yaml.IsMap())
            return place;
        std::vector<ContentNode::Entry> entries;
        for (const auto& entry : yaml) {
            if (std::ranges::count(entries, entry.first.Scalar(), &ContentNode::Entry::first) > 0)
                Place(entry.first.Mark()).Fail(fmt::format("'{}' is given twice", entry.first.Scalar()));
            entries.emplace_back(entry.first.Scalar(), Convert(entry.second, entry.first.Mark(), depth + 1));
        }
        return place.WithEntries(std::move(entries));
    }

private:
    static constexpr int MAX_DEPTH = 100;

    std::shared_ptr<const std::string> _file;
};

ContentNode ContentNode::Parse(std::string_view yaml, std::string fileName)
{
    const YamlConverter converter(std::move(fileName));
    try {
        const YAML::Node root = YAML::Load(std::string(yaml));
        return converter.Convert(root, root.Mark());
    } catch (const YAML::Exception& error) {
        converter.Place(error.mark).Fail(error.msg);
    }
}

namespace {

/// Every file parsed so far, by its path with ".yaml".
std::map<std::string, ContentNode, std::less<>>& Parsed()
{
    static auto& parsed = *new std::map<std::string, ContentNode, std::less<>>;
    return parsed;
}

/// An absent node for a file that is not there.
ContentNode ParseFile(const std::string& file)
{
    const std::optional<std::string> text = ContentPack::Read(file);
    return text ? ContentNode::Parse(*text, file) : ContentNode();
}

} // namespace

ContentNode ContentNode::Load(std::string_view path)
{
    const size_t hash = path.find('#');
    const std::string file = std::string(path.substr(0, hash)) + ".yaml";
    auto found = Parsed().find(file);
    if (found == Parsed().end()) {
        ContentNode root = ParseFile(file);
        if (!root._data)
            return {};
        found = Parsed().emplace(file, std::move(root)).first;
    }
    return hash == path.npos ? found->second : found->second[path.substr(hash + 1)];
}

void ContentNode::Preload(std::span<const std::string> files)
{
    std::vector<const std::string*> unparsed;
    for (const std::string& file : files)
        if (!Parsed().contains(file))
            unparsed.push_back(&file);

    // Parsing shares nothing, so each worker takes the next file until none is left; the map is filled afterwards,
    // on this thread alone.
    std::vector<ContentNode> roots(unparsed.size());
    std::vector<std::exception_ptr> faults(unparsed.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < unparsed.size(); i = next++) {
            try {
                roots[i] = ParseFile(*unparsed[i]);
            } catch (...) {
                faults[i] = std::current_exception();
            }
        }
    };
    const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), unparsed.size());
    std::vector<std::jthread> workers;
    for (size_t i = 1; i < helpers; ++i)
        workers.emplace_back(work);
    work();
    workers.clear();

    for (size_t i = 0; i < unparsed.size(); ++i) {
        if (faults[i])
            std::rethrow_exception(faults[i]);
        if (roots[i]._data)
            Parsed().emplace(*unparsed[i], std::move(roots[i]));
    }
}

ContentNode::operator bool() const
{
    return _data && _data->value.index() != 0;
}

bool ContentNode::IsScalar() const
{
    return _data && std::holds_alternative<std::string>(_data->value);
}

bool ContentNode::IsList() const
{
    return _data && std::holds_alternative<std::vector<ContentNode>>(_data->value);
}

bool ContentNode::IsMap() const
{
    return _data && std::holds_alternative<std::vector<Entry>>(_data->value);
}

const std::string& ContentNode::Text() const
{
    if (!IsScalar())
        Fail("expected a single value");
    return std::get<std::string>(_data->value);
}

double ContentNode::Number() const
{
    const std::optional<double> number = Text::ParseDouble(Text());
    if (!number)
        Fail(fmt::format("'{}' is not a number", Text()));
    return *number;
}

std::span<const ContentNode> ContentNode::Items() const
{
    if (*this && !IsList())
        Fail("expected a list");
    return *this ? std::get<std::vector<ContentNode>>(_data->value) : std::span<const ContentNode>();
}

std::span<const ContentNode::Entry> ContentNode::Entries() const
{
    if (*this && !IsMap())
        Fail("expected a map");
    return *this ? std::get<std::vector<Entry>>(_data->value) : std::span<const Entry>();
}

ContentNode ContentNode::operator[](std::string_view key) const
{
    const std::span<const Entry> entries = Entries();
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found != entries.end() ? found->second : ContentNode();
}

ContentNode ContentNode::Required(std::string_view key) const
{
    ContentNode value = (*this)[key];
    if (!value)
        Fail(fmt::format("'{}' is missing", key));
    return value;
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> keys) const
{
    for (const auto& [key, value] : Entries())
        if (std::ranges::count(keys, key) == 0)
            value.Fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(keys, ", ")));
}

ContentNode ContentNode::WithText(std::string text) const
{
    ContentNode node;
    node._data = std::make_shared<Data>(_data ? _data->file : nullptr, _data ? _data->line : 0, std::move(text));
    return node;
}

ContentNode ContentNode::WithItems(std::vector<ContentNode> items) const
{
    ContentNode node;
    node._data = std::make_shared<Data>(_data ? _data->file : nullptr, _data ? _data->line : 0, std::move(items));
    return node;
}

ContentNode ContentNode::WithEntries(std::vector<Entry> entries) const
{
    ContentNode node;
    node._data = std::make_shared<Data>(_data ? _data->file : nullptr, _data ? _data->line : 0, std::move(entries));
    return node;
}

const std::string& ContentNode::FileName() const
{
    static const std::string NONE = "content";
    return _data && _data->file ? *_data->file : NONE;
}

std::string ContentNode::Where() const
{
    return fmt::format("{}:{}", FileName(), _data ? _data->line : 0);
}

void ContentNode::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

} // namespace Platform
