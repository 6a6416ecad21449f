/*
 * Drives one change of screen through stages. OUT tells the leaving layers to exit and waits for
 * the blocking jobs they begin; IN shows the incoming layers and waits for their callbacks; then
 * the stage returns to NULL_ and the caller's callback runs. Screens may answer at once or frames
 * later, so code that can be re-entered checks the stage number or holds on to the job counter it
 * uses.
 */
#include "engine/ui/screens/ScreenTransition.h"

#include "engine/lifecycle/flow/JobCounter.h"
#include "engine/ui/screens/ScreenFlow.h"

namespace BrellowEngine {

void ScreenTransition::Init(Handle<ScreenFlow> screenFlow, Handle<ScreenBase> screenIn, Callback<> onComplete)
{
    Reset();
    _screenFlow = screenFlow;
    _screenIn = screenIn;
    _onComplete = std::move(onComplete);
    BeginInStage();
}

void ScreenTransition::Init(Handle<ScreenBase> screenOut, Handle<ScreenBase> screenIn, Callback<> onComplete)
{
    Reset();
    if (!screenOut) {
        Log::Error("{}Null screenOut", LOG_TAG);
        return;
    }
    _screenFlow = screenOut->_pScreenFlow();
    _screenOut = screenOut;
    _screenIn = screenIn;
    FindKeepLayers();
    _onComplete = std::move(onComplete);
    BeginOutStage();
}

void ScreenTransition::Modify(Handle<ScreenBase> screenIn, Callback<> onComplete)
{
    if (_currStage != EStage::OUT) {
        Log::Error("{}Can only modify transition in OUT stage!", LOG_TAG);
        return;
    }
    _screenIn = screenIn;
    _onComplete = std::move(onComplete);

    // A layer kept for the earlier target was spared when OUT began, so it must exit now if the
    // new target lacks it. With Hud shared by A and B, changing B to a C without Hud sends Hud
    // out.
    const std::vector<Handle<ScreenBase>> keptBefore = _keepLayers;
    FindKeepLayers();
    const ScreenBase::Predicate isNotKept = NotKept();
    for (const Handle<ScreenBase>& layer : keptBefore) {
        if (layer && isNotKept(layer))
            layer->ExitScreen(true, false);
    }
}

void ScreenTransition::Cancel()
{
    if (_currStage != EStage::IN) {
        Log::Error("{}Can only cancel transition in IN stage!", LOG_TAG);
        return;
    }
    if (_screenIn)
        _screenIn->ForEachLayer(true, [](Handle<ScreenBase> screen) { screen->CancelShowScreen(); }, NotKept());
    _onComplete = {};
    // The new stage number makes late completions of the cancelled show do nothing.
    EnterStage(EStage::NULL_);
}

void ScreenTransition::Reset()
{
    _screenFlow = {};
    _screenOut = _screenIn = {};
    _keepLayers.clear();
    _onComplete = {};
    EnterStage(EStage::NULL_);
}

Handle<ScreenBase> ScreenTransition::_pCurrentScreen() const
{
    return _currStage == EStage::OUT ? _screenOut : _currStage == EStage::IN ? _screenIn : nullptr;
}

void ScreenTransition::BeginBlockNextScreenJob()
{
    if (ExpectOutStage())
        _currJobs->BeginJob();
}

void ScreenTransition::EndBlockNextScreenJob()
{
    // The last job starts the IN stage, which resets _currJobs; the copy keeps the counter alive
    // until EndJob returns.
    if (ExpectOutStage())
        std::shared_ptr(_currJobs)->EndJob();
}

bool ScreenTransition::ExpectOutStage() const
{
    if (_currStage != EStage::OUT)
        Log::Error("{}Unexpected stage: {}", LOG_TAG, EnumName(_currStage));
    return _currStage == EStage::OUT;
}

void ScreenTransition::FindKeepLayers()
{
    _keepLayers.clear();
    if (!_screenOut || !_screenIn)
        return;
    for (const Handle<ScreenBase>& layer : _screenOut->_pLayers()) {
        if (layer && std::ranges::count(_screenIn->_pLayers(), layer) > 0)
            _keepLayers.push_back(layer);
    }
}

ScreenBase::Predicate ScreenTransition::NotKept() const
{
    return [this](Handle<ScreenBase> layer) { return std::ranges::count(_keepLayers, layer) == 0; };
}

void ScreenTransition::EnterStage(EStage stage)
{
    _currStage = stage;
    _currJobs.reset();
    ++_stageNumber;
}

void ScreenTransition::BeginOutStage()
{
    EnterStage(EStage::OUT);
    const auto jobs = _currJobs = std::make_shared<JobCounter>(Callback<>(this, &ScreenTransition::BeginInStage));
    // Held during the walk, so that a layer ending its job at once cannot start the IN stage
    // before the others are told to exit. If no layer blocks, the EndJob below moves on
    // immediately.
    jobs->BeginJob();
    _screenOut->ForEachLayer(true, [](Handle<ScreenBase> screen) { screen->ExitScreen(true, false); }, NotKept());
    jobs->EndJob();
}

void ScreenTransition::BeginInStage()
{
    EnterStage(EStage::IN);
    if (!_screenIn)
        return EndInStage();

    const auto isCurrent = [this, stage = _stageNumber] { return stage == _stageNumber; };
    const auto show = [&](Handle<ScreenBase> screen, Callback<> done) {
        if (isCurrent())
            screen->ShowScreen(_screenFlow, true, std::move(done));
    };
    const auto end = [this, isCurrent] {
        if (isCurrent())
            EndInStage();
    };
    auto jobs = _screenIn->ForEachLayerAsync(true, show, {this, end}, NotKept());
    // A show may already have finished or replaced this stage, and its counter must not then
    // overwrite the newer state.
    if (isCurrent())
        _currJobs = std::move(jobs);
}

void ScreenTransition::EndInStage()
{
    // The stage is NULL_ before the callback runs, so the callback may start the next transition.
    EnterStage(EStage::NULL_);
    _onComplete.Take()();
}

} // namespace BrellowEngine
