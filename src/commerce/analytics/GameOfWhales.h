#pragma once
// A player-segmentation service that the game does not use: its subscriber and components keep
// their places and do nothing. None is created or placed in a scene.

#include <map>
#include <string>

#include "AnalyticsSubscriber.h"
#include "commerce/campaigns/CampaignData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace Quorvex::Analytics {

// Registers nothing.
class GameOfWhalesAnalyticsSubscriber final : public AnalyticsSubscriber {
public:
    static constexpr const char* LOG_PREFIX = "GameOfWhalesAnalyticsSubscriber: ";

    GameOfWhalesAnalyticsSubscriber() : AnalyticsSubscriber(LOG_PREFIX) {}
    void Init() override {}
};

class GameOfWhalesInitializer : public engine::Component {};
class GameOfWhalesABTesting : public engine::Component {};
class GameOfWhalesCrossPromotion : public engine::Component {};
class GameOfWhalesNotification : public engine::Component {};

// The service's special offers, by product name; nothing fills them or raises the event.
class GameOfWhalesSpecialOffer : public engine::Component {
public:
    using Offers = std::map<std::string, commerce::ProductCampaignData>;
    using OnInAppSpecialOfferChange = engine::Event<const Offers&>;

    static inline GameOfWhalesSpecialOffer* instance = nullptr;
    Offers ActivatedSpecialOffers;
    OnInAppSpecialOfferChange SpecialOffersChanged;
};

}  // namespace Quorvex::Analytics
