#include "platform/content/AssetLoader.h"

#include "platform/content/Parameters.h"

namespace Platform {
namespace {

constexpr int MAX_DEPTH = 16;

/// The record's own entries over those of the record that it uses.
ContentNode Flattened(const ContentNode& record, int depth = 0)
{
    if (!record.IsMap() || !record["use"])
        return record;
    const ContentNode use = record["use"], file = ContentNode::Load(use.Text());
    if (!file || depth > MAX_DEPTH)
        use.Fail(fmt::format("there is no record '{}' to use", use.Text()));
    const Parameters parameters = Parameters::ForUse(file["params"], record["with"], use);
    const ContentNode used = Flattened(parameters.Substitute(file, Parameters::EUnknown::KEEP), depth + 1);

    std::vector<ContentNode::Entry> entries;
    for (const ContentNode::Entry& entry : used.Entries())
        if (entry.first != "params" && !record[entry.first])
            entries.push_back(entry);
    for (const ContentNode::Entry& entry : record.Entries())
        if (entry.first != "use" && entry.first != "with")
            entries.push_back(entry);
    return record.WithEntries(std::move(entries));
}

} // namespace

Asset& AssetLoader::Read(const ContentNode& written, const TypeInfo& expected, std::string name,
                         const std::function<void(Asset&)>& onCreated)
{
    ContentNode record = Flattened(written);
    const TypeInfo* type = &expected;
    if (const ContentNode typeName = record.IsMap() ? record["type"] : ContentNode()) {
        type = Types::Find(typeName.Text());
        if (!type)
            typeName.Fail(fmt::format("unknown type '{}'", typeName.Text()));
        std::vector<ContentNode::Entry> fields(record.Entries().begin(), record.Entries().end());
        std::erase_if(fields, [](const ContentNode::Entry& entry) { return entry.first == "type"; });
        record = record.WithEntries(std::move(fields));
    }
    if (!type->create || !type->toObject)
        record.Fail(fmt::format("a {} cannot be made here: the record needs a 'type'", type->name));
    if (const Boxed trial(*type); !dynamic_cast<Asset*>(type->toObject(trial.Address())))
        record.Fail(fmt::format("{} is not an asset", type->name));

    Asset& asset = Asset::CreateBlank(*type);
    asset.SetName(std::move(name));
    if (onCreated)
        onCreated(asset);
    try {
        record.ReadInto(Ref::ToObject(asset));
    } catch (...) {
        asset.Release();
        throw;
    }
    asset.FinishLoading();
    return asset;
}

} // namespace Platform
