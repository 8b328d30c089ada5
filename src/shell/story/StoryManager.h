#pragma once
// The story of the first open: picture after picture, then the main menu.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace shell {

class StorySegment;
class SkipButtonHandler;
class NextButtonHandler;

// Shows its segments one after another: each comes in with its sound from under a fading cover,
// plays its timeline and goes under the cover again. After the last the cover stays; the scene
// binds the way on to StartTheGame. The skip button ends the story at once.
class StoryManager : public engine::Component {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr const char* kNextScene = "MainMenu";

    static constexpr float kLoadingFadeSeconds = 0.4f;

    engine::Ref<engine::Image> fadeImage;
    // The loading picture the story ends on while the main menu and the first level are built.
    engine::Ref<engine::CanvasGroup> loadingLook;
    // Scene settings the story keeps for its layout; the fades last kFadeSeconds whatever they say.
    engine::Ref<engine::Object> rewatchButtonHandler;
    float fadeTime = 2;
    int segmentIndexForSkipButton = 1;

    static void Describe(engine::Fields<StoryManager>& fields);

    // Covers the screen with the loading picture and loads the main menu.
    void StartTheGame();
    void NextButtonDeactivation();
    int CurrentStoryIndex() const { return currentStoryIndex; }
    int TotalStoryNumber() const { return totalStoryNumber; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine PlaySegments();
    engine::Routine EndStory();
    engine::Routine Fade(float from, float to);
    void Skip();
    void SetFadeAlpha(float alpha);

    std::vector<engine::Ref<StorySegment>> storySegments;
    engine::Ref<NextButtonHandler> nextButtonHandler;
    engine::Ref<SkipButtonHandler> skipButtonHandler;
    int currentStoryIndex = 0;
    int totalStoryNumber = 0;
    bool ending = false;
};

}  // namespace shell
