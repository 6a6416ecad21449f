/*
 * Drives a VideoPlayer through preparing, playing, looping and failing, with videos from the
 * content pack, a temporary folder, a local server and an encoder for odd sizes. The fixture
 * counts the player's errors, and Prepares steps the world until the player is ready or that count
 * rises, so each test can tell a refusal from a success.
 */
#include "platform/base/Files.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MadeVideo.h"
#include "tests/support/World.h"

#include <fmt/format.h>

using namespace Platform;

namespace {

/// The pack's video is two seconds of a parcel that hops on a beach, at 24 frames a second.
class Video : public WorldTest {
protected:
    Video()
    {
        player->target = Asset::Create<RenderTexture>(97, 54);
        player->OnError.Add([this](const std::string& reason) {
            ++errors;
            lastError = reason;
        });
    }

    bool Prepares(std::string url)
    {
        // Errors of earlier attempts stay in the count, so only a rise above this value ends the
        // wait for this one.
        const int errorsBefore = errors;
        player->url = std::move(url);
        player->Prepare();
        EXPECT_FALSE(player->IsPrepared());
        EXPECT_TRUE(StepUntil([&] { return player->IsPrepared() || errors > errorsBefore; }));
        return player->IsPrepared();
    }

    const std::string parcel = *ContentPack::Read("campaign/parcel.mp4");
    const Handle<VideoPlayer> player = Add<VideoPlayer>();
    TemporaryFolder folder;
    int errors = 0;
    std::string lastError;
};

} // namespace

TEST_F(Video, PlaysAFileByItsContentUprightAndLoopsOrEnds)
{
    Files::Write(folder / "named-like-a.png", parcel);
    ASSERT_TRUE(Prepares(folder / "named-like-a.png"));
    // Rows count from the bottom, so 53 is the top row of a target 54 high. A picture upside down
    // would swap the blue sky and the yellowish sand.
    const Color sky = player->target->Pixel(48, 53), sand = player->target->Pixel(48, 0);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sand.r, sand.b);

    const std::string first = player->target->EncodePng();
    // Time passes without Play, and the first frame must stay.
    Pass(1);
    EXPECT_EQ(player->FrameIndex(), 0);
    player->loop = true;
    player->Play();
    // The video loops after 2 seconds, which leaves 0.52 seconds into the second round: 0.52 x 24
    // = 12.48, so frame 12 shows.
    Pass(2.52);
    EXPECT_EQ(player->FrameIndex(), 12);
    EXPECT_NE(player->target->EncodePng(), first);

    player->loop = false;
    // From 0.52 seconds, two more run past the end, so playback stops on the last of the 48
    // frames.
    Pass(2);
    EXPECT_EQ(player->FrameIndex(), 47);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(Video, RefusesWhatIsNoPlainMediaFileAndCanTryAgainFromTheWeb)
{
    LoopbackServer server;
    server.On("/parcel", {.body = parcel, .contentType = "video/mp4"});
    Files::Write(folder / "whole.mp4", parcel);
    Files::Write(folder / "cut.mp4", parcel.substr(0, 200));
    Files::Write(folder / "list.mp4", "ffconcat version 1.0\nfile whole.mp4\n");
    // Playable, but longer than any video that is fetched.
    Files::Write(folder / "large.mp4", parcel);
    // One byte over the limit, while the video data at the front stays whole, so size is the only
    // ground for refusal.
    std::filesystem::resize_file(folder / "large.mp4", VideoDecoder::LARGEST_FILE_BYTES + 1);
    const std::string refused[] = {folder / "cut.mp4",     folder / "list.mp4",
                                   folder / "missing.mp4", "concat:" + (folder / "whole.mp4").string(),
                                   server.Url("/missing"), folder / "large.mp4"};
    for (const std::string& url : refused)
        EXPECT_FALSE(Prepares(url)) << url;
    EXPECT_EQ(errors, 6);

    // Added only after the refusals above, so that those are not retried. It prepares again from
    // inside the error callback, which the player must bear.
    player->OnError.Add([&] {
        player->url = server.Url("/parcel");
        player->Prepare();
    });
    player->url = refused[0];
    player->Prepare();
    EXPECT_TRUE(StepUntil([&] { return player->IsPrepared(); }));
}

TEST_F(Video, ShowsNoVideoLargerThanAPicture)
{
    constexpr int largest = Texture::LARGEST_PICTURE_SIDE;
    const struct {
        MadeVideo video;
        bool plays;
    } cases[] = {
        {{.frameSize = {largest, largest}}, true},
        {{.frameSize = {16, largest}}, true},
        {{.frameSize = {4096, 4096}}, false},
        {{.frameSize = {largest + 2, 16}}, false},
        // What the decoder allocates is the frames' own word, whatever the header says.
        {{.frameSize = {4096, 4096}, .headerSize = {64, 64}}, false},
        {{.frameSize = {4096, 16}, .headerSize = {64, 16}}, false},
    };
    LoopbackServer server;
    for (const auto& [video, plays] : cases) {
        // A made video without a header size of its own takes that of its frames.
        const Vec2i header = video.headerSize == Vec2i() ? video.frameSize : video.headerSize;
        const std::string size =
            fmt::format("frames of {}x{}, header {}x{}", video.frameSize.x, video.frameSize.y, header.x, header.y);
        server.On("/video", {.body = video.Encode(), .contentType = "video/x-matroska"});
        // A fresh target for each case, so that a picture from the case before cannot pass for
        // this one's.
        player->target = Asset::Create<RenderTexture>(97, 54);
        const std::string untouched = player->target->EncodePng();
        const int errorsBefore = errors;

        EXPECT_EQ(Prepares(server.Url("/video")), plays) << size;
        EXPECT_EQ(errors - errorsBefore, plays ? 0 : 1) << size << ": " << lastError;
        EXPECT_EQ(player->target->EncodePng() == untouched, !plays) << size << ": the grey frame shows";
        // Looping keeps a video that is shorter than the second that passes from ending, so
        // whether it still plays depends only on whether it was accepted.
        player->loop = true;
        player->Play();
        Pass(1);
        EXPECT_EQ(player->IsPlaying(), plays) << size;
    }
}
