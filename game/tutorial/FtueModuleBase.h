#pragma once

#include "game/Prelude.h"
#include "game/progression/investments/EInvestor.h"
#include "game/tutorial/EModuleType.h"

namespace Platform {
class ScrollView;
}

namespace BrellowEngine {
class ProjectButton;
}

namespace Velmor {

class Area;
class AreaItemBase;
class PurchaseOrUpgradeButton;
struct ScheduledParkEvent;

/// One lesson of the tutorial: a start condition and a routine. It locks the game down to the one thing that the
/// player should touch next, and its finish releases all of that. The steps that lessons share are here.
class FtueModuleBase : public Tracked {
public:
    using EModuleType = Velmor::EModuleType;

    /// True from any lesson's start to its finish.
    static bool _pIsRunning() { return _isRunning; }
    EModuleType _pModuleType() const { return _moduleType; }

    virtual void Initialise() {}
    /// May complete the lesson instead, when it no longer applies.
    virtual bool CanStart() { return false; }
    void Start();
    /// Also stops the lesson's routine, so a step may call it to end the whole lesson.
    void Finish();
    void ForceFinish();

    /// Nothing but the HUD is on the screen, and nothing is going on in the park.
    static bool HasMinStartRequirements();
    bool IsAnyDependentModuleWaitingToStart() const;

    inline static Event<EModuleType> _OnFtueModuleStart;
    inline static Event<EModuleType> _OnFtueModuleFinish;

protected:
    using enum EInvestor;

    static constexpr const char* ROCK_POOL_AREA_NAME = "ROCKPOOL";

    struct Line {
        std::string text;
        EInvestor investor;
    };

    explicit FtueModuleBase(EModuleType moduleType) : _moduleType(moduleType) {}

    /// Before the routine begins. Most lessons stop the clock.
    virtual void OnStart();
    /// The lesson. It ends by calling `Finish`.
    virtual Routine Module() = 0;
    /// After the locks are gone. Most lessons free the camera and let the clock run.
    virtual void OnFinish();

    // For start conditions
    static std::string Localise(std::string_view key);
    static bool IsCutscenePlaying();
    /// The park has started, and no cutscene plays.
    static bool IsParkIdle();
    static bool IsShowIn(const ScheduledParkEvent& show, std::string_view areaId);
    /// The area is open, and its show is running.
    static bool IsShowOnIn(std::string_view areaId);
    static bool IsAreaOpen(std::string_view areaId);
    static bool IsAwaitingBuilding(Handle<Area> area);
    /// Records the lesson as done, and answers false.
    bool Skip();
    /// Whether the area's plot is still untouched. Completes the lesson once building has begun.
    bool CanTeachBuilding(Handle<Area> area);

    // Locks
    static void BlockAllInteractables();
    static void UnBlockAllInteractables();
    static void SetFtueAreaInteractable(std::string areaId);
    static void RemoveFtueAreaInteractable();
    static Handle<ProjectButton> DisableAllButtonsExcept(std::string_view id);
    static void DisableAllButtonsExcept(Handle<ProjectButton> button);
    static void DisableAllButtons();
    static void EnableAllButtons();
    static void LockToDialog();
    void BlockCamera();
    void UnBlockCamera();

    // Pointing
    static void ShowHand(Vec3 position, bool isWorldSpace);
    static void HideHand();
    /// The hand stays on the button while that moves. Without one the lesson is finished, and the answer is false.
    bool PointAt(Handle<ProjectButton> button, bool isWorldSpace = false);
    /// Keeps the list that the button is in from being scrolled away, until the hand is hidden.
    static void HoldListOf(Handle<Component> button);
    static void MoveCameraTo(std::string_view areaId);

    // Steps. One that finds something missing finishes the lesson.
    static Wait _pWaitUntilScreenOverlayAreaIsShowing();
    static Wait WaitForHud();
    Routine ShowDialog(std::string text, EInvestor investor, bool closeOnComplete);
    /// Locks everything but the dialog, says the lines, and closes it.
    Routine Say(std::vector<Line> lines);
    /// Says lines that speak of the overlay's card, keeping the speech clear of it.
    Routine SayOver(Handle<Component> overlay, std::vector<Line> lines);
    /// Moves the camera to the area first.
    Routine TapArea(Handle<Area> area, Vec3 arrowOffset = Vec3(0));
    Routine TapAreaInView(Handle<Area> area, Vec3 arrowOffset);
    /// Lasts until the construction has begun.
    Routine BuildForFree(Handle<Area> area);
    /// Points at the sign of a construction that is ready, and lasts until the area is open.
    Routine OpenBuiltArea(Handle<Area> area);
    Routine SelectItem(int index);
    Routine BuyForFree(Handle<AreaItemBase> item);
    Routine CloseAreaPanel();
    static Wait UntilBuilt(Handle<Area> area);

    std::vector<EModuleType> _requiredCompletedModules;

private:
    static constexpr int CAMERA_BLOCK_PRIORITY = 1;

    static Routine FollowWithHand(Handle<ProjectButton> target, bool isWorldSpace);
    void MakeFree(Handle<PurchaseOrUpgradeButton> button);
    void EndFreeOffer();
    void StopListening();

    inline static bool _isRunning = false;
    inline static Routine _handRoutine;
    inline static Handle<ScrollView> _heldList;

    EModuleType _moduleType;
    Routine _corountine;
    Handle<PurchaseOrUpgradeButton> _freeButton;
    Handle<Area> _awaitedArea;
    bool _isRevealingText = false;
    bool _isAreaPressed = false;
    bool _isItemPressed = false;
    bool _isUpgradeButtonPressed = false;
};

} // namespace Velmor
