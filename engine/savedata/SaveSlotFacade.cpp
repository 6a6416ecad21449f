/*
 * Routes the reads, writes and saves of the slot API to the save-data group of the current slot.
 * The current index and the list of used slots are kept in player prefs, the rest of the state in
 * memory. Access to the current slot goes through one helper, which finds or creates the group
 * with the present backend and enters the slot in the list.
 */
#include "engine/savedata/SaveSlotFacade.h"

#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "engine/savedata/SaveDataGroup.h"
#include "platform/base/Text.h"

#include <functional>

namespace BrellowEngine {
namespace {

constexpr std::string_view LOG_TAG = "[SaveSlotFacade] ";

struct State {
    BackendParams _backendParams = BackendParams::DEFAULT_GROUP;
    std::vector<BackendParams> _backendHistory;
    PlayerPrefsValue<int> _currSlotIdx{"SDF_CSI", Store::GetInt, Store::SetInt, -1, true};
    PlayerPrefsValue<std::string> _slotIdxListAsStr{"SDF_SIL", Store::GetString, Store::SetString, "", true};
    // Unset means not parsed yet, which is different from an empty list of slots.
    std::optional<std::vector<int>> _slotIdxList;
    std::vector<Subscription> _forwarders;
};

State& Slots()
{
    static State state;
    return state;
}

// Keeps the readable, non-negative entries in their order: 0|2|x|-1 gives 0 and 2 and logs two
// errors.
std::vector<int> ParseSlotIdxList(std::string_view text)
{
    std::vector<int> list;
    if (text.empty())
        return list;
    for (const std::string& idxStr : Text::Split(text, '|')) {
        const std::optional<int> idx = Text::ParseInt(idxStr);
        if (!idx)
            Log::Error("{}get__pSlotIdxList: Unexpected idxStr: {}", LOG_TAG, idxStr);
        else if (*idx < 0)
            Log::Error("{}get__pSlotIdxList: Unexpected idx: {}", LOG_TAG, *idx);
        else
            list.push_back(*idx);
    }
    return list;
}

/// The slots that have ever held data.
std::vector<int>& _pSlotIdxList()
{
    if (!Slots()._slotIdxList)
        Slots()._slotIdxList = ParseSlotIdxList(Slots()._slotIdxListAsStr._pValue());
    // This is the live list: whoever changes it must call StoreSlotIdxList, or the change is not
    // stored.
    return *Slots()._slotIdxList;
}

void StoreSlotIdxList()
{
    Slots()._slotIdxListAsStr._pValue(Text::Join(_pSlotIdxList(), "|"));
}

std::string GroupId(int slotIdx)
{
    return fmt::format("slot{}", slotIdx);
}

SaveDataGroupPtr AttachGroup(int slotIdx)
{
    return SaveDataFacade::FindOrCreateSaveDataGroup(GroupId(slotIdx), Slots()._backendParams, Slots()._backendHistory);
}

// Looks the group up without creating it, so an unused slot stays unmade. An old index of -1 gives
// the id slot-1, for which this code makes no group.
void DetachGroup(int slotIdx)
{
    if (const SaveDataGroupPtr group = SaveDataFacade::FindSaveDataGroup(GroupId(slotIdx)))
        group->SetBackend(BackendParams::NO_BACKEND);
}

// Null without a current slot. Reads count as use too: the first access of any kind to slot 3
// stores 3 in the list, and HasSlotData answers true for it until the slot is deleted.
SaveDataGroupPtr _pCurrSlotData()
{
    const int slotIdx = SaveSlotFacade::_pCurrentSlot();
    SaveDataGroupPtr group = slotIdx < 0 ? nullptr : AttachGroup(slotIdx);
    if (group && !SaveSlotFacade::HasSlotData(slotIdx)) {
        _pSlotIdxList().push_back(slotIdx);
        StoreSlotIdxList();
    }
    return group;
}

// Default is a type of its own because GetString takes a string_view and returns a string;
// T(defaultValue) makes that copy when there is no slot.
template <class T, class Default>
T ReadSlot(T (SaveDataGroup::*get)(std::string_view, Default), std::string_view key, Default defaultValue)
{
    const auto slot = _pCurrSlotData();
    return slot ? std::invoke(get, *slot, key, defaultValue) : T(defaultValue);
}

template <class Value>
void WriteSlot(void (SaveDataGroup::*set)(std::string_view, Value), std::string_view key, Value value)
{
    if (const auto slot = _pCurrSlotData())
        std::invoke(set, *slot, key, value);
}

} // namespace

int SaveSlotFacade::_pCurrentSlot()
{
    return Slots()._currSlotIdx._pValue();
}

bool SaveSlotFacade::_pHasCurrentSlotLoaded()
{
    const auto slot = _pCurrSlotData();
    return slot && slot->_pHasLoaded();
}

void SaveSlotFacade::SetCurrentSlot(int newSlotIdx, bool forceChanged)
{
    const int oldSlotIdx = _pCurrentSlot();
    // An index that is already current, such as one read back from the prefs, gets its forwarders
    // only with forceChanged.
    if (newSlotIdx == oldSlotIdx && !forceChanged)
        return;
    // Has to come before _pCurrSlotData below, which reads the index back to pick the group.
    Slots()._currSlotIdx._pValue(newSlotIdx);

    std::vector<Subscription>& forwarders = Slots()._forwarders;
    // Dropped before the old group is detached, so that nothing it raises then passes for an event
    // of the new slot. A forced change to the same index skips the detaching, as that group stays
    // in use.
    forwarders.clear();
    if (newSlotIdx != oldSlotIdx)
        DetachGroup(oldSlotIdx);

    const auto slot = _pCurrSlotData();
    if (!slot)
        return;
    forwarders.push_back(slot->_OnSave.Subscribe([] { _OnSaveCurrentSlot.Raise(); }));
    forwarders.push_back(slot->_OnSaveResult.Subscribe([](bool success) { _OnSaveCurrentSlotResult.Raise(success); }));
    forwarders.push_back(slot->_OnLoaded.Subscribe([] { _OnCurrentSlotLoaded.Raise(); }));
    // A group that loaded earlier raised its event before the subscription above, so the listeners
    // are told here.
    if (slot->_pHasLoaded())
        _OnCurrentSlotLoaded.Raise();
}

void SaveSlotFacade::SetBackendHistory(std::span<const BackendParams> backendHistory)
{
    Slots()._backendHistory.assign(backendHistory.begin(), backendHistory.end());
}

void SaveSlotFacade::SetBackend(const BackendParams& backendParams)
{
    if (BackendParams::Equals(Slots()._backendParams, backendParams))
        return;
    Slots()._backendParams = backendParams;
    // Called for its effect: the current slot's group is given the new parameters now, not at its
    // next access.
    _pCurrSlotData();
}

bool SaveSlotFacade::HasSlotData(int slotIdx)
{
    return std::ranges::find(_pSlotIdxList(), slotIdx) != _pSlotIdxList().end();
}

// The data goes even when the index is not listed. The current index stays as it is, so a deleted
// current slot is listed again at its next access.
void SaveSlotFacade::DeleteSlotData(int slotIdx)
{
    if (slotIdx < 0)
        return;
    // Only a group on its backend knows which keys the slot has there.
    AttachGroup(slotIdx);
    SaveDataFacade::DeleteSaveDataGroup(GroupId(slotIdx));

    const auto known = std::ranges::find(_pSlotIdxList(), slotIdx);
    if (known == _pSlotIdxList().end())
        return;
    _pSlotIdxList().erase(known);
    StoreSlotIdxList();
}

void SaveSlotFacade::SaveCurrentSlot(DOnLoadSaveResult onResult)
{
    if (const auto slot = _pCurrSlotData())
        slot->Save(std::move(onResult));
    else
        onResult(false);
}

bool SaveSlotFacade::HasKey(std::string_view key)
{
    const auto slot = _pCurrSlotData();
    return slot && slot->HasKey(key);
}

void SaveSlotFacade::DeleteKey(std::string_view key)
{
    if (const auto slot = _pCurrSlotData())
        slot->DeleteKey(key);
}

// Leaves the slot current and in the list; DeleteSlotData is what takes it off.
void SaveSlotFacade::DeleteAll()
{
    if (const auto slot = _pCurrSlotData())
        slot->DeleteAll();
}

bool SaveSlotFacade::GetBool(std::string_view key, bool defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetBool, key, defaultValue);
}

int SaveSlotFacade::GetInt(std::string_view key, int defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetInt, key, defaultValue);
}

int64_t SaveSlotFacade::GetLong(std::string_view key, int64_t defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetLong, key, defaultValue);
}

uint64_t SaveSlotFacade::GetULong(std::string_view key, uint64_t defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetULong, key, defaultValue);
}

float SaveSlotFacade::GetFloat(std::string_view key, float defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetFloat, key, defaultValue);
}

double SaveSlotFacade::GetDouble(std::string_view key, double defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetDouble, key, defaultValue);
}

std::string SaveSlotFacade::GetString(std::string_view key, std::string_view defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetString, key, defaultValue);
}

DateTime SaveSlotFacade::GetDateTime(std::string_view key, DateTime defaultValue)
{
    return ReadSlot(&SaveDataGroup::GetDateTime, key, defaultValue);
}

// Like the other setters, it also attaches and lists the slot, since WriteSlot goes through
// _pCurrSlotData.
void SaveSlotFacade::SetBool(std::string_view key, bool value)
{
    WriteSlot(&SaveDataGroup::SetBool, key, value);
}

void SaveSlotFacade::SetInt(std::string_view key, int value)
{
    WriteSlot(&SaveDataGroup::SetInt, key, value);
}

void SaveSlotFacade::SetLong(std::string_view key, int64_t value)
{
    WriteSlot(&SaveDataGroup::SetLong, key, value);
}

void SaveSlotFacade::SetULong(std::string_view key, uint64_t value)
{
    WriteSlot(&SaveDataGroup::SetULong, key, value);
}

void SaveSlotFacade::SetFloat(std::string_view key, float value)
{
    WriteSlot(&SaveDataGroup::SetFloat, key, value);
}

void SaveSlotFacade::SetDouble(std::string_view key, double value)
{
    WriteSlot(&SaveDataGroup::SetDouble, key, value);
}

void SaveSlotFacade::SetString(std::string_view key, std::string_view value)
{
    WriteSlot(&SaveDataGroup::SetString, key, value);
}

void SaveSlotFacade::SetDateTime(std::string_view key, DateTime value)
{
    WriteSlot(&SaveDataGroup::SetDateTime, key, value);
}

} // namespace BrellowEngine
