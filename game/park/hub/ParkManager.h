#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "game/park/data/ParkData.h"
#include "game/park/hub/TimeHandler.h"
#include "platform/base/Curve.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Recycled.h"

#include <map>

namespace Platform {
class Light;
}

namespace Velmor {

class Area;
class AreaItemBase;
class Character;
class ParkEventHandlerBase;
class Zone;
enum class ECharacterType;

/// The hub of the running park: its day, its income, and the lookups of its areas and visitors. Each park's scene has
/// one, run as a start-up job. Its state is class-wide, and lasts until the next park's hub starts.
class ParkManager : public Component, public InitialisationProxy::ITarget {
public:
    using CharacterLookup = Recycled::Map<int, Handle<Character>>;

    static constexpr int PARK_OPEN_HOUR = 9;
    /// The areas that visitors are never sent to at random, nor placed in when the park opens: each park's reception,
    /// exit, research area, facility and star show, by the ids that its content gives them. A new park adds its own:
    /// the content's rules name those that are missing.
    inline static const std::vector<std::string> VISITOR_ROAMING_IGNORED_AREAS = {
        "RECEPTION",       "EXIT", "RESEARCH", "FACILITY", "STAR_SHOW", "RAINFOREST_RECEPTION", "RAINFOREST_STAR_SHOW",
        "ARCTIC_RECEPTION"};

    static void Describe(Type<ParkManager>& type);

    void OnStartInitialising() override;

    static bool _pIsInitialised() { return _isInitialised; }
    /// False until the time away before this run, or during a park switch, has been accounted for.
    static bool _pHasHandledFirstOpen() { return _hasHandledFirstOpen; }
    /// Null before the first park has started.
    static const ParkData::ParkInfo* _pParkInfo();
    /// Saves, and loads that park at the same time of day.
    static void SwitchPark(EPark park);

    // The day

    static EParkState _pState() { return _state; }
    static void SwitchState(EParkState state);
    static int _pNumDaysCompleted() { return _numDaysCompleted; }
    static void DoReports();
    static bool _pIsDoingReports() { return _isDoingReports; }
    static void OnInitialFtueStart();

    /// The pause is one flag, not a count.
    static void PauseTime(bool hideHud = false);
    static void UnPauseTime();
    static bool IsTimePaused() { return _timeHandler && _timeHandler->_pIsPaused(); }
    static int GetHour() { return _timeHandler ? _timeHandler->_pHours() : 0; }
    static int GetMinutes() { return _timeHandler ? _timeHandler->_pMinutes() : 0; }
    /// The show that is running, or null.
    static const ScheduledParkEvent* GetCurrentParkEvent();
    static const std::vector<ScheduledParkEvent>& GetScheduledEvents(EPark park);

    // Visitors

    static void AddCharacter(int id, Handle<Character> character);
    static void RemoveCharacter(int id) { _characterLookup.erase(id); }
    static Handle<Character> GetCharacter(int id);
    static Handle<Character> GetFirstCharacterOfType(ECharacterType type);
    static const CharacterLookup& _pCharacterLookup() { return _characterLookup; }
    /// Tells every visitor which show is on.
    static void OnParkEventStart(Handle<ParkEventHandlerBase> handler);

    // The economy

    static double GetTicketPrice();
    /// Since the start of the day, as is `GetParkRatingIncrease`.
    static double GetTicketPriceIncrease() { return GetTicketPrice() - _startDayTicketPrice; }
    static int GetVisitorsPerHour();
    /// Without boosts.
    static double GetHourlyEarnings() { return GetTicketPrice() * GetVisitorsPerHour(); }
    static double GetDaysEarnings() { return GetHourlyEarnings() * GetDayLength(); }
    /// In game hours.
    static int GetDayLength();
    static float GetParkOpenLengthRealtimeMinutes();

    static void ActivateEarningBoosts();
    static void ApplyEarningBoost(double& value);
    /// In percent.
    static double _pEarningBoost() { return _earningBoost; }

    static int _pParkRating() { return _parkRating; }
    static void _pParkRating(int rating);
    /// Listeners see 0 and every partial sum on the way.
    static void UpdateParkRating();
    static int GetParkRatingIncrease() { return _parkRating - _startDayRating; }
    static int GetMaxParkRating();

    /// A third of the unboosted income of that much real time, up to the cap. False when there is nothing to pay.
    /// The daily reward's hours of income are paid through it too, and so are capped alike.
    static bool TryCalculateOfflineEarnings(TimeSpan span, double& earnings);
    /// The cap of time away: the global record's hours and those of the offline-earnings products.
    static double GetOfflineEarningsCapHours();
    static double GetOfflineEarningsCapSeconds();
    static double _pOfflineEarnings() { return _offlineEarnings; }
    static double _pOfflineEarningsMultiplied() { return _offlineEarningsMultiplied; }
    static double _pSecondsOffline() { return _secondsOffline; }

    // Zones and areas

    static Handle<Area> GetArea(std::string_view id);
    static std::vector<Handle<Area>> GetAllAreas(const std::vector<std::string>& ignoredIds = {});
    /// The areas by id, without a copy.
    static const OrderedMap<std::string, Handle<Area>>& _pAreaLookup() { return _areaLookup; }
    static Handle<AreaItemBase> GetAreaItemById(std::string_view id);
    static Handle<Area> GetVisitAreaAtIndex(int index);
    /// The next open area of the visit order; after that a random one where the park allows it, or else the exit.
    static Handle<Area> GetNextArea(std::string_view currentAreaId);
    static const Handle<Area>& _pExitArea() { return _exitArea; }
    static void _pExitArea(Handle<Area> area);

    static Handle<Zone> GetZoneByIndex(int index);
    static Handle<Zone> GetZoneById(std::string_view id);
    static bool IsZoneUnlocked(std::string_view id);
    static int _pNumUnlockedZones();
    static void UnlockZone(Handle<Zone> zone);

    inline static Event<> _OnInitialised;
    inline static Event<> _OnParkOpen;
    inline static Event<> _OnParkClosingTime;
    inline static Event<> _OnParkClose;
    inline static Event<double> _OnParkRatingChanged;
    inline static Event<> _OnHour;
    /// With 60, not 0, at the roll-over.
    inline static Event<int> _OnMinute;
    inline static Event<const StaticParkEvent&> _OnStaticEventStart;
    inline static Event<const ScheduledParkEvent&> _OnScheduleEventStart;
    inline static Event<const ScheduledParkEvent&> _OnScheduleEventEnd;
    /// Before the other park is loaded.
    inline static Event<> _OnSwitchPark;

private:
    void Tick() override;
    void Destroyed() override;

    static void Reset();
    void CreateClock();
    static void ResumeDay();
    Routine ShowGameScene();
    void Save();
    void Load();
    static void LoadSingleParkKeys();

    void OnAppOpen(bool firstOpen);
    /// During a switch the wallet is already the next park's, so time away is left for that park's hub to pay.
    static void DeferAppOpen();
    static void OfferOfflineEarnings();
    Routine CheckScreenClear();

    static void OnMinute(int minute);
    static void OnHour();
    static void OnStaticEventStart(const StaticParkEvent& event);
    static void OnScheduleEventStart(const ScheduledParkEvent& show);
    static void OnScheduleEventEnd(const ScheduledParkEvent& show);
    static void EarnTicketIncome();
    static void BeginNewDay();
    static void CloseForTheNight();
    Routine Reports();
    Routine DayTransition();
    Routine LightTransition(float start, float end, float speed);
    /// A copy, as a visitor may leave the lookup while it is told something.
    static std::vector<Handle<Character>> Visitors();

    void InitialiseZones();
    static void InitialiseAreaLookup();
    static void InitialiseExitArea();
    static void InitialiseVisitOrder();
    static std::span<const Handle<Zone>> Zones();
    static std::vector<Handle<Area>> AreasOfUnlockedZones();
    static Handle<Area> FindOpenArea(std::string_view id);
    static Handle<Area> PickRoamingArea(std::string_view currentAreaId);

    inline static Handle<ParkManager> _instance;
    inline static std::unique_ptr<TimeHandler> _timeHandler;
    inline static EParkState _state = EParkState::INITIAL_FTUE;
    inline static OrderedMap<std::string, Handle<Area>> _areaLookup;
    inline static CharacterLookup _characterLookup;
    inline static std::vector<std::string> _areaVisitOrderIds;
    inline static Handle<Area> _exitArea;
    inline static const ParkData::ParkInfo* _parkInfo = nullptr;
    inline static bool _isInitialised = false;
    inline static bool _hasHandledFirstOpen = false;
    inline static bool _isDoingReports = false;
    inline static bool _isSwitchingPark = false;
    inline static int _currentZoneLevel = 0;
    inline static int _parkRating = 0;
    inline static int _numVisitorsInParkOnAppClosed = 0;
    inline static int _startDayRating = 0;
    inline static int _numDaysCompleted = 0;
    inline static double _startDayTicketPrice = 0;
    inline static double _earningBoost = 0;
    inline static double _secondsOffline = 0;
    inline static double _offlineEarnings = 0;
    inline static double _offlineEarningsMultiplied = 0;

    Handle<TimeData> _timeData;
    Handle<Light> _sun;
    /// From night at 0 to day at 2. The gradients go from night at 0 to day at 1.
    Curve _sunIntensity;
    Gradient _sunColour;
    Gradient _skyColour;
    Gradient _equatorColour;
    Gradient _groundColour;

    /// The park that this hub started for.
    EPark _park = EPark::OCEAN_BAY;
    /// By id; a zone's index is its level.
    std::vector<Handle<Zone>> _zones;
};

} // namespace Velmor
