#pragma once
// The campaign popup of the main menu: the product offers running now, one at a time.

#include <memory>
#include <vector>

#include "CampaignData.h"
#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"
#include "shell/menus/PopUpMenu.h"

namespace shell {
class MenuSystem;
}  // namespace shell

namespace commerce {

class CampaignUISetter;

// Marks the main-menu button that opens the campaign popup.
class CampaignButton : public shell::ButtonType {
public:
    static void Describe(engine::Fields<CampaignButton>& fields) { fields.Inherit<shell::ButtonType>(); }
};

// Opens by itself once a run, from experience level 2 on and once the store is up, then from its
// button. Each close moves on to the next offer; whatever is shown is drawn anew at opening, and
// Buy buys the offer drawn. Drawing an offer puts its rewards into the catalogue for the run.
class CampaignMenu : public shell::PopUpMenu {
public:
    static constexpr const char* kScreenName = "CampaignMenu";
    static constexpr float kCloseFade = 0.5f;

    static void Describe(engine::Fields<CampaignMenu>& fields);

    const std::vector<std::shared_ptr<ProductCampaignData>>& ActiveProductCampaigns() const {
        return activeProductCampaigns;
    }
    void SetActiveProductCampaigns(std::vector<std::shared_ptr<ProductCampaignData>> campaigns) {
        activeProductCampaigns = std::move(campaigns);
    }

    void ShowCampaignPopUp();
    void ShowCampaign();
    void OnNextButtonClick();
    void OnPrevButtonClick();
    void OnClickPurchase();
    void HideCampaign();
    void ChangeActiveCampaign(const ProductCampaignData& campaign);
    // A picture of an offer has come; the drawn offer is drawn again to show it.
    void OnPictureArrived(const CampaignData& campaign);
    CampaignUISetter* GetAndTurnOnUISetter(CampaignUIMenu uiMenu);

protected:
    void Awake() override;

private:
    bool Allowed() const;
    int& Index() const;
    const ProductCampaignData* Current() const;
    void DrawCurrent();

    engine::Ref<shell::MenuSystem> menuSystem;
    std::vector<std::shared_ptr<ProductCampaignData>> activeProductCampaigns;
    engine::Ref<CampaignButton> campaignButton;
    engine::Ref<engine::Object> arrowButtonsParent;
    std::vector<engine::Ref<CampaignUISetter>> campaignUISetter;
    std::shared_ptr<ProductCampaignData> shown;
};

}  // namespace commerce
