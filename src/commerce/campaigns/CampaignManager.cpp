/*
 * Keeps the registry of running campaigns and passes it on to the campaign menu and the in-app
 * purchase menu. Campaigns come in from the general remote section and from the starter pack
 * offers, pass a date check and are stored by Register. Those with picture names are switched off
 * until LoadImages or PictureArrived has pictures for them. Refresh then hands the filtered lists
 * to the menus and raises OnCampaignsRefreshed. The registry and the download callbacks share the
 * same campaign objects, so a flag or picture changed in one place is seen in the other.
 */
#include "CampaignManager.h"

#include <algorithm>
#include <filesystem>

#include "CampaignMenu.h"
#include "IAPCampaignMenu.h"
#include "StarterPackSpecialOffer.h"
#include "commerce/purchases/QuorvexPurchaser.h"
#include "data/remote/GeneralConfig.h"
#include "data/remote/RemoteConfigContainer.h"
#include "data/remote/RemoteConfigIntegrator.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/render/Pictures.h"
#include "engine/render/Sprites.h"
#include "online/storage/QuorvexFirebaseStorage.h"

namespace commerce {

ENGINE_TYPE(CampaignManager);

namespace {

// Product campaigns are keyed by product and others by their own id, so two campaigns for the same
// product share one entry and the later one replaces the earlier.
std::string KeyOf(const CampaignData& campaign) {
    const auto* product = dynamic_cast<const ProductCampaignData*>(&campaign);
    return product ? product->productID : campaign.id;
}

// The name goes into the path unchanged, so callers check it with IsPlainPictureName first.
std::filesystem::path CachedPicture(const std::string& name) {
    return std::filesystem::path(engine::App::DataFolder()) / (name + ".png");
}

}  // namespace

// Allows only ASCII letters, digits, hyphen and underscore. With no dots or separators, a name
// cannot lead out of the data folder: "offer_1" passes, "../offer" does not.
bool CampaignManager::IsPlainPictureName(std::string_view name) {
    if (name.empty()) return false;
    return std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// An empty result means the file could not be loaded as a picture, and callers test for that.
std::string CampaignManager::LoadImage(const std::string& localFolderPath) {
    return engine::Pictures::Load(localFolderPath).value_or(std::string());
}

bool CampaignManager::SaveImage(engine::TextureId texture, const std::string& imageName) {
    if (!IsPlainPictureName(imageName)) return false;
    return engine::Pictures::SavePng(texture, CachedPicture(imageName));
}

void CampaignManager::DeleteImage(const std::string& imageName) {
    if (!IsPlainPictureName(imageName)) return;
    // With an error code, remove reports a failure there and does not throw; the result is
    // ignored.
    std::error_code error;
    std::filesystem::remove(CachedPicture(imageName), error);
}

std::shared_ptr<CampaignData> CampaignManager::GetCampaign(std::string_view key) {
    const auto found = std::ranges::find(Offers, key, &Registry::value_type::first);
    return found == Offers.end() ? nullptr : found->second;
}

// Gives null both for an unknown key and for a campaign that is no product campaign.
std::shared_ptr<ProductCampaignData> CampaignManager::GetProductCampaign(std::string_view key) {
    return std::dynamic_pointer_cast<ProductCampaignData>(GetCampaign(key));
}

// Excludes just one type, so product campaigns of any other type are included, discounts among
// them.
std::vector<std::shared_ptr<ProductCampaignData>> CampaignManager::GetInAppProductCampaignsAndDiscounts() {
    std::vector<std::shared_ptr<ProductCampaignData>> found;
    for (const auto& [key, campaign] : Offers)
        if (auto product = std::dynamic_pointer_cast<ProductCampaignData>(campaign);
            product && product->type != "inGameCampaign")
            found.push_back(product);
    return found;
}

// Narrower than the list above: it takes one exact type, so discounts never reach the promoted
// tile.
std::vector<std::shared_ptr<ProductCampaignData>> CampaignManager::GetInAppProductCampaigns() {
    std::vector<std::shared_ptr<ProductCampaignData>> found;
    for (const auto& [key, campaign] : Offers)
        if (auto product = std::dynamic_pointer_cast<ProductCampaignData>(campaign);
            product && product->type == "inAppCampaign")
            found.push_back(product);
    return found;
}

// The menus are looked up and the registry emptied before the handlers are added, because the
// handlers use both.
void CampaignManager::Awake() {
    instance = this;
    campaignMenu = GetObject().FindInChildren<commerce::CampaignMenu>(true);
    iapCampaignMenu = GetObject().FindInChildren<IAPCampaignMenu>(true);
    if (campaignMenu) campaignMenu->SetActiveProductCampaigns({});
    Offers.clear();
    activeImageDownloads.clear();
    PromotedProductCampaign = nullptr;
    QuorvexPurchaser::OnPurchaserInit.Add(this, &CampaignManager::OnPurchaserInit);
    StarterPackSpecialOffer::SpecialOffersChanged.Add(this, &CampaignManager::OnSpecialOffersChanged);
    data::RemoteConfigIntegrator::OnConfigInit.Add(this, &CampaignManager::OnConfigInit);
}

void CampaignManager::Start() {
    StartRoutine(RefreshAfterFirstFrame());
}

engine::Routine CampaignManager::RefreshAfterFirstFrame() {
    // Waits for the end of the frame, so the popup is asked for after the other components' Start
    // calls of that frame.
    co_await engine::EndOfFrame();
    if (campaignMenu) campaignMenu->ShowCampaignPopUp();
}

// The events are static and outlive this component, so each handler added in Awake has to be
// removed here.
void CampaignManager::OnDestroy() {
    QuorvexPurchaser::OnPurchaserInit.Remove(this, &CampaignManager::OnPurchaserInit);
    StarterPackSpecialOffer::SpecialOffersChanged.Remove(this, &CampaignManager::OnSpecialOffersChanged);
    data::RemoteConfigIntegrator::OnConfigInit.Remove(this, &CampaignManager::OnConfigInit);
    if (instance.Get() == this) instance = nullptr;
}

// Replacing in place keeps a campaign's position in the list when it is registered again; new keys
// go to the end.
void CampaignManager::Register(std::shared_ptr<CampaignData> campaign) {
    const std::string key = KeyOf(*campaign);
    const auto found = std::ranges::find(Offers, key, &Registry::value_type::first);
    if (found != Offers.end())
        found->second = std::move(campaign);
    else
        Offers.emplace_back(key, std::move(campaign));
}

// Another section's key leaves config null, so nothing is registered but the menus are still
// refreshed.
void CampaignManager::OnConfigInit(const std::string& configKey) {
    const auto config = configKey == kGeneralSection
                            ? data::RemoteConfigContainer::GetConfig<data::GeneralConfig>(kGeneralSection)
                            : nullptr;
    if (config && config->Enabled && config->Campaigns) {
        const engine::Date now = engine::Clock::Now();
        for (const auto& campaign : *config->Campaigns) {
            if (!campaign || !campaign->IsActive(now)) continue;
            Register(campaign);
            if (!campaign->spriteNames.empty()) {
                // Switched off only after the date check above, which also reads this flag.
                // LoadImages switches it on again at once if a picture is cached or built in.
                campaign->isActive = false;
                LoadImages(KeyOf(*campaign), campaign);
            }
        }
    }
    Refresh();
}

// The map's own keys are not used, as Register derives the key from the offer. Offers missing from
// the map stay registered.
void CampaignManager::OnSpecialOffersChanged(
    const std::map<std::string, std::shared_ptr<ProductCampaignData>>& offers) {
    const engine::Date now = engine::Clock::Now();
    for (const auto& [key, offer] : offers)
        if (offer && offer->IsActive(now)) Register(offer);
    Refresh();
}

void CampaignManager::OnPurchaserInit() {
    if (campaignMenu) campaignMenu->ShowCampaignPopUp();
    OnCampaignsRefreshed.Raise();
}

// The menus get their lists before the popup is asked for, and listeners are told last, so they
// find the menus up to date.
void CampaignManager::Refresh() {
    if (campaignMenu) campaignMenu->SetActiveProductCampaigns(GetInAppProductCampaignsAndDiscounts());
    if (iapCampaignMenu) iapCampaignMenu->SetPromotedCampaign(GetInAppProductCampaigns());
    if (campaignMenu) campaignMenu->ShowCampaignPopUp();
    OnCampaignsRefreshed.Raise();
}

// One slot per picture name, overwritten as pictures arrive, so a scene load that registers the
// campaign again never adds them twice; a discount's product picture stays last.
void CampaignManager::LoadImages(const std::string& key, const std::shared_ptr<CampaignData>& campaign) {
    const size_t slots = campaign->spriteNames.size();
    std::vector<std::string> tail;
    // A list longer than the names already has the product picture at its end. With two names and
    // the list [a, b, p], p is kept and the list becomes ["", "", p]. A discount whose list is not
    // longer has its last entry taken as the product picture, so two names and [p] give the same
    // result.
    if (campaign->spriteList.size() > slots)
        tail.assign(campaign->spriteList.end() - 1, campaign->spriteList.end());
    else if (campaign->type == "inAppDiscount" && !campaign->spriteList.empty())
        tail.push_back(campaign->spriteList.back());
    campaign->spriteList.assign(slots, std::string());
    campaign->spriteList.insert(campaign->spriteList.end(), tail.begin(), tail.end());
    int& pending = activeImageDownloads[key];
    // Counting starts afresh at each registration, so what is left from an earlier pass is not
    // added in.
    pending = 0;
    for (size_t i = 0; i < slots; ++i) {
        const std::string& name = campaign->spriteNames[i];
        if (!IsPlainPictureName(name)) {
            ++pending;  // refused like a failed download: the campaign stays off
            continue;
        }
        // A cached file that is no picture is fetched again over itself.
        const auto cached = CachedPicture(name);
        std::error_code error;
        if (std::filesystem::exists(cached, error)) {
            if (std::string picture = LoadImage(cached.string()); !picture.empty()) {
                campaign->spriteList[i] = std::move(picture);
                campaign->isActive = true;
                continue;
            }
        }
        // Sprites shipped with the game are tried after the cache and before any download.
        const std::string builtIn = kBuiltInSprites + name;
        if (engine::Sprites::Exists(builtIn)) {
            campaign->spriteList[i] = builtIn;
            campaign->isActive = true;
            continue;
        }
        ++pending;
        // The download can finish after this component is gone, so the callback holds a Ref and
        // tests it before use.
        engine::Ref<CampaignManager> self(this);
        online::QuorvexFirebaseStorage::DownloadToPathFromFirebaseStorage(
            kCloudFolder + name + ".png", "file://" + cached.string(),
            [self, key, campaign, i, cached](bool succeeded) {
                if (!succeeded || !self) return;
                // Bytes that are no picture count as a failed download.
                if (std::string picture = LoadImage(cached.string()); !picture.empty())
                    self->PictureArrived(key, campaign, i, std::move(picture));
            });
    }
}

// Runs once for each picture downloaded successfully. With three pictures, one cached and two
// downloading, pending starts at 2: the first arrival lowers it to 1 and only tells the menu, the
// second reaches 0 and refreshes everything. A failed download never gets here, so its count
// remains and that last step is not reached.
void CampaignManager::PictureArrived(const std::string& key, const std::shared_ptr<CampaignData>& campaign, size_t slot,
                                     std::string sprite) {
    // The list may have been rebuilt while the download ran, so the slot is checked against its
    // present size.
    if (slot < campaign->spriteList.size() && !sprite.empty()) campaign->spriteList[slot] = std::move(sprite);
    int& pending = activeImageDownloads[key];
    if (--pending > 0) {
        if (campaignMenu) campaignMenu->OnPictureArrived(*campaign);
        return;
    }
    // The offer runs from now on: the popup and the promoted tile draw it with its pictures.
    campaign->isActive = true;
    Refresh();
}

}  // namespace commerce
