#pragma once

#include "engine/ui/screens/ScreenBase.h"

namespace BrellowEngine {

/// How an exiting screen holds its flow's transition back.
class IScreenTransitionManager {
public:
    virtual void BeginExitScreenJob() = 0;
    virtual void EndExitScreenJob() = 0;
    virtual void BeginBlockNextScreenJob() = 0;
    virtual void EndBlockNextScreenJob() = 0;

protected:
    ~IScreenTransitionManager() = default;
};

/// A flow's change from one screen to the next: the old one goes OUT, then the new one comes IN, and the layers that
/// both have stay up. Without animations it all happens inside `Init`.
class ScreenTransition final : public Tracked, public IScreenTransitionManager {
public:
    enum class EStage { NULL_, OUT, IN };

    static constexpr std::string_view LOG_TAG = "[ScreenTransition] ";

    void Init(Handle<ScreenFlow> screenFlow, Handle<ScreenBase> screenIn, Callback<> onComplete);
    void Init(Handle<ScreenBase> screenOut, Handle<ScreenBase> screenIn, Callback<> onComplete);
    /// The incoming screen can be changed only in the OUT stage.
    void Modify(Handle<ScreenBase> screenIn, Callback<> onComplete);
    void Modify(Handle<ScreenBase> screenIn) { Modify(screenIn, _onComplete); }
    void Modify(Callback<> onComplete) { ModifyOnComplete(std::move(onComplete)); }
    void ModifyOnComplete(Callback<> onComplete) { _onComplete = std::move(onComplete); }
    /// Only in the IN stage. The callback never runs.
    void Cancel();
    void Reset();

    EStage _pCurrentStage() const { return _currStage; }
    Handle<ScreenBase> _pScreenOut() const { return _screenOut; }
    Handle<ScreenBase> _pScreenIn() const { return _screenIn; }
    Handle<ScreenBase> _pCurrentScreen() const;

    void BeginExitScreenJob() override {}
    void EndExitScreenJob() override {}
    void BeginBlockNextScreenJob() override;
    void EndBlockNextScreenJob() override;

private:
    void FindKeepLayers();
    ScreenBase::Predicate NotKept() const;
    bool ExpectOutStage() const;
    void EnterStage(EStage stage);
    void BeginOutStage();
    void BeginInStage();
    void EndInStage();

    Handle<ScreenFlow> _screenFlow;
    Handle<ScreenBase> _screenOut;
    Handle<ScreenBase> _screenIn;
    std::vector<Handle<ScreenBase>> _keepLayers;
    Callback<> _onComplete;
    EStage _currStage = EStage::NULL_;
    std::shared_ptr<JobCounter> _currJobs;
    /// Counts the changes of stage, so that a stage can tell that a screen's hook has overtaken it.
    int _stageNumber = 0;
};

} // namespace BrellowEngine
