#pragma once
// The level list of the current map: a grid of numbered buttons with stars, locks and difficulty.

#include <optional>
#include <vector>

#include "StarDifficultyContainerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class ScrollView;
class Slider;
}  // namespace engine

namespace level {
class MenuManager;
}  // namespace level

namespace shell {
class ButtonListManager;
class ScrollRectController;
}  // namespace shell

namespace world {

class LevelButton;

// Makes one button per level of the current map when it starts, and arranges them each time it is
// shown: a level is open once the one before it has a star, its face shows the difficulty of the
// sub-level it would play next, and only part of the map is listed until the player gets there
// (15 levels, then 30, then all). It then selects the level the player should play next and
// scrolls to it.
class LevelMenu : public engine::Component {
public:
    using ButtonsCreated = engine::Event<>;

    // The list's buttons exist.
    static inline ButtonsCreated OnButtonsCreated;

    static constexpr int goal1 = 15;
    static constexpr int goal2 = 30;
    static constexpr int kColumnCount = 3;
    static constexpr float kRelocateDelay = 0.3f;

    static void Describe(engine::Fields<LevelMenu>& fields);

    void UpdateTheButtons();
    void ArrangeButtonSettings(LevelButton& levelButton, int prevStarCount, int currentStarCount, int index);
    void RelocateTheScroll();
    // Starts the first level without stars (with the developer option, the one after the last played).
    void PlayTheGame();

    int CurrentGoal() const { return currentGoal; }
    // How many levels are listed while the first level without stars is `lastUnlocked`.
    static int ListedLevelCount(int lastUnlocked, int levelCount);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void CreateButtons();
    std::vector<LevelButton*> Buttons() const;
    engine::Routine RelocateLater();
    void FollowScroll(glm::vec2 position);

    engine::TemplateName levelButtonObject;
    std::optional<StarDifficultyContainerInfo> difficultyContainer;
    engine::Ref<shell::ButtonListManager> buttonListManager;
    bool startFlag = false;
    engine::Ref<shell::ScrollRectController> scrollRectSnap;
    std::vector<int> levelStarArray;
    engine::Ref<level::MenuManager> menuManager;
    int currentGoal = goal1;
    // The scroll bar beside the grid follows a drag of the grid itself.
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Slider> scrollBar;
};

}  // namespace world
