#pragma once
// The on-screen guide of both tutorials and of the failed-goal notice: a cook with a speech
// bubble, a pointing hand, the tap-to-continue area and, in one variant, a dark cover.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "commerce/abtests/ABTestData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class Text;
class Toggle;
}  // namespace engine

namespace tutorial {

class TapToContinue;
class TutorPerson;
class TutorPointer;

// Finds its parts when it wakes and hides them all; each owner (the in-level tutorial, the menu
// tutorial, the level's failed-goal notice) shows what it needs. The cook stands at the bottom of
// the screen, on whichever side the pointed target leaves free. Showing the tutor fixes the
// variant of the tutor experiment for the calls that follow: odd variants keep the cook hidden,
// those above 1 darken the screen around the hand. Any part may be missing from a template.
class Tutor : public engine::Component {
public:
    enum class TutorPosition { LEFT, MIDDLE, RIGHT };

    static constexpr const char* kExperimentId = "experiment_tutor";
    static constexpr const char* kBackgroundName = "Background";
    static constexpr const char* kBubbleName = "Bubble";
    // The drag hint steps in scaled time, so it stands still while the game is paused.
    static constexpr float kDragStepSeconds = 0.01f;
    static constexpr float kDragFadeStep = 0.02f;
    // World units (of 108 canvas units) the hand slides in a second.
    static constexpr float kDragUnitsPerSecond = 10;
    // The zones of the screen, as fractions of its width and height from its lower-left corner.
    static constexpr double kFirstThird = 0.33;
    static constexpr double kSecondThird = 0.66;
    // Canvas units the cook's bubble keeps below a guest's order, and the most he sinks for it.
    static constexpr float kOrderClearance = 12;
    static constexpr float kMostSink = 260;

    static void Describe(engine::Fields<Tutor>& fields);

    void Deactivate();
    void ActivateTheTutorial(bool condition);
    // Empties the bubble and shows or hides the cook; does nothing in a variant without the cook.
    void ActivateTutorPerson(bool condition);
    void SetText(std::string text);
    // Shows or hides the hand; shown without a drag, it taps.
    void ActivateTutorPointer(bool condition, bool isDragActive);
    void ChangeTutorPointerPosition(glm::vec2 pos);
    void SetTutorPointerOpacity(float opacity);
    void ActivateTheTapToContinueObj(bool condition);
    bool IsTapToContinueActive() const;

    // Stands the cook clear of a rectangle, of two, or of one or two world points. A target at
    // exactly the world origin leaves the cook where it is.
    void SetTutorPositionAccordingToPointer(engine::Object* objTransform);
    void SetTutorPositionAccordingToPointer(engine::Object* sourceTransform, engine::Object* destTransform);
    void SetTutorPositionAccordingToPointer(glm::vec2 pos);
    void SetTutorPositionAccordingToPointer(glm::vec2 sourcePos, glm::vec2 destPos);

    // Slides the hand from one world point to another again and again, fading at the end.
    void AnimateDrag(glm::vec2 sourcePos, glm::vec2 destinationPos);

    static std::vector<TutorPosition> CreateNewPositionList();
    // Takes out the zone of the screen in which a world point lies.
    static void RemoveTutorPosition(glm::vec2 objectPos, std::vector<TutorPosition>& tutorPositionList);
    // The zone of a point in window pixels measured from the lower-left corner.
    static TutorPosition ZoneOf(glm::vec2 screenPoint, glm::vec2 screenSize);
    void SetTutorPosition(const std::vector<TutorPosition>& avaliablePositions);
    // Canvas corners of a rectangle: bottom-left, top-left, top-right, bottom-right.
    using Corners = std::array<glm::vec2, 4>;
    // How far a bubble, now sunk by `sunkNow`, must stand below where it would stand upright to
    // clear every order rectangle it shares a column with, by a little; none when none reaches it.
    static float SinkBelow(const Corners& bubble, float sunkNow, const std::vector<Corners>& orders);

    TutorPointer* Pointer() const { return tutorPointer.Get(); }
    TutorPerson* Person() const { return tutorPerson.Get(); }
    const std::optional<commerce::ABTestData>& TutorTest() const { return tutorTest; }

protected:
    void Awake() override;
    // Keeps the bubble below every order that is showing.
    void Update() override;

private:
    // How far the cook must sink for his bubble to clear the seated guests' orders.
    float SinkForOrders(const engine::Object& bubble) const;

    engine::Routine DragRoutine(glm::vec2 sourcePos, glm::vec2 destinationPos);
    engine::Text* PersonText() const;
    bool HidesPerson() const;
    void ShowCover(bool shown);

    engine::Ref<TutorPointer> tutorPointer;
    engine::Ref<TutorPerson> tutorPerson;
    engine::Ref<TapToContinue> tapToContinueObj;
    engine::Ref<engine::Toggle> continueButton;
    engine::RoutineHandle dragRoutine;
    std::optional<commerce::ABTestData> tutorTest;
    engine::Ref<engine::Object> backgroundShadow;
    engine::Ref<engine::Object> spriteMask;
    engine::Ref<engine::Object> bubble;
    float sunk = 0;
};

}  // namespace tutorial

ENGINE_ENUM(tutorial::Tutor::TutorPosition, "LEFT", "MIDDLE", "RIGHT");
