#pragma once
// The promotion button and the panel that shows the offered game.

#include <memory>

#include "GamePromotionManager.h"
#include "engine/core/Ref.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace commerce {

// The button shows exactly while the scene's promotion manager offers a game; pressing it fills
// the panel with that game's picture and message. The scene wires the button to open the panel,
// the panel's install button to `OnClickInstall` and its close button to `ShowInfo(false)`. An
// install hides both.
class GamePromotionUI : public engine::Component {
public:
    // The button's label, whose English text is "EARN DIAMONDS"; an install pays nothing.
    static constexpr const char* kButtonTerm = "Promotion/EarnDiamonds";

    engine::Ref<engine::Button> promotionButton;
    engine::Ref<engine::RawImage> gameImage;
    engine::Ref<engine::Text> gameMessage;
    engine::Ref<engine::Object> gameInfoPanel;
    engine::Ref<GamePromotionManager> manager;
    std::shared_ptr<data::PromotedGame> promotedGame;

    static void Describe(engine::Fields<GamePromotionUI>& fields);

    void ShowInfo(bool isShown);
    void ShowButton(bool isShown);
    // Opens the shown game's store page, when it is a web address.
    void OnClickInstall();

protected:
    void Start() override;
    void Update() override;

private:
    void OnPromotionPressed();
    void OnGameInstalled(const data::PromotedGame& game);
};

}  // namespace commerce
