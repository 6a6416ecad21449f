/*
 * Checks the order in which a queue sends web requests and reports their results, and how a URL is
 * put together and taken apart. Request merely notes that it was sent, so a test decides when a
 * result arrives by raising its event. Waiting requests are sent from Update, which the tests call
 * by hand in place of a frame loop.
 */
#include "engine/lifecycle/web/UrlBuilder.h"
#include "engine/lifecycle/web/WebRequestQueue.h"
#include "tests/support/LogCapture.h"

using namespace BrellowEngine;

namespace {

struct Request : IWebRequest {
    void Send() override { isSent = true; }
    bool isSent = false;
};

class WebRequestQueueTest : public testing::Test {
protected:
    LogCapture log;
    WebRequestQueue queue{"Downloads"};
    std::shared_ptr<Request> first = std::make_shared<Request>(), second = std::make_shared<Request>(),
                             third = std::make_shared<Request>();
};

TEST_F(WebRequestQueueTest, SendsOneAtATimeUnlessPausedOrUrgent)
{
    queue.SendRequest(second);
    queue.SendRequestNext(first);
    queue.PauseRequests(true, "menu");
    queue.PauseRequests(true, "ad");
    // Pauses are kept by reason: lifting the one for the menu leaves the one for the ad in force.
    queue.PauseRequests(false, "menu");
    queue.Update();
    EXPECT_FALSE(first->isSent);

    // An urgent request goes out without waiting for Update and in spite of the pause.
    queue.SendRequestNow(third);
    EXPECT_TRUE(third->isSent);
    third->_pOnResult.Raise();

    queue.PauseRequests(false, "ad");
    queue.Update();
    // A second update must not send more while first is unanswered, as one request at a time is
    // the default. It was queued after second but put ahead of it by SendRequestNext.
    queue.Update();
    EXPECT_TRUE(first->isSent);
    EXPECT_FALSE(second->isSent);

    first->_pOnResult.Raise();
    queue.Update();
    EXPECT_TRUE(second->isSent);
}

TEST_F(WebRequestQueueTest, ACancelledRequestEndsAtOnceAndItsLateResultIsIgnored)
{
    std::vector<int> responses;
    int allReceived = 0;
    queue._pOnResponseReceived.Add([&](int id) { responses.push_back(id); });
    queue._pOnAllResponsesReceived.Add([&] { ++allReceived; });
    queue.SetMaxConcurrentDownloads(2);
    // With two at a time, first and second are sent and third still waits when its group is
    // cancelled.
    const int a = queue.SendRequest(first, "icons"), b = queue.SendRequest(second),
              c = queue.SendRequest(third, "icons");
    queue.Update();

    // Both requests of the group are reported at once, the sent one as well as the waiting one.
    // When the result of first arrives later, its id is not reported again, which gives the order
    // a, c, b.
    queue.CancelRequests("icons");
    EXPECT_TRUE(queue.IsAllResponsesReceived("icons"));
    EXPECT_FALSE(queue.IsAllResponsesReceived());
    second->_pOnResult.Raise();
    first->_pOnResult.Raise();
    queue.Update();

    EXPECT_THAT(responses, testing::ElementsAre(a, c, b));
    EXPECT_EQ(allReceived, 1);
    EXPECT_FALSE(third->isSent);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(WebRequestQueueTest, HoldsARequestThroughItsResultAndNoLonger)
{
    const std::weak_ptr<Request> watched = first;
    // Taken before the move, since first is empty afterwards and the queue becomes the sole owner.
    Request& request = *first;
    queue.SendRequestNow(std::move(first));
    request._pOnResult.Raise();
    // The request must survive while its own event is being raised, so the queue lets go of it in
    // the next update and not in the result handler.
    EXPECT_FALSE(watched.expired());

    queue.Update();
    EXPECT_TRUE(watched.expired());
}

TEST(UrlBuilder, JoinsItsPartsAndEscapesTheQuery)
{
    UrlBuilder url;
    // The user is given after the host but written before it. The slash between a and b appears
    // once, whether or not the part brings its own.
    url.AppendScheme("https").AppendAuthority("host", "me", 8080).AppendPath("a").AppendPath("/b");
    // Escaping covers the key and the value. Passing false turns it off, so the slash in a/b
    // stays.
    url.AppendQuery("k y", "1&2").AppendQuery("raw", "a/b", false);
    EXPECT_EQ(url.ToString(), "https://me@host:8080/a/b?k%20y=1%262&raw=a/b");
}

TEST(UrlBuilder, ClassifiesAUrlAndRefusesPartsOutOfOrder)
{
    using enum UrlBuilder::EPart;
    // A part counts as reached by its separator, so /a?b is a query although it has no scheme or
    // host. The constructor below is stricter and refuses a leading slash.
    const std::pair<const char*, UrlBuilder::EPart> cases[] = {
        {"", NULL_}, {"http:", SCHEME}, {"http://host", AUTH}, {"http://host/a", PATH}, {"/a?b", QUERY}};
    for (const auto& [url, part] : cases)
        EXPECT_EQ(UrlBuilder::GetLastPart(url), part) << url;

    using testing::StrEq, testing::ThrowsMessage;
    EXPECT_THAT([] { UrlBuilder("/a"); }, ThrowsMessage<std::exception>(StrEq("Invalid slash placement: 0")));
    EXPECT_THAT([] { UrlBuilder().AppendPath("a"); },
                ThrowsMessage<std::exception>(StrEq("Invalid call. _lastPart = NULL")));
}

} // namespace
