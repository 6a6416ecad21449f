/*
 * Keeps the table of named shaders and reads materials out of content. A shader object is made
 * when its name is first looked up, and later lookups of that name share it. While a material is
 * read, keys with a leading underscore become parameter values and the few other known keys set
 * its own fields.
 */
#include "platform/render/Material.h"

#include "platform/render/Palette.h"

namespace Platform {

namespace {

struct Definition {
    EShading shading;
    Handle<Shader> shader;
};

// Held inside a function so that it is built on first use, even if that happens while another
// file's statics are being set up.
std::map<std::string, Definition, std::less<>>& Definitions()
{
    static std::map<std::string, Definition, std::less<>> definitions{
        {"Lit", {EShading::LIT}},     {"Plain", {EShading::PLAIN}}, {"Unlit", {EShading::UNLIT}},
        {"Glass", {EShading::GLASS}}, {"Water", {EShading::WATER}}, {"Progress", {EShading::PROGRESS}},
    };
    return definitions;
}

/// A parameter's type follows from how its value is written.
void ReadParameter(Material& material, const std::string& name, const ContentNode& value)
{
    if (!value) {
        // Stores an empty handle: Has() then answers true for the name, while Textures() leaves it
        // out.
        material.SetTexture(name, {});
    } else if (value.IsList()) {
        material.SetVector(name, value.As<Vec4>());
    } else if (value.IsMap()) {
        material.SetTexture(name, value.As<Handle<Texture>>());
    } else if (const auto color = Palette::Find(value.Text())) {
        // Colours are tried before numbers, so six bare digits such as 112233 are a colour and not
        // a float.
        material.SetColor(name, *color);
    } else if (value.Text().find_first_not_of("0123456789.-") == std::string::npos) {
        material.SetFloat(name, value.As<float>());
    } else {
        material.SetTexture(name, value.As<Handle<Texture>>());
    }
}

void ReadMaterial(Material& material, const ContentNode& node)
{
    for (const auto& [key, value] : node.Entries()) {
        if (key.starts_with('_')) {
            ReadParameter(material, key, value);
        } else if (key == "shader") {
            material.SetShader(Shader::Find(value.Text()));
            if (!material.GetShader())
                value.Fail(fmt::format("there is no shader '{}'", value.Text()));
        } else if (key == "transparent") {
            material.transparent = value.As<bool>();
        } else if (key == "twoSided") {
            material.twoSided = value.As<bool>();
        } else if (key != "type") {
            // A "type" key is let through unread. Any other name ends here, so a misspelt field is
            // reported and not skipped.
            value.Fail(fmt::format("Material has no field '{}'", key));
        }
    }
}

} // namespace

void Shader::Define(std::string name, EShading shading)
{
    // try_emplace keeps an existing entry, so defining "Lit" again changes nothing.
    Definitions().try_emplace(std::move(name), shading);
}

Handle<Shader> Shader::Find(std::string_view name)
{
    const auto found = Definitions().find(name);
    if (found == Definitions().end())
        return {};
    Definition& definition = found->second;
    if (!definition.shader) {
        definition.shader = Create<Shader>(definition.shading);
        definition.shader->SetName(found->first);
    }
    return definition.shader;
}

std::vector<Handle<Texture>> MaterialValues::Textures() const
{
    std::vector<Handle<Texture>> textures;
    for (const auto& [name, value] : _values) {
        // get_if gives null for values of other types, and the second test drops empty handles. A
        // texture set under two names is listed twice.
        if (const auto* texture = std::get_if<Handle<Texture>>(&value); texture && *texture)
            textures.push_back(*texture);
    }
    return textures;
}

void Material::Describe(Type<Material>& type)
{
    type.Reader(&ReadMaterial);
    type.Copied(&Material::_shader);
    type.Copied(&Material::_values);
    type.Copied(&Material::transparent);
    type.Copied(&Material::twoSided);
}

Material::Material() : _shader(Shader::Find("Lit")) {}

} // namespace Platform
