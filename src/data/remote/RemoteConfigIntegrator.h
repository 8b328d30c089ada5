#pragma once
// One remote-configuration section on a scene object: its saved or default values, the section
// object parsed from them, and the fetched values it takes over.

#include <memory>
#include <string>

#include "BaseConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

namespace engine {
class Scene;
}

namespace data {

// Wakes with the saved values of its section (or, with none saved, its defaults asset, which it
// saves), builds the section object and adds its values to the remote defaults. After a fetch it
// takes over the fetched values of the keys it holds. Each time, and after every scene load, it
// tells listeners that its section has been applied.
class RemoteConfigIntegrator : public engine::Component {
public:
    // The class of the section object. Only BaseConfig and GeneralConfig name classes.
    enum class ConfigType { BaseConfig, Campaign, ProductCampaign, GeneralConfig };
    using OnConfigInitialized = engine::Event<const std::string&>;

    static constexpr const char* kSavedValuesKey = "{0}_{1}";
    static constexpr const char* kValuesName = "values";
    static constexpr const char* kDefaultsPath = "Data/Common/{0}_{1}{2}";

    // Raised with the section key after the section has been (re)applied.
    static inline OnConfigInitialized OnConfigInit;

    ConfigType configType = ConfigType::BaseConfig;
    std::string configKey = "campaign";

    const BaseConfig::ConfigValues& GetConfigValues() const { return configValues; }
    // The section object; none when `configType` names no class.
    const std::shared_ptr<BaseConfig>& Config() const { return config; }
    // Replaces the values with those of the defaults asset with that suffix ("" or "_test").
    BaseConfig::ConfigValues& GetConfigDefaults(const std::string& extraFileNaming);

    static void Describe(engine::Fields<RemoteConfigIntegrator>& fields) {
        fields("configType", &RemoteConfigIntegrator::configType)("configKey", &RemoteConfigIntegrator::configKey);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string SavedKey() const;
    void LoadSavedValues();
    void CreateConfig();
    void OnRemoteDataFetch();
    void OnSceneLoaded(engine::Scene& scene);
    void RaiseConfigInit(const char* why);

    BaseConfig::ConfigValues configValues;
    std::shared_ptr<BaseConfig> config;
};

}  // namespace data

ENGINE_ENUM(data::RemoteConfigIntegrator::ConfigType, "BaseConfig", "Campaign", "ProductCampaign", "GeneralConfig");
