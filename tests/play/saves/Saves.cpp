/*
 * Records what the store holds at its commits, reads that record back, and checks a running game
 * against saved values. RecordCommits registers a SQLite hook that writes the store's text to a
 * snapshot file and adds a line with the time and the text's digest to a journal; ReadJournal
 * turns those lines back into texts and times, oldest first. TextOf gives the one form in which
 * values are hashed, kept and compared. ExpectGameShows takes such values and holds the live game
 * to them, passing over what they lack. Recording and reading share one journal path, so each sets
 * it first.
 */
#include "tests/play/saves/Saves.h"

#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/areas/items/AreaItemBase.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchManager.h"
#include "game/progression/wallet/CurrencyController.h"
#include "game/tutorial/FtueController.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Text.h"
#include "tests/support/Restarts.h"

#include <sqlite3.h>

using namespace Velmor;
namespace fs = std::filesystem;

namespace {

// SnapshotOf derives the snapshot names from this path, and the commit hook, which is registered
// without an argument, finds its journal here.
fs::path journalPath;

// Keeps an entry on one line with two tabs as its separators: a line break within a value becomes
// a backslash and an n, and a backslash is doubled so that the two can't be confused.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        if (c == '\\' || c == '\n' || c == '\t')
            escaped += '\\';
        escaped += c == '\n' ? 'n' : c == '\t' ? 't' : c;
    }
    return escaped;
}

// The type stands between key and value, so an int 1 and a float 1 give different texts.
std::string Line(std::string_view key, const Store::Value& value)
{
    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::string>)
                return fmt::format("{}\ttext\t{}\n", Escaped(key), Escaped(held));
            else
                return fmt::format("{}\t{}\t{}\n", Escaped(key), std::is_same_v<T, int> ? "int" : "float", held);
        },
        value);
}

// Works on a copy of the path: for saves.journal and a digest ab12 it gives saves.ab12 in the same
// folder.
fs::path SnapshotOf(const std::string& digest)
{
    return fs::path(journalPath).replace_extension(digest);
}

/// Runs inside the commit, before it begins: the store's memory is what the transaction has written.
int OnCommit(void*)
{
    const std::string text = Saves::TextOf(Saves::StoreValues());
    const std::string digest = Hash::Sha256Hex(text);
    // Equal contents have equal digests and share one snapshot. It is written before the journal
    // line that names it, because ReadJournal throws on a line whose snapshot can't be read.
    if (!Files::Exists(SnapshotOf(digest)))
        Files::Write(SnapshotOf(digest), text);
    Files::Append(journalPath, fmt::format("{} {}\n", Clock::Now().Ticks(), digest));
    // Any other result would make SQLite roll the transaction back.
    return 0;
}

// SQLite calls this for each connection as it opens, since a commit hook belongs to a single
// connection.
int WatchConnection(sqlite3* database, const char**, const sqlite3_api_routines*)
{
    sqlite3_commit_hook(database, &OnCommit, nullptr);
    return SQLITE_OK;
}

std::optional<std::string> StoredText(const Saves::Values& saved, std::string_view key)
{
    const auto entry = saved.find(key);
    if (entry == saved.end() || !std::holds_alternative<std::string>(entry->second))
        return std::nullopt;
    return std::get<std::string>(entry->second);
}

std::optional<int> StoredInt(const Saves::Values& saved, std::string_view key)
{
    const auto entry = saved.find(key);
    if (entry == saved.end() || !std::holds_alternative<int>(entry->second))
        return std::nullopt;
    return std::get<int>(entry->second);
}

// Text that doesn't parse counts as absent, just like a missing key or a value of another type.
std::optional<Json> StoredJson(const Saves::Values& saved, std::string_view key)
{
    try {
        if (const std::optional<std::string> text = StoredText(saved, key))
            return Json::Parse(*text);
    } catch (const JsonError&) {
    }
    return std::nullopt;
}

/// A start may finish a lesson at once, such as that of arriving in a new park, but it never takes one back.
void ExpectLessons(const Saves::Values& saved)
{
    const std::optional<Json> record = StoredJson(saved, FtueController::SAVE_KEY);
    if (!record)
        return;
    for (const Json& lesson : (*record)["_completedModules"].Elements())
        EXPECT_THAT(FtueController::_pCompletedModules()._completedModules, testing::Contains(lesson.AsInt()))
            << "lessons";
}

void ExpectWallet(const Saves::Values& saved)
{
    // Gems are stored as text; text that is no number becomes -1, so that it fails against any
    // real balance instead of being passed over.
    if (const std::optional<std::string> gems = StoredText(saved, "CC_G"))
        EXPECT_EQ(CurrencyController::_pGems(), Text::ParseDouble(*gems).value_or(-1)) << "gems";
    if (const std::optional<Json> money = StoredJson(saved, "CC_MnJson"))
        for (const Json& park : (*money)["_parkMoney"].Elements())
            if (park["_park"].AsInt() == static_cast<int>(GameController::_pCurrentPark()))
                EXPECT_EQ(CurrencyController::GetMoney(), park["_money"].AsDouble()) << "money";
}

void ExpectLevel(const Saves::Values& saved, const std::string& key, int level)
{
    if (const std::optional<int> stored = StoredInt(saved, key))
        EXPECT_EQ(level, *stored) << key;
}

/// A start places a creature that was discovered just before the game ended, and takes none away.
void ExpectItemLevel(const Saves::Values& saved, const AreaItemBase& item)
{
    const std::string& id = item._pRuntimeData()->ID;
    const std::optional<int> stored = StoredInt(saved, id + GlobalDefines::SK_AREA_ITEM_LEVEL);
    // A missing level is not equal to 0, so it never counts as placed. Stored 0 and live 1 with a
    // research level of 2 is let through; stored 0 and live 2 goes on to ExpectLevel and fails.
    const bool isPlacedAtStart =
        stored == 0 && item._pLevel() == 1 && ResearchManager::_pInstance()->GetResearchLevelById(id) > 0;
    if (!isPlacedAtStart)
        ExpectLevel(saved, id + GlobalDefines::SK_AREA_ITEM_LEVEL, item._pLevel());
}

} // namespace

// VELMOR_RUNS overrides the caller's number; a value that doesn't parse falls back to it.
int Saves::RunCount(int shortForm)
{
    const char* asked = std::getenv("VELMOR_RUNS");
    return asked ? Text::ParseInt(asked).value_or(shortForm) : shortForm;
}

Saves::Figures::Figures(std::string name) : _name(std::move(name)), _failuresSoFar(Restarts::CountFailures()) {}

Saves::Figures::~Figures()
{
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - _start;
    fmt::print("{}: {} runs, {} failed, {:.0f} s\n", _name, _runs, _failed, seconds.count());
}

void Saves::Figures::Count()
{
    ++_runs;
    // Counts failed runs, not failures: a rise from 2 to 5 adds one, and 5 becomes the mark for
    // the next run.
    _failed += Restarts::CountFailures() > std::exchange(_failuresSoFar, Restarts::CountFailures());
}

Saves::Values Saves::StoreValues()
{
    Values values;
    for (const std::string& key : Store::Keys())
        values.emplace(key, *Store::Find(key));
    return values;
}

std::string Saves::TextOf(const Values& values)
{
    std::string text;
    for (const auto& [key, value] : values)
        text += Line(key, value);
    return text;
}

// Compares lines as sets, so order and repeats don't matter, and a changed value shows as one "-"
// and one "+" line. Lines are compared whole but printed only up to 200 characters.
std::string Saves::Difference(std::string_view expected, std::string_view actual)
{
    const std::vector<std::string> expectedLines = Platform::Text::Lines(expected);
    const std::vector<std::string> actualLines = Platform::Text::Lines(actual);
    const std::set<std::string> expectedSet(expectedLines.begin(), expectedLines.end());
    const std::set<std::string> actualSet(actualLines.begin(), actualLines.end());
    std::string difference;
    for (const std::string& line : expectedSet)
        if (!actualSet.contains(line))
            difference += "- " + line.substr(0, 200) + "\n";
    for (const std::string& line : actualSet)
        if (!expectedSet.contains(line))
            difference += "+ " + line.substr(0, 200) + "\n";
    return difference;
}

// Must come before the store is opened, as SQLite runs automatic extensions only for connections
// opened later. Calling it again just changes the journal, since SQLite ignores an entry point
// that it already has.
void Saves::RecordCommits(const fs::path& journal)
{
    journalPath = journal;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&WatchConnection));
}

Saves::Journal Saves::ReadJournal(const fs::path& journal)
{
    Journal read;
    journalPath = journal;
    // No journal yet reads as an empty one: no saves and no torn line.
    std::string text = Files::TryRead(journal).value_or("");
    // A line without its end was being written when the process died, and its commit had not begun.
    read.endsInTornLine = !text.empty() && !text.ends_with('\n');
    // Drops the torn end: "1 a\n2 b" has its last line break at 3 and is cut to 4 characters. With
    // no line break at all, npos + 1 wraps to 0 and nothing is left.
    text.resize(text.rfind('\n') + 1);
    for (const std::string& line : Text::Lines(text)) {
        const size_t blank = line.find(' ');
        const std::optional<int64_t> ticks = Text::ParseLong(line.substr(0, blank));
        const std::optional<std::string> save =
            blank == std::string::npos ? std::nullopt : Files::TryRead(SnapshotOf(line.substr(blank + 1)));
        // Only whole lines get here, so a bad one is an error and not the trace of a kill.
        if (!ticks || !save)
            throw std::runtime_error(fmt::format("the journal has a bad line: {}", line));
        read.saves.emplace_back(*save, DateTime(*ticks));
    }
    return read;
}

testing::AssertionResult Saves::WaitForPark(Game& game, double limitSeconds)
{
    if (game.WaitUntil([] { return ParkManager::_pIsInitialised(); }, limitSeconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "The park did not open: " << game.State().Dump();
}

// Reads the live managers, so the park must have opened first; callers use WaitForPark for that.
void Saves::ExpectGameShows(const Values& saved)
{
    if (const std::optional<int> park = StoredInt(saved, GameController::SK_CURRENT_PARK))
        EXPECT_EQ(static_cast<int>(GameController::_pCurrentPark()), *park) << "park";
    ExpectLessons(saved);
    ExpectWallet(saved);
    // Goes by the areas and items of the live game, looking up the stored level of each under its
    // ID and a suffix.
    for (const Handle<Area>& area : ParkManager::GetAllAreas()) {
        ExpectLevel(saved, area->_pRuntimeData()->ID + "__AL_", area->_pLevel());
        for (const Handle<AreaItemBase>& item : area->_pAreaItems())
            ExpectItemLevel(saved, *item);
    }
}
