/*
 * Carries a request from its creation to its outcome. A well-formed web address goes to one shared
 * libcurl multi handle as the transfer is made; anything else waits for its first Update, which
 * reads or fails it. Http::Poll drives both: it serves the sockets first, whose callbacks gather
 * status, headers and body, and then updates the transfers in flight. A callback that must stop an
 * exchange notes why in `_stop`, and OnExchangeEnded turns that into the failure. Success and
 * failure alike end in Detach, which takes the transfer out of the shared client.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/base/Text.h"
#include "platform/content/ContentPack.h"

#include <algorithm>
#include <chrono>

namespace Platform {
namespace {

constexpr int StatusOk = 200;
constexpr int FirstRedirectStatus = 300;
constexpr int FirstErrorStatus = 400;

/// The statuses that send a request on to their Location. A caller that follows redirects goes on from these alone:
/// 300 only offers a choice, 304 answers, and 305 and 306 are no longer used.
constexpr int OnwardStatuses[] = {301, 302, 303, 307, 308};

struct Client {
    /// Made for the first exchange. It keeps connections open for later ones.
    CURLM* connections = nullptr;
    // Not owned. The constructor adds a transfer and Detach, which the destructor calls too, takes
    // it out, so no pointer outlives its transfer.
    std::vector<HttpTransfer*> inFlight;
    // Empty leaves libcurl with its default authorities.
    std::filesystem::path trustedCertificates;
};

// Never destroyed, as a request may be held by an object with static storage.
Client& client()
{
    static Client& instance = *new Client;
    return instance;
}

// A line break in a header or method would start a new line of the request, and a null byte would
// cut the text short where it is passed on as a C string.
bool IsOneLine(std::string_view text)
{
    // The length is given because the set holds a null character, at which a plain literal would
    // end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

void ServeSockets()
{
    // Both calls demand a counter; its value is not used.
    int count = 0;
    curl_multi_perform(client().connections, &count);
    // Ending an exchange removes its handle from the multi handle, which invalidates the message.
    // It is therefore not touched after OnExchangeEnded, which gets the result by value, and the
    // next one is asked for anew.
    while (const CURLMsg* message = curl_multi_info_read(client().connections, &count)) {
        void* transfer = nullptr;
        // The pointer that Send stored, which leads from libcurl's handle back to the transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            static_cast<HttpTransfer*>(transfer)->OnExchangeEnded(message->data.result);
    }
}

} // namespace

HttpTransfer::HttpTransfer(HttpOptions options) : _options(std::move(options)), _startTime(Clock::RunningTime())
{
    // A malformed or local address is neither refused nor read here: Update does that, so no
    // request is done before its constructor returns.
    if (Url::IsWeb(_options.url) && IsWellFormed())
        Send();
    // Comes after Send, which may throw: a transfer that was never fully made must not stay in the
    // list.
    client().inFlight.push_back(this);
}

float HttpTransfer::Progress() const
{
    // Without a handle the transfer is either over, even by failure, or a local one that still
    // waits for Update.
    if (!_curl)
        return _outcome.isDone ? 1 : 0;
    curl_off_t received = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(_curl.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(_curl.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);

    // With an unknown total, 1 MiB is assumed to be still to come. After 1 MiB the progress is
    // 1/2, after 3 MiB it is 3/4: it keeps growing without jumping back. It also keeps the divisor
    // above zero before the first byte.
    constexpr curl_off_t GuessedRest = 1 << 20;
    return Math::Clamp01(static_cast<float>(received) / static_cast<float>(total > 0 ? total : received + GuessedRest));
}

void HttpTransfer::Fail(EHttpFailure failure, std::string error)
{
    // The first ending stands: a later failure changes neither the outcome nor its error.
    if (_outcome.isDone)
        return;
    _outcome.failure = failure;
    _outcome.error = std::move(error);
    // An error page may be of use to the caller, so it stays. With any other failure the body may
    // be only a part, and is dropped.
    if (failure != EHttpFailure::STATUS)
        _outcome.body = {};
    Detach();
}

void HttpTransfer::Update()
{
    // Asked first, because a malformed web address has no handle either and would otherwise be
    // taken for a local one. The time-out concerns exchanges with a server alone: with a limit of
    // 5 seconds and a start at 10, the first update at 15 or later fails the request.
    if (!IsWellFormed())
        Fail(EHttpFailure::NETWORK, "Malformed request");
    else if (!_curl)
        ReadLocal();
    else if (_options.timeoutSeconds > 0 && Clock::RunningTime() - _startTime >= _options.timeoutSeconds)
        Fail(EHttpFailure::TIMEOUT, "Request timeout");
}

void HttpTransfer::OnExchangeEnded(CURLcode result)
{
    // The stops come before the result. A callback that refuses its bytes makes libcurl report a
    // mere write error, which would hide the real reason.
    if (_stop == EStop::TOO_LARGE)
        return FailTooLarge();
    if (_stop == EStop::OUT_OF_MEMORY)
        return Fail(EHttpFailure::NETWORK, "Out of memory for the response");
    if (_stop == EStop::FOREIGN_REDIRECT)
        return FailForeignRedirect();
    // libcurl's own text may quote the host or the address, which a server chose.
    if (result != CURLE_OK)
        return Fail(EHttpFailure::NETWORK,
                    _errorText[0] ? Log::Outside(_errorText, CURL_ERROR_SIZE) : curl_easy_strerror(result));
    // A status of 404 with its reason gives "HTTP 404 Not Found". Without a reason, Trim removes
    // the space left at the end.
    if (_options.failOnErrorStatus && _outcome.status >= FirstErrorStatus)
        return Fail(EHttpFailure::STATUS,
                    Text::Trim(fmt::format("HTTP {} {}", _outcome.status, Log::Outside(_outcome.reason))));

    // The text belongs to the handle, so it must be copied before Detach frees that. It is null
    // when the response leads nowhere further.
    const char* redirectUrl = nullptr;
    curl_easy_getinfo(_curl.get(), CURLINFO_REDIRECT_URL, &redirectUrl);
    _outcome.redirectUrl = redirectUrl ? redirectUrl : "";
    Detach();
}

// Keeps the texts that reach libcurl as C strings whole. The body is left out, as it is sent by
// its size and may hold any byte.
bool HttpTransfer::IsWellFormed() const
{
    return IsOneLine(_options.url) && IsOneLine(_options.method) &&
           std::ranges::all_of(_options.headers,
                               [](const auto& header) { return IsOneLine(header.first) && IsOneLine(header.second); });
}

void HttpTransfer::Send()
{
    if (!client().connections) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client().connections = curl_multi_init();
    }
    _curl.reset(curl_easy_init());
    CURL* curl = _curl.get();
    if (!curl || !client().connections)
        throw std::runtime_error("libcurl could not be started");

    // SchemeOf answers in lower case, so an address that begins with "HTTPS:" counts as well.
    const bool mustStaySecure = _options.body && Url::SchemeOf(_options.url) == "https";
    curl_easy_setopt(curl, CURLOPT_URL, _options.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, mustStaySecure ? "https" : "http,https");
    // curl_easy_setopt takes variable arguments and reads a long here, so a bool or an int must be
    // widened explicitly.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, long{_options.followRedirects});
    // To libcurl -1 means no limit, so a negative number is raised to 0, which allows no redirect.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long{std::max(_options.maxRedirects, 0)});
    // libcurl unpacks the reply before it calls OnBodyBytes, so `maxBodyBytes` is held against the
    // unpacked size.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Velmor");
    if (!client().trustedCertificates.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, client().trustedCertificates.c_str());
    SetMethodAndBody();
    SetHeaders();

    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, _errorText);
    // The headers of a proxy's reply to CONNECT would otherwise reach TakeHeaderLine and pass for
    // the server's response.
    curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeaderBytes);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBodyBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // This only queues the exchange; ServeSockets moves it on.
    curl_multi_add_handle(client().connections, curl);
}

void HttpTransfer::SetMethodAndBody()
{
    // A POST without a body still sends an empty one. With no fields set, libcurl would try to
    // read the body from its read callback.
    const bool sendsBody = _options.body || _options.method == "POST";
    if (sendsBody) {
        // With the size given, a body may contain null bytes.
        curl_easy_setopt(_curl.get(), CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(_options.body ? _options.body->size() : 0));
        // libcurl keeps this pointer without copying, so `_options.body` must stay unchanged until
        // the exchange ends.
        curl_easy_setopt(_curl.get(), CURLOPT_POSTFIELDS, _options.body ? _options.body->data() : "");
    }
    // A method that is named outright would survive a redirect that turns a POST into a GET.
    if (_options.method == "HEAD")
        curl_easy_setopt(_curl.get(), CURLOPT_NOBODY, 1L);
    else if (_options.method != (sendsBody ? "POST" : "GET"))
        curl_easy_setopt(_curl.get(), CURLOPT_CUSTOMREQUEST, _options.method.c_str());
}

void HttpTransfer::SetHeaders()
{
    curl_slist* lines = nullptr;
    // "Name;" is libcurl's notation for a header with an empty value; "Name:" with nothing after
    // it would remove the header instead.
    for (const auto& [name, value] : _options.headers)
        lines = curl_slist_append(lines, (value.empty() ? name + ";" : name + ": " + value).c_str());
    // libcurl does not copy the list, so the transfer owns it for as long as the handle may use
    // it.
    _headerLines.reset(lines);
    curl_easy_setopt(_curl.get(), CURLOPT_HTTPHEADER, lines);
}

// Each path through here ends the transfer, so a local request is over after its first Update.
void HttpTransfer::ReadLocal()
{
    const std::string scheme = Url::SchemeOf(_options.url);
    const bool isAllowed = scheme == "content" || (scheme == "file" && _options.allowFiles);
    if (!isAllowed || _options.url.compare(scheme.size(), 3, "://") != 0)
        return Fail(EHttpFailure::NETWORK, "Unsupported address");

    const std::string path = _options.url.substr(scheme.size() + 3);
    const size_t limit = _options.maxBodyBytes;
    Files::Reading file = scheme == "content" ? ContentPack::Read(path, limit) : Files::TryRead(path, limit);
    if (file.isTooLarge)
        return FailTooLarge();
    if (!file.bytes)
        return Fail(EHttpFailure::NETWORK, "Cannot read " + Log::Outside(path));
    _outcome.status = StatusOk;
    _outcome.body = std::move(*file.bytes);
    Detach();
}

void HttpTransfer::TakeHeaderLine(std::string_view line)
{
    // Each response of a chain of redirects starts anew, with "HTTP/1.1 302 Found".
    if (line.starts_with("HTTP/")) {
        // "HTTP/1.1 404 Not Found" leaves "404 Not Found", which gives the status 404 and the
        // reason "Not Found". In a line without a space, find returns npos, at which substr would
        // throw; the minimum makes the rest empty and the status 0.
        const std::string rest = Text::Trim(line.substr(std::min(line.find(' '), line.size())));
        _outcome.status = Text::ParseInt(rest.substr(0, 3)).value_or(0);
        _outcome.reason = Text::Trim(Text::TrimStart(rest, "0123456789"));
        _outcome.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != line.npos) {
        // A new name starts with an empty value and gets no comma. Two lines with the values "a"
        // and "b" become "a, b".
        std::string& value = _outcome.headers[Text::ToUpper(line.substr(0, colon))];
        value += (value.empty() ? "" : ", ") + Text::Trim(line.substr(colon + 1));
    } else if (Text::Trim(line).empty() && LeadsSecretsAway()) {
        // The blank line ends the headers, so status and Location are both known, and libcurl has
        // not yet followed the redirect. OnHeaderBytes sees the stop and ends the exchange in
        // time.
        _stop = EStop::FOREIGN_REDIRECT;
    }
}

bool HttpTransfer::LeadsSecretsAway()
{
    const std::string* location = _outcome.headers.Find("LOCATION");
    // libcurl goes to the Location of any 3xx, where a caller that follows redirects itself would not.
    const bool isRedirect = _options.followRedirects
                                ? _outcome.status >= FirstRedirectStatus && _outcome.status < FirstErrorStatus
                                : std::ranges::find(OnwardStatuses, _outcome.status) != std::end(OnwardStatuses);
    if (!_options.carriesSecrets || !isRedirect || !location)
        return false;
    // Every hop so far has kept to the origin, so the first address stands for the current one.
    std::string target = Url::Resolve(_options.url, *location);
    // A Location of "/login" resolves to the same origin and may go on; one that changes only
    // https to http does not. If either origin cannot be determined, the redirect is refused.
    const std::string home = Url::OriginOf(_options.url);
    if (!home.empty() && Url::OriginOf(target) == home)
        return false;
    // Kept for the error text and the caller.
    _outcome.redirectUrl = std::move(target);
    return true;
}

bool HttpTransfer::TakeBodyBytes(std::string_view bytes) noexcept
{
    // The body never exceeds the limit, so the subtraction cannot wrap, as a sum of the two sizes
    // could. With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused.
    if (bytes.size() > _options.maxBodyBytes - _outcome.body.size()) {
        _stop = EStop::TOO_LARGE;
        return false;
    }
    try {
        _outcome.body.append(bytes);
        return true;
    } catch (...) {
        _stop = EStop::OUT_OF_MEMORY;
        return false;
    }
}

void HttpTransfer::FailTooLarge()
{
    std::string error = fmt::format("The response from {} passed its limit of {} bytes", Log::Outside(_options.url),
                                    _options.maxBodyBytes);
    // Must precede Fail: the text is moved away there.
    LogMisbehaviour(error);
    Fail(EHttpFailure::TOO_LARGE, std::move(error));
}

void HttpTransfer::FailForeignRedirect()
{
    std::string error = fmt::format("Refused a redirect from {} to '{}', another server: the request carries secrets",
                                    Log::Outside(_options.url), Log::Outside(_outcome.redirectUrl));
    LogMisbehaviour(error);
    // The redirect is no answer: a caller sees none, as when the server could not be reached.
    _outcome.status = 0;
    _outcome.reason.clear();
    Fail(EHttpFailure::FOREIGN_REDIRECT, std::move(error));
}

void HttpTransfer::LogMisbehaviour(std::string_view error)
{
    if (!_options.logsMisbehaviour)
        return;
    Log::Warning(error);
    // Set only once the warning has been written, so that a caller who turned the log off knows to
    // report the failure itself.
    _outcome.isFailureLogged = true;
}

void HttpTransfer::Detach()
{
    // libcurl wants a handle taken out of the multi handle before it is cleaned up. For an
    // exchange still under way this is what aborts it.
    if (_curl)
        curl_multi_remove_handle(client().connections, _curl.get());
    _curl.reset();
    _outcome.isDone = true;
    // Finds nothing when the transfer was detached before, so the destructor may repeat the call.
    std::erase(client().inFlight, this);
}

// A count other than the one given stops the exchange.
size_t HttpTransfer::OnHeaderBytes(char* bytes, size_t, size_t count, void* transfer) noexcept
{
    auto& self = *static_cast<HttpTransfer*>(transfer);
    try {
        // libcurl hands over one complete header line per call, with its line break, which is why
        // TakeHeaderLine trims.
        self.TakeHeaderLine({bytes, count});
        return self._stop == EStop::NONE ? count : 0;
    } catch (...) {
        // An exception must not pass through libcurl, which is C code. Whatever was thrown is
        // reported as lack of memory.
        self._stop = EStop::OUT_OF_MEMORY;
        return 0;
    }
}

size_t HttpTransfer::OnBodyBytes(char* bytes, size_t, size_t count, void* transfer) noexcept
{
    return static_cast<HttpTransfer*>(transfer)->TakeBodyBytes({bytes, count}) ? count : 0;
}

void Http::Poll()
{
    if (!IsAnyInFlight())
        return;
    // Null as long as only local requests have been made.
    if (client().connections)
        ServeSockets();
    // Goes through a copy, since an Update that ends its transfer erases it from the list.
    for (HttpTransfer* transfer : std::vector(client().inFlight))
        transfer->Update();
}

bool Http::IsAnyInFlight()
{
    return !client().inFlight.empty();
}

void Http::WaitWhileInFlight(double seconds)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<double>(seconds);
    // Polls at least once, even when no time is given.
    for (Poll(); IsAnyInFlight() && steady_clock::now() < deadline; Poll()) {
        const double left = duration<double, std::milli>(deadline - steady_clock::now()).count();
        // Sleeps until a socket stirs or the time is up. What is left in flight after a Poll is an
        // exchange with a server, as local requests end in their first Update, so `connections` is
        // set. Rounding up avoids spinning through the last fraction of a millisecond, and the
        // maximum covers a deadline that has just passed.
        curl_multi_poll(client().connections, nullptr, 0, std::max(Math::CeilToInt(left), 0), nullptr);
    }
}

void Http::TrustCertificates(const std::filesystem::path& file)
{
    client().trustedCertificates = file;
}

} // namespace Platform
