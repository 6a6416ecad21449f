#pragma once

#include "game/Prelude.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"

namespace Velmor {

/// The park's rating out of its maximum, which sparkles when it changes.
class HudParkRating : public Component {
public:
    static void Describe(Type<HudParkRating>& type);

private:
    void Created() override;
    void Enabled() override;
    void SetRatingText(double rating);

    Handle<Label> _ratingText;
    Handle<ClipPlayer> _animation;
    Handle<ParticleSystem> _pfx;
    std::string _maxRatingStr;
    double _previousRating = 0;
    int64_t _sparkleFrame = -1;
};

/// The badge of the revenue buffs.
class HudEarningsBoost : public Component {
public:
    static void Describe(Type<HudEarningsBoost>& type);

private:
    void Created() override;
    void Refresh();

    Handle<SceneObject> _content;
    Handle<Label> _boostText;
};

/// A plain money counter that keeps the first value it is given.
class MoneyHud : public Component {
public:
    static void Describe(Type<MoneyHud>& type);

    void OnMoneyValueChanged(double value);

private:
    Handle<Label> _moneyText;
    Handle<SceneObject> _rect;
    double _moneyValue = 0;
    double _previousMoneyValue = 0;
    bool _hasDoneFirstUpdate = false;
};

/// A plain gem counter that keeps the first value it is given, and its shop button hidden.
class GemsHud : public Component {
public:
    static void Describe(Type<GemsHud>& type);

    void OnGemValueChanged(double value);
    void OnShopBtnPressed() {}

private:
    void Created() override;

    Handle<Label> _gemsText;
    Handle<SceneObject> _shopBtn;
    bool _hasDoneFirstUpdate = false;
};

} // namespace Velmor
