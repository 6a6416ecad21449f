/*
 * Builds a URL as a string while remembering which part was added last. Each append first checks
 * that part against the ones it may follow, then adds its text and records itself, so a chain runs
 * from scheme through authority and path to query. `SetUrl` works the last part out from an
 * existing text, so that appending can go on from there.
 */
#include "engine/lifecycle/web/UrlBuilder.h"

#include "platform/base/Enum.h"
#include "platform/net/Url.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace BrellowEngine {

UrlBuilder& UrlBuilder::Reset()
{
    _sb.clear();
    _lastPart = EPart::NULL_;
    return *this;
}

UrlBuilder& UrlBuilder::SetUrl(std::string_view url)
{
    // Worked out before the text is stored, so a URL that makes it throw leaves the builder
    // unchanged.
    _lastPart = GetLastPart(url);
    _sb = url;
    return *this;
}

UrlBuilder& UrlBuilder::AppendScheme(std::string_view scheme)
{
    RequireLastPart({EPart::NULL_});
    _sb += fmt::format("{}:", scheme);
    _lastPart = EPart::SCHEME;
    return *this;
}

UrlBuilder& UrlBuilder::AppendAuthority(std::string_view host, std::string_view user, int port)
{
    RequireLastPart({EPart::SCHEME});
    _sb += "//";
    if (!user.empty())
        _sb += fmt::format("{}@", user);
    _sb += host;
    // Port 0 is written out as ":0"; only negative ports are skipped.
    if (port >= 0)
        _sb += fmt::format(":{}", port);
    _lastPart = EPart::AUTH;
    return *this;
}

UrlBuilder& UrlBuilder::AppendPath(std::string_view path)
{
    RequireLastPart({EPart::SCHEME, EPart::AUTH, EPart::PATH});
    if (path.empty())
        throw std::invalid_argument("The path must not be empty");
    // Paths can be added piece by piece: "/a" and then "b" give "/a/b". The text is not escaped.
    if (!path.starts_with('/'))
        _sb += '/';
    _sb += path;
    _lastPart = EPart::PATH;
    return *this;
}

UrlBuilder& UrlBuilder::AppendQuery(std::string_view key, std::string_view value, bool doUrlEncode)
{
    RequireLastPart({EPart::PATH, EPart::QUERY});
    // The first pair opens the query and later ones join it: after "/s", x=1 and y=2 give
    // "/s?x=1&y=2". A path is required first, so a query cannot directly follow the authority.
    _sb += _lastPart == EPart::PATH ? '?' : '&';
    _sb += doUrlEncode ? UrlEncode(key) + '=' + UrlEncode(value) : fmt::format("{}={}", key, value);
    _lastPart = EPart::QUERY;
    return *this;
}

std::string UrlBuilder::UrlEncode(std::string_view str)
{
    return Platform::Url::Escape(str);
}

UrlBuilder::EPart UrlBuilder::GetLastPart(std::string_view url)
{
    if (url.find('?') != url.npos)
        return EPart::QUERY;

    const size_t slash = url.rfind('/');
    if (slash == url.npos)
        return url.find(':') == url.npos ? EPart::NULL_ : EPart::SCHEME;
    if (slash < 2)
        throw std::invalid_argument(fmt::format("Invalid slash placement: {}", slash));
    return url[slash - 1] == '/' ? EPart::AUTH : EPart::PATH;
}

void UrlBuilder::RequireLastPart(std::initializer_list<EPart> allowed) const
{
    if (std::ranges::find(allowed, _lastPart) == allowed.end())
        throw std::logic_error(fmt::format("Invalid call. _lastPart = {}", Platform::EnumName(_lastPart)));
}

} // namespace BrellowEngine
