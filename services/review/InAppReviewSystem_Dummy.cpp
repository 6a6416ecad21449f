/*
 * Plays a store review with plain pages, so the whole flow can be tried without a store. A request
 * stores its callback and moves the state to OFFER; Draw shows the page for the current state and
 * turns button presses into Answer or EndReviewFlow. The flow ends by returning the state to NULL_
 * and handing the result to the callback. The last answer is saved, and a NEVER turns later
 * requests away.
 */
#include "services/review/InAppReviewSystem_Dummy.h"

#include "platform/render/Screen.h"
#include "platform/ui/Gui.h"
#include "tools/debug/menu/BrellowDebugMenu.h"

namespace BrellowEngine {
namespace {

constexpr float TITLEBAR_HEIGHT_RELTO_SCREEN = 0.1f;
constexpr float TITLEBAR_OFFSET_RELTO_HEIGHT = 1;
constexpr float BUTTON_SIZE_RELTO_SCREEN = 0.2f;
constexpr float BUTTON_SPACING_RELTO_SIZE = 0.2f;

/// A title over a centred row of buttons. Gives the place of the one that was pressed.
std::optional<size_t> DrawPage(std::string_view title, const std::vector<std::string_view>& buttons)
{
    const Vec2 screen = Screen::Size();
    const Vec2 size = screen * BUTTON_SIZE_RELTO_SCREEN;
    Gui::Frame({0, screen.y * TITLEBAR_HEIGHT_RELTO_SCREEN * TITLEBAR_OFFSET_RELTO_HEIGHT, screen.x, size.y}, title);

    const float spacing = size.x * BUTTON_SPACING_RELTO_SIZE;
    // The last button has no spacing after it. On a screen 1000 wide, three buttons of 200 with
    // gaps of 40 make a row of 680, which starts at 160.
    const float rowWidth = (size.x + spacing) * static_cast<float>(buttons.size()) - spacing;
    float x = (screen.x - rowWidth) / 2;
    std::optional<size_t> pressed;
    for (size_t i = 0; i < buttons.size(); ++i, x += size.x + spacing)
        if (Gui::Button({x, (screen.y - size.y) / 2, size.x, size.y}, buttons[i]))
            pressed = i;
    return pressed;
}

} // namespace

// Lends its drawing callback to the review system, which is no component itself.
class InAppReviewSystem_Dummy::OnGUIProvider : public Component {
public:
    Callback<> draw;

private:
    void DrawGui() override { draw(); }
};

void InAppReviewSystem_Dummy::Initialize()
{
    _onGUIProvider = SceneObject::Create("InAppReviewSystem_Dummy_OnGUIProvider");
    // Without this a scene change would take the pages away in the middle of a flow, and the
    // callback would not be answered.
    _onGUIProvider->KeepAcrossScenes();
    _onGUIProvider->AddComponent<OnGUIProvider>()->draw = {this, &InAppReviewSystem_Dummy::Draw};
}

void InAppReviewSystem_Dummy::CheckRequestReview(DOnReviewResult onResult)
{
    // Only NEVER blocks; after YES or NO the next request makes the offer again.
    if (LastOfferResponse() == EOfferResponse::NEVER)
        return onResult(EReviewResult::OK_REVIEW_DENIED);
    BeginReviewFlow(std::move(onResult));
}

void InAppReviewSystem_Dummy::BeginReviewFlow(DOnReviewResult onResult)
{
    // Refused before the callback is stored, so the flow under way keeps its own callback.
    if (_reviewFlowState != EReviewFlowState::NULL_) {
        Log::Error("[InAppReviewSystem_Dummy] BeginReviewFlow: Already reviewing");
        return onResult(EReviewResult::ERROR_REVIEW_SYSTEM);
    }
    _onReviewResult = std::move(onResult);
    _reviewFlowState = EReviewFlowState::OFFER;
}

void InAppReviewSystem_Dummy::Answer(EOfferResponse response)
{
    // Saved before the flow goes on, so the callback already sees the new answer.
    _lastOfferResponse._pValue(static_cast<int>(response));
    if (response == EOfferResponse::YES)
        _reviewFlowState = EReviewFlowState::REVIEW;
    else
        EndReviewFlow(EReviewResult::OK_REVIEW_DENIED);
}

void InAppReviewSystem_Dummy::EndReviewFlow(EReviewResult result)
{
    // The state is cleared before the callback runs, so a callback that asks for another review is
    // not refused as already reviewing.
    if (std::exchange(_reviewFlowState, EReviewFlowState::NULL_) == EReviewFlowState::NULL_)
        return Log::Error("[InAppReviewSystem_Dummy] EndReviewFlow: Not reviewing");
    _onReviewResult.Take()(result);
}

void InAppReviewSystem_Dummy::Draw()
{
    // Must keep the order of the button labels below, since the place of the pressed button picks
    // the response.
    constexpr std::array responses{EOfferResponse::YES, EOfferResponse::NO, EOfferResponse::NEVER};
    if (_reviewFlowState == EReviewFlowState::OFFER) {
        if (const std::optional<size_t> pressed = DrawPage("REVIEW APP?", {"YES", "NO", "NEVER"}))
            Answer(responses[*pressed]);
    } else if (_reviewFlowState == EReviewFlowState::REVIEW && DrawPage("DUMMY REVIEW", {"END"})) {
        // END is at place 0, but the test is whether a place was given at all, so 0 counts as
        // pressed. After a YES this page first appears at the next draw.
        EndReviewFlow(EReviewResult::OK_REVIEW_COMPLETE);
    }
}

std::shared_ptr<BrellowDebugMenu> InAppReviewSystem_Dummy::CreateDebugMenu()
{
    const auto page = std::make_shared<BrellowDebugMenu>("DUMMY IN-APP REVIEW");
    page->AddInfoTextFunction({this, [this] { return "Offer Response: " + EnumName(LastOfferResponse()); }}, true);
    // Deletes the saved answer, so that a tester can lift an earlier NEVER.
    page->AddButton("Reset Offer Response", {this, [this] { _lastOfferResponse.Delete(); }});
    return page;
}

} // namespace BrellowEngine
