#pragma once

#include "game/GameDefines.h"

namespace Platform {
class Json;
class Sprite;
} // namespace Platform

namespace Velmor {

class AreaData;

/// What each park costs and earns, and the way that visitors take through it.
class ParkData : public Asset {
public:
    static constexpr std::string_view CONFIG_DATA_SECTION = "Parks";
    static constexpr std::string_view PARK_KEY = "Park";
    static constexpr std::string_view PURCHASE_COST_KEY = "PurchaseCost";
    static constexpr std::string_view REQUIRED_PARK_KEY = "RequiredPark";
    static constexpr std::string_view REQUIRED_PARK_RATING_KEY = "RequiredParkRating";
    static constexpr std::string_view START_MONEY_KEY = "StartMoney";
    static constexpr std::string_view START_GEMS_KEY = "StartGems";
    static constexpr std::string_view TICKET_PRICE_BASE_KEY = "TicketPriceBase";
    static constexpr std::string_view TICKET_PRICE_INCREASE_KEY = "TicketPriceIncrease";
    static constexpr std::string_view TICKET_PRICE_RATING_STEP_KEY = "TicketPriceRatingStep";
    static constexpr std::string_view VISITOR_FREQ_LEVELS_KEY = "VisitorFrequencyLevels";
    /// What every park's vehicles carry, so that no level brings more visitors an hour.
    static constexpr int MAX_VISITORS_PER_HOUR = 40;

    struct VisitorFrequencyLevel {
        static void Describe(Type<VisitorFrequencyLevel>& type);

        int _parkRating = 0;
        int _visitorsPerHour = 0;
    };

    struct ParkInfo {
        static void Describe(Type<ParkInfo>& type);

        std::string GetName() const;
        std::string GetDescription() const;

        EPark _park = EPark::OCEAN_BAY;
        std::string _name;
        std::string _nameNode;
        std::string _description;
        std::string _descriptionNode;
        int _maxParkRating = 0;
        /// It can be bought once that park has reached that rating.
        EPark _requiredPark = EPark::OCEAN_BAY;
        int _requiredParkRating = 0;
        double _cost = 0;
        /// Shown as coming soon.
        bool _locked = false;
        Handle<Sprite> _icon;
        double _startMoney = 0;
        /// The price rises by the increase for every step of rating.
        double _ticketPriceBase = 0;
        double _ticketPriceIncrease = 0;
        int _ticketPriceRatingStep = 0;
        /// By rising rating, from 0.
        std::vector<VisitorFrequencyLevel> _visitorFrequencyLevels;
        std::vector<Handle<AreaData>> _areaVisitOrder;
        /// Whether visitors go on to random areas after the visit order.
        bool _randomRoaming = false;
        /// A visitor sees from the first up to, but without, the second number of areas.
        int _roamMinAreas = 0;
        int _roamMaxAreas = 0;
    };

    static void Describe(Type<ParkData>& type);

    /// Null when the park has no record. It is valid for as long as this asset lives.
    const ParkInfo* GetParkInfo(EPark park) const;
    double GetStartMoney(EPark park) const;

    virtual void ReadRemoteConfig();
    /// Applies the section "Parks": each park takes the first element that names it.
    void Configure(const Json& section);

    std::vector<ParkInfo> _parkInfo;
};

} // namespace Velmor
