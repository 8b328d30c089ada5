#pragma once
// Tweens of the properties that the game moves most: placement, colour, alpha and fill.
// Each dies with the component or object given as its first argument.

#include <string_view>

#include "Tweens.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;
class CanvasGroup;
class Image;

Tween TweenPosition(Object& target, glm::vec2 position, float duration, Ease ease = Ease::Out);
Tween TweenPosition(Component& owner, glm::vec2 position, float duration, Ease ease = Ease::Out);
Tween TweenScale(Object& target, glm::vec3 scale, float duration, Ease ease = Ease::Out);
Tween TweenScale(Component& owner, glm::vec3 scale, float duration, Ease ease = Ease::Out);
// The same factor on x and y; z keeps its value.
Tween TweenScale(Component& owner, float scale, float duration, Ease ease = Ease::Out);
Tween TweenRotation(Object& target, float degrees, float duration, Ease ease = Ease::Out);
Tween TweenRotation(Component& owner, float degrees, float duration, Ease ease = Ease::Out);
Tween TweenColor(Graphic& graphic, Color color, float duration, Ease ease = Ease::Out);
Tween TweenAlpha(Graphic& graphic, float alpha, float duration, Ease ease = Ease::Out);
Tween TweenAlpha(CanvasGroup& group, float alpha, float duration, Ease ease = Ease::Out);
// A described float field of a component, such as an image's "fillAmount".
Tween TweenField(Component& component, std::string_view field, float value, float duration, Ease ease = Ease::Out);
Tween TweenFill(Image& image, float fill, float duration, Ease ease = Ease::Out);

}  // namespace engine
