#pragma once
// The choice between the local save and the cloud copy, with both summaries side by side.

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "shell/menus/MenuScreen.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace online {

// Each side shows experience level, experience points, coins and diamonds. Picking a side asks
// for confirmation; the confirmed choice is raised once, and both buttons stay off until the
// next SetSummary.
class RemoteDiffMenu : public shell::MenuScreen {
public:
    engine::Event<> OnLocalSelected;
    engine::Event<> OnRemoteSelected;
    engine::Event<> OnConfirmSelected;

    static void Describe(engine::Fields<RemoteDiffMenu>& fields);

    void Reset();
    void SetSummary(const std::array<int, 4>& summaryData);
    void OnClickLocal();
    void OnClickRemote();
    void OnClickConfirm();

protected:
    void Awake() override;

private:
    void Confirm(engine::Event<>& choice);
    void SetChoicesClickable(bool clickable);

    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::Object> ConfirmWindow;
    engine::Ref<engine::Button> LocalButton;
    engine::Ref<engine::Button> RemoteButton;
    engine::Ref<engine::Text> LocalExpLevel;
    engine::Ref<engine::Text> LocalExpPoint;
    engine::Ref<engine::Text> LocalCoin;
    engine::Ref<engine::Text> LocalDiamond;
    engine::Ref<engine::Text> RemoteExpLevel;
    engine::Ref<engine::Text> RemoteExpPoint;
    engine::Ref<engine::Text> RemoteCoin;
    engine::Ref<engine::Text> RemoteDiamond;
};

}  // namespace online
