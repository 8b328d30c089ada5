#pragma once
// The main menu's piggy bank button, with the diamonds collected so far.

#include "engine/core/Fields.h"
#include "shell/buttons/ButtonType.h"

namespace engine {
class Text;
}  // namespace engine

namespace shell {
class MenuSystem;
}  // namespace shell

namespace meta {

// Shown in the main menu while a saved window runs; a tap opens the piggy bank.
class PiggyBankButton : public shell::ButtonType {
public:
    static constexpr float kFade = 0.5f;

    static void Describe(engine::Fields<PiggyBankButton>& fields) { fields.Inherit<shell::ButtonType>(); }

    void SetupTheButton();
    void OnButtonClick(const std::string& tag) override;

protected:
    void Awake() override;
    void Start() override { SetupTheButton(); }

private:
    engine::Ref<shell::MenuSystem> menuSystem;
    engine::Ref<engine::Object> notification;
    engine::Ref<engine::Text> progressText;
};

}  // namespace meta
