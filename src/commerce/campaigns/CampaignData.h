#pragma once
// Remote campaigns: a dated offer with its pictures, and the product offers built from it.

#include <string>
#include <vector>

#include "data/records/MoneyValue.h"
#include "engine/core/Date.h"
#include "engine/core/Fields.h"

namespace commerce {

// How a product offer is laid out on screen.
enum class CampaignUIMenu { StarterPack, Campaign, OneProduct, Bundle, InGameProduct };

// One campaign of the remote list.
struct CampaignData {
    std::string id;
    std::string type;
    bool isActive = false;
    engine::Date startDate;
    engine::Date endDate;
    std::vector<std::string> spriteNames;
    std::string payload;  // a JSON object whose meaning depends on the type

    virtual ~CampaignData() = default;

    static void Describe(engine::Fields<CampaignData>& fields) {
        fields("id", &CampaignData::id)("type", &CampaignData::type)("isActive", &CampaignData::isActive)(
            "startDate", &CampaignData::startDate)("endDate", &CampaignData::endDate)(
            "spriteNames", &CampaignData::spriteNames)("payload", &CampaignData::payload);
    }
};

// A campaign that sells or gives a product, with its texts, discount and reward bundle.
struct ProductCampaignData : CampaignData {
    CampaignUIMenu CampaignUIMenuType = CampaignUIMenu::StarterPack;
    std::string productID;
    std::string headerKey;
    std::string messageKey;
    float discountRatio = 0;
    float amountIncreaseRatio = 0;
    float validForHours = 0;
    data::MoneyValue moneyValue;

    ProductCampaignData() = default;
    explicit ProductCampaignData(const CampaignData& campaign) : CampaignData(campaign) {}

    // The bundle is described apart: its list may be absent.
    static void Describe(engine::Fields<ProductCampaignData>& fields) {
        fields.Inherit<CampaignData>();
        fields("CampaignUIMenuType", &ProductCampaignData::CampaignUIMenuType)(
            "productID", &ProductCampaignData::productID)("headerKey", &ProductCampaignData::headerKey)(
            "messageKey", &ProductCampaignData::messageKey)("discountRatio", &ProductCampaignData::discountRatio)(
            "amountIncreaseRatio", &ProductCampaignData::amountIncreaseRatio)("validForHours",
                                                                              &ProductCampaignData::validForHours);
    }
};

}  // namespace commerce

ENGINE_ENUM(commerce::CampaignUIMenu, "StarterPack", "Campaign", "OneProduct", "Bundle", "InGameProduct");
