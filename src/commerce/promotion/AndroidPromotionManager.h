#pragma once
// Cross-promotion on Android: the device's package manager tells when an offered game is installed.

#include <memory>

#include "GamePromotionManager.h"
#include "services/AndroidBridge.h"

namespace commerce {

// Offers the first game left and looks every few seconds, while its object is active, whether
// the device has it now; an installed game is announced, saved as rewarded, and the next one
// offered on the following look.
class AndroidPromotionManager : public GamePromotionManager {
public:
    int delaySeconds = 5;
    std::shared_ptr<services::AndroidJavaObject> packageManager;

    static void Describe(engine::Fields<AndroidPromotionManager>& fields);

    bool IsGameInstalled(const std::string& packageName);

protected:
    void InitAwake() override {}
    void InitStart() override;
    void OnLoadGames() override;

private:
    engine::Routine CheckInstalls();
};

}  // namespace commerce
