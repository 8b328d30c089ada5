#pragma once
// A cooked item that burns to garbage when it is left on its station.

#include "PreparedItem.h"

namespace engine {
class Animator;
}

namespace kitchen {

// Burns at the end of its station's burn countdown: it shows its burnt look, counts as garbage
// (no station takes it, no order matches it) and raises OnItemBurnt. A slow-burning item fades
// its burnt look in.
class BurnableItem : public PreparedItem {
public:
    static constexpr float kSoundSeconds = 2;
    static constexpr float kSlowBurnStartAlpha = 0.2f;
    static constexpr float kSlowBurnFadeFrom = 0.5f;
    static constexpr float kSlowBurnFadeSeconds = 0.5f;

    engine::SceneEvent OnItemBurnt;
    bool slowBurn = false;
    engine::SpriteName burnedSprite;
    engine::SpriteName burnedInHandSprite;
    bool isBurned = false;

    static void Describe(engine::Fields<BurnableItem>& fields);

    // Burnt, and counted as garbage.
    bool GetIsBurned() const;
    virtual void BeforeBurnJobs();
    virtual void SetItemAsBurned();
    void PlayBurnSound();
    engine::Routine PlayBurnSoundEnum();
    void PlayBurntAlertSound();
    engine::Routine PlayBurntAlertSoundEnum();
    engine::Routine SlowBurnEffectBuldUp();

    bool Equals(const DragAndDropItem* other) const override;
    void ChangeSpriteOnEndDrag(bool isDropped) override;
    using PreparedItem::StopTheSounds;
    void StopTheSounds(int transitionDuration) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> burnableItemAnimator;
    engine::Ref<engine::AudioEmitter> burnedSound;
};

}  // namespace kitchen
