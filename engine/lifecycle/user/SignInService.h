#pragma once

#include "engine/core/Prelude.h"

namespace Platform {
class Texture;
}

namespace BrellowEngine {

/// Who is signed in, for those that must not sign anybody in or out.
class IReadOnlySignInService : public Tracked {
public:
    virtual std::string _pServiceName() const = 0;
    virtual bool _pIsSignedIn() const = 0;
    virtual std::string _pUserId() const = 0;
    virtual Event<>& _pOnSignInStateChanged() = 0;
};

/// The base of an account provider. It keeps the sign-in state, and signs a player who was signed in at the last save
/// in again at the start.
class SignInService : public IReadOnlySignInService {
public:
    enum class ESignInState { NULL_, SIGNED_IN, SIGNED_OUT, SIGNING_IN, SIGNING_OUT };
    enum EFeatures { SIGN_OUT = 1, USER_NAME = 2, USER_IMAGE = 4 };

    /// Names the saved key and the log tag.
    virtual std::string _pServiceShortName() const = 0;
    /// A set of `EFeatures` bits.
    virtual int _pFeatures() const = 0;
    virtual std::string _pUserName() const = 0;
    virtual void GetUserImage(Callback<Handle<Texture>> onResult) = 0;

    /// Both call `onResult` whatever the outcome.
    void Initialize(Callback<> onResult);
    void SignIn(bool isAutoSignIn, Callback<> onResult);
    void SignOut();

    /// These ask the provider first, unless a sign-in or sign-out is under way.
    ESignInState _pSignInState();
    bool _pIsBusy();
    bool _pCanSignIn() { return _pSignInState() == ESignInState::SIGNED_OUT; }
    bool _pCanSignOut() { return _pSignInState() == ESignInState::SIGNED_IN && SupportsFeature(SIGN_OUT); }

    bool SupportsFeature(EFeatures feature) const { return SupportsAnyFeatures(feature); }
    bool SupportsAnyFeatures(int features) const { return (_pFeatures() & features) != 0; }
    bool SupportsAllFeatures(int features) const { return (_pFeatures() & features) == features; }

    std::string ToString() const { return "SignInService( " + _pServiceShortName() + ")"; }

    Event<>& _pOnSignInStateChanged() final { return _OnSignInStateChanged; }

    Event<> _OnSignInStateChanged;

protected:
    virtual void _Initialize(Callback<> onResult) = 0;
    virtual void _SignIn(bool isAutoSignIn, Callback<> onResult) = 0;
    virtual void _SignOut() = 0;

private:
    bool IsChangingState() const;
    void SetSignedInOrOut();
    void LogUnexpectedState(std::string_view operation) const;
    std::string SaveKey() const { return "SIGNED_IN_" + _pServiceShortName(); }
    bool _pWasSignedIn() const;
    void SaveSignedInState() const;

    ESignInState _signInState = ESignInState::NULL_;
};

} // namespace BrellowEngine
