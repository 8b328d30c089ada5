#pragma once
// The top bar's level rush button: the rush's state, its time left, and the way to its popup.

#include <string>

#include "LevelRushManager.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Text;
}  // namespace engine

namespace world {

// Placed for the main menu or for a level; it shows only where it is placed.
class LevelRushButton : public shell::ButtonType {
public:
    static constexpr float kFade = 0.5f;

    static void Describe(engine::Fields<LevelRushButton>& fields) {
        fields.Inherit<shell::ButtonType>();
        fields("rushButtonLocation", &LevelRushButton::rushButtonLocation);
    }

    void CheckButton();
    void ChangeRushButtonLocation();
    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override;
    void Start() override { CheckButton(); }
    void OnDestroy() override;

private:
    engine::Routine Countdown(float remainingTime);

    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Object> timer;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> notification;
    RushButtonLocation rushButtonLocation = RushButtonLocation::MainMenu;
    RushButtonLocation activeSceneLocation = RushButtonLocation::MainMenu;
    engine::RoutineHandle countdown;
    int gameStartListener = 0;
};

}  // namespace world
