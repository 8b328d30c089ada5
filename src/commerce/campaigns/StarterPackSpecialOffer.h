#pragma once
// The starter pack: a built-in half-price offer for new players who have bought nothing.

#include <map>
#include <memory>
#include <string>

#include "CampaignData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Scene;
}  // namespace engine

namespace commerce {

class CampaignManager;

// Sits beside the campaign manager. At every scene load it offers the pack to a player who has
// completed four to nine levels of the first map, has never bought anything and is not in the
// middle of the level list's lesson; its window is laid around the time of the last wake.
class StarterPackSpecialOffer : public engine::Component {
public:
    using Offers = std::map<std::string, std::shared_ptr<ProductCampaignData>>;

    static constexpr const char* kProductID = "starter_fridge";
    static constexpr int kFirstLevelsDone = 4;
    static constexpr int kLastLevelsDone = 9;
    static constexpr int kWindowDays = 4;
    static constexpr const char* kLevelMenu = "MainMenu(LevelMenu)";

    static inline engine::Ref<StarterPackSpecialOffer> instance;
    static inline Offers ActivatedSpecialOffers;
    static inline engine::Event<const Offers&> SpecialOffersChanged;

    static void Describe(engine::Fields<StarterPackSpecialOffer>& fields);

    void ShowStarter();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    static std::shared_ptr<ProductCampaignData> MakeStarterPack();

    engine::Ref<CampaignManager> campaignManager;
};

}  // namespace commerce
