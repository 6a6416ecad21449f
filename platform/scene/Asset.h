#pragma once

#include "platform/content/Type.h"

#include <vector>

namespace Platform {

/// Something that belongs to no scene: a data record, a mesh, a texture, a sound. It lives until it is destroyed,
/// or the application ends.
class Asset : public Object {
public:
    /// A new asset, made by code.
    template <class T, class... Args>
    static Handle<T> Create(Args&&... args)
    {
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle = asset.get();
        Adopt(std::move(asset), TypeOf<T>()).Enable();
        return handle;
    }

    /// A new asset with the same fields, named like the original with "(Clone)" after it.
    template <class T>
    static Handle<T> Clone(Handle<T> original)
    {
        return static_cast<T*>(&CloneOf(*original));
    }

    /// Every living asset, oldest first.
    static std::vector<Handle<Asset>> All();

    const std::string& Name() const final { return _assetName; }
    void SetName(std::string name) { _assetName = std::move(name); }

    /// Roughly what it holds in memory, for the asset report.
    virtual size_t ByteSize() const { return ActualType().size; }

protected:
    /// Its fields have been read from content, or copied from an original. `Enabled` follows.
    virtual void AfterLoad() {}
    virtual void Enabled() {}
    virtual void Destroyed() {}

private:
    friend class AssetLoader;
    friend class Destruction;

    static Asset& Adopt(std::unique_ptr<Asset> asset, const TypeInfo& type);
    static Asset& CreateBlank(const TypeInfo& type);
    static Asset& CloneOf(Asset& original);
    std::unique_ptr<Asset> Release();
    void FinishLoading();
    void Enable();

    std::string _assetName;
};

/// A handle that destroys its target when it is itself destroyed or replaced: how a component keeps a runtime copy
/// of a record, or a texture that it made.
template <class T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    Owned(Handle<T> target) : Handle<T>(target) {}
    Owned(Owned&& other) noexcept : Handle<T>(other.Release()) {}
    Owned& operator=(Owned other) noexcept
    {
        std::swap<Handle<T>>(*this, other);
        return *this;
    }
    ~Owned() { Destroy(Handle<T>(*this)); }

    /// Gives the target up without destroying it.
    Handle<T> Release() { return std::exchange<Handle<T>>(*this, {}); }
};

} // namespace Platform
