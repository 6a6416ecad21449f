#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/ui/world/MoneyPopup.h"
#include "platform/render/ParticleSystem.h"

namespace Velmor {

/// The pooled bubble in which a visitor offers a tip. It pays once, and goes by itself, tapped or not.
class TipEmojiPopup : public MoneyPopup, public PrefabPool::IPoolCallbacks {
public:
    using Handler = Callback<Handle<TipEmojiPopup>>;

    static void Describe(Type<TipEmojiPopup>& type);

    /// Without a display time above 0 it goes in the next frame.
    void ShowPopup(int id, float displayTime, Handler onClicked, Handler onHidden);
    void OnClicked();
    void ShowMoneyText(double value);
    void HidePopup();
    void Remove();

    int _pId() const { return _id; }
    Vec3 _pPosition() const;

private:
    void Tick() override;

    Handle<SceneObject> _bubbleRectTrans;
    Handle<SceneObject> _goBubble;
    Handle<ParticleSystem> _giveMoneyPfx;
    /// Seconds from a tap until it goes, and until the amount starts to rise.
    float _timeToHide = 0;
    float _moveDelay = 0;

    int _id = 0;
    double _expireTime = -1;
    bool _pressed = false;
    float _time = 0;
    float _moveDelayTimer = 0;
    bool _doTextMove = false;
    Handler _pOnClicked;
    Handler _pOnHidden;
};

} // namespace Velmor
