/*
 * Binds one button to one rewarded offer at a time. SetVideoButton swaps the click listener, the
 * click asks the ads facade for a video, and the offer's callback runs only on a Completed result.
 */
#include "WarningWatchVideo.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace commerce {

ENGINE_TYPE(WarningWatchVideo);

void WarningWatchVideo::Describe(engine::Fields<WarningWatchVideo>& fields) {
    fields("watchVideoButton", &WarningWatchVideo::watchVideoButton);
}

void WarningWatchVideo::SetVideoButton(AdsManager::ShowAdSourceType sourceType, std::function<void()> callback) {
    if (!watchVideoButton) return;
    // Zero means nothing is bound yet. Without the removal, one click would also start the videos
    // of earlier offers.
    if (boundListener) watchVideoButton->onClick.RemoveListener(boundListener);
    boundListener = watchVideoButton->onClick.AddListener(
        [this, sourceType, callback = std::move(callback)] { ShowRewardedAd(sourceType, callback); }, LifeFlag());
}

void WarningWatchVideo::ShowRewardedAd(AdsManager::ShowAdSourceType sourceType, std::function<void()> callback) {
    AdsManager::ShowRewardedAdOrWarn(sourceType, [callback = std::move(callback)](AdsManager::ShowAdsResult result) {
        if (result != AdsManager::ShowAdsResult::Completed) {
            engine::Log::Info("WatchVideoManager: Failed to take Watch Video Reward");
            return;
        }
        // An offer may come without a callback.
        if (callback) callback();
    });
}

}  // namespace commerce
