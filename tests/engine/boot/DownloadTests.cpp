/*
 * Drives download requests through the global queue against a loopback server and checks what is
 * cached, retried, refused or reported. A test sets the server's replies, builds a request with
 * Request and usually runs it with Get, which queues it and steps frames until the queue is idle.
 * Results are then judged by the returned text, the number of requests the server saw and the
 * files left on disk. The server's request log grows through a test, so counts are taken as
 * differences or against a known start.
 */
#include "engine/boot/RemoteConfigFacade.h"
#include "engine/boot/download/GlobalDownloadQueue.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameLoop.h"
#include "tests/engine/boot/BootTest.h"
#include "tests/support/LoopbackServer.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using Reply = LoopbackServer::Reply;

namespace {

class Downloads : public BootTest {
protected:
    // The kind of request decides where it may look: DownloadRequest_LocalOnly fails when no local
    // copy serves, while the plain kind goes on to the network. The short timeout keeps the
    // stalling cases quick.
    template <class Kind = DownloadRequest>
    std::shared_ptr<Kind> Request(std::string_view path)
    {
        const auto request = std::make_shared<Kind>();
        request->requestUrl(server.Url(path));
        request->_requestTimeout = 0.5f;
        return request;
    }

    /// The body, or "failed".
    std::string Get(const std::shared_ptr<DownloadRequest>& request)
    {
        // Both callbacks write to one list, so a request that reports twice, or both succeeds and
        // fails, shows up as a wrong size.
        std::vector<std::string> outcomes;
        request->onSuccessCallBack.Add([&] { outcomes.push_back(*request->_pResponseString()); });
        request->onFailCallback.Add([&] { outcomes.push_back("failed"); });
        GlobalDownloadQueue::_pInstance()->Download(request);
        EXPECT_TRUE(StepUntil([] { return GlobalDownloadQueue::_pInstance()->IsAllDownloadsEnded(); }));
        // The extra frames give a surplus callback the time to arrive before the outcomes are
        // counted.
        Step(3);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.empty() ? "" : outcomes[0];
    }

    LoopbackServer server;
};

} // namespace

TEST_F(Downloads, ACachedCopyServesForAsLongAsItsHeadersAllow)
{
    // Each case is a Cache-Control value and whether the copy still serves after 300 seconds. 600
    // outlasts that and 60 does not. A missing header counts as fresh, "public" without an age
    // does not, and no-cache gives way to a max-age beside it.
    const std::pair<std::string, bool> cases[] = {{"", true},
                                                  {"max-age=600", true},
                                                  {"no-cache, max-age=600", true},
                                                  {"max-age=60", false},
                                                  {"max-age=0", false},
                                                  {"max-age=600, no-store", false},
                                                  {"public", false}};
    for (const auto& [cacheControl, isFresh] : cases) {
        // The first fetch of each case adds at least one request, so the count gives each case a
        // path, and thus a cache entry, of its own.
        const std::string path = fmt::format("/file{}.txt", server.Requests().size());
        Reply reply{.body = "old"};
        // The quotes inside these values must survive being written to the header file and read
        // back, or the cache directives beside them would be lost.
        reply.headers = {{"Accept-Patch", R"(W/"a":"b")"},
                         {"Age", "\"1"},
                         {"Date", Clock::UtcNow().ToString(DateTime::HttpPattern)}};
        if (!cacheControl.empty())
            reply.headers.emplace_back("Cache-Control", cacheControl);
        server.On(path, reply);
        ASSERT_EQ(Get(Request(path)), "old");

        server.On(path, Reply{.body = "new"});
        Away(300);
        // The local-only request has to come first: the plain one replaces a stale copy with
        // "new", after which the local one would no longer fail.
        EXPECT_EQ(Get(Request<DownloadRequest_LocalOnly>(path)), isFresh ? "old" : "failed") << cacheControl;
        EXPECT_EQ(Get(Request(path)), isFresh ? "old" : "new") << cacheControl;
    }
}

TEST_F(Downloads, AFailedTransferIsTriedFourTimesARefusedBodyOnceAndNeitherReplacesTheGoodCopy)
{
    server.On("/a", Reply{.body = R"({"a": "good"})"});
    const auto first = Request("/a?b=c.d");
    ASSERT_EQ(Get(first), R"({"a": "good"})");
    // The "/", "?", "=" and "." of the address become underscores, while the colon before the port
    // stays.
    EXPECT_THAT(first->fileName, testing::MatchesRegex("http_127_0_0_1:[0-9]+_a_b_c_d"));
    EXPECT_THAT(Files::Read(first->localFilePath + "_headerInfo.txt"),
                testing::HasSubstr("\r\n\t\"CONTENT-TYPE\":\"text/plain\""));

    using enum LoopbackServer::EDelivery;
    const std::string cutShort = R"({"a": "cut short"})";
    // A body that arrived whole holds the same the next time; one whose end only its connection told may be a part.
    const std::tuple<Reply, size_t, bool> cases[] = {
        {{.body = R"({"a": 1e400})"}, 1, true},
        {{.body = std::string(5000, '[') + std::string(5000, ']')}, 1, true},
        {{.body = cutShort, .delivery = UNSIZED_CUT}, 4, true},
        {{.body = cutShort, .delivery = CUT}, 4, false},
        {{.body = cutShort, .delivery = STALL}, 4, false},
        {{404, "gone"}, 4, false},
        {{206, "go"}, 4, true},
    };
    // The fields are the reply, the number of requests it should cost and whether the body is
    // refused with a reason. A refused body normally costs one request, but one without a stated
    // size is fetched four times and still ends with a reason.
    for (const auto& [bad, fetches, isRefused] : cases) {
        SCOPED_TRACE(testing::Message() << bad.status << " " << bad.body.substr(0, 20));
        server.On("/a", bad);
        // The log already holds the first good fetch and the earlier cases, so only the growth
        // counts.
        const size_t before = server.Requests().size();
        const auto request = Request<DownloadRequest_RemoteWCaching>("/a?b=c.d");
        request->refuseBody = RemoteConfigFacade::RefusalOf;
        EXPECT_EQ(Get(request), "failed");
        EXPECT_EQ(server.Requests().size() - before, fetches);
        // The reason is empty exactly when the body was not refused, so a broken transfer must not
        // be reported as bad content.
        EXPECT_EQ(request->_pRefusal().empty(), !isRefused) << request->_pRefusal();
        EXPECT_EQ(request->_pErrorString() == "Download request timed out", bad.delivery == STALL);
        // The bad body must not reach the file under the same name, which still holds what the
        // first request stored.
        EXPECT_EQ(Files::Read(request->localFilePath), R"({"a": "good"})");
    }
}

TEST_F(Downloads, AStallEndsItsAttemptAfterItsRealSecondsHoweverSlowTheFrames)
{
    server.On("/a", Reply{.body = "stalling", .delivery = LoopbackServer::EDelivery::STALL});
    const auto request = Request<DownloadRequest_RemoteOnly>("/a");
    request->_requestTimeout = DownloadRequest::DEFAULT_TIMEOUT;
    // With no further attempts allowed, the first stall ends in FAILED. A retry would restart the
    // wait and break the upper bound below.
    request->maxAttempts = 0;
    GlobalDownloadQueue::_pInstance()->Download(request);

    // A loaded machine's frames, each longer than the longest step that frame time may take.
    constexpr double SLOW_FRAME_SECONDS = 0.5;
    std::optional<double> lastMovedAt;
    // The bound of 20 frames, 10 seconds at 0.5 each, keeps a request that never fails from
    // hanging the test.
    for (int frame = 0; frame < 20 && request->_pCurrentStatus() != DownloadStatus::FAILED; ++frame) {
        Http::WaitWhileInFlight(SLOW_FRAME_SECONDS);
        FrameLoop::Step(SLOW_FRAME_SECONDS);
        // Only the first frame that shows progress is recorded, because the server sends nothing
        // more after its stall and the timeout runs from there.
        if (!lastMovedAt && request->_pDecimalProgress() > 0)
            lastMovedAt = Clock::RunningTime();
    }
    ASSERT_EQ(request->_pCurrentStatus(), DownloadStatus::FAILED);
    EXPECT_EQ(request->_pErrorString(), "Download request timed out");
    const double stalledFor = Clock::RunningTime() - lastMovedAt.value();
    EXPECT_GT(stalledFor, DownloadRequest::DEFAULT_TIMEOUT);
    // A timeout is noticed when a frame is stepped, so it may come up to one frame late.
    EXPECT_LE(stalledFor, DownloadRequest::DEFAULT_TIMEOUT + SLOW_FRAME_SECONDS);
}

TEST_F(Downloads, AnAddressTooLongForAFileNameIsCachedApartFromItsNeighbours)
{
    // The two addresses share 300 characters and differ only in the last one. A name that was
    // merely cut to length would be the same for both.
    const std::string folder = "/" + std::string(300, 'a');
    for (const char* file : {"/1", "/2"}) {
        server.On(folder + file, Reply{.body = file});
        const auto request = Request(folder + file);
        ASSERT_EQ(Get(request), file);
        // The header file adds 15 characters to the same name, so the name itself may take at most
        // 240 of the 255.
        EXPECT_LE(request->fileName.size() + std::string_view("_headerInfo.txt").size(), 255u);
        EXPECT_THAT(request->fileName, testing::StartsWith("http_127_0_0_1:"));
    }
    // Both are read back after both were stored, which shows that the second did not overwrite the
    // first.
    EXPECT_EQ(Get(Request<DownloadRequest_LocalOnly>(folder + "/1")), "/1");
    EXPECT_EQ(Get(Request<DownloadRequest_LocalOnly>(folder + "/2")), "/2");
}

TEST_F(Downloads, APackagedCopyComesBeforeTheNetworkUnlessItIsStale)
{
    server.On("/a", Reply{.body = "remote"});
    EXPECT_EQ(Get(Request<DownloadRequest_LocalOnly>("/a")), "failed");
    // This request is never queued; it is built only to learn the path at which a packaged copy is
    // looked for.
    const std::string packaged = Request("/a")->streamingFilePath;
    ContentPack::Provide(packaged, "packaged");
    EXPECT_EQ(Get(Request("/a")), "packaged");
    EXPECT_THAT(server.Requests(), testing::IsEmpty());

    // The packaged copy is now marked no-cache without an age, so the network is asked. The last
    // entry has an unclosed quote, which must not spoil the entry before it.
    ContentPack::Provide(packaged + "_headerInfo.txt", "{\r\n\t\"CACHE-CONTROL\":\"no-cache\",\r\n\t\"odd\r\n}");
    EXPECT_EQ(Get(Request("/a")), "remote");
}

TEST_F(Downloads, PostsFormsOrJsonAndCachesOnlyWhenAsked)
{
    // The reply repeats what arrived, so the checks below see the method, the header and the body
    // as sent. The header is set as "X-Park" but looked up in upper case.
    server.On("/echo", [](const LoopbackServer::Request& request) {
        return Reply{.body = request.method + " " + request.headers.at("X-PARK") + " " + request.body};
    });
    const auto form = Request<DownloadRequest_RemoteOnly>("/echo"), json = Request<DownloadRequest_RemoteOnly>("/echo");
    form->formData = {{"a", "1&2"}, {"b", "3"}};
    json->_postData = "{}";
    form->formHeaders["X-Park"] = json->formHeaders["X-Park"] = "bay";
    form->doVerboseDebug = true;

    // The "&" inside a value is sent as %26, so it cannot be mistaken for the one between two
    // fields.
    EXPECT_EQ(Get(form), "POST bay a=1%262&b=3");
    EXPECT_EQ(Get(json), "POST bay {}");
    EXPECT_FALSE(form->hasLocalFile() || form->hasLocalHeaderFile());
    // This form of the address leaves values unescaped: "1&2" appears as it is.
    EXPECT_EQ(form->_pRequestURLWithFormData(), server.Url("/echo?a=1&2&b=3"));
    EXPECT_EQ(form->FindFormData("b"), "3");
    EXPECT_EQ(form->parseResponseCode("HTTP/1.1 404 Not Found"), 404);
    EXPECT_TRUE(log.Has("DownloadRequest: Download complete. Response code [200]"));
}

TEST_F(Downloads, ACacheThatCannotBeWrittenFailsAtOnce)
{
    server.On("/a", Reply{.body = "text"});
    // A plain file stands where a parent folder is needed, so creating the cache folder must fail.
    Files::Write(Files::DataFolder() / "file", "");
    const auto request = Request<DownloadRequest_RemoteWCaching>("/a");
    request->dataPath(Files::DataFolder() / "file" / "below");

    EXPECT_EQ(Get(request), "failed");
    // The status is ERROR and not FAILED, and a single request was made: fetching again could not
    // help the disk.
    EXPECT_EQ(request->_pCurrentStatus(), DownloadStatus::ERROR);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(log.Has("Failed to Create directory, EXEPTION: "));
}

TEST_F(Downloads, PicturesAreDecodedAndPlaceholdersRefused)
{
    // The refused size goes first. In the other order the file stored for side 9 would make
    // hasLocalFile true for side 8 as well, since both use one address.
    for (const int side : {8, 9}) {
        server.On("/picture",
                  Reply{.body = Asset::Create<Texture>(side, side)->EncodePng(), .contentType = "image/png"});
        const auto request = Request("/picture");
        request->SetAssetType(EDownloadAssetType::TEXTURE);
        request->doFail8x8Textures = true;
        Get(request);
        EXPECT_EQ(request->hasLocalFile(), side == 9);
        EXPECT_EQ(request->_pResponseTexture() ? request->_pResponseTexture()->Width() : 0, side == 9 ? 9 : 0);
    }
}

TEST_F(Downloads, ASubclassCanRejectAResponseAndHaveItFetchedAgain)
{
    struct Picky : DownloadRequest_RemoteOnly {
        void postProcessResponse() override
        {
            // numAttempts reads 0, 1 and 2 as the three responses come in, so two are rejected and
            // the third is accepted.
            numAttempts < 2 ? FailedExternalVarification() : onPostProcessComplete();
        }
    };
    server.On("/a", Reply{.body = "text"});
    EXPECT_EQ(Get(Request<Picky>("/a")), "text");
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(Downloads, TheQueueKeepsItsOrderAndOwnsRequestsThatNobodyHolds)
{
    std::vector<std::string> paths;
    server.OnAny([](const auto&) { return Reply{}; });
    const auto queue = GlobalDownloadQueue::_pInstance();
    // The pause is held under the caller's pointer, and the resume below passes the same one.
    queue->PauseDownloads(true, this);
    // The test keeps no pointer to these requests, so they live on only if the queue holds them.
    queue->Download(Request<DownloadRequest_RemoteOnly>("/last"));
    queue->CancelDownload(queue->Download(Request<DownloadRequest_RemoteOnly>("/never")));
    queue->DownloadNext(Request<DownloadRequest_RemoteOnly>("/next"));
    queue->DownloadNow(Request<DownloadRequest_RemoteOnly>("/now"));
    // Adding a second queue must not lose what waits in the first.
    Add<GlobalDownloadQueue>();
    Pass(0.5);
    // DownloadNow goes out in spite of the pause; the other two wait for it to end.
    EXPECT_EQ(server.Requests().size(), 1u);

    queue->PauseDownloads(false, this);
    ASSERT_TRUE(StepUntil([&] { return queue->IsAllDownloadsEnded(); }));
    for (const auto& request : server.Requests())
        paths.push_back(request.path);
    // DownloadNext overtakes "/last", which was queued earlier, and the cancelled "/never" does
    // not appear.
    EXPECT_THAT(paths, ElementsAre("/now", "/next", "/last"));
}
