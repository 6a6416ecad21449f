#pragma once

#include "game/Prelude.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Platform {
class ClipPlayer;
class Group;
class ParticleSystem;
class ScrollView;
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
/// Back to its own size and upright, after an animation was cut short.
void ResetPose(SceneObject& object);
/// The card of an overlay that pops one up over a backdrop; none for other screens.
Handle<Box> CardOf(const Component& overlay);
/// Starts again from the plain scale.
void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity = 1, float delay = 0);

/// From 0 to 1; a whole of 0 or less is full.
float Share(double part, double whole);
void SetProgress(Handle<Slider> bar, double part, double whole = 1);
/// A price is white, or red when the player cannot pay it.
void ColourPrice(Handle<Label> price, bool isAffordable);

/// "1h 20m". A time that has run out shows as 0.
std::string Duration(double seconds);
std::string Amount(double amount);
std::string ShortAmount(double amount);
/// The key's text, with the value in place of the mark.
std::string Phrase(std::string_view key, std::string_view mark, std::string_view value);

/// A pooled row, placed as the last child of `parent`; none when the pool has run dry.
Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent);

} // namespace Velmor::Widgets
