#pragma once

#include "platform/ui/Box.h"

namespace Platform {

class Painter;

/// Something that shows in its box. This base draws nothing and only catches touches.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    Graphic() = default;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// From 0 to 1: how far its colours are drained, and how far it is a dark shape.
    float Grey() const { return _grey; }
    void SetGrey(float amount) { _grey = amount; }
    float Silhouette() const { return _silhouette; }
    void SetSilhouette(float amount) { _silhouette = amount; }

    /// A control's feedback, multiplied in without changing the colour.
    Color Shade() const { return _shade; }
    void SetShade(Color shade) { _shade = shade; }

    /// Panels do by default; images and labels do not.
    bool BlocksPointer() const { return _blocksPointer; }

    virtual void Paint(Painter&) {}

protected:
    Graphic(Color color, bool blocksPointer) : _color(color), _blocksPointer(blocksPointer) {}

    void Created() override { GetBox(); }

private:
    Color _color = Color::White;
    Color _shade = Color::White;
    float _grey = 0;
    float _silhouette = 0;
    bool _blocksPointer = true;
};

} // namespace Platform
