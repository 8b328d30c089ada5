/*
 * Keeps one level button highlighted at a time by remembering the selected button and its image,
 * and by resetting that image when another button is chosen.
 */
#include "LevelButtonHighlight.h"

#include "LevelButton.h"
#include "engine/ui/Image.h"

namespace world {

ENGINE_TYPE(LevelButtonHighlight);

void LevelButtonHighlight::Describe(engine::Fields<LevelButtonHighlight>& fields) {
    fields("highlightSprite", &LevelButtonHighlight::highlightSprite)("transparentSprite",
                                                                      &LevelButtonHighlight::transparentSprite);
}

void LevelButtonHighlight::LevelButtonSelected(LevelButton& button) {
    if (selectedButton.Get() == &button) return;
    // Must run while highlightImage still belongs to the previous button. On the first selection
    // it is null and Show does nothing.
    Show(highlightImage.Get(), transparentSprite);
    selectedButton = &button;
    highlightImage = button.LevelSelectHighlightImage();
    Show(highlightImage.Get(), highlightSprite);
}

void LevelButtonHighlight::Show(engine::Image* image, const engine::SpriteName& sprite) {
    if (!image) return;
    // Without a sprite the image is simply not drawn.
    image->SetEnabled(!sprite.Empty());
    if (!sprite.Empty()) image->SetSprite(sprite.value);
}

}  // namespace world
