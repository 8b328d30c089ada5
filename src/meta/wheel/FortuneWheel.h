#pragma once
// The fortune wheel: twelve slices turned four times round and onto a slice drawn by weight, for
// coins or for a video. The wheel pays nothing out; its pool value only drifts in memory.

#include <vector>

#include "commerce/ads/AdsManager.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "shell/effects/RisingText.h"
#include "shell/menus/MenuScreen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace meta {

// A floating word that rises over a moment, such as a near miss; its colour settles back on the
// one it woke with.
class MultiplierTextAnim : public shell::RisingText {
public:
    static void Describe(engine::Fields<MultiplierTextAnim>& fields);

    void StartCloseCallEffect(std::string text) { Rise(std::move(text), ShownColor()); }
};

// One slice: its coin, diamond and ticket labels, and its top of the draw's cumulative weights.
class FortuneSlice : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> textsOfSlice;
    float cumulativeProbability = 0;

    static void Describe(engine::Fields<FortuneSlice>& fields);

    float CumulativeProbability() const { return cumulativeProbability; }
    void SetCoin(int coin) { SetText(0, coin); }
    void SetDiamond(int diamond) { SetText(1, diamond); }
    void SetTicket(int ticket) { SetText(2, ticket); }

protected:
    void Awake() override;

private:
    void SetText(size_t index, int value);
};

// The wheel itself: draws a slice and turns onto it with an easing that slows to a stop.
class FortuneWheelRotater : public engine::Component {
public:
    using OnStopRotationDelegate = engine::Event<>;

    static constexpr int kFullTurns = 4;
    static constexpr float kSpinSeconds = 4;
    static constexpr int kMinutesInADay = 1440;
    static constexpr int kSlicesOnTheWheel = 12;
    static constexpr const char* kSpinSound = "FortuneWheelSpin";

    OnStopRotationDelegate OnStopRotation;
    float coinValue = 0;
    int diamondValue = 1500;
    int ticketValue = 50;
    int coinThreshold = 7500;
    int initialWinProbability = 0;
    int initialLossProbability = 0;
    std::vector<engine::Ref<FortuneSlice>> fortuneSlices;
    float totalProbability = 0;
    engine::Ref<MultiplierTextAnim> multiplierText;

    static void Describe(engine::Fields<FortuneWheelRotater>& fields);

    // The angle a spin of `fullRotationCount` turns ends on for a slice (1 for the first).
    static float TargetAngle(int fullRotationCount, int partId, int totalPartCount);
    // How far along a spin the wheel is at a fraction of its time: fast at first, easing to a stop.
    static float SpinProgress(float timeFraction);

    void IncreaseWinChanceEveryDay();
    void SetInitialProbabilities();
    void SpinTheWheel(int cost, int multiplier);
    engine::Routine FortuneWheelCoroutine(int multiplier);
    int RandomPartSelectionWithPercentage() const;
    static int RandomPartSelection();
    float CalculateSliceProbabilityDelta(float winRatio, float initialSliceProbability, int sliceType) const;
    void ResetFortuneSlices() {}
    engine::Routine RotateFortuneWheel(int fullRotationCount, float totalTime, int partId, int totalPartCount);
    void StartSpin(int multiplier);

protected:
    void Awake() override;
    void Start() override;
};

// A spin button priced in coins.
class RotateButton : public engine::Component {
public:
    static constexpr int kDefaultCost = 500;

    engine::Ref<engine::Text> costText;
    int coinCost = kDefaultCost;
    int multiplier = 1;

    static void Describe(engine::Fields<RotateButton>& fields);
};

// The wheel's screen: spin buttons, a video spin at most every 45 minutes and its countdown.
// After a spin every button stays off until the screen is shown again.
class FortuneWheelMenu : public shell::MenuScreen {
public:
    static constexpr int kVideoPoolValue = 500;
    static constexpr const char* kCategory = "Fortune_Wheel";

    int delayInMinutes = 45;
    engine::Ref<engine::Text> remaningTimeText;
    engine::Ref<engine::Button> watchVideoButton;
    engine::Ref<FortuneWheelRotater> rotater;
    std::vector<engine::Ref<RotateButton>> rotateButtons;

    static void Describe(engine::Fields<FortuneWheelMenu>& fields);

    void SpinForCoin(int rotationCost, int multiplier);
    void SpinForVideo();
    void OnAdsResult(commerce::AdsManager::ShowAdsResult result);
    void RefreshVideoButton();
    void SetAllButtonsInteractable(bool interactable);
    static void SetButtonInteractable(engine::Button& button, bool interactable);
    engine::Routine StartCountdown(double remaningSeconds);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::RoutineHandle countdown;
};

// The wheel's icon: now and then a quick turn that winds down slowly, to draw the eye.
class FortuneWheelIconRotate : public engine::Component {
public:
    static constexpr float kFirstWait = 30;
    static constexpr float kKickDegrees = 80;
    static constexpr float kKickSeconds = 0.8f;
    static constexpr float kWindDownSeconds = 12;
    static constexpr float kRestSeconds = 60;

    int rotateSpeed = 8;

    static void Describe(engine::Fields<FortuneWheelIconRotate>& fields);

protected:
    void Start() override;

private:
    engine::Routine TurnNowAndThen();
};

}  // namespace meta
