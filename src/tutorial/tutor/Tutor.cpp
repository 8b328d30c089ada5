/*
 * Drives the cook, the hand, the cover and the tap area for whichever tutorial owns them. Awake
 * finds the parts and hides them; ActivateTheTutorial then reads the experiment variant, which
 * ActivateTutorPerson consults, so it has to run first. The bubble's text goes in after the cook
 * is shown, because showing him empties it. Placement starts from three screen zones, strikes out
 * those the target touches and anchors the cook in one that is left. Meanwhile Update lowers him
 * under guests' orders, and a looping routine slides the hand for drags.
 */
#include "Tutor.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "TapToContinue.h"
#include "TutorPerson.h"
#include "TutorPointer.h"
#include "commerce/abtests/ABTestManager.h"
#include "engine/core/Object.h"
#include "engine/scene/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Toggle.h"
#include "level/GamePlayController.h"
#include "level/customers/CustomerCell.h"
#include "shell/localization/TextUtil.h"

namespace tutorial {

ENGINE_TYPE(Tutor);
ENGINE_TYPE(TutorPerson);
ENGINE_TYPE(TutorPointer);

void Tutor::Describe(engine::Fields<Tutor>& fields) {
    fields.Call("Deactivate", &Tutor::Deactivate);
    fields.Call("ActivateTheTutorial", &Tutor::ActivateTheTutorial);
    fields.Call("ActivateTutorPerson", &Tutor::ActivateTutorPerson);
    fields.Call("SetText", &Tutor::SetText);
    fields.Call("ActivateTheTapToContinueObj", &Tutor::ActivateTheTapToContinueObj);
}

void Tutor::Awake() {
    backgroundShadow = GetObject().Find(kBackgroundName);
    tutorPointer = GetObject().FindInChildren<TutorPointer>(true);
    if (tutorPointer) {
        spriteMask = tutorPointer->GetObject().Find(TutorPointer::kSpriteMaskName);
        tutorPointer->Initialize();
    }
    tutorPerson = GetObject().FindInChildren<TutorPerson>(true);
    if (tutorPerson) bubble = tutorPerson->GetObject().Find(kBubbleName);
    tapToContinueObj = GetObject().FindInChildren<TapToContinue>(true);
    continueButton = GetObject().FindInChildren<engine::Toggle>(true);
    // Runs last, since it can hide only the parts already found.
    Deactivate();
}

// The field sunk is the offset already applied to the cook, so only the difference is added: going
// from 0 to 40 lowers him by 40, and back to 0 raises him by 40. While he is hidden neither value
// changes, which keeps them matched.
void Tutor::Update() {
    if (!tutorPerson || !bubble || !tutorPerson->GetObject().ActiveInHierarchy()) return;
    const float sink = SinkForOrders(*bubble);
    if (sink == sunk) return;
    engine::Transform& transform = tutorPerson->GetObject().Edit();
    transform.position.y += sunk - sink;
    sunk = sink;
}

float Tutor::SinkForOrders(const engine::Object& speech) const {
    const auto* level = level::GamePlayController::Instance.Get();
    // Outside a level there are no orders, so a cook still sunk rises again.
    if (!level) return 0;
    std::vector<Corners> orders;
    for (const auto& seat : level->CustomerCells()) {
        const engine::Object* order = seat ? seat->OrderBox() : nullptr;
        if (order && order->ActiveInHierarchy()) orders.push_back(order->WorldCorners());
    }
    return SinkBelow(speech.WorldCorners(), sunk, orders);
}

// Adding sunkNow back makes the answer independent of the current offset; otherwise a bubble that
// had just cleared an order would rise into it again. With a top at 500, sunk by 40, the upright
// top is 540; an order whose bottom is at 480 asks for 540 - 480 + 12 = 72.
float Tutor::SinkBelow(const Corners& bubble, float sunkNow, const std::vector<Corners>& orders) {
    // Where the bubble would stand with the cook upright.
    const float top = std::max(bubble[1].y, bubble[2].y) + sunkNow;
    const float bottom = bubble[0].y + sunkNow;
    const float left = bubble[0].x, right = bubble[3].x;
    float sink = 0;
    for (const Corners& box : orders) {
        // Skips orders beside the bubble's column and those wholly below its upright place. One
        // well above it passes, but yields a negative sink that the maximum drops.
        if (box[3].x < left || box[0].x > right || box[1].y < bottom) continue;
        sink = std::max(sink, top - box[0].y + kOrderClearance);
    }
    // The cap wins over clearance: an order asking for 300 still gets 260.
    return std::clamp(sink, 0.0f, kMostSink);
}

void Tutor::ShowCover(bool shown) {
    if (backgroundShadow) backgroundShadow->SetActive(shown);
    if (spriteMask) spriteMask->SetActive(shown);
}

// Hides the parts but leaves the tutor's own object as it is. Opacity returns to 1 because a drag
// may be cut off in mid-fade, and the next use of the hand would start out faint.
void Tutor::Deactivate() {
    ShowCover(false);
    if (tutorPerson) tutorPerson->GetObject().SetActive(false);
    if (tutorPointer) tutorPointer->GetObject().SetActive(false);
    ActivateTheTapToContinueObj(false);
    SetTutorPointerOpacity(1);
    StopRoutine(dragRoutine);
}

void Tutor::ActivateTheTutorial(bool condition) {
    GetObject().SetActive(condition);
    if (!condition) return;
    // The panel that holds the cook may have been put away (the upgrade box hides it after its
    // tutorial); a step he leads must be seen, or the player cannot know what it waits for.
    if (engine::Object* panel = GetObject().Parent()) panel->SetActive(true);
    const commerce::ABTestManager* tests = commerce::ABTestManager::Instance;
    const commerce::ABTestData* test = tests ? tests->GetABTestData(kExperimentId) : nullptr;
    // Keeps a copy, so HidesPerson goes on answering for this showing; a missing test clears the
    // variant of an earlier one.
    tutorTest = test ? std::optional<commerce::ABTestData>(*test) : std::nullopt;
    // An active index 1 gives no cook and no cover, 2 both, 3 the cover alone. This only turns the
    // cover on; Deactivate takes it off.
    if (tutorTest && tutorTest->isActive && tutorTest->index > 1) ShowCover(true);
}

bool Tutor::HidesPerson() const {
    return tutorTest && tutorTest->isActive && tutorTest->index % 2 == 1;
}

engine::Text* Tutor::PersonText() const {
    return tutorPerson ? tutorPerson->GetObject().FindInChildren<engine::Text>(true) : nullptr;
}

void Tutor::ActivateTutorPerson(bool condition) {
    // In a variant without the cook, even a call to hide him stops here; Deactivate hides him in
    // any variant.
    if (HidesPerson() || !tutorPerson) return;
    if (engine::Text* text = PersonText()) text->SetText("");
    tutorPerson->GetObject().SetActive(condition);
}

void Tutor::SetText(std::string text) {
    if (engine::Text* component = PersonText()) shell::TextUtil::SetText(*component, std::move(text));
}

// Tapping is stopped on each call and restarted only for a shown hand without a drag, so a hand
// going from tapping to dragging does not keep tapping.
void Tutor::ActivateTutorPointer(bool condition, bool isDragActive) {
    if (!tutorPointer) return;
    tutorPointer->GetObject().SetActive(condition);
    engine::Object* clickAnim = tutorPointer->GetObject().Find(TutorPointer::kClickAnimName);
    if (clickAnim) clickAnim->SetActive(false);
    tutorPointer->StopSpriteAnimation();
    if (!condition || isDragActive) return;
    tutorPointer->StartSpriteAnimation();
    if (clickAnim) clickAnim->SetActive(true);
}

void Tutor::ChangeTutorPointerPosition(glm::vec2 pos) {
    if (tutorPointer) tutorPointer->GetObject().SetWorldPosition(pos);
}

void Tutor::SetTutorPointerOpacity(float opacity) {
    if (!tutorPointer) return;
    // Replaces the whole colour, so any tint on the hand's image is lost.
    if (auto* image = tutorPointer->GetObject().Get<engine::Image>()) image->color = engine::Color{1, 1, 1, opacity};
}

void Tutor::ActivateTheTapToContinueObj(bool condition) {
    if (!tapToContinueObj) return;
    tapToContinueObj->GetObject().SetActive(condition);
    if (continueButton) continueButton->GetObject().SetActive(condition);
}

bool Tutor::IsTapToContinueActive() const {
    return tapToContinueObj && tapToContinueObj->GetObject().ActiveSelf();
}

// Placing the cook.

std::vector<Tutor::TutorPosition> Tutor::CreateNewPositionList() {
    return {TutorPosition::LEFT, TutorPosition::RIGHT, TutorPosition::MIDDLE};
}

// On a 1000 by 600 screen, (200, 100) is LEFT and (500, 100) MIDDLE, but (200, 500) is RIGHT
// because it lies above 396. A point on the line between LEFT and MIDDLE counts as LEFT, which is
// tested first.
Tutor::TutorPosition Tutor::ZoneOf(glm::vec2 screenPoint, glm::vec2 screenSize) {
    const double x = screenPoint.x;
    const double y = screenPoint.y;
    const double width = screenSize.x;
    const double height = screenSize.y;
    const bool lower = y <= kSecondThird * height;
    if (lower && x >= 0 && x <= kFirstThird * width) return TutorPosition::LEFT;
    if (lower && x >= kFirstThird * width && x <= kSecondThird * width) return TutorPosition::MIDDLE;
    // Above the lower two thirds, or off the left edge.
    return TutorPosition::RIGHT;
}

void Tutor::RemoveTutorPosition(glm::vec2 objectPos, std::vector<TutorPosition>& tutorPositionList) {
    const glm::vec2 size = engine::Screen::PixelSize();
    const glm::vec2 fromTop = engine::Screen::ToPixels(objectPos);
    // ToPixels counts y from the top and ZoneOf from the bottom, hence the flip: 500 down a 600
    // pixel window becomes 100.
    const TutorPosition zone = ZoneOf({fromTop.x, size.y - fromTop.y}, size);
    // Striking out a zone that is already gone does nothing, so two corners may share one.
    std::erase(tutorPositionList, zone);
}

void Tutor::SetTutorPosition(const std::vector<TutorPosition>& avaliablePositions) {
    if (!tutorPerson) return;
    auto has = [&](TutorPosition position) {
        return std::find(avaliablePositions.begin(), avaliablePositions.end(), position) != avaliablePositions.end();
    };
    // Left is preferred, then right; the middle serves when both are taken, also when the list is
    // empty.
    float anchor = 0.5f;
    if (has(TutorPosition::LEFT))
        anchor = 0;
    else if (has(TutorPosition::RIGHT))
        anchor = 1;
    engine::Transform& transform = tutorPerson->GetObject().Edit();
    // Equal anchors and pivot put the cook's own edge on the matching screen edge. His position is
    // not touched, so the offset held in sunk stays true.
    transform.anchorMin = transform.anchorMax = transform.pivot = glm::vec2(anchor, 0);
}

void Tutor::SetTutorPositionAccordingToPointer(engine::Object* objTransform) {
    if (!objTransform || objTransform->WorldPosition() == glm::vec2(0)) return;
    const auto corners = objTransform->WorldCorners();
    auto positions = CreateNewPositionList();
    // Judges the target by its two bottom corners. One reaching from 0.2 to 0.5 of the width low
    // on the screen strikes out LEFT and MIDDLE, so the cook goes right.
    RemoveTutorPosition(corners[0], positions);
    RemoveTutorPosition(corners[3], positions);
    SetTutorPosition(positions);
}

void Tutor::SetTutorPositionAccordingToPointer(engine::Object* sourceTransform, engine::Object* destTransform) {
    if (!sourceTransform || !destTransform) return;
    auto positions = CreateNewPositionList();
    // Both rectangles strike from one list, so up to three zones can go, and the cook then stands
    // in the middle.
    for (const engine::Object* rect : {sourceTransform, destTransform}) {
        const auto corners = rect->WorldCorners();
        RemoveTutorPosition(corners[0], positions);
        RemoveTutorPosition(corners[3], positions);
    }
    SetTutorPosition(positions);
}

void Tutor::SetTutorPositionAccordingToPointer(glm::vec2 pos) {
    if (pos == glm::vec2(0)) return;
    auto positions = CreateNewPositionList();
    RemoveTutorPosition(pos, positions);
    SetTutorPosition(positions);
}

// Unlike the single-point form, this one has no test for the origin; a point there counts as any
// other.
void Tutor::SetTutorPositionAccordingToPointer(glm::vec2 sourcePos, glm::vec2 destPos) {
    auto positions = CreateNewPositionList();
    RemoveTutorPosition(sourcePos, positions);
    RemoveTutorPosition(destPos, positions);
    SetTutorPosition(positions);
}

// The drag hint.

void Tutor::AnimateDrag(glm::vec2 sourcePos, glm::vec2 destinationPos) {
    // An earlier drag must end first, or two loops would pull the same hand to different places.
    StopRoutine(dragRoutine);
    ActivateTutorPointer(true, true);
    dragRoutine = StartRoutine(DragRoutine(sourcePos, destinationPos));
}

engine::Routine Tutor::DragRoutine(glm::vec2 sourcePos, glm::vec2 destinationPos) {
    // Canvas distance becomes world units, then seconds: 1080 canvas units at 108 per unit are 10
    // units, so one second.
    const float duration =
        glm::distance(sourcePos, destinationPos) / engine::Camera::kCanvasPerUnit / kDragUnitsPerSecond;
    float elapsed = 0;
    float opacity = 1;
    bool fading = false;
    // The loop has no exit of its own; Deactivate or a new AnimateDrag stops it, while
    // ActivateTutorPointer does not.
    for (;;) {
        if (!fading) {
            SetTutorPointerOpacity(opacity);
            // Equal ends give a zero duration; the hand then stays at the target and the division
            // is skipped.
            const float progress = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
            ChangeTutorPointerPosition(sourcePos + (destinationPos - sourcePos) * progress);
            if (elapsed > duration)
                fading = true;
            else
                elapsed += kDragStepSeconds;
        } else {
            // Fading from 1 by 0.02 every 0.01 seconds takes about 50 steps, half a second, with
            // the hand resting at the destination before the slide restarts.
            opacity = std::clamp(opacity - kDragFadeStep, 0.0f, 1.0f);
            SetTutorPointerOpacity(opacity);
            if (opacity <= 0) {
                opacity = 1;
                elapsed = kDragStepSeconds;
                fading = false;
            }
        }
        co_await engine::Seconds(kDragStepSeconds);
    }
}

}  // namespace tutorial
