#pragma once
// The story's two buttons.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace shell {

// The skip button: the story gives it its action.
class SkipButtonHandler : public engine::Component {
public:
    static void Describe(engine::Fields<SkipButtonHandler>&) {}

    void AddActionToButton(std::function<void()> call);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> button;
};

// The next button, kept hidden: the story moves on by itself.
class NextButtonHandler : public engine::Component {
public:
    static void Describe(engine::Fields<NextButtonHandler>&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> button;
};

}  // namespace shell
