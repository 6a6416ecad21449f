/*
 * Holds one of four kinds of picture (a texture, a model's portrait, an emoji or a drawn panel)
 * and paints whichever is set. Load picks the kind from the prefix of a path and gives null when
 * what follows cannot be used. No field records the kind: GetTexture, Aspect and Paint find it by
 * testing the members in turn, so the order of those tests matters.
 */
#include "platform/ui/Sprite.h"

#include "platform/base/Text.h"
#include "platform/content/ContentNode.h"
#include "platform/content/Resources.h"
#include "platform/render/ModelAsset.h"
#include "platform/render/Texture.h"
#include "platform/ui/paint/Painter.h"
#include "platform/ui/text/Font.h"

namespace Platform {

void PanelStyle::Describe(Type<PanelStyle>& type)
{
    type.Field("radius", &PanelStyle::radius);
    type.Field("bottomColor", &PanelStyle::bottomColor);
    type.Field("outline", &PanelStyle::outline);
    type.Field("outlineColor", &PanelStyle::outlineColor);
    type.Field("lip", &PanelStyle::lip);
    type.Field("shadow", &PanelStyle::shadow);
    type.Field("shadowColor", &PanelStyle::shadowColor);
}

void Sprite::Describe(Type<Sprite>& type)
{
    type.Field("color", &Sprite::_color);
    type.Field("panel", &Sprite::_panel);
    // These three are filled in by Load and the functions that create a sprite, not as plain
    // fields like the two above.
    type.Copied(&Sprite::_emoji);
    type.Copied(&Sprite::_portrait);
    type.Copied(&Sprite::_texture);
    type.Loader(&Sprite::Load);
}

Handle<Sprite> Sprite::FromEmoji(std::string emoji)
{
    const Handle<Sprite> sprite = Asset::Create<Sprite>();
    sprite->_emoji = std::move(emoji);
    return sprite;
}

Handle<Sprite> Sprite::FromTexture(Handle<Texture> texture)
{
    const Handle<Sprite> sprite = Asset::Create<Sprite>();
    sprite->_texture = texture;
    return sprite;
}

Handle<Sprite> Sprite::Load(std::string_view path)
{
    // Without a colon, find gives npos, and adding 1 wraps it to 0, so substr stays in range.
    const std::string_view rest = path.substr(path.find(':') + 1);
    if (path.starts_with("emoji:")) {
        const std::u32string emoji = Text::ToUtf32(rest);
        // Only the first code point is looked up in the font, so a sequence of several passes on
        // the strength of its first.
        return !emoji.empty() && Font::Get(Font::Face::Emoji).Has(emoji[0]) ? FromEmoji(std::string(rest)) : nullptr;
    }
    if (path.starts_with("portrait:")) {
        const Handle<ModelAsset> model = Resources::Load<ModelAsset>(rest);
        const Handle<Sprite> sprite = model ? Asset::Create<Sprite>() : nullptr;
        if (sprite)
            sprite->_portrait = model;
        return sprite;
    }
    if (path.starts_with("panel:")) {
        const std::optional<Color> color = Color::Parse(rest);
        const Handle<Sprite> sprite = color ? Asset::Create<Sprite>() : nullptr;
        if (sprite)
            sprite->_color = *color;
        return sprite;
    }
    // A path that names a content node is not tried as a picture, and gives null here.
    const Handle<Texture> picture = ContentNode::Load(path) ? nullptr : Resources::Load<Texture>(path);
    return picture ? FromTexture(picture) : nullptr;
}

Handle<Texture> Sprite::GetTexture() const
{
    return _portrait ? _portrait->Portrait() : _texture;
}

std::optional<float> Sprite::Aspect() const
{
    // The casts keep the fraction: 300 by 200 gives 1.5, where whole numbers would give 1.
    if (const Handle<Texture> texture = GetTexture())
        return static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    return _emoji.empty() ? std::nullopt : std::optional(Font::EmojiAspect);
}

void Sprite::Paint(Painter& painter, const Rect& rect, Color tint) const
{
    // A picture or an emoji takes the tint alone; the sprite's own colour counts only for a panel.
    if (const Handle<Texture> texture = GetTexture())
        return painter.DrawTexture(rect, *texture, tint);
    if (!_emoji.empty())
        return painter.DrawEmoji(rect, _emoji, tint);
    // A picture that has been destroyed leaves nothing, not a panel.
    if (_texture.TrackingId() == Identity{})
        painter.DrawPanel(rect, _panel, _color * tint);
}

} // namespace Platform
