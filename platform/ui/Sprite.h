#pragma once

#include "platform/scene/Asset.h"
#include "platform/ui/PanelStyle.h"

namespace Platform {

class ModelAsset;
class Painter;
class Texture;
struct Rect;

/// What an image shows. Content names one as "emoji:🐠", "portrait:models/fish/clownfish", "panel:#3DBE5B", the path
/// of a picture, or the path of a record with a panel's fields.
class Sprite final : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    static Handle<Sprite> FromTexture(Handle<Texture> texture);

    /// Empty for an emoji or a panel. A portrait is drawn when it is first asked for.
    Handle<Texture> GetTexture() const;
    /// Width over height; none for a panel, which takes any shape.
    std::optional<float> Aspect() const;

    void Paint(Painter& painter, const Rect& rect, Color tint) const;

private:
    static Handle<Sprite> FromEmoji(std::string emoji);
    static Handle<Sprite> Load(std::string_view path);

    std::string _emoji;
    Handle<ModelAsset> _portrait;
    Handle<Texture> _texture;
    Color _color = Color::White;
    PanelStyle _panel;
};

} // namespace Platform
