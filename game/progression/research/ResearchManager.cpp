/*
 * Runs a park's research submarine as a state machine and stores it along with the research
 * counts. A dive goes from docked through the departure cutscene to gathering, by a timed event to
 * ready, and through the return cutscene back to docked. SwitchState carries out each step, and
 * the cutscenes and the timer call it again when they end. Initialise must come first, since it
 * fixes the park whose keys are used, loads the state and enters it.
 */
#include "game/progression/research/ResearchManager.h"

#include "engine/lifecycle/app/AppOpenCloseEvents.h"
#include "engine/lifecycle/time/TimedEventController.h"
#include "engine/savedata/SaveDataFacade.h"
#include "engine/ui/screens/ScreenHelper.h"
#include "game/GlobalDefines.h"
#include "game/park/areas/Area.h"
#include "game/park/camera/CameraController.h"
#include "game/park/camera/InteractionManager.h"
#include "game/park/cutscenes/CutsceneManager.h"
#include "game/park/cutscenes/Submarine.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "game/park/hub/ParkManager.h"
#include "game/progression/research/ResearchData.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "game/services/boosters/AdResearchBooster.h"
#include "game/services/reminders/ProjectPushNotifications.h"
#include "game/tutorial/FtueController.h"
#include "game/ui/hud/HudResearch.h"
#include "game/ui/screens/Payout.h"
#include "game/ui/screens/research/ScreenOverlayResearchSendSub.h"
#include "game/ui/screens/research/ScreenOverlaySpeedUpResearch.h"
#include "platform/base/Text.h"
#include "platform/scene/Scenes.h"

namespace Velmor {

namespace {

constexpr std::string_view LOG_PREFIX = "[ResearchManager] ";
// Both suffixes follow the timed event id, which begins with the park's name, so each park keeps
// its own dive. Changing them or the id loses the dives already stored.
constexpr const char* STATE_KEY_SUFFIX = "_S";
constexpr const char* TIME_KEY_SUFFIX = "_RT";

using Counts = OrderedMap<std::string, int>;

/// Reads "a|3~b|0". Only the entries that are damaged are lost.
Counts LoadCounts(std::string_view key)
{
    Counts counts;
    for (const std::string& entry : Text::Split(SaveDataFacade::GetString(key), '~')) {
        const std::vector<std::string> pieces = Text::Split(entry, '|');
        // An entry that does not split into exactly two pieces is passed over without a message.
        if (pieces.size() != 2)
            continue;
        const std::optional<int> count = Text::ParseInt(pieces[1]);
        // An id that occurs twice keeps its first count, because emplace does not overwrite. From
        // "a|3~b|x~a|5" the result is a = 3, with one error for b and one for the second a.
        if (!count || !counts.emplace(pieces[0], *count).second)
            Log::Error("{} '{}' {}", LOG_PREFIX, entry, count ? "repeats an id" : "holds no number");
    }
    return counts;
}

void SaveCounts(std::string_view key, const Counts& counts)
{
    // With nothing to store, the text already in the save stays as it is.
    if (counts.empty())
        return;
    std::vector<std::string> entries;
    // An id must contain neither '|' nor '~', since LoadCounts splits at both.
    for (const auto& [id, count] : counts)
        entries.push_back(fmt::format("{}|{}", id, count));
    SaveDataFacade::SetString(key, Text::Join(entries, "~"));
}

} // namespace

void ResearchManager::Describe(Type<ResearchManager>& type)
{
    type.Field("_submarine", &ResearchManager::_submarine);
    type.Field("_focusCamera", &ResearchManager::_focusCamera);
    type.Field("_dailyRewardCamera", &ResearchManager::_dailyRewardCamera);
    type.Field("_ftueRewards", &ResearchManager::_ftueRewards);
}

Handle<ResearchManager> ResearchManager::_pInstance()
{
    // Searches the scene on first use and again whenever the kept handle no longer holds an
    // instance.
    if (!_instance)
        _instance = Scenes::FindComponent<ResearchManager>();
    return _instance;
}

std::string ResearchManager::_pTimedEventId() const
{
    // Depends on _park, which Initialise sets; before that the id is the one of the default park.
    return EnumName(_park) + "RmSb";
}

void ResearchManager::Created()
{
    if (ParkManager::_pIsInitialised())
        Initialise();
    else
        ParkManager::_OnInitialised.Add(this, &ResearchManager::Initialise);
}

void ResearchManager::Initialise()
{
    // Keeps a later raise of the event from loading again and adding the listeners below a second
    // time.
    ParkManager::_OnInitialised.Remove(this, &ResearchManager::Initialise);
    _park = GameController::_pCurrentPark();
    Load();

    SaveDataFacade::_pOnSave.Add(this, &ResearchManager::Save);
    AppOpenCloseEvents::_pOnAppClose.Add(this, &ResearchManager::OnAppClose);
    ParkManager::_OnSwitchPark.Add(this, &ResearchManager::OnSwitchPark);
    // Has to precede SwitchState, which asks whether this event is active and may start it.
    RegisterTimedEvent(this, {this, &ResearchManager::OnSubResearchFinished});

    // This step and the next work on the loaded counts, so they must follow Load.
    PlaceDiscoveredCreatures();
    AddOwnedCreatures();
    ActivateResearchBoost();
    // Entering the loaded state again shows or hides the submarine and, for a dive under way
    // without an active timer, starts one. No cutscene plays here, because Load has already
    // replaced those states.
    SwitchState(_state);
    _isInitialised = true;
}

void ResearchManager::Load()
{
    _state = static_cast<EState>(SaveDataFacade::GetInt(_pTimedEventId() + STATE_KEY_SUFFIX));
    // The stored number may lie outside the enum; -1 or 5, for example, becomes docked.
    if (_state < EState::SUB_DOCKED || _state > EState::SUB_IN_SEQUENCE)
        _state = EState::SUB_DOCKED;
    // Replaces a cutscene state found in the save: 1 becomes 2, and 4 becomes 3 as long as no
    // reward has been granted.
    _state = StateToStore();
    _researchTime = SaveDataFacade::GetFloat(_pTimedEventId() + TIME_KEY_SUFFIX);
    // These two keys have no park in them, so the counts are shared by the parks, unlike the state
    // and the dive time above.
    _researchPointData = LoadCounts(GlobalDefines::SK_RESEARCH_POINTS_DATA);
    _researchLevelData = LoadCounts(GlobalDefines::SK_RESEARCH_LEVEL_DATA);
}

void ResearchManager::Save()
{
    SaveDataFacade::SetInt(_pTimedEventId() + STATE_KEY_SUFFIX, static_cast<int>(StateToStore()));
    SaveDataFacade::SetFloat(_pTimedEventId() + TIME_KEY_SUFFIX, _researchTime);
    SaveCounts(GlobalDefines::SK_RESEARCH_POINTS_DATA, _researchPointData);
    SaveCounts(GlobalDefines::SK_RESEARCH_LEVEL_DATA, _researchLevelData);
}

// A cutscene cannot be resumed, so it is stored as the state that neither loses the dive nor pays it twice.
ResearchManager::EState ResearchManager::StateToStore() const
{
    if (_state == EState::SUB_OUT_SEQUENCE)
        return EState::SUB_OUT_GATHERING_RESEARCH;
    if (_state == EState::SUB_IN_SEQUENCE)
        return _hasGrantedReward ? EState::SUB_DOCKED : EState::SUB_READY_TO_RETURN;
    return _state;
}

void ResearchManager::OnAppClose()
{
    TimeSpan remaining;
    // A notification is due only while a dive is running; in the other states there is no end to
    // announce.
    if (_state == EState::SUB_OUT_GATHERING_RESEARCH && TryGetRemainingResearchTime(remaining))
        ProjectPushNotifications::SendResearchFoundNotification(remaining);
}

void ResearchManager::OnSwitchPark()
{
    // The keys are built from _park, which was fixed at the start, so the state is stored for the
    // park being left even if the controller already names another.
    Save();
    UnRegisterTimedEvent(this);
}

float ResearchManager::GetFreeDiveTime()
{
    const float seconds = GameData::_pResearchData()->_subTimeFree;
    // With the booster, a dive of 3600 seconds takes 1800.
    return AdResearchBooster::_pHasAdBooster() ? seconds / 2 : seconds;
}

void ResearchManager::SendSub(bool isAd)
{
    if (_state != EState::SUB_DOCKED)
        return;
    // The duration is fixed on sending, but the timer starts only after the departure cutscene, so
    // a booster gained or lost in between does not change it.
    _researchTime = isAd ? GameData::_pResearchData()->_subTimeAd : GetFreeDiveTime();
    // Uses the same condition as the halving in GetFreeDiveTime. A dive sent by video takes its
    // own time in full and is not marked, even with the booster.
    AdResearchBooster::MarkDiveHalved(!isAd && AdResearchBooster::_pHasAdBooster());
    ProjectAnalyticsFacade::OnResearchStarted();
    SwitchState(EState::SUB_OUT_SEQUENCE);
}

void ResearchManager::SwitchState(EState state)
{
    // Set before the calls below because a cutscene may finish at once and enter SwitchState
    // again; setting it later would overwrite the newer state.
    _state = state;
    switch (state) {
    case EState::SUB_DOCKED: ShowSubmarine(true); break;
    case EState::SUB_OUT_SEQUENCE: PlaySequence(false); break;
    case EState::SUB_OUT_GATHERING_RESEARCH:
        ShowSubmarine(false);
        // A timer that is still running keeps its remaining time; starting it again would make the
        // player wait for the whole dive.
        if (!TimedEventController::IsEventActive(this))
            StartTimedEvent(this, _researchTime);
        break;
    case EState::SUB_READY_TO_RETURN: ShowSubmarine(false); break;
    case EState::SUB_IN_SEQUENCE:
        // Cleared before the cutscene, so a grant from an earlier dive cannot make StateToStore
        // save this one as docked.
        _hasGrantedReward = false;
        ShowSubmarine(true);
        PlaySequence(true);
        ProjectAnalyticsFacade::OnResearchClaimed();
        break;
    }
    // A cutscene with nothing to show has moved the state on already.
    if (const Handle<HudResearch> button = HudResearch::_pInstance())
        button->OnResearchStateChanged(_state);
}

void ResearchManager::ShowSubmarine(bool isShown)
{
    if (_submarine)
        _submarine->Owner().SetActive(isShown);
}

void ResearchManager::PlaySequence(bool isReturn)
{
    // One cutscene is tracked at a time, so a running one is stopped before its handle is
    // replaced.
    if (_currentCutscene && _currentCutscene->_pIsPlaying())
        _currentCutscene->Abort();

    // The interaction ends before the state moves on. After a departure the next state is
    // gathering, which starts the timer; after a return it is docked, which permits the next dive.
    const auto onComplete = [this, isReturn] {
        EndInteraction();
        SwitchState(isReturn ? EState::SUB_DOCKED : EState::SUB_OUT_GATHERING_RESEARCH);
    };
    const auto cutscene = isReturn ? Cutscene::ECutscene::SUB_IN : Cutscene::ECutscene::SUB_OUT;
    _currentCutscene = CutsceneManager::PlayCutscene(cutscene, {this, onComplete});
}

bool ResearchManager::TryGetRemainingResearchTime(TimeSpan& timeSpan) const
{
    const bool isActive = TimedEventController::IsEventActive(this);
    // An overdue event reports zero and true, while no event at all reports zero and false, so the
    // return value tells the two apart.
    timeSpan =
        isActive ? std::max(TimedEventController::GetRemaingEventTime(this), TimeSpan::Zero()) : TimeSpan::Zero();
    return isActive;
}

void ResearchManager::OnCTAButtonPressed()
{
    if (ParkManager::_pState() == EParkState::CLOSED || ParkManager::_pIsDoingReports())
        return;
    // Goes through the interaction manager instead of opening the send screen here, so that the
    // checks in OnInteracted are not bypassed. During either cutscene no branch applies and the
    // press does nothing.
    if (_state == EState::SUB_DOCKED)
        InteractionManager::ForceInteractablePress(this);
    else if (_state == EState::SUB_OUT_GATHERING_RESEARCH)
        ScreenHelper::ShowScreen(ScreenOverlaySpeedUpResearch::_pInstance(), true);
    else if (_state == EState::SUB_READY_TO_RETURN)
        SwitchState(EState::SUB_IN_SEQUENCE);
}

void ResearchManager::OnInteracted()
{
    const bool isTaught = FtueController::IsModuleComplete(FtueModuleBase::EModuleType::RESEARCH);
    // A refused interaction still has to be ended, or the interaction manager would go on treating
    // it as open.
    if (!isTaught || _state != EState::SUB_DOCKED || IsAllResearchComplete())
        return EndInteraction();

    // The block is held in this object's name and lifted by EndInteraction, so each way out of the
    // send screen has to lead there.
    CameraController::BlockCamera(this);
    CameraController::SetCameraPriority(_focusCamera);
    ScreenHelper::ShowScreen(ScreenOverlayResearchSendSub::_pInstance(), true);
    Payout::PlaySound(GlobalDefines::AUDIO_GROUP_INTERACT);
}

void ResearchManager::EndInteraction()
{
    // Without a camera controller only the reset is skipped; the block is still lifted and the
    // interaction manager still told.
    if (const Handle<CameraController> camera = CameraController::_pInstance())
        camera->ResetCamera();
    CameraController::UnBlockCamera(this);
    InteractionManager::OnEndInteractScreenFlow();
}

void ResearchManager::ActivateDailyRewardCamera()
{
    if (_dailyRewardCamera)
        CameraController::SetCameraPriority(_dailyRewardCamera);
}

} // namespace Velmor
