#pragma once

#include "engine/boot/InitialisationObject.h"

namespace BrellowEngine {

class ScreenBase;
class ScreenFacade;

struct ScreenLoaderInfo {
    static void Describe(Type<ScreenLoaderInfo>& type);

    /// A template.
    Handle<ScreenBase> screenBase;
    bool immediatelyShowOnLoad = false;
};

/// The start-up job that creates the screens from their templates, one a frame, and then shows the first one.
class ScreenLoader : public InitialisationObject {
public:
    static void Describe(Type<ScreenLoader>& type);

    void LoadScreens();

    std::vector<ScreenLoaderInfo> screensToLoad;
    bool dontDestroyOnLoad = true;

private:
    void Created() override;
    void startInitialising() override;
    void Tick() override;

    void ShowFirstScreen(ScreenFacade& facade) const;

    size_t _currentScreenLoad = 0;
    size_t _numScreensToLoad = 0;
    bool _isLoading = false;
};

/// Only names a screen loader.
class ScreenDownloader : public Component {
public:
    static void Describe(Type<ScreenDownloader>& type);

private:
    Handle<ScreenLoader> _loader;
};

} // namespace BrellowEngine
