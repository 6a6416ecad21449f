/*
 * Turns a kind of cutscene into one of three described handles, starts it and keeps a list of
 * those begun. PlayCutscene adds to the list and OnCutsceneFinishOrAbort takes away, while the
 * skip button and IsAnyCutscenePlaying read it. Without a manager in the scene the static methods
 * do nothing, or answer none or false.
 */
#include "game/park/cutscenes/CutsceneManager.h"

namespace Velmor {

void CutsceneManager::Describe(Type<CutsceneManager>& type)
{
    type.Base<BrellowMonoSingleton<CutsceneManager>>();
    type.Field("_subOutCutscene", &CutsceneManager::_subOutCutscene);
    type.Field("_subInCutscene", &CutsceneManager::_subInCutscene);
    type.Field("_dropFishCutscene", &CutsceneManager::_dropFishCutscene);
}

Handle<Cutscene> CutsceneManager::Find(Cutscene::ECutscene cutscene) const
{
    switch (cutscene) {
    case Cutscene::ECutscene::SUB_OUT: return _subOutCutscene;
    case Cutscene::ECutscene::SUB_IN: return _subInCutscene;
    case Cutscene::ECutscene::DROP_FISH: return _dropFishCutscene;
    }
    return {};
}

Handle<Cutscene> CutsceneManager::PlayCutscene(Cutscene::ECutscene cutscene, Callback<> onComplete,
                                               const CutsceneParameters& parameters)
{
    const Handle<Cutscene> chosen = _pExists() ? _pInstance()->Find(cutscene) : nullptr;
    if (!chosen || chosen->_pIsPlaying())
        return {};

    std::vector<Handle<Cutscene>>& active = _pInstance()->_activeCutscenes;
    // A cutscene that does not report itself as playing can be started again while listed, and the
    // search keeps it to one entry. It is listed before Begin, because Begin may finish at once
    // and a later entry would miss its removal.
    if (std::ranges::find(active, chosen) == active.end())
        active.push_back(chosen);
    chosen->Begin(std::move(onComplete), parameters);
    return chosen;
}

bool CutsceneManager::IsAnyCutscenePlaying()
{
    return _pExists() && std::ranges::any_of(_pInstance()->_activeCutscenes, [](const Handle<Cutscene>& cutscene) {
               return cutscene && cutscene->_pIsPlaying();
           });
}

void CutsceneManager::OnSkipPressed()
{
    if (!_pExists())
        return;
    const std::vector<Handle<Cutscene>>& active = _pInstance()->_activeCutscenes;
    // Walks a copy, newest first, since a skip can end a cutscene and so erase it from the list
    // itself.
    for (const Handle<Cutscene>& cutscene : std::vector(active.rbegin(), active.rend())) {
        if (cutscene && cutscene->_pIsPlaying())
            cutscene->OnSkip();
    }
}

void CutsceneManager::OnCutsceneFinishOrAbort(Handle<Cutscene> cutscene)
{
    if (_pExists())
        std::erase(_pInstance()->_activeCutscenes, cutscene);
}

} // namespace Velmor
