#pragma once
// The advertising network: rewarded videos by placement name.

#include <functional>
#include <memory>
#include <string>

namespace services {

// How a rewarded video ended for the player.
enum class RewardedOutcome {
    Rewarded,      // watched to the end
    FailedToShow,  // requested, but nothing could be played
    Closed,        // closed before the reward
};

// Plays rewarded videos. Notices arrive on the main thread, on a later frame.
class AdsService {
public:
    virtual ~AdsService() = default;

    virtual bool IsRewardedVideoAvailable(const std::string& placement) = 0;
    // `shown` when the video opens (not for one that fails to show); `ended` once at the end.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void()> shown,
                                   std::function<void(RewardedOutcome)> ended) = 0;

    // The implementation the game uses; src/app sets it. Null until set.
    static AdsService* Get();
    static void Set(std::unique_ptr<AdsService> service);
};

}  // namespace services
