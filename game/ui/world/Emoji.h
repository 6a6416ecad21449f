#pragma once

#include "engine/lifecycle/pools/PrefabPool.h"
#include "game/Prelude.h"

namespace Velmor {

/// The pooled bubble in which a visitor shows a face for a while.
class Emoji : public Component, public PrefabPool::IPoolCallbacks {
public:
    enum class EType {
        // clang-format off
        ANGRY, BLUSH, CRAZY, CUTE, DEAD, TIRED, GASP, LAUGH, EXPRESSIONLESS, INJURED, KISSYFACE, MAD, NAUSEOUS, OWO,
        OWO_EYEBROW, PLEADING, SADCRY, SCARED, SILLY_HAPPY, SILLY_SMILE, SILLY_WINK, SINISTER, SLEEP, STARSTRUCK,
        THUNMBS_DOWN, THUNBS_UP, UWU, XD, YAWN,
        // clang-format on
    };

    struct EmojiItem {
        static void Describe(Type<EmojiItem>& type);

        EType _type = EType::ANGRY;
        Handle<SceneObject> _prefab;
    };

    static void Describe(Type<Emoji>& type);

    void Show(EType type, float displayTime);
    void Remove();

    void OnInstantiated(Handle<PrefabPool> pool) override;
    void OnReturnToPool() override;

private:
    void Tick() override;

    std::vector<EmojiItem> _emojis;
    double _expireTime = 0;
    /// The face that shows.
    Handle<SceneObject> _prefab;
};

} // namespace Velmor
