/*
 * Holds one requested showing at a time and plays it as a countdown. `Request` only stores it;
 * `OpenRequested` opens it and suspends the application, after which `Step` runs once a frame
 * until the time is up or the skip button is tapped. Both endings go through `Close`, which
 * resumes the application and tells the requester. On a virtual clock `OpenRequested` does all of
 * this in a single call, without a card.
 */
#include "platform/device/AdCard.h"

#include "platform/base/Clock.h"
#include "platform/content/Resources.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Platform::AdCard {
namespace {

constexpr std::string_view TemplatePath = "screens/app/ad_card";

std::optional<Showing> current;
bool isOpen = false;
double secondsLeft = 0;
/// A content pack may do without a card; the wait is the same.
Handle<SceneObject> card;

Handle<SceneObject> Piece(std::string_view path)
{
    return card ? card->Find(path) : nullptr;
}

// With 4.2 seconds left the number reads 5 and the ring is filled to 0.84.
void ShowCountdown()
{
    if (const Handle<SceneObject> number = Piece("Card/Dial/Number"))
        number->GetComponent<Label>()->SetText(std::to_string(Math::CeilToInt(secondsLeft)));
    if (const Handle<SceneObject> ring = Piece("Card/Dial/Ring"))
        ring->GetComponent<Image>()->SetFill(static_cast<float>(secondsLeft / Seconds));
}

void ShowCard()
{
    const Handle<SceneObject> original = Resources::Load<SceneObject>(TemplatePath);
    if (!original)
        return;
    card = Instantiate(original);
    card->KeepAcrossScenes();
    Piece("Card/Skip/Rewarded")->SetActive(current->offersReward);
    Piece("Card/Skip/Plain")->SetActive(!current->offersReward);
    Piece("Card/Promise")->SetActive(current->offersReward);
    ShowCountdown();
}

bool WasSkipTapped()
{
    // Without a card there is no skip piece, so only the countdown can end the wait.
    const Handle<SceneObject> skip = Piece("Card/Skip");
    return skip && std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
               return touch.phase == TouchPhase::Ended && EventSystem::FrontHitAt(touch.position) == skip;
           });
}

void Close(bool wasWatched)
{
    isOpen = false;
    if (card)
        card->SetActive(false);
    Destroy(card);
    InputFeed::ReleaseAll();
    Application::Resume();
    // The showing is moved out of `current` before `onEnd` runs, so the callback finds `IsBusy`
    // false and may request the next card.
    std::exchange(current, {})->onEnd(wasWatched);
}

} // namespace

void Request(Showing showing)
{
    current = std::move(showing);
}

bool IsBusy()
{
    return current.has_value();
}

bool IsOpen()
{
    return isOpen;
}

void Step(double realSeconds)
{
    Input::BeginFrame();
    secondsLeft -= realSeconds;
    // Time is checked before the tap, so a tap in the frame that ends the countdown still counts
    // as watched.
    if (secondsLeft <= 0)
        return Close(true);
    if (WasSkipTapped())
        return Close(false);
    ShowCountdown();
    FrameLoop::Repaint();
}

void OpenRequested()
{
    if (!current || isOpen)
        return;
    isOpen = true;
    secondsLeft = Seconds;
    if (!Clock::IsVirtual())
        Guarded(ShowCard);
    Application::Suspend();
    if (Clock::IsVirtual()) {
        Clock::MoveWallClock(TimeSpan::FromSeconds(Seconds));
        Close(!current->skipsUnattended);
    }
}

} // namespace Platform::AdCard
