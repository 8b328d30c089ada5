#pragma once
// Cross-promotion on iOS: there is no way to learn of an install, so it offers nothing.

#include "GamePromotionManager.h"

namespace commerce {

// Removes itself as it wakes.
class IOSPromotionManager : public GamePromotionManager {
public:
    int gameIndex = 0;

    // Saves the offered game as rewarded and offers the first one left.
    void NextGame();

protected:
    void InitAwake() override;
    void InitStart() override {}
    void OnLoadGames() override;
};

}  // namespace commerce
