/*
 * Brings the game up in dependency order, drives its frames and takes it down again. Start finds
 * the assets, fixes locale, random seed and clock, and readies the data folder; saved values and
 * the window follow, then the subsystems, the local services and the first scene that build on
 * them. Frame is the single step: RunInteractive feeds it measured time, while another caller can
 * pass a length of its own. Shutdown also runs from the destructor and goes by window_ and
 * started_, so a start that failed with its window already open is still undone.
 */
#include "GameHost.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Textures.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneFiles.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Fonts.h"
#include "engine/text/Localization.h"
#include "engine/text/TextTextures.h"
#include "engine/ui/EventPump.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Touches.h"
#include "local/CloudBackend.h"
#include "local/DeviceAccounts.h"
#include "local/LocalAccounts.h"
#include "local/LocalAds.h"
#include "local/LocalAnalytics.h"
#include "local/LocalAndroidBridge.h"
#include "local/LocalDatabase.h"
#include "local/LocalDependencyCheck.h"
#include "local/LocalFileStorage.h"
#include "local/LocalLinks.h"
#include "local/LocalRemoteConfig.h"
#include "local/LocalStore.h"
#include "local/LocalWeb.h"
#include "services/AccountServices.h"
#include "services/AdsService.h"
#include "services/AnalyticsService.h"
#include "services/AndroidBridge.h"
#include "services/DatabaseService.h"
#include "services/DependencyService.h"
#include "services/FileStorageService.h"
#include "services/LinkService.h"
#include "services/RemoteConfigService.h"
#include "services/ServiceAnswers.h"
#include "services/StoreService.h"
#include "services/WebService.h"
#include "shell/developer/Cheater.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAssetsFolder = "assets";
// Where an installed game keeps its assets, below the folder that holds bin.
constexpr const char* kInstalledAssets = "share/grillmont/assets";
// The textures of texts that went, kept for the next text like them, so that coming back from a
// level finds the main menu's labels made.
constexpr size_t kKeptTextBytes = size_t{16} << 20;

// The assets folder: in the working directory when run from the source tree, else beside the
// binary or one of its parents (a build folder), else where an installation puts them.
std::string FindAssets() {
    // The Scenes subfolder is what counts, so an unrelated folder named assets is passed over.
    if (fs::exists(fs::path(kAssetsFolder) / "Scenes")) return kAssetsFolder;
    std::error_code error;
    fs::path binary = fs::read_symlink("/proc/self/exe", error);
    // Each level tries assets before share/grillmont/assets: a binary at /usr/bin/grillmont checks
    // /usr/bin/assets, /usr/bin/share/grillmont/assets, /usr/assets, then
    // /usr/share/grillmont/assets. The root folder itself is not searched, and a failed link read
    // skips the loop.
    for (fs::path at = binary.parent_path(); !error && !at.empty() && at != at.root_path(); at = at.parent_path())
        for (const char* folder : {kAssetsFolder, kInstalledAssets})
            if (fs::exists(at / folder / "Scenes")) return (at / folder).string();
    // With nothing found the relative folder is returned all the same, so missing assets show up
    // later, when something is loaded from them.
    return kAssetsFolder;
}

}  // namespace

GameHost::GameHost(Options options) : options_(std::move(options)) {}

// Defined here because the header only forward-declares Window, and unique_ptr needs the complete
// type to delete it. After an explicit Shutdown the second call finds no window and returns at
// once.
GameHost::~GameHost() {
    Shutdown();
}

// Sets dataDir_, from which the saved values, the store, the device's accounts and the analytics
// services are opened, so it has to run before OpenPreferences and InstallServices.
void GameHost::PrepareDataDir() {
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    std::error_code error;
    fs::create_directories(dataDir_, error);
    // A folder that already exists can still refuse writes without create_directories reporting an
    // error, so a file is created to find out. The stream is a temporary, closed at the end of its
    // own statement, before the file is looked for and removed.
    const fs::path probe = fs::path(dataDir_) / ".writable";
    { std::ofstream(probe) << "ok"; }
    engine::App::SetDataFolder(dataDir_);
    if (error || !fs::exists(probe)) {
        // The game still runs, on values in memory; the main menu tells the player their progress
        // is not being saved.
        engine::Log::Error("Grillmont: the data folder {} cannot be written{}{}", dataDir_, error ? ": " : "",
                           error ? error.message() : "");
        return;
    }
    // Passing the error code keeps a failed removal from throwing. The log file is set only on
    // this path, once the folder has taken a write.
    fs::remove(probe, error);
    engine::Log::SetFile((fs::path(dataDir_) / "grillmont.log").string());
}

// A folder in use by another game stops the start, while an unwritable one returns true and lets
// it go on. The last return is reached only by a result outside the three cases.
bool GameHost::OpenPreferences() {
    switch (engine::Preferences::Open(dataDir_)) {
        case engine::Preferences::OpenResult::Opened: return true;
        case engine::Preferences::OpenResult::InUse:
            engine::Log::Error("Grillmont: another game is running on {}; close it first", dataDir_);
            return false;
        case engine::Preferences::OpenResult::Unwritable:
            engine::Log::Error("Grillmont: saved values cannot be written in {}; playing on without saving", dataDir_);
            return true;
    }
    return false;
}

// Turns the exception of a failed window into false for Start. window_ is assigned only after the
// constructor has succeeded, so it stays null on failure.
bool GameHost::OpenWindow() {
    engine::Window::Options window;
    window.size = {options_.width, options_.height};
    window.fullscreen = options_.fullscreen;
    window.headless = options_.headless;
    try {
        window_ = std::make_unique<engine::Window>(window);
    } catch (const std::exception& error) {
        engine::Log::Error("Grillmont: {}", error.what());
        return false;
    }
    return true;
}

void GameHost::ApplyDriverSettings() {
    if (!options_.locale.empty()) engine::App::SetLocale(options_.locale);
    // Seeded before the clock is made virtual below, so a given date does not become the seed: a
    // repeatable run needs the seed option as well.
    engine::Random::SeedShared(options_.seed ? *options_.seed : static_cast<uint64_t>(engine::Clock::UtcNow().Ticks()));
    if (!options_.now.empty()) {
        if (auto now = engine::Date::ParseIso(options_.now))
            engine::Clock::SetVirtual(*now);
        else
            engine::Log::Error("Grillmont: --now {} is no date such as 2026-12-29T10:00:00", options_.now);
    } else if (options_.headless) {
        // A run with no display and no given date starts its virtual clock at the present moment.
        engine::Clock::SetVirtual(engine::Clock::UtcNow());
    }
}

// Needs dataDir_ to be set. A cloud folder that cannot be made is only logged as a warning, and
// the services are installed on its path regardless.
void GameHost::InstallServices() {
    services::ServiceAnswers::Install();
    const std::string cloudDir = options_.cloudDir.empty() ? DefaultCloudDir() : options_.cloudDir;
    std::error_code error;
    fs::create_directories(cloudDir, error);
    if (error) engine::Log::Warning("Grillmont: the cloud folder {} cannot be made: {}", cloudDir, error.message());
    services::RemoteConfigService::Set(std::make_unique<local::LocalRemoteConfig>(cloudDir));
    services::FileStorageService::Set(std::make_unique<local::LocalFileStorage>(cloudDir));
    services::DependencyService::Set(std::make_unique<local::LocalDependencyCheck>());
    services::AdsService::Set(std::make_unique<local::LocalAds>());
    InstallAccounts(cloudDir);
    services::StoreService::Set(std::make_unique<local::LocalStore>(dataDir_));
    services::WebService::Set(std::make_unique<local::LocalWeb>(cloudDir));
    services::AndroidBridge::Set(std::make_unique<local::LocalAndroidBridge>(dataDir_));
    services::ShareService::Set(std::make_unique<local::LocalShareSheet>());
    // Has to be set before the start-up link is opened, since that goes through Get.
    services::DynamicLinkService::Set(std::make_unique<local::LocalDynamicLinks>(cloudDir));
    // The link the game was opened through waits until the game listens for links.
    if (!options_.link.empty()) services::DynamicLinkService::Get()->Open(options_.link);
    // The analytics services the game reports to, each kept in a file of its own on this machine.
    services::AnalyticsServices::SetFacebook(std::make_unique<local::LocalFacebookAppEvents>(dataDir_));
    services::AnalyticsServices::SetFirebase(std::make_unique<local::LocalFirebaseAnalytics>(dataDir_));
    services::AnalyticsServices::SetGameAnalytics(std::make_unique<local::LocalGameAnalytics>(dataDir_));
    services::AnalyticsServices::SetAppsFlyer(std::make_unique<local::LocalAppsFlyer>(dataDir_));
    services::AnalyticsServices::SetFlurry(std::make_unique<local::LocalFlurry>(dataDir_));
}

// The accounts and the database share the cloud folder's backend; what this device remembers of
// its accounts stays in the data folder.
void GameHost::InstallAccounts(const std::string& cloudDir) {
    // One backend and one device record are handed to the services that need them, under shared
    // ownership, so Shutdown can release those services one at a time without any of them having
    // to outlive the others.
    auto backend = std::make_shared<local::CloudBackend>(cloudDir);
    auto device = std::make_shared<local::DeviceAccounts>(dataDir_);
    for (auto network : {services::Network::SocialNetwork, services::Network::GameServices})
        services::NetworkService::Set(network, std::make_unique<local::LocalNetwork>(network, backend, device));
    services::AuthService::Set(std::make_unique<local::LocalAuth>(backend, device, cloudDir));
    services::DatabaseService::Set(std::make_unique<local::LocalDatabase>(backend));
}

// Needs window_ and the assets root in place: the renderer takes the window by reference, and the
// fonts folder is built from the root. Standard exceptions thrown here are caught in Start, which
// then returns false.
void GameHost::InstallSubsystems() {
    engine::Sprites::InstallChecker();
    if (options_.drawing) engine::Renderer::Install(*window_);
    // Without a display nobody sees the frames between pictures.
    engine::Renderer::SetRasterising(!options_.headless);
    engine::TextTextures::Set(
        [](const engine::TextPixels& pixels) {
            return engine::Textures::Create({pixels.width, pixels.height}, pixels.rgba);
        },
        [](engine::TextureId texture) { engine::Textures::Destroy(texture); });
    // The limit is 16 << 20 = 16,777,216 bytes, or 16 MiB.
    engine::TextTextures::SetKeptBytes(kKeptTextBytes);
    engine::Fonts::SetFolder((fs::path(engine::Assets::Root()) / "fonts").string());
    engine::Localization::LoadTerms();
    engine::Preferences::Install();
    engine::Input::Install();
    engine::Touches::Install();
    engine::Layout::Install();
    engine::Physics::Install();
    engine::Tweens::Install();
    engine::Animator::Install();
    engine::Audio::Install();
    engine::Audio::LoadBank();
    InstallServices();
}

// The audio driver variable is set ahead of InstallSubsystems, which installs the audio. Its last
// argument, 0, leaves a value already in the environment untouched, so a caller can still choose
// another driver.
bool GameHost::Start() {
    // The driver runs faster than real time: its sounds go to a silent device.
    if (options_.headless) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Assets::SetRoot(FindAssets());
    ApplyDriverSettings();
    PrepareDataDir();
    // The order matters: when the saved values are in use by another game, the second test is not
    // evaluated and no window appears.
    if (!OpenPreferences() || !OpenWindow()) return false;
    // On a throw, started_ is still false but window_ is set, which is enough for Shutdown to take
    // down whatever was installed before the failure.
    try {
        InstallSubsystems();
    } catch (const std::exception& error) {
        engine::Log::Error("Grillmont: {}", error.what());
        return false;
    }
    engine::Time::SetTargetFrameRate(60);
    // The builder has to be known before LoadNow below asks for the first scene.
    engine::Scenes::SetBuilder(&engine::SceneFiles::BuildScene);
    // Developer options exist only when asked for, and before the first scene wakes, so that
    // everything that reads them sees them from the start.
    if (options_.developer) shell::Cheater::InstantiateAtAppStart(engine::Scenes::Persistent().Root());
    const std::string scene = options_.scene.empty() ? kDefaultScene : options_.scene;
    engine::Scenes::LoadNow(scene);
    if (!engine::Scenes::Active()) {
        engine::Log::Error("Grillmont: the scene {} could not be loaded", scene);
        return false;
    }
    started_ = true;
    return true;
}

// Valid only after a successful Start, since window_ is used unchecked. The size is synchronised
// first, so the frame works with the window's current one.
void GameHost::Frame(double seconds) {
    window_->SyncSize();
    engine::Engine::Frame(seconds);
}

// Returns the process's exit code: 1 if the engine counted any error during the run, even when the
// game quit normally, else 0. The steady clock keeps changes of the system time out of the frame
// lengths.
int GameHost::RunInteractive() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long frames = 0;
    while (!engine::Engine::QuitRequested()) {
        engine::EventPump::Pump();
        // Checked before the frame runs: a limit of 0 pumps events once and runs no frame, a limit
        // of 3 runs exactly three unless the game quits earlier.
        if (options_.frames && frames >= *options_.frames) break;
        const auto frameStart = clock::now();
        const double elapsed = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        // A long stall advances the game by at most a tenth of a second: after 3 seconds without a
        // frame, it moves on by 0.1, not by 3.
        Frame(std::min(elapsed, 0.1));
        ++frames;
        // At 60 frames a second the budget is about 16.7 ms from the frame's start, so the time
        // spent working counts towards it, and a frame that overran does not sleep. The lower
        // bound of 1 keeps a target of zero or less from breaking the division.
        const auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine::Time::TargetFrameRate()));
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<clock::duration>(budget));
    }
    return engine::Log::EngineErrorCount() > 0 ? 1 : 0;
}

bool GameHost::Screenshot(const std::string& path) {
    return engine::Renderer::Screenshot(path);
}

// Does nothing when neither a window nor a finished start is there to undo, which makes a second
// call harmless.
void GameHost::Shutdown() {
    if (!started_ && !window_) return;
    started_ = false;
    engine::Preferences::Flush();
    // The engine is reset while window, renderer and services are still in place, so whatever ends
    // during the reset can still reach them.
    engine::Engine::Reset();
    engine::Audio::Close();
    // The renderer was given the window by reference, so it has to go before window_ is reset.
    engine::Renderer::Uninstall();
    engine::TextTextures::Clear();
    window_.reset();
    services::RemoteConfigService::Set(nullptr);
    services::DependencyService::Set(nullptr);
    services::AdsService::Set(nullptr);
    services::DatabaseService::Set(nullptr);
    services::AuthService::Set(nullptr);
    for (auto network : {services::Network::SocialNetwork, services::Network::GameServices})
        services::NetworkService::Set(network, nullptr);
    services::StoreService::Set(nullptr);
    services::WebService::Set(nullptr);
    services::AndroidBridge::Set(nullptr);
    services::DynamicLinkService::Set(nullptr);
    services::ShareService::Set(nullptr);
    services::AnalyticsServices::Clear();
    // Closed last, so that a service writing a value while it is released still finds the saved
    // values open.
    engine::Preferences::Close();
}

}  // namespace app
