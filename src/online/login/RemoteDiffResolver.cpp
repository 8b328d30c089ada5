/*
 * Compares the device id stored in the cloud with this device's and hands the outcome to
 * LoginSystemManager: a missing or equal id takes the local side, a different one takes the cloud
 * side on the configured device and otherwise leads to the player's choice. Start runs the check
 * until one read has succeeded, and a return of focus after a long absence runs it again. The
 * comparison state is static and so outlasts the component; answers arrive later and use the
 * component only while its life flag is alive.
 */
#include "RemoteDiffResolver.h"

#include <chrono>

#include "LoginSystemManager.h"
#include "RemoteDiffMenu.h"
#include "commerce/analytics/AnalyticsBroadcaster.h"
#include "data/runtime/CommonVariables.h"
#include "data/save/SaveManager.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "online/backend/QuorvexFirebaseAuthentication.h"
#include "online/storage/IStorageService.h"
#include "shell/menus/MenuSystem.h"

namespace online {

namespace {

using data::SaveManager;
using Quorvex::Analytics::AnalyticsBroadcaster;

shell::MenuSystem* FindMenus() {
    auto* scene = engine::Scenes::Active();
    return scene ? scene->Root().FindInChildren<shell::MenuSystem>(true) : nullptr;
}

}  // namespace

ENGINE_TYPE(RemoteDiffResolver);

void RemoteDiffResolver::Describe(engine::Fields<RemoteDiffResolver>& fields) {
    fields("skipChoiceDeviceID", &RemoteDiffResolver::skipChoiceDeviceID);
    fields.Call("CheckRemoteDiff", &RemoteDiffResolver::CheckRemoteDiff);
}

void RemoteDiffResolver::CloudReadStarted() {
    ++readsInFlight;
}

void RemoteDiffResolver::CloudReadEnded(bool failed) {
    // Forget sets the count to zero while a read may still be under way; the late end of that read
    // must not bring the count below zero, since MayUploadAfterPurchase tests for exactly 0.
    if (readsInFlight > 0) --readsInFlight;
    lastReadFailed = failed;
}

void RemoteDiffResolver::Forget() {
    userDataSynchroned = false;
    readsInFlight = 0;
    lastReadFailed = false;
    choiceOwed = false;
}

void RemoteDiffResolver::Awake() {
    pauseListener = engine::App::Paused.Add(this, &RemoteDiffResolver::OnPause);
    focusListener = engine::App::Focused.Add(this, &RemoteDiffResolver::OnFocus);
}

void RemoteDiffResolver::OnDestroy() {
    // These events belong to App, not to this component, so its handlers have to be taken off when
    // it goes.
    engine::App::Paused.Remove(pauseListener);
    engine::App::Focused.Remove(focusListener);
}

void RemoteDiffResolver::Start() {
    loginSystenManager = GetObject().Get<LoginSystemManager>();
    if (!loginSystenManager) engine::Log::Error("FacebookLoginSystem class is missing!");
    if (!checkedBefore) CheckRemoteDiff();
}

void RemoteDiffResolver::OnPause(bool paused) {
    if (!paused) return;
    engine::Log::Info("RemoteDiffResolver - Paused");
    previousDate = engine::Clock::Now();
}

void RemoteDiffResolver::OnFocus(bool focused) {
    if (!focused) {
        previousDate = engine::Clock::Now();
        return;
    }
    const double away = std::chrono::duration<double>(engine::Clock::Now() - previousDate).count();
    // Measured from the latest pause or loss of focus: 900 seconds away is still ignored, 901
    // starts a check.
    if (away <= kReturnSeconds) return;
    engine::Log::Info("RemoteDiffResolver - Checking Remote Diff after on focus. {}", away);
    CheckRemoteDiff();
}

void RemoteDiffResolver::CheckRemoteDiff() {
    // Cleared before the early returns below, so a check that cannot run also leaves the copies
    // marked as out of step.
    userDataSynchroned = false;
    engine::Log::Info("RemoteDiffResolver - userDataSynchroned: False");
    auto* authentication = QuorvexFirebaseAuthentication::instance;
    if ((authentication && !authentication->HasUserInfo()) || !SaveManager::HasSignedIn()) {
        engine::Log::Info("RemoteDiffResolver - Could not resolve diff with remote. (No authenticated user.)");
        return;
    }
    if (!SaveManager::HasStorageService()) {
        engine::Log::Error("RemoteDiffResolver - Does not have storage service yet!");
        return;
    }
    CloudReadStarted();
    SaveManager::GetStorageService().RetrieveDeviceID([this, life = LifeFlag()](const CloudRead<std::string>& read) {
        // Balances CloudReadStarted before the life check: the counter is static, and a component
        // destroyed meanwhile would otherwise leave it above zero and hold back uploads after
        // purchases.
        CloudReadEnded(read.Failed());
        if (!life->alive) return;
        if (read.Failed()) {
            engine::Log::Error("RemoteDiffResolver - The cloud copy could not be read; nothing is uploaded");
            return;
        }
        const std::string cloudId = read.value.value_or("");
        // Found() is part of the test so that the fallback for a missing value never counts as a
        // match.
        const bool equal = read.Found() && cloudId == SaveManager::GetDeviceID();
        engine::Log::Info("RemoteDiffResolver - Before Upload - Has DeviceID: {}", cloudId);
        engine::Log::Info("RemoteDiffResolver - Before Upload - Device IDs are equal: {}", equal ? "True" : "False");
        // Reached only after a read that succeeded, so after a failed first read the next Start
        // checks again.
        checkedBefore = true;
        if (!loginSystenManager) return;
        if (read.Missing()) {
            loginSystenManager->OnLocalDataSelected();
            if (data::CommonVariables::Instance) data::CommonVariables::Instance->IsFirstLogin = true;
            return;
        }
        if (equal) return loginSystenManager->OnLocalDataSelected();
        AnalyticsBroadcaster::LogCustomEvent("Device_Changed", "To_Android", 1);
        if (!skipChoiceDeviceID.empty() && SaveManager::GetDeviceID() == skipChoiceDeviceID)
            return loginSystenManager->OnRemoteDataSelected();
        ShowChoice();
    });
}

// The choice waits for any screen change under way, so that it is never dropped.
void RemoteDiffResolver::ShowChoice() {
    // Set before the summary is requested, so that no upload after a purchase slips in while it
    // loads; it stays set until SetChoiceOwed(false) or Forget.
    choiceOwed = true;
    SaveManager::GetStorageService().RetrieveSummary(
        SaveManager::GetStorageService().GetUserID(), [this, life = LifeFlag()](CloudRead<Summary> read) {
            if (!life->alive) return;
            // The lambda captures nothing and gets its values as parameters: a coroutine keeps
            // parameters in its own frame, while captures would die with the temporary lambda.
            StartRoutine([](RemoteDiffResolver* self, Summary summary) -> engine::Routine {
                shell::MenuSystem* menus = FindMenus();
                while (menus && menus->MenuChangeLock()) co_await engine::NextFrame();
                self->loginSystenManager->ShowRemoteDiff(summary, menus);
            }(this, read.value.value_or(Summary{})));
        });
}

}  // namespace online
