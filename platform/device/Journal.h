#pragma once

#include "platform/base/Json.h"

#include <filesystem>

/// The record of the calls made to outside services, which stands in for their effects.
namespace Platform::Journal {

struct Entry {
    /// Real time.
    double seconds = 0;
    std::string service;
    std::string call;
    /// An object.
    Json arguments;
};

/// Keep app keys and other secrets out of the arguments.
void Record(std::string_view service, std::string_view call, const Json& arguments = Json::Object());

/// The recent entries, oldest first; an empty name matches any.
std::vector<Entry> Entries(std::string_view service = {}, std::string_view call = {});
void Clear();

/// Empties the file and adds each later entry to it as a line of JSON. Throws when it cannot be written.
void WriteTo(const std::filesystem::path& file);

} // namespace Platform::Journal
