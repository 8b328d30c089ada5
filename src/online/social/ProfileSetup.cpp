/*
 * Fills the profile tab from the save, the profile record and a picture file. Awake finds the
 * scene objects by path once; OnEnable rewrites name and totals each time and hooks the avatar
 * click, which OnDisable takes off again. The picture has its own path: SetProfilePicture reads
 * the file and ShowPicture decodes it onto profilePic.
 */
#include "ProfileSetup.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SocialGate.h"
#include "data/common/CommonDataManager.h"
#include "data/save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Pictures.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "online/login/QuorvexFacebook.h"
#include "shell/menus/MenuSystem.h"
#include "shell/toolkit/ButtonListManager.h"

namespace online {

ENGINE_TYPE(ProfileSetup);

namespace {

constexpr const char* kUserName = "Panel/ProfileMenu/ProfileInfo/UserNameText";
constexpr const char* kTotalEarn = "Panel/ProfileMenu/ProfileInfo/UserInfo/TotalEarn/TotalEarnText";
constexpr const char* kTotalOrder = "Panel/ProfileMenu/ProfileInfo/UserInfo/TotalOrder/TotalOrderText";
constexpr const char* kTotalStars = "Panel/ProfileMenu/ProfileInfo/UserInfo/TotalEgg/TotalEggText";
constexpr const char* kTotalHappyCustomer =
    "Panel/ProfileMenu/ProfileInfo/UserInfo/TotalHappyCustomer/TotalHappyCustomerText";
constexpr const char* kProfileIcon = "MenuCanvas/TopMenuMainMenu/LeftMenu/ExperienceContainer/Icon";
constexpr const char* kProfileImage = "Panel/ProfileMenu/AvatarImage";

// Digits go out plain, without grouping: 1250 becomes "1250". A text missing from the scene is
// skipped.
void Write(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void ProfileSetup::Describe(engine::Fields<ProfileSetup>& fields) {
    fields("profilePic", &ProfileSetup::profilePic)("buttonListManager", &ProfileSetup::buttonListManager)(
        "avatarObjectHieararchy", &ProfileSetup::avatarObjectHieararchy);
    fields.Call("SetProfilePicture", &ProfileSetup::SetProfilePicture);
}

void ProfileSetup::Awake() {
    const engine::Object& self = GetObject();
    userName = self.Find<engine::Text>(kUserName);
    totalEarn = self.Find<engine::Text>(kTotalEarn);
    totalOrder = self.Find<engine::Text>(kTotalOrder);
    totalStars = self.Find<engine::Text>(kTotalStars);
    totalHappyCustomer = self.Find<engine::Text>(kTotalHappyCustomer);
    profileImageObject = self.Find<engine::Button>(kProfileImage);
    menuSystem = self.FindInParents<shell::MenuSystem>();
    if (menuSystem) {
        // The menu canvas is the first step of the path from the scene root.
        const std::string_view belowCanvas =
            std::string_view(kProfileIcon).substr(std::string_view("MenuCanvas/").size());
        profileIcon = menuSystem->GetObject().Find(belowCanvas);
    }
}

void ProfileSetup::OnEnable() {
    SetUsername();
    SetUserInfos();
    // The returned id is kept so that OnDisable can remove exactly this listener; otherwise each
    // reopening would add one more, and a single click would ask for the avatar screen several
    // times.
    if (profileImageObject)
        avatarListener = profileImageObject->onClick.AddListener(
            [this] {
                if (menuSystem) menuSystem->ShowScreen(kAvatarScreen, kFade, nullptr);
            },
            LifeFlag());
}

void ProfileSetup::OnDisable() {
    if (profileImageObject && avatarListener) profileImageObject->onClick.RemoveListener(avatarListener);
    // Zero means no listener is held, so a second OnDisable removes nothing.
    avatarListener = 0;
}

void ProfileSetup::SetUsername() {
    if (!userName) return;
    // For a player not signed in, the whole text object is hidden and its text is left as it was.
    const bool shown = SignedInWithFacebook();
    userName->GetObject().SetActive(shown);
    if (shown) userName->SetText(data::SaveManager::GetUserName());
}

void ProfileSetup::SetUserInfos() {
    auto* common = data::CommonDataManager::Instance.Get();
    if (!common || !common->profileInfo) return;
    const data::ProfileInfo& profile = *common->profileInfo;
    Write(totalEarn, profile.TotalEarnedCoins);
    Write(totalOrder, profile.TotalOrderedItems);
    Write(totalHappyCustomer, profile.TotalHappyCustomers);
    Write(totalStars, profile.TotalStars);
}

void ProfileSetup::SetProfilePicture() {
    const std::filesystem::path file = QuorvexFacebook::PictureFile();
    std::error_code error;
    // The error_code overload returns false on a failed lookup instead of throwing, so a missing
    // file simply leaves the image alone.
    if (!std::filesystem::is_regular_file(file, error)) return;
    // Binary mode keeps the bytes as they are; text mode could alter line-end bytes on Windows and
    // damage the picture.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A failed open sets the fail bit without the end-of-file bit, which is what this test
    // catches.
    if (!in && !in.eof()) return engine::Log::Warning("ProfileSetup: the profile picture cannot be read");
    ShowPicture(bytes.str());
}

void ProfileSetup::ShowPicture(const std::string& pngBytes) {
    auto* image = profilePic ? profilePic->Get<engine::Image>() : nullptr;
    if (!image) return;
    try {
        // texture is assigned only after Add returns, so a decoding failure keeps the old sprite
        // name and the image shown so far.
        texture = engine::Pictures::Add(kPictureKey, pngBytes);
    } catch (const std::exception& error) {
        engine::Log::Warning("ProfileSetup: the profile picture is not a picture: {}", error.what());
        return;
    }
    image->SetSprite(texture);
}

}  // namespace online
