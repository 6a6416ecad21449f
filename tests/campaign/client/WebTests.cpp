/*
 * Sends requests through OrbiqWeb to HTTP servers on loopback and checks the response, the log and
 * the requests that reached each server. The fixture's Send starts a request and steps the client
 * until its task is done, so a test reads as if the call were synchronous. Paths are given their
 * replies before a request goes out, and setting a path again replaces its reply. Several tests
 * repeat an exchange under both framework types, because that setting picks the transport and the
 * outcome must be the same. CreateUserAgent is tested apart, without a server.
 */
#include "campaign/client/web/OrbiqWeb.h"
#include "campaign/client/web/UserAgent.h"
#include "platform/net/HttpRequest.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

using ServerReply = LoopbackServer::Reply;

class Web : public ClientTest {
protected:
    Web() { LogCapture::AllowException("WebError"); }

    // Takes the request by value and moves that copy into the task, so a test can keep one request
    // and send it again and again.
    OrbiqWebResponse Send(OrbiqWebRequest request)
    {
        const auto task = OrbiqWeb::SendWebRequest(std::move(request));
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    // Puts the method before the body, so that one string shows what a redirect did to both:
    // "POST:{}" when the request was repeated whole, "GET:" when it became a GET and lost its
    // body.
    static ServerReply Echo(const LoopbackServer::Request& request)
    {
        return {.body = request.method + ":" + request.body};
    }
};

// Each row posts "{}" to /from. 301, 302 and 303 arrive at /to as a GET without a body, while 307
// repeats the POST with it. The other rows end with the redirect's own status and no data, either
// because the status is not followed or because its location is missing or has another scheme.
TEST_F(Web, EachRedirectStatusHasItsOwnRule)
{
    server.On("/to", Echo);
    const struct {
        int status;
        std::string location;
        int finalStatus;
        std::string ending, data;
    } cases[] = {
        {301, server.Url("/to"), 200, "OK", "GET:"},
        {302, "/to", 200, "OK", "GET:"},
        {303, "/to", 200, "OK", "GET:"},
        {307, "/to", 200, "OK", "POST:{}"},
        {304, "/to", 304, "Not Modified", ""},
        {308, "/to", 308, "Permanent Redirect", ""},
        {300, "/to", 300, " - Ambiguous redirect.", ""},
        {305, "/to", 305, "Use Proxy - Proxy not supported.", ""},
        {306, "/to", 306, "Invalid status code: 306", ""},
        {302, "", 302, "Found - Response header is missing Location.", ""},
        {302, "file:///etc/passwd", 302, "not http or https.", ""},
        {307, "content://campaign/parcel.png", 307, "not http or https.", ""},
    };
    for (const auto& [status, location, finalStatus, ending, data] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", status, location));
        // An empty location stands for a reply with the status alone, which the row expecting
        // "missing Location" needs.
        server.On("/from", location.empty() ? ServerReply{.status = status} : ServerReply::Redirect(status, location));
        const OrbiqWebResponse response = Send(OrbiqWebRequest::Post(server.Url("/from"), "{}"));
        EXPECT_EQ(response.StatusCode, finalStatus);
        EXPECT_THAT(response.StatusDescription, EndsWith(ending));
        EXPECT_EQ(response.Data, data);
    }

    // With a redirect limit of 0 even a 304 reports the limit, though it names no location. Under
    // the default limit the same status ended in plain "Not Modified" above.
    server.On("/from", ServerReply{.status = 304});
    EXPECT_EQ(Send(OrbiqWebRequest::Get(server.Url("/from"), 15, 0)).StatusDescription,
              "Not Modified - Redirect limit exceeded.");
}

// Following the 307 would repeat the POST body over plain HTTP, so the client stops and returns
// the 307 itself, without data. The 302 turns into a GET that carries no body, so it may go on to
// the plain server.
TEST_F(Web, ABodyNeverLeavesHttps)
{
    LoopbackServer secure(LoopbackServer::EScheme::HTTPS);
    Http::TrustCertificates(secure.Certificate());
    secure.On("/repost", ServerReply::Redirect(307, server.Url("/plain")));
    secure.On("/fetch", ServerReply::Redirect(302, server.Url("/plain")));
    server.On("/plain", Echo);

    for (const auto type : {OrbiqWebFrameworkType::Engine, OrbiqWebFrameworkType::Orbiq}) {
        OrbiqWeb::SetFrameworkType(type);
        const OrbiqWebResponse refused = Send(OrbiqWebRequest::Post(secure.Url("/repost"), "{}"));
        EXPECT_EQ(refused.StatusCode, 307);
        EXPECT_EQ(refused.Data, "");
    }
    // Must be checked before the next request, which does reach the plain server.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(Send(OrbiqWebRequest::Post(secure.Url("/fetch"), "{}")).Data, "GET:");
}

// What decides is the server a redirect leads to, not its status: even a 303, which would drop the
// body, is refused. The result is then a network error rather than the redirect's status.
TEST_F(Web, ARequestThatCarriesSecretsFollowsNoRedirectToAnotherServer)
{
    LoopbackServer stranger;
    server.On("/home", Echo);
    OrbiqWebRequest request = OrbiqWebRequest::Post(server.Url("/from"), R"({"key":"k"})");
    request.CarriesSecrets = true;

    for (const auto type : {OrbiqWebFrameworkType::Engine, OrbiqWebFrameworkType::Orbiq}) {
        OrbiqWeb::SetFrameworkType(type);
        for (const int status : {301, 302, 303, 307, 308}) {
            SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(type), status));
            server.On("/from", ServerReply::Redirect(status, stranger.Url("/home")));
            // ElementsAre below demands exactly one line, so the lines of the round before have to
            // go first.
            log.Clear();
            const OrbiqWebResponse refused = Send(request);
            EXPECT_TRUE(refused.IsNetworkError());
            EXPECT_EQ(refused.Data, "");
            EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Refused a redirect from " + request.Url)));
        }
        // A relative location stays on the same server, so the redirect is followed and the POST
        // arrives there with its whole body.
        server.On("/from", ServerReply::Redirect(307, "/home"));
        EXPECT_EQ(Send(request).Data, R"(POST:{"key":"k"})");
    }
    EXPECT_THAT(stranger.Requests(), IsEmpty());
}

// The refusal must not come ahead of a status's own rule: a 305 that names the stranger still ends
// in "Use Proxy - Proxy not supported.", as it does for a request without secrets.
TEST_F(Web, AStatusThatLeadsNowhereKeepsItsRuleThoughItNamesAnotherServer)
{
    // The campaign client follows redirects itself, and goes on from none of these: nothing could reach the stranger.
    LoopbackServer stranger;
    OrbiqWebRequest request = OrbiqWebRequest::Post(server.Url("/from"), R"({"key":"k"})");
    request.CarriesSecrets = true;
    const struct {
        int status;
        std::string ending;
    } cases[] = {
        {304, "Not Modified"},
        {300, " - Ambiguous redirect."},
        {305, "Use Proxy - Proxy not supported."},
        {306, "Invalid status code: 306"},
    };
    for (const auto& [status, ending] : cases) {
        SCOPED_TRACE(status);
        server.On("/from", ServerReply::Redirect(status, stranger.Url("/home")));
        log.Clear();
        const OrbiqWebResponse response = Send(request);
        EXPECT_EQ(response.StatusCode, status);
        EXPECT_THAT(response.StatusDescription, EndsWith(ending));
        EXPECT_THAT(log.Warnings(), IsEmpty());
    }
    EXPECT_THAT(stranger.Requests(), IsEmpty());
}

TEST_F(Web, EitherTransportDeliversTextAndErrorBodies)
{
    server.On("/echo", Echo);
    server.On("/gone", ServerReply{.status = 404, .body = "why"});
    // The byte E9 is "é" in ISO-8859-1 but no valid UTF-8 by itself, so getting "café" back proves
    // that the body was converted by the charset of its content type.
    server.On("/latin", ServerReply{.body = "caf\xE9", .contentType = "text/plain; charset=ISO-8859-1"});
    EXPECT_EQ(Send(OrbiqWebRequest::Get(server.Url("/latin"))).Data, "café");

    for (const auto type : {OrbiqWebFrameworkType::Engine, OrbiqWebFrameworkType::Orbiq}) {
        OrbiqWeb::SetFrameworkType(type);
        EXPECT_EQ(Send(OrbiqWebRequest::Post(server.Url("/echo"), "größe")).Data, "POST:größe");
        const OrbiqWebResponse gone = Send(OrbiqWebRequest::Get(server.Url("/gone")));
        // A 404 is an answer, not a failed connection, so its body has to stay readable.
        EXPECT_TRUE(gone.IsHttpError() && !gone.IsNetworkError());
        EXPECT_EQ(gone.Data, "why");
        // The last request is the GET just sent. It has no body, so it must not announce a content
        // type.
        EXPECT_FALSE(server.Requests().back().headers.contains("CONTENT-TYPE"));
    }

    // A value outside the enumeration gives a response of its own instead of a request. ToString
    // joins status, description and data with " - ", so the empty data leaves the text ending in a
    // separator.
    OrbiqWeb::SetFrameworkType(static_cast<OrbiqWebFrameworkType>(9));
    EXPECT_EQ(Send(OrbiqWebRequest::Get(server.Url())).ToString(),
              "0 - OrbiqWeb is missing framework. Set it via SetFrameworkType. - ");
}

// The reply opens a JSON array and never closes it, so the client's own size limit has to end the
// request. What had arrived by then is dropped, and the limit is logged once.
TEST_F(Web, AReplyWithoutEndIsANetworkError)
{
    server.On("/endless", ServerReply{.body = R"({"data": [)", .delivery = LoopbackServer::EDelivery::ENDLESS});
    const std::string limit = fmt::format("passed its limit of {} bytes", OrbiqWebRequest::MaxResponseBytes);
    for (const auto type : {OrbiqWebFrameworkType::Engine, OrbiqWebFrameworkType::Orbiq}) {
        OrbiqWeb::SetFrameworkType(type);
        log.Clear();
        const OrbiqWebResponse response = Send(OrbiqWebRequest::Post(server.Url("/endless"), "{}"));
        EXPECT_THAT(response.StatusDescription, HasSubstr(limit));
        EXPECT_EQ(response.Data.size(), 0u);
        EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr(limit)));
    }
    EXPECT_TRUE(Send(OrbiqWebRequest::Post(server.Url("/endless"), "{}")).IsNetworkError());
    // The server has only so much to send. Staying below that amount shows that the client hung up
    // instead of reading on.
    EXPECT_LT(server.EndlessBytesSent(), LoopbackServer::ENDLESS_BYTES);
}

// Dots and commas become underscores, brackets vanish and runs of spaces shrink to one: "  Slab
// 2,1 (Pro)" gives "Slab 2_1 Pro". A slash inside a word becomes a space, as in "a b", but the
// Android system's text is cut at its " / ". The first row names no platform and still gets the
// Linux form.
TEST(UserAgent, DescribesEachPlatformInCleanedWords)
{
    const std::tuple<DeviceDescription, std::string> cases[] = {
        {{.operatingSystem = "Android OS 9.1 / API-28", .model = "  Slab  2,1 (Pro)"},
         "(Linux; Android OS 9_1; Slab 2_1 Pro)"},
        {{.platform = "iOS", .operatingSystem = "OS 17.1", .model = "iPad7,5"},
         "(iPad; CPU OS 17_1 like Mac OS X; iPad7_5)"},
        {{.platform = "macOS", .operatingSystem = "a/b", .model = "m"}, "(Macintosh; a b; m)"},
        {{.platform = "Linux", .operatingSystem = "o", .model = "m", .type = "Desktop"},
         "(Linux; o; m) VelmorPlayer/1.0.0 Desktop"},
    };
    for (const auto& [device, text] : cases)
        EXPECT_THAT(CreateUserAgent(device), HasSubstr(text));
}

} // namespace
} // namespace VantrixOrbiqSDK
