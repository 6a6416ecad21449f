/*
 * Draws weighted random tricks and plays them through the Player, with a random pause after each,
 * until the time is up or a quit is requested. The choices come from Random, so seeding it the
 * same way repeats them as long as the game behaves the same.
 */
#include "tools/playtest/Monkey.h"

#include "platform/base/Random.h"
#include "platform/render/Screen.h"
#include "platform/scene/Application.h"
#include "tools/playtest/Targets.h"

namespace Velmor::Playtest {
namespace {

Vec2 Anywhere()
{
    const float x = Random::Range(0.f, Screen::Size().x);
    return {x, Random::Range(0.f, Screen::Size().y)};
}

Vec2 AnyButton()
{
    const std::vector<Targets::Target> buttons = Targets::Buttons();
    // With no button to aim at, any point will do.
    return buttons.empty() ? Anywhere() : buttons[Random::Range(0, static_cast<int>(buttons.size()))].point;
}

void DoubleTap(Player& player)
{
    // Chosen once, so the second tap lands on the same spot even if the first has changed the
    // screen.
    const Vec2 point = AnyButton();
    player.TapAt(point);
    player.TapAt(point);
}

void DragFrom(Player& player, Vec2 start)
{
    player.Drag(start, Anywhere());
}

struct Trick {
    int weight;
    void (*perform)(Player&);
};

constexpr Trick TRICKS[] = {
    {36, [](Player& player) { player.TapAt(AnyButton()); }},
    {24, [](Player& player) { player.TapAt(Anywhere()); }},
    {12, &DoubleTap},
    {8, [](Player& player) { DragFrom(player, AnyButton()); }},
    {8, [](Player& player) { DragFrom(player, Anywhere()); }},
    {3, [](Player& player) { player.Pinch(Random::Range(0.5f, 2.f)); }},
    {7, [](Player& player) { player.Back(); }},
    {2, [](Player& player) { player.Away(Random::Range(1.f, 600.f)); }},
};

const Trick& AnyTrick()
{
    int total = 0;
    for (const Trick& trick : TRICKS)
        total += trick.weight;
    const Trick* trick = TRICKS;
    // Walks the table, taking off each weight. The weights add up to 100: a draw of 65 becomes 29,
    // then 5, which is below 12 and picks the double tap. A draw must stay below the total, or the
    // walk would leave the table.
    for (int draw = Random::Range(0, total); draw >= trick->weight; ++trick)
        draw -= trick->weight;
    return *trick;
}

} // namespace

void PlayLikeAMonkey(Player& player, double seconds)
{
    constexpr float LONGEST_PAUSE = 0.8f;
    // Counted in frame time, so absences do not use it up. The last trick may run past the end.
    for (const double end = player.Seconds() + seconds; player.Seconds() < end && !Application::IsQuitRequested();) {
        AnyTrick().perform(player);
        player.Wait(Random::Range(0.f, LONGEST_PAUSE));
    }
}

} // namespace Velmor::Playtest
