/*
 * Replaces `$name` and `$(arithmetic)` in the nodes of a content file with their values. `ForUse`
 * collects the values, first those given and then the defaults, and `Substitute` walks a tree of
 * nodes and hands a text with a dollar to `SubstituteText`. That cuts out one term at a time and
 * looks it up, or has `Arithmetic` evaluate it while parsing. A term whose name has no value yet
 * either fails or is written back for a later pass.
 */
#include "platform/content/Parameters.h"

#include "platform/base/Text.h"

#include <charconv>

namespace Platform {
namespace {

// A name is a letter followed by letters and digits; 0 means that the text does not start with
// one. "width2*3" gives 6.
size_t NameLength(std::string_view text)
{
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))
        return 0;
    return std::ranges::find_if_not(text, [](unsigned char letter) { return std::isalnum(letter); }) - text.begin();
}

/// The length of the text's leading bracket with all that it encloses.
size_t BracketLength(std::string_view text, const ContentNode& place)
{
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i + 1;
    }
    place.Fail("a bracket is not closed");
}

} // namespace

/// Numbers, parameters, + - * / % ^, < and >, brackets, and round, floor, sin and cos (in degrees).
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Parameters& parameters, const ContentNode& place)
        : _rest(text), _parameters(parameters), _place(place)
    {}

    double Comparison()
    {
        // A comparison is worth 1 or 0 and cannot be chained: in "(1<2<3)" the second sign is left
        // over, and `Operand` fails because it finds no closing bracket.
        const double left = Sum();
        return Take('<') ? left < Sum() : Take('>') ? left > Sum() : left;
    }

    std::string_view unknownName;

private:
    double Sum()
    {
        double value = Product();
        for (;;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product()
    {
        double value = Power();
        for (;;) {
            if (Take('*'))
                value *= Power();
            else if (Take('/'))
                value /= Power();
            else if (Take('%'))
                value = std::fmod(value, Power());
            else
                return value;
        }
    }

    double Power()
    {
        // The minus applies to the whole power, and the exponent is a power itself: -2^2 is -4,
        // 2^3^2 is 2^9 or 512, and 2^-1 is 0.5.
        if (Take('-'))
            return -Power();
        const double base = Operand();
        return Take('^') ? std::pow(base, Power()) : base;
    }

    double Operand()
    {
        if (Take('(')) {
            const double value = Comparison();
            if (!Take(')'))
                _place.Fail(fmt::format("unexpected '{}'", _rest));
            return value;
        }
        // `Take` has skipped the spaces by now, which neither `NameLength` nor `std::from_chars`
        // would do.
        if (const size_t length = NameLength(_rest))
            return Named(length);
        double number = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
        if (error != std::errc())
            _place.Fail(fmt::format("unexpected '{}'", _rest));
        _rest.remove_prefix(end - _rest.data());
        return number;
    }

    double Named(size_t length)
    {
        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        // A function takes just the operand after it, so "round(x)/2" rounds x before it is
        // halved. In arithmetic these names win over parameters of the same name.
        if (name == "round")
            return std::round(Operand());
        if (name == "floor")
            return std::floor(Operand());
        if (name == "sin")
            return std::sin(Operand() * Math::DegToRad);
        if (name == "cos")
            return std::cos(Operand() * Math::DegToRad);
        if (const ContentNode* value = _parameters.Find(name))
            return value->Number();
        // Parsing goes on with 1, so that the rest of the term is still checked. The result means
        // nothing once `unknownName` is set, so the caller must look there first.
        unknownName = name;
        return 1;
    }

    bool Take(char sign)
    {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        const bool isThere = _rest.starts_with(sign);
        _rest.remove_prefix(isThere);
        return isThere;
    }

    std::string_view _rest;
    const Parameters& _parameters;
    const ContentNode& _place;
};

Parameters Parameters::ForUse(const ContentNode& params, const ContentNode& with, const ContentNode& user)
{
    Parameters parameters;
    // Given values go in first, so a default may use even one that is declared after it. An empty
    // value counts as not given and leaves the default in force.
    for (const auto& [name, value] : with.Entries()) {
        if (std::ranges::count(params.Entries(), name, &ContentNode::Entry::first) == 0)
            value.Fail(fmt::format("unknown parameter '{}'", name));
        if (value)
            parameters.Set(name, value);
    }
    for (const auto& [name, fallback] : params.Entries()) {
        if (parameters.Find(name))
            continue;
        if (fallback.IsScalar() && fallback.Text() == "required")
            user.Fail(fmt::format("{} needs the parameter '{}'", fallback.FileName(), name));
        // With `width: 2` and `depth: $(width*2)`, a given width of 3 makes the depth 6. Names
        // unknown here stay in the text.
        parameters.Set(name, parameters.Substitute(fallback, EUnknown::KEEP));
    }
    return parameters;
}

const ContentNode* Parameters::Find(std::string_view name) const
{
    const auto found = _values.find(name);
    return found != _values.end() ? &found->second : nullptr;
}

ContentNode Parameters::Substitute(const ContentNode& node, EUnknown unknown) const
{
    if (node.IsList()) {
        std::vector<ContentNode> items;
        for (const ContentNode& item : node.Items())
            items.push_back(Substitute(item, unknown));
        return node.WithItems(std::move(items));
    }
    if (node.IsMap()) {
        std::vector<ContentNode::Entry> entries;
        for (const auto& [key, value] : node.Entries())
            entries.emplace_back(key, Substitute(value, unknown));
        return node.WithEntries(std::move(entries));
    }
    return node && Text::Contains(node.Text(), '$') ? SubstituteText(node, unknown) : node;
}

std::string Parameters::WithKnownNames(std::string_view term) const
{
    std::string result;
    while (!term.empty()) {
        // A character that starts no name is a word of its own, so the loop always moves on.
        const std::string_view word = term.substr(0, std::max<size_t>(NameLength(term), 1));
        const ContentNode* value = Find(word);
        // The brackets hold the value together: with a width of -2, "(i-width)" becomes
        // "(i-(-2))". The value may itself be an unfinished term such as "$(i+1)", whose dollar
        // `Arithmetic` could not read.
        result += value ? fmt::format("({})", Text::Replace(value->Text(), "$", "")) : word;
        term.remove_prefix(word.size());
    }
    return result;
}

ContentNode Parameters::SubstituteText(const ContentNode& node, EUnknown unknown) const
{
    std::string result;
    std::string_view rest = node.Text();
    for (size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        const bool isBracket = rest.starts_with('(');
        const std::string_view term = rest.substr(0, isBracket ? BracketLength(rest, node) : NameLength(rest));
        rest.remove_prefix(term.size());

        std::string_view missing = isBracket ? term.substr(1, term.size() - 2) : term;
        if (const ContentNode* value = Find(missing)) {
            // The term and its dollar are the whole text, as in "$size" with 4 + 1 = 5 characters,
            // so the node itself is handed over and a list stays a list.
            if (term.size() + 1 == node.Text().size())
                return *value;
            result += *value ? value->Text() : "";
            continue;
        }
        if (isBracket) {
            Arithmetic arithmetic(term, *this, node);
            const double value = arithmetic.Comparison();
            missing = arithmetic.unknownName;
            if (missing.empty()) {
                // Twelve digits hide rounding errors: 0.1+0.2 gives 0.3.
                result += fmt::format("{:.12g}", value);
                continue;
            }
        }
        // Nothing is missing when neither a name nor a bracket follows the dollar: "$5" stays as
        // it is.
        if (!missing.empty() && unknown == EUnknown::FAIL)
            node.Fail(fmt::format("unknown parameter '{}'", missing));
        // With a width of 2 and no `i` yet, "$(i*width)" becomes "$(i*(2))", which a later pass
        // can finish without knowing the width.
        result.append("$").append(isBracket ? WithKnownNames(term) : term);
    }
    return node.WithText(result.append(rest));
}

} // namespace Platform
