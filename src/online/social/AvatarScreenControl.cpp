/*
 * Fills a grid with one button per avatar sprite and applies the picked one to the main menu's
 * icon and the profile picture. Awake looks up both targets and builds the grid; OnEnable hooks up
 * the clicks and OnDisable unhooks them. A click saves the avatar's index, then a routine swaps
 * the grid for a confirmation and goes back in the menu. A button's position in createdAvatars is
 * its sprite's position in avatarsBody, and that same number is what gets saved, so reordering
 * avatarsBody changes which picture an existing save shows.
 */
#include "AvatarScreenControl.h"

#include <fmt/format.h>

#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/ButtonListManager.h"

namespace online {

ENGINE_TYPE(AvatarScreenControl);

namespace {

constexpr const char* kProfileIconBelowCanvas = "TopMenuMainMenu/LeftMenu/ExperienceContainer/Icon";
constexpr const char* kProfileImageBelowCanvas = "ProfileInviteAndGift/Panel/ProfileMenu/AvatarImage";

// A missing object, or one without an Image, is skipped quietly, so callers can pass the result of
// a failed search.
void ShowOn(engine::Object* object, const engine::SpriteName& sprite) {
    auto* image = object ? object->Get<engine::Image>() : nullptr;
    if (image) image->SetSprite(sprite.value);
}

}  // namespace

void AvatarScreenControl::Describe(engine::Fields<AvatarScreenControl>& fields) {
    fields("avatarSelectionWindow", &AvatarScreenControl::avatarSelectionWindow)(
        "avatarSelectionAnimatorObject", &AvatarScreenControl::avatarSelectionAnimatorObject)(
        "selectedAvatarToBeAnimated", &AvatarScreenControl::selectedAvatarToBeAnimated)(
        "avatarObject", &AvatarScreenControl::avatarObject)(
        "buttonListManager", &AvatarScreenControl::buttonListManager)("avatarsBody", &AvatarScreenControl::avatarsBody);
    fields.Call("EndAnimAndCloseWindow", &AvatarScreenControl::EndAnimAndCloseWindow);
}

// With 12 avatars, 11 stays 11, while 12 and -1 both give 0. An empty list gives 0 too, which is
// no valid position there, so callers check for emptiness before indexing.
int AvatarScreenControl::ShownAvatarIndex(int savedIndex, size_t avatarCount) {
    return savedIndex >= 0 && static_cast<size_t>(savedIndex) < avatarCount ? savedIndex : 0;
}

void AvatarScreenControl::Awake() {
    menuSystem = GetObject().FindInParents<shell::MenuSystem>();
    if (menuSystem) {
        profileIcon = menuSystem->GetObject().Find(kProfileIconBelowCanvas);
        profileImageObject = menuSystem->GetObject().Find(kProfileImageBelowCanvas);
    }
    if (avatarSelectionAnimatorObject)
        avatarSelectionCloseButton = avatarSelectionAnimatorObject->Get<engine::Button>();
    // Comes last because it shows the saved avatar on the two objects looked up above.
    SetAvatarButtons();
}

void AvatarScreenControl::SetAvatarButtons() {
    const engine::Template* source = engine::SceneFiles::LoadTemplate(avatarObject.value);
    if (source && buttonListManager)
        for (const auto& sprite : avatarsBody) {
            engine::Object& button = engine::SceneFiles::Instantiate(*source, buttonListManager->GetObject());
            // The size is read before the button is added, so the names count from one: the first
            // is "Avatar01".
            button.SetName(fmt::format("Avatar{:02}", createdAvatars.size() + 1));
            button.SetActive(true);
            if (auto* lock = button.Find(kLockIcon)) lock->SetActive(false);
            ShowOn(&button, sprite);
            createdAvatars.emplace_back(&button);
        }
    if (!avatarsBody.empty())
        ShowAvatar(avatarsBody[ShownAvatarIndex(data::SaveManager::GetAvatarIndex(), avatarsBody.size())]);
    if (avatarSelectionAnimatorObject) avatarSelectionAnimatorObject->SetActive(false);
}

// The icon carries its own Image, while on the profile side the picture is a child of the object
// found in Awake.
void AvatarScreenControl::ShowAvatar(const engine::SpriteName& sprite) {
    ShowOn(profileIcon.Get(), sprite);
    ShowOn(profileImageObject ? profileImageObject->Find(kProfilePicture) : nullptr, sprite);
}

void AvatarScreenControl::OnEnable() {
    for (size_t j = 0; j < createdAvatars.size(); ++j) {
        auto* button = createdAvatars[j] ? createdAvatars[j]->Get<engine::Button>() : nullptr;
        if (!button) continue;
        // The listener's id is kept with its button so that OnDisable can remove exactly this one.
        // The index is captured by value, giving each button its own.
        listeners.emplace_back(button, button->onClick.AddListener(
                                           [this, j] {
                                               SetTheNewAvatar(static_cast<int>(j));
                                               StartRoutine(SelectionEffectRoutine(static_cast<int>(j)),
                                                            "SelectionEffectRoutine");
                                           },
                                           LifeFlag()));
    }
    if (avatarSelectionCloseButton)
        listeners.emplace_back(avatarSelectionCloseButton.Get(), avatarSelectionCloseButton->onClick.AddListener(
                                                                     [this] { EndAnimAndCloseWindow(); }, LifeFlag()));
    // Undoes the swap made by SelectionEffectRoutine, so the screen opens on the grid again after
    // an earlier pick.
    if (avatarSelectionWindow) avatarSelectionWindow->SetActive(true);
    if (avatarSelectionAnimatorObject) avatarSelectionAnimatorObject->SetActive(false);
}

void AvatarScreenControl::OnDisable() {
    // Clearing the list afterwards matters as much as the removal: OnEnable appends, so old ids
    // would otherwise pile up with each showing.
    for (auto& [button, id] : listeners)
        if (button) button->onClick.RemoveListener(id);
    listeners.clear();
}

void AvatarScreenControl::SetTheNewAvatar(int j) {
    // Checked before anything is shown or saved, so an index outside the list leaves the saved
    // choice as it was.
    if (j < 0 || static_cast<size_t>(j) >= avatarsBody.size()) return;
    ShowAvatar(avatarsBody[j]);
    data::SaveManager::SaveAvatarIndex(j);
}

engine::Routine AvatarScreenControl::SelectionEffectRoutine(int j) {
    if (selectedAvatarToBeAnimated && j >= 0 && static_cast<size_t>(j) < avatarsBody.size())
        selectedAvatarToBeAnimated->SetSprite(avatarsBody[j].value);
    if (avatarSelectionWindow) avatarSelectionWindow->SetActive(false);
    if (avatarSelectionAnimatorObject) avatarSelectionAnimatorObject->SetActive(true);
    // The confirmation stays for two seconds unless its close button, which sits on the object
    // just activated, ends the wait through EndAnimAndCloseWindow.
    co_await engine::Seconds(kConfirmationSeconds);
    if (menuSystem) menuSystem->GoBack();
}

void AvatarScreenControl::EndAnimAndCloseWindow() {
    // Stopped before going back, since a routine still waiting in SelectionEffectRoutine would
    // otherwise go back a second time.
    StopAllRoutines();
    if (menuSystem) menuSystem->GoBack();
}

}  // namespace online
