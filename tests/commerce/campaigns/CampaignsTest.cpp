// Campaigns from the remote "general" section and the starter pack, as the shipped main menu
// registers and shows them: the registry's rules, the offer popup's paging, drawing and buying,
// and who is offered the starter pack.

#include "commerce/campaigns/CampaignManager.h"

#include <fmt/format.h>

#include <filesystem>

#include "../../engine/storage/TempFolder.h"
#include "../purchases/StoreFixture.h"
#include "commerce/campaigns/CampaignMenu.h"
#include "commerce/campaigns/CampaignUISetter.h"
#include "commerce/campaigns/StarterPackSpecialOffer.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/render/Pictures.h"
#include "engine/render/Textures.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Image.h"
#include "local/LocalFileStorage.h"
#include "services/FileStorageService.h"

namespace commerce {
namespace {

using data::MoneyType;
using data::SaveManager;

// Ends with a slash so that a layout's name and a path inside it can be appended directly.
constexpr const char* kLayouts = "CampaignMenu/Window/Layouts/";
// The fixed present for the whole fixture. Campaign dates are plain text chosen around it, so
// changing it means changing them too.
constexpr const char* kNow = "2027-03-01T09:00:00";

// One remote campaign of the list, open from a day before now to a week after unless told.
std::string Campaign(const std::string& id, const std::string& type, const std::string& product, float ratio,
                     const std::string& pictures = "", const std::string& start = "2027-02-28T09:00:00",
                     const std::string& end = "2027-03-08T09:00:00") {
    // Doubled braces are fmt's escape for literal ones. Pictures are inserted as they are, so a
    // caller passes quoted names separated by commas, or nothing for an empty list. The payload
    // grants ten diamonds whatever the product is called, which is why the amounts expected below
    // start from 10 even for coin products.
    return fmt::format(
        R"({{"id": "{}", "type": "{}", "isActive": true, "startDate": "{}", "endDate": "{}", "spriteNames": [{}],
            "payload": {{"productID": "{}", "headerKey": "Campaign/SpringFeastTitle", "messageKey": "Campaign/SpringFeastMessage",
            "discountRatio": 0, "amountIncreaseRatio": {}, "validForHours": 24,
            "moneyValue": {{"rewards": [{{"type": "Diamond", "amount": 10}}]}}}}}})",
        id, type, start, end, pictures, product, ratio);
}

// Adds a frozen clock and a remote campaign list to the store fixture. Tests adjust the player
// first and then call Remote, which does the registering.
class CampaignsTest : public testing::StoreTest {
protected:
    // The clock is set ahead of the base SetUp so that what is built there already sees the fixed
    // date. Level 3 is past the first level, where no popup is shown, and zero diamonds make the
    // later balance equal to the amount bought.
    void SetUp() override {
        engine::Clock::SetVirtual(*engine::Date::ParseIso(kNow));
        StoreTest::SetUp();
        SaveManager::SetExperienceLevel(3);
        SaveManager::SetMoneyCount(MoneyType::Diamond, 0);
    }
    // The virtual clock is released last, so the store is still taken down on the fixed date.
    void TearDown() override {
        StoreTest::TearDown();
        engine::Clock::UseReal();
    }
    // The remote section with these campaigns, as the first scene wakes it, then a scene load's notice.
    void Remote(const std::vector<std::string>& campaigns, bool enabled = true) {
        // The list starts as "[" with size 1, so a comma is put before a campaign only once
        // something has been added.
        std::string list = "[";
        for (const auto& campaign : campaigns) list += (list.size() > 1 ? "," : "") + campaign;
        data::BaseConfig::ConfigValues values;
        values["general_enabled"] = enabled ? "true" : "false";
        values["general_campaign_data"] = list + "]";
        // Order matters: the purchases wake first, then the prefab is created and given two
        // frames, and only then is the "general" section looked up and filled, because the pointer
        // returned is used at once.
        WakePurchases();
        engine::SceneFiles::Instantiate(engine::SceneFiles::RequireTemplate("Prefabs/Services/RemoteConfiguration"),
                                        Root());
        Frame(2);
        data::RemoteConfigContainer::GetConfig<data::GeneralConfig>("general")->SetConfigValues("general", values,
                                                                                                nullptr);
        // Raised by hand, as no scene is really loaded here. It comes after the values are set so
        // that the listeners find the campaigns.
        engine::Scenes::OnLoaded.Raise(*engine::Scenes::Active());
        Frame(2);
    }
    // Returns the text of a label in a layout. Its name hides the inherited Shown, which tells
    // whether an object is visible, so tests have to write ScreensTest::Shown for that one.
    static std::string Shown(const std::string& layout, const std::string& path) {
        return TextOf(std::string(kLayouts) + layout + "/" + path);
    }
    // Dereferences the lookup directly, so it is for tests where the popup's object and component
    // exist.
    static CampaignMenu& Popup() { return *Menu("CampaignMenu").Get<CampaignMenu>(); }
    static bool PopupShown() { return ScreensTest::Shown("CampaignMenu"); }
    static int Index() { return data::CommonVariables::Instance->CurrentCampaignIndex; }
};

// Five campaigns go in and two stay. "early" and "twin" share a product, and the one further down
// the list wins. "later" opens an hour after the fixed time, and "ended" closed a month before it.
TEST_F(CampaignsTest, TheRegistryKeepsWhatRunsNowTheLaterOfTwinsAndPlainCampaignsApart) {
    Remote({Campaign("early", "inAppCampaign", "coins_small", 0.1f),
            Campaign("twin", "inAppCampaign", "coins_small", 0.5f),
            Campaign("later", "inAppCampaign", "coins_large", 0, "", "2027-03-01T10:00:00"),
            Campaign("ended", "inAppCampaign", "diamonds_large", 0, "", "2027-01-01T00:00:00", "2027-02-01T00:00:00"),
            Campaign("decoration", "decoration", "", 0, R"("bunting")")});
    // The two are "twin" and "decoration".
    ASSERT_EQ(CampaignManager::Offers.size(), 2u);
    EXPECT_EQ(CampaignManager::GetProductCampaign("coins_small")->id, "twin");
    EXPECT_EQ(CampaignManager::GetProductCampaign("coins_large"), nullptr);
    // A campaign without a product is found by its id but not by a product lookup.
    EXPECT_EQ(CampaignManager::GetProductCampaign("decoration"), nullptr);
    ASSERT_NE(CampaignManager::GetCampaign("decoration"), nullptr);
    EXPECT_TRUE(CampaignManager::GetCampaign("decoration")->isActive);
    // The remote name "bunting" is stored with the campaigns/ folder in front of it.
    EXPECT_EQ(CampaignManager::GetCampaign("decoration")->spriteList, std::vector<std::string>{"campaigns/bunting"});
}

// Covers the picture list of a registered campaign, what a repeated scene load does to it, and
// which names are accepted at all.
TEST_F(CampaignsTest, PicturesKeepOneSlotEachAndNamesThatAreNoPlainFileKeepTheCampaignOff) {
    Remote({Campaign("pictures", "inAppCampaign", "coins_small", 0, R"("spring-feast", "weekend-coins")"),
            Campaign("unsafe", "inAppCampaign", "coins_large", 0, R"("../../prefs")")});
    const auto pictures = CampaignManager::GetProductCampaign("coins_small");
    const std::vector<std::string> expected = {"campaigns/spring-feast", "campaigns/weekend-coins"};
    EXPECT_EQ(pictures->spriteList, expected);
    // A second load notice runs over campaigns that already have their pictures. The list must
    // stay at two names and not grow to four.
    engine::Scenes::OnLoaded.Raise(*engine::Scenes::Active());
    Frame();
    EXPECT_EQ(CampaignManager::GetProductCampaign("coins_small")->spriteList, expected) << "a second load adds none";
    // The campaign can still be looked up by product, but it is switched off because of its
    // picture's name.
    EXPECT_FALSE(CampaignManager::GetProductCampaign("coins_large")->isActive);
    // Letters, digits, hyphen and underscore pass. A slash, a dot or an empty name does not, so
    // even "x.png" fails: the name is given without its extension.
    for (const auto& [name, plain] :
         {std::pair{"spring-feast", true}, std::pair{"a_b-1", true}, std::pair{"../x", false}, std::pair{"x/y", false},
          std::pair{"", false}, std::pair{"x.png", false}})
        EXPECT_EQ(CampaignManager::IsPlainPictureName(name), plain) << name;
}

// Runs a real picture and a false one through the local file storage, from cloud folder to data
// folder to popup.
TEST_F(CampaignsTest, DownloadedPicturesAreDrawnAndBytesThatAreNoPictureKeepTheCampaignOff) {
    const testing_support::TempFolder folder("campaign-pictures");
    // The data folder is a setting of the whole application, so the old value is kept here and put
    // back at the end.
    const std::string dataFolder = engine::App::DataFolder();
    std::filesystem::create_directories(folder.Path() / "data");
    engine::App::SetDataFolder(folder / "data");
    services::FileStorageService::Set(std::make_unique<local::LocalFileStorage>(folder / "cloud"));
    // Two pixels of four bytes each, red, green, blue and alpha, matching the size of 2 by 1
    // below.
    const std::vector<uint8_t> orange = {240, 140, 30, 255, 240, 140, 30, 255};
    const engine::TextureId source = engine::Textures::Create({2, 1}, orange);
    std::filesystem::create_directories(folder.Path() / "cloud/storage/Images");
    ASSERT_TRUE(engine::Pictures::SavePng(source, folder / "cloud/storage/Images/picnic.png"));
    // The file exists and has the right extension, so fetching it succeeds and only decoding can
    // tell that it is no picture.
    folder.Write("cloud/storage/Images/broken.png", "<html>not found</html>");

    Remote({Campaign("picnic", "inAppCampaign", "diamonds_small", 0.25f, R"("picnic")"),
            Campaign("broken", "inAppCampaign", "coins_large", 0, R"("broken")")});
    // Extra frames on top of those in Remote, for the downloads to arrive.
    Frame(5);
    const auto picnic = CampaignManager::GetProductCampaign("diamonds_small");
    ASSERT_TRUE(picnic->isActive);
    ASSERT_EQ(picnic->spriteList.size(), 1u);
    const std::string picture = picnic->spriteList[0];
    // A downloaded picture gets a name made by Pictures instead of a campaigns/ path, and the
    // texture is reached through that name.
    EXPECT_TRUE(engine::Pictures::IsPictureName(picture));
    // PNG is lossless, so the pixels must match the source byte for byte.
    EXPECT_EQ(engine::Textures::Pixels(engine::Pictures::Texture(picture)), orange);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data/picnic.png")) << "kept for the next start";
    EXPECT_FALSE(CampaignManager::GetProductCampaign("coins_large")->isActive);
    // The failed picture keeps its place as an empty string, so the list still has one slot per
    // remote name.
    EXPECT_EQ(CampaignManager::GetProductCampaign("coins_large")->spriteList, std::vector<std::string>{""});

    Popup().ShowCampaign();
    Frame();
    EXPECT_EQ(Menu(std::string(kLayouts) + "Campaign/PictureFrame/Picture").Get<engine::Image>()->sprite.value,
              picture);

    // The storage and the pictures are static and refer to this test's folder and textures, so
    // they are dropped before the folder is deleted at the end of the scope.
    services::FileStorageService::Set(nullptr);
    engine::Pictures::Clear();
    engine::App::SetDataFolder(dataFolder);
}

// Takes one texture through save, load and delete, then tries a name that leads out of the folder.
TEST_F(CampaignsTest, SavedImagesGoToTheDataFolderUnderPlainNamesOnly) {
    const testing_support::TempFolder folder("campaign-pictures");
    const std::string dataFolder = engine::App::DataFolder();
    engine::App::SetDataFolder(folder.Path().string());
    const engine::TextureId texture = engine::Textures::Create({4, 3});
    ASSERT_TRUE(CampaignManager::SaveImage(texture, "saved"));
    // Loading takes a full path with extension, whereas saving and deleting take the bare name and
    // find the data folder themselves.
    const std::string loaded = CampaignManager::LoadImage(folder / "saved.png");
    EXPECT_EQ(engine::Textures::Size(engine::Pictures::Texture(loaded)), glm::ivec2(4, 3));
    EXPECT_FALSE(CampaignManager::SaveImage(texture, "../saved"));
    // "../saved" would have ended up in the parent folder, so that is where the absence is
    // checked.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "saved.png"));
    CampaignManager::DeleteImage("saved");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "saved.png"));
    // A missing file gives an empty name, not an error.
    EXPECT_EQ(CampaignManager::LoadImage(folder / "saved.png"), "");
    engine::Pictures::Clear();
    engine::App::SetDataFolder(dataFolder);
}

// Calls the conversion directly, without the registry. The purchases are woken first because a
// discount takes its rewards and pictures from the catalogue.
TEST_F(CampaignsTest, ADiscountSellsTheCatalogueProductAsItStandsAndAnUnknownOneRejectsTheList) {
    WakePurchases();
    const auto list = data::GeneralConfig::ConvertCampaigns("[" + Campaign("a", "inAppDiscount", "pack_chef", 0) + "," +
                                                            Campaign("b", "inAppDiscount", "coins_small", 0) + "]");
    ASSERT_TRUE(list.has_value());
    // The list holds base pointers and owns the campaigns, so these raw pointers are good only
    // while the list lives.
    const auto* bundle = dynamic_cast<const ProductCampaignData*>((*list)[0].get());
    const auto* single = dynamic_cast<const ProductCampaignData*>((*list)[1].get());
    // The layout follows the catalogue product: pack_chef, with three rewards, gets the bundle
    // layout and coins_small the one for a single product.
    EXPECT_EQ(bundle->CampaignUIMenuType, CampaignUIMenu::Bundle);
    EXPECT_EQ(single->CampaignUIMenuType, CampaignUIMenu::OneProduct);
    // The payload written by the helper has a single reward, so a count of three can only come
    // from the catalogue.
    EXPECT_EQ(bundle->moneyValue.rewards->size(), 3u) << "the catalogue's rewards, not the payload's";
    EXPECT_EQ(bundle->spriteList, std::vector<std::string>{"currency/pack-basket"});
    // One unknown product yields no list at all, which differs from a list with that campaign left
    // out.
    EXPECT_FALSE(
        data::GeneralConfig::ConvertCampaigns("[" + Campaign("c", "inAppDiscount", "no_such_product", 0) + "]"));
}

// The same campaign is registered in an earlier test, so the switch alone accounts for the empty
// registry.
TEST_F(CampaignsTest, WithTheMasterSwitchOffNothingIsRegistered) {
    Remote({Campaign("twin", "inAppCampaign", "coins_small", 0.5f)}, false);
    EXPECT_TRUE(CampaignManager::Offers.empty());
}

// Follows one offer from the popup through the store dialog to the balance. The ratio 0.25 turns
// 10 diamonds into 12.5, which is shown and granted as 13.
TEST_F(CampaignsTest, ThePopupOpensOnceWithTheOfferDrawnAndBuysWhatItShows) {
    Remote({Campaign("spring", "inAppCampaign", "diamonds_small", 0.25f)});
    Seconds(1);
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(Shown("Campaign", "CampaignImageHolder/PriceInfoAreaForCampaign/PriceInfo/AmountText"), "13");
    // The old amount is the one before the increase, shown beside the raised one.
    EXPECT_EQ(Shown("Campaign", "CampaignImageHolder/PriceInfoAreaForCampaign/PriceInfo/OldPriceInfo/OldAmount"), "10");
    EXPECT_EQ(Shown("Campaign", "PercentageExtra/Text"), "25% EXTRA");
    EXPECT_EQ(Shown("Campaign", "BuyButton/RealPriceText"), "0.99USD");
    Press(std::string(kLayouts) + "Campaign/BuyButton");
    // The source of the purchase is already recorded at the press, before the store's dialog is
    // answered.
    EXPECT_EQ(data::CommonVariables::Instance->InitiatedPurchaseFrom, "CampaignMenu");
    Frame(2);
    AnswerDialog("Buy");
    // The balance began at 0, so it equals the grant and must match the amount the popup
    // displayed.
    EXPECT_EQ(SaveManager::GetMoneyCount(MoneyType::Diamond), 13);
    // The campaign's ratio stays with the product for the run: the shop's tile sells 13 too.
    EXPECT_EQ(QuorvexPurchaser::GetNewProductMoneyVal("diamonds_small").rewards->front().amount, 13);
}

// The level is lowered before Remote, as that is when the offers are registered and the menu
// reacts to them.
TEST_F(CampaignsTest, AtTheFirstExperienceLevelThereIsNoPopupAndNoButton) {
    SaveManager::SetExperienceLevel(1);
    Remote({Campaign("spring", "inAppCampaign", "diamonds_small", 0.25f)});
    Seconds(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(ScreensTest::Shown("TopMenuMainMenu/CampaignButton"));
}

// Three offers with ratios 0.25, 0 and 0.5 sit at indexes 0, 1 and 2, so the drawn amounts tell
// which one is on show.
TEST_F(CampaignsTest, ArrowsWrapAndAClosedPopupReopensOnTheNextOfferDrawn) {
    Remote({Campaign("a", "inAppCampaign", "coins_small", 0.25f), Campaign("b", "inAppCampaign", "coins_medium", 0),
            Campaign("c", "inAppCampaign", "coins_large", 0.5f)});
    Seconds(1);
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(ScreensTest::Shown("CampaignMenu/Window/ArrowButtons"));
    // Going back from index 0 wraps to the last offer, 2, and the next step forward wraps to 0
    // again.
    Popup().OnPrevButtonClick();
    EXPECT_EQ(Index(), 2);
    Popup().OnNextButtonClick();
    EXPECT_EQ(Index(), 0);
    // Now at index 1, whose ratio is 0.
    Popup().OnNextButtonClick();
    // Paging to an offer that adds nothing hides the badge and the old amount.
    EXPECT_FALSE(ScreensTest::Shown(std::string(kLayouts) + "Campaign/PercentageExtra"));
    EXPECT_FALSE(ScreensTest::Shown(std::string(kLayouts) +
                                    "Campaign/CampaignImageHolder/PriceInfoAreaForCampaign/PriceInfo/OldPriceInfo"));
    Press("CampaignMenu/Window/Close");
    Seconds(1);
    // Closing moves on from 1 to 2, so the next opening starts with a different offer.
    EXPECT_EQ(Index(), 2);
    Press("TopMenuMainMenu/CampaignButton");
    Seconds(1);
    ASSERT_TRUE(PopupShown());
    // The third offer: its 10 diamonds half as much again.
    EXPECT_EQ(Shown("Campaign", "CampaignImageHolder/PriceInfoAreaForCampaign/PriceInfo/AmountText"), "15");
    Press(std::string(kLayouts) + "Campaign/BuyButton");
    Frame(2);
    // The purchase started is the third offer's product, so the button follows the index and not
    // the first offer.
    EXPECT_EQ(started, std::vector<std::string>{"coins_large"});
}

// The price before the discount is worked back from the present price: 4.99 divided by 1 - 0.5 is
// 9.98, and 1.99 divided by 0.7 is about 2.84. The expected 9.99 and 2.99 show that the result is
// also brought to an ending of .99.
TEST_F(CampaignsTest, TheOldStorePriceComesFromTheDiscountAndGoesAtTheWholePrice) {
    struct Case {
        double price;
        float ratio;
        std::optional<std::string> old;
    };
    // A ratio of 1 would divide by zero and 1.5 would give a negative price, so both have no old
    // price.
    for (const Case& c : {Case{4.99, 0.5f, "9.99"}, Case{1.99, 0.3f, "2.99"}, Case{2.49, 0.5f, "4.99"},
                          Case{2.49, 1.0f, std::nullopt}, Case{2.49, 1.5f, std::nullopt}}) {
        const auto old = CampaignUISetter::OldPrice(c.price, c.ratio);
        // Both sides are compared as formatted text, which avoids testing doubles for exact
        // equality.
        EXPECT_EQ(old ? std::optional(CampaignUISetter::N2(*old)) : std::nullopt, c.old) << c.price << " " << c.ratio;
    }
    // Two decimals are kept even when the last is zero, and thousands are separated by a comma.
    EXPECT_EQ(CampaignUISetter::N2(12345.5), "12,345.50");
}

// The rounds sit on both edges of the range, 3 and 4, then 9 and 10. The last has a fitting 5
// levels but a purchase already made.
TEST_F(CampaignsTest, TheStarterPackIsForPlayersOfFourToNineLevelsWhoHaveBoughtNothing) {
    for (const auto& [levels, purchaser, offered] :
         {std::tuple{3, false, false}, std::tuple{4, false, true}, std::tuple{9, false, true},
          std::tuple{10, false, false}, std::tuple{5, true, false}}) {
        SCOPED_TRACE(fmt::format("{} levels, purchaser {}", levels, purchaser));
        auto& progress = common->CommonProgressInfo();
        progress->CompletedLevelCounts[0] = levels;
        progress->isPurchaser = purchaser;
        // The registry is static, so a pack offered in one round would still be found in the next
        // unless it is emptied.
        CampaignManager::Offers.clear();
        StarterPackSpecialOffer::instance->ShowStarter();
        const auto pack = CampaignManager::GetProductCampaign("starter_fridge");
        ASSERT_EQ(pack != nullptr, offered);
        // Rounds without an offer end here, since the checks below need the pack.
        if (!pack) continue;
        EXPECT_EQ(pack->CampaignUIMenuType, CampaignUIMenu::StarterPack);
        EXPECT_FLOAT_EQ(pack->discountRatio, 0.5f);
        EXPECT_TRUE(pack->IsActive(engine::Clock::Now()));
        // The end is counted from the pack's own start date, eight days on.
        EXPECT_EQ(pack->endDate, pack->startDate.AddDays(8));
    }
}

}  // namespace
}  // namespace commerce
