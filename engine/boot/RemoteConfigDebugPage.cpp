/*
 * Builds the debug menu page that shows the current stream, version and segment and lets a tester
 * change them. Button texts and actions read the facade when they are called, while the lists of
 * segments and streams are fixed when the page is built.
 */
#include "engine/boot/RemoteConfigFacade.h"
#include "tools/debug/menu/BrellowDebugMenuManager.h"

namespace BrellowEngine {

void RemoteConfigFacade::RegisterDebugPage()
{
    const auto page = std::make_shared<BrellowDebugMenu>("REMOTE CONFIG");
    page->_pIsSingleColumn(true);
    page->AddInfoTextFunction(
        {this, [this] {
             // Stored values stand beside the effective ones: before a version or segment is
             // chosen this reads "-1 (0)" and "'' ('DEFAULT')".
             return fmt::format(
                 "Current stream ID: '{0}'\r\nCurrent version ID: {1} ({2})\r\nCurrent segment ID: '{3}' ('{4}')",
                 _pCurrentStreamId(), _currentVersionId, _pCurrentVersionId(), _currentSegmentId, _pCurrentSegmentId());
         }});

    // `isOn` must refer to a member of the facade, since the lambdas keep the reference after this
    // call. They read it anew each time, so the label and the toggle follow the current value.
    const auto addSwitch = [&](const char* subject, const bool& isOn, void (RemoteConfigFacade::*set)(bool)) {
        page->AddButton({this, [subject, &isOn] { return fmt::format("{} {}", isOn ? "Disable" : "Enable", subject); }},
                        {this, [this, set, &isOn] { (this->*set)(!isOn); }});
    };
    page->AddButton("ForceUpdate", {this, &RemoteConfigFacade::ForceUpdate});
    addSwitch("config download", _useRemoteConfig, &RemoteConfigFacade::SetUseRemoteConfig);
    addSwitch("text download", _useRemoteText, &RemoteConfigFacade::SetUseRemoteText);
    addSwitch("segmentation", _useSegmentation, &RemoteConfigFacade::SetUseSegmentation);
    page->AddButton("Forget segment", {this, &RemoteConfigFacade::ForgetCurrentSegmentId});

    // The id is copied into the action because the lists are reset when they are fetched again.
    const auto addChoice = [&](const char* label, const std::string& id,
                               void (RemoteConfigFacade::*choose)(std::string)) {
        page->AddButton(label + id, {this, [this, choose, id] { (this->*choose)(id); }});
    };
    if (_segments) {
        for (const SegmentData& segment : *_segments)
            addChoice("Set segment: ", segment._segmentId, &RemoteConfigFacade::SetCurrentSegmentId);
    }
    if (_streams) {
        addChoice("Set stream: ", _pCurrentStreamId(), &RemoteConfigFacade::SetCurrentStreamId);
        for (const StreamData& stream : *_streams)
            addChoice("Set stream: ", stream._streamId, &RemoteConfigFacade::SetCurrentStreamId);
    }

    // Removing the page of the same name first lets a rebuilt page take its place.
    BrellowDebugMenuManager::UnregisterRootDebugMenu(page->Name());
    BrellowDebugMenuManager::RegisterRootDebugMenu(page);
}

} // namespace BrellowEngine
