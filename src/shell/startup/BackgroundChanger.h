#pragma once
// Picks one of the game logo's two backgrounds for this player, once for good.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// The first start draws one of the two backgrounds and reports it; every later start shows the
// same one. The choice is kept in the preferences directly, outside the save.
class BackgroundChanger : public engine::Component {
public:
    static constexpr const char* kOptionKey = "BackgroundOption";
    static constexpr int kOptionCount = 2;

    static void Describe(engine::Fields<BackgroundChanger>&) {}

    static int ChooseOption();

protected:
    void Start() override;
};

}  // namespace shell
