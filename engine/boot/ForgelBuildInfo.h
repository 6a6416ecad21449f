#pragma once

#include <optional>
#include <string>
#include <vector>

namespace BrellowEngine {

/// The facts of this build, read on first use from the `key=value` lines of the "BuildInfo" text that the build writes.
class ForgelBuildInfo {
public:
    static void Initialize();
    /// Replaces the build's own text.
    static void Initialize(std::string_view data);

    /// The first line with the key wins, and an empty value counts as missing.
    static std::string GetVar(std::string_view key, std::string_view defaultValue = "");
    /// What follows `partialKey` in the first define symbol that begins with it.
    static std::string GetDefine(std::string_view partialKey, std::string_view defaultValue = "");
    /// None before the first lookup.
    static std::optional<std::string> GetData();
    static std::vector<std::string> GetLanguages(std::string_view defaultLang);

    static std::string _pBundleId() { return GetVar("BUNDLE_ID"); }
    static std::string _pBuildDate() { return GetVar("BUILD_DATE", "1985-08-26 01:20:00"); }
    /// The build number.
    static std::string _pBambooVersion() { return GetVar("BAMBOO_VERSION", "0"); }
    static std::string _pProject() { return GetVar("PROJECT", "VELMOR"); }
    static std::string _pProjectCode() { return GetVar("PROJECT_CODE", "VELMOR"); }
    static std::string _pBuildId() { return GetVar("BUILD_ID", "Internal"); }
    static std::string _pTitle() { return GetVar("TITLE", "Project Title"); }
    static std::string _pPlatform() { return GetVar("PLATFORM", "Web"); }
    static std::string _pOsVersion() { return GetVar("OS_VERSION"); }
    /// The app's version as a whole number.
    static std::string _pVersion() { return GetVar("VERSION", "0"); }
    /// The app's version as people read it.
    static std::string _pBundleVersion() { return GetVar("BUNDLE_VERSION", "0"); }
    static std::string _pDeviceCapabilities() { return GetVar("DEVICE_CAPS"); }
    static std::string _pColour() { return GetVar("COLOR", "#000"); }
    static std::string _pCertificate() { return GetVar("CERTIFICATE"); }
    static std::string _pAppName() { return GetVar("APP_NAME", "VELMOR"); }
    static std::string _pExportFormat() { return GetVar("EXPORT_FORMAT"); }
    static std::string _pDefines() { return GetVar("DEFINES"); }
    static std::vector<std::string> _pLanguages();
    static int _pWidth();
    static int _pHeight();
    static bool _pSplitApk();
    static bool _pWantAab();
    static bool _pWantBitcode();
};

class AppVersionFacade {
public:
    struct Version {
        int major = 0;
        int minor = 0;
        std::optional<int> build;
        std::optional<int> revision;
    };

    static std::string _pAppVersionString() { return ForgelBuildInfo::_pBundleVersion(); }
    /// None unless the version text is two to four numbers with dots between them.
    static std::optional<Version> _pAppVersion();
};

} // namespace BrellowEngine
