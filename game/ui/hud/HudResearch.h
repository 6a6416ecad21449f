#pragma once

#include "game/progression/research/ResearchManager.h"
#include "game/ui/SceneInstance.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/PreparedShake.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Velmor {

/// The submarine's button: it shows a dive's progress, and shakes now and then while there is none.
class HudResearch : public Component, public SceneInstance<HudResearch> {
public:
    static constexpr std::string_view LOCAL_COMPLETE_NODE = "HUD_COMPLETE";

    static void Describe(Type<HudResearch>& type);

    void OnResearchStateChanged(ResearchManager::EState state);
    void BtnOnPressed();

    bool _pHideForFtue() const { return _hideForFtue; }
    void _pHideForFtue(bool hide) { _hideForFtue = hide; }

private:
    void Created() override;
    void Tick() override;
    void Show();
    void RefreshButtonAnimation();
    void PromptWhenDue();

    Handle<SceneObject> _contents;
    /// Shown in its place once everything is researched.
    Handle<SceneObject> _disabled;
    Handle<SceneObject> _progressBar;
    Handle<Slider> _progressBarSlider;
    Handle<Label> _progressBarText;
    Handle<SceneObject> _mark;
    Handle<SceneObject> _btn;
    Handle<ClipPlayer> _completeAnim;
    Handle<PreparedShake> _buttonShake;
    ResearchManager::EState _state = ResearchManager::EState::SUB_DOCKED;
    /// Seconds since the last shake.
    float _time = 0;
    float _researchPromptTime = 15;
    bool _hideForFtue = false;
};

} // namespace Velmor
