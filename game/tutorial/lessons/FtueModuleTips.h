#pragma once

#include "game/tutorial/FtueModuleBase.h"

namespace Velmor {

class Character;
class ParkEventHandlerBase;
class TipEmojiPopup;

/// Has a visitor offer a tip after the rock pool's feeding, and follows it until it is taken. It is not in the
/// controller's list.
class FtueModuleTips : public FtueModuleBase {
public:
    FtueModuleTips() : FtueModuleBase(EModuleType::TIPS) {}

    static bool _pTipsFtueShowing() { return _isShowing; }

    bool CanStart() override;

private:
    Routine Module() override;
    void OnStart() override;
    void OnFinish() override;
    void OnVisitorLeavesShow(Handle<Character> visitor, Handle<ParkEventHandlerBase> show);
    void FollowVisitor() const;

    inline static bool _isShowing = false;

    const std::string DIALOG_1_LOCAL = Localise("FTUE_TIPS_1");
    const std::string DIALOG_2_LOCAL = Localise("FTUE_TIPS_2");
    Handle<Character> _character;
    Handle<TipEmojiPopup> _emojiTip;
    bool _hasEventEnded = false;
    bool _hasTipBeenClicked = false;
};

} // namespace Velmor
