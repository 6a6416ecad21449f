#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/lifecycle/singletons/BrellowMonoSingleton.h"
#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

/// Runs the first-time tutorial: a fixed list of lessons, of which the first that can start is started, one at a time.
/// Only the set of completed lessons is saved, so an interrupted one begins again or is skipped.
class FtueController : public BrellowMonoSingleton<FtueController>, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view SAVE_KEY = "CFM";

    struct CompletedModules {
        static void Describe(Type<CompletedModules>& type);

        void Add(int moduleType);
        bool Contains(int moduleType) const;
        int Count() const { return static_cast<int>(_completedModules.size()); }

        /// In the order of completion.
        std::vector<int> _completedModules;
    };

    static void Describe(Type<FtueController>& type);

    void OnStartInitialising() override;

    static bool _pIsFtueActive() { return FtueModuleBase::_pIsRunning(); }
    static EModuleType _pActiveModuleType();
    static bool _pIsAllModulesComplete() { return _modules.empty(); }
    static bool _pHasCreatedModules() { return !_createdModules.empty(); }
    static const CompletedModules& _pCompletedModules() { return _completedModules; }
    /// A type without a pending lesson counts as complete: every type does, until the start-up job has run.
    static bool IsModuleComplete(EModuleType type);
    static bool IsFtueModuleWaitingToStart(EModuleType type) { return !IsModuleComplete(type); }

    /// Whatever its start condition says. Ignored while a lesson runs.
    static void ForceStartModule(EModuleType type);
    static void CompleteModule(const FtueModuleBase& module) { CompleteModuleByType(module._pModuleType()); }
    static void CompleteModuleByType(EModuleType type);
    static void OnFinishModule();
    /// Ends the running lesson, completes all the others, and opens a park that was waiting for the first.
    static void SkipAll();

    /// The marker over a place in the park.
    void ShowArrow(Vec3 position);
    void RemoveArrow();
    Handle<SceneObject> _pArrow() const { return _arrow; }

    static float _pTimeLastModuleEnd() { return _timeLastModuleEnd; }
    static void _pTimeLastModuleEnd(float time) { _timeLastModuleEnd = time; }
    static bool _pShowTankCleaningPrompt() { return _showTankCleaningPrompt; }
    static void _pShowTankCleaningPrompt(bool show) { _showTankCleaningPrompt = show; }

    inline static Event<> _OnModuleStart;
    inline static Event<EModuleType> _OnModuleComplete;
    /// The pending lessons have been created.
    inline static Event<> _OnInitialised;

private:
    void Created() override;
    void Tick() override;

    static void Load();
    static void Save();
    static void CreateModules();
    static void Scan();
    static void StartModule(Handle<FtueModuleBase> module);
    static Handle<FtueModuleBase> FindPending(EModuleType type);

    static CompletedModules _completedModules;
    /// A lesson outlives its completion, which may come in the middle of it.
    inline static std::vector<std::unique_ptr<FtueModuleBase>> _createdModules;
    /// The pending ones, in the order of play.
    inline static std::vector<Handle<FtueModuleBase>> _modules;
    inline static Handle<FtueModuleBase> _activeModule;
    inline static bool _isModuleListDirty = false;
    inline static float _timeLastModuleEnd = 0;
    inline static bool _showTankCleaningPrompt = false;

    Handle<SceneObject> _arrow;
};

} // namespace Velmor
