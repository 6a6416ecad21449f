#include "platform/ui/ScreenRoom.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Platform;

namespace {

/// A phone's screen, and the gap that a sign keeps there.
constexpr Vec2 PHONE{540, 960};
constexpr float GAP = 10;

/// A phone's HUD, in pixels from the bottom left: counters along the top, a column at each side, a row of buttons at
/// the bottom and the goal cards over it.
const Rect MONEY{20, 890, 150, 50};
const Rect GEMS{190, 890, 120, 50};
const Rect RATING{330, 890, 90, 50};
const Rect CLOCK{440, 890, 80, 50};
const Rect LEFT_COLUMN{10, 560, 70, 220};
const Rect RIGHT_COLUMN{460, 500, 70, 320};
const Rect BOTTOM_ROW{20, 10, 500, 90};
const Rect GOAL_CARDS{110, 120, 320, 60};
const std::vector<Rect> HUD{MONEY, GEMS, RATING, CLOCK, LEFT_COLUMN, RIGHT_COLUMN, BOTTOM_ROW, GOAL_CARDS};

/// A sign under the right column, whose nearest way out is to the left by 61 pixels, to 339..439 across.
const Rect UNDER_RIGHT_COLUMN{400, 640, 100, 50};

/// A move as gtest prints it.
std::optional<std::pair<float, float>> Pair(std::optional<Vec2> vector)
{
    if (!vector)
        return std::nullopt;
    return std::pair(vector->x, vector->y);
}

} // namespace

TEST(ScreenRoom, SlidesASpanInwardsByNoMoreThanItsLength)
{
    const struct {
        const char* name;
        float low;
        float expected;
    } cases[] = {
        {"within the margins", 100, 0},       {"on the low margin", 10, 0},     {"on the high margin", 480, 0},
        {"over the low edge", -20, 30},       {"over the high edge", 500, -20}, {"far past the low edge", -200, 50},
        {"far past the high edge", 700, -50},
    };
    for (const auto& [name, low, expected] : cases)
        EXPECT_EQ(ScreenRoom::Inwards(low, 50, 540, 10), expected) << name;
}

TEST(ScreenRoom, TellsWhetherARectKeepsItsGapFromAllOthers)
{
    const Rect rect{100, 100, 50, 50};
    const struct {
        const char* name;
        std::vector<Rect> rects;
        bool expected;
    } cases[] = {
        {"nothing near", {}, true},
        {"the gap away at the right", {{160, 100, 50, 50}}, true},
        {"the gap away below", {{100, 40, 50, 50}}, true},
        {"nearer at the right", {{159, 100, 50, 50}}, false},
        {"nearer above", {{100, 159, 50, 50}}, false},
        {"nearer at a corner", {{155, 155, 50, 50}}, false},
        {"one of several near", {{400, 400, 10, 10}, {90, 90, 5, 5}}, false},
        {"under it", {{110, 110, 5, 5}}, false},
    };
    for (const auto& [name, rects, expected] : cases)
        EXPECT_EQ(ScreenRoom::IsClearOf(rects, rect, GAP), expected) << name;
}

// Each expected move was worked out from the layout: it is the shortest one that keeps twice the gap from the HUD and
// the screen's edges, and from the other sites where the screen has such a place.
TEST(ScreenRoom, StepsOutFromUnderTheHudByTheShortestMoveThatFits)
{
    const struct {
        const char* name;
        Rect rect;
        std::vector<Rect> hud;
        std::vector<Rect> others;
        Vec2 kept;
        std::optional<Vec2> expected;
    } cases[] = {
        // Under each part of the HUD.
        {"under the top counters, it goes down", {200, 870, 100, 50}, HUD, {}, {}, Vec2(0, -51)},
        {"under the left column, it goes right", {40, 650, 100, 50}, HUD, {}, {}, Vec2(61, 0)},
        {"under the right column, it goes left", UNDER_RIGHT_COLUMN, HUD, {}, {}, Vec2(-61, 0)},
        {"under the bottom row, it goes up over the goal cards too", {200, 40, 100, 40}, HUD, {}, {}, Vec2(0, 161)},
        {"under the goal cards, it goes up, as below lies the bottom row",
         {250, 130, 100, 40},
         HUD,
         {},
         {},
         Vec2(0, 71)},
        // At the screen's edges.
        {"under the clock, it can go neither up nor right, and so goes down and left of the right column",
         {470, 880, 50, 40},
         HUD,
         {},
         {},
         Vec2(-81, -51)},
        {"under a wide button at the left edge, the way out to the left is off the screen",
         {15, 300, 60, 40},
         {{0, 100, 200, 600}},
         {},
         {},
         Vec2(206, 0)},
        {"under a tall bar at the bottom, the way out below is off the screen",
         {200, 20, 100, 40},
         {{0, 0, 540, 300}},
         {},
         {},
         Vec2(0, 301)},
        // With other sites in the way.
        {"with another site at its nearest place, it goes below that site as well",
         UNDER_RIGHT_COLUMN,
         HUD,
         {{330, 630, 100, 90}},
         {},
         Vec2(-61, -81)},
        {"where no place is clear of the other sites, it keeps off the HUD alone",
         UNDER_RIGHT_COLUMN,
         HUD,
         {{0, 0, 540, 960}},
         {},
         Vec2(-61, 0)},
        // The place where it stands.
        {"a place that it stands in stays while it is clear", UNDER_RIGHT_COLUMN, HUD, {}, {-100, 0}, Vec2(-100, 0)},
        {"a place that it stands in stays while it keeps the gap, though a new one keeps twice that",
         UNDER_RIGHT_COLUMN,
         HUD,
         {},
         {-52, 0},
         Vec2(-52, 0)},
        {"a place that it stands in nearer the HUD than the gap is left",
         UNDER_RIGHT_COLUMN,
         HUD,
         {},
         {-45, 0},
         Vec2(-61, 0)},
        {"a place that it stands in is left when a site comes there",
         UNDER_RIGHT_COLUMN,
         HUD,
         {{290, 630, 20, 20}},
         {-100, 0},
         Vec2(-61, 0)},
        {"a place that it stands in is left when it runs off the screen",
         UNDER_RIGHT_COLUMN,
         HUD,
         {},
         {0, 300},
         Vec2(-61, 0)},
        // Between equal moves, the same one in every frame: the leftmost, then the lowest.
        {"under the middle of a square", {245, 425, 50, 50}, {{220, 400, 100, 100}}, {}, {}, Vec2(-96, 0)},
        // Clear of the HUD where it stands, it needs no move, which is not the same as finding no place.
        {"clear of the HUD, it stays", {200, 400, 100, 50}, HUD, {}, {}, Vec2(0)},
        // With no place left.
        {"where the HUD leaves too thin a band, no place is found",
         {200, 470, 100, 50},
         {{0, 0, 540, 480}, {0, 500, 540, 460}},
         {},
         {},
         std::nullopt},
        {"where the HUD covers the screen, no place is found",
         UNDER_RIGHT_COLUMN,
         {{0, 0, 540, 960}},
         {},
         {-100, 0},
         std::nullopt},
    };
    ScreenRoom room;
    for (const auto& [name, rect, hud, others, kept, expected] : cases)
        EXPECT_EQ(Pair(room.ClearOfHud(rect, PHONE, GAP, hud, others, kept)), Pair(expected)) << name;
}

// A sign under the HUD looks for its place in every frame while the view moves.
TEST(ScreenRoom, LooksAgainWithoutAllocating)
{
    ScreenRoom room;
    const std::vector<Rect> others{{330, 630, 100, 90}};
    const std::optional<Vec2> first = room.ClearOfHud(UNDER_RIGHT_COLUMN, PHONE, GAP, HUD, others, {});
    const AllocationCounter allocations;
    const std::optional<Vec2> again = room.ClearOfHud(UNDER_RIGHT_COLUMN, PHONE, GAP, HUD, others, {});
    const size_t count = allocations.Count();
    EXPECT_EQ(Pair(again), Pair(first));
    EXPECT_EQ(count, 0u);
}
