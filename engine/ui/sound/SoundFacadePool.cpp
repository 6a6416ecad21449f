/*
 * Hands out sound players from a fixed set and finds or stops the busy ones. A player is in one of
 * two lists: GetFreeElement moves it from the unused to the used list, and ReturnToPool moves it
 * back. Searches and stops share three private walkers over the used list, FindUsed, StopUsed and
 * CollectSources, which take the filters built at the top. The facade's Tick and LateTick drive
 * the used players through the two update methods.
 */
#include "engine/ui/sound/SoundFacadePool.h"

#include "engine/ui/sound/SoundFacade.h"

namespace BrellowEngine {

namespace {

using Player = SoundFacadePooledElement;

// The filter holds a view of the name, so it must not outlive the caller's string; here it is used
// up within the call. A player without a group matches no name.
auto OfGroup(std::string_view name)
{
    return [name](const Player& player) {
        return player._pSoundEffectInfo() && player._pSoundEffectInfo()->soundGroupName == name;
    };
}

auto WithClip(std::string_view name)
{
    return [name](const Player& player) {
        const Handle<SoundClip> clip = player._pAudioSource()->Clip();
        return clip && clip->Name() == name;
    };
}

auto WithTag(std::string_view tag)
{
    return [tag](const Player& player) { return player._pTag() == tag; };
}

auto Following(Handle<SceneObject> object)
{
    return [object](const Player& player) { return player._pTrackableTransform() == object; };
}

Handle<SoundSource> SourceOf(Handle<Player> player)
{
    return player ? player->_pAudioSource() : nullptr;
}

} // namespace

// Needs the facade's instance to be set, as the players become its children. They are named by
// kind and index, such as OneShotSFXPool0.
SoundFacadePool::SoundFacadePool(int size, std::string_view nameIdentifier)
{
    for (int i = 0; i < size; ++i) {
        const Handle<SceneObject> object =
            SceneObject::Create(fmt::format("{}SFXPool{}", nameIdentifier, i), &SoundFacade::_pInstance()->Owner());
        const Element player = _unusedElements.emplace_back(object->AddComponent<Player>());
        player->_pAudioSource(object->AddComponent<SoundSource>());
    }
    // Room for all the players at once, so adding to the used list does not reallocate.
    _usedElements.reserve(_unusedElements.size());
}

SoundFacadePool::Element SoundFacadePool::GetFreeElement(int priority)
{
    if (!_unusedElements.empty()) {
        _usedElements.push_back(_unusedElements.back());
        _unusedElements.pop_back();
        return _usedElements.back();
    }

    // min_element gives the first of equals in the list. With busy priorities 3, 1, 1 a request of
    // 2 takes the first 1, while a request of 1 gets nothing, because an equal priority is not
    // displaced.
    const auto least = std::ranges::min_element(_usedElements, {}, [](Element player) { return player->_pPriority(); });
    if (least == _usedElements.end() || (*least)->_pPriority() >= priority)
        return {};
    (*least)->OnHijack();
    return *least;
}

// Adds the player to the unused list only if it was in the used one; otherwise a second return
// would list it twice and two sounds could share it.
void SoundFacadePool::ReturnToPool(Element element)
{
    if (std::erase(_usedElements, element) > 0)
        _unusedElements.push_back(element);
}

void SoundFacadePool::UpdateUsedElements()
{
    // By position, since a player that completes leaves the list; the one that takes its place waits a frame.
    for (size_t i = 0; i < _usedElements.size(); ++i)
        _usedElements[i]->UpdateElement();
}

void SoundFacadePool::LateUpdateUsedElements()
{
    for (const Element& player : _usedElements)
        player->LateUpdateElement();
}

SoundFacadePool::Element SoundFacadePool::FindUsed(const Filter& match) const
{
    const auto found = std::ranges::find_if(_usedElements, [&](Element player) { return match(*player); });
    return found == _usedElements.end() ? nullptr : *found;
}

// Stop only silences the player, which leaves the list in a later update, so the list does not
// change under this loop.
void SoundFacadePool::StopUsed(const Filter& match)
{
    for (const Element& player : _usedElements) {
        if (match(*player))
            player->Stop();
    }
}

void SoundFacadePool::CollectSources(const Filter& match, Sources& sources) const
{
    for (const Element& player : _usedElements) {
        if (match(*player))
            sources.push_back(player->_pAudioSource());
    }
}

void SoundFacadePool::StopAll()
{
    StopUsed([](const Player&) { return true; });
}

void SoundFacadePool::StopAllByGroupName(std::string_view soundGroupName)
{
    StopUsed(OfGroup(soundGroupName));
}

void SoundFacadePool::StopAllByClipName(std::string_view clipName)
{
    StopUsed(WithClip(clipName));
}

void SoundFacadePool::StopAllByTag(std::string_view tagName)
{
    StopUsed(WithTag(tagName));
}

void SoundFacadePool::StopAllByTransform(Handle<SceneObject> followed)
{
    StopUsed(Following(followed));
}

SoundFacadePool::Element SoundFacadePool::GetExistingElementByGroupName(std::string_view soundGroupName) const
{
    return FindUsed(OfGroup(soundGroupName));
}

Handle<SoundSource> SoundFacadePool::FindActiveAudioSourceByTag(std::string_view tagName) const
{
    return SourceOf(FindUsed(WithTag(tagName)));
}

Handle<SoundSource> SoundFacadePool::FindActiveAudioSource(std::string_view clipName) const
{
    return SourceOf(FindUsed(WithClip(clipName)));
}

// Without shouldFlush the matches are added to what sources holds, so results from two pools can
// be gathered in one list.
void SoundFacadePool::FindActiveAudioSourcesByTag(std::string_view tagName, Sources& sources, bool shouldFlush) const
{
    if (shouldFlush)
        sources.clear();
    CollectSources(WithTag(tagName), sources);
}

void SoundFacadePool::FindActiveAudioSources(std::string_view clipName, Sources& sources) const
{
    CollectSources(WithClip(clipName), sources);
}

// The check for an empty object is needed because Following would then match the players that
// follow nothing.
SoundFacadePool::Element SoundFacadePool::FindActiveAudioElementByTransform(Handle<SceneObject> followed) const
{
    return followed ? FindUsed(Following(followed)) : nullptr;
}

std::string SoundFacadePool::ReportPools() const
{
    std::string report = "Unused Elements\n";
    for (const Element& player : _unusedElements)
        report += player->Name() + '\n';
    report += "\n\nUsed Elements\n";
    for (const Element& player : _usedElements)
        report += player->Name() + '\n';
    return report;
}

} // namespace BrellowEngine
