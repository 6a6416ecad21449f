#pragma once

#include <string>
#include <string_view>

namespace BrellowEngine {

/// Assembles a URL from its parts. A part out of order throws `std::logic_error` and changes nothing.
class UrlBuilder {
public:
    enum class EPart { NULL_, SCHEME, AUTH, PATH, QUERY };

    UrlBuilder() = default;
    explicit UrlBuilder(std::string_view url) { SetUrl(url); }

    UrlBuilder& Reset();
    UrlBuilder& SetUrl(std::string_view url);
    UrlBuilder& AppendScheme(std::string_view scheme);
    /// An empty user and a negative port are left out.
    UrlBuilder& AppendAuthority(std::string_view host, std::string_view user = {}, int port = -1);
    UrlBuilder& AppendPath(std::string_view path);
    UrlBuilder& AppendQuery(std::string_view key, std::string_view value, bool doUrlEncode = true);

    const std::string& ToString() const { return _sb; }

    static std::string UrlEncode(std::string_view str);
    /// Throws `std::invalid_argument` when the last slash is the first or second character.
    static EPart GetLastPart(std::string_view url);

private:
    void RequireLastPart(std::initializer_list<EPart> allowed) const;

    std::string _sb;
    EPart _lastPart = EPart::NULL_;
};

} // namespace BrellowEngine
