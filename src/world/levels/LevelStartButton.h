#pragma once
// The start button of the level details.

#include <functional>

#include "shell/buttons/ButtonType.h"

namespace engine {
class Image;
}  // namespace engine

namespace world {

// Its face follows the selected sub-level's difficulty; what a press does is given by the details.
class LevelStartButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<LevelStartButton>& fields);

    void AddActionToOnclick(std::function<void()> action);
    void ChangePlayButtonSprite(const engine::SpriteName& sprite);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> buttonImage;
};

}  // namespace world
