/*
 * Holds the living assets in one owning list. Adopt puts an asset in and records its actual type,
 * the hooks follow, and Release takes it out again, handing ownership to the destruction round
 * that asked for it.
 */
#include "platform/scene/Asset.h"

#include "platform/base/Callback.h"

namespace Platform {
namespace {

std::vector<std::unique_ptr<Asset>>& Living()
{
    static auto& assets = *new std::vector<std::unique_ptr<Asset>>;
    return assets;
}

} // namespace

std::vector<Handle<Asset>> Asset::All()
{
    std::vector<Handle<Asset>> all;
    for (const auto& asset : Living())
        all.push_back(asset.get());
    return all;
}

Asset& Asset::Adopt(std::unique_ptr<Asset> asset, const TypeInfo& type)
{
    asset->_actualType = &type;
    return *Living().emplace_back(std::move(asset));
}

Asset& Asset::CreateBlank(const TypeInfo& type)
{
    if (!type.create)
        throw std::logic_error(type.name + " cannot be made without arguments");
    return Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(type.toObject(type.create()))), type);
}

Asset& Asset::CloneOf(Asset& original)
{
    Asset& clone = CreateBlank(original.ActualType());
    // Fields and name are set before FinishLoading, because AfterLoad and Enabled should find the
    // copy complete.
    Ref::ToObject(clone).CopyFrom(Ref::ToObject(original));
    clone.SetName(original.Name() + "(Clone)");
    clone.FinishLoading();
    return clone;
}

std::unique_ptr<Asset> Asset::Release()
{
    // An asset that is no longer listed gives null, so one that is doomed twice is destroyed once.
    const auto place = std::ranges::find(Living(), this, &std::unique_ptr<Asset>::get);
    if (place == Living().end())
        return nullptr;
    // Moved out first, since erasing a full entry would delete the asset.
    std::unique_ptr<Asset> self = std::move(*place);
    Living().erase(place);
    return self;
}

void Asset::FinishLoading()
{
    Guarded([this] { AfterLoad(); });
    Enable();
}

void Asset::Enable()
{
    Guarded([this] { Enabled(); });
}

} // namespace Platform
