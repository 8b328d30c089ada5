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
    engine::Date startDate = engine::Date::FromTicks(engine::Date::kUnixEpochTicks, engine::DateKind::Utc);
    engine::Date endDate = engine::Date::FromTicks(engine::Date::kUnixEpochTicks, engine::DateKind::Utc);
    std::vector<std::string> spriteNames;
    // The loaded pictures as sprite names, in the order of spriteNames; filled at run time.
    std::vector<std::string> spriteList;
    std::string payload;  // a JSON object whose meaning depends on the type

    CampaignData() = default;
    CampaignData(std::string id, std::string type, bool isActive, engine::Date startDate, engine::Date endDate,
                 std::vector<std::string> spriteNames, std::vector<std::string> spriteList, std::string payload)
        : id(std::move(id)),
          type(std::move(type)),
          isActive(isActive),
          startDate(startDate),
          endDate(endDate),
          spriteNames(std::move(spriteNames)),
          spriteList(std::move(spriteList)),
          payload(std::move(payload)) {}
    CampaignData(const CampaignData&) = default;
    CampaignData& operator=(const CampaignData&) = default;
    virtual ~CampaignData() = default;

    // Switched on and strictly inside its window; callers pass the device's local time.
    bool IsActive(engine::Date currentDate) const {
        return isActive && startDate < currentDate && currentDate < endDate;
    }
    virtual std::string ToString() const;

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

    ProductCampaignData() : moneyValue(std::vector<data::CurrencyReward>{}) {}
    // The campaign fields only; the remote section fills the product fields from the payload.
    explicit ProductCampaignData(const CampaignData& campaign) : CampaignData(campaign) {}
    ProductCampaignData(const CampaignData& campaign, std::string productID, std::string headerKey,
                        std::string messageKey, float discountRatio, data::MoneyValue moneyValue,
                        float amountIncreaseRatio, float validFor, CampaignUIMenu layout)
        : CampaignData(campaign),
          CampaignUIMenuType(layout),
          productID(std::move(productID)),
          headerKey(std::move(headerKey)),
          messageKey(std::move(messageKey)),
          discountRatio(discountRatio),
          amountIncreaseRatio(amountIncreaseRatio),
          validForHours(validFor),
          moneyValue(std::move(moneyValue)) {}
    // The campaign fields and the product fields; the layout stays the first one.
    ProductCampaignData(const ProductCampaignData& other) : CampaignData(other) { CopyProductCampaignValues(other); }
    ProductCampaignData& operator=(const ProductCampaignData&) = default;

    // The product fields of another, with a copy of its bundle; the campaign fields and the
    // layout stay.
    void CopyProductCampaignValues(const ProductCampaignData& other) {
        productID = other.productID;
        headerKey = other.headerKey;
        messageKey = other.messageKey;
        discountRatio = other.discountRatio;
        amountIncreaseRatio = other.amountIncreaseRatio;
        validForHours = other.validForHours;
        moneyValue = other.moneyValue;
    }
    std::string ToString() const override;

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
