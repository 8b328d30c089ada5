#pragma once
// The small parts of the map window: its named child windows, the progress bar, the buy and
// start buttons and the campaign frame.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace world {

class MapInfoSetter;

// Marks a child window of the map window; the window shows one of them by its object's name.
class MapInfoWindow : public engine::Component {
public:
    static void Describe(engine::Fields<MapInfoWindow>&) {}
};

// The download's bar: fills to the percent.
class AssetBundleDownloadProgressBar : public engine::Component {
public:
    static void Describe(engine::Fields<AssetBundleDownloadProgressBar>& fields);

    void SetProgressRatio(int progress);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> fill;
};

// Buys the shown map, or downloads its content once it is bought.
class MapBuyButton : public shell::ButtonType {
public:
    static constexpr const char* kDownloadTerm = "Download";
    static constexpr const char* kUnlockTerm = "Unlock";

    engine::Ref<engine::Text> buyText;
    engine::Ref<MapInfoSetter> mapInfoSetter;
    engine::Ref<shell::MenuSystem> menuSystem;

    static void Describe(engine::Fields<MapBuyButton>& fields);

    void OnButtonClick(const std::string& tag) override;
    // Takes the price, marks the map bought and shows it on the world map.
    void CompletePurchase();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool purchasePending = false;
};

// Kept for the window's layout: a tap only clicks.
class MapStartButton : public shell::ButtonType {
public:
    engine::Ref<MapInfoSetter> mapInfoSetter;
    bool bundleLoadRequest = false;
    float additionalTime = 0;

    static void Describe(engine::Fields<MapStartButton>& fields);

    void OnButtonClick(const std::string& tag) override;
};

// The frame of a campaign on the buy window, for the map the scene names.
class CampaignFrameBuyScreen : public engine::Component {
public:
    bool isCampaignActive = false;
    std::string campaignMapID;

    static void Describe(engine::Fields<CampaignFrameBuyScreen>& fields);

    bool IsCampaignActive() const { return isCampaignActive; }
    void SetIsCampaignActive(bool value) { isCampaignActive = value; }

protected:
    void OnEnable() override;
};

}  // namespace world
