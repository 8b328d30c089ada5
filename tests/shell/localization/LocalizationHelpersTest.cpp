/*
 * Checks how the game picks its language and how texts behave when that language changes. The
 * fixture loads the shipped terms, opens preferences in a temporary folder and makes an empty
 * active scene; helpers then add a language manager or a text to it. Language, locale, preferences
 * and scenes are shared static state, so setup gives them known values and teardown puts them
 * back.
 */
#include <gtest/gtest.h>

#include "../../engine/storage/TempFolder.h"
#include "data/save/SaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "shell/localization/QuorvexLocalizationManager.h"
#include "shell/localization/TextUtil.h"

using namespace shell;
using engine::Localization;

namespace {

// The shipped terms, a fresh save and an empty scene.
class LocalizationHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        Localization::Clear();
        Localization::LoadTerms();
        Localization::SetLanguage("English");
        ASSERT_EQ(engine::Preferences::Open(folder.Path().string()), engine::Preferences::OpenResult::Opened);
        // Any scene name yields an empty scene, so loading needs no scene file.
        engine::Scenes::SetBuilder([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
        engine::Scenes::LoadNow("Test");
    }
    void TearDown() override {
        // Locale and language would otherwise carry over into the next test in the process.
        engine::App::SetLocale("en_US.UTF-8");
        Localization::SetLanguage("English");
        // Closed here because the folder member is destroyed only after teardown.
        engine::Preferences::Close();
        engine::Engine::Reset();
    }
    // Imitates one start of the game. The locale must be set first, since the manager added
    // afterwards chooses by it.
    static void Start(const std::string& deviceLocale) {
        engine::App::SetLocale(deviceLocale);
        engine::Scenes::Active()->Root().AddChild("Start").Add<QuorvexLocalizationManager>();
    }
    static engine::Text& AddText() { return engine::Scenes::Active()->Root().AddChild("Label").Add<engine::Text>(); }

    testing_support::TempFolder folder{"localization"};
};

TEST_F(LocalizationHelpersTest, TheDeviceLanguageIsFollowedWhenTheGameSpeaksIt) {
    // Region and encoding do not matter: de_AT gives German and tr_TR.UTF-8 gives Turkish. Spanish
    // and the plain C locale fall back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"ar", "Arabic"},   {"tr_TR.UTF-8", "Turkish"}, {"de_AT", "German"}, {"ko", "Korean"},
        {"ja", "Japanese"}, {"es_ES", "English"},       {"en", "English"},   {"C", "English"},
    };
    for (const auto& [device, language] : cases)
        EXPECT_EQ(QuorvexLocalizationManager::LanguageForDevice(device), language) << device;
}

TEST_F(LocalizationHelpersTest, TheFirstStartSavesTheChoiceAndLaterStartsKeepIt) {
    Start("ar_EG");
    EXPECT_EQ(Localization::Current().name, "Arabic");
    EXPECT_EQ(data::SaveManager::GetLanguageSetting(), "Arabic");

    data::SaveManager::SetLanguageSetting("German");
    // A saved choice exists now, so the French device must change neither the language nor the
    // setting.
    Start("fr_FR");
    EXPECT_EQ(Localization::Current().name, "German");
    EXPECT_EQ(data::SaveManager::GetLanguageSetting(), "German");
}

TEST_F(LocalizationHelpersTest, SetTextKeepsItsTextAcrossLanguagesAndReadsRightToLeftInArabic) {
    engine::Text& label = AddText();
    TextUtil::SetText(label, "Mara 12");
    // The second call must reuse the component the first one added, which the size check below
    // confirms.
    TextUtil::SetText(label, "Mara 13");
    const auto added = label.GetObject().GetAll<engine::LocalizedText>();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0]->term.value, "<none>");
    EXPECT_EQ(added[0]->secondaryTerm.value, "CarterOne");
    EXPECT_EQ(label.font, engine::Fonts::kLatin);
    Localization::SetLanguage("Arabic");
    EXPECT_EQ(label.GetText(), "Mara 13");          // not translated away
    EXPECT_EQ(label.font, engine::Fonts::kArabic);  // but drawn in the language's font
    // Text set while Arabic is current goes through the right-to-left fix, unlike the earlier
    // text, which the language change left alone.
    TextUtil::SetText(label, "Mara 14");
    EXPECT_EQ(label.GetText(), Localization::FixRightToLeft("Mara 14", TextUtil::kRightToLeftLineLength));
    // Shows that the fix really alters this text; otherwise the comparison above would prove
    // little.
    EXPECT_NE(label.GetText(), "Mara 14");
}

TEST_F(LocalizationHelpersTest, ChangeLocalizationTranslatesNowOrHandsTheTermToTheComponent) {
    LocalizationUtil::ChangeLocalizationOfTheText(nullptr, "Common/OK");  // ignored

    engine::Text& plain = AddText();
    // Without a LocalizedText the term is translated once, so this label still says Close after
    // the change to German.
    LocalizationUtil::ChangeLocalizationOfTheText(&plain, "Common/Close");
    EXPECT_EQ(plain.GetText(), "Close");

    engine::Text& followed = AddText();
    followed.GetObject().Add<engine::LocalizedText>();
    // Here the component keeps the term and translates it again when the language changes.
    LocalizationUtil::ChangeLocalizationOfTheText(&followed, "Common/Close");
    Localization::SetLanguage("German");
    EXPECT_EQ(followed.GetText(), "Schließen");
    EXPECT_EQ(plain.GetText(), "Close");
}

}  // namespace
