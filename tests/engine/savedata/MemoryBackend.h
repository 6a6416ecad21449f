/*
 * Provides the backend and the answer collector with which the save data tests steer success,
 * failure and timing. A load or save passes through SaveDataBuffer back to this class, which
 * replies at once or keeps the reply until Answer is called.
 */
#pragma once

#include "engine/savedata/BackendParams.h"
#include "engine/savedata/remote/SaveDataBuffer.h"

/// A buffer whose loads and saves can fail, or wait until the test lets them answer.
class MemoryBackend : private BrellowEngine::SaveDataBuffer::ILoadSaveHandler, public BrellowEngine::SaveDataBuffer {
public:
    using Result = BrellowEngine::DOnLoadSaveResult;

    static std::shared_ptr<MemoryBackend> Make() { return std::make_shared<MemoryBackend>(); }

    MemoryBackend() : SaveDataBuffer("memory", *this) {}

    bool _pIsAccessible() const override { return isAccessible; }
    Platform::Event<>& _pOnAccessibleStateChanged() override { return accessChanged; }

    using SaveDataBuffer::Load;
    using SaveDataBuffer::Save;

    void Answer()
    {
        // Cleared before the reply, so that requests started from the callback are answered at
        // once.
        isSlow = false;
        _waiting.Take()();
    }

    bool loads = true;
    bool saves = true;
    bool isSlow = false;
    bool isAccessible = true;
    Platform::Event<> accessChanged;

private:
    // These overloads would hide the public Load and Save, hence the using declarations above.
    void Load(SaveDataBuffer&, Result onResult) override { Reply(onResult, loads); }
    void Save(SaveDataBuffer&, Result onResult) override { Reply(onResult, saves); }

    void Reply(Result onResult, bool success)
    {
        // The outcome is fixed when the request arrives. Only one reply is kept, so a second slow
        // request replaces the first.
        if (isSlow)
            _waiting = [=] { onResult(success); };
        else
            onResult(success);
    }

    Platform::Callback<> _waiting;
};

inline BrellowEngine::BackendParams On(BrellowEngine::SaveDataBackendPtr backend)
{
    return BrellowEngine::BackendParams::NonDefaultBackend(std::move(backend), false);
}

/// Collects the answers of loads and saves.
struct Results : std::vector<bool> {
    BrellowEngine::DOnLoadSaveResult Next()
    {
        // The callback points to this object, which must outlive it and stay in place.
        return [this](bool success) { push_back(success); };
    }
};
