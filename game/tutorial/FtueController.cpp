/*
 * Runs the tutorial as a list of pending lessons, one active at a time. Initialising loads the
 * numbers of completed lessons, creates all the lesson objects, and puts those still to do in
 * _modules. Tick scans that list for a lesson that can start, and CompleteModuleByType takes a
 * lesson off it, records it and saves. _createdModules owns the objects, while _modules and
 * _activeModule only refer to them, so a lesson can leave the list while its own code is still
 * running.
 */
#include "game/tutorial/FtueController.h"

#include "engine/savedata/SaveDataFacade.h"
#include "game/park/hub/ParkManager.h"
#include "game/services/analytics/ProjectAnalyticsFacade.h"
#include "game/tutorial/lessons/FirstDayLessons.h"
#include "game/tutorial/lessons/FtueModuleConcessionStand.h"
#include "game/tutorial/lessons/FtueModuleReports.h"
#include "game/tutorial/lessons/FtueModuleResearch.h"
#include "game/tutorial/lessons/NewParkLessons.h"
#include "game/tutorial/lessons/StarShowLessons.h"
#include "platform/base/Clock.h"
#include "platform/content/JsonRecords.h"
#include "tools/debug/menu/BrellowDebugMenu.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace Velmor {

namespace {

constexpr std::string_view DEBUG_LOG_PREFIX = "[FtueController] ";
constexpr const char* DEBUG_MENU_NAME = "Ftue";

template <class... Lessons>
std::vector<std::unique_ptr<FtueModuleBase>> MakeLessons()
{
    // Filled by push_back because an initializer list cannot give up unique_ptrs. The fold runs
    // left to right, so the lessons keep the order of the template arguments.
    std::vector<std::unique_ptr<FtueModuleBase>> lessons;
    (lessons.push_back(std::make_unique<Lessons>()), ...);
    return lessons;
}

} // namespace

FtueController::CompletedModules FtueController::_completedModules;

void FtueController::CompletedModules::Describe(Type<CompletedModules>& type)
{
    type.Field("_completedModules", &CompletedModules::_completedModules);
}

void FtueController::CompletedModules::Add(int moduleType)
{
    // Each number is kept once, so the count sent to analytics does not grow on repeats.
    if (!Contains(moduleType))
        _completedModules.push_back(moduleType);
}

bool FtueController::CompletedModules::Contains(int moduleType) const
{
    return std::ranges::find(_completedModules, moduleType) != _completedModules.end();
}

void FtueController::Describe(Type<FtueController>& type)
{
    type.Base<BrellowMonoSingleton<FtueController>>();
    type.Field("_arrow", &FtueController::_arrow);
}

void FtueController::Created()
{
    BrellowMonoSingleton::Created();
    if (!BrellowDebugMenuManager::HasRootDebugMenu(DEBUG_MENU_NAME)) {
        const auto menu = std::make_shared<BrellowDebugMenu>(DEBUG_MENU_NAME);
        menu->AddButton(std::string("Skip All"), &SkipAll);
        BrellowDebugMenuManager::RegisterRootDebugMenu(menu);
    }
    RemoveArrow();
}

void FtueController::OnStartInitialising()
{
    _initState = InitialisationState::INITIALISING;
    // A repeated call neither reloads the save nor builds a second set of lessons.
    if (!_pHasCreatedModules()) {
        Load();
        CreateModules();
    }
    _initState = InitialisationState::FINISHED;
}

void FtueController::Load()
{
    // Emptied first, so a missing or unreadable save counts as no lesson completed.
    _completedModules = {};
    const std::string text = SaveDataFacade::GetString(SAVE_KEY);
    if (text.empty() || text == "null")
        return;
    if (const auto loaded = JsonRecords::FromText<CompletedModules>(text))
        _completedModules = *loaded;
    else
        Log::Error("{0} Load failed. {1}", DEBUG_LOG_PREFIX, "The text is not a list of lessons.");
}

void FtueController::Save()
{
    try {
        // A failed save is logged and goes no further; the lesson still counts as completed in
        // memory.
        SaveDataFacade::SetString(SAVE_KEY, JsonRecords::ToText(_completedModules));
    } catch (const std::exception& error) {
        Log::Error("{0} Save failed. {1}", DEBUG_LOG_PREFIX, error.what());
    }
}

void FtueController::CreateModules()
{
    // The order matters: when several lessons could start, Scan takes the one listed first.
    _createdModules =
        MakeLessons<FtueModuleInitial, FtueModuleBuilding, FtueModuleUpgrade, FtueModuleFeeding, FtueModuleResearch,
                    FtueModuleReports, FtueModuleStarShowBuild, FtueModuleStarShowHoop, FtueModuleStarShowPerform,
                    FtueModuleConcessionStand, FtueModuleNewParkRating, FtueModuleNewParkPurchased>();
    for (const auto& module : _createdModules) {
        if (_completedModules.Contains(static_cast<int>(module->_pModuleType())))
            continue;
        module->Initialise();
        _modules.push_back(module.get());
    }
    _OnInitialised.Raise();
}

void FtueController::Tick()
{
    if (_initState == InitialisationState::FINISHED && !_pIsFtueActive() && !_activeModule)
        Scan();
}

void FtueController::Scan()
{
    // The count is taken once, so the flag must be tested before the list is indexed again. With
    // five pending lessons, one that completes itself leaves four, and index 4 would be past the
    // end. The scan stops instead, and a later Tick begins again from the front.
    for (size_t i = 0, count = _modules.size(); i < count; ++i) {
        // A start condition may complete its own lesson, which shortens the list.
        if (std::exchange(_isModuleListDirty, false))
            return;
        const Handle<FtueModuleBase> module = _modules[i];
        if (module->CanStart())
            return StartModule(module);
    }
}

void FtueController::StartModule(Handle<FtueModuleBase> module)
{
    // Set before Start, so that a lesson finishing at once inside Start is already the active one
    // when OnFinishModule looks for it.
    _activeModule = module;
    module->Start();
    _OnModuleStart.Raise();
}

void FtueController::ForceStartModule(EModuleType type)
{
    // Passes over the lesson's start condition, but still refuses a lesson that is not pending or
    // a start while the tutorial is active.
    if (const Handle<FtueModuleBase> module = FindPending(type); module && !_pIsFtueActive())
        StartModule(module);
}

void FtueController::OnFinishModule()
{
    if (!_activeModule)
        return;
    CompleteModule(*_activeModule);
    _timeLastModuleEnd = static_cast<float>(Clock::Time());
    // Cleared last, because the completion above still works on the lesson that this handle names.
    _activeModule = {};
}

void FtueController::CompleteModuleByType(EModuleType type)
{
    // Repeated calls end here, so the event, the save and the analytics report happen once for a
    // lesson.
    if (_completedModules.Contains(static_cast<int>(type)))
        return;
    _completedModules.Add(static_cast<int>(type));
    if (const Handle<FtueModuleBase> module = FindPending(type)) {
        std::erase(_modules, module);
        _isModuleListDirty = true;
    }
    // Raised after the lesson has left the list, so a listener that asks IsModuleComplete for it
    // gets true.
    _OnModuleComplete.Raise(type);
    Save();
    ProjectAnalyticsFacade::OnFtueModuleCompleted(type, _completedModules.Count());
    Log::Info("<color=cyan>{0} Completed Module: {1}</color>", DEBUG_LOG_PREFIX, EnumName(type));
}

void FtueController::SkipAll()
{
    if (_activeModule)
        _activeModule->ForceFinish();
    // Covers each number from 0 up to NUM_MODULE_TYPES, including 1, which names no lesson, and
    // TIPS, which has no object in the list. NULL_ is -1 and stays out.
    for (int type = 0; type < static_cast<int>(EModuleType::NUM_MODULE_TYPES); ++type)
        CompleteModuleByType(static_cast<EModuleType>(type));
    if (ParkManager::_pIsInitialised() && ParkManager::_pState() == EParkState::INITIAL_FTUE)
        ParkManager::SwitchState(EParkState::OPEN);
}

Handle<FtueModuleBase> FtueController::FindPending(EModuleType type)
{
    const auto found = std::ranges::find(_modules, type, &FtueModuleBase::_pModuleType);
    return found == _modules.end() ? nullptr : *found;
}

bool FtueController::IsModuleComplete(EModuleType type)
{
    // Complete means not pending, so a type without a lesson object, such as TIPS, also counts.
    // The answer relies on CreateModules having run, since an empty list has nothing pending.
    return !FindPending(type);
}

EModuleType FtueController::_pActiveModuleType()
{
    return _activeModule ? _activeModule->_pModuleType() : EModuleType::NULL_;
}

void FtueController::ShowArrow(Vec3 position)
{
    if (!_arrow)
        return;
    _arrow->SetActive(true);
    _arrow->SetPosition(position);
}

void FtueController::RemoveArrow()
{
    if (_arrow)
        _arrow->SetActive(false);
}

} // namespace Velmor
