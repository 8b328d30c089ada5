/*
 * Checks how the logged-in account's picture is fetched, saved to a file and removed at log-out,
 * and which picture requests the local network answers. The accounts live in a temporary cloud
 * folder and the login in a temporary device folder, so nothing touches real data. Requests are
 * answered on a later frame, which is why the tests run frames before looking at the file. The log
 * is collected as well, since a missing picture shows up there and not in a return value.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../../engine/storage/TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "local/CloudBackend.h"
#include "local/DeviceAccounts.h"
#include "local/LocalAccounts.h"
#include "local/ScriptedOutcomes.h"
#include "online/login/QuorvexFacebook.h"
#include "services/ServiceAnswers.h"

using online::QuorvexFacebook;
using services::Network;
using testing_support::TempFolder;

namespace {

// A device logged in to the local social network of a fresh cloud folder, with the game's art for
// the accounts' pictures.
class ProfilePictureTest : public ::testing::Test {
protected:
    // The data folder is redirected before any picture is requested, so the picture file lands in
    // the temporary folder. What is global here, such as folders, log listener and network, has to
    // be put back in TearDown.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Sprites::Clear();
        engine::Assets::SetRoot(std::string(GRILLMONT_SOURCE_DIR) + "/assets");
        engine::App::SetDataFolder(data.Path().string());
        services::ServiceAnswers::Install();
        local::ScriptedOutcomes::Clear();
        engine::Log::SetListener(
            [this](engine::Log::Level, std::string_view line) { log += std::string(line) + "\n"; });
        auto made = std::make_unique<local::LocalNetwork>(Network::SocialNetwork, backend, device);
        // Kept before the move, because NetworkService owns the network from then on and the tests
        // still call it directly.
        network = made.get();
        services::NetworkService::Set(Network::SocialNetwork, std::move(made));
        ayla = *backend->AddAccount(Network::SocialNetwork, "Ayla 1", 2);
        bruno = *backend->AddAccount(Network::SocialNetwork, "Bruno 2", 3);
    }
    void TearDown() override {
        engine::App::SetDataFolder(previousDataFolder);
        engine::Assets::SetRoot(previousAssets);
        // The listener captures the fixture and must not outlive it.
        engine::Log::SetListener(nullptr);
        services::NetworkService::Set(Network::SocialNetwork, nullptr);
        local::ScriptedOutcomes::Clear();
        engine::Sprites::Clear();
        engine::Textures::Clear();
        engine::Engine::Reset();
    }
    // Writes the login straight into the device's accounts, without a sign-in request or a frame.
    // A second call with another account replaces the first.
    void LogIn(const services::NetworkAccount& account) {
        device->Set(services::ProviderOf(Network::SocialNetwork), account.id);
    }
    static void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0 / 60);
    }
    static std::filesystem::path File() { return QuorvexFacebook::PictureFile(); }
    // The picture file's width, or 0 when it is missing or no picture.
    static int FileWidth() {
        std::ifstream in(File(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        if (bytes.empty()) return 0;
        const engine::TextureId texture = engine::Textures::Decode(bytes, "userPic");
        return engine::Textures::Size(texture).x;
    }
    // Returns the picture, or none when the network refuses. The separate answered flag makes
    // silence a failure, since a refusal must also be an answer. The callback writes to locals, so
    // the answer has to arrive within the frames run here.
    std::optional<std::string> Ask(std::string_view path) {
        std::optional<std::string> answer;
        bool answered = false;
        network->PictureRequest(path, [&](std::optional<std::string> png) {
            answered = true;
            answer = std::move(png);
        });
        Frames();
        EXPECT_TRUE(answered) << path;
        return answer;
    }

    // The folders of whatever runs next are theirs again afterwards.
    const std::string previousDataFolder = engine::App::DataFolder();
    const std::string previousAssets = engine::Assets::Root();
    // Declared before backend and device, whose initialisers read these paths; members are built
    // in order of declaration and destroyed in reverse, so the folders also outlive both.
    TempFolder cloud{"cloud"}, data{"device"};
    std::shared_ptr<local::CloudBackend> backend = std::make_shared<local::CloudBackend>(cloud.Path().string());
    std::shared_ptr<local::DeviceAccounts> device = std::make_shared<local::DeviceAccounts>(data.Path().string());
    local::LocalNetwork* network = nullptr;
    services::NetworkAccount ayla, bruno;
    std::string log;
};

TEST_F(ProfilePictureTest, TheLoggedInCooksPictureIsSavedOnceAndGoesWithTheLogOut) {
    LogIn(ayla);
    QuorvexFacebook::GetAndSaveProfilePicture();
    EXPECT_FALSE(std::filesystem::exists(File()));  // the network answers on a later frame
    Frames();
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(FileWidth(), 256);
    // The write time is compared later to show that the file was not written again, even with
    // another account logged in.
    const auto saved = std::filesystem::last_write_time(File());

    // A file already there is kept: the picture is fetched only the first time.
    LogIn(bruno);
    QuorvexFacebook::GetAndSaveProfilePicture();
    Frames();
    EXPECT_EQ(std::filesystem::last_write_time(File()), saved);

    QuorvexFacebook::SignOut();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(log.find(QuorvexFacebook::kPictureMissing), std::string::npos) << log;
    // Logging out again, with no file, only logs out.
    QuorvexFacebook::SignOut();
    EXPECT_EQ(log.find(QuorvexFacebook::kPictureMissing), std::string::npos) << log;
}

TEST_F(ProfilePictureTest, NoPictureLeavesNoFile) {
    // The network answers without a picture.
    LogIn(ayla);
    // With the script set to fail, the account stays logged in but the answer has no picture,
    // which leaves a log line and no file.
    local::ScriptedOutcomes::Set(local::LocalNetwork::kServiceName, "fail");
    QuorvexFacebook::GetAndSaveProfilePicture();
    Frames();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_NE(log.find(QuorvexFacebook::kPictureMissing), std::string::npos) << log;
    local::ScriptedOutcomes::Clear();

    // The account logs out before the answer: its picture is not kept for whoever comes next.
    QuorvexFacebook::GetAndSaveProfilePicture();
    // The request is still pending here. Its answer arrives during the next frames and must be
    // dropped, or the old account's picture would be waiting for the next player.
    QuorvexFacebook::SignOut();
    Frames();
    EXPECT_FALSE(std::filesystem::exists(File()));

    // Nobody logged in: nothing is asked.
    QuorvexFacebook::GetAndSaveProfilePicture();
    Frames();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(ProfilePictureTest, TheNetworkDrawsOnlyTheLoggedInAccountAtAWidthItCanDraw) {
    EXPECT_FALSE(Ask("/me/picture?width=256")) << "nobody is logged in";
    LogIn(ayla);
    const auto mine = Ask("/me/picture?width=256");
    ASSERT_TRUE(mine);
    // A PNG file starts with one non-text byte followed by the letters PNG, so the check begins at
    // 1.
    EXPECT_EQ(mine->substr(1, 3), "PNG");
    EXPECT_TRUE(Ask(ayla.id + "/picture?type=square&height=128&width=128"));
    // Refused in turn: another account's picture, a path that is no picture, a width of zero, one
    // too large, one with trailing text, and a path that names no account.
    for (const std::string& path : {bruno.id + "/picture?width=128", std::string("/me/friends"),
                                    std::string("/me/picture?width=0"), std::string("/me/picture?width=5000"),
                                    std::string("/me/picture?width=12px"), std::string("/picture?width=64")})
        EXPECT_FALSE(Ask(path)) << path;
}

}  // namespace
