/*
 * Polls the device for the game on offer. InitStart fetches Android's package manager through the
 * Java bridge before the list download begins, and OnLoadGames, reached once the list is ready,
 * starts a loop that offers a game, waits for its install and moves it to the rewarded list.
 * pendingGame carries the state from one look to the next.
 */
#include "AndroidPromotionManager.h"

#include "engine/core/Log.h"

namespace commerce {

ENGINE_TYPE(AndroidPromotionManager);

void AndroidPromotionManager::Describe(engine::Fields<AndroidPromotionManager>& fields) {
    fields.Inherit<GamePromotionManager>();
    fields("delaySeconds", &AndroidPromotionManager::delaySeconds);
}

void AndroidPromotionManager::InitStart() {
    auto* bridge = services::AndroidBridge::Get();
    if (!bridge) return;
    try {
        auto activity = bridge->GetStatic(services::AndroidBridge::kPlayerClass, "currentActivity");
        auto context = activity->Call("getApplicationContext");
        packageManager = context->Call("getPackageManager");
    } catch (const services::AndroidJavaException& error) {
        engine::Log::Warning("AndroidPromotionManager: no package manager: {}", error.what());
    }
}

bool AndroidPromotionManager::IsGameInstalled(const std::string& packageName) {
    if (!packageManager) return false;
    try {
        // Android answers an unknown package with an exception, so getting past this call means
        // the game is installed.
        packageManager->Call("getApplicationInfo", {packageName, 0});
        return true;
    } catch (const services::AndroidJavaException&) {
        return false;
    }
}

void AndroidPromotionManager::OnLoadGames() {
    StartRoutine(CheckInstalls());
}

engine::Routine AndroidPromotionManager::CheckInstalls() {
    while (true) {
        // A game already on the device is still offered for one look, then counted as installed on
        // the next.
        if (pendingGame && IsGameInstalled(pendingGame->package)) {
            // Holds a share of the game, so the reference passed on stays valid even if a listener
            // changes pendingGame.
            const Game installed = pendingGame;
            OnGameInstallNotifier.Raise(*installed);
            MoveToRewardList(*installed);
            pendingGame.reset();
        } else if (!pendingGame && !gameList.empty()) {
            pendingGame = gameList.front();
        }
        co_await engine::Seconds(static_cast<float>(delaySeconds));
    }
}

}  // namespace commerce
