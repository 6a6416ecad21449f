/*
 * Drives an account provider through its sign-in states, taking the provider's own `_pIsSignedIn`
 * as the truth. Both settled states come from `SetSignedInOrOut`, which raises the change event,
 * while the two passing states are set directly and raise nothing. `Initialize` settles the state
 * first and tries an automatic sign-in only if the saved key exists and the provider reports
 * nobody.
 */
#include "engine/lifecycle/user/SignInService.h"

#include "engine/savedata/SaveDataFacade.h"

namespace BrellowEngine {

void SignInService::Initialize(Callback<> onResult)
{
    SaveDataFacade::_pOnSave.AddOnce(this, &SignInService::SaveSignedInState);
    _Initialize({this, [this, onResult] {
                     SetSignedInOrOut();
                     if (_pWasSignedIn() && _signInState == ESignInState::SIGNED_OUT)
                         SignIn(true, onResult);
                     else
                         onResult();
                 }});
}

void SignInService::SignIn(bool isAutoSignIn, Callback<> onResult)
{
    if (_pSignInState() != ESignInState::SIGNED_OUT) {
        LogUnexpectedState("SignIn");
        onResult();
        return;
    }

    // Set before the provider is called: if it answers at once, its callback must replace
    // SIGNING_IN and not be overwritten by it.
    _signInState = ESignInState::SIGNING_IN;
    _SignIn(isAutoSignIn, {this, [this, onResult] {
                               SetSignedInOrOut();
                               onResult();
                           }});
}

void SignInService::SignOut()
{
    if (_pSignInState() != ESignInState::SIGNED_IN) {
        LogUnexpectedState("SignOut");
        return;
    }

    _signInState = ESignInState::SIGNING_OUT;
    _SignOut();
    // The provider is read as soon as `_SignOut` returns; if it still reports a user, the state
    // goes back to SIGNED_IN.
    SetSignedInOrOut();
}

SignInService::ESignInState SignInService::_pSignInState()
{
    if (!IsChangingState())
        SetSignedInOrOut();
    return _signInState;
}

bool SignInService::_pIsBusy()
{
    _pSignInState();
    return IsChangingState();
}

bool SignInService::IsChangingState() const
{
    return _signInState == ESignInState::SIGNING_IN || _signInState == ESignInState::SIGNING_OUT;
}

void SignInService::SetSignedInOrOut()
{
    const ESignInState state = _pIsSignedIn() ? ESignInState::SIGNED_IN : ESignInState::SIGNED_OUT;
    // The new state is stored before the event is raised, so handlers that ask for it see the new
    // one.
    if (std::exchange(_signInState, state) != state)
        _OnSignInStateChanged.Raise();
}

void SignInService::LogUnexpectedState(std::string_view operation) const
{
    Log::Error("[{}] {}: Unexpected sign in state:{}", ToString(), operation, EnumName(_signInState));
}

bool SignInService::_pWasSignedIn() const
{
    return SaveDataFacade::HasKey(SaveKey());
}

void SignInService::SaveSignedInState() const
{
    // `_pWasSignedIn` tests only that the key exists, so signed out must be saved by deleting it,
    // not by storing false.
    if (_pIsSignedIn())
        SaveDataFacade::SetBool(SaveKey(), true);
    else
        SaveDataFacade::DeleteKey(SaveKey());
}

} // namespace BrellowEngine
