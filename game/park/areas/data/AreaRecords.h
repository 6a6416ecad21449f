#pragma once

#include "engine/boot/RemoteConfigRange.h"
#include "game/Prelude.h"
#include "platform/base/Json.h"

/// What areas and their items share in the way they keep their records and levels.
namespace Velmor::AreaRecords {

/// The entries of the section "Areas" that have this id, in order. An empty id has none.
std::vector<Json> RemoteEntries(const std::string& configAreaId);
std::optional<std::string> AreaType(const Json& entry);

/// Leaves the field alone unless the entry has a number under that key, within the range.
void ReadNumber(const Json& entry, std::string_view key, double& field, RemoteConfigRange range);
void ReadNumber(const Json& entry, std::string_view key, float& field, RemoteConfigRange range);

/// The node's localised text, with the name in place of "{A}"; the plain text when there is none.
std::string Localise(const std::string& node, const std::string& plainText, std::optional<std::string> name = {});

/// A level is stored with its hash, and counts only while the two agree.
std::optional<int> LoadLevel(const std::string& key);
void SaveLevel(const std::string& key, int level);

} // namespace Velmor::AreaRecords
