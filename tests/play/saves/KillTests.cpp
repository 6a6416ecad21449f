#include "platform/base/Files.h"
#include "tests/play/saves/Saves.h"
#include "tests/support/Restarts.h"

#include <csignal>
#include <random>
#include <thread>

using namespace Velmor;
using namespace Saves;
namespace fs = std::filesystem;

namespace {

/// The process dies as by `kill -9`, at a moment that nothing in it can foresee: in a frame, a save or the start.
void KillAfter(double seconds)
{
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        kill(getpid(), SIGKILL);
    }).detach();
}

/// A start after the last save that the journal knows of, as the wall clock goes on between runs.
double LaterSeconds(const std::filesystem::path& journal, std::mt19937_64& random)
{
    const Journal read = ReadJournal(journal);
    const DateTime lastSave = read.saves.empty() ? GameSetup::FIRST_START : read.saves.back().second;
    return (lastSave - GameSetup::FIRST_START).TotalSeconds() + std::uniform_real_distribution(1.0, 900.0)(random);
}

/// The bot plays with frequent absences until the process is killed.
void PlayUntilKilled(const std::filesystem::path& folder, double laterSeconds, uint64_t seed)
{
    Game game({.options = {.dataFolder = folder}, .laterSeconds = laterSeconds, .seed = seed});
    std::mt19937_64 random(seed);
    for (;;) {
        const int playSeconds = std::uniform_int_distribution(2, 60)(random);
        const int awaySeconds = std::uniform_int_distribution(1, 4 * 3600)(random);
        game.Run(fmt::format("play {}\naway {}", playSeconds, awaySeconds));
    }
}

/// The store opens as it is, and holds the last save that the journal knows of, or the one before when the last was
/// still being written. The game then loads it.
void ExpectTheLastSave(const std::filesystem::path& folder, const std::filesystem::path& journal, double laterSeconds)
{
    const Journal read = ReadJournal(journal);
    EXPECT_EQ(Store::Open(folder), std::nullopt);
    const Values held = StoreValues();
    Store::Close();

    const std::string heldText = TextOf(held);
    const size_t count = read.saves.size();
    const bool isLast = count == 0 ? held.empty() : read.saves[count - 1].first == heldText;
    const bool isOneBefore =
        !read.endsInTornLine && (count == 1 ? held.empty() : count > 1 && read.saves[count - 2].first == heldText);
    if (!isLast && isOneBefore)
        Files::Append(fs::path(journal).replace_extension("cut"), "a save was cut short\n");
    EXPECT_TRUE(isLast || isOneBefore) << "after " << count << " saves, the store holds neither of the last two; "
                                       << "against the last:\n"
                                       << Difference(count ? read.saves.back().first : "", heldText);

    // The game's own start must not lose what the check saw, and what it saves on quitting is a save like any other.
    RecordCommits(journal);
    Game game({.options = {.dataFolder = folder}, .laterSeconds = laterSeconds});
    ASSERT_TRUE(WaitForPark(game));
    ExpectGameShows(held);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

} // namespace

TEST(Kills, EachStartAfterAKillLoadsTheLastSaveAndPlaysOn)
{
    Figures figures("Kills");
    Restarts restarts;
    const TemporaryFolder records;
    const std::filesystem::path journal = records / "saves.journal";
    const int runs = RunCount(3);
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE(fmt::format("run {} of {}", run, runs));
        std::mt19937_64 random(run);
        const double killSeconds = std::uniform_real_distribution(0.05, 3.0)(random);
        const double playFrom = LaterSeconds(journal, random);
        restarts.RunUntilKilled([&] {
            RecordCommits(journal);
            KillAfter(killSeconds);
            PlayUntilKilled(restarts.Folder(), playFrom, run);
        });
        const double checkFrom = LaterSeconds(journal, random);
        restarts.Run([&] { ExpectTheLastSave(restarts.Folder(), journal, checkFrom); });
        figures.Count();
    }
    const std::string cut = Files::TryRead(fs::path(journal).replace_extension("cut")).value_or("");
    fmt::print("Kills in the middle of a save: {}\n", std::ranges::count(cut, '\n'));
}
