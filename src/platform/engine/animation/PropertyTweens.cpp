/*
 * Makes tweens of common properties by giving Tweens::To a getter, a setter and a target value.
 * The overloads for an object make it both owner and target; those for a component make the
 * component the owner and move its object. The getters and setters hold bare references or
 * pointers, so they must not run once their target is gone.
 */
#include "PropertyTweens.h"

#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

Tween Position(const Living& owner, Object& target, glm::vec2 position, float duration, Ease ease) {
    return Tweens::To<glm::vec2>(
        owner, [&target] { return target.GetTransform().position; },
        [&target](glm::vec2 value) { target.SetPosition(value); }, position, duration, ease);
}

Tween Scale(const Living& owner, Object& target, glm::vec3 scale, float duration, Ease ease) {
    return Tweens::To<glm::vec3>(
        owner, [&target] { return target.GetTransform().scale; },
        [&target](glm::vec3 value) { target.SetScale(value); }, scale, duration, ease);
}

Tween Rotation(const Living& owner, Object& target, float degrees, float duration, Ease ease) {
    // The angle is a plain number, not wrapped here: from 350, a target of 370 is a turn of 20
    // degrees, while 10 is one of 340 the other way.
    return Tweens::To<float>(
        owner, [&target] { return target.GetTransform().rotation.z; },
        [&target](float value) { target.SetRotationZ(value); }, degrees, duration, ease);
}

}  // namespace

Tween TweenPosition(Object& target, glm::vec2 position, float duration, Ease ease) {
    return Position(target, target, position, duration, ease);
}
Tween TweenPosition(Component& owner, glm::vec2 position, float duration, Ease ease) {
    return Position(owner, owner.GetObject(), position, duration, ease);
}
Tween TweenScale(Object& target, glm::vec3 scale, float duration, Ease ease) {
    return Scale(target, target, scale, duration, ease);
}
Tween TweenScale(Component& owner, glm::vec3 scale, float duration, Ease ease) {
    return Scale(owner, owner.GetObject(), scale, duration, ease);
}
Tween TweenScale(Component& owner, float scale, float duration, Ease ease) {
    // Only x and y are given a new scale. The tween writes all three axes, so z is aimed at the
    // value it has at this call.
    const float z = owner.GetObject().GetTransform().scale.z;
    return Scale(owner, owner.GetObject(), {scale, scale, z}, duration, ease);
}
Tween TweenRotation(Object& target, float degrees, float duration, Ease ease) {
    return Rotation(target, target, degrees, duration, ease);
}
Tween TweenRotation(Component& owner, float degrees, float duration, Ease ease) {
    return Rotation(owner, owner.GetObject(), degrees, duration, ease);
}

Tween TweenColor(Graphic& graphic, Color color, float duration, Ease ease) {
    // Writes all four channels, so a TweenAlpha running on the same graphic would compete with it
    // for the alpha.
    return Tweens::To<Color>(
        graphic, [&graphic] { return graphic.color; }, [&graphic](Color value) { graphic.color = value; }, color,
        duration, ease);
}

Tween TweenAlpha(Graphic& graphic, float alpha, float duration, Ease ease) {
    // Touches only the alpha, leaving red, green and blue free to change meanwhile.
    return Tweens::To<float>(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](float value) { graphic.color.a = value; }, alpha,
        duration, ease);
}

Tween TweenAlpha(CanvasGroup& group, float alpha, float duration, Ease ease) {
    return Tweens::To<float>(
        group, [&group] { return group.alpha; }, [&group](float value) { group.alpha = value; }, alpha, duration, ease);
}

Tween TweenField(Component& component, std::string_view field, float value, float duration, Ease ease) {
    const TypeInfo* type = component.Type();
    const FieldInfo* info = type ? type->FindField(field) : nullptr;
    // Only float fields qualify: on a ParticleSystem "gravity" works, while "maxParticles", an
    // int, throws like an unknown name. The check comes before a tween is made, so a failed call
    // changes nothing.
    if (!info || info->type != ValueTypeOf<float>())
        throw std::invalid_argument(fmt::format("{} has no number field \"{}\" to tween",
                                                type ? type->name : std::string("this component"), field));
    // The component is first cast to its described type, then the field's address is taken once.
    // Later writes go straight to that memory, past any setter the component has.
    auto* target = static_cast<float*>(info->access(type->castComponent(component)));
    return Tweens::To<float>(
        component, [target] { return *target; }, [target](float next) { *target = next; }, value, duration, ease);
}

Tween TweenFill(Image& image, float fill, float duration, Ease ease) {
    // Reads the field but writes through SetFillAmount, unlike the colour and alpha tweens, which
    // assign their fields directly.
    return Tweens::To<float>(
        image, [&image] { return image.fillAmount; }, [&image](float value) { image.SetFillAmount(value); }, fill,
        duration, ease);
}

}  // namespace engine
