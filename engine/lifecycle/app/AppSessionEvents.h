#pragma once

#include "engine/lifecycle/app/OnDemandEvent.h"
#include "engine/lifecycle/prefs/PlayerPrefsValue.h"

namespace BrellowEngine {

/// Groups app opens into sessions. The first open ever and an open after a long absence begin one; a short absence
/// resumes the old one, and a full-screen ad is no absence at all. Lengths are in seconds.
class AppSessionEvents : public Component {
public:
    static constexpr std::string_view RESOURCE_NAME = "AppSessionEvents";

    static void Describe(Type<AppSessionEvents>& type);

    static void EnsureInstance();
    static Handle<AppSessionEvents> _pInstance() { return _instance; }

    /// For subscribers that come after the open.
    static bool _pHasAlreadyBegunNewSession();
    static bool _pHasAlreadyResumedOldSession();

    static float _pSessionLength();
    static float _pAllSessionsLength();
    /// For the handlers of `_pOnEndSession`: the length of the session that is ending.
    static float _pEndSessionLength();

    inline static OnDemandEvent _pOnBeginSession{&EnsureInstance};
    inline static OnDemandEvent _pOnEndSession{&EnsureInstance};
    inline static OnDemandEvent _pOnResumeSession{&EnsureInstance};

private:
    void Created() override;
    void Started() override;

    void OnAppOpen();
    void OnAppClose();
    void BeginSession();
    void ResumeSession();
    float UnstoredLength() const;

    inline static Handle<AppSessionEvents> _instance;

    /// The longest absence that still resumes the old session.
    float _appClosedLengthMaxSecs = 600;
    PlayerPrefsValue<bool> _isNewSession{"SSFC_INS", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, true, true};
    PlayerPrefsValue<float> _currSessionLength{"SSFC_CSLN", Store::GetFloat, Store::SetFloat, 0.0f, true};
    PlayerPrefsValue<float> _prevSessionsLength{"SSFC_PSLN", Store::GetFloat, Store::SetFloat, 0.0f, true};
    /// Open periods that ended in an ad. The next ordinary close stores them.
    float _carriedLength = 0;
    bool _isClosed = false;
    bool _hasHandledAnOpen = false;
};

} // namespace BrellowEngine
