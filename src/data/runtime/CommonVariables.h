#pragma once
// The run-time flags of the current run, and the timing of the player's visits.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

namespace data {

// Lives on the persistent root; the first live instance serves everyone. It stores when the app is
// left and resumed and reports how long each visit lasted, in buckets. Nothing here is saved but
// the two visit times.
class CommonVariables : public engine::Component {
public:
    static constexpr std::string_view kNowhere = "Nowhere";
    // A return within this many seconds of leaving continues the visit.
    static constexpr double kVisitGraceSeconds = 30.0;

    static inline engine::Ref<CommonVariables> Instance;

    bool IsCampaignPopUpShown = false;
    int CurrentCampaignIndex = 0;
    // Where the last purchase was started.
    std::string InitiatedPurchaseFrom;
    // The first run after installation, until the first level starts.
    bool IsFirstOpen = false;
    bool IsFirstLogin = false;
    // The last advertisement request that reached the provider, rewarded or interstitial.
    engine::Date lastShownAdDate;
    int ConsecutiveWinCount = 0;
    int ConsecutiveFailCount = 0;
    // The app is in the background.
    bool isPaused = false;

    void ResetCommonVariables();
    void PauseConditionChanged(bool isPaused);
    void LeaveApplication();
    void ResumeApplication();
    // Reports the visit that began at the stored start and ended at leftTime.
    void CustomerLeftTheAppAnalytics(engine::Date leftTime);

    // The report's event name for a visit of that many whole seconds; none below one second.
    static std::optional<std::string> VisitEventName(int64_t seconds);

    static void Describe(engine::Fields<CommonVariables>& fields) {
        fields.Call("PauseConditionChanged", &CommonVariables::PauseConditionChanged);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsLive() const { return Instance.Get() == this; }
    void OnPaused(bool paused);
    void OnFocused(bool focused);
    void Leave();
    void Return();

    int pausedNotice_ = 0;
    int focusedNotice_ = 0;
};

}  // namespace data
