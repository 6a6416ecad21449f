/*
 * Runs a small stand that fills, is pressed in each frame and pays, then checks the takings and
 * that steady frames allocate nothing. Finger raises its bound press in Tick; Kiosk ignores it
 * until the popup shows, then raises _OnAnyCollected and refills, and Till adds up the amounts.
 * Filling first begins when _OnParkOpen is raised.
 */
#include "tests/support/AllocationCounter.h"
#include "tests/support/World.h"

using namespace Platform;

namespace {

/// A stand that fills with takings and pays them out when tapped.
class Kiosk : public Component {
public:
    static void Describe(Type<Kiosk>& type)
    {
        type.Field("_popup", &Kiosk::_popup);
        type.Field("_fillSeconds", &Kiosk::_fillSeconds);
        type.Method("OnPressed", &Kiosk::OnPressed);
    }

    void OnPressed()
    {
        if (!_popup->IsActive())
            return;
        _OnAnyCollected.Raise(5);
        Refill();
    }

    inline static Event<> _OnParkOpen;
    inline static Event<double> _OnAnyCollected;

private:
    void Created() override { _OnParkOpen.Add(this, &Kiosk::Refill); }
    void Refill() { StartRoutine(FillRoutine()); }

    Routine FillRoutine()
    {
        _popup->SetActive(false);
        co_await Seconds(_fillSeconds);
        _popup->SetActive(true);
    }

    Handle<SceneObject> _popup;
    float _fillSeconds = 20;
};

/// Presses whatever it is bound to, every frame.
class Finger : public Component {
public:
    static void Describe(Type<Finger>& type) { type.Field("_onPress", &Finger::_onPress); }

private:
    void Tick() override { _onPress.Raise(); }

    Listeners<> _onPress;
};

class Till : public Component {
public:
    double takings = 0;

private:
    void Created() override { Kiosk::_OnAnyCollected.Add(this, &Till::Take); }
    void Take(double amount) { takings += amount; }
};

class Stand : public WorldTest {
protected:
    Stand()
    {
        // The order counts: the types must be registered before the scene names them, and Created
        // has to subscribe before _OnParkOpen is raised.
        Types::Register<Kiosk, Finger, Till>();
        LoadScene(R"(
            - {name: Stand, Kiosk: {_popup: Popup, _fillSeconds: 1}, children: [{name: Popup}]}
            - {name: Player, Till: , Finger: {_onPress: Stand.OnPressed}})");
        Kiosk::_OnParkOpen.Raise();
    }
};

} // namespace

TEST_F(Stand, PaysEachTimeItHasFilledAndNeverOnceItIsGone)
{
    // Filling takes a second, so 3.5 seconds hold three payments of 5.
    Pass(3.5);
    Destroy(Find<Kiosk>());
    Pass(2);
    Kiosk::_OnParkOpen.Raise();
    EXPECT_EQ(Find<Till>()->takings, 15);
}

TEST_F(Stand, ASteadyFrameAllocatesNothing)
{
    // Leaves the first frames out of the count. The 33 frames in all stay short of the one second
    // of filling, so no payment falls among them; the raise below covers that path.
    Step(3);
    const AllocationCounter allocations;
    Step(30);
    Kiosk::_OnAnyCollected.Raise(1);
    EXPECT_EQ(allocations.Count(), 0u);
}
