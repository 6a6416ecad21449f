#pragma once

#include "game/Prelude.h"

namespace Velmor {

/// A boost that runs for a time which the player buys with videos. It goes by the device's clock, also while the app
/// is closed; setting that clock back cancels it at the next load. A boost that is over keeps no end time, so that no
/// later setting of the clock can bring it back.
class AdBooster : public Component {
public:
    /// In minutes: what one video adds, and how far ahead a boost may reach.
    static constexpr double TIME_INCREMENT = 15;
    static constexpr double MAX_TIME = 120;

    void Init() { LoadData(); }
    virtual void AddTime();
    void SaveData();
    void LoadData();

    /// Never negative.
    TimeSpan _pRemaingTime() const;
    float _pRemainingNormal() const { return static_cast<float>(_pRemaingTime().TotalMinutes() / MAX_TIME); }
    bool IsRunning() const { return _pRemaingTime() > TimeSpan::Zero(); }

protected:
    AdBooster(std::string_view endTimeKey, std::string_view remainingTimeKey)
        : _endTimeKey(endTimeKey), _remainingTimeKey(remainingTimeKey)
    {}

    virtual void OnBoosterStarted() {}
    virtual void OnBoosterEnded() {}
    /// Forgets the end of a boost that is over. Subclasses that tick call this first.
    void Tick() override;

    /// For `Created`: becomes the instance and loads, unless there is one already.
    template <class Booster>
    void BecomeInstance(Handle<Booster>& instance)
    {
        if (instance)
            return Destroy(Handle<Component>(this));
        instance = static_cast<Booster*>(this);
        _isInstance = true;
        LoadData();
    }

private:
    /// Before every date that a device clock can show.
    static constexpr DateTime NO_END_TIME = DateTime::Min();

    void AppPaused(bool paused) override;
    void ForgetEndTime() { _endTime = NO_END_TIME; }

    std::string_view _endTimeKey;
    std::string_view _remainingTimeKey;
    DateTime _endTime;
    bool _isInstance = false;
};

} // namespace Velmor
