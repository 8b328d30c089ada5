#pragma once
// The goal window that opens at the start of every play and holds the game still meanwhile.

#include "TargetUIManager.h"

namespace level {

// Lives on the HUD's "GoalWindow". Showing it stops the game's time; it closes by itself after a
// few seconds of real time, or at once by its close control, and lets time run again unless the
// player has paused in the meantime.
class GoalWindowManager : public engine::Component {
public:
    static constexpr float kShowSeconds = 3.0f;

    static void Describe(engine::Fields<GoalWindowManager>& fields);

    void Show(const TargetGroup& target);
    // Bound to the window's close control in the scene.
    void CloseX();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine CloseAfterAWhile();
    void Close();
    static bool IsPaused();

    engine::Ref<TargetUIManager> targetUIManager;
};

}  // namespace level
