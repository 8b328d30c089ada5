#pragma once
// Fields that name animation assets. They load while the scene file is read, so that a bad clip or
// controller fails the load with the scene's file and line.

#include <memory>
#include <string>
#include <string_view>

#include "AnimationClip.h"
#include "AnimatorController.h"

namespace engine {

// A field naming a clip or controller under assets/, such as "Animations/DoorOpen".
template <class T>
struct AnimationAsset {
    std::string path;
    std::shared_ptr<const T> asset;
};
using ClipAsset = AnimationAsset<AnimationClip>;
using ControllerAsset = AnimationAsset<AnimatorController>;

template <class T>
void ParseScalar(AnimationAsset<T>& out, std::string_view text, const ReadContext& context) {
    out.path = std::string(text);
    out.asset = nullptr;
    if (text.empty()) return;
    try {
        out.asset = T::Load(text);
    } catch (const LoadError& error) {
        context.Fail(error.what());
    }
}

template <class T>
std::string FormatScalar(const AnimationAsset<T>& value) {
    return value.path;
}

// The parsed file "PATH.xml" of an animation asset; `kind` names what is missing in the message.
Node ReadAnimationFile(std::string_view path, std::string_view kind);

}  // namespace engine
