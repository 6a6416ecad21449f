/*
 * Holds the money of each park and one shared amount of gems, and stores both beside a hash that
 * is compared on loading. Initialise loads first and then subscribes to saving and to park
 * changes. Money is a list with an entry for each park, and AddMoney works through a pointer to
 * the current park's entry, which OnLoadPark sets. Changes go through AddMoney and AddGems when
 * listeners are to hear of them.
 */
#include "game/progression/wallet/CurrencyController.h"

#include "engine/core/io/Helpers.h"
#include "engine/savedata/SaveDataFacade.h"
#include "game/GlobalDefines.h"
#include "game/park/data/GameData.h"
#include "game/park/hub/GameController.h"
#include "platform/base/Text.h"
#include "platform/content/JsonRecords.h"

namespace Velmor {

namespace {

std::string HashKey(std::string_view key)
{
    // The hash of the key "abc" lies under "abch". With another suffix, the hashes already stored
    // would no longer be found.
    return std::string(key) + "h";
}

bool IsStoredWithHash(std::string_view key)
{
    return SaveDataFacade::HasKey(key) && SaveDataFacade::HasKey(HashKey(key));
}

bool MatchesHash(std::string_view key, std::string_view text)
{
    return Helpers::CryptoHash(text) == SaveDataFacade::GetString(HashKey(key));
}

void StoreHash(std::string_view key, std::string_view text)
{
    SaveDataFacade::SetString(HashKey(key), Helpers::CryptoHash(text));
}

std::optional<double> ReadCheckedAmount(std::string_view key)
{
    const double amount = SaveDataFacade::GetDouble(key);
    // The hash covers the number's text, so this must be the same formatting that Save uses; any
    // other would make a valid amount fail.
    return MatchesHash(key, Text::RoundTrip(amount)) ? std::optional(amount) : std::nullopt;
}

double StartMoney(EPark park)
{
    return GameData::_pParkData() ? GameData::_pParkData()->GetStartMoney(park) : 0;
}

} // namespace

void ParkMoney::Describe(Type<ParkMoney>& type)
{
    type.Field("_park", &ParkMoney::_park);
    type.Field("_money", &ParkMoney::_money);
}

void Money::Describe(Type<Money>& type)
{
    type.Field("_parkMoney", &Money::_parkMoney);
}

void CurrencyController::Initialise()
{
    // Loading comes before the subscription to saving, so a save cannot write the empty starting
    // values over the stored ones.
    LoadMoney();
    LoadGems();
    SaveDataFacade::_pOnSave.Add(&Save);
    GameController::_OnLoadPark.Add(&OnLoadPark);
}

void CurrencyController::Destroyed()
{
    // The listeners are static functions, not tied to this object, so they are removed by hand.
    SaveDataFacade::_pOnSave.Remove(&Save);
    GameController::_OnLoadPark.Remove(&OnLoadPark);
}

void CurrencyController::AddMoney(double amount)
{
    // Without an entry for the current park the amount is dropped and no event is raised.
    if (!_currentParkMoney)
        return;
    _currentParkMoney->_money += amount;
    _OnMoneyValueChanged.Raise(_currentParkMoney->_money);
}

void CurrencyController::AddGems(double amount)
{
    _gems += amount;
    _OnGemValueChanged.Raise(_gems);
}

void CurrencyController::OnLoadPark(EPark park)
{
    // For a park without an entry the pointer becomes null, which AddMoney checks.
    TryGetParkMoney(park, _currentParkMoney);
}

bool CurrencyController::TryGetParkMoney(EPark park, ParkMoney*& entry)
{
    const auto found = std::ranges::find(_money._parkMoney, park, &ParkMoney::_park);
    // Points into the vector and becomes invalid when the vector grows, so entries must be added
    // before such a pointer is kept.
    entry = found != _money._parkMoney.end() ? &*found : nullptr;
    return entry != nullptr;
}

void CurrencyController::AddMissingParks()
{
    for (int number = 0; number < static_cast<int>(EPark::NUM_PARKS); ++number) {
        const auto park = static_cast<EPark>(number);
        // Entries that were loaded keep their amount. If the save knows two parks and the game has
        // three, only the third gets its start money.
        if (ParkMoney* entry = nullptr; !TryGetParkMoney(park, entry))
            _money._parkMoney.push_back({park, StartMoney(park)});
    }
}

void CurrencyController::LoadMoney()
{
    const std::string text = SaveDataFacade::GetString(GlobalDefines::SK_MONEY_JSON);
    // Replacing the list leaves the pointer to the current entry stale until OnLoadPark below, so
    // no money may be added in between.
    _money = {};
    // Text whose hash differs, or that cannot be parsed, leaves the list empty, and
    // AddMissingParks then gives each park its start money.
    if (MatchesHash(GlobalDefines::SK_MONEY_JSON, text))
        _money = JsonRecords::FromText<Money>(text).value_or(Money());
    AddMissingParks();
    OnLoadPark(GameController::_pCurrentPark());

    // The older form is read only while the newer key is absent, so it cannot replace money that
    // Save has since stored.
    if (!SaveDataFacade::HasKey(GlobalDefines::SK_MONEY_JSON) && IsStoredWithHash(GlobalDefines::SK_MONEY_LEGACY))
        LoadLegacyMoney();
}

void CurrencyController::LoadLegacyMoney()
{
    // Clears the start money that AddMissingParks gave, so the old amount is not added on top:
    // with 500 to start and 1200 stored, the result is 1200 and not 1700. If the hash does not
    // match, the amounts stay at 0.
    for (ParkMoney& entry : _money._parkMoney)
        entry._money = 0;

    const std::optional<double> amount = ReadCheckedAmount(GlobalDefines::SK_MONEY_LEGACY);
    if (!amount)
        return;

    // Such a save dates from when there was only the first park.
    AddMoney(*amount);
    for (ParkMoney& entry : _money._parkMoney) {
        if (entry._park != GameController::FIRST_PARK)
            entry._money = StartMoney(entry._park);
    }
}

void CurrencyController::LoadGems()
{
    // Without a stored amount and hash the player gets the starting gems; with both, the stored
    // amount if they match, and otherwise nothing is added.
    if (!IsStoredWithHash(GlobalDefines::SK_GEMS))
        AddGems(GameData::_pGlobalData() ? GameData::_pGlobalData()->_pStartGems() : 0);
    else if (const std::optional<double> gems = ReadCheckedAmount(GlobalDefines::SK_GEMS))
        AddGems(*gems);
}

void CurrencyController::Save()
{
    // The very text that is stored is also hashed, because LoadMoney hashes what it reads back and
    // not the parsed amounts.
    const std::string text = JsonRecords::ToText(_money);
    SaveDataFacade::SetString(GlobalDefines::SK_MONEY_JSON, text);
    StoreHash(GlobalDefines::SK_MONEY_JSON, text);

    SaveDataFacade::SetDouble(GlobalDefines::SK_GEMS, _gems);
    // Gems are stored as a number but hashed as text, in the form that ReadCheckedAmount builds
    // again on loading.
    StoreHash(GlobalDefines::SK_GEMS, Text::RoundTrip(_gems));
}

} // namespace Velmor
