#pragma once
// One goal icon: the main or secondary goal it stands for, as set in the scene.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "level/TargetGroup.h"

namespace level {

// Carries no behaviour: a TargetUIManager above it shows or hides its object by these values.
class TargetUI : public engine::Component {
public:
    MainTarget target = MainTarget::Coin;
    bool isSecondary = false;
    SecondaryTarget secondaryTarget = SecondaryTarget::NoBurn;

    static void Describe(engine::Fields<TargetUI>& fields) {
        fields("target", &TargetUI::target)("isSecondary", &TargetUI::isSecondary)("secondaryTarget",
                                                                                   &TargetUI::secondaryTarget);
    }
};

}  // namespace level
