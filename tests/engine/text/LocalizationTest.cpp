/*
 * Checks term loading, the choice of language, right-to-left line marking and the component that
 * keeps a text in the current language. Localization, Engine, SceneFiles, Assets and Log are
 * reached through static calls and share their state between tests, so the fixture resets them
 * first and points the asset root at a folder of its own. A typical test writes XML below that
 * root, loads it through LoadError, switches language and compares the strings that come out. The
 * log's error count tells a mere warning from an error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/text/Text.h"

using namespace engine;

namespace {

constexpr const char* kMenu = R"(<Terms>
  <Term key="Menu/Play" en="Play" tr="Oyna" ru="Играть" ar="العب" de="Spielen" fr="Jouer" ko="플레이" ja="プレイ"/>
  <Term key="Menu/Level" en="Level {0} of {1}" tr="Seviye {0}/{1}" ru="Уровень {0} из {1}" ar="المستوى {0} من {1}"
        de="Level {0} von {1}" fr="Niveau {0} sur {1}" ko="{1}개 중 {0}레벨" ja="{1}のうちレベル{0}"/>
  <Term key="Menu/Shop" en="Shop" tr="Mağaza" ru="" de="Laden"/>
</Terms>
)";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Localization::Clear();
        SceneFiles::ClearCache();
        Log::ResetCounts();
        // The process id keeps test processes that run at the same time out of each other's files.
        // Tests within one process reuse the name, which works because TearDown removes the
        // folder.
        root = std::filesystem::temp_directory_path() / ("localization-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "text");
        std::filesystem::create_directories(root / "Scenes");
        Assets::SetRoot(root.string());
    }
    void TearDown() override {
        Engine::Reset();
        Localization::Clear();
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // loader reads them. An existing file is replaced. The parent folder must exist already: SetUp
    // makes text and Scenes.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
    // The message of the load error, or empty when the terms load.
    std::string LoadError() {
        // Other exceptions pass through and fail the test. The handler writes engine::LoadError in
        // full because this method's own name hides the type inside the class.
        try {
            Localization::LoadTerms();
        } catch (const engine::LoadError& error) {
            return error.what();
        }
        return {};
    }

    // A text showing a term, on a new object of the scene.
    static LocalizedText& Label(Scene& scene, const std::string& term, std::vector<std::string> arguments) {
        Object& label = scene.Root().AddChild("Label");
        label.Add<Text>();
        LocalizedText& localized = label.Add<LocalizedText>();
        // The fields are filled in directly; callers activate the scene afterwards and then read
        // the text.
        localized.term.value = term;
        localized.arguments = std::move(arguments);
        return localized;
    }

    std::filesystem::path root;
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguageAndFallsBackToEnglish) {
    Write("text/menu.xml", kMenu);
    // The newline is written as a character reference because XML turns a raw line break inside an
    // attribute into a space.
    Write("text/story.xml", R"(<Terms><Term key="Story/Intro" en="Once&#10;upon a time"/></Terms>)");
    ASSERT_EQ(LoadError(), "");
    // Both files feed one table: three terms from the menu and one from the story.
    EXPECT_EQ(Localization::TermCount(), 4u);
    EXPECT_EQ(Localization::Translate("Menu/Play"), "Play");
    EXPECT_EQ(Localization::Translate("Story/Intro"), "Once\nupon a time");
    ASSERT_TRUE(Localization::SetLanguage("ko"));
    EXPECT_EQ(Localization::Translate("Menu/Play"), "플레이");
    // A code given as second argument picks the language for this call, though Korean is the
    // current one.
    EXPECT_EQ(Localization::Translate("Menu/Play", "tr"), "Oyna");
    // A missing or empty translation shows English, with a warning and no error.
    EXPECT_EQ(Localization::Translate("Menu/Shop"), "Shop");
    // In ru the attribute exists but is empty, while in ko above it is absent; both give the
    // English text.
    EXPECT_EQ(Localization::Translate("Menu/Shop", "ru"), "Shop");
    EXPECT_EQ(Log::ErrorCount(), 0);
    // An unknown term is an error and shows its key.
    EXPECT_EQ(Localization::Translate("Menu/Nothing"), "Menu/Nothing");
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(LocalizationTest, LanguagesAreNamedByCodeNameOrLocale) {
    struct Case {
        const char* name;
        const char* code;  // null: no language of the game
    };
    // Letter case does not matter, and the region and encoding of a locale are ignored, so
    // de_AT.UTF-8 finds de. An empty name finds nothing.
    const Case cases[] = {{"de", "de"},          {"German", "de"},   {"german", "de"},
                          {"de_AT.UTF-8", "de"}, {"pt-BR", nullptr}, {"ar_EG", "ar"},
                          {"JA", "ja"},          {"", nullptr},      {"Klingon", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Language* language = Localization::Find(c.name);
        // A dash takes the place of null on both sides, so a string is not built from a null
        // pointer.
        EXPECT_EQ(language ? std::string(language->code) : "-", c.code ? c.code : "-");
        EXPECT_EQ(Localization::IsAvailable(c.name), c.code != nullptr);
    }
    EXPECT_EQ(Localization::Languages().size(), 8u);
}

TEST_F(LocalizationTest, ChangingTheLanguageRaisesTheEventOnlyForARealChange) {
    int changes = 0;
    Localization::OnLanguageChanged.Add([&] { ++changes; });
    EXPECT_EQ(Localization::CurrentCode(), "en");
    EXPECT_TRUE(Localization::SetLanguage("Arabic"));
    EXPECT_TRUE(Localization::IsRightToLeft());
    // The name is found, so the call succeeds although Arabic is already current; the result does
    // not tell whether anything changed.
    EXPECT_TRUE(Localization::SetLanguage("ar_SA"));
    EXPECT_FALSE(Localization::SetLanguage("es"));
    EXPECT_EQ(Localization::CurrentCode(), "ar");
    EXPECT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_FALSE(Localization::IsRightToLeft());
    // The two changes are en to ar and ar to fr. ar_SA leads to the language already set, and es
    // is refused.
    EXPECT_EQ(changes, 2);
}

TEST_F(LocalizationTest, SystemLanguageComesFromTheEnvironmentUnlessOverridden) {
    struct Case {
        const char* all;
        const char* lang;
        const char* expected;
    };
    // LC_ALL wins over LANG unless it is empty or unset, so the empty one gives ru. The C locale
    // names no language. The last case gives es, which the game does not have: the result is not
    // limited to the game's languages.
    const Case cases[] = {{nullptr, "tr_TR.UTF-8", "tr"},
                          {"ko_KR.UTF-8", "en_US.UTF-8", "ko"},
                          {"", "ru_RU", "ru"},
                          {nullptr, "C.UTF-8", ""},
                          {nullptr, nullptr, ""},
                          {"es_ES", "de_DE", "es"}};
    ::unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.all ? c.all : "-") + " " + (c.lang ? c.lang : "-"));
        c.all ? ::setenv("LC_ALL", c.all, 1) : ::unsetenv("LC_ALL");
        c.lang ? ::setenv("LANG", c.lang, 1) : ::unsetenv("LANG");
        EXPECT_EQ(Localization::SystemLanguage(), c.expected);
    }
    // The last case left es_ES in LC_ALL, so ja can come from the override alone.
    Localization::OverrideSystemLocale("ja_JP");
    EXPECT_EQ(Localization::SystemLanguage(), "ja");
}

TEST_F(LocalizationTest, BadTermFilesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"<Terms>\n  <Term key=\"A\" en=\"a\" es=\"a\"/>\n</Terms>", "menu.xml:2: unknown language \"es\""},
        {"<Terms>\n  <Term en=\"a\"/>\n</Terms>", "menu.xml:2: a term needs a key"},
        {"<Terms>\n  <Term key=\"A\" en=\"a\"/>\n\n  <Term key=\"A\" en=\"b\"/>\n</Terms>",
         "menu.xml:4: term \"A\" is already defined at text/menu.xml:2"},
        {"<Terms>\n  <Word key=\"A\"/>\n</Terms>", "menu.xml:2: unknown element <Word>"},
        {"<Words/>", "menu.xml:1: a term file's root element must be <Terms>"},
        {"<Terms>\n  <Term key=\"A\"\n</Terms>", "menu.xml:3: malformed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Several cases define key A, so each has to start without the terms of the one before.
        Localization::Clear();
        Write("text/menu.xml", c.text);
        // The expected text may stand anywhere in the message. The second load runs only if the
        // check fails, to print the message in full.
        EXPECT_NE(LoadError().find(c.message), std::string::npos) << LoadError();
    }
}

TEST_F(LocalizationTest, AssetsMustNameKnownTermsOnceTermsAreLoaded) {
    Write("Scenes/Menu.xml",
          R"(<Scene><Object name="Title"><Text/><LocalizedText term="Menu/Plya"/></Object></Scene>)");
    EXPECT_NO_THROW(SceneFiles::BuildScene("Menu"));  // with no terms loaded, any name goes
    Write("text/menu.xml", kMenu);
    ASSERT_EQ(LoadError(), "");
    // The scene was already built once above; clearing the cache makes the second build start from
    // the file again, now with terms to check against.
    SceneFiles::ClearCache();
    try {
        SceneFiles::BuildScene("Menu");
        ADD_FAILURE() << "an unknown term loaded";
    } catch (const engine::LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("Menu.xml:1: unknown term \"Menu/Plya\""), std::string::npos)
            << error.what();
    }
}

TEST_F(LocalizationTest, MissingTranslationsListsEveryGapWithItsPlace) {
    Write("text/menu.xml", kMenu);
    ASSERT_EQ(LoadError(), "");
    std::vector<std::string> missing;
    for (const auto& gap : Localization::MissingTranslations())
        missing.push_back(gap.key + " " + gap.language + " " + gap.where);
    // Of the eight languages, en, tr and de have the term, which leaves five gaps. An empty
    // attribute counts as a gap just like an absent one.
    EXPECT_EQ(missing, (std::vector<std::string>{"Menu/Shop ru text/menu.xml:5", "Menu/Shop ar text/menu.xml:5",
                                                 "Menu/Shop fr text/menu.xml:5", "Menu/Shop ko text/menu.xml:5",
                                                 "Menu/Shop ja text/menu.xml:5"}));
}

TEST_F(LocalizationTest, ShippedTermsHaveAllEightTranslations) {
    Assets::SetRoot(GRILLMONT_SOURCE_DIR "/assets");
    ASSERT_EQ(LoadError(), "");
    // With no terms loaded the loop below would find no gaps and the test would pass without
    // checking anything.
    EXPECT_GT(Localization::TermCount(), 0u);
    for (const auto& gap : Localization::MissingTranslations())
        ADD_FAILURE() << gap.where << ": " << gap.key << " has no " << gap.language << " translation";
}

TEST_F(LocalizationTest, RightToLeftFixMarksEachLineAndBreaksLongOnes) {
    const std::string rlm = "\u200F";
    EXPECT_EQ(Localization::FixRightToLeft("Level 3", 20), "Level 3");  // English: unchanged
    Localization::SetLanguage("ar");
    EXPECT_EQ(Localization::FixRightToLeft("3 نجوم"), rlm + "3 نجوم");
    EXPECT_EQ(Localization::FixRightToLeft("أ\nب"), rlm + "أ\n" + rlm + "ب");
    // Twenty characters at most a line, counted in letters rather than bytes, broken between words.
    const std::string fixed = Localization::FixRightToLeft("مرحبا بك في المطبخ الكبير اليوم", 20);
    // The first four words take 5 + 2 + 2 + 6 letters and three spaces, 18 in all; the next word
    // would make it 25, so the break comes before it.
    EXPECT_EQ(fixed, rlm + "مرحبا بك في المطبخ\n" + rlm + "الكبير اليوم");
    // Fixing a text twice must add neither a second mark nor another break.
    EXPECT_EQ(Localization::FixRightToLeft(fixed, 20), fixed);
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguageWhileEnabled) {
    Write("text/menu.xml", kMenu);
    ASSERT_EQ(LoadError(), "");
    Scene scene("Menu");
    LocalizedText& localized = Label(scene, "Menu/Level", {"3", "10"});
    const Text& text = *localized.GetObject().Get<Text>();
    scene.Activate();
    EXPECT_EQ(text.text, "Level 3 of 10");
    Localization::SetLanguage("ko");
    EXPECT_EQ(text.text, "10개 중 3레벨");  // the translation puts the arguments in its own order
    localized.SetEnabled(false);
    Localization::SetLanguage("de");
    EXPECT_EQ(text.text, "10개 중 3레벨");
    // Enabling brings the text up to date at once, so the change to German made while it was
    // disabled is not lost.
    localized.SetEnabled(true);
    EXPECT_EQ(text.text, "Level 3 von 10");
    // The arguments 3 and 10 are still set; a term without placeholders ignores them and logs no
    // error.
    localized.SetTerm("Menu/Play");
    EXPECT_EQ(text.text, "Spielen");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(LocalizationTest, LocalizedTextReportsWhatItCannotShow) {
    Write("text/menu.xml", R"(<Terms><Term key="Odd" en="Score {2}"/></Terms>)");
    ASSERT_EQ(LoadError(), "");
    Scene scene("Menu");
    const Text& text = *Label(scene, "Odd", {"1"}).GetObject().Get<Text>();
    scene.Activate();
    // There is one argument, number 0, so {2} has nothing to show. The placeholder stays in the
    // text and one error is logged.
    EXPECT_EQ(text.text, "Score {2}");
    EXPECT_EQ(Log::ErrorCount(), 1);
    Object& bare = scene.Root().AddChild("Bare");
    // This object has no Text to write to, which is the second error.
    bare.Add<LocalizedText>().SetTerm("Odd");
    EXPECT_EQ(Log::ErrorCount(), 2);
}

}  // namespace
