#include "platform/ui/text/RichText.h"

#include "platform/base/Text.h"
#include "platform/ui/text/TextLayout.h"

namespace Platform {
namespace {

/// The values of the open tags of one kind, over the value that holds outside them all.
template <class T>
class Nested {
public:
    explicit Nested(T outside) : _values{outside} {}

    T Current() const { return _values.back(); }

    /// False for an opening tag whose value could not be read.
    bool Apply(bool closes, std::optional<T> value)
    {
        if (closes && _values.size() > 1)
            _values.pop_back();
        else if (!closes && value)
            _values.push_back(*value);
        return closes || value;
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : _size(style.size), _bold(style.bold) {}

    void AddText(std::string_view text)
    {
        const size_t first = result.characters.size();
        result.characters += Text::ToUtf32(text);
        if (result.characters.size() == first)
            return;
        result.runs.push_back({first, result.characters.size(), _bold.Current(), _italic.Current(), _color.Current(),
                               _scale.Current(), _pitch.Current(), _link.Current()});
    }

    /// Takes what stands between the angle brackets; false when it is no tag.
    bool ApplyTag(std::string_view tag)
    {
        if (tag.starts_with('#'))
            return ApplyColor(false, tag);

        const bool closes = tag.starts_with('/');
        const size_t equals = tag.find('=');
        const std::string name = Text::ToLower(tag.substr(0, equals).substr(closes ? 1 : 0));
        const std::string value = equals == tag.npos ? "" : Text::Trim(tag.substr(equals + 1), " \"'");
        if (name == "b")
            return _bold.Apply(closes, true);
        if (name == "i")
            return _italic.Apply(closes, true);
        if (name == "color")
            return ApplyColor(closes, value);
        if (name == "size")
            return _scale.Apply(closes, ReadLength(value));
        if (name == "mspace")
            return _pitch.Apply(closes, ReadLength(value));
        if (name == "link") {
            if (!closes)
                result.links.push_back(value);
            return _link.Apply(closes, static_cast<int>(result.links.size()) - 1);
        }
        if (name == "br")
            AddText("\n");
        return name == "br";
    }

    RichText result;

private:
    bool ApplyColor(bool closes, std::string_view value)
    {
        const std::optional<Color> color = Color::Parse(value);
        return (closes || color) && _color.Apply(closes, std::make_optional(color));
    }

    /// "75%", "0.65em" or canvas units, as text sizes.
    std::optional<float> ReadLength(std::string_view value) const
    {
        constexpr float longest = 100;
        const float unit = value.ends_with('%') ? 0.01f : value.ends_with("em") ? 1 : 1 / _size;
        const float length = Text::ParseFloat(Text::TrimEnd(value, "%empx")).value_or(0) * unit;
        return length > 0 && length < longest ? std::optional(length) : std::nullopt;
    }

    float _size;
    Nested<bool> _bold;
    Nested<bool> _italic{false};
    Nested<std::optional<Color>> _color{std::nullopt};
    Nested<float> _scale{1};
    Nested<float> _pitch{0};
    Nested<int> _link{-1};
};

} // namespace

RichText RichText::Parse(std::string_view source, const TextStyle& style)
{
    Parser parser(style);
    while (style.rich) {
        const size_t close = source.find('>', source.find('<'));
        if (close == source.npos)
            break;
        const size_t open = source.rfind('<', close);
        parser.AddText(source.substr(0, open));
        if (!parser.ApplyTag(source.substr(open + 1, close - open - 1)))
            parser.AddText(source.substr(open, close - open + 1));
        source.remove_prefix(close + 1);
    }
    parser.AddText(source);
    return std::move(parser.result);
}

std::string RichText::Escape(std::string_view text)
{
    // A tag is what lies between a '>' and the last '<' before it. An empty pair of tags after each '<' takes that
    // place, so the '<' is text, and so is all that follows it up to the next '<'.
    return Text::Replace(text, "<", "<<b></b>");
}

} // namespace Platform
