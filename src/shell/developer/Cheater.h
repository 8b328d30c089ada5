#pragma once
// The developer options panel: test switches, starting riches and an "active" notice.

#include <optional>

#include "CheaterValues.h"
#include "data/records/LevelUnlockInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

namespace shell {

// Present only when the game starts with developer options. While a panel is enabled, IsActive
// is true and other classes read its switches through Instance; without one every test takes the
// production branch. A second panel only destroys itself.
class Cheater : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Utils/Cheater";
    static constexpr const char* kActiveNotice = "Cheater is ACTIVE!!!";
    static constexpr int kMapLevelCount = 40;
    static constexpr int kBlinkCount = 3;
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kBlinkPauseSeconds = 30;
    static constexpr const char* kUploadButtonPath = "Overlay/Buttons/UploadUserData";
    static constexpr const char* kRemoveButtonPath = "Overlay/Buttons/RemoveUserData";

    static inline bool IsActive = false;
    static inline engine::Ref<Cheater> Instance;

    CheaterValues CheaterOptions;
    int InitialCoin = 100000;
    int InitialDiamond = 100;
    int InitialTicket = 100;
    int InitialExp = 10;
    int initialRequirementStars = 20;
    int initialLevelStar = 1;
    int MinItemUpgradeStars = 0;
    int AmountForEachBoost = 5;
    int coin = 1000;
    int diamond = 5;
    int exp = 5;
    engine::Ref<engine::Object> activeNotice;
    // Refreshed every frame: the save has no cloud store, so the cloud buttons have nothing to do.
    bool HasNotAuthenticated = true;

    static void Describe(engine::Fields<Cheater>& fields);

    // Run once as the app starts: builds the panel from its template when the template asks to.
    static void InstantiateAtAppStart(engine::Object& parent);

    bool OnGUIEnabled() const { return onGUIEnabled; }

    void AddCoin();
    void AddDiamond();
    void AddExp();
    void GetLevelInfo();
    void SaveLevelInfo();
    // Puts the local save in the cloud, or takes the player's cloud record away.
    void UploadUserData();
    void OnUploadClick() { UploadUserData(); }
    void RemoveUserData();
    void OnRemoveClick() { RemoveUserData(); }

    // Gives every starless level of every map its starting stars and counts the maps complete.
    void UnlockLevels() const;
    // Raises every upgrade of every map to at least the minimum level.
    void ForceItemUpgrades() const;
    void GrantFirstStart() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Blink();
    void SetNotice(bool shown);
    bool IsDuplicate() const { return duplicate; }

    bool duplicate = false;
    bool onGUIEnabled = false;
    std::optional<data::LevelUnlockInfo> levelInfo;
};

}  // namespace shell
