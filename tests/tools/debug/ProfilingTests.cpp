/*
 * Checks the section profiler and the frame rate display against a clock that moves by whole
 * frames. At 60 frames a second, stepping three frames adds exactly 50 ms, so the dumps can be
 * compared as text. Sections nest under a root, and their times are read after the frame has been
 * finalized.
 */
#include "tests/support/World.h"
#include "tools/debug/DebugTypes.h"
#include "tools/debug/profiling/DebugFPSDisplay.h"
#include "tools/debug/profiling/DebugProfiler.h"

using namespace BrellowEngine;
using testing::ElementsAre;

using Profiling = WorldTest;

TEST_F(Profiling, RepeatedSectionsAddUpAndPhasesFollowEachOther)
{
    DebugProfiler profiler(8);
    profiler.Reset();
    for (int pass = 0; pass < 2; ++pass) {
        profiler.BeginSection("a");
        // No phase is open in this section, so the split adds nothing to the dump.
        profiler.SplitSection("not a phase");
        profiler.Increment("fish");
        Step(3);
        profiler.EndSection();
    }
    profiler.BeginSection("load", "parse");
    Step(6);
    profiler.SplitSection("build");
    profiler.SetInt("tanks", 7);
    // Passing true also logs the finished section with its children, and the indent there starts
    // from the section itself.
    profiler.EndSection(true);
    profiler.FinalizeFrame();

    EXPECT_EQ(profiler.Dump(), "root:200.00ms\n  a:100.00ms\n    fish:1\n  load:100.00ms\n    parse:100.00ms\n"
                               "    build:0.00ms\n      tanks:7\n");
    EXPECT_THAT(log.Lines(), ElementsAre("load:100.00ms", "  parse:100.00ms", "  build:0.00ms", "    tanks:7"));
    // Two passes of 50 ms show as 100 ms when added up and as 50 ms when not.
    profiler.IsShowAccumulated(false);
    EXPECT_THAT(profiler.Dump(), testing::HasSubstr("  a:50.00ms"));
}

TEST_F(Profiling, TheEndOfASectionThatDidNotFitClosesItsParent)
{
    DebugProfiler profiler(2);
    profiler.Reset();
    profiler.BeginSection("fits");
    profiler.FinalizeFrame();
    // The root and "fits" already fill both places. Ending this section closes "fits" instead,
    // which was still open, so two finalized frames give one warning.
    profiler.BeginSection("dropped");
    profiler.EndSection();
    profiler.FinalizeFrame();
    EXPECT_EQ(profiler.Dump(), "root:0.00ms\n  fits:0.00ms\n");
    EXPECT_THAT(log.Warnings(), ElementsAre("[DebugProfiler] Finalize error"));
}

TEST_F(Profiling, TheFrameRateShowsOverTheScreenOrInALabel)
{
    Velmor::RegisterDebugTypes();
    LoadScene(R"(
- {name: Plain, DebugFPSDisplay: {_measurePeriod: 0.99, _uiRoot: Unused}, children: [{name: Unused}]}
- name: Labelled
  DebugFPSDisplay: {_measurePeriod: 0.99, _decimalPlaces: 1, _displayType: UITEXT, _uiTextLabel: Rate, _uiRoot: Rate}
  children: [{name: Rate, Label: }]
)");
    Pass(2.5);
    // Sixty frames over a period of 0.99 seconds are 60.606, which shows as 61 without decimals
    // and as 60.6 with one.
    EXPECT_THAT(Gui::ShownTexts(), ElementsAre("61"));
    EXPECT_EQ(Scenes::FindComponent<Label>()->Text(), "60.6");
    EXPECT_FALSE(Scenes::Find("Unused"));
}
