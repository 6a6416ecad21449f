#pragma once

#include "engine/boot/InitialisationObject.h"

namespace BrellowEngine {

/// The parameters that a web page gives to a web build.
class BootParams {
public:
    static constexpr std::string_view PREPEND_FILE_PATH = "file:///";
    static const std::string& FULL_DATA_PATH();

    /// There are none on this platform.
    static std::optional<std::string> GetBootParam(std::string_view /*value*/, bool /*doValidate*/ = false)
    {
        return {};
    }
    /// A web address, unescaped; anything else names a file of the app's data.
    static std::string ValidateURL(std::string_view url);
};

/// The job that a web build waits on for its parameters. Here it finishes at once.
class WebGLBootParams : public InitialisationObject {
public:
    static void Describe(Type<WebGLBootParams>& type);

private:
    void Created() override;
    void startInitialising() override { _currentState = InitialisationState::FINISHED; }

    std::string _editorBootParams = "lang=EN";
};

/// Silences the log for the rest of the run, in builds that go to a store.
class SubmissionBuildManager : public InitialisationObject {
    void startInitialising() override;
};

} // namespace BrellowEngine
