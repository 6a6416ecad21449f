// A small program on the platform alone: `showcase` opens the test island in a window, `showcase playtest` plays a
// script on it. It reports what happens on standard output, a line for each change.

#include "app/MainLoop.h"
#include "platform/Prelude.h"
#include "platform/base/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiProbe.h"
#include "tools/playtest/Playtest.h"

using namespace Platform;

namespace {

void Report(std::string_view line)
{
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

class Stroller : public Component {
    void Started() override { StartRoutine(Stroll()); }

    Routine Stroll()
    {
        const Handle<NavAgent> agent = GetComponent<NavAgent>();
        for (;;) {
            agent->SetDestination({Random::Range(-14.f, 14.f), 0, Random::Range(-17.f, 15.f)});
            co_await While([agent] { return agent->HasPath(); });
            co_await NextFrame();
        }
    }
};

class Showcase : public Component {
public:
    static void Describe(Type<Showcase>& type)
    {
        type.Field("_button", &Showcase::_button);
        type.Field("_list", &Showcase::_list);
        type.Method("Feed", &Showcase::Feed);
    }

    void Feed()
    {
        const Vec3 place = Scenes::FindComponent<Stroller>()->Owner().Position();
        Report(fmt::format("fed, with a stroller at {} {}", place.x, place.z));
    }

private:
    void Created() override { Scenes::Load("Island", ELoadMode::ADDITIVE); }

    void LateTick() override
    {
        // SDL drops a click that comes together with the window's first focus, so nobody is invited to click before.
        if (Clock::Frame() < 3)
            return;
        ReportChange(_buttonLine, "button at " + PlaceOf(*_button));
        ReportChange(_scrollLine, _list->NormalizedPosition().y > 0.9f ? "rows at their top" : "rows scrolled");
    }

    void AppPaused(bool paused) override { Report(paused ? "paused" : "resumed"); }
    void AppQuitting() override { Report("quitting"); }
    void Destroyed() override { Report("destroyed"); }

    static std::string PlaceOf(SceneObject& object)
    {
        const Vec2 point = UiProbe::TouchPoint(object).value_or(Vec2());
        return fmt::format("{:.0f} {:.0f}", point.x, Screen::Size().y - point.y);
    }

    static void ReportChange(std::string& last, std::string line)
    {
        if (std::exchange(last, line) != line)
            Report(line);
    }

    Handle<SceneObject> _button;
    Handle<ScrollView> _list;
    std::string _buttonLine, _scrollLine;
};

} // namespace

int main(int argc, char** argv)
{
    Types::Register<Showcase, Stroller>();
    if (argc > 1 && std::string_view(argv[1]) == "playtest")
        return Velmor::Playtest::Run(argc - 1, argv + 1);
    return Velmor::RunInWindow(argc, argv);
}
