/*
 * Loads a section's values from the save or, with none there, from its defaults asset, parses them
 * into a section object and later merges fetched values into both. Awake does the loading and
 * subscribes; the remote fetch event drives the merge. The text values in configValues are the
 * source, and the same config object is refilled after each fetch, so whoever holds the pointer
 * sees the change.
 */
#include "RemoteConfigIntegrator.h"

#include "GeneralConfig.h"
#include "QuorvexFirebaseRemoteConfig.h"
#include "RemoteConfigInfo.h"
#include "data/EnumName.h"
#include "data/save/SaveManager.h"
#include "engine/assets/Records.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace data {

ENGINE_TYPE(RemoteConfigIntegrator);

void RemoteConfigIntegrator::Awake() {
    // The copy under a duplicate persistent root, which destroys itself, leaves the live sections alone.
    if (GetObject().DestroyRequestedInHierarchy()) return;
    engine::Log::Info("Remote: Register for the event {}", configKey);
    QuorvexFirebaseRemoteConfig::OnRemoteDataFetch.Add(this, &RemoteConfigIntegrator::OnRemoteDataFetch);
    LoadSavedValues();
    // Comes after LoadSavedValues, which fills configValues; before it there would be nothing to
    // add.
    QuorvexFirebaseRemoteConfig::AddToDefaults(configValues);
    GetObject().SetName(configKey);
    engine::Scenes::OnLoaded.Add(this, &RemoteConfigIntegrator::OnSceneLoaded);
}

void RemoteConfigIntegrator::OnDestroy() {
    QuorvexFirebaseRemoteConfig::OnRemoteDataFetch.Remove(this, &RemoteConfigIntegrator::OnRemoteDataFetch);
    engine::Scenes::OnLoaded.Remove(this, &RemoteConfigIntegrator::OnSceneLoaded);
}

// The key "campaign" gives "campaign_values".
std::string RemoteConfigIntegrator::SavedKey() const {
    return fmt::format(kSavedValuesKey, configKey, kValuesName);
}

// Has to run before SaveManager::UpdateVersion stores the running version, because after that the
// check below finds no difference and the old build's values stay.
void RemoteConfigIntegrator::LoadSavedValues() {
    // A new build brings new defaults: the old build's saved values go.
    if (SaveManager::CheckifAnotherVersionInstalled()) SaveManager::DeleteKey(SavedKey());
    if (auto saved = SaveManager::GetTheObject<BaseConfig::ConfigValues>(SavedKey())) {
        configValues = std::move(*saved);
    } else {
        // Fills configValues itself, so the returned reference is not needed here.
        GetConfigDefaults("");
        SaveManager::SaveTheObject(SavedKey(), configValues);
    }
    CreateConfig();
    if (config) config->SetConfigValues(configKey, configValues, nullptr);
    RaiseConfigInit("OnConfigInit - Load Saved Config");
}

// The two campaign types leave config null, which is why its users test it first.
void RemoteConfigIntegrator::CreateConfig() {
    switch (configType) {
        case ConfigType::BaseConfig: config = std::make_shared<BaseConfig>(); return;
        case ConfigType::GeneralConfig: config = std::make_shared<GeneralConfig>(); return;
        case ConfigType::Campaign:
        case ConfigType::ProductCampaign:
            engine::Log::Error("RemoteConfigIntegrator: {} names no section class; the section \"{}\" has none",
                               EnumName(configType), configKey);
            return;
    }
}

// With the key "campaign" and the suffix "_test" the path is "Data/Common/campaign_values_test". A
// missing or unreadable asset is logged and leaves configValues empty, not as it was.
BaseConfig::ConfigValues& RemoteConfigIntegrator::GetConfigDefaults(const std::string& extraFileNaming) {
    RemoteConfigInfo info;
    const std::string path = fmt::format(kDefaultsPath, configKey, kValuesName, extraFileNaming);
    try {
        if (auto asset = engine::Records::Load<RemoteConfigInfo>(path))
            info.Clone(*asset);
        else
            engine::Log::Error("RemoteConfigIntegrator: there are no defaults at {}", path);
    } catch (const std::exception& error) {
        engine::Log::Error("RemoteConfigIntegrator: the defaults at {} cannot be read: {}", path, error.what());
    }
    configValues = {};
    // A key listed twice in the asset keeps its last value.
    for (const RemoteConfigValue& value : info.RemoteValues) configValues[value.itemKey] = value.itemValue;
    return configValues;
}

void RemoteConfigIntegrator::OnRemoteDataFetch() {
    if (!ActiveAndEnabled()) return;
    engine::Log::Info("Remote: Check changed Remote values {}", GetObject().Name());
    bool changed = false;
    for (const std::string& key : QuorvexFirebaseRemoteConfig::GetKeysByPrefix(configKey)) {
        std::string* held = configValues.Find(key);
        // A fetch can change the value of a key the section holds but cannot add one. The pointer
        // leads into configValues, so the assignment below updates it in place.
        if (!held) continue;
        std::string fetched = QuorvexFirebaseRemoteConfig::GetValue(key);
        if (fetched == *held) continue;
        *held = std::move(fetched);
        changed = true;
    }
    // The save is rewritten only for a real difference, while the section is applied and announced
    // after every fetch.
    if (changed) SaveManager::SaveTheObject(SavedKey(), configValues);
    if (config) config->SetConfigValues(configKey, configValues, nullptr);
    RaiseConfigInit("OnConfigInit - On Remote Data Fetch");
}

void RemoteConfigIntegrator::OnSceneLoaded(engine::Scene&) {
    if (OnConfigInit.HasListeners()) OnConfigInit.Raise(configKey);
}

void RemoteConfigIntegrator::RaiseConfigInit(const char* why) {
    if (!OnConfigInit.HasListeners()) return;
    OnConfigInit.Raise(configKey);
    engine::Log::Info(why);
}

}  // namespace data
