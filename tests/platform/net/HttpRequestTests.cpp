/*
 * Sends HTTP requests to a server that runs inside the test and checks what they report at their
 * end: body, headers, status and kind of failure. Most tests script a reply per path with On, send
 * their options through Fetch, and read the finished request or the list of requests the server
 * received. Waiting means stepping the world until a condition holds. The server's list grows over
 * a whole test, so its indices count from the test's first request.
 */
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Task.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

using namespace Platform;
using Reply = LoopbackServer::Reply;
using EDelivery = LoopbackServer::EDelivery;

namespace {

class HttpTest : public WorldTest {
protected:
    // Even a request that is bound to fail must not be done right after its construction; its end
    // shows only through stepping. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    HttpRequest Fetch(HttpOptions options)
    {
        HttpRequest request(std::move(options));
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return request;
    }

    LoopbackServer server;
};

// The URL is taken by value so that the coroutine's frame owns it. A reference to the caller's
// temporary would dangle once the coroutine suspends.
Task<std::string> Download(std::string url)
{
    HttpRequest request({.url = url});
    co_await request;
    co_return request.Body();
}

} // namespace

TEST_F(HttpTest, ATaskAwaitsAGzippedBody)
{
    const std::string body(300'000, 'w');
    // The two names differ only in case, so they count as one header whose values are joined in
    // the order sent.
    server.On("/", Reply{.body = body, .headers = {{"x-tide", "high"}, {"X-Tide", "low"}}});
    const Task<std::string> download = Download(server.Url("/"));
    ASSERT_TRUE(StepUntil([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Result(), body);

    const HttpRequest request = Fetch({.url = server.Url("/")});
    // The header still names the packing, although the body has already been unpacked.
    EXPECT_EQ(request.Header("content-encoding"), "gzip");
    EXPECT_EQ(request.Headers().at("X-TIDE"), "high, low");
    EXPECT_EQ(request.Progress(), 1);
}

TEST_F(HttpTest, SendsFormsRawBodiesAndHeaders)
{
    // The explicit length keeps the zero byte; without it the string would end after "a".
    const std::string bytes("a\0b", 3);
    HttpOptions raw = HttpOptions::Post(server.Url("/"), bytes, "application/json");
    raw.headers["X-Key"] = "1";
    Fetch(raw);
    Fetch(HttpOptions::PostForm(server.Url("/"), {{"a b", "é&="}, {"c", ""}}));
    // A line break inside a value would end this header and begin another. The request has to fail
    // before it reaches the server, which is why the count below stays at two.
    raw.headers["X-Key"] = "1\r\nX-Smuggled: 2";
    EXPECT_EQ(Fetch(raw).Failure(), EHttpFailure::NETWORK);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, bytes);
    EXPECT_EQ(requests[0].headers.at("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(requests[0].headers.at("X-KEY"), "1");
    // The space becomes %20, é its two UTF-8 bytes, and & and = are escaped so that they cannot
    // pass for separators. An empty value keeps its "c=".
    EXPECT_EQ(requests[1].body, "a%20b=%C3%A9%26%3D&c=");
    // Unescaping also turns + into a space and leaves the incomplete %4 as it is.
    EXPECT_EQ(Url::Unescape(requests[1].body + "+%4"), "a b=é&=&c= %4");
}

TEST_F(HttpTest, AnErrorStatusFailsOnlyWhenAskedTo)
{
    server.On("/", Reply{.status = 404, .body = "gone"});
    const HttpRequest strict = Fetch({.url = server.Url("/")});
    EXPECT_EQ(strict.Failure(), EHttpFailure::STATUS);
    EXPECT_EQ(strict.Error(), "HTTP 404 Not Found");
    // A failure by status keeps the body, unlike the cut, stalled and oversized replies further
    // down.
    EXPECT_EQ(strict.Body(), "gone");
    EXPECT_TRUE(Fetch({.url = server.Url("/"), .failOnErrorStatus = false}).Succeeded());
}

TEST_F(HttpTest, FollowsRedirectsUpToALimitOrLeavesThem)
{
    // A 307 repeats the method and body, while a 302 turns a POST into a GET. The server therefore
    // sees POST /a, POST /b with "data", then GET /c.
    server.On("/a", Reply::Redirect(307, "/b"));
    server.On("/b", Reply::Redirect(302, "/c"));
    server.On("/c", Reply{.body = "here"});

    const HttpRequest followed = Fetch(HttpOptions::Post(server.Url("/a"), "data", "text/plain"));
    EXPECT_EQ(followed.Body(), "here");
    // Headers come from the last reply alone, so no Location is left over from the hops.
    EXPECT_EQ(followed.Header("Location"), std::nullopt);
    EXPECT_EQ(server.Requests().at(1).body, "data");
    EXPECT_EQ(server.Requests().at(2).method, "GET");

    // Reaching /c takes two redirects, one more than allowed here.
    EXPECT_TRUE(Fetch({.url = server.Url("/a"), .maxRedirects = 1}).Failed());
    const HttpRequest left = Fetch({.url = server.Url("/a"), .followRedirects = false});
    EXPECT_EQ(left.Status(), 307);
    // The relative "/b" is reported as a full URL.
    EXPECT_EQ(left.RedirectUrl(), server.Url("/b"));
}

TEST_F(HttpTest, ARequestThatCarriesSecretsKeepsToItsOrigin)
{
    LoopbackServer stranger;
    stranger.OnAny([](const auto&) { return Reply{.body = "stranger"}; });
    server.On("/here", Reply{.body = "here"});
    const std::string authority = server.Url().substr(server.Url().find("//") + 2);
    const std::string strangerAuthority = stranger.Url().substr(stranger.Url().find("//") + 2);
    // Four ways to leave the origin: a full URL, one without a scheme, one that puts the home
    // address before the @ where it is only user information, and the same address under another
    // scheme.
    const std::string elsewhere[] = {
        stranger.Url("/here"),
        "//" + strangerAuthority + "/here",
        "http://" + authority + "@" + strangerAuthority + "/here",
        "https://" + authority + "/here",
    };
    const std::string home[] = {"/here", "here", server.Url("/here"), "HTTP://" + authority + "/here"};
    // A 307 is used because following it would send the body again. The log is cleared last, so
    // the checks see only the lines of this one request.
    const auto post = [&](std::string location, bool follows) {
        server.On("/", Reply::Redirect(307, std::move(location)));
        HttpOptions options = HttpOptions::Post(server.Url("/"), "key=secret", "text/plain");
        options.followRedirects = follows;
        options.carriesSecrets = true;
        log.Clear();
        return Fetch(options);
    };

    for (const std::string& location : elsewhere) {
        for (const bool follows : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", location, follows));
            const HttpRequest refused = post(location, follows);
            EXPECT_EQ(refused.Failure(), EHttpFailure::FOREIGN_REDIRECT);
            EXPECT_TRUE(refused.IsFailureLogged());
            // Refusal holds even when redirects are not followed: the caller gets no status at
            // all, not the 307.
            EXPECT_EQ(refused.Status(), 0);
            EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr(
                                            fmt::format("Refused a redirect from {} to '", server.Url("/")))));
            EXPECT_EQ(log.Lines().size(), 1u);
        }
    }
    EXPECT_THAT(stranger.Requests(), testing::IsEmpty());

    for (const std::string& location : home) {
        SCOPED_TRACE(location);
        EXPECT_EQ(post(location, true).Body(), "here");
        EXPECT_EQ(server.Requests().back().body, "key=secret");
        EXPECT_EQ(post(location, false).Status(), 307);
    }
    // Without carriesSecrets the same redirect to another origin is followed.
    server.On("/", Reply::Redirect(307, stranger.Url("/here")));
    EXPECT_EQ(Fetch({.url = server.Url("/")}).Body(), "stranger");
}

TEST_F(HttpTest, AStallShowsItsProgressAndTimesOutInRunningTime)
{
    server.On("/", Reply{.body = std::string(1000, 'x'), .contentType = "image/png", .delivery = EDelivery::STALL});
    const HttpRequest request({.url = server.Url("/"), .timeoutSeconds = 60});
    // The stalled reply stops halfway, at 500 of its 1000 bytes, and 0.5 is exact in a float.
    ASSERT_TRUE(StepUntil([&] { return request.Progress() == 0.5f; }));

    // An hour away is far more than the 60 seconds allowed, yet it must not count; the 60 seconds
    // of the frame begun below do.
    Away(3600);
    Step();
    EXPECT_FALSE(request.IsDone());

    Clock::BeginFrame(60);
    Step();
    EXPECT_EQ(request.Failure(), EHttpFailure::TIMEOUT);
    EXPECT_EQ(request.Body(), "");
}

TEST_F(HttpTest, ACutBodyOrARefusedConnectionIsNoSuccess)
{
    server.On("/", Reply{.body = std::string(1000, 'x'), .contentType = "image/png", .delivery = EDelivery::CUT});
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // when the request is sent.
    const std::string closedPort = LoopbackServer().Url("/");
    for (const std::string& url : {server.Url("/"), closedPort}) {
        const HttpRequest request = Fetch({.url = url});
        EXPECT_EQ(request.Failure(), EHttpFailure::NETWORK);
        EXPECT_NE(request.Error(), "");
        EXPECT_EQ(request.Body(), "");
    }
}

TEST_F(HttpTest, EndsWhenAbortedOrDestroyed)
{
    server.On("/", Reply{.delivery = EDelivery::SILENCE});
    HttpRequest aborted({.url = server.Url("/")});
    {
        const HttpRequest dropped({.url = server.Url("/")});
        // Both requests must have reached the server first, so that the end of this scope destroys
        // one that is truly in flight.
        ASSERT_TRUE(StepUntil([&] { return server.Requests().size() == 2; }));
    }
    aborted.Abort();
    // Aborting takes effect at once, without a step.
    EXPECT_EQ(aborted.Failure(), EHttpFailure::ABORTED);
    EXPECT_FALSE(Http::IsAnyInFlight());
}

TEST_F(HttpTest, TalksOnlyToTrustedServersAndKeepsBodiesOnTls)
{
    LoopbackServer secure(LoopbackServer::EScheme::HTTPS);
    secure.On("/", Reply{.body = "private"});
    // Following this 307 would repeat the POST body over plain HTTP.
    secure.On("/down", Reply::Redirect(307, server.Url("/")));
    // This has to come before the certificate is trusted, since it expects the connection to fail.
    EXPECT_EQ(Fetch({.url = secure.Url("/")}).Failure(), EHttpFailure::NETWORK);

    Http::TrustCertificates(secure.Certificate());
    EXPECT_EQ(Fetch({.url = secure.Url("/")}).Body(), "private");
    EXPECT_TRUE(Fetch(HttpOptions::Post(secure.Url("/down"), "secret", "text/plain")).Failed());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ReadsLocalFilesOnlyWhenAllowed)
{
    // The name really contains "%20". Unescaping the path would look for "a b.txt" and miss the
    // file.
    const std::string file = Files::DataFolder() / "a%20b.txt";
    Files::Write(file, "local");
    ContentPack::Provide("poster.txt", "packed");
    server.On("/", Reply::Redirect(302, "file://" + file));

    EXPECT_EQ(Fetch({.url = "file://" + file, .allowFiles = true}).Body(), "local");
    EXPECT_EQ(Fetch({.url = "content://poster.txt"}).Body(), "packed");
    for (const std::string& url : {"file://" + file, "FILE://" + file, "content://" + file, file, std::string()})
        EXPECT_TRUE(Fetch({.url = url}).Failed()) << url;
    // Leave to read files covers the URL that was asked for, not one that a redirect leads to.
    EXPECT_TRUE(Fetch({.url = server.Url("/"), .allowFiles = true}).Failed());
}

TEST_F(HttpTest, AnAddressThatCannotBeReadIsQuotedInItsErrorCutAndEscaped)
{
    // Characters that reorder or hide text are written as escapes, and a backslash is doubled so
    // that it cannot be mistaken for one. The long path is cut after 160 characters; its 3004
    // bytes are 3000 letters, three for U+202E and one for the tab.
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {"a\u202Eb\u2066c\u200Bd\te\\f", "Cannot read a\\u202Eb\\u2066c\\u200Bd\\te\\\\f"},
        {std::string(3000, 'p') + "\u202E\t", "Cannot read " + std::string(160, 'p') + "... (3004 bytes in all)"},
    };
    for (const auto& [path, error] : cases)
        EXPECT_EQ(Fetch({.url = "content://" + path}).Error(), error);
}

TEST_F(HttpTest, ABodyPastItsLimitStopsThereAndFailsWithOneLine)
{
    constexpr size_t Limit = HttpOptions::DEFAULT_MAX_BODY_BYTES;
    const std::string tooLarge(Limit + 1, 'x');
    server.On("/endless", Reply{.body = "tide ", .delivery = EDelivery::ENDLESS});
    // The zeros pack to far less than the limit and unpack to sixteen times it, so the limit has
    // to count unpacked bytes.
    server.On("/unpacks", Reply{.body = LoopbackServer::Gzip(std::string(16 * Limit, '\0')),
                                .contentType = "application/octet-stream",
                                .headers = {{"Content-Encoding", "gzip"}}});
    server.On("/whole", Reply{.body = tooLarge, .contentType = "application/octet-stream"});
    const std::string file = Files::DataFolder() / "large.bin";
    Files::Write(file, tooLarge);
    ContentPack::Provide("large.bin", tooLarge);

    const HttpOptions cases[] = {
        {.url = server.Url("/endless")},
        {.url = server.Url("/unpacks")},
        {.url = server.Url("/whole"), .failOnErrorStatus = false},
        {.url = "file://" + file, .allowFiles = true},
        {.url = "content://large.bin"},
    };
    for (const HttpOptions& options : cases) {
        SCOPED_TRACE(options.url);
        log.Clear();
        const HttpRequest request = Fetch(options);
        EXPECT_EQ(request.Failure(), EHttpFailure::TOO_LARGE);
        EXPECT_EQ(request.Body().size(), 0u);
        EXPECT_EQ(log.Count(fmt::format("{} passed its limit of {} bytes", options.url, Limit)), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // Sending less than the full amount shows that the transfer was stopped and not merely judged
    // at its end.
    EXPECT_LT(server.EndlessBytesSent(), LoopbackServer::ENDLESS_BYTES);

    // At its limit, a body is whole.
    for (HttpOptions options : std::span(cases).last(3)) {
        // These three bodies are each one byte over the default, so raising the limit by one lets
        // them through whole.
        options.maxBodyBytes = tooLarge.size();
        EXPECT_EQ(Fetch(options).Body().size(), tooLarge.size()) << options.url;
    }
}
