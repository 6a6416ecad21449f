#pragma once

#include "engine/boot/InitialisationProxy.h"
#include "engine/boot/RemoteConfigRange.h"
#include "platform/base/Json.h"

namespace BrellowEngine {

class JobCounter;
class ScreenBase;

/// Fetches the balancing data and a text patch at start-up, for the published version and the test segment that this
/// installation gets. Without a server, or when it fails, the cached or the built-in configuration is used.
/// A record applies its section at once when `_pIsConfigDataReady`, and otherwise on `_OnConfigDataReady`.
class RemoteConfigFacade : public Component, public InitialisationProxy::ITarget {
public:
    /// The most that a file of the configuration may hold once unpacked: many times what all the texts need.
    static constexpr size_t LARGEST_FILE_BYTES = size_t{4} << 20;

    template <class T>
    using DOnProcessArrayElement = std::function<bool(const T& elementId, const Json& elementData)>;
    template <class T>
    using DGetEnumFromString = std::function<bool(std::string_view valueStr, T& value)>;

    static void Describe(Type<RemoteConfigFacade>& type);

    /// Why a file of the configuration cannot be used, or empty when it can: each is a JSON object.
    static std::string RefusalOf(std::string_view text);

    static Handle<RemoteConfigFacade> _pInstance() { return _instance; }
    static bool _pIsConfigDataReady() { return _instance && _instance->_isConfigDataReady; }
    /// Any member of the configuration; null when there is none.
    static Json GetConfigDataSection(std::string_view sectionID);

    /// Raised at most once a run, and never when the data does not fit this build.
    inline static Event<> _OnConfigDataReady;
    /// Shown when the data asks for a newer build; closing it quits.
    inline static Handle<ScreenBase> _pForceUpdatePopup;

    const Json& _pConfigData() const { return _configData; }
    const std::string& _pConfigVersion() const { return _configVersion; }
    std::string _pCurrentStreamId() const { return "LIVE"; }
    int _pCurrentVersionId() const { return std::max(_currentVersionId, 0); }
    /// "DEFAULT" without a segment, or with segmentation off.
    std::string _pCurrentSegmentId() const;
    std::string _pSegmentID() const { return _pCurrentSegmentId(); }
    std::string _pSegmentationTestName() const;
    int _pSegmentCount() const { return _segments ? static_cast<int>(_segments->size()) : 0; }
    bool _pHasValidStreamData() const { return _streams.has_value(); }
    bool _pHasValidVersionData() const { return _versions.has_value(); }
    bool _pHasValidSegmentData() const { return _segments.has_value(); }
    /// Stream, version, segment and data version, as analytics reports them: "LIVE-2-DEFAULT-1.4".
    std::string BuildFullConfigID() const;

    // These are stored, and take effect from the next start.
    void SetUseRemoteConfig(bool value);
    void SetUseRemoteText(bool value);
    void SetUseSegmentation(bool value);
    void SetCurrentStreamId(std::string newStreamId);
    void SetCurrentSegmentId(std::string newSegmentId);
    void ForgetCurrentSegmentId() { SetCurrentSegmentId(""); }
    void ResetCurrentVersionId() { SetCurrentVersionId(-1); }

    void OnStartInitialising() override;

    // The setters read the member `valueKey` of `valueData`, or `valueData` itself when the key is empty. They answer
    // true only when they changed `var`. A value of another type is ignored; one outside the bounds, or a number that
    // the variable's type cannot hold, is an error.
    static bool SetBoolHelper(std::string_view varId, bool& var, const Json& valueData, std::string_view valueKey = {});
    static bool SetIntHelper(std::string_view varId, int& var, const Json& valueData, std::string_view valueKey = {},
                             int minValue = INT32_MIN, int maxValue = INT32_MAX);
    static bool SetLongHelper(std::string_view varId, int64_t& var, const Json& valueData,
                              std::string_view valueKey = {}, int64_t minValue = INT64_MIN,
                              int64_t maxValue = INT64_MAX);
    static bool SetULongHelper(std::string_view varId, uint64_t& var, const Json& valueData,
                               std::string_view valueKey = {}, uint64_t minValue = 0, uint64_t maxValue = UINT64_MAX);
    static bool SetFloatHelper(std::string_view varId, float& var, const Json& valueData,
                               std::string_view valueKey = {}, float minValue = std::numeric_limits<float>::lowest(),
                               float maxValue = std::numeric_limits<float>::max());
    static bool SetDoubleHelper(std::string_view varId, double& var, const Json& valueData,
                                std::string_view valueKey = {}, double minValue = std::numeric_limits<double>::lowest(),
                                double maxValue = std::numeric_limits<double>::max());
    /// Any of those numbers, within a range as records declare it: one wider than the variable's type stands for the
    /// whole type.
    template <class T>
    static bool SetNumberInRange(std::string_view varId, T& var, const Json& valueData, std::string_view valueKey,
                                 RemoteConfigRange range);
    static bool SetStringHelper(std::string_view varId, std::string& var, const Json& valueData,
                                std::string_view valueKey = {}, bool allowNonString = false);
    /// Names match in any case.
    static bool SetEnumHelper(std::string_view varId, const TypeInfo& enumType, int64_t& var, const Json& valueData,
                              std::string_view valueKey = {});

    template <class T>
    static bool SetEnumHelper(std::string_view varId, T& var, const Json& valueData, std::string_view valueKey,
                              const std::type_identity_t<DGetEnumFromString<T>>& getEnumFromString)
    {
        std::string name;
        T value{};
        return SetStringHelper(varId, name, valueData, valueKey) && getEnumFromString(name, value) &&
               std::exchange(var, value) != value;
    }

    /// Both walk an array, and answer true when any call did. Elements go by their index here, and by their member
    /// `elementIdKey` below, where the callback gets the member `elementDataKey`, or else the whole element.
    static bool ProcessArrayHelper(const Json& arrayData, const DOnProcessArrayElement<int>& onProcessElement);
    static bool ProcessArrayHelper(const Json& arrayData, std::string_view elementIdKey,
                                   std::string_view elementDataKey,
                                   const DOnProcessArrayElement<std::string>& onProcessElement);

private:
    static constexpr std::string_view LOG_TAG = "[RemoteConfigFacade] ";

    /// Which installations may be given a version or a segment.
    struct CleanInstallOptions {
        bool _cleanInstallOnly = false;
        std::optional<int> _upgradeFromVersionId;
    };
    struct StreamData {
        std::string _streamId;
    };
    struct VersionData : CleanInstallOptions {
        int _versionId = 0;
        std::string _versionName;
        int _appVersionMin = 0;
    };
    struct SegmentData : CleanInstallOptions {
        std::string _segmentId;
        float _chance = 0;
    };

    void Created() override;
    void Destroyed() override;

    void Init(Callback<> onInitComplete);
    /// Empty without a server or a file name.
    std::string GetRemoteFileUrl(std::string_view fileName, bool isSegmentable, bool isVersionable) const;
    void DownloadTextFile(const std::string& fileName, const std::string& fileUrl, bool useCachedFile,
                          Callback<const std::string&> onComplete) const;
    static void WarnOfRefusal(const std::string& fileName, std::string_view reason);
    void Fetch(const std::string& fileName, bool isSegmentable, bool isVersionable,
               void (RemoteConfigFacade::*process)(const Json&), Callback<> next);
    void FetchStreams();
    void FetchVersions();
    void FetchSegments();
    void FetchRemoteFiles();
    void TakeConfigData(const Json& data);
    void TakeTextData(const Json& data);
    void ProcessConfigData();
    void ProcessTextData() const;
    bool CheckApiVersion();
    bool CheckMinVersion();
    void ForceUpdate();

    static std::optional<CleanInstallOptions> ReadCleanInstallOptions(const Json& entry, std::string_view subject);
    static bool CheckCleanInstallOptions(const CleanInstallOptions& options, int previousVersionID);
    static std::optional<VersionData> ReadVersion(const Json& entry);
    static std::optional<SegmentData> ReadSegment(const Json& entry);
    void ProcessStreamData(const Json& data);
    void ProcessVersionData(const Json& data);
    void ProcessSegmentData(const Json& data);
    void ChooseStream();
    void ChooseVersion();
    void ChooseSegment();
    void SetCurrentVersionId(int newVersionId);
    std::string AssignSegmentId() const;

    void RegisterDebugPage();

    inline static Handle<RemoteConfigFacade> _instance;
    /// The files refused in this run, each of which has been logged.
    inline static std::set<std::string, std::less<>> _sRefusedFileNames;

    int _clientApiVersion = 0;
    bool _useStaticConfig = false;
    /// The name of a text resource.
    std::string _staticConfigJson;
    /// While this is empty, nothing is fetched.
    std::string _remoteFilesServerRoot;
    /// How long start-up waits for the server, all files together. The rest then comes from the cache.
    float _networkSeconds = 15;
    /// Made into `_pForceUpdatePopup` when one is needed, which is before the other screens are loaded.
    Handle<ScreenBase> _forceUpdatePopupTemplate;
    std::string _streamDataFileName = "streams.json";
    std::string _streamFilesSubDir = "streams/%STR%";
    std::string _defaultStreamId;
    std::string _versionDataFileName = "versions.json";
    std::string _versionFilesSubDir = "versions/v%VER%";
    bool _useSegmentation = false;
    std::string _segmentDataFileName = "segments.json";
    std::string _segmentFilesSubDir = "segments/%SEG%";
    bool _useRemoteConfig = false;
    std::string _remoteConfigFileName = "balancing.json";
    bool _useRemoteText = false;
    std::string _remoteTextFileName = "localisation.txt";

    // Each list is absent until its file has been read.
    std::optional<std::vector<StreamData>> _streams;
    std::optional<std::vector<VersionData>> _versions;
    std::optional<std::vector<SegmentData>> _segments;
    std::string _currentStreamId;
    int _previousVersionId = -1;
    int _currentVersionId = -1;
    std::string _segTestName;
    std::string _currentSegmentId;

    std::shared_ptr<JobCounter> _initJobs;
    double _networkDeadline = 0;
    Json _configData;
    Json _textData;
    std::string _configVersion;
    bool _isConfigDataReady = false;
    bool _isBlockInitQueue = false;
};

} // namespace BrellowEngine
