#pragma once
// The menu tutorial: walks a newcomer through the buttons of each menu, one at a time, behind a
// dark cover with a hole over the next button.

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace shell {
class MenuScreen;
}  // namespace shell

namespace tutorial {

class FocusedButton;
class Tutor;

// Lives on the top object of the main menu scene, above every FocusedButton. Each menu has its own
// ordered list of buttons and its own saved place, so its tutorial resumes where it stopped, also
// after a restart. It runs while the remote switch allows it and the whole tutorial is not marked
// done. Other features ask IsTutorialContinues to hold back their popups, and the upgrade tabs ask
// Awaits to make the upgrade of their own step free and quick. A screen whose tabs have lessons of
// their own comes back, from under a popup, to the lesson of the tab it shows.
class FocusMaskManager : public engine::Component {
public:
    static constexpr const char* kLevelMenuName = "MainMenu(LevelMenu)";
    static constexpr const char* kTutorPath = "MenuCanvas/FocusMask/TutorialPanel";
    static constexpr const char* kGeneralSection = "general";
    static constexpr int kCompletedIndex = 10000;
    static constexpr float kFocusDelay = 0.1f;
    static constexpr float kPopupCheckDelay = 0.3f;
    // Where on a focused button the hand touches: from its centre, fractions of its width to the
    // right and of its height down.
    static constexpr float kPointedAcross = 0.3f;
    static constexpr float kPointedDown = 0.25f;

    static inline engine::Ref<FocusMaskManager> Instance;

    static void Describe(engine::Fields<FocusMaskManager>& fields);

    // Off with the developer panel's tutorial switch off; else on when the remote switch is on and
    // the tutorial is not marked done.
    static bool CanShow();
    // Whether the menu has focused buttons not yet pressed in their turn; false for a menu
    // without any.
    bool IsTutorialContinues(const std::string& menuName) const;
    // The same for callers that may run without a manager in the scene.
    static bool Continues(const std::string& menuName);
    // Whether the menu's tutorial runs and its next step is a press on that button.
    static bool Awaits(const std::string& menuName, const engine::Object& button);
    // The order number of the menu's next button; 10000 once the menu is done.
    static int SavedIndex(const std::string& menu);

    void ShowFocusForMenu(shell::MenuScreen* screen);
    void ShowFocusForString(std::string customName);
    // A tab of the screen came up: its lesson takes the focus now and whenever the screen is on
    // top again. The screen's own name gives the focus back to the screen's lesson.
    void ShowFocusForTab(const shell::MenuScreen& screen, std::string lesson);
    void ShowFocus();
    void FocusChange(const std::string& menuName, int localButtonIndex);
    void SetTheButtonIndex(const std::string& menuName, int indexToSet);
    void SpriteMaskAndMainFocusActivation(bool setTo);
    void RearrangeOrderNumbersOfLists(const std::string& key);
    void AddMethodsToTheRevelantButtons(const std::string& key);
    void RaycastCheckForDailyBonus(shell::MenuScreen* screen);

    const std::string& MenuName() const { return menuName; }
    const std::vector<engine::Ref<FocusedButton>>* ButtonsOf(const std::string& menu) const;
    Tutor* GetTutor() const { return tutor.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine FocusRoutine(std::string focusName);
    engine::Routine PopupCheckRoutine();
    void CollectButtons();
    void CompleteMenu(const std::string& completedMenu);
    static glm::vec2 PointedSpot(const engine::Object& button);

    engine::Ref<engine::Object> focusMaskObject;
    engine::Ref<engine::Object> spriteMaskObject;
    engine::Ref<engine::Object> startRaycastBlocker;
    std::map<std::string, std::vector<engine::Ref<FocusedButton>>> tutorialDictionary;
    // The lesson of the tab each screen shows, for screens that show one of their tabs' own.
    std::map<std::string, std::string> tabLessons;
    std::string menuName;
    engine::Ref<Tutor> tutor;
    engine::RoutineHandle focusRoutine;
    bool subscribedToMenus = false;
};

}  // namespace tutorial
