#pragma once

#include "engine/ui/sound/SoundFacadePooledElement.h"

namespace BrellowEngine {

/// A fixed number of sound players, made once under the sound facade. Searches go from the oldest busy one.
class SoundFacadePool : public Tracked {
public:
    using Element = Handle<SoundFacadePooledElement>;
    using Sources = std::vector<Handle<SoundSource>>;

    SoundFacadePool(int size, std::string_view nameIdentifier);

    /// With none free, takes over the busy player of the lowest priority below this one, if there is one.
    Element GetFreeElement(int priority);
    Element GetExistingElementByGroupName(std::string_view soundGroupName) const;
    void ReturnToPool(Element element);

    void UpdateUsedElements();
    void LateUpdateUsedElements();

    void StopAll();
    void StopAllByGroupName(std::string_view soundGroupName);
    void StopAllByClipName(std::string_view clipName);
    void StopAllByTag(std::string_view tagName);
    void StopAllByTransform(Handle<SceneObject> followed);

    Handle<SoundSource> FindActiveAudioSourceByTag(std::string_view tagName) const;
    Handle<SoundSource> FindActiveAudioSource(std::string_view clipName) const;
    void FindActiveAudioSourcesByTag(std::string_view tagName, Sources& sources, bool shouldFlush) const;
    void FindActiveAudioSources(std::string_view clipName, Sources& sources) const;
    Element FindActiveAudioElementByTransform(Handle<SceneObject> followed) const;

    std::string ReportPools() const;

private:
    using Filter = std::function<bool(const SoundFacadePooledElement&)>;

    Element FindUsed(const Filter& match) const;
    void StopUsed(const Filter& match);
    void CollectSources(const Filter& match, Sources& sources) const;

    /// A stack: the one freed last is handed out next.
    std::vector<Element> _unusedElements;
    /// Oldest first.
    std::vector<Element> _usedElements;
};

} // namespace BrellowEngine
