#pragma once
// One numbered button of the level list, with its stars, lock and difficulty.

#include <string>

#include "shell/buttons/ButtonType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace world {

class LevelButtonHighlight;
class LevelDetails;
class StarManager;

// Made by the level list from its template, one per level; its ItemID is the level's index. A tap
// selects it: the button is highlighted and the level details show its level. A locked button
// shows a padlock in place of its number and cannot be pressed.
class LevelButton : public shell::ButtonType {
public:
    static constexpr const char* kLockSignName = "LockIcon";

    static void Describe(engine::Fields<LevelButton>& fields);

    // Finds its star row, lock sign and number; later calls do nothing.
    void Init();
    void ButtonSelected();
    void SetStars(int starCount);
    void LockTheButton(bool condition);
    // The button's face and the difficulty label; an empty text hides the label.
    void SetLevelButtonGraphicsOnDifficulty(const engine::SpriteName& buttonSprite, const std::string& starDifficulty);
    void SetHighlightSprite(const engine::SpriteName& sprite);

    void OnButtonClick(const std::string& tag) override;

    engine::Image* LevelSelectHighlightImage() const { return levelSelectHighlightImage.Get(); }
    bool IsLocked() const;

protected:
    void Awake() override;

private:
    engine::Ref<LevelDetails> levelDetails;
    engine::Ref<LevelButtonHighlight> levelButtonHighlight;
    engine::Ref<StarManager> starManager;
    engine::Ref<engine::Object> lockSign;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> levelButtonImage;
    engine::Ref<engine::Image> levelSelectHighlightImage;
    engine::Ref<engine::Object> starDifficultyContainer;
    engine::Ref<engine::Text> starDifficultyText;
    bool initialized = false;
};

}  // namespace world
