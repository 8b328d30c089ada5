/*
 * Turns a menu tab into its fixed name, with "Level" as the fallback for values outside the enum.
 */
#include "KitchenUpgrade.h"

namespace world {

const char* KitchenUpgradeName(KitchenUpgrade tab) {
    switch (tab) {
        case KitchenUpgrade::Slot: return "Slot";
        case KitchenUpgrade::Food: return "Food";
        case KitchenUpgrade::Interior: return "Interior";
        case KitchenUpgrade::Level: return "Level";
    }
    return "Level";
}

}  // namespace world
