#pragma once
// The watch-video button of the shared warning popup.

#include <functional>

#include "AdsManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace commerce {

// Sits on the popup's video window. Each offer binds the button afresh, so a click always plays a
// video of the latest offer's source and rewards the latest caller, once per video watched to
// its end; with no video ready the popup says so instead.
class WarningWatchVideo : public engine::Component {
public:
    engine::Ref<engine::Button> watchVideoButton;

    static void Describe(engine::Fields<WarningWatchVideo>& fields);

    void SetVideoButton(AdsManager::ShowAdSourceType sourceType, std::function<void()> callback);
    void ShowRewardedAd(AdsManager::ShowAdSourceType sourceType, std::function<void()> callback);

private:
    int boundListener = 0;
};

}  // namespace commerce
