/*
 * Tests the campaign client's media cache: pictures in memory, and pictures, videos and QR codes
 * on disk. The Media tests use one world whose loopback server counts the requests, so a hit count
 * tells whether the cache or the network answered. Most MediaOnDisk tests run in steps on one
 * folder, each step with a new CacheWorld: an earlier step leaves files with chosen sizes and
 * ages, and the next shows what a start makes of them. The helpers step the world until an answer
 * comes, so that a test reads from top to bottom.
 */
#include "campaign/client/textures/PNGUtils.h"
#include "platform/base/Base64.h"
#include "platform/base/Files.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "tests/campaign/client/ClientWorld.h"
#include "tests/support/MadeVideo.h"
#include "tests/support/Restarts.h"

#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace VantrixOrbiqSDK {
namespace {

using namespace testing;

/// Each picture takes this much memory.
constexpr int64_t PictureBytes = 16 * 16 * 4;

constexpr uintmax_t MiB = uintmax_t{1} << 20;
/// What the media may take on disk, as the player is promised.
constexpr uintmax_t DiskLimit = 256 * MiB;
// The limit on the number of files holds beside the one on bytes; a start that finds more files
// drops the oldest.
constexpr size_t FileLimit = 2000;

// Gives the cache's callback methods a form that returns the answer. What Picture returns counts
// as in use until the test releases it, and a picture in use is not removed to make room.
class CacheWorld : public ClientWorld {
public:
    using ClientWorld::ClientWorld;

    // Each address gets the same red picture, so a test tells pictures apart by their addresses
    // and hits.
    void ServePictures()
    {
        AnswerAllWith({.body = Asset::Create<Texture>(16, 16, Color::Red)->EncodePng(), .contentType = "image/png"});
    }
    OrbiqAssetCache& Cache() { return *connection->assetCache; }

    /// A picture that takes that much room on disk, mostly zeros after its end.
    static std::string PaddedPicture(size_t bytes)
    {
        // The size must be at least that of the PNG itself, or the picture would be cut. A PNG has
        // its own end mark, so the zeros after it do not disturb decoding.
        std::string picture = Asset::Create<Texture>(16, 16, Color::Red)->EncodePng();
        picture.resize(bytes, '\0');
        return picture;
    }

    Handle<Texture> Picture(const std::string& url)
    {
        // The optional tells "no answer yet" from the empty handle that a failed load gives. If no
        // answer ever comes, value() throws and the test fails.
        std::optional<Handle<Texture>> answer;
        Cache().GetTexture(url, nullptr, [&](const std::string&, Handle<Texture> texture) { answer = texture; });
        StepUntil([&] { return answer.has_value(); });
        Step();
        return answer.value();
    }

    std::string Video(const std::string& url)
    {
        // A failed download answers with an empty path, which is an answer too and ends the wait.
        OptionalText answer;
        Cache().GetVideoURL(url, [&](const std::string&, const std::string& path) { answer = path; });
        StepUntil([&] { return answer.has_value(); });
        return answer.value();
    }
};

class Media : public Test, public CacheWorld {
protected:
    Media() { ServePictures(); }
};

// Follows one picture through all three places. The two requests at the start share a download and
// make two uses, so it takes two releases before the picture is unused. The flag of a release says
// whether an unused picture is destroyed at once: with false it stays in memory and can be handed
// out again.
TEST_F(Media, APictureComesFromMemoryThenDiskThenTheNetwork)
{
    const std::string url = server.Url("/art/a.png?v=1");
    Cache().GetTexture(url, nullptr, nullptr);
    const Handle<Texture> first = Picture(url);
    EXPECT_EQ(first->Name(), "a.png");
    EXPECT_TRUE(Cache().IsTextureFromCache(first));

    // Asks for destruction, but the other use still holds the picture, so it survives.
    Cache().ReleaseTexture(first, true);
    Cache().ReleaseTexture(url, false);
    Handle<Texture> atOnce;
    Cache().GetTexture(url, nullptr, [&](const std::string&, Handle<Texture> texture) { atOnce = texture; });
    // No step was taken since the request, so the answer came from memory during the call itself.
    EXPECT_TRUE(atOnce == first);

    Cache().ReleaseTexture(url, true);
    EXPECT_FALSE(first);
    EXPECT_EQ(Cache().UsedTextureMemory(), 0);
    EXPECT_EQ(Picture(url)->Pixel(3, 3), Color::Red);
    // Still one request: the picture destroyed above was read back from the disk.
    EXPECT_EQ(Hits("/art/a.png"), 1);

    Cache().ReleaseTexture(url, true);
    // Clears the disk as well, so the next request is the second that reaches the server.
    connection->ClearCache();
    EXPECT_TRUE(Picture(url));
    EXPECT_EQ(Hits("/art/a.png"), 2);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Media, UnusedPicturesGoOldestFirstAndNothingPassesTheHardLimit)
{
    Cache().TextureCacheLogFlags(OrbiqTextureCacheLogFlags::Everything);
    Cache().SetTextureMemoryCapacity(4 * PictureBytes);
    // The limit may not exceed the capacity, not even by one byte.
    EXPECT_THROW(Cache().TextureCacheMemoryLimit(4 * PictureBytes + 1), ArgumentError);
    Cache().TextureCacheMemoryLimit(4 * PictureBytes);

    // Four pictures fill the limit exactly. "/held" stays in use, while the other three are
    // released in the order in which they should go.
    std::vector<Handle<Texture>> pictures;
    for (const char* name : {"/held", "/old", "/older", "/recent"})
        pictures.push_back(Picture(server.Url(name)));
    for (const char* name : {"/old", "/older", "/recent"})
        Cache().ReleaseTexture(server.Url(name), false);

    // With 4 of 4 places taken, the fifth picture needs room. The two released first are
    // destroyed, which brings the use from 100% to 50%; "/recent" is unused too but stays. The log
    // shows 0 MB because 4096 bytes are far less than one.
    EXPECT_TRUE(Picture(server.Url("/new")));
    EXPECT_THAT(pictures, ElementsAre(IsTrue(), IsFalse(), IsFalse(), IsTrue()));
    EXPECT_TRUE(log.Has("Destroyed 2 unused textures. Memory before: 0/0 MB (100%) used, after: 0/0 MB (50%) used"));

    // Its only use was given back before, so this release is one too many and is logged.
    Cache().ReleaseTexture(server.Url("/recent"), false);
    EXPECT_TRUE(log.Has("Are you calling ReleaseTexture too many times?"));
    // Three pictures are in memory and only two may be now. "/recent" goes, but "/held" and "/new"
    // are in use, so there is no place for another and it is refused.
    Cache().TextureMemoryLimit(2 * PictureBytes);
    EXPECT_FALSE(Picture(server.Url("/too-many")));
    EXPECT_TRUE(log.Has("Failed to load texture 'too-many' (16x16)."));
    EXPECT_EQ(Cache().UsedTextureMemory(), 2 * PictureBytes);
    // 1,000,000 bytes are about 0.954 MB here, which rounding would show as 1.0, so the figure is
    // cut and not rounded.
    EXPECT_EQ(OrbiqTextureCache().GetCurrentMemoryString(1'000'000), "0.9/256 MB (0%) used");
}

TEST_F(Media, APictureLargerThanAnyThatIsShownIsRefusedFromItsHeaderWithOneWarning)
{
    constexpr int largest = Texture::LARGEST_PICTURE_SIDE;
    // A PNG holds its width and height as two big-endian numbers of four bytes from byte 16 on.
    // 0x2000 is 8192, so this small file claims to be 8192 by 8192. The length 8 is given because
    // the text contains zeros, which would end it otherwise.
    std::string claims8192 = Texture(4, 4).EncodePng();
    claims8192.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    const struct {
        std::string body;
        Vec2i size;
        bool isShown;
    } cases[] = {
        {claims8192, {8192, 8192}, false},
        {Texture(largest + 1, 1).EncodePng(), {largest + 1, 1}, false},
        {Texture(1, largest + 1).EncodeJpeg(), {1, largest + 1}, false},
        {Texture(largest, 1).EncodePng(), {largest, 1}, true},
    };
    // Each side is tried alone at one pixel too many, 2049, and the last case has exactly the 2048
    // that are allowed. The JPEG is also sent as "image/png", so its size has to be found from its
    // bytes.
    for (const auto& [body, size, isShown] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        log.Clear();
        AnswerAllWith({.body = body, .contentType = "image/png"});
        const std::string url = server.Url(fmt::format("/{}x{}.png", size.x, size.y));
        const Handle<Texture> picture = Picture(url);
        EXPECT_EQ(static_cast<bool>(picture), isShown);
        // The allowed picture of 2048 by 1 takes 8192 bytes; a refused one takes none, and its
        // file is not kept either.
        EXPECT_EQ(Cache().UsedTextureMemory(), isShown ? size.x * size.y * 4 : 0);
        EXPECT_THAT(log.Errors(), IsEmpty());
        if (isShown) {
            EXPECT_THAT(log.Warnings(), IsEmpty());
        } else {
            EXPECT_THAT(log.Warnings(),
                        ElementsAre(HasSubstr(fmt::format(
                            "is {}x{}, and a picture may be no larger than 2048 pixels a side", size.x, size.y))));
            EXPECT_FALSE(OrbiqAssetCache::FileExistsInCache(OrbiqAssetCache::GetTextureCacheFilePath(url)));
        }
        Cache().ReleaseTexture(url, true);
    }
}

// Asks for twenty pictures at once where four have room. Sixteen must be refused, and they must be
// refused before they are decoded, so the test measures the memory of decoded pictures at each
// refusal as well as during the wait.
TEST_F(Media, PicturesTakeTheirRoomBeforeTheyAreDecodedAndOnlyAFewLoadAtOnce)
{
    const std::string png = Texture(16, 16, Color::Red).EncodePng();
    std::atomic<int> loading = 0, mostAtOnce = 0;
    server.OnAny([&](const LoopbackServer::Request&) {
        const int now = ++loading;
        // Raises the record without a lock, as requests are answered at the same time. A failed
        // exchange loads the current record into "most", so the loop ends when this count is
        // stored or another request has stored one as high.
        for (int most = mostAtOnce; now > most && !mostAtOnce.compare_exchange_weak(most, now);) {
        }
        // Keeps the requests open long enough to overlap; if each ended at once, too many loads at
        // a time might go unseen.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        --loading;
        return LoopbackServer::Reply{.body = png, .contentType = "image/png"};
    });
    // Counts the textures that exist and not what the cache says of itself. Only those of this
    // test count, whose names, p0 to p19, come from their addresses.
    const auto decodedBytes = [] {
        int64_t bytes = 0;
        for (const Handle<Asset>& asset : Asset::All())
            if (const auto picture = dynamic_cast<const Texture*>(asset.Get());
                picture && picture->Name().starts_with("p"))
                bytes += static_cast<int64_t>(picture->ByteSize());
        return bytes;
    };
    Cache().SetTextureMemoryCapacity(4 * PictureBytes);
    Cache().TextureCacheMemoryLimit(4 * PictureBytes);
    // What is in memory when a picture is refused for want of room.
    std::vector<int64_t> decodedAtRefusals;
    const Subscription refusals = Log::OnMessage().Subscribe([&](const Log::Message& message) {
        if (Text::Contains(message.text, "exceeds maximum memory limit"))
            decodedAtRefusals.push_back(decodedBytes());
    });

    constexpr int count = 20;
    int answers = 0;
    for (int i = 0; i < count; ++i)
        Cache().GetTexture(server.Url(fmt::format("/p{}", i)), nullptr,
                           [&](const std::string&, Handle<Texture>) { ++answers; });
    int64_t mostDecoded = 0;
    // The condition runs at every step, so it also samples the memory while pictures come in.
    ASSERT_TRUE(StepUntil([&] {
        mostDecoded = std::max(mostDecoded, decodedBytes());
        return answers == count;
    }));

    // Checked first and with ASSERT, because the largest element of an empty list is undefined. No
    // picture is released, so the first four keep their places and 20 - 4 = 16 are refused.
    ASSERT_EQ(decodedAtRefusals.size(), count - 4u);
    EXPECT_LE(std::ranges::max(decodedAtRefusals), 4 * PictureBytes) << "a refused picture is never decoded";
    EXPECT_LE(mostDecoded, 4 * PictureBytes);
    EXPECT_LE(mostAtOnce, OrbiqTextureCache::MaxConcurrentLoads);
    EXPECT_EQ(Cache().UsedTextureMemory(), 4 * PictureBytes);
}

// The second call must not start a second download. The log line about missing listeners shows
// that the download has ended although nobody waited for it; the picture then takes no memory, and
// the later request finds it on the disk, so the server sees one request in all.
TEST_F(Media, APreDownloadFillsOnlyTheDisk)
{
    const OrbiqInGameAdAssetDataInternal creative("s", Json::Object({{"asset_image", server.Url("/ad")}}));
    creative.PreDownloadTexture();
    creative.PreDownloadTexture();
    ASSERT_TRUE(StepUntil([&] { return log.Has("no listeners exists: 'ad'"); }));
    EXPECT_EQ(Cache().UsedTextureMemory(), 0);
    EXPECT_TRUE(Picture(server.Url("/ad")));
    // Gives back the use that Picture took above, since both go by the same address.
    creative.ReleaseTexture();
    EXPECT_EQ(Hits("/ad"), 1);

    creative.ClearCache();
    EXPECT_THAT(OrbiqAssetCache::CachedFiles(), IsEmpty());
}

TEST_F(Media, AFailedDownloadLeavesNothingAndIsTriedAgain)
{
    // An error status, a body that breaks off and a body that never ends. A picture and a video
    // are asked for in each case.
    const LoopbackServer::Reply failures[] = {{.status = 500},
                                              {.body = "half a picture", .delivery = LoopbackServer::EDelivery::CUT},
                                              {.body = "frame", .delivery = LoopbackServer::EDelivery::ENDLESS}};
    for (const auto& failure : failures) {
        AnswerAllWith(failure);
        EXPECT_FALSE(Picture(server.Url("/a")));
        EXPECT_EQ(Video(server.Url("/a")), "");
    }
    // This download succeeds, but its bytes are no picture, so they may not stay on the disk
    // either.
    AnswerAllWith({.body = "not a picture"});
    EXPECT_FALSE(Picture(server.Url("/a")));
    EXPECT_TRUE(std::filesystem::is_empty(OrbiqAssetCache::CacheDirectory()));

    ServePictures();
    // The same address works as soon as the server does, so a failure is not remembered.
    EXPECT_TRUE(Picture(server.Url("/a")));
}

// Counts requests to show when a file was not good enough. The picture is fetched once at first,
// again after its file is cut to 30 bytes and again after it is removed, which makes 3. The video
// is fetched, removed, fetched, cut to 100 bytes and fetched, which makes 6.
TEST_F(Media, ADamagedOrVanishedFileIsDownloadedAgain)
{
    const std::string url = server.Url("/a");
    const std::string picturePath = OrbiqAssetCache::GetTextureCacheFilePath(url);
    // Destroyed in memory each time, or the next request would be answered from there and never
    // look at the file.
    Cache().ReleaseTexture(Picture(url), true);
    Files::Write(picturePath, Files::Read(picturePath).substr(0, 30));
    Cache().ReleaseTexture(Picture(url), true);
    std::filesystem::remove(picturePath);
    EXPECT_TRUE(Picture(url));
    EXPECT_EQ(Hits("/a"), 3);

    const std::string video = *ContentPack::Read("campaign/parcel.mp4");
    AnswerAllWith({.body = video});
    std::filesystem::remove(Video(url));
    Files::Write(Video(url), video.substr(0, 100));
    EXPECT_EQ(Files::Read(Video(url)), video);
    // The file is whole now, so this call adds no request. The name is that of the picture with an
    // ending, so both can be kept for one address.
    EXPECT_EQ(Video(url), picturePath + ".mov");
    EXPECT_EQ(Hits("/a"), 6);
}

TEST_F(Media, ACachedVideoLongerThanAnyDownloadIsDroppedUnreadAndFetchedAgain)
{
    const std::string video = *ContentPack::Read("campaign/parcel.mp4");
    AnswerAllWith({.body = video});
    const std::string url = server.Url("/a");
    const std::string path = Video(url);
    ASSERT_NE(path, "");
    // Damage that keeps a playable start.
    std::filesystem::resize_file(path, VideoDecoder::LARGEST_FILE_BYTES + 1);

    EXPECT_EQ(Video(url), path);
    EXPECT_EQ(std::filesystem::file_size(path), video.size());
    EXPECT_EQ(Hits("/a"), 2);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("which no video that is fetched is")));
}

TEST_F(Media, ADownloadPastItsLimitIsLoggedInOneLine)
{
    // The body is small on its way and passes the limit only when it is unpacked, so the limit has
    // to count unpacked bytes. It is one byte too long for a video, and the picture's limit is
    // passed by it too.
    AnswerAllWith({.body = LoopbackServer::Gzip(std::string(VideoDecoder::LARGEST_FILE_BYTES + 1, '\0')),
                   .contentType = "application/octet-stream",
                   .headers = {{"Content-Encoding", "gzip"}}});
    EXPECT_FALSE(Picture(server.Url("/picture")));
    EXPECT_EQ(Video(server.Url("/video")), "");

    for (const auto& [path, limit] :
         {std::pair{"/picture", Texture::LARGEST_FILE_BYTES}, std::pair{"/video", VideoDecoder::LARGEST_FILE_BYTES}})
        EXPECT_EQ(log.Count(fmt::format("{} passed its limit of {} bytes", server.Url(path), limit)), 1) << path;
}

// Tries a file address, a bare path, a content address with a full path, one that climbs out of
// the content folder, and a web address that redirects to a file. The pack really has the file
// named by most of them, so a refusal is not merely a missing file.
TEST_F(Media, AServerCannotHaveLocalFilesRead)
{
    const std::string local = ContentPack::Resolve("campaign/parcel.png")->string();
    server.On("/moved", LoopbackServer::Reply::Redirect(302, "file://" + local));
    for (const std::string& url : {"file://" + local, local, "content://" + local,
                                   std::string("content://../CMakeLists.txt"), server.Url("/moved")}) {
        EXPECT_FALSE(Picture(url)) << url;
        EXPECT_EQ(Video(url), "") << url;
    }
    EXPECT_THAT(OrbiqAssetCache::CachedFiles(), IsEmpty());

    // Starts without a value, so the comparison with "" proves both that the reward answered and
    // that it gave neither a web address nor a file.
    OptionalText addresses;
    MakeReward("{'prize_video':'file://" + local + "'}")
        ->GetVideoURL("", [&](const OptionalText&, const std::string& web, const std::string& file, bool) {
            addresses = web + file;
        });
    Pass(1);
    EXPECT_EQ(addresses, "");
}

// Four callers wait for one failing download. The second throws and the third asks again from
// inside its callback, yet the last one must still be told.
TEST_F(Media, WaitingCallersSurviveOneThatThrowsAndOneThatAsksAgain)
{
    // The exception is expected here and must not count against the test.
    LogCapture::AllowException("careless");
    AnswerAllWith({.status = 404});
    const std::function<void(Callback<>)> kinds[] = {
        [&](Callback<> then) { Cache().GetTexture(server.Url("/a"), nullptr, [then] { then(); }); },
        [&](Callback<> then) { Cache().GetVideoURL(server.Url("/a"), [then] { then(); }); },
    };
    std::string order;
    for (const auto& ask : kinds) {
        ask([&] { order += "starter "; });
        ask([] { throw std::runtime_error("careless"); });
        ask([&] { ask([&] { order += "again "; }); });
        ask([&] { order += "last "; });
        Pass(2);
    }
    // "again" comes after "last" because the repeated request does not join the round being
    // answered. It makes a request of its own, so each kind takes 2 and both take 4.
    EXPECT_EQ(order, "starter last again last starter again ");
    EXPECT_EQ(Hits("/a"), 4);
}

// In plain Base64 the first cookie would be "Pj4+Pz8/"; here + becomes - and / becomes _, as a
// slash would split the path. The padding stays.
TEST_F(Media, FileNamesThatFitAreTheCookiesInUrlSafeBase64)
{
    // As the caches on players' devices have them.
    EXPECT_EQ(OrbiqAssetCache::GetCacheFilePath("/d", ">>>???", ".qr", 255), "/d/Pj4-Pz8_.qr");
    // Exactly full: 3 characters for "/d/", 8 for the name and 3 for the ending make 14.
    EXPECT_EQ(OrbiqAssetCache::GetCacheFilePath("/d", ">>>???", ".qr", 14), "/d/Pj4-Pz8_.qr");
    EXPECT_EQ(OrbiqAssetCache::GetCacheFilePath("/d", "content://a?b", "", 255), "/d/Y29udGVudDovL2E_Yg==");
    // The folder and the ending alone take all 6, so nothing is left for a name and there is no
    // path. An empty cookie has none either.
    EXPECT_EQ(OrbiqAssetCache::GetCacheFilePath("/d", ">>>???", ".qr", 6), "");
    EXPECT_EQ(OrbiqAssetCache::GetCacheFilePath("/d", "", ".qr", 255), "");
    // The address is encoded before the ending is added, so a picture whose address ends in ".mov"
    // does not meet a video's file.
    EXPECT_NE(OrbiqAssetCache::GetTextureCacheFilePath("x.mov"), OrbiqAssetCache::GetVideoCacheFilePath("x"));
}

// The cookies differ only in their first characters, so a name that kept just the end would be the
// same for all. The last pair is the smallest such case: 9 characters leave 3 for a name of 4, and
// both names end in "T8_".
TEST_F(Media, FileNamesThatAreCutFillTheRoomAndStayApart)
{
    const std::string end(300, 'e');
    const struct {
        std::string folder;
        // What is left for the name, without the folder, its slash and the ending, is 248, 99, 53
        // and 3 characters. Even the 3 have to keep five cookies apart.
        int longest;
    } rooms[] = {{"/d", 255}, {"/" + std::string(150, 'f'), 255}, {"/d", 60}, {"/d", 10}};
    for (const auto& [folder, longest] : rooms) {
        std::set<std::string> paths;
        for (const std::string& cookie : {"rrr" + end, "bbb" + end, "ggg" + end, ">>>???" + end, "<<<???" + end}) {
            const std::string path = OrbiqAssetCache::GetCacheFilePath(folder, cookie, ".mov", longest);
            EXPECT_EQ(path.size(), size_t(longest)) << cookie.substr(0, 6) << " in " << longest;
            EXPECT_TRUE(path.starts_with(folder + "/") && path.ends_with(".mov")) << path;
            paths.insert(path);
        }
        EXPECT_EQ(paths.size(), 5u) << folder.size() << " and " << longest;
    }
    // One character over the room: "QT8_" and "RT8_".
    EXPECT_NE(OrbiqAssetCache::GetCacheFilePath("/d", "A??", ".qr", 9),
              OrbiqAssetCache::GetCacheFilePath("/d", "E??", ".qr", 9));

    // The cache itself allows 255 characters for the whole path, folder included.
    EXPECT_EQ(Video(server.Url("/" + std::string(600, 'a'))).size(), 255u);
}

// One address serves as a picture first and as a video later, so both kinds are stored under it.
// After the restart they have to be found again, until a reward that names the address clears
// them.
TEST(MediaOnDisk, SurvivesARestartUntilItsRecordClearsIt)
{
    const std::string url = "content://made-up";
    const std::string json = "{'prize_image':'" + url + "','prize_video':'" + url + "'}";
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        ContentPack::Provide("made-up", *ContentPack::Read("campaign/qr_code.png"));
        world.Picture(url);
        ContentPack::Provide("made-up", *ContentPack::Read("campaign/parcel.mp4"));
        world.Video(url);
        world.Cache().SaveQRCode("u", MakeReward(), "code");
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        // What was provided last under this address was the video, so the picture can come only
        // from the disk.
        EXPECT_TRUE(world.Picture(url));
        EXPECT_NE(world.Video(url), "");
        EXPECT_EQ(world.Cache().GetQRCode("u", MakeReward()), "code");
        // The code belongs to one user, so another gets none for the same reward.
        EXPECT_EQ(world.Cache().GetQRCode("other", MakeReward()), std::nullopt);
        MakeReward(json)->ClearCache();
        // The picture and the video are gone; the one file left is the QR code.
        EXPECT_EQ(OrbiqAssetCache::CachedFiles().size(), 1u);
    });
}

/// The files of the cache folder by their paths, with their sizes.
std::map<std::string, uintmax_t> FilesOnDisk()
{
    // Folders are left out, as are files inside them.
    std::map<std::string, uintmax_t> files;
    for (const auto& entry : std::filesystem::directory_iterator(OrbiqAssetCache::CacheDirectory()))
        if (entry.is_regular_file())
            files[entry.path()] = entry.file_size();
    return files;
}

std::vector<std::string> PathsOnDisk()
{
    // The view takes over the temporary map, so the paths are still there on the next line.
    const auto paths = FilesOnDisk() | std::views::keys;
    return {paths.begin(), paths.end()};
}

uintmax_t BytesOnDisk()
{
    uintmax_t bytes = 0;
    for (const uintmax_t size : FilesOnDisk() | std::views::values)
        bytes += size;
    return bytes;
}

// Compares the cache's list with the folder itself. Every file must be listed, and the equal
// counts then rule out an entry whose file is gone: 3 files and 4 entries would fail.
void ExpectTheIndexToBeTrue()
{
    const std::map<std::string, uintmax_t> files = FilesOnDisk();
    for (const std::string& path : files | std::views::keys)
        EXPECT_TRUE(OrbiqAssetCache::FileExistsInCache(path)) << path;
    EXPECT_EQ(OrbiqAssetCache::CachedFiles().size(), files.size());
}

std::string PathOf(std::string_view name)
{
    return OrbiqAssetCache::GetTextureCacheFilePath(fmt::format("content://{}", name));
}

/// Puts a file in the cache folder behind the cache's back, as an earlier start would have left it. Past the bytes,
/// the file is a hole, which takes no room on the test's disk.
void PlaceFile(const std::string& path, uintmax_t size, int hoursAgo, std::string_view bytes = {})
{
    Files::Write(path, bytes);
    std::filesystem::resize_file(path, size);
    // Comes last, since writing and resizing would set the time to now. The cache takes this time
    // as that of the last use.
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
}

/// Puts many small files in the cache folder, as `PlaceFile` does, but quickly.
void PlaceSmallFiles(std::string_view prefix, int count, int hoursAgo)
{
    for (int file = 0; file < count; ++file) {
        const std::string path = PathOf(fmt::format("{}-{}", prefix, file));
        // The stream is a temporary, so the file is closed before its time is set. The clock is
        // read anew for each file, which makes number 0 the oldest of its group.
        std::ofstream(path) << 'x';
        std::filesystem::last_write_time(path,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }
}

/// What a file of one byte takes on the disk of the cache folder.
uintmax_t OneBlock()
{
    const std::string path = OrbiqAssetCache::CacheDirectory() + "/one-byte";
    std::ofstream(path) << 'x';
    struct stat status{};
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    std::filesystem::remove(path);
    // st_blocks counts units of 512 bytes whatever the disk's own block is, so 8 of them mean 4096
    // bytes.
    return uintmax_t(status.st_blocks) * 512;
}

/// Three pictures, videos and QR codes whose cookies share a long end and differ only at their start, as those of
/// three advertisers on one server may.
TEST(MediaOnDisk, CookiesThatShareALongEndKeepAFileEachOverARestart)
{
    // It outlives the steps, so that the addresses stay the same.
    LoopbackServer media;
    // Long enough for the file names to be cut, which is where cookies with one end could fall
    // together.
    const std::string end = "/" + std::string(300, 'e');
    const struct {
        std::string start;
        Color color;
        // The frame counts differ, so that the bytes of the videos do too and a mix-up shows.
        std::string video;
    } kinds[] = {
        {"rrr", Color::Red, MadeVideo{.frameSize = {8, 8}, .frames = 2}.Encode()},
        {"bbb", Color::Blue, MadeVideo{.frameSize = {8, 8}, .frames = 3}.Encode()},
        {"ggg", Color::Green, MadeVideo{.frameSize = {8, 8}, .frames = 4}.Encode()},
    };
    for (const auto& kind : kinds) {
        media.On("/pictures/" + kind.start + end,
                 {.body = Texture(16, 16, kind.color).EncodePng(), .contentType = "image/png"});
        media.On("/videos/" + kind.start + end, {.body = kind.video, .contentType = "video/x-matroska"});
    }
    const auto picture = [&](const auto& kind) { return media.Url("/pictures/" + kind.start + end); };
    const auto video = [&](const auto& kind) { return media.Url("/videos/" + kind.start + end); };
    const auto qrCode = [](const auto& kind) { return Base64::Encode(Texture(4, 4, kind.color).EncodePng()); };
    // The redemption code gives the QR codes their long common end; the user's name is where they
    // differ.
    const auto prize = [&] { return MakeReward("{'campaign_id':'c1','redemption_code':'" + end + "'}"); };

    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        for (const auto& kind : kinds) {
            const Handle<Texture> shown = world.Picture(picture(kind));
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->Pixel(3, 3), kind.color);
            EXPECT_NE(world.Video(video(kind)), "");
            EXPECT_TRUE(world.Cache().SaveQRCode(kind.start, prize(), qrCode(kind)));
        }
        // Three kinds with a picture, a video and a QR code each; two that shared a name would
        // leave fewer than 9.
        EXPECT_THAT(PathsOnDisk(), SizeIs(9));
    });
    const size_t fetched = media.Requests().size();
    // Three pictures and three videos. The QR codes were saved directly and asked nothing of the
    // server.
    EXPECT_EQ(fetched, 6u);
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        for (const auto& kind : kinds) {
            const Handle<Texture> shown = world.Picture(picture(kind));
            ASSERT_TRUE(shown) << kind.start;
            EXPECT_EQ(shown->Pixel(3, 3), kind.color) << kind.start;
            const std::string path = world.Video(video(kind));
            EXPECT_TRUE(!path.empty() && Files::Read(path) == kind.video) << kind.start;
            EXPECT_EQ(world.Cache().GetQRCode(kind.start, prize()), qrCode(kind)) << kind.start;
        }
    });
    EXPECT_EQ(media.Requests().size(), fetched) << "all came from the disk";
}

// The names are written out here and not asked of the cache, so a change in how it names files
// would fail this test instead of losing the files that players have.
TEST(MediaOnDisk, FilesNamedAsEarlierVersionsNamedThemAreReadAsBefore)
{
    const std::string code = Base64::Encode(Texture(4, 4, Color::Red).EncodePng());
    const auto folder = [] { return OrbiqAssetCache::CacheDirectory() + "/"; };
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        // Of "content://kept", and of the QR code of user "u" for prize "c1".
        Files::Write(folder() + "Y29udGVudDovL2tlcHQ=", Texture(16, 16, Color::Red).EncodePng());
        Files::Write(folder() + "Y29udGVudDovL2tlcHQ=.mov", *ContentPack::Read("campaign/parcel.mp4"));
        Files::Write(folder() + "dV9jMV8=.qr", code);
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        EXPECT_EQ(world.Picture("content://kept")->Pixel(3, 3), Color::Red);
        EXPECT_EQ(world.Video("content://kept"), folder() + "Y29udGVudDovL2tlcHQ=.mov");
        EXPECT_EQ(world.Cache().GetQRCode("u", MakeReward()), code);
        // Still three, so nothing was stored a second time under another name.
        EXPECT_THAT(PathsOnDisk(), SizeIs(3));
    });
}

// Leaves 2101 files, 101 too many: the 100 "old" ones and then "made-up" are the oldest and must
// go. The cache drops them from its list at the start, but their files are deleted over later
// steps, so a file can be wanted again while its deletion is still due.
TEST(MediaOnDisk, KeepsWithinItsNumberOfFilesHoweverSmallTheyAre)
{
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        PlaceSmallFiles("old", 100, 4);
        PlaceFile(PathOf("made-up"), 1, 3);
        PlaceSmallFiles("new", FileLimit, 1);
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        // Holds before any step, so the list is cut to the limit at the start.
        EXPECT_EQ(OrbiqAssetCache::CachedFiles().size(), FileLimit);
        for (const std::string name : {"old-0", "old-99", "made-up"})
            EXPECT_FALSE(OrbiqAssetCache::FileExistsInCache(PathOf(name))) << name;
        // The one that went last is fetched again before it is deleted, and stays.
        ContentPack::Provide("made-up", *ContentPack::Read("campaign/qr_code.png"));
        world.Cache().ReleaseTexture(world.Picture("content://made-up"), true);
        // "made-up" is back as the newest file, so one more has to go and that is "new-0", the
        // oldest left. 2101 - 100 - 1 = 2000.
        EXPECT_TRUE(world.StepUntil([] { return FilesOnDisk().size() == FileLimit; }));
        // Some further steps, in which a deletion that is still due would hit the wrong file.
        world.Step(5);
        EXPECT_TRUE(Files::Exists(PathOf("made-up")));
        EXPECT_FALSE(Files::Exists(PathOf("new-0")));
        EXPECT_TRUE(Files::Exists(PathOf("new-1")));
        ExpectTheIndexToBeTrue();
    });
}

// The large file leaves room for exactly 1000 blocks. With 1024 small files of a block each, the
// sum is 24 blocks over the limit, so the 24 oldest must go. Counted by their single bytes, they
// would take 1 KiB and nothing would be deleted.
TEST(MediaOnDisk, ASmallFileCountsTheWholeBlockThatItTakes)
{
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        const uintmax_t block = OneBlock();
        ASSERT_GT(block, 0u);
        // In bytes, these and the large file fit with room to spare; in blocks, the oldest small ones must go.
        PlaceSmallFiles("oldest", 24, 3);
        PlaceSmallFiles("old", 1000, 2);
        PlaceFile(PathOf("large"), DiskLimit - 1000 * block, 1);
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        // The youngest of its group, so the last of the 24 to go.
        EXPECT_TRUE(world.StepUntil([] { return !Files::Exists(PathOf("oldest-23")); }));
        world.Step(5);
        // The thousand small files and the large one fill the limit exactly, which is allowed.
        EXPECT_EQ(FilesOnDisk().size(), 1001u);
        EXPECT_TRUE(Files::Exists(PathOf("large")));
        ExpectTheIndexToBeTrue();
    });
}

// By the third start, 360 MiB have been fetched against a limit of 256, so pictures of earlier
// starts have to go. Those of the current start, 120 MiB, fit and must all stay.
TEST(MediaOnDisk, StaysWithinItsLimitOverStartsWhosePicturesHaveNewAddresses)
{
    // Each start, a server names 120 MiB of pictures that it has never named before.
    Restarts restarts;
    for (int start = 1; start <= 3; ++start)
        restarts.Run([&] {
            CacheWorld world(restarts.Folder());
            // Packed for the way, as 15 MiB of mostly zeros become very small.
            world.AnswerAllWith({.body = LoopbackServer::Gzip(CacheWorld::PaddedPicture(15 * MiB)),
                                 .contentType = "image/png",
                                 .headers = {{"Content-Encoding", "gzip"}}});
            std::vector<std::string> paths;
            for (int picture = 0; picture < 8; ++picture) {
                const std::string url = world.server.Url(fmt::format("/art/{}.png?start={}", picture, start));
                const Handle<Texture> texture = world.Picture(url);
                EXPECT_TRUE(texture) << url;
                // Destroyed in memory, so that its file no longer counts as in use and may be
                // deleted later.
                world.Cache().ReleaseTexture(texture, true);
                paths.push_back(OrbiqAssetCache::GetTextureCacheFilePath(url));
            }
            EXPECT_LE(BytesOnDisk(), DiskLimit);
            for (const std::string& path : paths)
                EXPECT_TRUE(Files::Exists(path)) << path;
            ExpectTheIndexToBeTrue();
        });
}

// The four files take 421 MiB less 512 bytes. Without "oldest" and "large", 165 MiB less, the rest
// is 512 bytes below the limit, so the start deletes just these two. The second part shows that
// reading a file counts as using it.
TEST(MediaOnDisk, TheFilesUsedLeastRecentlyGoFirst)
{
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        const std::string picture = CacheWorld::PaddedPicture(15 * MiB);
        PlaceFile(PathOf("oldest"), 15 * MiB, 5, picture);
        PlaceFile(PathOf("large"), 150 * MiB, 4);
        PlaceFile(PathOf("used-again"), 15 * MiB, 3, picture);
        PlaceFile(PathOf("recent"), DiskLimit - 15 * MiB - 512, 2);
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        // The start made room from the oldest on: not by size, which would have taken only the large one.
        EXPECT_THAT(PathsOnDisk(), UnorderedElementsAre(PathOf("used-again"), PathOf("recent")));

        // Read from disk, it becomes the file used last.
        const Handle<Texture> picture = world.Picture("content://used-again");
        EXPECT_TRUE(picture);
        world.Cache().ReleaseTexture(picture, true);
        // Any write passes the limit now.
        ASSERT_TRUE(world.Cache().SaveQRCode("u", MakeReward(), std::string(1024, 'Q')));
        // The 1024 bytes of the code do not fit into the 512 that were left. "recent" has the
        // later time of the two as placed, but "used-again" was read since, so "recent" goes.
        EXPECT_THAT(PathsOnDisk(), UnorderedElementsAre(PathOf("used-again"),
                                                        OrbiqAssetCache::GetQRCodeCacheFilePath("u", MakeReward())));
        ExpectTheIndexToBeTrue();
    });
}

// The three files at the front of the queue are each in use in a different way: a player has the
// video's path, a picture is still being read, and another is held in memory. The cache has to
// pass over them and take the first file that nobody uses.
TEST(MediaOnDisk, AFileInUseIsKept)
{
    const auto videoPath = [] { return OrbiqAssetCache::GetVideoCacheFilePath("content://shown"); };
    const auto others = [] {
        std::vector<std::string> names;
        for (int other = 0; other < 14; ++other)
            names.push_back(fmt::format("other-{}", other));
        return names;
    };
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        const std::string picture = CacheWorld::PaddedPicture(15 * MiB);
        PlaceFile(videoPath(), 20 * MiB, 6);
        PlaceFile(PathOf("being-read"), 15 * MiB, 5, picture);
        PlaceFile(PathOf("held"), 15 * MiB, 4, picture);
        // After the 50 MiB of the three files above, 206 MiB less 512 bytes remain. Thirteen
        // others take 15 MiB each and the last takes what is left, 11 MiB less 512 bytes, so the
        // folder ends 512 bytes below its limit.
        uintmax_t left = DiskLimit - 512 - 50 * MiB;
        for (const std::string& name : others()) {
            const uintmax_t size = std::min(left, 15 * MiB);
            PlaceFile(PathOf(name), size, 3, picture);
            left -= size;
        }
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        const Handle<VideoPlayer> player = world.Add<VideoPlayer>();
        player->url = videoPath();
        const Handle<Texture> held = world.Picture("content://held");
        ASSERT_TRUE(held);
        // Each is read and released in turn, so none is in use and "other-0" is the one used
        // longest ago.
        for (const std::string& name : others())
            world.Cache().ReleaseTexture(world.Picture("content://" + name), true);
        EXPECT_EQ(BytesOnDisk(), DiskLimit - 512);

        std::optional<Handle<Texture>> read;
        world.Cache().GetTexture("content://being-read", nullptr,
                                 [&](const std::string&, Handle<Texture> texture) { read = texture; });
        // No step comes between the request and this write, so the picture is still being read
        // when room is needed.
        ASSERT_TRUE(world.Cache().SaveQRCode("u", MakeReward(), std::string(1024, 'Q')));

        // The one file that went is the one used longest ago among those that no one uses.
        for (const std::string& path : {videoPath(), PathOf("being-read"), PathOf("held"), PathOf("other-1")})
            EXPECT_TRUE(Files::Exists(path)) << path;
        EXPECT_FALSE(Files::Exists(PathOf("other-0")));
        ExpectTheIndexToBeTrue();
        // The read that was under way also has to finish with a picture.
        ASSERT_TRUE(world.StepUntil([&] { return read.has_value(); }));
        EXPECT_TRUE(*read);
    });
}

// A folder stands where each of the three files should be. A picture can still be fetched and
// shown without being stored, but a video is handed out as a path and so gives none, and a QR code
// can be neither read nor saved.
TEST(MediaOnDisk, AFolderInPlaceOfAFileIsTakenAsMissingWithOneWarning)
{
    const std::string url = "content://made-up";
    const auto askTwiceForEach = [&](CacheWorld& world) {
        // The second round must add no warning: there are three paths, and each is warned of once
        // in a start.
        for (int round = 0; round < 2; ++round) {
            const Handle<Texture> picture = world.Picture(url);
            EXPECT_TRUE(picture);
            world.Cache().ReleaseTexture(picture, true);
            EXPECT_EQ(world.Video(url), "");
            EXPECT_EQ(world.Cache().GetQRCode("u", MakeReward()), std::nullopt);
            EXPECT_FALSE(world.Cache().SaveQRCode("u", MakeReward(), "code"));
        }
        EXPECT_THAT(world.log.Warnings(),
                    ElementsAre(HasSubstr("a folder"), HasSubstr("a folder"), HasSubstr("a folder")));
        EXPECT_THAT(world.log.Errors(), IsEmpty());
    };
    const auto paths = [&] {
        return std::vector{OrbiqAssetCache::GetTextureCacheFilePath(url), OrbiqAssetCache::GetVideoCacheFilePath(url),
                           OrbiqAssetCache::GetQRCodeCacheFilePath("u", MakeReward())};
    };
    Restarts restarts;
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        ContentPack::Provide("made-up", *ContentPack::Read("campaign/qr_code.png"));
        world.Cache().ReleaseTexture(world.Picture(url), true);
        ASSERT_NE(world.Video(url), "");
        ASSERT_TRUE(world.Cache().SaveQRCode("u", MakeReward(), "code"));
        for (const std::string& path : paths()) {
            std::filesystem::remove(path);
            // The folder is not empty, so an ordinary removal of the path would fail on it.
            std::filesystem::create_directories(std::filesystem::path(path) / "inside");
        }
        askTwiceForEach(world);
    });
    restarts.Run([&] {
        CacheWorld world(restarts.Folder());
        ContentPack::Provide("made-up", *ContentPack::Read("campaign/qr_code.png"));
        askTwiceForEach(world);
        // The cache has left the folders as they were, over two rounds in each of two starts.
        for (const std::string& path : paths())
            EXPECT_TRUE(std::filesystem::is_directory(path)) << path;
    });
}

// The file is overwritten behind the cache's back after a good code was saved and read. A damaged
// one has to vanish from the disk and from the list, with one warning that gives the reason.
TEST(MediaOnDisk, AQrCodeFileThatNoCodeCouldBeIsDropped)
{
    CacheWorld world;
    const std::string path = OrbiqAssetCache::GetQRCodeCacheFilePath("u", MakeReward());
    // 20,000 is a multiple of 4, so the text is valid Base64 without padding. So is the longer one
    // below, which is wrong by its length alone, while the other is wrong only by its last
    // character.
    const std::string code = "data:image/png;base64," + std::string(20'000, 'A');
    const std::pair<std::string, const char*> damaged[] = {
        {code + std::string(2 << 20, 'A'), "which no QR code is"},
        {code + "!", "not valid Base64"},
    };
    for (const auto& [text, warning] : damaged) {
        world.log.Clear();
        ASSERT_TRUE(world.Cache().SaveQRCode("u", MakeReward(), code));
        EXPECT_EQ(world.Cache().GetQRCode("u", MakeReward()), code);

        // Read again from the file, so a code that was good a moment ago does not hide the damage.
        Files::Write(path, text);
        EXPECT_FALSE(world.Cache().GetQRCode("u", MakeReward()).has_value()) << warning;
        EXPECT_FALSE(OrbiqAssetCache::FileExistsInCache(path));
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_THAT(world.log.Warnings(), ElementsAre(HasSubstr(warning)));
    }
}

/// A picture of noise, which its PNG cannot pack.
std::string NoisePicture(int side)
{
    const auto texture = Asset::Create<Texture>(side, side);
    // The state starts from a fixed number and wraps at 32 bits, so the picture is the same in
    // each run. Each state fills the four bytes of one pixel.
    uint32_t state = 1;
    for (Rgba& pixel : texture->EditPixels()) {
        state = state * 1664525 + 1013904223;
        std::memcpy(&pixel, &state, sizeof state);
    }
    return texture->EncodePng();
}

// The server's answer is passed on as it came, even when the cache will not keep it. Text that is
// not Base64 and text that is too long would be refused on reading, so they are not written at
// all.
TEST(MediaOnDisk, AQrCodeThatWouldNotBeReadBackIsNotWritten)
{
    const std::string code = Base64::Encode(*ContentPack::Read("campaign/qr_code.png"));
    // 600 by 600 pixels of 4 bytes are 1,440,000 bytes, and Base64 makes 4 characters of every 3.
    // The check below makes sure that this is over the limit.
    const std::string picture = Base64::Encode(NoisePicture(600));
    ASSERT_GT(picture.size(), OrbiqQrCodeCache::MaxQrCodeBytes);
    const struct {
        std::string code;
        bool shows;
        const char* warning;
    } cases[] = {
        {std::string(25'000, '#'), false, "is not valid Base64, and is not kept"},
        {code.substr(0, code.size() - 1), false, "is not valid Base64, and is not kept"},
        {picture, true, "which no QR code is, and is not kept"},
    };
    CacheWorld world;
    for (const auto& [reply, shows, warning] : cases) {
        world.log.Clear();
        world.Serve("{'response_code':1000,'data':{'png_code':'" + reply + "'}}");
        const QrAnswer qr;
        world.connection->RequestQRCode("u", MakeReward(), true, qr);
        ASSERT_EQ(world.Await(qr), Code::IOk);
        ASSERT_EQ(qr.Get<2>(), reply) << "the popup is given it, as it came";
        // As the popup shows it.
        const Handle<Texture> shown = PNGUtils::CreateTextureFromBase64PNG(*qr.Get<2>());
        EXPECT_EQ(bool(shown), shows) << warning;

        EXPECT_THAT(FilesOnDisk(), IsEmpty()) << warning;
        EXPECT_THAT(OrbiqAssetCache::CachedFiles(), IsEmpty()) << warning;
        EXPECT_EQ(world.Cache().GetQRCode("u", MakeReward()), std::nullopt);
        EXPECT_THAT(world.log.Warnings(), Contains(HasSubstr(warning)));
        // The warning may tell what is wrong with the code but not quote it, so not even its first
        // 64 characters may be in the log.
        EXPECT_FALSE(world.log.Has(reply.substr(0, 64))) << "the code is the player's";
    }
}

} // namespace
} // namespace VantrixOrbiqSDK
