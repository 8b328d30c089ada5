#pragma once
// The main menu's way into the next level to play, until the world map offers its level list.

#include "engine/core/Ref.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Text;
}  // namespace engine

namespace level {

// Starts, through the level loader, the first level of the current map without a star, or the
// last one short of three stars once every level has one. Its label names that level.
class PlayLevelButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<PlayLevelButton>& fields);

    void OnButtonClick(std::string tag) override;
    // The current map, and the level the button would start (from 0).
    static int MapToPlay();
    static int LevelToPlay();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Text> levelText;
};

}  // namespace level
