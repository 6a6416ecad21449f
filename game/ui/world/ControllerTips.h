#pragma once

#include "engine/boot/InitialisationObject.h"
#include "game/ui/SceneInstance.h"
#include "platform/base/Recycled.h"

namespace Velmor {

class Character;
class TipEmojiPopup;

/// Decides when visitors offer tips, and pays them: a timer queues tips, which visitors take as they leave an area.
class ControllerTips : public InitialisationObject, public SceneInstance<ControllerTips, EInactive::SKIP> {
public:
    static void Describe(Type<ControllerTips>& type);

    void TryQueueTip();
    void OnCharacterExitArea(Handle<Character> character);
    /// None when the visitor has a tip already, or is out of sight.
    Handle<TipEmojiPopup> ForceTipOnCharacter(Handle<Character> character, float displayTime, Callback<> onTipClicked);

    /// Cleared whenever a tip goes.
    Event<> _onTipClicked;

private:
    void Created() override;
    void Started() override;
    void Tick() override;
    void startInitialising() override { _currentState = InitialisationState::FINISHED; }

    Handle<TipEmojiPopup> ShowTip(Character& character, float displayTime);
    void OnTipClicked(Handle<TipEmojiPopup> popup);
    void OnTipHidden(Handle<TipEmojiPopup> popup);

    /// The ids of the visitors whose tips show.
    Recycled::UnorderedSet<int> _activeCharacters;
    /// In tickets.
    float _tipAmount = 0;
    int _tipNum = 0;
    float _tipDuration = 0;
    float _tipFrequency = 0;
    int _queuedTips = 0;
    float _spawnTime = 0;
    bool _isTipSystemActive = false;
    bool _tipsEnabled = true;
};

} // namespace Velmor
