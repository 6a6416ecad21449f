/*
 * Damages a saved game in many ways and checks that the next start still loads the park and loses
 * no more than the damaged part held. The fixture plays one game, keeps an untouched copy of its
 * folder, and learns from an undamaged start which keys change anyway. StartAndQuit then restores
 * that copy, applies one damage, starts the game, compares what it shows with the values stored
 * before, and answers with the store's contents afterwards. Losses reduces that answer to the keys
 * that nothing excuses. Results leave each run through text files in the base folder. The clock
 * and full disk tests also drive the game directly, to follow it while it runs.
 */
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "tests/play/saves/Saves.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Restarts.h"

#include <cfloat>

using namespace Velmor;
using namespace Saves;
namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;

namespace {

constexpr double PLAY_SECONDS = 900;
/// Every start after the first comes this much later than it.
constexpr double LATER_SECONDS = PLAY_SECONDS + 600;

/// These keys are worth damaging even in the short form: money, gems, a level and their digests, the park records, the
/// lessons, the list of key types and the timers.
const std::vector<std::string> CHOSEN_KEYS = {
    "CC_MnJson", "CC_Gh", "ROCKPOOL_CRAB_AIL_", "ROCKPOOL__AL_h", "GcSd", "CFM", "SDGKLK", "TEC_D"};

/// The simulated campaign service answers so to a player who has claimed nothing yet.
constexpr std::string_view NEW_PLAYER_HISTORY = "IUserDoesNotExist";

/// Session counts, ad timers, analytics tallies and the close time: a start rewrites them from the clock and from
/// what it found, and none of them is progress.
constexpr std::array BOOKKEEPING = {"ADF_", "SSFC_", "PrAnFa_", "AOCE_"};

/// The errors logged, but for the expected ones and the simulated service's answer.
std::vector<std::string> ErrorsBut(const LogCapture& log, std::vector<std::string_view> expected = {})
{
    // The service's answer is added to whatever the caller expects. Matching is by substring, so a
    // short expected text excuses each error that contains it.
    expected.push_back(NEW_PLAYER_HISTORY);
    std::vector<std::string> errors = log.Errors();
    std::erase_if(errors, [&](const std::string& error) {
        return std::ranges::any_of(expected, [&](std::string_view text) { return error.find(text) != error.npos; });
    });
    return errors;
}

// One way to spoil a stored value: the name goes into the failure trace, the value takes the place
// of the stored one and may be of another type.
struct Damage {
    std::string name;
    Store::Value value;
};

using Kind = std::vector<Damage> (*)(const Store::Value&);

// Ignores the old value, so a stored number turns into a string as well.
std::vector<Damage> Emptied(const Store::Value&)
{
    return {{"emptied", std::string()}};
}

std::vector<Damage> Garbled(const Store::Value& value)
{
    // Keeps the first half, then adds two bytes that UTF-8 never contains and an opened object,
    // array and string that nothing closes. A number becomes text that starts with a digit, so a
    // lenient parse could take it for 4.
    if (const auto* text = std::get_if<std::string>(&value))
        return {{"garbled", text->substr(0, text->size() / 2) + "\xFF\xFE{[\"\\"}};
    return {{"garbled", std::string("4x\xFF")}};
}

// Moves each type on to another: an int becomes a float, a float its own text, and a string the
// int 1. The first two keep the number, so only the type is odd.
std::vector<Damage> Retyped(const Store::Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return {{"retyped", static_cast<float>(*number)}};
    if (const float* number = std::get_if<float>(&value))
        return {{"retyped", fmt::format("{}", *number)}};
    return {{"retyped", 1}};
}

/// A copy of the text with each number in it replaced.
std::string WithNumbers(const std::string& text, std::string_view number)
{
    std::string replaced;
    for (size_t i = 0; i < text.size();) {
        // The cast matters because isdigit is undefined for negative chars, which bytes above 127
        // can be.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            replaced += text[i++];
            continue;
        }
        // A run of digits and points counts as one number: "a12.5,7" with "1e309" gives
        // "a1e309,1e309". A minus sign before a number is plain text and stays.
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
            ++i;
        replaced += number;
    }
    return replaced;
}

std::vector<Damage> OutOfRange(const Store::Value& value)
{
    if (std::holds_alternative<int>(value))
        return {{"below its range", INT32_MIN}, {"above its range", INT32_MAX}};
    if (std::holds_alternative<float>(value))
        return {{"below its range", -FLT_MAX}, {"not a number", NAN}};
    const std::string& text = std::get<std::string>(value);
    // The first number is one below the smallest 32-bit int, and the second exceeds the largest
    // double, about 1.8e308. A text without digits comes out unchanged.
    return {{"below its range", WithNumbers(text, "-2147483649")}, {"above its range", WithNumbers(text, "1e309")}};
}

/// A save of the first park some way into the game, with downloaded configuration and campaign files beside it.
class DamageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The address has to be on disk before Starting reads it. The server ends with this run,
        // yet later starts are still given its address, so they meet a configuration service that
        // is gone.
        restarts.Run([&] {
            LoopbackServer server;
            server.On("/balancing.json",
                      Reply{.body = R"({"Parks": [], "GlobalData": [{"Key": "GD_SG", "Value": 77}]})"});
            Files::Write(base / "address.txt", server.Url());
            Game game(Starting(restarts.Folder(), 0));
            game.Run(fmt::format("play {}\naway 600\nplay 60", PLAY_SECONDS / 2, PLAY_SECONDS / 2));
            EXPECT_THAT(ErrorsBut(game.log), testing::IsEmpty());
        });
        // Taken once the game has quit. Each damaged start works on a fresh copy of this folder,
        // which itself stays as it is.
        fs::copy(restarts.Folder(), base / "folder", fs::copy_options::recursive);
        // An impression that the campaign service has not yet been told of.
        Files::Write(base / "folder/OrbiqPendingInGameAdImpressionEvents.odb",
                     "uid\tann\neid\t1\ntid\tt\ngon\tA\tB\ncid\tc\naiu\ti\nldc\t2\nsct\t10\t20\n");
        restarts.Run([&] {
            Store::Open(restarts.Folder());
            Files::Write(base / "saved.txt", TextOf(StoreValues()));
        });
        saved = Files::Read(base / "saved.txt");
        // Needs `saved`, which ChangedKeys compares with. This start comes as late as the damaged
        // ones do by default, so the clock changes the same keys in both.
        volatileKeys = ChangedKeys(StartAndQuit([] {}));
    }

    GameSetup Starting(const fs::path& folder, double laterSeconds) const
    {
        const std::optional<std::string> address = Files::TryRead(base / "address.txt");
        return {.options = {.dataFolder = folder, .configUrl = address.value_or(""), .campaigns = "simulated"},
                .laterSeconds = laterSeconds};
    }

    /// From the saved game, damaged by `damage`: the game starts, loads its park, shows what was saved but for
    /// `spared`, and quits. Answers what it then leaves in the store.
    std::string StartAndQuit(const std::function<void()>& damage, std::set<std::string> spared = {},
                             double laterSeconds = LATER_SECONDS)
    {
        // Starting afresh keeps one damage from adding to the last.
        fs::remove_all(restarts.Folder());
        fs::copy(base / "folder", restarts.Folder(), fs::copy_options::recursive);
        restarts.Run([&] {
            // Reads the values before the damage, since these are what the game should still show.
            // The store is closed again because the damage may open it itself or cut files in the
            // folder.
            Store::Open(restarts.Folder());
            const Values before = StoreValues();
            Store::Close();
            damage();

            Game game(Starting(restarts.Folder(), laterSeconds));
            ASSERT_TRUE(WaitForPark(game));
            Values shown = before;
            std::erase_if(shown, [&](const auto& entry) { return spared.contains(entry.first); });
            ExpectGameShows(shown);
            game.Wait(2);
        });
        // Reads the store in a run of its own, after the game has ended and written what it writes
        // on quitting.
        restarts.Run([&] {
            Store::Open(restarts.Folder());
            Files::Write(base / "after.txt", TextOf(StoreValues()));
        });
        return Files::Read(base / "after.txt");
    }

    /// The keys whose lines differ from the saved game's.
    std::set<std::string> ChangedKeys(const std::string& after) const
    {
        std::set<std::string> keys;
        // A line has two characters before the key and a tab after it: in "- GcSd", a tab and a
        // value, the tab is at 6, so 4 characters from position 2 give "GcSd". A key on several
        // lines counts once.
        for (const std::string& line : Platform::Text::Lines(Difference(saved, after)))
            keys.insert(line.substr(2, line.find('\t') - 2));
        return keys;
    }

    /// What was lost or changed beyond what a start changes anyway.
    std::string Losses(const std::string& after, const std::set<std::string>& spared) const
    {
        // Collects names rather than a yes or no, so that a failed comparison with the empty text
        // lists the lost keys.
        std::string losses;
        for (const std::string& key : ChangedKeys(after))
            if (!volatileKeys.contains(key) && !spared.contains(key) &&
                std::ranges::none_of(BOOKKEEPING, [&](std::string_view prefix) { return key.starts_with(prefix); }))
                losses += key + " ";
        return losses;
    }

    Restarts restarts;
    TemporaryFolder base;
    std::string saved;
    std::set<std::string> volatileKeys;
};

/// The key and the digest that guards it, or the value that it guards. An area that loses its level is a plot again,
/// and loses its construction with it.
std::set<std::string> WhatTheKeyHolds(const std::string& key)
{
    // "CC_Gh" gives "CC_G" and "CC_Gh". "ROCKPOOL__AL_h" gives "ROCKPOOL__AL_", the same with its
    // h, and "ROCKPOOL_CM_S". A key without a digest brings a name that isn't in the store, which
    // excuses nothing.
    const std::string value = key.ends_with('h') ? key.substr(0, key.size() - 1) : key;
    std::set<std::string> held = {value, value + "h"};
    if (constexpr std::string_view AREA_LEVEL = "__AL_"; value.ends_with(AREA_LEVEL))
        held.insert(value.substr(0, value.size() - AREA_LEVEL.size()) + "_CM_S");
    return held;
}

std::vector<std::string> KeysToDamage(const std::string& saved)
{
    std::vector<std::string> all;
    for (const std::string& line : Platform::Text::Lines(saved))
        all.push_back(line.substr(0, line.find('\t')));
    const int count = RunCount(0);
    if (count == 0)
        return CHOSEN_KEYS;
    std::vector<std::string> some;
    // Spreads the choice over the whole list: 100 keys and a count of 30 give a step of 3 and so
    // 34 keys. The step is at least 1, or a count above the number of keys would loop forever.
    for (size_t i = 0; i < all.size(); i += std::max<size_t>(1, all.size() / count))
        some.push_back(all[i]);
    return some;
}

class StoredKeyTest : public DamageTest, public testing::WithParamInterface<Kind> {};

std::string KindName(const testing::TestParamInfo<Kind>& info)
{
    // Must keep the order of the functions in INSTANTIATE_TEST_SUITE_P, as only the position links
    // a name to its function. A fifth function without a name here makes at() throw.
    constexpr std::array NAMES = {"Emptied", "Garbled", "Retyped", "OutOfRange"};
    return NAMES.at(info.index);
}

} // namespace

TEST_P(StoredKeyTest, EachStoredKeyDamagedInTurnLosesOnlyWhatItHeld)
{
    Figures figures("Damaged keys");
    Restarts reader;
    for (const std::string& key : KeysToDamage(saved)) {
        // A first look at the untouched save, to learn how many damages this key's value gets and
        // what they are called: OutOfRange makes two, the other kinds one.
        reader.Run([&] {
            Store::Open(base / "folder");
            ASSERT_TRUE(Store::Has(key)) << key;
            for (const Damage& damage : GetParam()(*Store::Find(key)))
                Files::Append(base / "damages.txt", damage.name + "\n");
        });
        const std::vector<std::string> names = Platform::Text::Lines(Files::TryRead(base / "damages.txt").value_or(""));
        // The names are appended, so those of this key would otherwise be tried on the next one
        // too.
        fs::remove(base / "damages.txt");
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(fmt::format("{} {}", key, names[i]));
            const std::set<std::string> spared = WhatTheKeyHolds(key);
            const std::string after = StartAndQuit(
                [&] {
                    Store::Open(restarts.Folder());
                    // Makes the list again from the same value and picks by index, so a kind has
                    // to answer equal values with the same damages in the same order.
                    const Damage damage = GetParam()(*Store::Find(key))[i];
                    // The setter follows the type of the damage and not that of the key, which is
                    // how a key comes to change its type.
                    std::visit(
                        [&]<class T>(const T& value) {
                            if constexpr (std::is_same_v<T, int>)
                                Store::SetInt(key, value);
                            else if constexpr (std::is_same_v<T, float>)
                                Store::SetFloat(key, value);
                            else
                                Store::SetString(key, value);
                        },
                        damage.value);
                    // The damage has to be on disk and the store closed before StartAndQuit starts
                    // the game on this folder.
                    ASSERT_TRUE(Store::Flush());
                    Store::Close();
                },
                spared);
            EXPECT_EQ(Losses(after, spared), "");
            figures.Count();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, StoredKeyTest, testing::Values(&Emptied, &Garbled, &Retyped, &OutOfRange), &KindName);

TEST_F(DamageTest, EachOtherFileCutShortLosesNothing)
{
    std::vector<fs::path> files;
    // Empty files are left out, as cutting them changes nothing. Paths are kept relative, to find
    // the same files in the copy that each start gets.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base / "folder"))
        if (entry.is_regular_file() && entry.path().filename() != "prefs.sqlite" && entry.file_size() > 0)
            files.push_back(fs::relative(entry.path(), base / "folder"));
    // Keeps the test from passing because there was hardly a file to cut.
    EXPECT_GE(files.size(), 4u);
    std::string names;
    for (const fs::path& file : files)
        names += file.string() + " ";
    fmt::print("Files cut short: {}\n", names);
    for (const fs::path& file : files) {
        for (const double kept : {0.5, 0.0}) {
            SCOPED_TRACE(fmt::format("{} cut to {}", file.string(), kept));
            const std::string after = StartAndQuit([&] {
                // The cast rounds down: 101 bytes cut to half leave 50.
                fs::resize_file(restarts.Folder() / file,
                                static_cast<uintmax_t>(fs::file_size(restarts.Folder() / file) * kept));
            });
            EXPECT_EQ(Losses(after, {}), "");
        }
    }
}

TEST_F(DamageTest, AClockAYearBackOrAheadLosesNothingAndTheGamePlaysOn)
{
    constexpr double YEAR_SECONDS = 365 * 24 * 3600.0;
    // StartAndQuit makes the checks here, and with nothing spared each saved value has to show.
    for (const double year : {-YEAR_SECONDS, YEAR_SECONDS})
        StartAndQuit([] {}, {}, LATER_SECONDS + year);

    // A clock that jumps while the game runs.
    fs::remove_all(restarts.Folder());
    fs::copy(base / "folder", restarts.Folder(), fs::copy_options::recursive);
    restarts.Run([&] {
        Game game(Starting(restarts.Folder(), LATER_SECONDS));
        ASSERT_TRUE(WaitForPark(game));
        const Json before = game.State();
        // Goes back one year and then ahead two, so the clock ends a year after the start. Gems
        // must not move, while money may grow over the time away.
        game.Run(fmt::format("away {}\nwait 5\naway {}\nwait 5", -YEAR_SECONDS, 2 * YEAR_SECONDS));
        EXPECT_EQ(game.State()["gems"], before["gems"]);
        EXPECT_GE(game.State()["money"].AsDouble(), before["money"].AsDouble());
        game.Run("play 120");
        EXPECT_THAT(ErrorsBut(game.log), testing::IsEmpty());
    });
}

TEST_F(DamageTest, AFullDiskLosesOnlyThePlaySinceTheLastSaveAndTheGameGoesOn)
{
    // Doesn't use StartAndQuit, because the three starts below have to share one folder, each
    // finding what the last one left.
    fs::remove_all(restarts.Folder());
    fs::copy(base / "folder", restarts.Folder(), fs::copy_options::recursive);
    restarts.Run([&] {
        Game game(Starting(restarts.Folder(), LATER_SECONDS));
        ASSERT_TRUE(WaitForPark(game));
        game.Run("play 60\naway 60");
        // Comes after a stretch of play and a time away on a working disk, so there is a good save
        // to fall back on.
        LimitFileSize(1024);
        game.Run("play 120\naway 600\nplay 60");
        // Shows that the limit was really met; without this the test could pass with each save
        // succeeding.
        EXPECT_GE(game.log.Count("could not be saved"), 1);
        EXPECT_THAT(ErrorsBut(game.log, {"could not be saved", "store could not be written"}), testing::IsEmpty());
    });
    // And from a start on a full disk.
    restarts.Run([&] {
        // Set before the game exists here, so that loading meets the full disk too.
        LimitFileSize(1024);
        Game game(Starting(restarts.Folder(), LATER_SECONDS + 3600));
        ASSERT_TRUE(WaitForPark(game));
        game.Run("play 60\naway 60\nplay 10");
    });
    restarts.Run([&] {
        Store::Open(restarts.Folder());
        // Read before the game opens the store, so the comparison is with what survived the two
        // runs on a full disk. This run sets no limit, and has to play on without an error.
        const Values held = StoreValues();
        Store::Close();
        Game game(Starting(restarts.Folder(), LATER_SECONDS + 7200));
        ASSERT_TRUE(WaitForPark(game));
        ExpectGameShows(held);
        game.Run("play 60");
        EXPECT_THAT(ErrorsBut(game.log), testing::IsEmpty());
    });
}
