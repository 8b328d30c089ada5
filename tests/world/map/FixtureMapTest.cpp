// A restaurant that does not ship with the game, as a player meets it: packed into its three
// bundles and put in the cloud folder, reached by stars, bought, downloaded with progress (once
// broken off halfway and then repeated) and played.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "../../engine/storage/AssetsWithoutMap.h"
#include "../../engine/storage/TempFolder.h"
#include "bundle/BundlePacker.h"
#include "driver/Driver.h"
#include "driver/Script.h"

using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(GRILLMONT_SOURCE_DIR) / "assets";
const char* const kBundles[] = {"map02_canvas", "map02_data", "map02_prefabs"};

// Map 2 opens at 6 stars for 500 coins and 5 diamonds; the shipped table has it still being built.
constexpr char kOpening[] =
    R"([{"mapID": 2, "mapRequirements": {"mapID": 2, "mapIndex": 2, "RequiredStar": 6, "RequiredCoin": 500, )"
    R"("RequiredDiamond": 5, "XPMultiplier": 1.1, "isUnderConstruction": false}}])";
// The same change as an earlier start cached it, so that it holds from the first main menu on.
constexpr char kCachedOpening[] =
    "<ArrayOfMapEconomyModifier><MapEconomyModifier><mapID>2</mapID><mapRequirements><mapID>2</mapID>"
    "<mapIndex>2</mapIndex><RequiredStar>6</RequiredStar><RequiredCoin>500</RequiredCoin>"
    "<RequiredDiamond>5</RequiredDiamond><XPMultiplier>1.1</XPMultiplier><isUnderConstruction>false"
    "</isUnderConstruction></mapRequirements></MapEconomyModifier></ArrayOfMapEconomyModifier>";

constexpr char kScript[] = R"play(
set-pref FirstOpen bool true
set-pref Map01main_MapInfo string "<MapInfo><TotalStarCount>6</TotalStarCount></MapInfo>"
set-pref ActiveMapEconomyModifiers string "CACHED"
set-pref Coin int 2000
set-pref Diamond int 20
until TermsPopUp 5
tap Approve
until GuestButton 5
tap GuestButton
until Arrival 5
tap SkipButton

# Six stars reach the restaurant: it is celebrated once, and is for sale.
until UnlockAnimation 6
expect "UnlockAnimation/Title/Text" "A New Restaurant!"
expect-pref UnlockedAnimationPlayed_2 true
wait 0.6
tap UnlockAnimation
wait 1
expect-not UnlockAnimation
tap "Location2/Island/MapButton"
until BuyPopup 2
wait 0.6
expect "BuyButton/BuyText" "Open it"
expect "PriceInfoContainer/Coin/GamePriceText" "500"
tap BuyButton
wait 1
expect-not MapInfoPopup
expect-pref Map02_isMapPurchased true
expect-pref Coin 1500
expect-pref Diamond 15
expect "PlayButton/MapName/MapNameText" "The Blue Net"

# Bought, its kitchen is still to come. The connection breaks halfway through.
service storage fail
tap "Location2/Island/MapButton"
until BuyPopup 2
wait 0.6
expect "BuyButton/BuyText" "Download"
tap BuyButton
wait 1
tree "DownloadProgress/Bar/Percent"
expect MapInfoPopup

# Opened again, the window offers the download once more, and this time it arrives.
service storage normal
tap "BuyPopup/LevelWindow/Close"
wait 1
tap "Location2/Island/MapButton"
until BuyPopup 2
wait 0.6
tap BuyButton
wait 6
expect-not MapInfoPopup
expect "PlayButton/MapLevelNumber" "Level 1"

# Now the island opens the restaurant's level list, and the Play button starts its first level
# in the kitchen that came down.
tap "Location2/Island/MapButton"
until "MainMenu(LevelMenu)" 3
show MapsMenu
wait 1
tap PlayButton
until GameMenu 15
wait 3
expect GameMenu
)play";

// The fixture restaurant: the Morning Ferry's tables, dishes and kitchen under map 2's names. Its
// templates build on the shipped parts, as a downloaded restaurant's do.
void WriteFixtureMap(const fs::path& root) {
    const std::string sharedParts = "Prefabs/Map01/Parts/";
    const auto copy = [&](const fs::path& from, const fs::path& to) {
        std::ifstream in(from, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        text = std::regex_replace(text, std::regex(sharedParts), "@PARTS@");
        text = std::regex_replace(text, std::regex("Map01"), "Map02");
        text = std::regex_replace(text, std::regex("@PARTS@"), sharedParts);
        fs::create_directories(to.parent_path());
        std::ofstream(to, std::ios::binary) << text;
    };
    for (const char* folder : {"Data", "Prefabs"}) {
        const fs::path source = kAssets / folder / "Map01";
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path relative = fs::relative(entry.path(), source);
            if (entry.is_regular_file() && *relative.begin() != "Parts")
                copy(entry.path(), root / folder / "Map02" / relative);
        }
    }
    copy(kAssets / "GameCanvas/Map01.xml", root / "GameCanvas/Map02.xml");
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

TEST(FixtureMapTest, ReachedBoughtDownloadedAgainAfterABreakAndPlayed) {
    TempFolder folder("fixture-map");
    const fs::path cloud = folder.Path() / "cloud";
    const fs::path data = folder.Path() / "data";
    WriteFixtureMap(folder.Path() / "fixture");
    // The game as it was before map 2 shipped with it, started from that folder.
    const fs::path game = folder.Path() / "game";
    testing_support::LinkAssetsWithoutMap(game, "Map02");
    for (const char* shipped : {"Data/Map02", "Prefabs/Map02", "GameCanvas/Map02.xml"})
        ASSERT_FALSE(fs::exists(game / "assets" / shipped)) << "the fixture restaurant must not ship with the game";
    const fs::path workingFolder = fs::current_path();
    fs::current_path(game);
    struct BackHome {
        fs::path to;
        ~BackHome() { fs::current_path(to); }
    } backHome{workingFolder};
    tools::BundlePacker::PackMap((folder.Path() / "fixture").string(), 2, (cloud / "storage/ANDROID/1.3").string());
    folder.Write("cloud/remote-config.txt", std::string("general_map_economy = ") + kOpening + "\n");

    app::Options options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    options.seed = 7;
    options.dataDir = data.string();
    options.cloudDir = cloud.string();
    driver::Driver drive(options, {}, {});
    std::string printed;
    drive.SetOutput([&printed](const std::string& text) { printed += text; });
    const auto commands = driver::ParseScript(Replace(kScript, "CACHED", kCachedOpening), "fixture-map.play");
    ASSERT_EQ(drive.Run(commands), 0) << printed;

    // The broken download showed some progress and stopped short of the end.
    std::smatch percent;
    ASSERT_TRUE(std::regex_search(printed, percent, std::regex("\"([0-9]+)%\""))) << printed;
    EXPECT_GT(std::stoi(percent[1]), 0);
    EXPECT_LT(std::stoi(percent[1]), 100);
    // Each bundle arrived whole under its own name, and nothing half written is left beside it.
    const fs::path saved = data / "AssetBundles/1.3";
    for (const char* bundle : kBundles)
        EXPECT_EQ(TempFolder::ReadAll(saved / bundle), TempFolder::ReadAll(cloud / "storage/ANDROID/1.3" / bundle))
            << bundle;
    for (const auto& entry : fs::directory_iterator(saved))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

}  // namespace
