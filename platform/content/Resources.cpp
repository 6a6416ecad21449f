/*
 * Finds assets, templates and texts by name, and keeps the first two for later calls. `PathOf`
 * turns a name into a path, the key of both caches. The caches hold handles, so an entry whose
 * object is gone counts as absent and the object is made again. Texts are read anew on each call.
 */
#include "platform/content/Resources.h"

#include "platform/base/Text.h"
#include "platform/content/AssetLoader.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ObjectReader.h"
#include "platform/scene/TreeBuilder.h"

namespace Platform::Resources {
namespace {

// One path can give several kinds of asset: a picture is a texture and a sprite.
std::multimap<std::string, Handle<Asset>> assets;
std::map<std::string, Handle<SceneObject>> templates;

std::string PathOf(std::string_view name)
{
    // A name that `resources` does not list is taken as the path itself.
    return ContentNode::Load("resources")[name].Or(std::string(name));
}

/// Whether a handle for this class could point at the asset.
bool IsOf(const Asset& asset, const TypeInfo& type)
{
    return asset.ActualType().Is(type) || &type == &TypeOf<Asset>();
}

} // namespace

Handle<Asset> LoadAsset(std::string_view name, const TypeInfo& type)
{
    const std::string path = PathOf(name);
    // Remembers a live asset under this path that does not fit the type; it matters only if no
    // loader makes one.
    Handle<Asset> ofOtherType;
    for (auto [entry, end] = assets.equal_range(path); entry != end; ++entry) {
        if (entry->second && IsOf(*entry->second, type))
            return entry->second;
        if (entry->second)
            ofOtherType = entry->second;
    }

    const NoObjectBeingRead shared;
    if (Object* made = type.loader ? type.loader(path) : nullptr)
        return assets.emplace(path, static_cast<Asset*>(made))->second;
    const ContentNode record = ContentNode::Load(path);
    if (!record)
        return nullptr;
    // A record that names its class is that one asset, whichever of its bases is asked for.
    if (ofOtherType && record.IsMap() && (record["type"] || record["use"]))
        return ofOtherType;
    // The asset's name follows the last / or #: "props/lamp#glass" gives "glass". Without either,
    // `npos` + 1 is 0 and the whole path is used.
    return &AssetLoader::Read(record, type, path.substr(path.find_last_of("/#") + 1),
                              [&](Asset& asset) { assets.emplace(path, &asset); });
}

Handle<SceneObject> LoadTemplate(std::string_view name)
{
    const std::string path = PathOf(name);
    if (const auto found = templates.find(path); found != templates.end() && found->second)
        return found->second;
    const ContentNode file = ContentNode::Load(path);
    if (!file)
        return nullptr;
    const ObjectPlan plan = PlanTemplate(file, path);
    return BuildObjects({&plan, 1},
                        [&](SceneObject& root) {
                            TreeBuilder::MakeTemplate(root);
                            // Also overwrites an entry whose template is gone.
                            templates[path] = &root;
                        })
        .front();
}

std::optional<std::string> LoadText(std::string_view name)
{
    const std::string path = PathOf(name);
    // The bare path is tried first, and the first file found wins.
    for (const char* extension : {"", ".txt", ".json", ".csv"})
        if (const std::optional<std::string> text = ContentPack::Read(path + extension))
            return std::string(Text::WithoutByteOrderMark(*text));
    return std::nullopt;
}

} // namespace Platform::Resources
