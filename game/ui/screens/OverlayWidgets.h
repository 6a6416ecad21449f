#pragma once

#include "game/ui/Widgets.h"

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

/// What else the overlays do to their widgets. A widget that the layout leaves out is skipped.
namespace Velmor::Widgets {

void LayOut(Handle<Box> box);
void Replay(Handle<ClipPlayer> animation);
/// Starts again from the plain scale.
void Punch(Handle<SceneObject> object, Vec3 punch, float seconds, int vibrato, float elasticity = 1, float delay = 0);
/// A price is white, or red when the player cannot pay it.
void ColourPrice(Handle<Label> price, bool isAffordable);

/// "1h 20m". A time that has run out shows as 0.
std::string Duration(double seconds);
std::string ShortAmount(double amount);
/// The key's text, with the value in place of the mark.
std::string Phrase(std::string_view key, std::string_view mark, std::string_view value);

/// A pooled row, as the last child of `parent`; none when the pool has run dry.
Handle<SceneObject> TakeRow(PrefabPool& pool, Handle<SceneObject> parent);

} // namespace Velmor::Widgets
