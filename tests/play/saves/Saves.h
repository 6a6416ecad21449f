#pragma once

#include "platform/storage/Store.h"
#include "tests/support/Game.h"

#include <map>

/// What the tests of lost progress compare: the saved game as the store holds it, and the same values as the live game
/// shows them.
namespace Saves {

using Values = std::map<std::string, Platform::Store::Value, std::less<>>;

/// What the open store holds now.
Values StoreValues();
/// One key a line, in alphabetical order, with its type: two stores that give the same text hold the same save.
std::string TextOf(const Values& values);
/// The lines of two texts that differ, for a failure message.
std::string Difference(std::string_view expected, std::string_view actual);

/// From now on, every commit of the save file in this process first adds what it writes to the journal. A commit that
/// is cut short is in it too, as the last line; so is the virtual wall clock of each.
void RecordCommits(const std::filesystem::path& journal);

struct Journal {
    /// The texts of the saves, oldest first, each with its clock.
    std::vector<std::pair<std::string, Platform::DateTime>> saves;
    /// A line that the process did not finish: its commit never began.
    bool endsInTornLine = false;
};
Journal ReadJournal(const std::filesystem::path& journal);

/// How many runs a test of many makes: the short form's count, unless `VELMOR_RUNS` asks for another
/// (`scripts/prove-nothing-lost`).
int RunCount(int shortForm);

/// Counts the runs that failed, and prints the figures when the test ends.
class Figures {
public:
    explicit Figures(std::string name);
    ~Figures();
    /// Call after each run.
    void Count();

private:
    std::string _name;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    int _runs = 0;
    int _failed = 0;
    int _failuresSoFar = 0;
};

/// The park is loaded and initialised, and nothing has been touched since the start.
testing::AssertionResult WaitForPark(Game& game, double limitSeconds = 60);
/// The live game holds what the store held when it started: park, lessons, gems, the park's money, its areas and
/// their items.
void ExpectGameShows(const Values& saved);

} // namespace Saves
