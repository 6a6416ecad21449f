#pragma once

#include "engine/boot/InitialisationObject.h"
#include "game/GameDefines.h"

namespace Velmor {

/// Knows which park is being played, keeps a save record for each, and loads their scenes. As the last start-up job
/// of the boot scene it opens the wallet and loads the park that was played last.
class GameController : public InitialisationObject {
public:
    static constexpr std::string_view SK_CURRENT_PARK = "GcCp";
    static constexpr std::string_view SK_SAVE_DATA = "GcSd";
    static constexpr int PARK_OPEN_HOUR = 9;
    /// Where a new player starts, and where a save whose park has no scene goes. Its goals keep their counts apart from
    /// those of the parks that are bought, and the investor speaks of it as home.
    static constexpr EPark FIRST_PARK = EPark::OCEAN_BAY;

    struct ParkScene {
        static void Describe(Type<ParkScene>& type);

        EPark _park = EPark::OCEAN_BAY;
        std::string _sceneName;
    };

    /// The time of day that a park switch carries over.
    struct ParkDataTransfer {
        EParkState _parkState = EParkState::BEGIN_NEW_DAY;
        int _hour = 0;
        int _min = 0;
    };

    struct ParkSaveData {
        static void Describe(Type<ParkSaveData>& type);

        EPark _park = EPark::OCEAN_BAY;
        EParkState _parkState = EParkState::BEGIN_NEW_DAY;
        int _hour = 0;
        int _min = 0;
        int _zoneLevel = 0;
        int _parkRating = 0;
        int _startDayRating = 0;
        double _startDayTicketPrice = 0;
        int _numVisitorsInParkOnAppClosed = 0;
        int _numDaysCompleted = 0;
        bool _isUnlocked = false;
        int _totalParkRating = 0;
    };

    struct SaveData {
        static void Describe(Type<SaveData>& type);

        std::vector<ParkSaveData> _parkSaveData;
    };

    static void Describe(Type<GameController>& type);

    static Handle<GameController> _pInstance();
    /// It changes as a load begins, while the last park's scene is still there.
    static EPark _pCurrentPark() { return _currentPark; }

    // A record stays in place until another park gets its first.
    static bool TryGetParkSaveData(EPark park, const ParkSaveData*& saveData);
    static ParkSaveData& SaveParkData(EPark park, EParkState parkState, int hour, int min, int zoneLevel,
                                      int parkRating, int startDayRating, double startDayTicketPrice,
                                      int numVisitorsInParkOnAppClosed, int numDaysCompleted);

    /// Gives the park a fresh record.
    static void UnlockPark(EPark park);
    /// Even a free park counts only once it has a record.
    static bool IsParkUnlocked(EPark park);

    static void LoadPark(EPark park, std::optional<ParkDataTransfer> transfer = {});
    /// Empty for a park without a scene.
    static std::string GetParkSceneName(EPark park);
    static const std::optional<ParkDataTransfer>& GetParkDataTransfer() { return _dataTransfer; }

    /// Pauses the park's clock, offers an interstitial after that many seconds, and resumes the clock.
    static void TriggerInterstial(float delay);
    static void OnInterstitialResult();

    /// Raised before the park's scene has loaded.
    inline static Event<EPark> _OnLoadPark;

private:
    void startInitialising() override;
    void Tick() override;

    static EPark ReadCurrentPark();
    static void LoadSaveData();
    static void WriteSaveData();
    static void RequestInterstitial();

    inline static Handle<GameController> _instance;
    inline static SaveData _saveData;
    inline static EPark _currentPark = FIRST_PARK;
    static std::optional<ParkDataTransfer> _dataTransfer;

    std::vector<ParkScene> _parkScenes;
    bool _showInterstialWithDelay = false;
    float _interstitialDelay = 0;
    float _timer = 0;
};

} // namespace Velmor
