#pragma once
// A marker the settings screen may carry where a local progress reset once stood.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace shell {

// Has no behaviour: erasing progress goes through the settings' two warnings and the login system.
class ResetPlayerData : public engine::Component {
public:
    static void Describe(engine::Fields<ResetPlayerData>&) {}
};

}  // namespace shell
