/*
 * Turns the texts of one configuration section into typed settings. SetConfigValues looks up the
 * text for each setting and hands the JSON ones to the Convert methods, which parse through
 * JsonRecords inside Guarded, so malformed text is logged and leaves that field none while the
 * others are still read. Campaigns take a further pass, in which ConvertCampaign decides by type
 * whether an entry stays plain or is filled from its payload, the product catalogue or the map
 * requirements. Those two must be available before a section with campaigns that need them is
 * parsed, or its whole campaign list is none.
 */
#include "GeneralConfig.h"

#include "JsonRecords.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/maps/MapRequirementsInfo.h"
#include "engine/core/Log.h"

namespace data {

namespace {

// Runs one parsing step; what it throws is logged after the step's own words and gives none.
template <class Parse>
auto Guarded(std::string_view failure, Parse parse) -> decltype(parse()) {
    // The nullopt below has to convert to what parse returns, so parse must return an optional. A
    // none that parse returns itself, as for a JSON null, passes through without a log line.
    try {
        return parse();
    } catch (const std::exception& error) {
        engine::Log::Info("{}{}", failure, error.what());
        return std::nullopt;
    }
}

using commerce::CampaignData;
using commerce::CampaignUIMenu;
using commerce::ProductCampaignData;

// The reward bundle of a product campaign's payload.
struct MoneyValueRecord {
    std::vector<CurrencyReward> rewards;

    static void Describe(engine::Fields<MoneyValueRecord>& fields) { fields("rewards", &MoneyValueRecord::rewards); }
};

// Covers just the path moneyValue.rewards of a payload. JsonRecords ignores members a record
// lacks, so the same payload can be read once as this and once as ProductCampaignData.
struct PayloadRewards {
    MoneyValueRecord moneyValue;

    static void Describe(engine::Fields<PayloadRewards>& fields) { fields("moneyValue", &PayloadRewards::moneyValue); }
};

// A product campaign made from a campaign and its payload.
std::shared_ptr<ProductCampaignData> ProductCampaign(const CampaignData& campaign, CampaignUIMenu layout) {
    // Starts as a copy of the campaign's own fields; the payload then supplies the product fields
    // below. A product field the payload leaves out takes the value of a new record, since it is
    // copied from the parsed record regardless.
    auto product = std::make_shared<ProductCampaignData>(campaign);
    const auto payload = JsonRecords::Parse<ProductCampaignData>(campaign.payload);
    const auto rewards = JsonRecords::Parse<PayloadRewards>(campaign.payload);
    // Parse gives none for a payload that is the JSON text null. A malformed or empty payload has
    // already thrown JsonError from the parser by this point.
    if (!payload || !rewards) throw JsonRecords::JsonError(fmt::format("the campaign {} has no payload", campaign.id));
    product->productID = payload->productID;
    product->headerKey = payload->headerKey;
    product->messageKey = payload->messageKey;
    product->discountRatio = payload->discountRatio;
    product->amountIncreaseRatio = payload->amountIncreaseRatio;
    product->validForHours = payload->validForHours;
    product->moneyValue = MoneyValue(rewards->moneyValue.rewards);
    product->CampaignUIMenuType = layout;
    return product;
}

// A map sold in the game costs what the map's requirements say.
MoneyValue MapPrice(const std::string& productID) {
    const MapRequirementsInfo* requirements = MapRequirementsInfo::Instance();
    // This throw reaches the Guarded call in ConvertCampaigns, so one map campaign without
    // requirements costs the whole list.
    if (!requirements) throw std::runtime_error("there are no map requirements to price " + productID);
    return MoneyValue({CurrencyReward(MoneyType::Coin, requirements->GetCoinByMapID(productID), false, false),
                       CurrencyReward(MoneyType::Diamond, requirements->GetDiamondByMapID(productID), false, false)});
}

// A discount sells a catalogue product as it stands, with its own rewards and its picture last.
std::shared_ptr<ProductCampaignData> DiscountCampaign(const CampaignData& campaign) {
    // The layout passed here is provisional and is chosen again below, once the catalogue product
    // is known. The payload still has to parse, because it names the product to look up.
    auto product = ProductCampaign(campaign, CampaignUIMenu::OneProduct);
    const auto* list = commerce::QuorvexPurchaser::ProductList();
    const auto* catalogued = list ? list->GetProduct(product->productID) : nullptr;
    if (!catalogued) throw JsonRecords::JsonError(fmt::format("no product {} to discount", product->productID));
    // The catalogue's rewards and a zero ratio replace what the payload said; the texts and
    // validForHours taken from the payload stay.
    product->moneyValue = catalogued->ProductMoneyVal;
    product->discountRatio = 0;
    // A product with no reward list counts as 0 rewards. Two or more make a bundle, while 0 or 1
    // keep the single product layout.
    const size_t rewards = catalogued->ProductMoneyVal.rewards ? catalogued->ProductMoneyVal.rewards->size() : 0;
    product->CampaignUIMenuType = rewards > 1 ? CampaignUIMenu::Bundle : CampaignUIMenu::OneProduct;
    product->spriteList.push_back(catalogued->ProductSprite.value);
    return product;
}

// The types are matched exactly, letter case included. An unknown type is no error: the campaign
// is kept as a plain CampaignData copy.
std::shared_ptr<CampaignData> ConvertCampaign(const CampaignData& campaign) {
    if (campaign.type == "inAppCampaign") return ProductCampaign(campaign, CampaignUIMenu::Campaign);
    if (campaign.type == "inAppDiscount") return DiscountCampaign(campaign);
    if (campaign.type == "inGameCampaign") {
        auto product = ProductCampaign(campaign, CampaignUIMenu::InGameProduct);
        // The product id doubles as the map id here, so an id containing "Map" anywhere has its
        // payload rewards replaced by the map's price. Other in-game products keep the rewards
        // from their payload.
        if (product->productID.find("Map") != std::string::npos) product->moneyValue = MapPrice(product->productID);
        return product;
    }
    return std::make_shared<CampaignData>(campaign);
}

// An absent switch counts as on, unlike the master switch in the base. A present one is on only
// for "true", so "1" or "yes" turns the feature off.
bool SwitchOf(const std::string* text) {
    return text ? BaseConfig::ConvertBool(*text) : true;
}

}  // namespace

void GeneralConfig::SetConfigValues(const std::string& configKey, const ConfigValues& campaignDic,
                                    const std::vector<std::string>* additionalParams) {
    // The base step sets Enabled but does not gate what follows: the fields below are parsed even
    // when the section is off.
    BaseConfig::SetConfigValues(configKey, campaignDic, additionalParams);
    const auto text = [&](std::string_view keyFormat) { return ValueOf(campaignDic, keyFormat, configKey); };
    const std::string* adConfig = text(kAdConfigKey);
    AdConfig = adConfig ? ConvertAdConfiguration(*adConfig) : std::nullopt;
    const std::string* experiments = text(kABTestKey);
    ABExperiments = experiments ? ConvertExperiments(*experiments) : std::nullopt;
    // Has to come after the list is parsed, because it edits those experiments in place. The list
    // itself survives a payload that fails.
    if (ABExperiments) ConvertExperimentsPayload(*ABExperiments);
    const std::string* campaigns = text(kCampaignKey);
    Campaigns = campaigns ? ConvertCampaigns(*campaigns) : std::nullopt;
    const std::string* levelInfos = text(kLevelInfosKey);
    LevelInfoListModifiers = levelInfos ? ConvertLevelInfoListModifiers(*levelInfos) : std::nullopt;
    const std::string* mapEconomy = text(kMapEconomyKey);
    MapEconomyModifiers = mapEconomy ? ConvertMapEconomyModifiers(*mapEconomy) : std::nullopt;
    DailyBonusPushEnabled = SwitchOf(text(kDailyBonusPushKey));
    MenuTutorialEnabled = SwitchOf(text(kMenuTutorialKey));
    FriendsInviteEnabled = SwitchOf(text(kFriendsInviteKey));
    const std::string* reload = text(kEnergyReloadTimeKey);
    const int minutes = reload ? ConvertInt(*reload) : 0;
    // ConvertInt gives 0 for text that is no number, so one test covers missing, malformed, zero
    // and negative values: "45" gives 45, while "0", "-5" and "soon" all give 30.
    EnergyReloadTime = minutes >= 1 ? minutes : kDefaultEnergyReloadTime;
}

std::optional<commerce::AdConfiguration> GeneralConfig::ConvertAdConfiguration(const std::string& adConfigData) {
    return Guarded("GeneralConfig: ConvertAdConfiguration failed with reason: ",
                   [&] { return JsonRecords::Parse<commerce::AdConfiguration>(adConfigData); });
}

std::optional<std::vector<commerce::ABTestData>> GeneralConfig::ConvertExperiments(const std::string& experimentsData) {
    return Guarded("GeneralConfig: ConvertExperiments failed with reason: ",
                   [&] { return JsonRecords::ParseList<commerce::ABTestData>(experimentsData); });
}

std::optional<std::vector<std::shared_ptr<CampaignData>>> GeneralConfig::ConvertCampaigns(
    const std::string& campaignsData) {
    return Guarded("GeneralConfig: ConvertCampaigns failed with reason: ",
                   [&]() -> std::optional<std::vector<std::shared_ptr<CampaignData>>> {
                       // A JSON null gives none here, whereas an empty array gives a present but
                       // empty list.
                       auto list = JsonRecords::ParseList<CampaignData>(campaignsData);
                       if (!list) return std::nullopt;
                       std::vector<std::shared_ptr<CampaignData>> campaigns;
                       // An exception from any element leaves the lambda before the local vector
                       // is returned, so a partly converted list never reaches the caller.
                       for (const CampaignData& campaign : *list) campaigns.push_back(ConvertCampaign(campaign));
                       return campaigns;
                   });
}

std::optional<std::vector<LevelInfoListModifier>> GeneralConfig::ConvertLevelInfoListModifiers(
    const std::string& levelInfoData) {
    return Guarded("GeneralConfig: ConvertLevelInfoListModifiers failed with reason: ",
                   [&] { return JsonRecords::ParseList<LevelInfoListModifier>(levelInfoData); });
}

std::optional<std::vector<MapEconomyModifier>> GeneralConfig::ConvertMapEconomyModifiers(
    const std::string& mapEconomyData) {
    return Guarded("GeneralConfig: ConvertMapEconomyModifiers failed with reason: ",
                   [&] { return JsonRecords::ParseList<MapEconomyModifier>(mapEconomyData); });
}

void GeneralConfig::ConvertExperimentsPayload(std::vector<commerce::ABTestData>& experiments) {
    for (commerce::ABTestData& experiment : experiments) {
        std::optional<commerce::ABTestPayload> payload;
        try {
            // An empty payload says nothing, as a null one does.
            if (!experiment.payload.empty()) payload = JsonRecords::Parse<commerce::ABTestPayload>(experiment.payload);
        } catch (const std::exception& error) {
            engine::Log::Info("GeneralConfig: ConvertExperimentsPayload failed with reason: {}", error.what());
            // Experiments before this one keep what they took from their payloads; this one and
            // those after it stay untouched.
            return;
        }
        // Reached for an empty or null payload: the experiment keeps its own isActive and index,
        // and the loop goes on.
        if (!payload) continue;
        experiment.structuredPayload = *payload;
        experiment.isActive = payload->isActive;
        experiment.index = payload->index;
    }
}

}  // namespace data
