#pragma once

#include "engine/ui/screens/ScreenBase.h"
#include "game/Prelude.h"
#include "game/progression/investments/EInvestor.h"

namespace Platform {
class Box;
class Group;
class Label;
class Tween;
} // namespace Platform

namespace Velmor {

/// The investor's dialog: a portrait, and a line that types itself out and then waits for a tap.
class ScreenOverlayFtue : public ScreenBaseT<ScreenOverlayFtue> {
public:
    using EInvestor = Velmor::EInvestor;

    /// In seconds.
    static constexpr float DIALOG_CHARACTER_INTERVAL = 0.01f;
    static constexpr float AUTO_REMOVE_DELAY = 10;

    struct Investor {
        static void Describe(Type<Investor>& type);

        EInvestor _investor = EInvestor::HAPPY;
        Handle<SceneObject> _investorObj;
    };

    static void Describe(Type<ScreenOverlayFtue>& type);

    /// Replaces the line, also while the dialog is fading out. The overlay must be showing.
    void ShowDialog(std::string dialogText, EInvestor investor, Callback<> onPressed, bool autoDismiss);
    /// Completes a line that is still being typed; dismisses a complete one.
    void OnPressed();
    /// Fades out and ends the flow, unless the line is still being typed.
    void CloseDialogBox(Callback<> onClosed = {});
    void ShowInvestor(EInvestor investor);
    void ForceStopDialog();
    /// The lines that follow speak of this card, so the speech keeps clear of it: the card rises above the speech, its
    /// lists giving up height where it would not fit there, or the two stand side by side where the window is wide
    /// enough. The card is home again before the dialog has closed.
    void MakeRoomFor(Handle<Box> card);
    /// Where the investor and his speech are drawn, in pixels from the bottom left.
    Rect SpeechPixels() const;

    Event<> _OnPressed;
    Event<> _OnDialogClosed;

private:
    void Created() override;
    void Disabled() override;
    void Tick() override;

    Routine RevealText(std::string dialogText);
    Routine Fade(float alpha);
    Routine FadeOutAndClose();
    void StartFade(Routine fade);
    void MakeRoom();
    void FitCardAbove(const Rect& speech);
    /// The card and the speech at once.
    void GiveBackRoom();
    /// Makes room for it no longer. The tween that takes it home, if it is not there at once.
    Tween SendCardHome(float seconds);

    std::vector<Investor> _investors;
    Handle<Label> _txtDialog;
    Handle<SceneObject> _closePrompt;
    Handle<Group> _canvasGroup;
    Handle<Box> _speech;

    Handle<Box> _roomCard;
    /// No longer given room, and going home.
    Handle<Box> _homewardCard;
    /// Anchored positions from which the room was made. The speech keeps its place until the dialog has faded out.
    Vec2 _cardHome{};
    std::optional<Vec2> _speechHome;
    /// Of the card's own layout, which keeps it that far from the top and bottom of the window.
    std::optional<float> _cardFitMargin;

    Routine _textRevealCorountine;
    Routine _fade;
    bool _isRevealingText = false;
    int _textTotalCharacterLength = 0;
    int _textCharacterCount = 0;
    double _autoRemoveStartTime = 0;
    bool _autoDismiss = false;
};

} // namespace Velmor
