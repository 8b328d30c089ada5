#pragma once
// Marks the selected level button of the level list.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Image;
}  // namespace engine

namespace world {

class LevelButton;

// Sits on the level list. The selected button's highlight image shows `highlightSprite`; every
// other button's shows `transparentSprite`.
class LevelButtonHighlight : public engine::Component {
public:
    static void Describe(engine::Fields<LevelButtonHighlight>& fields);

    void LevelButtonSelected(LevelButton& button);
    LevelButton* SelectedButton() const { return selectedButton.Get(); }

private:
    static void Show(engine::Image* image, const engine::SpriteName& sprite);

    engine::Ref<LevelButton> selectedButton;
    engine::Ref<engine::Image> highlightImage;
    engine::SpriteName highlightSprite;
    engine::SpriteName transparentSprite;
};

}  // namespace world
