#pragma once
// A seasonal decoration over the kitchen while the "decoration" campaign runs.

#include <memory>
#include <vector>

#include "CampaignData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {
class ChangableImage;
}  // namespace shell

namespace commerce {

// Looks the campaign up at every level start; once shown, the decoration stays for the scene.
class DecorationMenu : public engine::Component {
public:
    static constexpr const char* kDecorationHolder = "DecorationHolder";
    static constexpr const char* kCampaignID = "decoration";

    static void Describe(engine::Fields<DecorationMenu>& fields);

    void CheckDecoration();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> decorationsHolder;
    std::vector<engine::Ref<shell::ChangableImage>> changableImages;
    std::shared_ptr<CampaignData> decoration;
};

}  // namespace commerce
