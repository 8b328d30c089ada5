/*
 * Destroying itself in InitAwake makes the base class's Start return before any download, so the
 * list stays empty and no game becomes pending.
 */
#include "IOSPromotionManager.h"

namespace commerce {

ENGINE_TYPE(IOSPromotionManager);

void IOSPromotionManager::InitAwake() {
    engine::Destroy(*this);
}

void IOSPromotionManager::OnLoadGames() {
    pendingGame = gameList.empty() ? nullptr : gameList.front();
}

void IOSPromotionManager::NextGame() {
    if (pendingGame) MoveToRewardList(*pendingGame);
    pendingGame = gameList.empty() ? nullptr : gameList.front();
}

}  // namespace commerce
