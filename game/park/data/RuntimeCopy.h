#pragma once

#include "engine/boot/RemoteConfigFacade.h"
#include "game/park/data/GameData.h"

namespace Velmor {

/// A copy of a record that takes its remote values now, or as soon as they arrive.
template <class Record>
Handle<Record> MakeRuntimeCopy(Handle<Record> record)
{
    const Handle<Record> copy = Asset::Clone(record);
    copy->SetName(GameData::RUNTIME_PREFIX_NAME + record->Name());
    if (RemoteConfigFacade::_pIsConfigDataReady())
        copy->ReadRemoteConfig();
    else
        RemoteConfigFacade::_OnConfigDataReady.Add(copy.Get(), &Record::ReadRemoteConfig);
    return copy;
}

} // namespace Velmor
