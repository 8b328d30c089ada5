#include "StoryManager.h"

#include "StoryButtons.h"
#include "StorySegment.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/sound/SoundManagerWwise.h"
#include "shell/toolkit/QuorvexLerpLikePro.h"

namespace shell {

namespace {

// Whether an object below the root is switched on all the way up to it. Read from the objects'
// own switches, because the story wakes before the objects below it are brought to life.
bool SwitchedOnBelow(const engine::Object& object, const engine::Object& root) {
    for (const engine::Object* at = &object; at && at != &root; at = at->Parent())
        if (!at->ActiveSelf()) return false;
    return true;
}

template <class T>
T* FirstActive(const engine::Object& root) {
    for (T* handler : root.FindAllInChildren<T>(true))
        if (SwitchedOnBelow(handler->GetObject(), root)) return handler;
    return nullptr;
}

void Hide(engine::Component* handler) {
    if (handler && handler->ActiveAndEnabled()) handler->GetObject().SetActive(false);
}

}  // namespace

ENGINE_TYPE(StoryManager);

void StoryManager::Describe(engine::Fields<StoryManager>& fields) {
    fields("fadeImage", &StoryManager::fadeImage)("loadingLook", &StoryManager::loadingLook)(
        "rewatchButtonHandler", &StoryManager::rewatchButtonHandler)("fadeTime", &StoryManager::fadeTime)(
        "segmentIndexForSkipButton", &StoryManager::segmentIndexForSkipButton);
    fields.Call("StartTheGame", &StoryManager::StartTheGame);
    fields.Call("NextButtonDeactivation", &StoryManager::NextButtonDeactivation);
}

void StoryManager::Awake() {
    for (auto* segment : GetObject().FindAllInChildren<StorySegment>(true)) storySegments.emplace_back(segment);
    nextButtonHandler = FirstActive<NextButtonHandler>(GetObject());
    skipButtonHandler = FirstActive<SkipButtonHandler>(GetObject());
    totalStoryNumber = static_cast<int>(storySegments.size());
    if (skipButtonHandler) skipButtonHandler->AddActionToButton([this] { Skip(); });
}

void StoryManager::Start() {
    StartRoutine(PlaySegments());
}

void StoryManager::Skip() {
    if (currentStoryIndex < totalStoryNumber) {
        if (auto* director = storySegments[static_cast<size_t>(currentStoryIndex)]->GetPlayableDirector())
            director->Stop();
    }
    StartTheGame();
    if (skipButtonHandler) skipButtonHandler->GetObject().SetActive(false);
}

engine::Routine StoryManager::PlaySegments() {
    while (currentStoryIndex < totalStoryNumber) {
        auto& segment = *storySegments[static_cast<size_t>(currentStoryIndex)];
        segment.GetObject().SetActive(true);
        if (SoundManagerWwise::Instance)
            SoundManagerWwise::Instance->PlayStorySound(currentStoryIndex + 1, &segment.GetObject());
        co_await Fade(1, 0);
        const auto* director = segment.GetPlayableDirector();
        co_await engine::Seconds(director ? director->Duration() : 0);
        co_await Fade(0, 1);
        segment.GetObject().SetActive(false);
        ++currentStoryIndex;
    }
}

void StoryManager::StartTheGame() {
    // The end of the story may be bound to more than one event; it leads on once.
    if (ending) return;
    ending = true;
    Hide(nextButtonHandler.Get());
    Hide(skipButtonHandler.Get());
    StopAllRoutines();
    StartRoutine(EndStory());
}

engine::Routine StoryManager::EndStory() {
    if (!loadingLook) {
        // From wherever the cover stands, so that a covered screen does not flash open first.
        co_await Fade(fadeImage ? fadeImage->color.a : 0, 1);
        engine::Scenes::Load(kNextScene);
        co_return;
    }
    // Building the main menu and the first level holds the last frame for seconds: let that frame
    // say it is loading rather than stand black.
    loadingLook->alpha = 0;
    loadingLook->GetObject().SetActive(true);
    co_await QuorvexLerpLikePro::LerpIEnumerator(
        kLoadingFadeSeconds, 0, 1, [this](float alpha) { loadingLook->alpha = alpha; }, 0);
    co_await engine::NextFrame();
    engine::Scenes::Load(kNextScene);
}

engine::Routine StoryManager::Fade(float from, float to) {
    return QuorvexLerpLikePro::LerpIEnumerator(
        kFadeSeconds, from, to, [this](float alpha) { SetFadeAlpha(alpha); }, 0);
}

void StoryManager::SetFadeAlpha(float alpha) {
    if (fadeImage) fadeImage->color.a = alpha;
}

void StoryManager::NextButtonDeactivation() {
    if (nextButtonHandler) nextButtonHandler->GetObject().SetActive(false);
}

}  // namespace shell
