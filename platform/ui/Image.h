#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform {

/// Where a partly filled image starts. `Around` sweeps clockwise from twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Around };

/// Shows a texture, else a sprite, else its plain colour.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(Color::White, false) {}

    Handle<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Handle<Sprite> sprite) { _sprite = sprite; }
    Handle<Texture> GetTexture() const { return _texture; }
    void SetTexture(Handle<Texture> texture) { _texture = texture; }

    /// The share of it that shows, from 0 to 1.
    void SetFill(float fill) { _fill = Math::Clamp01(fill); }

    void Paint(Painter& painter) final;

protected:
    explicit Image(Color color) : Graphic(color, true) {}

    /// What shows without a texture or a sprite.
    virtual void PaintShape(Painter& painter, const Rect& rect);

private:
    void PaintPicture(Painter& painter, const Rect& rect);

    Handle<Sprite> _sprite;
    Handle<Texture> _texture;
    bool _keepAspect = true;
    /// The size at which the picture repeats; 0 shows it once.
    float _tile = 0;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
};

/// A rounded card, cream by default, with an optional outline, gradient, lip and soft shadow.
class Panel final : public Image {
public:
    static void Describe(Type<Panel>& type);

    Panel() : Image(Color::FromRgb(0xFFF9EC)) {}

    PanelStyle& Style() { return _style; }

private:
    static void Read(Panel& panel, const ContentNode& node);

    void PaintShape(Painter& painter, const Rect& rect) override;

    PanelStyle _style;
};

} // namespace Platform
