/*
 * Checks three log sinks: a file written by a component, a fixed-size text buffer and a short list
 * of lines for display. The file tests run a game or a bare world in a temporary folder, let it
 * end or kill it, and then read back what reached the disk. Disk faults are tried in separate
 * restarts. The buffer and list tests call their objects directly and compare the text or events
 * that result.
 */
#include "platform/base/Files.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Game.h"
#include "tests/support/Restarts.h"
#include "tests/support/World.h"
#include "tools/debug/log/DebugLogSerializer.h"
#include "tools/debug/log/LogBuffer.h"
#include "tools/debug/log/LogData.h"

using namespace BrellowEngine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Counted by the file-error test, so it has to match the logged text exactly.
constexpr std::string_view CAPTURE_ENDED = "[DebugLogSerializer] Log capture ended";

}

TEST(LogFile, HoldsTheGamesMessagesAtOnceAfterAnException)
{
    Restarts restarts;
    restarts.RunUntilKilled([&] {
        Game game({.options = {.dataFolder = restarts.Folder()}});
        game.Wait(10);
        Log::Info("All is well");
        LogCapture::AllowException("Leak in the tank");
        // No frame runs between the exception and the kill, so the text read afterwards shows that
        // the exception itself forces the flush.
        Log::Exception(std::runtime_error("Leak in the tank"));
        Restarts::Kill();
    });
    const std::string file = Files::Read(restarts.Folder() / DebugLogSerializer::FILE_NAME);
    EXPECT_THAT(file, HasSubstr("All is well\r\n\r\n"));
    EXPECT_THAT(file, testing::EndsWith("Leak in the tank\r\n\r\nException detected! Flushing log file!\r\n\r\n"));
}

TEST(LogFile, StartsAfreshAndEndsOnce)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / DebugLogSerializer::FILE_NAME;
    Files::Write(file, "The last run");
    {
        World world(folder.Path());
        const auto serializer = world.Add<DebugLogSerializer>();
        serializer->OnLog("A", "only", Log::Kind::Info);
        // The first line of a trace is skipped and just the next one is written, so this entry
        // keeps "caller" and loses "log" and "main". The one-line trace of "A" leaves the message
        // alone.
        serializer->OnLog("B", "log\ncaller\nmain", Log::Kind::Error);
        world.Step();
        EXPECT_EQ(Files::Read(file), "A\r\n\r\nB\r\ncaller\r\n\r\n");
        world.Away(1);
    }
    EXPECT_THAT(Files::Read(file), testing::EndsWith("caller\r\n\r\nApplication was paused!\r\n\r\n"
                                                     "External Message Handler destroyed [AppQuitting]\r\n\r\n"));
}

TEST(LogFile, StopsAtItsLimitInALineThatSaysSoAndStillEndsOnce)
{
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / DebugLogSerializer::FILE_NAME;
    {
        World world(folder.Path());
        const auto serializer = world.Add<DebugLogSerializer>();
        // At 8 MiB the loop below makes 16,777 entries, each taking 1012 bytes on disk: the
        // message, a line end, "caller" and a blank line.
        const std::string message(1000, 'w');
        // Twice what the file may hold, a thousand to a frame.
        for (size_t count = 0; count < 2 * DebugLogSerializer::MAX_BYTES / message.size(); ++count) {
            serializer->OnLog(message, "log\ncaller", Log::Kind::Info);
            if (count % 1000 == 0)
                world.Step();
        }
        // Comes after the limit, so even an exception must be absent from the end of the file.
        serializer->OnLog("Leak in the tank", "", Log::Kind::Exception);
    }
    const std::string log = Files::Read(file);
    // The extra 1000 bytes leave room for the notice and the closing line, which are written past
    // the limit.
    EXPECT_LT(log.size(), DebugLogSerializer::MAX_BYTES + 1000);
    EXPECT_THAT(log,
                testing::EndsWith("caller\r\n\r\n[DebugLogSerializer] The log has reached 8 MiB: the rest of this "
                                  "run is left out.\r\n\r\nExternal Message Handler destroyed [AppQuitting]\r\n\r\n"));
}

TEST(LogFile, AFileErrorEndsTheCaptureAndIsReportedOnce)
{
    const auto keepLogging = [](World& world) {
        world.Add<DebugLogSerializer>();
        for (int i = 0; i < 3; ++i) {
            Log::Info("More than the disk has room for");
            world.Step();
        }
        EXPECT_EQ(world.log.Count(CAPTURE_ENDED), 1);
    };
    Restarts restarts;
    restarts.Run([&] {
        World world;
        // A folder in the file's place makes it impossible to open.
        std::filesystem::create_directories(Files::DataFolder() / DebugLogSerializer::FILE_NAME);
        keepLogging(world);
    });
    restarts.Run([&] {
        World world;
        // Eight bytes are fewer than the message needs, so here the file opens but the write
        // fails.
        LimitFileSize(8);
        keepLogging(world);
        LiftFileSizeLimit();
    });
}

TEST(LogBuffer, DropsTheOldestEntriesAndWraps)
{
    LogCapture log;
    LogBuffer buffer(LogBuffer::EBufferSize::TEST);
    buffer.Log(std::string(28, 'a'));
    // The 28 letters before this fit the test size and 29 do not. A rejected message leaves the
    // buffer as it was and does not count as a drop.
    buffer.Log(std::string(29, 'b'));
    EXPECT_THAT(log.Errors(), ElementsAre("[LogBuffer] message too long"));
    EXPECT_EQ(buffer.ToString(), std::string(28, 'a') + "\n");

    for (int round = 0; round < 40; ++round) {
        buffer.LogWarning("low tide 🦀");
        buffer.LogError(fmt::format("storm {}", round));
        ASSERT_EQ(buffer.ToString(), fmt::format("WARN: low tide 🦀\nERROR: storm {}\n", round));
    }
    // One entry of "a" and 40 rounds of two make 81 accepted entries. The last two remain, so 79
    // were dropped.
    EXPECT_EQ(buffer.DropCount(), 79);

    // The prefix goes before the message and the kind of each entry is kept. Dumping also empties
    // the buffer.
    buffer.DumpToPlatformLog("> ");
    EXPECT_THAT(log.Warnings(), ElementsAre("> low tide 🦀"));
    EXPECT_EQ(buffer.ToString(), "");
}

TEST(LogBuffer, StampsEntriesWithTheRealTime)
{
    World world;
    LogBuffer buffer(LogBuffer::EBufferSize::_1K, true);
    // Ninety frames at 60 a second are 1.5 seconds, the stamp expected below.
    world.Step(90);
    buffer.Log("Hello");
    EXPECT_THAT(buffer.ToString(), testing::MatchesRegex("@1\\.5[0-9]*: Hello\n"));
}

TEST(LogData, ReusesTheOldestLine)
{
    LogData data(2, 4);
    std::string events;
    data._pOnLineAdded.Add([&](const LogData::ILine& line) { events += " +" + line._pPartMessage(); });
    data._pOnLineRemoved.Add([&](const LogData::ILine& line) { events += " -" + line._pPartMessage(); });
    // Returning true keeps a line, so this filter turns away Info.
    data._pLineFilter([](auto, auto, Log::Kind kind) { return kind != Log::Kind::Info; });

    for (const char* message : {"one", "two", "seventeen"})
        data.OnLog(message, "", Log::Kind::Error);
    data.OnLog("filtered", "", Log::Kind::Info);
    data._pIsLoggingPaused(true);
    data.OnLog("paused", "", Log::Kind::Error);
    EXPECT_EQ(data._pLastLine()->_pFullMessage(), "seventeen");

    data.Reset();
    // The list holds two lines and shows four letters of each, so "seventeen" appears as "seve"
    // while its full text is kept. The oldest line is reported as removed before the new one is
    // added, and Reset reports the rest from oldest to newest.
    EXPECT_EQ(events, " +one +two -one +seve -two -seve");
    EXPECT_EQ(data.begin(), data.end());
}
