#pragma once

#include "game/GameDefines.h"
#include "platform/base/DateTime.h"

namespace Velmor {

class AreaItemData;

/// Keeps the creatures that each park's shop offers research for, and draws them anew when midnight passes in play.
class RotatingFishXpManager : public Component {
public:
    static constexpr int NUM_SLOTS = 3;
    /// Seconds before midnight from which a draw that was done still counts.
    static constexpr double REFRESH_BUFFER = 60;
    static constexpr std::string_view SAVE_KEY = "RfXm_RsXd";
    /// Stands for a pool that had nothing to offer.
    static constexpr std::string_view NO_OFFER_ID = "null";

    struct ParkSlotData {
        static void Describe(Type<ParkSlotData>& type);

        EPark _park = EPark::OCEAN_BAY;
        /// The item drawn from each pool.
        std::vector<std::string> _ids;
    };

    struct GlobalParkSlotData {
        static void Describe(Type<GlobalParkSlotData>& type);

        std::vector<ParkSlotData> _parkSlotData;
    };

    /// Of the park being played; null before the offers are loaded.
    static const ParkSlotData* GetParkSlotData() { return FindEntry(); }
    /// In ticks.
    static int64_t GetTimeSpanUntilMidnight() { return _ts.Ticks(); }
    /// Presents and gives the points. The price is the caller's business.
    static void OnPurchaseXp(Handle<AreaItemData> item, int xp);

    inline static Event<> _OnRefresh;

private:
    void Created() override;
    void Tick() override;
    void Initialise();
    static void Load();
    static void RefreshSlotData();
    static ParkSlotData* FindEntry();

    inline static DateTime _tomorrow;
    inline static TimeSpan _ts;
    inline static std::optional<GlobalParkSlotData> _globalParkSlotData;
    inline static bool _hasDoneRefresh = false;
};

} // namespace Velmor
