#pragma once
// The leaderboard's notice that the board needs the internet.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace online {

// Hidden when it wakes; when it starts without a network it shows "NoInternetText" and fades it
// out from opaque black over two seconds.
class LeaderboardInternetConnection : public engine::Component {
public:
    static constexpr const char* kNoticePath = "NoInternetText";
    static constexpr float kFadeSeconds = 2.0f;

    static void Describe(engine::Fields<LeaderboardInternetConnection>&) {}

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Text> noInternettext;
};

}  // namespace online
