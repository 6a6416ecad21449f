/*
 * Keeps the latest calls in a bounded queue in memory and, once `WriteTo` has opened a file, also
 * writes each new one there. `Record` feeds both, while `Entries` and `Clear` touch the queue
 * alone, so clearing leaves the file as it is.
 */
#include "platform/device/Journal.h"

#include "platform/base/Clock.h"
#include "platform/base/FileDescriptor.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

#include <deque>
#include <fcntl.h>

namespace Platform::Journal {
namespace {

constexpr size_t MaxEntriesInMemory = 4096;

std::deque<Entry> entries;
// Empty until `WriteTo` opens a file, and again after a failed write.
std::optional<FileDescriptor> output;

void WriteLine(const Entry& entry)
{
    const Json line = Json::Object({{"seconds", Math::Round(entry.seconds, 3)},
                                    {"service", entry.service},
                                    {"call", entry.call},
                                    {"arguments", entry.arguments}});
    try {
        output->Write(line.Dump() + '\n');
    } catch (const std::filesystem::filesystem_error& error) {
        // Giving up the file here means one warning instead of one for each later call; entries
        // still gather in memory.
        output.reset();
        Log::Warning("[Journal] The file is no longer written: {}", error.code().message());
    }
}

} // namespace

void Record(std::string_view service, std::string_view call, const Json& arguments)
{
    // The 4097th entry pushes out the first.
    if (entries.size() == MaxEntriesInMemory)
        entries.pop_front();
    // The clone keeps the entry apart from later changes to the caller's object.
    entries.push_back({Clock::RealTime(), std::string(service), std::string(call), arguments.Clone()});
    if (output)
        WriteLine(entries.back());
}

std::vector<Entry> Entries(std::string_view service, std::string_view call)
{
    std::vector<Entry> matching;
    for (const Entry& entry : entries)
        if ((service.empty() || entry.service == service) && (call.empty() || entry.call == call))
            matching.push_back(entry);
    return matching;
}

void Clear()
{
    entries.clear();
}

void WriteTo(const std::filesystem::path& file)
{
    // A bare file name has an empty parent path; made absolute, it has a directory to create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    output.emplace(file, O_WRONLY | O_CREAT | O_TRUNC);
}

} // namespace Platform::Journal
