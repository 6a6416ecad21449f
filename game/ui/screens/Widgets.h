#pragma once

#include "game/Prelude.h"

namespace Platform {
class Box;
class ClipPlayer;
class Group;
class Image;
class Label;
class ParticleSystem;
class ScrollView;
class Slider;
class Sprite;
} // namespace Platform

namespace BrellowEngine {
class PrefabPool;
class ProjectButton;
} // namespace BrellowEngine

/// What the overlays do to their widgets. A widget that the layout leaves out is skipped.
namespace Velmor::Widgets {

void Show(Handle<SceneObject> object, bool isShown);
void Show(Handle<Component> widget, bool isShown);
void SetText(Handle<Label> label, std::string_view text);
void SetSprite(Handle<Image> image, Handle<Sprite> sprite);
void LayOut(Handle<Box> box);
void Replay(Handle<ClipPlayer> animation);
/// Starts again from the plain scale.
void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity = 1, float delay = 0);

/// From 0 to 1; a whole of 0 or less is full.
float Share(double part, double whole);
void SetProgress(Handle<Slider> bar, double part, double whole);
/// A price is white, or red when the player cannot pay it.
void ColourPrice(Handle<Label> price, bool isAffordable);

/// "1h 20m". A time that has run out shows as 0.
std::string Duration(double seconds);
std::string ShortAmount(double amount);

/// A pooled row, placed as the last child of `parent`; none when the pool has run dry.
Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent);

} // namespace Velmor::Widgets
