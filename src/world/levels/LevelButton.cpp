/*
 * Ties a level's button to the list's highlight and the details panel. References not set in the
 * scene are looked up in two stages: Awake finds those around the button, while Init finds the
 * parts below it on first use by SetStars or LockTheButton. A tap plays a sound and then goes
 * through ButtonSelected, which passes the button to the highlight and its itemID to the details.
 * Nearly every part is optional, and a missing one just skips its step.
 */
#include "LevelButton.h"

#include "LevelButtonHighlight.h"
#include "LevelDetails.h"
#include "StarDifficultyContainerInfo.h"
#include "StarManager.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "shell/localization/TextUtil.h"
#include "shell/sound/SoundManagerWwise.h"

namespace world {

ENGINE_TYPE(LevelButton);

namespace {

// The first component of the kind below the nearest ancestor that has one: the list's buttons and
// the details are siblings under the level tab.
template <class T>
T* FindNearby(const engine::Object& from) {
    // Starts at the parent and widens the search one ancestor at a time, so the closest match wins
    // over one elsewhere in the scene.
    for (const engine::Object* at = from.Parent(); at; at = at->Parent())
        if (auto* found = at->FindInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace

void LevelButton::Describe(engine::Fields<LevelButton>& fields) {
    fields.Inherit<shell::ButtonType>();
    fields("levelDetails", &LevelButton::levelDetails)("levelButtonHighlight", &LevelButton::levelButtonHighlight)(
        "starManager", &LevelButton::starManager)("lockSign", &LevelButton::lockSign)(
        "levelText", &LevelButton::levelText)("levelButtonImage", &LevelButton::levelButtonImage)(
        "levelSelectHighlightImage", &LevelButton::levelSelectHighlightImage)(
        "starDifficultyContainer", &LevelButton::starDifficultyContainer)("starDifficultyText",
                                                                          &LevelButton::starDifficultyText);
    fields.Call("ButtonSelected", &LevelButton::ButtonSelected);
    fields.Call("SetStars", &LevelButton::SetStars);
    fields.Call("LockTheButton", &LevelButton::LockTheButton);
}

void LevelButton::Awake() {
    ButtonType::Awake();
    if (!levelDetails) levelDetails = FindNearby<LevelDetails>(GetObject());
    if (!levelButtonHighlight) levelButtonHighlight = GetObject().FindInParents<LevelButtonHighlight>();
    if (!levelButtonImage) levelButtonImage = GetObject().Get<engine::Image>();
    // Only the selected button glows; the list's highlight switches it on.
    if (levelSelectHighlightImage) levelSelectHighlightImage->SetEnabled(false);
}

void LevelButton::Init() {
    if (initialized) return;
    // Set before the lookups, so a part that is missing on the first call is not searched for
    // again.
    initialized = true;
    if (!starManager) starManager = GetObject().FindInChildren<StarManager>(true);
    if (!lockSign) lockSign = GetObject().Find(kLockSignName);
    if (!levelText) levelText = GetObject().FindInChildren<engine::Text>(true);
    if (starManager) starManager->Init();
}

// A level's tap makes the level-selected sound in place of the plain click.
void LevelButton::OnButtonClick(const std::string&) {
    // The sound manager may be absent; the level is selected all the same.
    if (auto* sounds = shell::SoundManagerWwise::Instance.Get())
        sounds->PlayEvent(shell::SoundManagerWwise::ui_level_selected);
    ButtonSelected();
}

void LevelButton::ButtonSelected() {
    // The highlight ignores a button that is already selected, but the details are set again on
    // each call.
    if (levelButtonHighlight) levelButtonHighlight->LevelButtonSelected(*this);
    if (levelDetails) levelDetails->SetTheLevelDetails(itemID);
}

void LevelButton::SetStars(int starCount) {
    Init();
    if (starManager) starManager->SetStars(starCount);
}

void LevelButton::LockTheButton(bool condition) {
    Init();
    // The button is shown in both states; locking swaps the number for the padlock rather than
    // hiding the button.
    GetObject().SetActive(true);
    if (lockSign) lockSign->SetActive(condition);
    if (levelText) levelText->GetObject().SetActive(!condition);
    if (button) button->SetInteractable(!condition);
}

bool LevelButton::IsLocked() const {
    // The lock has no flag of its own: it is read back from the interactable state that
    // LockTheButton sets. Without a button component the answer is false.
    return button && !button->IsInteractable();
}

void LevelButton::SetLevelButtonGraphicsOnDifficulty(const engine::SpriteName& buttonSprite,
                                                     const std::string& starDifficulty) {
    // An empty sprite name leaves the present face as it is.
    if (levelButtonImage && !buttonSprite.Empty()) levelButtonImage->SetSprite(buttonSprite.value);
    const bool labelled = !starDifficulty.empty();
    if (starDifficultyContainer) starDifficultyContainer->SetActive(labelled);
    // With an empty difficulty the container is hidden and the text keeps its last term.
    if (labelled && starDifficultyText)
        shell::LocalizationUtil::ChangeLocalizationOfTheText(starDifficultyText.Get(),
                                                             StarDifficultyContainerInfo::LabelTerm(starDifficulty));
}

void LevelButton::SetHighlightSprite(const engine::SpriteName& sprite) {
    // Changes the picture without switching the image on; that is left to LevelButtonHighlight,
    // which may also set its own sprite when the button is selected.
    if (levelSelectHighlightImage && !sprite.Empty()) levelSelectHighlightImage->SetSprite(sprite.value);
}

}  // namespace world
