#pragma once

#include "platform/render/Shading.h"
#include "platform/render/Texture.h"

#include <map>
#include <variant>

namespace Platform {

/// A way of shading, by name. "Lit", "Plain", "Unlit", "Glass", "Water" and "Progress" always exist.
class Shader : public Asset {
public:
    /// Gives one of the renderer's shadings a further name. Call it before content that uses the name is loaded.
    static void Define(std::string name, EShading shading);
    static Handle<Shader> Find(std::string_view name);

    explicit Shader(EShading shading = EShading::LIT) : _shading(shading) {}

    EShading Shading() const { return _shading; }

private:
    EShading _shading;
};

/// Values by parameter name. Asking for a missing one, or for another type, gives the fallback.
class MaterialValues {
public:
    using Value = std::variant<float, Color, Vec4, Handle<Texture>, std::vector<Vec4>>;

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetTexture(std::string_view name, Handle<Texture> value) { Set(name, value); }
    void SetVectors(std::string_view name, std::span<const Vec4> values)
    {
        Set(name, std::vector(values.begin(), values.end()));
    }

    float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
    Color GetColor(std::string_view name, Color fallback = Color::White) const { return Get(name, fallback); }
    Vec4 GetVector(std::string_view name) const { return Get(name, Vec4(0)); }
    Handle<Texture> GetTexture(std::string_view name) const { return Get(name, Handle<Texture>()); }
    std::vector<Vec4> GetVectors(std::string_view name) const { return Get(name, std::vector<Vec4>()); }

    bool Has(std::string_view name) const { return _values.contains(name); }
    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }
    /// Every texture that is set and alive.
    std::vector<Handle<Texture>> Textures() const;

protected:
    std::map<std::string, Value, std::less<>> _values;

private:
    void Set(std::string_view name, Value value) { _values.insert_or_assign(std::string(name), std::move(value)); }

    template <class T>
    T Get(std::string_view name, T fallback) const
    {
        const auto found = _values.find(name);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

/// A shader and the values of its parameters, which EShading lists. Copy one with `Asset::Clone`.
///
/// Content writes `{shader: Plain, transparent: true, _BaseColor: "#FFFFFF80", _MainTex: pictures/poster.png}`.
class Material : public Asset, public MaterialValues {
public:
    static constexpr std::string_view BASE_COLOR = "_BaseColor";
    static constexpr std::string_view EMISSION_COLOR = "_EmissionColor";
    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

    static void Describe(Type<Material>& type);

    Material();
    explicit Material(Handle<Shader> shader) : _shader(shader) {}

    Handle<Shader> GetShader() const { return _shader; }
    void SetShader(Handle<Shader> shader) { _shader = shader; }
    int PassCount() const { return 1; }

    /// Blends by alpha even when `_BaseColor` is opaque.
    bool transparent = false;
    bool twoSided = false;

private:
    Handle<Shader> _shader;
};

} // namespace Platform
