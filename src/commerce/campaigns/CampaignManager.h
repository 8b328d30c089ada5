#pragma once
// The run's registry of the offers running now: remote campaigns and the starter pack, with
// their pictures loaded, handed to the campaign popup and the shop's promoted tile.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CampaignData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"

namespace commerce {

class CampaignMenu;
class IAPCampaignMenu;

// Sits above the campaign popup and the shop in the main menu. The registry is made anew when a
// manager wakes and filled at every notice of the "general" remote section and of the starter
// pack; a campaign leaves it only with the manager.
class CampaignManager : public engine::Component {
public:
    using Registry = std::vector<std::pair<std::string, std::shared_ptr<CampaignData>>>;

    static constexpr const char* kGeneralSection = "general";
    static constexpr const char* kCloudFolder = "Images/";
    static constexpr const char* kBuiltInSprites = "campaigns/";

    // By product id for a product campaign, by id otherwise, in the order registered.
    static inline Registry Offers;
    static inline std::shared_ptr<ProductCampaignData> PromotedProductCampaign;
    static inline engine::Event<> OnCampaignsRefreshed;
    static inline engine::Ref<CampaignManager> instance;

    static void Describe(engine::Fields<CampaignManager>&) {}

    // The entry, or null; callers check IsActive themselves.
    static std::shared_ptr<CampaignData> GetCampaign(std::string_view key);
    static std::shared_ptr<ProductCampaignData> GetProductCampaign(std::string_view key);
    // Every product campaign but the in-game ones: what the campaign popup pages through.
    static std::vector<std::shared_ptr<ProductCampaignData>> GetInAppProductCampaignsAndDiscounts();
    // The "inAppCampaign" ones: what the promoted tile draws from.
    static std::vector<std::shared_ptr<ProductCampaignData>> GetInAppProductCampaigns();
    // A picture's name is a plain file name: no folder, no "..", nothing but letters, digits,
    // "-" and "_". Anything else from the remote list never reaches a path.
    static bool IsPlainPictureName(std::string_view name);

    // A PNG file as a picture over its whole texture, pivot at the centre, that images show by
    // the name returned; "" when the file cannot be read or is no picture.
    static std::string LoadImage(const std::string& localFolderPath);
    // Writes a texture to the data folder as imageName + ".png"; false for a name that is no
    // plain file name or a file that cannot be written.
    static bool SaveImage(engine::TextureId texture, const std::string& imageName);
    // Deletes the data folder's imageName + ".png", if there is one.
    static void DeleteImage(const std::string& imageName);

    commerce::CampaignMenu* CampaignMenu() const { return campaignMenu.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Register(std::shared_ptr<CampaignData> campaign);
    void OnConfigInit(const std::string& configKey);
    void OnSpecialOffersChanged(const std::map<std::string, std::shared_ptr<ProductCampaignData>>& offers);
    void OnPurchaserInit();
    void Refresh();
    void LoadImages(const std::string& key, const std::shared_ptr<CampaignData>& campaign);
    void PictureArrived(const std::string& key, const std::shared_ptr<CampaignData>& campaign, size_t slot,
                        std::string sprite);
    engine::Routine RefreshAfterFirstFrame();

    engine::Ref<commerce::CampaignMenu> campaignMenu;
    engine::Ref<IAPCampaignMenu> iapCampaignMenu;
    std::map<std::string, int> activeImageDownloads;
};

}  // namespace commerce
