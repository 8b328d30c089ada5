#pragma once
// Changing what picture an object shows: frame animations, picture sets, scrolling strips and
// pictures delivered at run time.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Animator;
}

namespace shell {

// Switches a frame animation on and off through the animator bool "Change".
class SpriteAnimator : public engine::Component {
public:
    static constexpr const char* kChange = "Change";

    static void Describe(engine::Fields<SpriteAnimator>& fields);

    void Initialize();
    void StartSpriteAnimation();
    void StopSpriteAnimation();
    // Starts only while shown, and only once the animator has been taken.
    void StartSpriteAnim();

private:
    engine::Ref<engine::Animator> animator;
};

// Shows one of its pictures at a time, and can flash the second one for a moment.
class SpriteChanger : public engine::Component {
public:
    static constexpr float kFlashSeconds = 0.3f;
    static constexpr const char* kFlashRoutine = "SpriteChangeAnim";

    static void Describe(engine::Fields<SpriteChanger>& fields);

    // Shows picture `index` alone; an index outside the pictures changes nothing.
    void ActivateTheObject(int index);
    void DeactivateTheObjects();
    void StartTheAnim();

protected:
    void Start() override { ActivateTheObject(0); }

private:
    engine::Routine SpriteChangeAnim();

    std::vector<engine::Ref<engine::Object>> childObjects;
};

// Scrolls its tiled image sideways without end, `framesPerSecond` sprite widths a second of game
// time.
class LoopedSprite : public engine::Component {
public:
    static void Describe(engine::Fields<LoopedSprite>& fields) {
        fields("framesPerSecond", &LoopedSprite::framesPerSecond);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float framesPerSecond = 0.01f;
};

// Shows the entry at `remoteIndex` of a list of pictures delivered at run time.
class ChangableImage : public engine::Component {
public:
    static void Describe(engine::Fields<ChangableImage>& fields) {
        fields("remoteIndex", &ChangableImage::remoteIndex);
    }

    void ChangeImage(const std::vector<std::string>* spriteList);

private:
    int remoteIndex = 0;
};

}  // namespace shell
