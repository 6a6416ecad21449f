#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "tests/campaign/integration/CampaignPark.h"
#include "tests/support/JsonShapes.h"
#include "tests/support/Restarts.h"

// The sanitizer's allocator keeps what is freed a while, to catch late uses, so this holds only with glibc's.
#if !__has_feature(address_sanitizer)

namespace {

constexpr int64_t MB = 1 << 20;
/// Within the limit of 2 MiB that a reply may have.
constexpr size_t REPLY_BYTES = 2'000'000;

/// What the game held at its most and what it holds once the replies are read, in bytes.
struct Memory {
    int64_t peak = 0;
    int64_t after = 0;
};

int64_t StatusBytes(std::string_view field)
{
    for (const std::string& line : Text::Split(Files::ReadText("/proc/self/status"), '\n'))
        if (line.starts_with(field))
            return Text::ParseLong(Text::Trim(line.substr(field.size()), " \tkB")).value_or(0) * 1024;
    return 0;
}

/// Plays through a few polls, and writes down the memory in a file of the folder: the step is a process of its own.
void PlayAndNote(const std::string& campaigns, const std::filesystem::path& note)
{
    CampaignPark park(campaigns);
    park.Wait(200);
    Files::Write(note, fmt::format("{} {}", StatusBytes("VmHWM:"), StatusBytes("VmRSS:")));
}

Memory Noted(const std::filesystem::path& note)
{
    const std::vector<std::string> numbers = Text::Split(Files::ReadText(note), ' ');
    return {std::stoll(numbers.at(0)), std::stoll(numbers.at(1))};
}

/// The "data" of a reply: the element that many times, or as often as the reply's size allows.
std::string ListOf(const std::function<std::string(size_t)>& element, size_t count = SIZE_MAX)
{
    return "'data':" + JsonShapes::ListWithin(REPLY_BYTES - 100, element, count);
}

/// The "data" of a reply as one object, of as many members with keys that long as the reply's size allows.
std::string MembersWithKeysOf(size_t length)
{
    std::string data = "'data':{";
    for (size_t i = 0; data.size() + length + 100 < REPLY_BYTES; ++i)
        data += fmt::format("{}'{:0>{}}':0", i ? "," : "", i, length);
    return data + "}";
}

/// A small campaign as a server writes it, so that 20,000 fill a reply.
std::string RealisticCampaign(size_t i)
{
    return fmt::format("{{'campaign_id':'c{}','campaign_name':'Win a hat {}','end_date':'2031-01-01 00:00:00'}}", i, i);
}

TEST(CampaignReplies, OfAnyShapeWithinTheSizeLimitTakeUnderFortyMegabytesAndGiveThemBackOnceRead)
{
    const size_t atTheBound = Json::MostValuesFromOutside - 20;
    const auto constant = [](std::string text) { return [text](size_t) { return text; }; };
    const std::vector<std::pair<std::string, std::string>> shapes = {
        {"nothing", "'data':[]"},
        {"a million zeros", ListOf(constant("0"))},
        {"numbers up to the bound", ListOf(constant("0"), atTheBound)},
        {"empty texts", ListOf(constant("''"))},
        {"empty objects up to the bound", ListOf(constant("{}"), atTheBound)},
        {"nested arrays", ListOf(constant("[[]]"))},
        {"long keys", MembersWithKeysOf(60)},
        {"20,000 realistic campaigns", ListOf(RealisticCampaign, 20'000)},
    };

    Restarts restarts;
    for (size_t i = 0; i < shapes.size(); ++i) {
        const auto& [shape, data] = shapes[i];
        SCOPED_TRACE(shape);
        const std::filesystem::path note = restarts.Folder() / fmt::format("shape{}", i);
        // The server stays in this process, so that its copies of the reply are not counted as the game's.
        CampaignServer server;
        const auto reply = std::make_shared<const std::string>(
            Text::Replace("{'response_code':1000,'message':'','user_id':'player'," + data + "}", "'", "\""));
        for (const char* path : {CampaignServer::CAMPAIGNS, CampaignServer::SHOWCASE, CampaignServer::HISTORY,
                                 CampaignServer::NOTIFICATIONS, CampaignServer::ADS})
            server.On(path, [reply](const LoopbackServer::Request&) {
                return LoopbackServer::Reply{.body = *reply, .contentType = "application/json"};
            });
        // Each run starts from what this process holds, so the run without campaigns starts from the same.
        const std::filesystem::path without = restarts.Folder() / fmt::format("without{}", i);
        restarts.Run([&] { PlayAndNote("off", without); });
        const Memory alone = Noted(without);
        restarts.Run([&] { PlayAndNote(server.Url(), note); });
        EXPECT_GE(server.Requests().size(), 5u);
        const Memory with = Noted(note);
        EXPECT_LT(with.peak - alone.peak, 40 * MB)
            << with.peak / MB << " MB at the peak, " << alone.peak / MB << " MB without campaigns";
        // Once read, a reply leaves only the records that the game keeps, which take a few hundred kilobytes.
        EXPECT_LT(with.after - alone.after, 10 * MB)
            << with.after / MB << " MB after the replies, " << alone.after / MB << " MB without campaigns";
    }
}

} // namespace

#endif
