#pragma once
// The maker's logo, the first thing the game shows.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace shell {

// Starts loading the game's logo scene at once; the maker's logo stays up while it loads.
class QuorvexLogo : public engine::Component {
public:
    static constexpr const char* kNextScene = "GameLogo";
    static constexpr float kCrossFadeSeconds = 1.5f;

    static void Describe(engine::Fields<QuorvexLogo>& fields);

    // For an animation to call: uncovers the logo, then loads the next scene.
    void StartCrossFadeIn();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Object> loadingText;
    engine::Ref<engine::Image> faderImage;
    engine::Color fadeColor;
};

}  // namespace shell
