#pragma once
// The shop's promoted tile: one of the running "inAppCampaign" offers, with its countdown.

#include <memory>
#include <vector>

#include "CampaignData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class CountDownTimer;
}  // namespace shell

namespace commerce {

class InAppItem;

// Draws one offer at random; the tile then sells the offer's product with its rewards.
class IAPCampaignMenu : public engine::Component {
public:
    static void Describe(engine::Fields<IAPCampaignMenu>& fields);

    void SetPromotedCampaign(const std::vector<std::shared_ptr<ProductCampaignData>>& productCampaigns);

protected:
    void Awake() override;

private:
    engine::Ref<InAppItem> promotionItem;
    engine::Ref<shell::CountDownTimer> countDownTimer;
    bool promoted = false;
};

}  // namespace commerce
