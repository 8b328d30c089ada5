#pragma once
// The screen that covers the menu while a level loads or is left, with a bar that fills.

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "shell/menus/PopUpMenu.h"

namespace shell {

class MenuSystem;

// "LoadingScreenPopup": opened over the current screen, so that closing it returns to what was
// under it. Each time it opens its bar starts again near the left and approaches the right end
// over two seconds of game time, never quite reaching it, and it asks for the banner advert when
// the remote configuration allows one; closing it takes the banner down unless told to keep it
// (on the way out of a level, so that it stays up across the scene load).
class LoadingScreen : public PopUpMenu {
public:
    static constexpr float kStartFill = 0.2f;
    static constexpr float kFillSeconds = 2.0f;

    static void Describe(engine::Fields<LoadingScreen>& fields) { fields.Inherit<PopUpMenu>(); }

    bool BlockHide() const { return blockHide; }
    void SetBlockHide(bool keepBanner) { blockHide = keepBanner; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FillTheBar(float overTime);

    engine::Ref<engine::Image> loadingBar;
    engine::RoutineHandle filling;
    engine::Ref<MenuSystem> menuSystem;
    bool isBannerActive = false;
    bool blockHide = false;
    bool bannerAsked = false;
};

// One dot of the loading row: it swells and returns when kicked.
class LoadingKickEffect : public engine::Component {
public:
    static constexpr float kKickScale = 1.3f;
    static constexpr float kKickSeconds = 0.3f;

    static void Describe(engine::Fields<LoadingKickEffect>&) {}

    void KickEffect();
};

// Kicks its dots one after another, in real time, for as long as it is enabled.
class LoadingKickEffectManager : public engine::Component {
public:
    static constexpr float kKickInterval = 0.2f;

    static void Describe(engine::Fields<LoadingKickEffectManager>&) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine KickTheDots();

    std::vector<engine::Ref<LoadingKickEffect>> dotsArray;
    engine::RoutineHandle kicking;
};

}  // namespace shell
